#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build"

packages=(cmake ninja-build g++ libgtest-dev pkg-config libcairo2-dev fonts-liberation poppler-utils universal-ctags)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
[ "${1:-}" = "--deps-only" ] && exit 0

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja
fi
cmake --build "$build"
# The tests (each binary also whole and shuffled) with the system temporary
# folder on an empty folder of their own: a test that leaves a file there, or
# in the build folder they run in, fails the run. (What ctest itself keeps,
# its Testing/ folder and the test lists it finds, is no test's leftover.)
build_files() {
  (cd "$build" && find . -path ./Testing -prune -o -print | grep -v '_tests\.cmake$' | sort)
}
test_tmp="$(mktemp -d "${TMPDIR:-/tmp}/qel-ctest-XXXXXX")"
build_before="$test_tmp.build-files"
build_files >"$build_before"
(cd "$build" && TMPDIR="$test_tmp" ctest --output-on-failure -j "$(nproc)")
left="$(find "$test_tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' | head -20)"
left_in_build="$(build_files | comm -13 "$build_before" - | head -20)"
rm -rf "$test_tmp" "$build_before"
if [ -n "$left" ]; then
  echo "test.sh: the tests left files in the temporary folder:"
  echo "$left"
  exit 1
fi
if [ -n "$left_in_build" ]; then
  echo "test.sh: the tests left files in the build folder:"
  echo "$left_in_build"
  exit 1
fi

# The engine and the host again, under the address and undefined-behaviour
# sanitizers, on the examples and the malformed inputs.
"$here/tests/sanitizer_pass.sh" "$here" "$build"
