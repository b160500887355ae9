#!/usr/bin/env bash
# Builds Varnelle and every test, then runs all tests under Wine on a virtual X display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake --preset cross >/dev/null
cmake --build --preset cross
export VARNELLE_BUILD_DIR="$root/build"
# One X display at 24 bits per pixel for the whole run; tests run one at a time because
# they share the pointer, the focus and the activation.
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  cmake/wine-prefix.sh "$VARNELLE_BUILD_DIR/wineprefix"
  status=0
  ctest --test-dir build --output-on-failure "$@" || status=$?
  for prefix in "$VARNELLE_BUILD_DIR"/wineprefix*/; do
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  done
  exit $status
' test-run "$@"
