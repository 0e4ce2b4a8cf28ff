#!/usr/bin/env bash
# Fails when a source includes a folder that its own folder may not depend on:
# dependencies point one way, down this table (docs/development.md, "How the code is laid
# out"), and every include of ours names its folder. Prints each file and include
# that breaks it. Usage: scripts/check-layering.sh [ROOT] (default: this checkout).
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
  [estimatefile]="savefile calibration estimate language csv numbers"
  [report]="savefile calibration estimate translations language csv numbers"
  [model]="estimate language csv numbers"
  [widgets]="translations language numbers"
  [panels]="widgets estimate translations language csv numbers"
  [window]="panels widgets model estimatefile report savefile calibration estimate translations language csv numbers"
  [cli]="estimatefile savefile calibration estimate translations language csv numbers"
)
# Tests and benchmarks stand above everything; the asset drawer below it all.
tops="tests bench"

status=0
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
    [[ $to == "$folder" ]] && continue
    if [[ " ${allowed[$folder]} " != *" $to "* ]]; then
      echo "$file:$line: #include \"$target\": $folder/ may not depend on $to/"
      status=1
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(git ls-files '*.cpp' '*.h')

if ((status == 0)); then
  echo "layering: every include points down the table"
fi
exit $status
