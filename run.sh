#!/usr/bin/env bash
# Builds the program and starts it in the folder this script was started from, so that
# the files the user names and saves are theirs (tools/start-program.sh); without a
# display, or on one that does not answer, it runs on a virtual X display.
set -euo pipefail
source_folder=$(CDPATH='' cd -- "$(dirname -- "$0")" && pwd)
"$source_folder/tools/install-deps.sh"
build="$source_folder/build-release"
cmake -S "$source_folder" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARIDEX_TESTS=OFF -DVARIDEX_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target varidex625
exec "$source_folder/tools/start-program.sh" "$build/app/varidex625" "$@"
