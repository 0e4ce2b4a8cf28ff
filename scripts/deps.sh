#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build and the tests need, only those missing.
# Other scripts name the further packages they need as arguments.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-translations-l10n # Qt's own dialogs and buttons in Portuguese
  qt6-l10n-tools qt6-tools-dev # lupdate and lrelease: the program's catalogues in English (translations/)
  libgtest-dev libgmock-dev libbenchmark-dev
  fontconfig fonts-dejavu-core fonts-liberation
  clang-format clang-tidy
  poppler-utils # the report's test reads its PDF back
  desktop-file-utils appstream dpkg-dev file # the packaging tests: validators, cpack -G DEB
  shared-mime-info libglib2.0-bin           # the estimate file type, as the desktop sees it
  groff-base # the manual page's test
  xvfb at-spi2-core dbus-x11 python3-pyatspi # the test over the accessibility bus
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
