#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/report.png: the report of a known estimate, exported as PDF and
# rendered at 80 dpi. Usage: scripts/report-image.sh [BUILD_DIR] (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/deps.sh poppler-utils
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target report_sample

pdf=$(mktemp --suffix=.pdf)
trap 'rm -f "$pdf"' EXIT
"$build"/tests/report_sample "$pdf"
mkdir -p docs
pdftoppm -png -r 80 -singlefile "$pdf" docs/report
echo "docs/report.png written"
