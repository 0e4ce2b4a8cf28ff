#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes every widget and menu entry of the window as it opens to FILE (default
# standard output), to compare the window before and after a change of the code.
# Usage: scripts/widget-dump.sh [FILE] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/dev/stdout}
build=${2:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target widget_dump >/dev/null
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$build"/tests/widget_dump >"$out"
