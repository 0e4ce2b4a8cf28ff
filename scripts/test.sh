#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-format.sh
scripts/check-layering.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure
scripts/check-tidy.sh build # the code against .clang-tidy, from the build just made

# The same suite again, built with AddressSanitizer and UBSan in its own folder:
# any report aborts its test, and so fails the run.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUSECASEPOINT_SANITIZE=ON \
  -DUSECASEPOINT_BENCH=OFF >/dev/null
cmake --build build-sanitize
scripts/ctest-sanitized.sh build-sanitize
