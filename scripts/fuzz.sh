#!/usr/bin/env bash
# Fuzzes the number rules for SECONDS (default 60) with libFuzzer, from the seed
# corpus in tests/fuzz/corpus. New inputs and any crash go to a scratch folder
# (FUZZ_WORK, default a new one under /tmp), never into the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/deps.sh clang libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DUSECASEPOINT_NUMBERS_ONLY=ON -DUSECASEPOINT_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target numbers_fuzz

work=${FUZZ_WORK:-$(mktemp -d /tmp/usecasepoint-fuzz.XXXXXX)}
mkdir -p "$work/corpus" "$work/artifacts"
echo "New corpus: $work/corpus; crashes: $work/artifacts"
# One job: the machine has two cores and others use them too.
exec build-fuzz/tests/fuzz/numbers_fuzz -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" tests/fuzz/corpus
