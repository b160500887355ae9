#!/usr/bin/env bash
# Creates a private Wine prefix and sets it up once, then starts its persistent wineserver.
# A prefix that another version of this script set up is made anew.
#   cmake/wine-prefix.sh PREFIX
# The set-up: 32-bit; no window manager decorations from X (Wine draws frames and title bars
# itself); Wine's own fonts and the closest free faces for the Chinese ones; a crash ends the
# program at once. The variant check17 (a prefix named wineprefix-check17) also sets the menu
# font so that the menu check-mark size is 17, Wine's own default (the fonts below give 13, as
# Windows at 96 dpi).
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/wine-env.sh"
prefix=$1
export WINEPREFIX="$prefix"
# A stale prefix is removed and made anew, so only a folder of a prefix's name is taken.
case "$(basename "$prefix")" in
wineprefix | wineprefix-*) ;;
*)
  echo "wine-prefix.sh: a prefix is named wineprefix or wineprefix-VARIANT, not '$prefix'" >&2
  exit 1
  ;;
esac
variant=$(varnelle_prefix_variant "$prefix")
case "$variant" in
"" | check17) ;;
*)
  echo "wine-prefix.sh: unknown prefix variant '$variant'" >&2
  exit 1
  ;;
esac

# The faces the program asks for, and the closest free ones in Debian: Song (Ming), Hei, Kai.
font_replacements=(
  "宋体=AR PL UMing CN" "SimSun=AR PL UMing CN"
  "黑体=WenQuanYi Zen Hei" "SimHei=WenQuanYi Zen Hei"
  "楷体=AR PL UKai CN" "KaiTi=AR PL UKai CN"
  "微软雅黑=WenQuanYi Micro Hei" "Microsoft YaHei=WenQuanYi Micro Hei"
)

reg_add() { # KEY NAME TYPE DATA
  wine reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1 9>&- ||
    { echo "wine-prefix.sh: cannot set $1\\$2 in $prefix" >&2; exit 1; }
}

le32() {
  local v=$(($1 & 0xFFFFFFFF))
  printf '%02x%02x%02x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255))
}

# A LOGFONTW as the hex digits of a REG_BINARY value: height, weight 400, GB2312 character set.
logfont_hex() { # HEIGHT FACE
  local face
  face=$(printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')
  while [ ${#face} -lt 128 ]; do face+=00; done
  printf '%s' "$(le32 "$1")$(le32 0)$(le32 0)$(le32 0)$(le32 400)0000008600000000$face"
}

set_up() {
  for v in Decorated Managed; do
    reg_add 'HKCU\Software\Wine\X11 Driver' "$v" REG_SZ N
  done
  # Debian's Wine does not put its own fonts (Marlett for the caption buttons, Tahoma) into
  # a new prefix; without them every face falls back to one CJK font.
  cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/" ||
    { echo "wine-prefix.sh: Wine's fonts (package fonts-wine) are missing" >&2; exit 1; }
  for r in "${font_replacements[@]}"; do
    reg_add 'HKCU\Software\Wine\Fonts\Replacements' "${r%%=*}" REG_SZ "${r#*=}"
  done
  # The debugger still prints its backtrace, but no dialog waits for a person to close it.
  reg_add 'HKCU\Software\Wine\WineDbg' ShowCrashDialog REG_DWORD 0
  if [ "$variant" = check17 ]; then
    reg_add 'HKCU\Control Panel\Desktop\WindowMetrics' MenuFont REG_BINARY \
      "$(logfont_hex -12 'WenQuanYi Zen Hei')"
  fi
}

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if ! varnelle_prefix_ready "$prefix"; then
  # A prefix set up by another version of this script, or never finished, starts over: a
  # setting or replacement that the script no longer makes must not stay behind.
  if [ -e "$prefix" ]; then
    wineserver -k >/dev/null 2>&1 </dev/null 9>&- || true
    wineserver -w >/dev/null 2>&1 </dev/null 9>&- || true
    rm -rf "$prefix" || { echo "wine-prefix.sh: cannot remove the stale $prefix" >&2; exit 1; }
  fi
  wineboot -i >/dev/null 2>&1 9>&- ||
    { echo "wine-prefix.sh: wineboot could not create $prefix" >&2; exit 1; }
  set_up
  varnelle_prefix_stamp "$prefix" >"$prefix/.varnelle-ready"
fi
exec 9>&- # the server below must not inherit the lock
# A persistent server saves seconds at every start of a test process.
wineserver -p >/dev/null 2>&1 </dev/null 9>&- || true
# Start the prefix's services now, detached from the caller's output: processes that Wine
# starts on the first run of a program would otherwise inherit (and hold open) its pipes.
wine cmd.exe /c exit 0 >/dev/null 2>&1 </dev/null 9>&- || true
