#!/usr/bin/env bash
# Takes the README's screenshots from the real program under Wine: the main window, the about
# window, a message box and the fixture window that shows one control of every family.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset cross >/dev/null
cmake --build --preset cross --target Varnelle skin_fixture varnelle_console_standin
mkdir -p docs/screenshots
export VARNELLE_BUILD_DIR="$root/build"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" python3 scripts/take_screenshots.py \
  --build "$root/build" --out "$root/docs/screenshots"
ls -l docs/screenshots
