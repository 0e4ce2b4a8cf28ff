#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test. Each phase
# prints how long it took, to see where the time goes.
set -euo pipefail
cd "$(dirname "$0")/.."

phase_start=$SECONDS
phase() { # NAME: closes the phase that ran since the last call
  echo "test.sh: $1 took $((SECONDS - phase_start)) s"
  phase_start=$SECONDS
}

scripts/deps.sh
phase "installing what was missing"
scripts/check-format.sh
scripts/check-layering.sh
phase "format and layering checks"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
phase "the build"
# One test a processor: every test keeps to its own files, settings and display.
ctest --test-dir build --output-on-failure -j "$(nproc)"
phase "the tests"
scripts/check-tidy.sh build # the code against .clang-tidy, from the build just made
phase "clang-tidy"

# The same suite again, built with AddressSanitizer and UBSan in its own folder:
# any report aborts its test, and so fails the run.
# -O1 -g1, as the sanitizers' own guides suggest: reports keep their file and line,
# and the build takes about a third less time than at -O2 -g.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUSECASEPOINT_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DUSECASEPOINT_BENCH=OFF >/dev/null
cmake --build build-sanitize
phase "the sanitized build"
echo "test.sh: $SECONDS s so far; the sanitized tests close the run"
scripts/ctest-sanitized.sh build-sanitize
