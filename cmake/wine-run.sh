#!/usr/bin/env bash
# Runs a Windows program under Wine in the build folder's private 32-bit prefix.
# CTest uses this as the cross-compiling emulator; scripts use it too.
# The prefix lives in $VARNELLE_BUILD_DIR (default: the current folder's "build" ancestor).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${VARNELLE_BUILD_DIR:-}
if [ -z "$build_dir" ]; then
  d=$(pwd)
  while [ "$d" != / ] && [ ! -f "$d/CMakeCache.txt" ]; do d=$(dirname "$d"); done
  build_dir=${d}
  [ "$build_dir" = / ] && build_dir=$(pwd)
fi
export WINEPREFIX="$build_dir/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Create the prefix and start its server and services once; later runs skip this.
if [ ! -f "$WINEPREFIX/.varnelle-ready" ] || ! pgrep -f "wineserver" >/dev/null; then
  "$here/wine-prefix.sh" "$WINEPREFIX" || exit 1
fi
# Wine's background processes (server, services, desktop) inherit the output of the program
# that started them; a caller that waits for its pipe to close (CTest) would wait forever.
# So the program writes to a file, which is copied out once it has ended.
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null
status=$?
cat "$out"
rm -f "$out"
exit $status
