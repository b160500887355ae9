#!/usr/bin/env bash
# Builds the skin benchmark and runs it under Wine on a virtual X display; prints its figures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake --preset cross >/dev/null
cmake --build --preset cross --target skin_bench
export VARNELLE_BUILD_DIR="$root/build"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  cmake/wine-prefix.sh "$VARNELLE_BUILD_DIR/wineprefix"
  status=0
  cmake/wine-run.sh "$VARNELLE_BUILD_DIR/bench/skin_bench.exe" || status=$?
  WINEPREFIX="$VARNELLE_BUILD_DIR/wineprefix" wineserver -k 2>/dev/null || true
  exit $status
'
