#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the sanitized suite. LeakSanitizer's own tracer sometimes crashes at exit on
# a loaded machine ("Tracer caught signal 11", then "LeakSanitizer has encountered a
# fatal error"): a fault of the sanitizer runtime, not of the program. A test that
# failed with exactly that, and with no report of its own, is run once more; a leak
# report or any other failure still fails the run.
set -uo pipefail
build=$1
export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One test a processor, as the plain suite runs.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" && exit 0

log=$build/Testing/Temporary/LastTest.log
failed=$build/Testing/Temporary/LastTestsFailed.log
rerun=()
while IFS=: read -r _ name; do
  # The test's own section of the log: from its "Testing:" line to its end time.
  section=$(awk -v n="$name" '$0 ~ "Testing: " n "$" {on=1} on {print} on && index($0, "\"" n "\" end time") {exit}' "$log")
  if grep -q 'Tracer caught signal 11' <<<"$section" \
    && grep -q 'LeakSanitizer has encountered a fatal error' <<<"$section" \
    && ! grep -qE 'ERROR: (LeakSanitizer: detected|AddressSanitizer)|runtime error:|FAIL!|\[  FAILED  \]' <<<"$section"; then
    rerun+=("$name")
  else
    echo "ctest-sanitized: $name failed for a reason of its own; not rerun"
    exit 1
  fi
done <"$failed"

((${#rerun[@]})) || exit 1
echo "ctest-sanitized: LeakSanitizer's tracer crashed in ${rerun[*]}; running them once more"
pattern=$(printf '%s|' "${rerun[@]}")
ctest --test-dir "$build" --output-on-failure -R "^(${pattern%|})\$"
