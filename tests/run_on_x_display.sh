#!/usr/bin/env bash
# Runs a command (a test) on the xcb platform, as the windows are drawn on a user's X
# desktop, on an invisible X display of its own (Xvfb, which tools/install-deps.sh installs;
# tools/virtual-display.sh starts it and takes it down). Returns the command's exit status.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 command [arguments...]" >&2; exit 2; }
source "$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")/../tools/virtual-display.sh"
open_virtual_display
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
