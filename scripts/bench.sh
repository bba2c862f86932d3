#!/usr/bin/env bash
# Builds the optimised benchmarks and runs them; the figures go to the terminal, not to a test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --target engine_bench startup_bench
build/release/bench/engine_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build/release/bench/startup_bench
