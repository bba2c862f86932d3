#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds everything with the address and
# undefined-behaviour sanitizers, checks the formatting and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh

git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
