#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end test through the desktop's accessibility bus: a virtual X display,
# a D-Bus session of its own (the AT-SPI bus launcher and registry come up by D-Bus
# activation inside it, and go with it), the window under a fixed locale, and the
# Python client (estimate_over_atspi.py) that makes a whole estimate over the bus.
# Usage: tests/whole/atspi/run.sh WINDOW_PROGRAM CLI_PROGRAM
# Debian's own Python runs the client, where python3-pyatspi installs. A missing
# dependency fails it (scripts/deps.sh installs them all): it never skips.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(($# == 2)) || { echo "usage: $0 WINDOW_PROGRAM CLI_PROGRAM" >&2; exit 2; }

missing=()
for tool in Xvfb dbus-run-session dbus-daemon dbus-launch; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x /usr/libexec/at-spi-bus-launcher && -x /usr/libexec/at-spi2-registryd ]] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
  echo "FAIL: missing ${missing[*]} (scripts/deps.sh installs them)" >&2
  exit 1
fi

# A home of its own: no settings or recent files of the user's are read or written,
# and the session's runtime folder is private to it.
scratch=$(mktemp -d)
xvfb= session=
cleanup() {
  # What the session started and left (the bus launcher, the registry, the window
  # if the client died) is in the session's process group: ended before the display.
  if [[ -n $session ]] && kill -0 -- "-$session" 2>/dev/null; then
    kill -TERM -- "-$session" 2>/dev/null || true
    sleep 1
    kill -KILL -- "-$session" 2>/dev/null || true
  fi
  if [[ -n $xvfb ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/runtime
export XDG_DATA_HOME=$scratch/home/.local/share XDG_CACHE_HOME=$scratch/home/.cache
# The window and the command line both follow the locale: "." for the decimals.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The X server picks a free display itself and writes its number once it takes
# connections: no race with another display starting beside it, and no fixed wait.
# -noreset: by default the server resets when its last client leaves (the bus
# launcher and the client each open the display and close it again), and a window
# connecting during that reset is refused ("could not connect to display").
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for ((tenths = 0; tenths < 1200; ++tenths)); do
  [[ -s $scratch/display ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [[ ! -s $scratch/display ]]; then
  echo "FAIL: Xvfb did not start" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$(tr -d '\n' <"$scratch/display")

# In a process group of its own, led by the session: dbus-run-session ends its bus
# daemon when the client exits, and the services it activated leave with it.
setsid dbus-run-session -- /usr/bin/python3 "$here/estimate_over_atspi.py" "$1" "$2" &
session=$!
status=0
wait "$session" || status=$?
for ((tenths = 0; tenths < 100; ++tenths)); do
  ps -e -o pgid= -o stat= | awk -v g="$session" '$1 == g && $2 !~ /^Z/ {found = 1} END {exit !found}' || break
  sleep 0.1
done
exit "$status"
