#!/usr/bin/env bash
# Builds the program and starts it in the folder this script was started from, so that
# the files the user names and saves are theirs (tools/start-program.sh); without a
# display, or on one that does not answer, it runs on a virtual X display.
set -euo pipefail
# The clone's folder, also when this script is reached through a symbolic link (from a
# bin folder on the PATH): the link's own folder holds none of the clone.
source_folder=$(dirname -- "$(readlink -f -- "${BASH_SOURCE[0]}")")
build="$source_folder/build-release"
source "$source_folder/tools/clone-folder-check.sh"
check_clone_folder "$source_folder"
source "$source_folder/tools/build-lock.sh"
hold_build_folder "$build"
"$source_folder/tools/install-deps.sh"
cmake -S "$source_folder" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARIDEX_TESTS=OFF -DVARIDEX_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target varidex625
# The window stays open for as long as the user works: a second start builds meanwhile.
release_build_folder
exec "$source_folder/tools/start-program.sh" "$build/app/varidex625" "$@"
