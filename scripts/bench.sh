#!/usr/bin/env bash
# Builds the skin benchmarks and runs them under Wine on a virtual X display; prints their figures.
# Arguments are the form sizes for the attach growth (default 10 100 500 1000 2000).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake --preset cross >/dev/null
cmake --build --preset cross --target skin_bench attach_growth_bench
export VARNELLE_BUILD_DIR="$root/build"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  cmake/wine-prefix.sh "$VARNELLE_BUILD_DIR/wineprefix"
  status=0
  cmake/wine-run.sh "$VARNELLE_BUILD_DIR/bench/skin_bench.exe" || status=$?
  cmake/wine-run.sh "$VARNELLE_BUILD_DIR/bench/attach_growth_bench.exe" "$@" || status=$?
  WINEPREFIX="$VARNELLE_BUILD_DIR/wineprefix" wineserver -k 2>/dev/null || true
  exit $status
' bench-run "$@"
