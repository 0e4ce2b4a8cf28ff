#!/usr/bin/env bash
# Fuzzes one target for SECONDS (default 60) with libFuzzer, from its seed corpus:
#   numbers (the default): the number rules, seeds in tests/fuzz/corpus
#   csv: the command line's CSV reading and batch mode, seeds in tests/fuzz/corpus-csv
# New inputs and any crash go to a scratch folder (FUZZ_WORK, default a new one
# under /tmp), never into the repository.
# Usage: scripts/fuzz.sh [SECONDS] [numbers|csv]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-numbers}
case $target in
  numbers) seeds=tests/fuzz/corpus ;;
  csv) seeds=tests/fuzz/corpus-csv ;;
  *) echo "usage: $0 [SECONDS] [numbers|csv]" >&2; exit 2 ;;
esac

scripts/deps.sh clang libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DUSECASEPOINT_NUMBERS_ONLY=ON -DUSECASEPOINT_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target "${target}_fuzz"

work=${FUZZ_WORK:-$(mktemp -d /tmp/usecasepoint-fuzz.XXXXXX)}
mkdir -p "$work/corpus" "$work/artifacts"
echo "Fuzzing ${target}_fuzz. New corpus: $work/corpus; crashes: $work/artifacts"
# One job: the machine has two cores and others use them too.
exec "build-fuzz/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
