# A private X server for the skin's tests, on the first free display from
# :60 to :69 (other tests keep to other numbers). Sourced; sets DISPLAY and
# xvfb_pid, and answers 1 when no display is free.
start_private_display() {  # log-file
  local display
  for display in {60..69}; do
    [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$1" 2>&1 &
    xvfb_pid=$!
    for _ in {1..100}; do
      # Another test may have taken the display meanwhile: ours then ends.
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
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
