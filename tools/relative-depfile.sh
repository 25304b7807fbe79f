#!/usr/bin/env bash
# Runs a compile (the rest of the command line) for a clone whose path holds a sign that
# Ninja cannot read in the list of headers the compiler writes for it (its depfile, -MF):
# an apostrophe, "&", "*", "?", "^", "`" or a tab. Read there, such a sign cuts a file's name in
# two, the object seems out of date at every build, and all is compiled anew each time.
# Once the compile is done, the clone's files are named in that list relative to the build
# folder the compile runs in, where Ninja finds them. CMakeLists.txt puts this script before
# the compiler only in such a clone.
set -uo pipefail
root=$(dirname -- "$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")")
"$@"
status=$?
[ "$status" -eq 0 ] || exit "$status"

depfile=
while [ $# -gt 1 ]; do
  if [ "$1" = -MF ]; then
    depfile=$2
    break
  fi
  shift
done
[ -n "$depfile" ] && [ -f "$depfile" ] || exit 0

# A path as the compiler writes it in the list: blanks escaped, "$" doubled.
as_written() {
  local path=${1//'$'/'$$'}
  path=${path//' '/'\ '}
  printf '%s' "${path//$'\t'/\\$'\t'}"
}

relative=$(realpath --relative-to=. -- "$root") || exit 0
list=$(<"$depfile")
printf '%s\n' "${list//"$(as_written "$root")/"/"$(as_written "$relative")/"}" >"$depfile"
