#!/usr/bin/env bash
# Runs a command with a private X server: under Wine, a program can make no
# window without one. The command's output reaches ours through a file: the
# first program of a Wine session starts Wine's own long-lived programs,
# which inherit its output, and on ctest's pipe they would hold the test open.
set -euo pipefail
source "$(dirname "$0")/../../tools/x-server.sh"
source "$(dirname "$0")/../gui/wine_desktops.sh"

work=$(mktemp -d)
trap 'qorvel_stop_x_server; rm -rf "$work"' EXIT
wait_for_wine_desktops || { echo "Wine's desktop of $WINEPREFIX did not end within 20 s" >&2; exit 1; }
qorvel_start_x_server "$work"
status=0
"$@" >"$work/output" 2>&1 </dev/null || status=$?
cat "$work/output"
exit "$status"
