#!/usr/bin/env bash
# Starts the built program (with its arguments) for ./run.sh in the folder run.sh was
# started from: a file named on the command line is the file the user named there, and the
# file dialogs open there, so a show saved with their defaults lands where the user works
# and not in the build output. The program is told that its own files, the translations
# and the parameters file with the chosen language, lie beside it in the build.
#
# The window shows on the user's display. Without one, or when the display DISPLAY names
# does not answer (a remote login that has ended leaves it set), the program runs on an
# invisible virtual display (start-headless.sh) and the screenshot of its window is written
# beside the program too, unless VARIDEX_SCREENSHOT names another file, under the name
# start-headless.sh gives it (the process id in it is this start's, handed on by exec).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 program [arguments...]" >&2; exit 2; }
tools=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")
program_folder=$(CDPATH='' cd -- "$(dirname -- "$1")" && pwd)
program="$program_folder/${1##*/}"
shift
export VARIDEX_FILES_FOLDER="$program_folder"

# True when an X server takes clients on the display DISPLAY names. A display that hangs
# is given a few seconds; without xdpyinfo (x11-utils) the display is taken at its word.
display_answers() {
  command -v xdpyinfo >/dev/null || return 0
  timeout 10 xdpyinfo >/dev/null 2>&1
}

if [ -n "${DISPLAY:-}" ]; then
  display_answers && exec "$program" "$@"
  echo "The display \"$DISPLAY\" (DISPLAY) does not answer: the window cannot be shown there."
  unset DISPLAY
elif [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi
export VARIDEX_SCREENSHOT="${VARIDEX_SCREENSHOT:-$program_folder/varidex625-screenshot-$$.png}"
exec "$tools/start-headless.sh" "$program" "$@"
