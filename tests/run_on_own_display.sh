#!/usr/bin/env bash
# Runs one test program (with its arguments) on a virtual X server of its own. Tests that
# work a window as a user does (activate it, type into it, move the pointer over it and
# away) need the display to themselves: on a display shared by tests run in parallel,
# another test's window takes the focus, or its pointer leaves an editor, in the middle of
# an edit. The server chooses its own free display number (-displayfd), so servers started
# at the same moment never race for one. Returns the test's exit status.
set -u
[ $# -ge 1 ] || { echo "usage: $0 test-program [arguments...]" >&2; exit 2; }
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
stop_server() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -f "$number_file"
}
trap stop_server EXIT
trap 'exit 143' TERM INT
# The server writes its number once it takes connections.
for _ in $(seq 300); do
  grep -q '^[0-9][0-9]*$' "$number_file" && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$number_file" || { echo "Xvfb gave no display within 30 s" >&2; exit 1; }
DISPLAY=":$(cat "$number_file")" QT_QPA_PLATFORM=xcb "$@"
