#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds Velmora and starts it. date.dat and
# readme.rtf are kept in the folder it is started from.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

"$top/scripts/setup-debian.sh"
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build/release" --target velmora
exec "$top/build/release/app/velmora" "$@"
