# Sourced by the scripts that run programs on an invisible X display of their own (Xvfb):
# tools/start-headless.sh for run.sh, tests/run_on_x_display.sh for the tests.
#
# The server picks a free display number itself and names it once it accepts clients, so
# displays started side by side never race for a number, and a server slow to start on a
# busy machine is waited for as long as it takes, not for a fixed time. (xvfb-run guesses
# the number from the lock files and waits for the server's ready signal, which a shell busy
# elsewhere can miss and then wait for ever; and a hang-up leaves its server running, Ctrl+C
# its folder lying.) Only the programs given the display's cookie may use it.

virtual_display_folder=
virtual_display_server=
# The script's children that use the display, in the order they are to be ended.
virtual_display_users=()
# The exit status of the signal that is to end the script, once one came.
virtual_display_signal=

# Starts the server in a folder of its own and exports DISPLAY and XAUTHORITY for it; says
# why and returns 1 when it did not start. From then on, however the script ends (its own
# end, Ctrl+C, a hang-up when the terminal closes or an ssh session drops, a kill), the
# processes in virtual_display_users, the server and the folder go with it: this sets the
# script's EXIT trap and its traps of those signals.
#
# The signal traps only note the signal: it interrupts the script's `wait` for its program,
# which returns the signal's status, and the script ends from there (or at
# end_if_signalled). Ended from within the trap, in the middle of that wait, bash may lose
# the program it has just collected, and its EXIT trap wait for it for ever.
open_virtual_display() {
  command -v Xvfb >/dev/null || { echo "Xvfb not found: tools/install-deps.sh installs it (package xvfb)." >&2; return 1; }
  trap close_virtual_display EXIT
  trap 'virtual_display_signal=129' HUP
  trap 'virtual_display_signal=130' INT
  trap 'virtual_display_signal=143' TERM
  virtual_display_folder=$(mktemp -d "${TMPDIR:-/tmp}/varidex625-display.XXXXXX")
  local cookie number=
  cookie=$(mcookie)
  # The server reads every cookie of its file, whatever display the entry names. (The
  # files are made empty first: xauth complains of a file it has to make.)
  : >"$virtual_display_folder/server"
  xauth -q -f "$virtual_display_folder/server" add :0 . "$cookie"
  # The server writes its display number into the pipe when it is ready; reading blocks
  # until then, and ends empty-handed when the server gives up instead.
  mkfifo "$virtual_display_folder/display"
  # -noreset: by default the server starts afresh whenever its last client leaves, and a
  # client that connects meanwhile (the program, while the photographer's look at the
  # screen has just ended) may be turned away.
  Xvfb -displayfd 3 -auth "$virtual_display_folder/server" -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$virtual_display_folder/display" >"$virtual_display_folder/server.log" 2>&1 &
  virtual_display_server=$!
  read -r number <"$virtual_display_folder/display" || true
  if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "The virtual X display did not start:" >&2
    cat "$virtual_display_folder/server.log" >&2
    return 1
  fi
  export DISPLAY=":$number" XAUTHORITY="$virtual_display_folder/Xauthority"
  : >"$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
  end_if_signalled
}

# Ends the script when a signal came that is to end it.
end_if_signalled() {
  [ -z "$virtual_display_signal" ] || exit "$virtual_display_signal"
}

# The EXIT trap: the users of the display first, so that none complains of losing it.
close_virtual_display() {
  # A second Ctrl+C, or the hang-up that follows one, must not cut this short.
  trap '' HUP INT TERM
  local process
  for process in "${virtual_display_users[@]}" "$virtual_display_server"; do
    end_process "$process"
  done
  [ -z "$virtual_display_folder" ] || rm -rf -- "$virtual_display_folder" || true
}

# Ends a child of the script and sees it gone: asked every half second (the server, on the
# hang-up of a closed terminal, starts afresh instead of ending, and while it does so it
# does not hear the request), killed when it has not ended within five seconds. It is
# watched rather than waited for: a signal that came as the child ended may have cut the
# script's wait short after it had collected the child and before it noted it, and a wait
# for the child would then never return.
end_process() {
  [ -n "$1" ] || return 0
  local tenths=0
  while kill -0 "$1" 2>/dev/null; do
    if [ $tenths -ge 50 ]; then
      kill -KILL "$1" 2>/dev/null || true
      return 0
    fi
    [ $((tenths % 5)) -ne 0 ] || kill "$1" 2>/dev/null || true
    sleep 0.1
    tenths=$((tenths + 1))
  done
}
