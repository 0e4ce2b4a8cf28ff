#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release, in build-bench) and runs them:
#  - start-up: process start to the first painted frame of the calculator's
#    window, and its peak memory, against the floor (a bare Qt window of the
#    same size), side by side under Xvfb; in Portuguese, then in English;
#  - conversions: the number rules against the bare standard calls.
# Not part of the tests: timings depend on the machine and what else runs.
set -euo pipefail
cd "$(dirname "$0")/.."

# Start-up, run inside Xvfb (see below): hyperfine for the time, GNU time for
# the peak memory.
measure_startup() {
  export QT_QPA_PLATFORM=xcb
  # Rounds of hyperfine, the two programs side by side in each, so that a busy
  # spell of the machine falls on both alike; the medians of the rounds count.
  echo "== Start-up to the first painted frame, LANGUAGE=${LANGUAGE:-} ($ROUNDS rounds of $RUNS runs each, Xvfb $DISPLAY)"
  for round in $(seq "$ROUNDS"); do
    hyperfine -N --warmup 2 --runs "$RUNS" --style none --export-csv "$BENCH_OUT/startup-$round.csv" \
      -n floor "$FLOOR" -n usecasepoint "$PROBE" >/dev/null
    awk -F, '$1 == "floor" { f = $4 } $1 == "usecasepoint" { p = $4 }
      END { printf "round %d: floor %.1f ms, usecasepoint %.1f ms (medians), ratio %.2f\n", r, f * 1000, p * 1000, p / f }' \
      r="$round" "$BENCH_OUT/startup-$round.csv"
  done | tee "$BENCH_OUT/rounds.txt"

  peak_kib() { # median of 9 runs of "Maximum resident set size"
    for _ in 1 2 3 4 5 6 7 8 9; do
      /usr/bin/time -v -o "$BENCH_OUT/time.txt" "$1" >/dev/null 2>&1
      awk -F': ' '/Maximum resident set size/ {print $2}' "$BENCH_OUT/time.txt"
    done | sort -n | sed -n 5p
  }
  local floor_kib probe_kib
  floor_kib=$(peak_kib "$FLOOR")
  probe_kib=$(peak_kib "$PROBE")

  echo "== Start-up against the floor, LANGUAGE=${LANGUAGE:-}"
  median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
  local floor_ms probe_ms ratio
  floor_ms=$(awk '{ print $4 }' "$BENCH_OUT/rounds.txt" | median)
  probe_ms=$(awk '{ print $7 }' "$BENCH_OUT/rounds.txt" | median)
  ratio=$(awk '{ print $11 }' "$BENCH_OUT/rounds.txt" | median)
  awk -v floor_ms="$floor_ms" -v probe_ms="$probe_ms" -v ratio="$ratio" \
    -v floor_kib="$floor_kib" -v probe_kib="$probe_kib" 'BEGIN {
      extra = (probe_kib - floor_kib) / 1024
      printf "time:   floor %.1f ms, usecasepoint %.1f ms, ratio %.2f (medians of the rounds; goal <= 1.30: %s)\n",
             floor_ms, probe_ms, ratio, ratio <= 1.30 ? "met" : "missed"
      printf "memory: floor %.1f MiB, usecasepoint %.1f MiB peak RSS, %+.1f MiB (goal <= 6 MiB more: %s)\n",
             floor_kib / 1024, probe_kib / 1024, extra, extra <= 6 ? "met" : "missed"
    }'
}
# Run again by itself inside Xvfb for the start-up part.
if [[ ${1:-} == --startup-under-xvfb ]]; then
  # The window's language comes from LANGUAGE unless one was picked in its menu.
  unset LANGUAGE
  measure_startup
  export LANGUAGE=en
  measure_startup
  exit
fi

scripts/deps.sh hyperfine time xvfb xauth

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DUSECASEPOINT_BENCH=ON >/dev/null
cmake --build build-bench --target usecasepoint-startup-probe usecasepoint-startup-floor conversions_bench

export BENCH_OUT=${BENCH_OUT:-$(mktemp -d /tmp/usecasepoint-bench.XXXXXX)}
export PROBE=$PWD/build-bench/bench/usecasepoint-startup-probe
export FLOOR=$PWD/build-bench/bench/usecasepoint-startup-floor
export RUNS=${BENCH_RUNS:-20} ROUNDS=${BENCH_ROUNDS:-5}

# A real X server, as on a user's desktop (the offscreen platform would skip
# the display connection), started once around both so its start is not timed.
xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/bench.sh --startup-under-xvfb

echo "== Conversions against the standard calls"
# Repetitions interleaved at random, so that a busy moment of the machine falls on
# every benchmark alike; the ratios use the medians.
build-bench/bench/conversions_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 --benchmark_report_aggregates_only=true
