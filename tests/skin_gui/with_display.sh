#!/usr/bin/env bash
# Runs a command with a private X server: under Wine, a program can make no
# window without one.
set -euo pipefail
source "$(dirname "$0")/display.sh"

xvfb_pid=
log=$(mktemp)
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid"; wait "$xvfb_pid" || true; fi; rm -f "$log"' EXIT
start_private_display "$log" || { echo "no free X display among :60 to :69" >&2; exit 1; }
"$@"
