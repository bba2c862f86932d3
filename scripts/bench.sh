#!/usr/bin/env bash
# Builds the optimised benchmarks and runs them; the figures go to the terminal, not to a test.
# The key-press timing runs under an X server and window manager of its own (Xvfb and openbox).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release --target velmora_benchmarks velmora_program > /dev/null

echo "== The engine"
build/release/bench/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
echo "== Public holidays: a place's days and the list of places"
build/release/bench/public_holidays_bench --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true
echo
echo "== The command line against dateutils, in turn"
python3 bench/commands_bench.py build/release/bin/velmora
echo
echo "== The Holidays box with 100,000 holidays, and a region chosen, offscreen"
build/release/bench/holidays_box_bench
echo
echo "== Start-up to the first painted window, offscreen"
build/release/bench/startup_bench
echo
echo "== A key under X"
work="$(mktemp -d)"
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT
# shellcheck source=x_session.sh
source scripts/x_session.sh
start_x_session "$work"
# A data folder of its own: no dates or holidays of the user's.
VELMORA_HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb build/release/bench/keypress_bench
