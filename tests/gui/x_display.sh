# Sourced: a private X server of the window tests' screen size.
#
# claim_display first last log-folder: starts Xvfb on the first display of
# the range that it can have, sets DISPLAY and xvfb_pid, and answers 1 when
# none is free. Another test may hold a display; a server that was killed
# leaves its lock file behind, which the next server on that display
# replaces.
claim_display() {
  local display
  for ((display = $1; display <= $2; display++)); do
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$3/xvfb-$display.log" 2>&1 &
    xvfb_pid=$!
    for _ in {1..100}; do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      # The display is ours once its lock names our server and it answers.
      if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$display-lock")" = "$xvfb_pid" ] &&
        DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$display"
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  return 1
}
