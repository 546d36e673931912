#!/usr/bin/env bash
# Prints the functions of the production folders longer than a given number
# of lines (default 200), longest first: "lines name file:first-line".
#
#   tools/long_functions.sh [MAX_LINES [TREE]]
#
# TREE is the checkout to read (default this one); the test of the limit
# reads a small tree of its own with it. Reads the folders with Universal
# Ctags (the function kind, with end lines); exit status 0 whether or not any
# function is printed, 2 without ctags or with a wrong argument.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
max="${1:-200}"
tree="${2:-$here}"
case "$max" in
  ''|*[!0-9]*) echo "usage: long_functions.sh [MAX_LINES [TREE]]" >&2; exit 2 ;;
esac
if [ ! -d "$tree" ]; then
  echo "long_functions: no folder $tree" >&2
  exit 2
fi
if ! command -v ctags >/dev/null 2>&1; then
  echo "long_functions: ctags (Universal Ctags) is missing" >&2
  exit 2
fi
production=(common services engine exchange report input materials pressure_parts flanges nozzles bundle tubesheets
            expansion_joints supports checks report_sections platform host)
cd "$tree"
folders=()
for f in "${production[@]}"; do
  [ -d "$f" ] && folders+=("$f")
done
[ ${#folders[@]} -eq 0 ] && exit 0
ctags -R --languages=C++ --kinds-C++=f --fields=+ne -x --_xformat="%{end} %{line} %N %F" "${folders[@]}" |
  awk -v max="$max" '{ n = $1 - $2 + 1; if (n > max) print n, $3, $4 ":" $2 }' | sort -k1,1nr -k2,2
