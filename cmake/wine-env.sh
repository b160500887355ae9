# shellcheck shell=bash
# Sourced by the Wine scripts: the environment every Wine process of the build runs in, and
# where the prefix of a build folder lives.
export WINEARCH=win32 WINEDEBUG=-all
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine-fonts.conf
export FONTCONFIG_FILE

# VARNELLE_PREFIX_VARIANT names a second prefix beside the usual one, "wineprefix-<variant>",
# set up the same way but for the variant's settings (see cmake/wine-prefix.sh).
varnelle_prefix() {
  echo "$1/wineprefix${VARNELLE_PREFIX_VARIANT:+-$VARNELLE_PREFIX_VARIANT}"
}

# The variant of a prefix, from its name; empty for the usual one.
varnelle_prefix_variant() {
  local name
  name=$(basename "$1")
  [ "$name" = "${name#wineprefix-}" ] || echo "${name#wineprefix-}"
}

# What a set-up prefix records: a change to the set-up script makes it stale, so that prefixes
# made before are made anew.
varnelle_prefix_stamp() {
  local script
  script=$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh
  echo "$(sha1sum <"$script" | cut -d' ' -f1) $(varnelle_prefix_variant "$1")"
}

varnelle_prefix_ready() {
  [ "$(cat "$1/.varnelle-ready" 2>/dev/null)" = "$(varnelle_prefix_stamp "$1")" ]
}
