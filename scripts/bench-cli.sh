#!/usr/bin/env bash
# Benchmarks the command line's batch mode (not a test): random projects, at 10
# thousand and at a million rows, through `usecasepoint-cli --batch` and through
# the floor (usecasepoint-cli-floor, which reads and writes the same CSV with the
# same reader and writer, computing nothing), side by side. Prints each one's time
# (median of ROUNDS runs, interleaved), its processor time (user + system: what
# the work costs, whatever else the machine runs) and peak memory (GNU time), the
# ratio, and rows per second. The load average is printed before and after: the
# wall time of a busy machine is longer. Goals: a million rows in at most 3 times the
# floor's processor time; the same peak memory (within 2 MiB) at both sizes.
# Usage: scripts/bench-cli.sh   (BENCH_ROUNDS=3, BENCH_OUT=a folder for the files)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh time

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DUSECASEPOINT_BENCH=ON >/dev/null
cmake --build build-bench --target usecasepoint-cli usecasepoint-cli-floor

out=${BENCH_OUT:-$(mktemp -d /tmp/usecasepoint-bench-cli.XXXXXX)}
mkdir -p "$out"
rounds=${BENCH_ROUNDS:-3}
cli=$PWD/build-bench/cli/usecasepoint-cli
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

# Seconds and peak KiB of one run, output thrown away (after a check of its size).
run() {
  /usr/bin/time -f "%e %M %U %S" -o "$out/time.txt" "$@" >"$out/result.csv"
  cat "$out/time.txt"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"
printf '%-10s %-8s %10s %10s %12s %14s\n' rows program seconds "cpu s" "peak MiB" "rows/s"
for rows in 10000 1000000; do
  input=$out/rows-$rows.csv
  [[ -f $input ]] || generate "$rows" >"$input"
  : >"$out/floor-$rows.txt"
  : >"$out/cli-$rows.txt"
  for _ in $(seq "$rounds"); do
    run "$floor" "$input" >>"$out/floor-$rows.txt"
    [[ $(wc -l <"$out/result.csv") == $((rows + 1)) ]] || { echo "the floor wrote no full copy" >&2; exit 1; }
    run "$cli" --batch "$input" --separator . >>"$out/cli-$rows.txt"
    [[ $(wc -l <"$out/result.csv") == $((rows + 1)) ]] || { echo "usecasepoint-cli skipped rows" >&2; exit 1; }
  done
  for program in floor cli; do
    seconds=$(awk '{ print $1 }' "$out/$program-$rows.txt" | median)
    kib=$(awk '{ print $2 }' "$out/$program-$rows.txt" | median)
    cpu=$(awk '{ print $3 + $4 }' "$out/$program-$rows.txt" | median)
    awk -v rows="$rows" -v program="$program" -v s="$seconds" -v cpu="$cpu" -v kib="$kib" 'BEGIN {
      printf "%-10s %-8s %10.2f %10.2f %12.1f %14.0f\n", rows, program, s, cpu, kib / 1024, rows / (s > 0 ? s : 0.01) }'
    declare "${program}_s_$rows=$seconds" "${program}_kib_$rows=$kib" "${program}_cpu_$rows=$cpu"
  done
done

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v f1="$floor_s_10000" -v c1="$cli_s_10000" -v f2="$floor_s_1000000" -v c2="$cli_s_1000000" -v cpu2="$cli_cpu_1000000" \
  -v fcpu2="$floor_cpu_1000000" \
  -v m1="$cli_kib_10000" -v m2="$cli_kib_1000000" -v fm1="$floor_kib_10000" -v fm2="$floor_kib_1000000" 'BEGIN {
    printf "wall time to the floor: %.1f at 10 thousand rows, %.1f at a million\n", c1 / (f1 > 0 ? f1 : 0.01), c2 / f2
    r = cpu2 / (fcpu2 > 0 ? fcpu2 : 0.01)
    printf "a million rows in %.2f s, %.2f s of processor time against the floor'"'"'s %.2f s: ratio %.1f (goal <= 3: %s)\n",
           c2, cpu2, fcpu2, r, r <= 3 ? "met" : "missed"
    d = (m2 - m1) / 1024
    printf "peak memory: %.1f MiB at 10 thousand rows, %.1f MiB at a million, %+.1f MiB (goal within 2 MiB: %s)\n",
           m1 / 1024, m2 / 1024, d, (d <= 2 && d >= -2) ? "met" : "missed"
    printf "floor peak memory: %.1f MiB and %.1f MiB\n", fm1 / 1024, fm2 / 1024
  }'
