#!/usr/bin/env bash
# Runs a command (a test) on the xcb platform, as the windows are drawn on a user's X
# desktop, on an invisible X display of its own (Xvfb; tools/install-deps.sh installs it).
# Returns the command's exit status.
#
# The server picks a free display number itself and names it once it accepts clients, so
# tests started side by side never race for a number, and a server slow to start on a busy
# machine is waited for as long as it takes, not for a fixed time. (xvfb-run guesses the
# number from the lock files and waits for the server's ready signal, which a shell busy
# elsewhere can miss and then wait for ever.)
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 command [arguments...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb not found: tools/install-deps.sh installs it (package xvfb)." >&2; exit 1; }

folder=$(mktemp -d)
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The server writes its display number into the pipe when it is ready; reading blocks until
# then, and ends empty-handed when the server gives up instead.
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >"$folder/server.log" 2>&1 &
server=$!
number=
read -r number <"$folder/display" || true
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "The virtual X display did not start:" >&2
  cat "$folder/server.log" >&2
  exit 1
fi

status=0
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
