#!/usr/bin/env bash
# Builds when needed, then runs one design: ./run.sh [FILE.ZTT] [qel options]
# With no file it runs the shipped fixed-tubesheet example.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build"
if ! command -v cmake >/dev/null || ! command -v ninja >/dev/null || [ ! -e /usr/include/gtest/gtest.h ] \
   || ! pkg-config --exists cairo 2>/dev/null; then
  "$here/test.sh" --deps-only
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja >/dev/null
fi
cmake --build "$build" --target qel >/dev/null
if [ $# -eq 0 ] || [[ "$1" == -* ]]; then
  # The shipped example runs in a copy under build/, so its results and
  # report do not land in the source tree; the folder is emptied first, so
  # that it holds this run's outputs only.
  rm -rf "$build/example-run"
  mkdir -p "$build/example-run"
  cp "$here/examples/BEM_CS.ZTT" "$build/example-run/"
  set -- "$build/example-run/BEM_CS.ZTT" "$@"
fi
# The host's exit status stands, for the shipped example as for a file of
# the user's (the shipped example designs cleanly: 0).
exec "$build/qel" "$@"
