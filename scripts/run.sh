#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds Velmora and starts it. The program keeps its
# dates in $VELMORA_HOME, else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

"$top/scripts/setup-debian.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/release" --target velmora
exec "$top/build/release/app/velmora" "$@"
