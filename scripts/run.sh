#!/usr/bin/env bash
# Builds Varnelle and starts it under Wine (on $DISPLAY, or on a virtual display when none).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake --preset cross >/dev/null
cmake --build --preset cross --target Varnelle
export VARNELLE_BUILD_DIR="$root/build"
if [ -n "${DISPLAY:-}" ]; then
  exec cmake/wine-run.sh build/app/Varnelle.exe
fi
echo "No DISPLAY: starting Varnelle on a virtual display (screenshot: build/varnelle.png)."
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  cmake/wine-prefix.sh "$VARNELLE_BUILD_DIR/wineprefix"
  cmake/wine-run.sh build/app/Varnelle.exe & sleep 6
  import -window root build/varnelle.png; wait'
