#!/usr/bin/env bash
# Runs one test program of a build folder under Wine on a display of its own.
#   scripts/dev-test.sh BUILD_DIR AREA [gtest arguments...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd); area=$2; shift 2
export VARNELLE_BUILD_DIR="$build" VARNELLE_ROOT="$root"
# The prefix is made on the display too: Wine's desktop process needs one from its start.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  "$VARNELLE_ROOT/cmake/wine-prefix.sh" "$VARNELLE_BUILD_DIR/wineprefix"
  exec "$VARNELLE_ROOT/cmake/wine-run.sh" "$@"' dev-test "$build/tests/${area}_tests.exe" "$@"
