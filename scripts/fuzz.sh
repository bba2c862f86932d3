#!/usr/bin/env bash
# Searches for a holiday file that does not read back as the list it gave, with libFuzzer and
# the address and undefined-behaviour sanitizers, starting from the test corpus.
# Usage: scripts/fuzz.sh [SECONDS]   (60 by default; found inputs go to build/fuzz/found)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
for package in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || apt-get install -y --no-install-recommends "$package"
done

out=build/fuzz
mkdir -p "$out/corpus" "$out/found"
cp -n tests/fuzz/corpus/* tests/data/*.ics tests/data/*/*.ics "$out/corpus/" 2>/dev/null || true
# The base library without paths.cpp, which needs the installed layout from CMake and is not
# used here.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -DVELMORA_LIBFUZZER \
    -Ibase -Iengine -Istore $(pkg-config --cflags libical icu-i18n icu-uc) \
    tests/fuzz/holiday_round_trip.cpp store/holiday_file.cpp store/event_days.cpp \
    store/recurrence.cpp store/time_zones.cpp store/atomic_file.cpp engine/*.cpp \
    $(ls base/*.cpp | grep -v '/paths\.cpp$') \
    $(pkg-config --libs libical icu-i18n icu-uc) -o "$out/holiday_round_trip"
"$out/holiday_round_trip" -max_total_time="${1:-60}" -max_len=4096 -timeout=10 \
    -artifact_prefix="$out/found/" "$out/corpus"
