#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, builds the MIME database there as
# shared-mime-info does on a real install, and asks GIO, which file managers use,
# what a copy of the sample estimate is: the program's type, a kind of JSON, shown
# with the program's icon. Then the same file under another name is not ours.
# Usage: check-mime.sh BUILD_DIR APP_ID MIME_TYPE SAMPLE.ucp
set -euo pipefail
build=$1 id=$2 type=$3 sample=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root" >/dev/null
# Only the scratch prefix and the system's own types (application/json is there).
export XDG_DATA_HOME=$root/share XDG_DATA_DIRS=$root/share:/usr/share
update-mime-database "$root/share/mime"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

attribute() { gio info -a "$1" "$2" | sed -n "s/^ *$1: //p"; }

cp "$sample" "$root/estimativa.ucp"
cp "$sample" "$root/estimativa.txt"
[[ $(attribute standard::content-type "$root/estimativa.ucp") == "$type" ]] \
  || fail "a .ucp file is $(attribute standard::content-type "$root/estimativa.ucp"), not $type"
[[ $(attribute standard::content-type "$root/estimativa.txt") != "$type" ]] \
  || fail "a file is taken for $type by its content alone"
grep -qx "$type application/json" "$root/share/mime/subclasses" || fail "$type is not a sub-class of application/json"
attribute standard::icon "$root/estimativa.ucp" | grep -q "\b$id\b" || fail "a .ucp file is not shown with the icon $id"
grep -q '<comment xml:lang="pt_BR">' "$root/share/mime/$type.xml" || fail "$type has no Portuguese comment"

((failures == 0)) && echo "$type: all checks passed"
exit $((failures > 0))
