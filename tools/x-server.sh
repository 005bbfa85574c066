# Sourced: a private X server with the window tests' screen, for the tests,
# the benchmarks and the demo alike.
#
# qorvel_start_x_server folder: starts Xvfb, its log in folder/xvfb.log, on a
# display that it picks itself (-displayfd), so that any number of servers
# on one machine never meet; exports DISPLAY and sets QORVEL_XVFB_PID once
# the server takes connections. The pid stays unexported: a program started
# meanwhile must not take the server for its own and end it. Fails, saying
# what it waited for, when the server ends first or gives no display within
# 20 s.
qorvel_start_x_server() {
  local log=$1/xvfb.log display_file=$1/xvfb-display number deadline=$((SECONDS + 20))
  rm -f "$display_file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >"$log" 2>&1 &
  QORVEL_XVFB_PID=$!
  # The number comes, with its line's end, once the server takes connections.
  until read -r number 2>/dev/null <"$display_file"; do
    if ! kill -0 "$QORVEL_XVFB_PID" 2>/dev/null; then
      echo "Xvfb ended before it gave its display number: $(cat "$log")" >&2
      QORVEL_XVFB_PID=
      return 1
    fi
    if ((SECONDS >= deadline)); then
      echo "Xvfb gave no display number within 20 s (its log: $log)" >&2
      qorvel_stop_x_server
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$number"
}

# Ends the server that qorvel_start_x_server started, if any.
qorvel_stop_x_server() {
  [ -n "${QORVEL_XVFB_PID:-}" ] || return 0
  kill "$QORVEL_XVFB_PID" 2>/dev/null || true
  wait "$QORVEL_XVFB_PID" 2>/dev/null || true
  QORVEL_XVFB_PID=
}
