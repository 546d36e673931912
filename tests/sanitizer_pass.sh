#!/usr/bin/env bash
# Builds the engine, the platform library, the host and the mutation driver
# with AddressSanitizer and UndefinedBehaviorSanitizer (with
# float-cast-overflow, which GCC's `undefined` leaves out), then runs three
# parts; any sanitizer report, call over 60 s, changed canary or "Internal index
# fault" line of a run (a table index outside its table, contained by
# common/fixed_array.h) fails the pass.
#
# examples: every example (also with --rtf --edition-year 2021) and every
#   malformed interface file of the reader tests through the qel host, one
#   process each, for the host's exit status: 0 or 4 (a run whose design
#   recorded an Error or a failed check) for an example; 0, 3 (a run stopped
#   at set-up) or 4 for a malformed file.
#
# sweep: one extreme value at a time. Every scalar item the example sets at
#   1E30, -1E30, 0 and 99999999999 (beyond the int range; of the examples
#   beyond the first five, only the items no earlier example swept); every
#   element of the first five examples' arrays with 1E30 and -1E30 as its
#   text and value; every change-code keyword at 9999999999 (on one example
#   each, on every example with QEL_SWEEP_WIDE=1); and the records listed at
#   the end, each of which once reached an undefined conversion or a loop
#   without a bound.
#
# fuzz: QEL_FUZZ_CALLS random combinations of several mutations (extreme
#   values, records dropped, duplicated or cut, bytes flipped, change codes,
#   records and arrays from other examples, arrays of hundreds of elements)
#   of seed QEL_FUZZ_SEED.
#
# The sweep and the fuzz part run through tests/fuzz/fuzz_driver.cpp: one
# process makes many calls of the entry point, as a host that loads the
# library once does, and runs an unchanged example (the canary) first and
# after every 20 calls, which must give the first run's output each time. The
# sweep takes one process per example (per 60 cases of an example that has
# more); the fuzz part splits its calls over the jobs. A failed call is
# named (with the command that makes it again) and the job goes on with the
# call after it.
#
#   tests/sanitizer_pass.sh SOURCE_DIR MAIN_BUILD_DIR
#
# QEL_SANITIZE_PARTS  the parts to run (default "examples sweep fuzz")
# QEL_SANITIZE_JOBS   processes at once, in the build too (default: one per core)
# QEL_SWEEP_WIDE=1    every change-code keyword on every example
# QEL_FUZZ_SEED       seed of the fuzz part (default 1, the one CI uses)
# QEL_FUZZ_CALLS      calls of the fuzz part (default 2000)
# QEL_SANITIZE_KEEP   a folder that receives the inputs of failed calls
# QEL_SANITIZE_OPT    optimisation of the sanitizer build (default -O1; -Og
#                     compiles the engine in about two thirds of the CPU time)
#
# A longer run of the random mutations with a seed of its own:
#   QEL_SANITIZE_PARTS=fuzz QEL_FUZZ_SEED=7 QEL_FUZZ_CALLS=20000 tests/sanitizer_pass.sh . build
# One failed call again, alone (N as the pass named it), or its input for the
# qel host (a case of the sweep: its line in a file of its own, with --cases):
#   build-sanitize/fuzz_driver --seed S --first N --calls 1 examples/*.ZTT
#   build-sanitize/fuzz_driver --seed S --first N --write OUT.ZTT examples/*.ZTT
#
# The host and the driver read the install folder the main build staged.
set -euo pipefail

# One job of the driver (called through xargs): DIR FIRST LAST ARGUMENTS...
# makes calls FIRST to LAST of ARGUMENTS (a --cases file, or examples for
# the random calls of --seed). A call that fails is written to DIR/*.FAILED,
# its input kept in DIR/inputs, and the job goes on with the call after it.
if [ "${1:-}" = "--driver-job" ]; then
  dir="$2" first="$3" last="$4"
  shift 4
  for attempt in $(seq 20); do
    log="$(mktemp "$dir/job-XXXXXX")"
    status=0
    "$QEL_DRIVER" --first "$first" --calls $((last - first + 1)) --keep "$dir/inputs" "$@" >"$log.out" 2>"$log.err" ||
      status=$?
    if [ "$status" -eq 0 ] && ! grep -qE "Sanitizer|runtime error:|Internal index fault" "$log.err"; then
      rm -f "$log" "$log.err"
      break
    fi
    {
      echo "sanitizer pass: driver status $status; arguments: --first $first $*"
      grep -m 8 -E "runtime error:|Sanitizer|Internal index fault|^fuzz driver|^ *#[0-9] " "$log.err" || tail -5 "$log.err"
    } >"$log.FAILED"
    cat "$log.FAILED"
    failed_call="$(grep -o 'stopped in call [0-9]*' "$log.err" | tail -1 | grep -o '[0-9]*$' || true)"
    [ -n "$failed_call" ] && [ "$failed_call" -ge "$first" ] && [ "$failed_call" -lt "$last" ] || break
    first=$((failed_call + 1))
  done
  exit 0
