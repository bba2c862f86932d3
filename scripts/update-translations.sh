#!/usr/bin/env bash
# Brings every translations/velmora_<language>.ts in step with the texts in the sources: new texts
# come in unfinished, texts no longer used are dropped. Given a language code (pt_BR), starts the
# file of a new language.
set -euo pipefail
cd "$(dirname "$0")/.."
files=(translations/velmora_*.ts)
[ $# -eq 0 ] || files=("translations/velmora_$1.ts")
/usr/lib/qt6/bin/lupdate -silent -locations none -no-obsolete \
    -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE \
    about app cli controls dialog engine framework res store translations -ts "${files[@]}"
