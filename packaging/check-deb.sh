#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from the build, as `cpack -G DEB` does, and checks that it
# holds the program, the command line and its manual page, its desktop file, metainfo,
# icons and licence, and that it depends on the
# Qt runtime (found by dpkg-shlibdeps), its platform plugins and its catalogues, so
# that apt brings them along.
# Usage: check-deb.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
debs=("$out"/*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no .deb"; exit 1; }
deb=${debs[0]}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[[ $(dpkg-deb -f "$deb" Package) == usecasepoint ]] || fail "the package is not named usecasepoint"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for runtime in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "\b$runtime\b" <<<"$depends" || fail "no dependency on $runtime"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/usecasepoint ./usr/bin/usecasepoint-cli ./usr/share/man/man1/usecasepoint-cli.1.gz \
  ./usr/share/man/pt_BR/man1/usecasepoint-cli.1.gz \
  "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/mime/packages/$id.xml" \
  "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/256x256/apps/$id.png" \
  ./usr/share/doc/usecasepoint/copyright; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done

# The licence as Debian reads it, in its machine-readable form.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/usecasepoint/copyright 2>/dev/null \
  | grep -q '^License: GPL-3.0+$' || fail "the package's copyright file does not name GPL-3.0+"

((failures == 0)) && echo "$(basename "$deb"): all checks passed"
exit $((failures > 0))
