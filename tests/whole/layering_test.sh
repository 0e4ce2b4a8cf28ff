#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-layering.sh on small trees of its own: includes between modules of
# one folder pass until they close a circle, which fails naming the modules on it.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layering.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# CASE NAME, the circle expected ("" when the tree must pass), then FILE=INCLUDES...
# (INCLUDES separated by commas; a header and a source of one name are one module).
check() {
  local name=$1 expected=$2
  shift 2
  local tree=$scratch/$name
  mkdir -p "$tree"
  for entry in "$@"; do
    local file=${entry%%=*} includes=${entry#*=}
    mkdir -p "$tree/$(dirname "$file")"
    : >"$tree/$file"
    IFS=, read -ra list <<<"$includes"
    for include in "${list[@]}"; do
      [[ -n $include ]] && echo "#include \"$include\"" >>"$tree/$file"
    done
  done
  git -C "$tree" init -q && git -C "$tree" add -A
  local output status
  output=$(bash "$script" "$tree" 2>&1)
  status=$?
  if [[ -z $expected ]]; then
    if ((status != 0)); then
      echo "FAIL $name: refused a tree with no circle:"$'\n'"$output"
      failures=$((failures + 1))
    fi
  elif ((status == 0)) || ! grep -qxF "include circle: $expected" <<<"$output"; then
    echo "FAIL $name: expected \"include circle: $expected\" and a failure, got ($status):"$'\n'"$output"
    failures=$((failures + 1))
  fi
}

# A chain, and a header and its own source, are no circle.
check chain "" window/A.h= window/A.cpp=window/A.h,window/B.h window/B.h= window/B.cpp=window/B.h,window/C.h \
  window/C.h=panels/P.h window/C.cpp=window/C.h panels/P.h=
# The header of one includes the other, whose source includes it back.
check two "window/A -> window/B -> window/A" window/A.h=window/B.h window/A.cpp=window/A.h \
  window/B.h= window/B.cpp=window/B.h,window/A.h
# Three modules round, through sources only, beside modules that are not on it.
check three "window/A -> window/B -> window/C -> window/A" window/A.h= window/A.cpp=window/B.h,window/D.h \
  window/B.h= window/B.cpp=window/C.h window/C.h= window/C.cpp=window/A.h window/D.h= window/D.cpp=window/D.h
# Same-named modules of two folders are two modules.
check folders "" widgets/A.h= widgets/A.cpp=widgets/B.h widgets/B.h= panels/B.h= panels/A.h= panels/A.cpp=widgets/A.h \
  panels/B.cpp=panels/A.h

((failures == 0)) && echo "layering: every tree judged as expected"
exit $((failures > 0))
