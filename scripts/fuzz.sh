#!/usr/bin/env bash
# Searches with libFuzzer and the address and undefined-behaviour sanitizers, starting from the
# test corpora, for a holiday file that does not read back as the list it gave, then for command
# line words and standard input that a command does not end on as documented.
# Usage: scripts/fuzz.sh [SECONDS]   (60 for each by default; found inputs go to build/fuzz/found)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
for package in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || apt-get install -y --no-install-recommends "$package"
done

out=build/fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON -DVELMORA_WINDOW=OFF -DVELMORA_BENCHMARKS=OFF
cmake --build "$out" --target holiday_round_trip command_line_fuzz
mkdir -p "$out/holiday_corpus" "$out/command_corpus" "$out/found"
cp -n tests/fuzz/corpus/* tests/data/*.ics tests/data/*/*.ics "$out/holiday_corpus/" 2>/dev/null || true
cp -n tests/fuzz/command_corpus/* "$out/command_corpus/" 2>/dev/null || true
"$out/tests/holiday_round_trip" -max_total_time="${1:-60}" -max_len=4096 -timeout=10 \
    -artifact_prefix="$out/found/" "$out/holiday_corpus"
"$out/tests/command_line_fuzz" -max_total_time="${1:-60}" -max_len=8192 -timeout=10 \
    -artifact_prefix="$out/found/" "$out/command_corpus"
