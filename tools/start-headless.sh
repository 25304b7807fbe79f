#!/usr/bin/env bash
# Starts a program (with its arguments) on an invisible virtual X display, for a machine
# without a display: says so and how to stop it, and writes a screenshot of its window to
# the file VARIDEX_SCREENSHOT names once the window is shown: unless it is set, a file of
# this start's own, varidex625-screenshot-<this script's process id>.png in the working
# directory, so that starts side by side never write or remove each other's picture.
# Returns when the program ends; however it ends (closed, Ctrl+C, the terminal closed, a
# kill of the program or of this script), the display and its files go with it
# (tools/virtual-display.sh).
#
# The screenshot waits up to VARIDEX_WINDOW_WAIT seconds (60 unless set) for the window to
# be mapped and drawn; a slow machine may need longer. When no window came, or the window
# showed nothing, it says so and writes no file.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 program [arguments...]" >&2; exit 2; }
screenshot="${VARIDEX_SCREENSHOT:-$PWD/varidex625-screenshot-$$.png}"
wait_seconds="${VARIDEX_WINDOW_WAIT:-60}"
[[ "$wait_seconds" =~ ^[1-9][0-9]*$ ]] || { echo "VARIDEX_WINDOW_WAIT must be a whole number of seconds" >&2; exit 2; }
source "$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")/virtual-display.sh"
rm -f "$screenshot"
cat <<EOF
No display to show the window on: Varidex625 runs on an invisible virtual X display (Xvfb).
Its window cannot be seen; once it is shown a screenshot of it is written to
  $screenshot
The program keeps running until you stop it: press Ctrl+C here.
EOF
open_virtual_display

# True once a top-level window is mapped: without a window manager the windows of the
# program are children of the root window.
window_mapped() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
  done
  return 1
}

# True when the picture holds more than one colour: an empty screen, or a window not drawn
# yet, crops down to a single colour.
picture_drawn() {
  local colours
  colours=$(identify -format "%k" "$screenshot" 2>/dev/null) || return 1
  [ "${colours:-0}" -gt 1 ]
}

# Waits for the program's window and photographs it, the empty screen cropped away.
photograph() {
  local deadline=$((SECONDS + wait_seconds))
  until window_mapped; do
    kill -0 "$program" 2>/dev/null || return 0   # stopped already: nothing to photograph
    if [ $SECONDS -ge $deadline ]; then
      echo "No window appeared within $wait_seconds seconds: no screenshot was taken." >&2
      return 0
    fi
    sleep 0.5
  done
  # Mapped is not drawn yet: photograph until the picture shows something.
  while :; do
    kill -0 "$program" 2>/dev/null || { rm -f "$screenshot"; return 0; }
    if ! import -window root -trim +repage "$screenshot" 2>/dev/null; then
      rm -f "$screenshot"
      echo "Could not take a screenshot of the window (ImageMagick import failed)." >&2
      return 0
    fi
    if picture_drawn; then
      echo "Screenshot of the window written to $screenshot"
      return 0
    fi
    if [ $SECONDS -ge $deadline ]; then
      rm -f "$screenshot"
      echo "The window showed nothing within $wait_seconds seconds: no screenshot was written." >&2
      return 0
    fi
    sleep 0.5
  done
}

# Ctrl+C reaches the program as it reaches the server: a command started in the background
# would ignore it, and see its display end under it.
( trap - INT QUIT; exec "$@" ) &
program=$!
virtual_display_users+=("$program")
# Ended while it waits, the photographer finishes the step it is in (a moment) and ends,
# so that nothing of it is left running on its own.
( trap 'exit 0' TERM; photograph ) &
virtual_display_users+=("$!")
echo "Varidex625 runs as process $program (from another terminal: kill $program)."
end_if_signalled
status=0
wait "$program" || status=$?
exit "$status"
