#!/usr/bin/env bash
# Runs every example and keeps, or compares against kept ones, all the files a
# run leaves: the results-transfer file, the report (.ZTO, and the RTF document
# of an --rtf run), the host's console lines and the run's scratch and
# hand-over files (kept with --keep-temp). Meant for changes that must leave
# every output as it was: keep the outputs of the build before the change, then
# compare those of the build after it.
#
#   tools/compare_example_outputs.sh keep    OUTDIR [BUILD_DIR]
#   tools/compare_example_outputs.sh compare OUTDIR [BUILD_DIR]
#
# Each example runs plain and with --rtf, BEM_FSE also with its load-case
# answers; every run in a fresh process of the host. Then, through
# bench_runs --keep, the outputs of the last of several calls of each example
# in one process, which must equal those of a fresh process. Dates, times and
# the paths of the run's own folders are masked before comparing. Exit status
# 0 when every file is equal, 1 otherwise (each difference named).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-}"
out="${2:-}"
build="$(cd "${3:-$here/build}" && pwd)"
if [ "$mode" != keep ] && [ "$mode" != compare ] || [ -z "$out" ]; then
  echo "usage: compare_example_outputs.sh keep|compare OUTDIR [BUILD_DIR]" >&2
  exit 2
fi
for program in qel bench_runs; do
  if [ ! -x "$build/$program" ]; then
    echo "compare_example_outputs: $build/$program is missing: build first" >&2
    exit 2
  fi
done

# Every run of a comparison dates its outputs alike (the title block, the
# page headings, the RTF page foot): the date of SOURCE_DATE_EPOCH, unless
# the caller gives one. Dates are masked besides, for outputs kept by a
# build whose clock did not take it.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-1700000000}"

runs="$(mktemp -d "${TMPDIR:-/tmp}/qel-compare-XXXXXX")"
trap 'rm -rf "$runs"' EXIT

# Masks what differs between two runs of the same build: dates and times in
# any of the forms the report and results files print, and the folders of
# this comparison.
mask() {
  sed -E -e "s#${TMPDIR:-/tmp}/qel-[A-Za-z0-9_-]*#TMPDIR#g" \
    -e 's#[0-9]{1,2}[-/. ][A-Za-z]{3}[-/. ][0-9]{2,4}#DATE#g' \
    -e 's#[0-9]{4}-[0-9]{2}-[0-9]{2}#DATE#g' \
    -e 's#[0-9]{1,2}/[0-9]{1,2}/[0-9]{2,4}#DATE#g' \
    -e 's#[0-9]{1,2}\.[0-9]{1,2}\.[0-9]{2,4}#DATE#g' \
    -e 's#[0-9]{1,2}:[0-9]{2}(:[0-9]{2})?#TIME#g' \
    -e 's#\\creatim\\yr[0-9]+\\mo[0-9]+\\dy[0-9]+\\hr[0-9]+\\min[0-9]+#CREATIM#g' "$1"
}

# The lines the qel host adds to the outputs it puts in place, naming the
# input and job that wrote them (an in-process call of the library writes
# none): left out where a call in one process is held to a fresh process.
without_host_tags() {
  mask "$1" | grep -Ev '^(QelInput,|QelJob,|\[Input\] )' || true
}

# One fresh-process run of the host in its own folder; the run's temporary
# folder is kept and renamed "run-tmp" so that its name does not differ.
run_host() {
  local name="$1" label="$2"
  shift 2
  local dir="$runs/fresh/$label"
  mkdir -p "$dir/tmp"
  cp "$here/examples/$name.ZTT" "$dir/"
  (cd "$dir" && TMPDIR="$dir/tmp" timeout 300 "$build/qel" --keep-temp "$@" "$name.ZTT" >host.out 2>&1) ||
    echo "exit status $?" >>"$dir/host.out"
  local kept
  for kept in "$dir"/tmp/qel-run-*; do
    [ -d "$kept" ] && mv "$kept" "$dir/run-tmp"
  done
  rmdir "$dir/tmp" 2>/dev/null || true
  rm -f "$dir/$name.ZTT"
}

for input in "$here"/examples/*.ZTT; do
  name="$(basename "$input" .ZTT)"
  run_host "$name" "$name"
  run_host "$name" "$name-rtf" --rtf
done
run_host BEM_FSE BEM_FSE-load-cases --load-cases "$here/examples/BEM_FSE.load-cases.txt"

# Several calls in one process: the last call's outputs.
mkdir -p "$runs/bench"
for options in "" "--rtf"; do
  keep="$runs/bench/plain"
  [ -n "$options" ] && keep="$runs/bench/rtf"
  "$build/bench_runs" -n 3 $options --keep "$keep" >"$runs/bench.out" 2>&1 || {
    cat "$runs/bench.out" >&2
    echo "compare_example_outputs: bench_runs $options failed" >&2
    exit 1
  }
done

if [ "$mode" = keep ]; then
  rm -rf "$out"
  mkdir -p "$out"
  cp -r "$runs/fresh" "$runs/bench" "$out/"
  echo "kept the outputs of $(find "$out" -type f | wc -l) files in $out"
  exit 0
fi

status=0
compare_tree() {
  local kept="$1" now="$2"
  local file
  while IFS= read -r file; do
    if [ ! -f "$now/$file" ]; then
      echo "missing now: $file"
      status=1
    elif ! cmp -s "$kept/$file" "$now/$file" && ! cmp -s <(mask "$kept/$file") <(mask "$now/$file"); then
      echo "differs: $file"
      status=1
    fi
  done < <(cd "$kept" && find . -type f | sort)
  while IFS= read -r file; do
    [ -f "$kept/$file" ] || { echo "new now: $file"; status=1; }
  done < <(cd "$now" && find . -type f | sort)
}
compare_tree "$out/fresh" "$runs/fresh"
compare_tree "$out/bench" "$runs/bench"
# The last call in one process must give what a fresh process gives.
for dir in "$runs/bench"/plain/*/ "$runs/bench"/rtf/*/; do
  name="$(basename "$dir")"
  case "$dir" in */rtf/*) name="$name-rtf" ;; esac
  for file in "$dir"*; do
    [ -f "$file" ] || continue
    base="$(basename "$file")"
    if [ -f "$runs/fresh/$name/$base" ] &&
      ! cmp -s <(without_host_tags "$file") <(without_host_tags "$runs/fresh/$name/$base"); then
      echo "last call in one process differs from a fresh process: $name/$base"
      status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "all $(find "$out" -type f | wc -l) files equal"
exit "$status"
