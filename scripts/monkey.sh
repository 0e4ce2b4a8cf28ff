#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey test of the window for STEPS random steps (default 20000) from
# SEED (default the test's own), under AddressSanitizer and UBSan unless
# MONKEY_BUILD names another build folder (e.g. MONKEY_BUILD=build, faster).
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-20000}
seed=${2:-}
build=${MONKEY_BUILD:-build-sanitize}
scripts/deps.sh
if [[ $build == build-sanitize ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUSECASEPOINT_SANITIZE=ON \
    -DUSECASEPOINT_BENCH=OFF >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target monkey_test

export QT_QPA_PLATFORM=offscreen LC_ALL=${LC_ALL:-C.UTF-8} MONKEY_STEPS=$steps
[[ -n $seed ]] && export MONKEY_SEED=$seed
# A long run outlasts Qt Test's five-minute watchdog for one test function.
export QTEST_FUNCTION_TIMEOUT=86400000
export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$build/tests/whole/monkey_test"
