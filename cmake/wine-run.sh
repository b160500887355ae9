#!/usr/bin/env bash
# Runs a Windows program under Wine in the build folder's private 32-bit prefix.
# CTest uses this as the cross-compiling emulator; scripts use it too.
# The prefix lives in $VARNELLE_BUILD_DIR (default: the current folder's "build" ancestor);
# VARNELLE_PREFIX_VARIANT chooses a variant of it (cmake/wine-prefix.sh).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/wine-env.sh"
build_dir=${VARNELLE_BUILD_DIR:-}
if [ -z "$build_dir" ]; then
  d=$(pwd)
  while [ "$d" != / ] && [ ! -f "$d/CMakeCache.txt" ]; do d=$(dirname "$d"); done
  build_dir=${d}
  [ "$build_dir" = / ] && build_dir=$(pwd)
fi
WINEPREFIX=$(varnelle_prefix "$build_dir")
export WINEPREFIX
# Create the prefix and start its server and services once; later runs skip this.
if ! varnelle_prefix_ready "$WINEPREFIX" || ! pgrep -f "wineserver" >/dev/null; then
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
