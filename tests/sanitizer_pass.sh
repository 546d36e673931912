#!/usr/bin/env bash
# Builds the engine, the platform library and the host with AddressSanitizer
# and UndefinedBehaviorSanitizer, then runs every example and every malformed
# interface file of the reader tests through that host. Any sanitizer report,
# or a host that does not finish normally (status 0 for an example; 0 or 3, a
# run stopped at set-up, for a malformed file), fails the pass.
#
#   tests/sanitizer_pass.sh SOURCE_DIR MAIN_BUILD_DIR
#
# The host reads the install folder the main build staged.
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
main_build="$(cd "$2" && pwd)"
build="$source_dir/build-sanitize"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$source_dir" -B "$build" -G Ninja -DQEL_HOST_ONLY=ON \
    -DQEL_STAGED_INSTALL_DIR="$main_build/install" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$flags" >/dev/null
fi
cmake --build "$build" >/dev/null

runs="$(mktemp -d "${TMPDIR:-/tmp}/qel-sanitize-XXXXXX")"
trap 'rm -rf "$runs"' EXIT
# The host's own temporary folders, which a run stopped by a sanitizer leaves
# behind, go there too.
export TMPDIR="$runs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=86"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=87"

failed=0
checked=0
run_one() {
  local allowed="$1"
  local input="$2"
  shift 2
  local name
  name="$(basename "$input")"
  local dir="$runs/$checked"
  mkdir -p "$dir"
  cp "$input" "$dir/$name"
  local status=0
  (cd "$dir" && timeout 300 "$build/qel" "$@" "$name" >host.out 2>host.err) || status=$?
  checked=$((checked + 1))
  if [[ " $allowed " != *" $status "* ]] || grep -qE "Sanitizer|runtime error:" "$dir/host.err"; then
    failed=$((failed + 1))
    echo "sanitizer pass: $name $* (exit status $status)"
    head -40 "$dir/host.err"
  fi
}

for input in "$source_dir"/examples/*.ZTT; do
  run_one 0 "$input"
  # The RTF report and the material records take other paths of the run.
  run_one 0 "$input" --rtf --edition-year 2021
done
for input in "$source_dir"/tests/exchange/malformed/*.ZTT; do
  run_one "0 3" "$input"
done

if [ "$failed" -ne 0 ]; then
  echo "sanitizer pass: $failed of $checked runs failed"
  exit 1
fi
echo "sanitizer pass: $checked runs clean"
