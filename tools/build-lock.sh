# Sourced by the scripts that build in a build folder or run its tests (run.sh, test.sh,
# tools/test-cost.sh): one of them at a time in a folder. Two builds at once (a launcher
# clicked twice) compile the same objects side by side and leave broken libraries behind;
# the later one waits for the earlier one instead, and says so.

# Holds the build folder (made if need be) until release_build_folder or the script's end.
hold_build_folder() {
  mkdir -p -- "$1"
  exec {build_folder_lock}>>"$1/.build.lock"
  flock --nonblock "$build_folder_lock" && return 0
  echo "Another build or test run is using $(cd -- "$1" && pwd): waiting for it to end."
  flock "$build_folder_lock"
}

# Lets the next one in, before a program that runs for long starts from the build.
release_build_folder() {
  exec {build_folder_lock}>&-
}
