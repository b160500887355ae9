#!/usr/bin/env bash
# The prefix script's own rules, on prefixes made in a temporary folder (never the build's):
# it takes only a folder named like a prefix of a known variant, and leaves any other as it
# was; it makes a prefix that another version of it set up anew, and keeps one of its own.
# Needs an X display, as wineboot does.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
make_prefix=$root/cmake/wine-prefix.sh
. "$root/cmake/wine-env.sh"

if [ -z "${DISPLAY:-}" ]; then
  echo "prefix_rules: no X display (DISPLAY); wineboot needs one" >&2
  exit 1
fi

work=$(mktemp -d)
clean_up() {
  local dir
  # Any folder here may hold a prefix and its server, even one that should have been refused.
  for dir in "$work"/*/; do
    WINEPREFIX=$dir wineserver -k >/dev/null 2>&1 </dev/null || true
    WINEPREFIX=$dir wineserver -w >/dev/null 2>&1 </dev/null || true
  done
  rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 1' INT TERM HUP # so that an interrupted run cleans up too

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The script's output goes to files: Wine processes it starts may hold a pipe open.
run_script() { "$make_prefix" "$1" >"$work/stdout" 2>"$work/stderr" </dev/null; }

# Everything a folder holds, with sizes and times, to tell that it was left as it was.
snapshot() { find "$1" -printf '%P %y %s %T@\n' | sort; }

# Folders that the script must refuse, and the word by which its message names each.
refused=(
  "notaprefix notaprefix"
  "wineprefix-nosuchvariant nosuchvariant"
)
for case in "${refused[@]}"; do
  name=${case% *} word=${case#* }
  dir=$work/$name
  mkdir "$dir" && echo "not a prefix" >"$dir/keep.txt"
  before=$(snapshot "$dir")
  if run_script "$dir"; then fail "$name: taken as a prefix"; fi
  grep -q "$word" "$work/stderr" || fail "$name: refused without saying why: $(cat "$work/stderr")"
  [ "$(snapshot "$dir")" = "$before" ] || fail "$name: the folder was changed"
done

prefix=$work/wineprefix
current=$(varnelle_prefix_stamp "$prefix")
stamp() { cat "$prefix/.varnelle-ready" 2>/dev/null; }
reg() { WINEPREFIX=$prefix wine reg "$@" >/dev/null 2>&1 </dev/null; }
leftover_key='HKCU\Software\Varnelle prefix test'

# A file and a registry value of the kind that a set-up leaves in a prefix.
plant_leftovers() {
  if ! { echo leftover >"$prefix/drive_c/leftover.txt" &&
    reg add "$leftover_key" /v Leftover /t REG_SZ /d 1 /f; }; then
    fail "cannot plant the leftovers in $prefix"
  fi
}
check_leftovers() { # present|absent WHEN
  local file=absent value=absent
  [ -e "$prefix/drive_c/leftover.txt" ] && file=present
  reg query "$leftover_key" /v Leftover && value=present
  [ "$file" = "$1" ] || fail "$2: the planted file is $file"
  [ "$value" = "$1" ] || fail "$2: the planted registry value is $value"
}
run_on_prefix() { # WHEN
  run_script "$prefix" || fail "$1: the script failed: $(cat "$work/stderr")"
  [ "$(stamp)" = "$current" ] || fail "$1: stamp '$(stamp)', not '$current'"
}

run_on_prefix "a new prefix"
if [ -d "$prefix/drive_c" ]; then
  plant_leftovers
  # The stamp of another version of the script.
  echo "da39a3ee5e6b4b0d3255bfef95601890afd80709 " >"$prefix/.varnelle-ready"
  run_on_prefix "a prefix of an older script"
  check_leftovers absent "a prefix of an older script"

  plant_leftovers
  run_on_prefix "a prefix of this script"
  check_leftovers present "a prefix of this script"
else
  fail "no prefix made in $prefix"
fi

[ "$failures" -eq 0 ] || exit 1
echo "prefix rules hold"
