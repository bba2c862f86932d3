#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds Velmora and starts it with the arguments given:
# the window (with Qt's options, such as -platform offscreen), or a command (diff, step, --help).
# The program keeps its dates in $VELMORA_HOME, else $XDG_DATA_HOME/velmora, else
# ~/.local/share/velmora.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

"$top/scripts/setup-debian.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
# The commands, the window program and the holiday module, each where the installed ones lie.
cmake --build "$top/build/release" --target velmora_program > /dev/null
exec "$top/build/release/bin/velmora" "$@"
