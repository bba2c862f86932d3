#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds Velmora and starts it with the arguments given:
# the window (with Qt's options, such as -platform offscreen), or a command (diff, step, --help).
# The program keeps its dates in $VELMORA_HOME, else $XDG_DATA_HOME/velmora, else
# ~/.local/share/velmora.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

"$top/scripts/setup-debian.sh"
# The build speaks on standard error, so that a command's output stays its own: the whole of a
# first build, which takes minutes, and of a build that fails; a later build says nothing.
build() {
    cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release
    # The commands, the window program and the holiday module, each where the installed ones lie.
    cmake --build "$top/build/release" --target velmora_program
}
if [ ! -x "$top/build/release/bin/velmora" ]; then
    echo "Building Velmora; the first time takes several minutes." >&2
    build >&2
else
    log="$(mktemp)"
    trap 'rm -f "$log"' EXIT
    build > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
fi
exec "$top/build/release/bin/velmora" "$@"
