#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/screenshot.png: the calculator's window as it opens, taken
# under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh xvfb xauth imagemagick
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target usecasepoint

# No window manager runs, so the window (menu bar and client area) stands centred
# on the black screen with no frame around it: trimming the black leaves exactly it.
width=1280 height=800
mkdir -p docs
shot=$(mktemp --suffix=.png)
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c "
  build/window/usecasepoint & app=\$!
  sleep 3
  import -window root '$shot'
  kill \$app"
convert "$shot" -trim +repage docs/screenshot.png
rm -f "$shot"
echo "docs/screenshot.png written"