fi
source_dir="$(cd "$1" && pwd)"
main_build="$(cd "$2" && pwd)"
build="$source_dir/build-sanitize"
parts=" ${QEL_SANITIZE_PARTS:-examples sweep fuzz} "
jobs="${QEL_SANITIZE_JOBS:-$(nproc)}"
# Line tables only (-g1): all a sanitizer's stack trace needs.
flags="${QEL_SANITIZE_OPT:--O1} -g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow"

# Configured on every pass, so a build folder left by an earlier pass takes
# the flags above and not the ones it was made with.
cmake -S "$source_dir" -B "$build" -G Ninja -DQEL_HOST_ONLY=ON \
  -DQEL_STAGED_INSTALL_DIR="$main_build/install" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" -j "$jobs" >/dev/null

runs="$(mktemp -d "${TMPDIR:-/tmp}/qel-sanitize-XXXXXX")"
trap 'rm -rf "$runs"' EXIT
# The host's own temporary folders, which a run stopped by a sanitizer leaves
# behind, go there too.
export TMPDIR="$runs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:exitcode=86"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=87"
failed=0

# --- examples --------------------------------------------------------------
if [[ "$parts" == *" examples "* ]]; then
  checked=0
  examples_failed=0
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
    if [[ " $allowed " != *" $status "* ]] || grep -qE "Sanitizer|runtime error:" "$dir/host.err" ||
      grep -q "Internal index fault" "$dir/host.out"; then
      examples_failed=$((examples_failed + 1))
      echo "sanitizer pass: $name $* (exit status $status)"
      grep -A 2 "Internal index fault" "$dir/host.out" || true
      head -40 "$dir/host.err"
    fi
  }
  for input in "$source_dir"/examples/*.ZTT; do
    run_one "0 4" "$input"
    # The RTF report and the material records take other paths of the run.
    run_one "0 4" "$input" --rtf --edition-year 2021
  done
  for input in "$source_dir"/tests/exchange/malformed/*.ZTT; do
    run_one "0 3 4" "$input"
  done
  if [ "$examples_failed" -ne 0 ]; then
    echo "sanitizer pass: $examples_failed of $checked host runs failed"
    failed=1
  else
    echo "sanitizer pass: $checked host runs clean"
  fi
fi

export QEL_DRIVER="$build/fuzz_driver"
jobs_list="$runs/driver.jobs"
: >"$jobs_list"
examples=("$source_dir"/examples/*.ZTT)

# --- sweep -----------------------------------------------------------------
if [[ "$parts" == *" sweep "* ]]; then
  list="$runs/sweep.list"
  # The change-code keywords: the first of each row of the keyword table (the
  # trace switch, the unit change, the language and the include statement
  # left out).
  keywords="$(grep -o '{"[A-Z0-9]\{4\}", *[0-9]' "$source_dir/input/change_keywords.cpp" | cut -d'"' -f2 |
    grep -vE '^(XXXX|MEAS|LANG|FILE)$' | sort -u)"
  # The five first examples with every item and array element they set; each
  # further example (most are one of the five with a few options changed) only
  # with the items no example before it swept, so the sweep grows with the
  # options the examples reach, not with their number.
  first_five="BEM_CS AES_CS BEU_CS AKT_CS NOBUNDLE"
  swept_items="$runs/swept.items"
  : >"$swept_items"
  ordered=()
  for name in $first_five; do ordered+=("$source_dir/examples/$name.ZTT"); done
  for input in "${examples[@]}"; do
    [[ " $first_five " == *" $(basename "$input" .ZTT) "* ]] || ordered+=("$input")
  done
  {
    for input in "${ordered[@]}"; do
      first=0
      [[ " $first_five " == *" $(basename "$input" .ZTT) "* ]] && first=1
      # Every scalar item the example sets: far beyond either end, 0, and
      # beyond the int range while inside std::int64_t.
      awk '/^"\[Input-Scalar\]"/ { scalar = 1; next } /^"\[/ { scalar = 0 }
           scalar && match($0, /,[0-9]+,[^,]*$/) { split(substr($0, RSTART + 1), f, ","); if (f[1] > 0) print f[1] }' \
        "$input" | sort -un | { if [ "$first" = 1 ]; then cat; else grep -vxF -f "$swept_items" || true; fi; } |
        tee -a "$swept_items" | while read -r item; do
        for value in 1E30 -1E30 0 99999999999; do echo "$input item $item $value"; done
      done
      [ "$first" = 1 ] || continue
      # Every element of the example's arrays, text and value.
      awk '/^"\[Input-Array\]"/ { arrays = 1; next } /^"\[/ { arrays = 0 }
           arrays && /"",[0-9]+,[0-9]+$/ { n = split($0, f, ","); array = f[n - 1]; element = 0; next }
           arrays && array != "" { print array "/" ++element }' "$input" | while read -r element; do
        for value in 1E30 -1E30; do echo "$input element $element $value"; done
      done
    done
    # Every change-code keyword (a change code has no exponent), each on one
    # example in turn; QEL_SWEEP_WIDE=1 puts each on every example.
    k=0
    for keyword in $keywords; do
      for input in "${examples[@]}"; do
        [ "${QEL_SWEEP_WIDE:-0}" = "1" ] || [ "$input" = "${examples[k % ${#examples[@]}]}" ] &&
          echo "$input change $keyword 9999999999"
      done
      k=$((k + 1))
    done
    # Records that once reached a conversion beyond its range or a loop
    # without a bound, each in the example where it was found.
    while read -r example kind key value; do
      echo "$source_dir/examples/$example.ZTT $kind $key $value"
    done <<'RECORDS'
AES_CS change BOLT 9999999999
AES_CS item 1768 9999999999
BEU_CS item 2 4294967297
BEU_CS item 20 4294967297
AKT_CS item 203 99999999999
BEU_CS item 3 3E38
AKT_CS item 1127 1E35
BEM_CS item 704 99999999999
AES_CS item 1150 -3E38
AES_CS item 1167 -3E38
AES_CS item 1169 -3E38
AES_CS item 456 3E38
BEM_CS item 20 -1E30
AES_CS item 201 -1E35
AKT_CS item 2811 99999999999
AKT_CS item 2812 99999999999
AKT_CS item 2813 99999999999
BEM_CS item 1492 3E38
AKT_CS change SCOT 9999999999
AKT_CS item 357 9999999999
RECORDS
  } >"$list"
  # One case file per example, its cases in the order listed; one job per 60
  # cases of it.
  mkdir -p "$runs/cases"
  awk -v dir="$runs/cases" '{ n = split($1, p, "/"); print > (dir "/" p[n] ".cases") }' "$list"
  for cases in "$runs"/cases/*.cases; do
    total="$(wc -l <"$cases")"
    for ((first = 1; first <= total; first += 60)); do
      last=$((first + 59 > total ? total : first + 59))
      echo "$runs/sweep $first $last --cases $cases" >>"$jobs_list"
    done
  done
  mkdir -p "$runs/sweep"
  echo "sanitizer sweep: $(wc -l <"$list") cases of $(ls "$runs"/cases | wc -l) examples"
fi

# --- fuzz ------------------------------------------------------------------
if [[ "$parts" == *" fuzz "* ]]; then
  seed="${QEL_FUZZ_SEED:-1}"
  calls="${QEL_FUZZ_CALLS:-2000}"
  # Calls 1..calls of the seed, in as many slices as jobs run at once.
  slice=$(((calls + jobs - 1) / jobs))
  for ((first = 1; first <= calls; first += slice)); do
    last=$((first + slice - 1 > calls ? calls : first + slice - 1))
    echo "$runs/fuzz $first $last --seed $seed ${examples[*]}" >>"$jobs_list"
  done
  mkdir -p "$runs/fuzz"
  echo "sanitizer fuzz: $calls calls of seed $seed"
fi

if [ -s "$jobs_list" ]; then
  start=$SECONDS
  xargs -P "$jobs" -L 1 "$0" --driver-job <"$jobs_list"
  for part in sweep fuzz; do
    [ -d "$runs/$part" ] || continue
    # The drivers' own summaries: calls, canary runs, runs stopped at set-up.
    cat "$runs/$part"/*.out 2>/dev/null | awk -v part="$part" '
      /^fuzz driver: [0-9]+ calls and/ { calls += $3; canaries += $6; stopped += substr($12, 2) }
      END { printf "sanitizer %s: %d calls and %d canary runs (%d stopped at set-up)\n", part, calls, canaries, stopped }'
    part_failed="$(find "$runs/$part" -name '*.FAILED' | wc -l)"
    if [ "$part_failed" -ne 0 ]; then
      echo "sanitizer $part: $part_failed failed calls"
      failed=1
    fi
  done
  echo "sanitizer pass: driver jobs on $jobs cores in $((SECONDS - start)) s"
  if [ -n "${QEL_SANITIZE_KEEP:-}" ] && compgen -G "$runs/*/inputs/*" >/dev/null; then
    mkdir -p "$QEL_SANITIZE_KEEP"
    cp "$runs"/*/inputs/* "$QEL_SANITIZE_KEEP"/
    echo "sanitizer pass: the inputs of the failed calls are in $QEL_SANITIZE_KEEP"
  fi
fi
[ "$failed" -eq 0 ] || exit 1
echo "sanitizer pass: clean"
