#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source includes a folder that its own folder may not depend on:
# dependencies point one way, down this table (docs/development.md, "How the code is laid
# out"), and every include of ours names its folder. Prints each file and include
# that breaks it. Inside a folder, a module (a header with its source) may include
# another, but never in a circle: each circle is printed with the modules on it.
# Usage: scripts/check-layering.sh [ROOT] (default: this checkout).
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# What each folder may include besides itself.
declare -A allowed=(
  [language]=""
  [numbers]=""
  [csv]=""
  [translations]="language"
  [savefile]="language"
  [estimate]="language csv numbers"
  [calibration]="estimate language csv numbers"
  [estimatefile]="savefile range calibration estimate language csv numbers"
  [report]="savefile range calibration estimate translations language csv numbers"
  [imports]="estimate language csv numbers"
  [range]="calibration estimate language csv numbers"
  [model]="estimate language csv numbers"
  [widgets]="translations language numbers"
  [panels]="widgets estimate translations language csv numbers"
  [window]="panels widgets model imports range estimatefile report savefile calibration estimate translations language csv numbers"
  [cli]="imports range estimatefile savefile calibration estimate translations language csv numbers"
)
# Tests and benchmarks stand above everything; the asset drawer below it all.
tops="tests bench"

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
  folder=${file%%/*}
  [[ " $tops " == *" $folder "* ]] && continue
  [[ $folder == assets ]] && continue # the drawing program includes Qt alone
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "$file: folder '$folder' is not in the table of scripts/check-layering.sh"
    status=1
    continue
  fi
  while IFS=: read -r line include; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$include")
    [[ $target == *.moc ]] && continue # generated beside the source
    if [[ $target != */* ]]; then
      echo "$file:$line: #include \"$target\" does not name its folder"
      status=1
      continue
    fi
    to=${target%%/*}
    if [[ $to == "$folder" ]]; then
      # An edge between two modules of the folder: window/Menus -> window/EditHistory.
      from=${file%.*} into=${target%.*}
      [[ $from != "$into" ]] && echo "$from $into" >>"$edges"
      continue
    fi
    if [[ " ${allowed[$folder]} " != *" $to "* ]]; then
      echo "$file:$line: #include \"$target\": $folder/ may not depend on $to/"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(git ls-files '*.cpp' '*.h')

# A depth-first walk over the modules; an include back to a module still on the
# walk's path closes a circle, printed from that module round to itself.
circles=$(sort -u "$edges" | awk '
  { if (!(($1, $2) in seen)) { seen[$1, $2] = 1; out[$1] = out[$1] " " $2 }
    if (!($1 in known)) { known[$1] = 1; order[++count] = $1 } }
  function walk(module,   targets, n, i, next_module, k, path) {
    state[module] = 1; path_of[++depth] = module
    n = split(out[module], targets, " ")
    for (i = 1; i <= n; i++) {
      next_module = targets[i]
      if (state[next_module] == 1) {
        for (k = depth; path_of[k] != next_module; k--) ;
        path = ""
        for (; k <= depth; k++) path = path path_of[k] " -> "
        print path next_module
      } else if (state[next_module] == 0) walk(next_module)
    }
    depth--; state[module] = 2
  }
  END { for (i = 1; i <= count; i++) if (!state[order[i]]) walk(order[i]) }')
if [[ -n $circles ]]; then
  while IFS= read -r circle; do
    echo "include circle: $circle"
  done <<<"$circles"
  status=1
fi

if ((status == 0)); then
  echo "layering: every include points down the table, and no module's includes come back to it"
fi
exit $status
