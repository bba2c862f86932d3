#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds Velmora and starts it in its data folder
# ($VELMORA_HOME, or ~/.local/share/velmora), which holds date.dat and the read-me.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
data="${VELMORA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/velmora}"

"$top/scripts/setup-debian.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/release" --target velmora
mkdir -p "$data"
cp "$top/res/readme.rtf" "$data/readme.rtf"
cd "$data"
exec "$top/build/release/app/velmora" "$@"
