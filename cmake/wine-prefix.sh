#!/usr/bin/env bash
# Creates the private Wine prefix once: 32-bit, no window manager decorations from X
# (Wine draws frames and title bars itself), and keeps a persistent wineserver.
set -u
prefix=$1
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.varnelle-ready" ]; then
  wineboot -i >/dev/null 2>&1 9>&-
  for v in Decorated Managed; do
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v "$v" /t REG_SZ /d N /f >/dev/null 2>&1 9>&-
  done
  touch "$prefix/.varnelle-ready"
fi
exec 9>&- # the server below must not inherit the lock
# A persistent server saves seconds at every start of a test process.
wineserver -p >/dev/null 2>&1 </dev/null 9>&- || true
# Start the prefix's services now, detached from the caller's output: processes that Wine
# starts on the first run of a program would otherwise inherit (and hold open) its pipes.
wine cmd.exe /c exit 0 >/dev/null 2>&1 </dev/null 9>&- || true
