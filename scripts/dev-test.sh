#!/usr/bin/env bash
# Runs one test program of a build folder under Wine on a display of its own.
#   scripts/dev-test.sh BUILD_DIR AREA [gtest arguments...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd); area=$2; shift 2
export VARNELLE_BUILD_DIR="$build"
"$root/cmake/wine-prefix.sh" "$build/wineprefix"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$root/cmake/wine-run.sh" "$build/tests/${area}_tests.exe" "$@"
