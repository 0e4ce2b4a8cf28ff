#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Benchmarks the command line's batch mode (not a test): random projects, at 10
# thousand and at a million rows, through `usecasepoint-cli --batch` and through
# the floor (usecasepoint-cli-floor, which reads and writes the same CSV with the
# same reader and writer, computing nothing), side by side. Prints each one's time
# (median of ROUNDS runs, interleaved), its processor time (user + system: what
# the work costs, whatever else the machine runs) and peak memory (GNU time), their
# ratios to the floor's, and rows per second, for the batch's own choice of threads
# ("auto") and for each number of threads fixed by USECASEPOINT_BATCH_THREADS. The
# load average is printed before and after: the wall time of a busy machine is
# longer. Goals, at a million rows: processor time at most 2.5 times the floor's and
# wall time at most 1.5 times, whatever the threads; peak memory under 12 MiB, and
# the same (within 2 MiB) at both sizes.
# Usage: scripts/bench-cli.sh   (BENCH_ROUNDS=3; BENCH_THREADS="auto 1 2 4 8 15";
#   BENCH_OUT=a folder for the files; BENCH_CLI=another usecasepoint-cli to measure,
#   e.g. a build before a change: one that ignores USECASEPOINT_BATCH_THREADS gives
#   its own choice on every line)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh time

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DUSECASEPOINT_BENCH=ON >/dev/null
cmake --build build-bench --target usecasepoint-cli usecasepoint-cli-floor

out=${BENCH_OUT:-$(mktemp -d /tmp/usecasepoint-bench-cli.XXXXXX)}
mkdir -p "$out"
rounds=${BENCH_ROUNDS:-3}
read -r -a threads <<<"${BENCH_THREADS:-auto 1 2 4 8 15}"
cli=${BENCH_CLI:-$PWD/build-bench/cli/usecasepoint-cli}
floor=$PWD/build-bench/bench/usecasepoint-cli-floor

# Random projects from a fixed seed: every column, the ranges' whole span.
generate() {
  awk -v rows="$1" 'BEGIN {
    srand(20261215)
    printf "project,method,actors-1,actors-2,actors-3,use-cases-1,use-cases-2,use-cases-3"
    printf ",F1,F2,F3,F4,F5,F6,F7,F8,T01,T02,T03,T04,T05,T06,T07,T08,T09,T10,T11,T12,T13\n"
    for (r = 1; r <= rows; r++) {
      printf "Projeto %d,%s", r, rand() < 0.5 ? "karner" : "adaptado"
      for (i = 0; i < 6; i++) printf ",%d", int(rand() * 1001)
      for (i = 0; i < 21; i++) printf ",%d", int(rand() * 6)
      printf "\n"
    }
  }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Seconds, peak KiB and processor seconds of one run, output kept for a check of its size.
run() {
  /usr/bin/time -f "%e %M %U %S" -o "$out/time.txt" "$@" >"$out/result.csv"
  cat "$out/time.txt"
}
# How to start the batch with `$1` threads ("auto": its own choice); env execs it,
# so GNU time measures the batch alone.
threading() {
  if [[ $1 == auto ]]; then echo env -u USECASEPOINT_BATCH_THREADS; else echo env "USECASEPOINT_BATCH_THREADS=$1"; fi
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"
printf '%-8s %-10s %8s %8s %6s %8s %9s %12s\n' rows program seconds ratio "cpu s" ratio "peak MiB" "rows/s"
verdicts=()
for rows in 10000 1000000; do
  input=$out/rows-$rows.csv
  [[ -f $input ]] || generate "$rows" >"$input"
  : >"$out/floor-$rows.txt"
  for count in "${threads[@]}"; do : >"$out/cli-$count-$rows.txt"; done
  for _ in $(seq "$rounds"); do
    run "$floor" "$input" >>"$out/floor-$rows.txt"
    [[ $(wc -l <"$out/result.csv") == $((rows + 1)) ]] || { echo "the floor wrote no full copy" >&2; exit 1; }
    for count in "${threads[@]}"; do
      run $(threading "$count") "$cli" --batch "$input" --separator . >>"$out/cli-$count-$rows.txt"
      [[ $(wc -l <"$out/result.csv") == $((rows + 1)) ]] || { echo "usecasepoint-cli skipped rows" >&2; exit 1; }
    done
  done
  fs=$(awk '{ print $1 }' "$out/floor-$rows.txt" | median)
  fcpu=$(awk '{ print $3 + $4 }' "$out/floor-$rows.txt" | median)
  for program in floor "${threads[@]}"; do
    file=$out/cli-$program-$rows.txt
    [[ $program == floor ]] && file=$out/floor-$rows.txt
    seconds=$(awk '{ print $1 }' "$file" | median)
    kib=$(awk '{ print $2 }' "$file" | median)
    cpu=$(awk '{ print $3 + $4 }' "$file" | median)
    name=$program
    [[ $program == floor ]] || name="cli $program"
    line=$(awk -v rows="$rows" -v name="$name" -v s="$seconds" -v cpu="$cpu" -v kib="$kib" -v fs="$fs" -v fcpu="$fcpu" 'BEGIN {
      # GNU time counts hundredths: a floor under one gives no ratio.
      w = fs > 0 ? s / fs : 0; c = fcpu > 0 ? cpu / fcpu : 0
      ws = fs > 0 ? sprintf("%.2f", w) : "-"; cs = fcpu > 0 ? sprintf("%.2f", c) : "-"
      printf "%-8s %-10s %8.2f %8s %6.2f %8s %9.1f %12.0f\n", rows, name, s, ws, cpu, cs, kib / 1024, rows / (s > 0 ? s : 0.01)
      if (rows >= 1000000 && name != "floor")
        printf "VERDICT %s: wall %.2f (goal <= 1.5: %s), processor %.2f (goal <= 2.5: %s)\n", name, w, w <= 1.5 ? "met" : "missed", c, c <= 2.5 ? "met" : "missed"
    }')
    grep -v '^VERDICT' <<<"$line"
    if grep -q '^VERDICT' <<<"$line"; then verdicts+=("$(grep '^VERDICT' <<<"$line" | cut -d' ' -f2-)"); fi
    declare "kib_${program}_$rows=$kib"
  done
done

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "a million rows, to the floor:"
printf '  %s\n' "${verdicts[@]}"
for count in "${threads[@]}"; do
  small=kib_${count}_10000
  large=kib_${count}_1000000
  awk -v name="$count" -v m1="${!small}" -v m2="${!large}" 'BEGIN {
    d = (m2 - m1) / 1024
    printf "peak memory, %s threads: %.1f MiB at 10 thousand rows, %.1f MiB at a million, %+.1f MiB (goal under 12 MiB, within 2 MiB: %s)\n",
           name, m1 / 1024, m2 / 1024, d, (m1 < 12 * 1024 && m2 < 12 * 1024 && d <= 2 && d >= -2) ? "met" : "missed"
  }'
done
