#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when clang-tidy finds anything in our sources under the checks of .clang-tidy.
# It reads the compile commands of a build, so that it sees the code exactly as the
# compiler does, generated moc files included: those of the build folder given (one
# already built, as scripts/test.sh does with build/), or else of a build of its own.
# Usage: scripts/check-tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# == 0)); then
  build=build-tidy
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUSECASEPOINT_BENCH=OFF >/dev/null
  # Only the generated files the sources include; tidy needs no objects.
  cmake --build "$build" --target widgets_autogen panels_autogen window_autogen model_autogen report_autogen estimatefile_autogen assets_autogen >/dev/null
else
  build=$1
fi
[[ -f $build/compile_commands.json ]] || { echo "no compile_commands.json in $build" >&2; exit 1; }
mapfile -t sources < <(git ls-files 'language/*.cpp' 'translations/*.cpp' 'numbers/*.cpp' 'csv/*.cpp' 'estimate/*.cpp' 'calibration/*.cpp' 'savefile/*.cpp' 'estimatefile/*.cpp' 'report/*.cpp' 'model/*.cpp' 'widgets/*.cpp' 'panels/*.cpp' 'window/*.cpp' 'cli/*.cpp' 'imports/*.cpp' 'range/*.cpp')
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${sources[@]/#/$PWD/}"
