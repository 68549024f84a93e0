#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix: $WINEPREFIX when the caller made one
# (a test run makes its own), else one kept in the build folder's cache beside the libraries,
# never ~/.wine. Wine is told not to offer to install Mono or Gecko.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX="${CAKECAFE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/cakecafe-windows}/wineprefix"
fi
export WINEPREFIX
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG="${WINEDEBUG:--all}"
mkdir -p "$WINEPREFIX"
exec wine "$@"
