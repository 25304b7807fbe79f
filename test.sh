#!/usr/bin/env bash
# Builds everything (with AddressSanitizer and UBSan) and runs every test with ctest; the
# arguments go to ctest (./test.sh -R tst_walk).
set -euo pipefail
# The clone's folder, also when this script is reached through a symbolic link.
cd "$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")"
build=build-test
source tools/clone-folder-check.sh
check_clone_folder "$PWD"
source tools/build-lock.sh
# Held until the tests end: a second run would rebuild the programs under the tests.
hold_build_folder "$build"
./tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARIDEX_SANITIZE=ON -DVARIDEX_TESTS=ON
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
# The tests get no copy of the lock: a process a test left behind would hold it for good.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@" {build_folder_lock}>&-
