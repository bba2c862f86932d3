#!/usr/bin/env bash
# Sets up a fresh Debian machine if needed, builds everything with the address and
# undefined-behaviour sanitizers, checks the formatting and runs every test; builds the programs
# and the benchmarks optimised across files, as a release is, without running the benchmarks;
# then builds the commands alone, as a server without Qt builds them, and runs their tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh

git ls-files -co --exclude-standard -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# Warnings that only the link of an optimised build gives, when the compiler sees the whole
# program, are errors there (CMakeLists.txt). The tests ran above, on the same code. The build
# and the package as the README's Install section makes them, the benchmarks with them.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release
(cd build/release && cpack -G DEB > /dev/null)

# Qt is installed here, so the build is told not to look for it: it must not need it. What the
# commands are made of and their tests; the engine's and the store's ran above.
cmake -S . -B build/commands -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WINDOW=OFF \
    -DVELMORA_BENCHMARKS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli
cmake --build build/commands --target velmora_program velmora_package_files cli_tests paths_tests \
    command_line_fuzz
ctest --test-dir build/commands --output-on-failure -j "$(nproc)" \
    -R '^((Paths|CommandLine|HolidayModule|StandardFiles|Commands|Translations)\.|Holidays\.Numpy)'
