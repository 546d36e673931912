#!/usr/bin/env bash
# Builds the engine, the platform library and the host with AddressSanitizer
# and UndefinedBehaviorSanitizer (with float-cast-overflow, which GCC's
# `undefined` leaves out), then runs every example and every malformed
# interface file of the reader tests through that host. Any sanitizer report,
# or a host that does not finish normally (status 0 for an example; 0 or 3, a
# run stopped at set-up, for a malformed file), fails the pass.
#
# Then the extreme-value sweep: every scalar item an example sets (of the
# examples beyond the first five, only the items no earlier example swept),
# one at a time, at 1E30, -1E30 and 0, each run in parallel (one per core) with a
# 60 s timeout; status 0 or 3 is a normal end, a sanitizer report or a
# timeout fails the pass. QEL_SWEEP=0 leaves the sweep out.
#
#   tests/sanitizer_pass.sh SOURCE_DIR MAIN_BUILD_DIR
#
# The host reads the install folder the main build staged.
set -euo pipefail

# One run of the sweep (called through xargs): EXAMPLE ITEM VALUE.
if [ "${1:-}" = "--sweep-one" ]; then
  example="$2" item="$3" value="$4"
  name="$(basename "$example" .ZTT)"
  dir="$(mktemp -d "$QEL_SWEEP_RUNS/$name-$item-XXXXXX")"
  # The item's line in the scalar section: its last two fields are the item
  # and its value.
  awk -v item="$item" -v value="$value" '
    /^"\[Input-Scalar\]"/ { scalar = 1; print; next }
    /^"\[/ { scalar = 0 }
    scalar && match($0, "," item ",[^,\r]*\r?$") == 0 { print; next }
    scalar { cr = sub(/\r$/, ""); sub("," item ",[^,]*$", "," item "," value); print $0 (cr ? "\r" : ""); next }
    { print }' "$example" >"$dir/$name.ZTT"
  status=0
  (cd "$dir" && TMPDIR="$dir" timeout 60 "$QEL_SWEEP_HOST" "$name.ZTT" >host.out 2>host.err) || status=$?
  if { [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; } || grep -qE "Sanitizer|runtime error:" "$dir/host.err"; then
    what="exit status $status"
    [ "$status" -eq 124 ] && what="timeout after 60 s"
    {
      echo "sanitizer sweep: $name item $item = $value ($what)"
      grep -m 5 -E "runtime error:|Sanitizer" "$dir/host.err" || true
    } >"$dir/FAILED"
    cat "$dir/FAILED"
    exit 0
  fi
  rm -rf "$dir"
  exit 0
fi
source_dir="$(cd "$1" && pwd)"
main_build="$(cd "$2" && pwd)"
build="$source_dir/build-sanitize"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow"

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

[ "${QEL_SWEEP:-1}" = "0" ] && exit 0
export QEL_SWEEP_RUNS="$runs/sweep" QEL_SWEEP_HOST="$build/qel"
mkdir -p "$QEL_SWEEP_RUNS"
list="$runs/sweep.list"
# The scalar items an example sets.
items_of() {
  awk '/^"\[Input-Scalar\]"/ { scalar = 1; next } /^"\[/ { scalar = 0 }
       scalar && match($0, /,[0-9]+,[^,]*$/) { split(substr($0, RSTART + 1), f, ","); if (f[1] > 0) print f[1] }' \
    "$1" | sort -un
}
# The five first examples with every item they set; each further example
# (most are one of the five with a few options changed) only with the items
# that no example before it swept, so the sweep grows with the options the
# examples reach, not with their number.
first_five="BEM_CS AES_CS BEU_CS AKT_CS NOBUNDLE"
swept_items="$runs/swept.items"
: >"$swept_items"
{
  for name in $first_five; do
    input="$source_dir/examples/$name.ZTT"
    items_of "$input" | tee -a "$swept_items" | while read -r item; do
      for value in 1E30 -1E30 0; do echo "$input $item $value"; done
    done
  done
  for input in "$source_dir"/examples/*.ZTT; do
    [[ " $first_five " == *" $(basename "$input" .ZTT) "* ]] && continue
    items_of "$input" | grep -vxF -f "$swept_items" | tee -a "$swept_items" | while read -r item; do
      for value in 1E30 -1E30 0; do echo "$input $item $value"; done
    done || true
  done
} >"$list"
start=$SECONDS
xargs -P "$(nproc)" -L 1 "$0" --sweep-one <"$list"
swept="$(wc -l <"$list")"
sweep_failed="$(find "$QEL_SWEEP_RUNS" -name FAILED | wc -l)"
echo "sanitizer sweep: $swept runs on $(nproc) cores in $((SECONDS - start)) s"
if [ "$sweep_failed" -ne 0 ]; then
  echo "sanitizer sweep: $sweep_failed of $swept runs failed"
  exit 1
fi
echo "sanitizer sweep: clean"
