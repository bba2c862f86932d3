#!/usr/bin/env bash
# What a build without the window installs, as a server or a container has it: the commands,
# their holiday module, the manual page and the package's documents, and nothing of Qt; the
# installed commands read a holiday file and the public holidays, and without a command velmora
# says what it takes.
# Usage: install_commands_test.sh BUILD_FOLDER
set -uo pipefail

build="$(realpath "$1")"

# shellcheck source=../desktop/checks.sh
source "$(dirname "$0")/../desktop/checks.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1
check "cmake --install" "0" "$?"
for file in bin/velmora libexec/velmora/velmora-holidays.so share/man/man1/velmora.1.gz \
    share/doc/velmora/copyright share/doc/velmora/changelog.gz; do
    check "installs $file" "yes" "$([ -s "$prefix/$file" ] && echo yes)"
done
check "no window program" "" "$(find "$prefix" -name 'velmora-window*')"
check "nothing of Qt linked" "" \
    "$(ldd "$prefix/bin/velmora" "$prefix/libexec/velmora/velmora-holidays.so" | grep -i qt)"
check "the installed commands read a holiday file" "In Days: 5" \
    "$("$prefix/bin/velmora" diff 2026-12-21 2026-12-31 --skip sat,sun \
        --holidays "$(dirname "$0")/../data/national_holidays.ics" \
        --holidays "$(dirname "$0")/../data/company_calendar.ics" 2> /dev/null | head -n 1)"
check "the installed commands find the public holidays" "2026-12-28" \
    "$("$prefix/bin/velmora" step 2026-12-24 +1 --skip weekend --holidays-of DE-BY 2>&1)"
"$prefix/bin/velmora" > "$work/out" 2> "$work/err"
check "without a command: exit status" "2" "$?"
check "without a command: what it takes" "velmora: no command: diff, step or holidays" \
    "$(head -n 1 "$work/err")"

finish
