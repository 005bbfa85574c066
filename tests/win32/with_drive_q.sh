#!/usr/bin/env bash
# Runs a command with drive Q: of the Wine prefix (WINEPREFIX) leading to a
# fresh empty folder, removed afterwards, for tests of a game folder at a
# drive's root. Wine's DefineDosDeviceW makes a name that no file call
# follows, so the drive is made as Wine keeps its drives: a link in the
# prefix's dosdevices folder, which Wine reads at every path it resolves.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix prepared by tools/test.sh}"
drive=$WINEPREFIX/dosdevices/q:
if [ -e "$drive" ] || [ -L "$drive" ]; then
  echo "drive Q: of $WINEPREFIX is taken already: it leads to $(readlink "$drive")" >&2
  exit 1
fi
root=$(mktemp -d)
trap 'rm -f "$drive"; rm -rf "$root"' EXIT
ln -s "$root" "$drive"
"$@"
