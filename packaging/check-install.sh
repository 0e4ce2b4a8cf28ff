#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root, as a package would under /usr, and checks
# that each file stands where a desktop looks for it under the one application id
# (and the command line and its manual page where a terminal finds them),
# that nothing else is installed, and that AppStream's check of the installed tree
# (metainfo, desktop file and icon taken together) passes.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(usr/bin/usecasepoint usr/bin/usecasepoint-cli usr/share/man/man1/usecasepoint-cli.1.gz
  usr/share/man/pt_BR/man1/usecasepoint-cli.1.gz
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/mime/packages/$id.xml" usr/share/doc/usecasepoint/copyright)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
installed=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $installed == "$wanted" ]] || fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$installed") || true)"

[[ -x $root/usr/bin/usecasepoint ]] || fail "the program is not executable"
# The command line runs from where it is installed, and its manual page reads.
cli=$root/usr/bin/usecasepoint-cli
[[ -x $cli ]] || fail "usecasepoint-cli is not executable"
[[ $("$cli" --version 2>&1) == "usecasepoint-cli (Use Case Point) "* ]] || fail "usecasepoint-cli --version"
"$cli" --actors 1,1,1 --format csv >/dev/null || fail "usecasepoint-cli does not compute"
for man in "$root"/usr/share/man/man1/usecasepoint-cli.1.gz "$root"/usr/share/man/pt_BR/man1/usecasepoint-cli.1.gz; do
  [[ -f $man ]] || continue
  gzip -t "$man" || fail "$man is not gzip"
  zcat "$man" | grep -q '^\.TH USECASEPOINT-CLI 1 ' || fail "$man has no .TH for section 1"
  zcat "$man" | grep -q '@' && fail "$man holds an unconfigured @VARIABLE@"
done
desktop=$root/usr/share/applications/$id.desktop
grep -qx "Icon=$id" "$desktop" || fail "the desktop file does not name the icon $id"
grep -qx "Exec=usecasepoint %f" "$desktop" || fail "the desktop file does not start usecasepoint with a file"
grep -qx "MimeType=application/x-usecasepoint;" "$desktop" || fail "the desktop file does not open estimate files"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "the metainfo does not launch $id.desktop"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" \
  || fail "the metainfo does not name the program's licence"

# Each icon is a PNG of its directory's size: width and height are the IHDR's first two words.
for size in 16 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" \
    | awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
  [[ $width == "$size" && $height == "$size" ]] || fail "the ${size}x${size} icon is ${width}x${height}"
done

appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

((failures == 0)) && echo "install tree: all checks passed"
exit $((failures > 0))
