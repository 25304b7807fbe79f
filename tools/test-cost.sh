#!/usr/bin/env bash
# Prints what each test of a finished build costs: its wall time and its CPU time (user and
# system, of the test and every process it starts), the dearest first, then the totals. So a
# developer sees what a new test adds to the suite before CI does.
#
#   tools/test-cost.sh [ctest selection...]     e.g. tools/test-cost.sh -R tst_walk
#
# BUILD names the build folder (build-test unless set), JOBS how many tests run at a time
# (nproc unless set; with fewer cores than tests, a test's wall time grows, its CPU does
# not). Each test runs through ctest on its own, with its properties, time-outs and labels;
# the log of each is kept in the build folder's Testing/cost/.
set -euo pipefail
cd "$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")/.."
build="${BUILD:-build-test}"
jobs="${JOBS:-$(nproc)}"
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests built in $build: run ./test.sh, or set BUILD" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS must be a whole number" >&2; exit 2; }
source tools/build-lock.sh
# A build in the folder meanwhile would change the programs under the tests being timed.
hold_build_folder "$build"
cd "$build"
logs="$PWD/Testing/cost"
rm -rf "$logs"
mkdir -p "$logs"
mapfile -t names < <(ctest -N "$@" | sed -n 's/^ *Test *#[0-9]*: *//p')
[ ${#names[@]} -gt 0 ] || { echo "no test matches" >&2; exit 2; }

# One test: "wall user system status name" into its .cost file.
run_one() {
  local name=$1 status=passed times
  local TIMEFORMAT='%R %U %S'
  times=$( { time ctest -R "^$(printf '%s' "$name" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$" --output-on-failure \
                 > "$COST_LOGS/$name.log" 2>&1; } 2>&1 ) || status=FAILED
  echo "$times $status $name" > "$COST_LOGS/$name.cost"
}
export -f run_one
export COST_LOGS="$logs"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

start=$SECONDS
# The tests get no copy of the lock: a process a test left behind would hold it for good.
printf '%s\n' "${names[@]}" | xargs -d '\n' -P "$jobs" -I{} bash -c 'run_one "$1"' _ {} {build_folder_lock}>&-
elapsed=$((SECONDS - start))

printf '%9s %9s %9s %9s  %-6s %s\n' "CPU s" "wall s" "user s" "sys s" status test
awk '{ printf "%9.1f %9.1f %9.1f %9.1f  %-6s %s\n", $2 + $3, $1, $2, $3, $4, $5 }' "$logs"/*.cost | sort -rn
awk -v elapsed="$elapsed" -v jobs="$jobs" '
  { cpu += $2 + $3; if ($4 != "passed") failed++ }
  END { printf "%d tests, %d failed: %.1f min CPU in %d s wall, %d at a time\n", NR, failed, cpu / 60, elapsed, jobs }' \
  "$logs"/*.cost
! grep -q ' FAILED ' "$logs"/*.cost
