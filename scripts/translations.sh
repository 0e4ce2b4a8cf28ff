#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translators' catalogues (translations/*.ts) from the sources, with lupdate.
#   translations.sh update [LUPDATE]  rewrites them: new texts come in unfinished,
#                                     texts no longer in the sources go away
#   translations.sh check [LUPDATE]   fails, naming each, while a catalogue is not what
#                                     update would write or holds an unfinished text
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:?usage: translations.sh update|check [LUPDATE]}
lupdate=${2:-/usr/lib/qt6/bin/lupdate}

# Each catalogue and the folders whose texts it holds; no line numbers, so that a
# catalogue changes only when a text does.
catalogues=(
  "core_en.ts pt_BR en language estimate imports calibration range savefile estimatefile range"
  "report_en.ts pt_BR en report"
  "window_en.ts pt_BR en widgets panels window translations"
  "cli_pt_BR.ts en pt_BR cli"
)
options=(-silent -locations none -no-obsolete -no-ui-lines
  -tr-function-alias QT_TRANSLATE_NOOP+=UCP_TRANSLATE_NOOP)

regenerate() { # TS_FILE: writes it from the sources
  local ts=$1 source=$2 target=$3
  shift 3
  (cd "$root" && "$lupdate" "${options[@]}" -source-language "$source" -target-language "$target" \
    "$@" -ts "$ts")
}

status=0
for entry in "${catalogues[@]}"; do
  read -r name source target folders <<<"$entry"
  # shellcheck disable=SC2086 # the folders are words
  case $mode in
  update) regenerate "translations/$name" "$source" "$target" $folders ;;
  check)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$root/translations/$name" "$scratch/$name"
    regenerate "$scratch/$name" "$source" "$target" $folders
    if ! diff -u "$root/translations/$name" "$scratch/$name" >"$scratch/diff"; then
      echo "translations/$name is stale: run scripts/translations.sh update (or the update_translations target), translate, commit"
      grep -E '^[-+][^-+]' "$scratch/diff" | grep -E '<source>|<name>' | head -40
      status=1
    fi
    if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$root/translations/$name"; then
      echo "translations/$name has texts with no finished translation:"
      grep -B2 'type="unfinished"\|type="vanished"\|type="obsolete"' "$root/translations/$name" | grep '<source>' | head -40
      status=1
    fi
    rm -rf "$scratch"
    trap - EXIT
    ;;
  *) echo "usage: translations.sh update|check [LUPDATE]" >&2; exit 2 ;;
  esac
done
[[ $mode == check && $status == 0 ]] && echo "translations: every catalogue is up to date and finished"
exit $status
