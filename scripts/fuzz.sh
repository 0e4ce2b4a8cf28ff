#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes for SECONDS (default 60) with libFuzzer, one target (default numbers):
#   numbers       the number rules, from the seed corpus in tests/fuzz/corpus
#   csv           the command line's CSV reading and batch mode, from tests/fuzz/corpus-csv
#   inventorycsv  the list of actors and use cases as CSV, from tests/fuzz/corpus-inventorycsv
#   estimatefile  the estimate file's loader, from tests/fuzz/estimatefile_corpus
#   estimatefile_size  the estimate file's writer around 1 MiB, where it stops indenting,
#                 and its round trip, from tests/fuzz/corpus-estimatefile-size
#   history       a team's history of finished projects and its calibration, from tests/fuzz/corpus-history
#   usecasedoc    use case documents in Markdown or plain text, from tests/fuzz/corpus-usecasedoc
#   trackercsv    a tracker's CSV and the mapping's text, from tests/fuzz/corpus-trackercsv
#   xmi           the UML model reader (XMI 1.x and 2.x), from tests/fuzz/corpus-xmi
# New inputs and any crash go to a scratch folder (FUZZ_WORK, default a new one
# under /tmp), never into the repository. FUZZ_TIMEOUT (default 10 s) is how long
# one input may take: raise it on a loaded machine, where a starved run is no hang.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
target=${2:-numbers}

scripts/deps.sh clang libclang-rt-14-dev

case $target in
  numbers)
    # The number library alone, with no Qt to build against.
    build=build-fuzz corpus=tests/fuzz/corpus options=(-DUSECASEPOINT_NUMBERS_ONLY=ON) extra=()
    ;;
  csv)
    # Qt-free too.
    build=build-fuzz corpus=tests/fuzz/corpus-csv options=(-DUSECASEPOINT_NUMBERS_ONLY=ON) extra=()
    ;;
  history)
    build=build-fuzz corpus=tests/fuzz/corpus-history options=(-DUSECASEPOINT_NUMBERS_ONLY=ON) extra=()
    ;;
  inventorycsv)
    # The core alone, Qt-free as well.
    build=build-fuzz corpus=tests/fuzz/corpus-inventorycsv options=(-DUSECASEPOINT_NUMBERS_ONLY=ON) extra=()
    ;;
  usecasedoc | trackercsv)
    build=build-fuzz corpus=tests/fuzz/corpus-$target options=(-DUSECASEPOINT_NUMBERS_ONLY=ON) extra=()
    ;;
  estimatefile)
    build=build-fuzz-estimatefile corpus=tests/fuzz/estimatefile_corpus options=(-DUSECASEPOINT_BENCH=OFF)
    extra=(-dict=tests/fuzz/estimatefile.dict)
    ;;
  estimatefile_size)
    # Each input writes and reads a file of about 1 MiB: slow, but the inputs stay small.
    build=build-fuzz-estimatefile corpus=tests/fuzz/corpus-estimatefile-size options=(-DUSECASEPOINT_BENCH=OFF)
    extra=(-dict=tests/fuzz/estimatefile.dict)
    ;;
  xmi)
    # Qt's XML reader is not instrumented: the dictionary gives the fuzzer XMI's words.
    build=build-fuzz-estimatefile corpus=tests/fuzz/corpus-xmi options=(-DUSECASEPOINT_BENCH=OFF)
    extra=(-dict=tests/fuzz/xmi.dict)
    ;;
  *)
    echo "unknown target '$target': numbers, csv, history, inventorycsv, usecasedoc, trackercsv, xmi, estimatefile" \
      "or estimatefile_size" >&2
    exit 2
    ;;
esac

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DUSECASEPOINT_FUZZ=ON -DBUILD_TESTING=OFF "${options[@]}" >/dev/null
cmake --build "$build" --target "${target}_fuzz"

work=${FUZZ_WORK:-$(mktemp -d /tmp/usecasepoint-fuzz.XXXXXX)}
mkdir -p "$work/corpus" "$work/artifacts"
echo "Fuzzing ${target}_fuzz. New corpus: $work/corpus; crashes: $work/artifacts"
# One job: the machine has two cores and others use them too.
exec "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -timeout="${FUZZ_TIMEOUT:-10}" \
  "${extra[@]}" -artifact_prefix="$work/artifacts/" "$work/corpus" "$corpus"
