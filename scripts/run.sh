#!/usr/bin/env bash
# Builds Varnelle and starts it under Wine. With $DISPLAY set it runs there until its window is
# closed; without one it runs on a virtual display just long enough for a screenshot.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
export VARNELLE_BUILD_DIR="$root/build"
screenshot="$VARNELLE_BUILD_DIR/varnelle.png"

fail() {
  echo "run.sh: $*" >&2
  exit 1
}

# On the virtual display: wait for the main window, take its picture, then close the program as
# a user would (WM_CLOSE) and stop the prefix's server, whose desktop lives on this display.
screenshot_run() {
  local window="" status=0
  log=$(mktemp)
  trap 'WINEPREFIX="$VARNELLE_BUILD_DIR/wineprefix" wineserver -k 2>/dev/null; rm -f "$log"' EXIT
  cmake/wine-prefix.sh "$VARNELLE_BUILD_DIR/wineprefix" || fail "the Wine prefix could not be set up"
  cmake/wine-run.sh build/app/Varnelle.exe >"$log" 2>&1 &
  local program=$!
  for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name '^Varnelle' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    if ! kill -0 "$program" 2>/dev/null; then
      wait "$program" || status=$?
      cat "$log" >&2
      fail "Varnelle ended (exit code $status) before it showed its window"
    fi
    sleep 0.2
  done
  [ -n "$window" ] || { cat "$log" >&2; fail "Varnelle did not show its window within 30 seconds"; }
  sleep 1.5 # the skin's first paint
  import -window "$window" "$screenshot" || fail "the screenshot could not be taken"
  cmake/wine-run.sh taskkill /im Varnelle.exe >/dev/null 2>&1 || true
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$program" 2>/dev/null && fail "Varnelle did not close within 20 seconds of being asked"
  echo "Screenshot of Varnelle's window: $screenshot"
}

if [ "${1:-}" = --virtual-display ]; then
  screenshot_run
  exit 0
fi
bash scripts/install-deps.sh
cmake --preset cross >/dev/null
cmake --build --preset cross --target Varnelle
if [ -n "${DISPLAY:-}" ]; then
  exec cmake/wine-run.sh build/app/Varnelle.exe
fi
echo "No DISPLAY: starting Varnelle on a virtual display for a screenshot."
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" --virtual-display
