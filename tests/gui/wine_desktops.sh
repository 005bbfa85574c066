# Sourced: waits for Wine's desktop program of $WINEPREFIX to end, for at
# most 20 s.
#
# The desktop (explorer.exe) comes with a session's first window and ends a
# moment after its last program, or when its X server goes. No program of a
# test may start while one is still there: a desktop started without an X
# display (by the test command's first Wine program, or by a test on real
# files) keeps every window from opening, and one left by the previous test
# takes the next test's windows with it as it ends, after which no program
# can see them any more.
wait_for_wine_desktops() {
  local deadline=$((SECONDS + 20))
  while [ -n "$(wine_desktops)" ]; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# The desktops' process ids. Programs of the prefix run as its owner. One
# whose environment can no longer be read is ending, and counts until it is
# a zombie: by then it has let go of the desktop, and only its parent has
# yet to hear of it, which may take seconds.
wine_desktops() {
  local owner comm process state environ
  owner=$(stat -c %u "$WINEPREFIX")
  for comm in $(grep -lsx explorer.exe /proc/[0-9]*/comm || true); do
    process=${comm%/comm}
    [ "$(stat -c %u "$process" 2>/dev/null)" = "$owner" ] || continue
    # The shell's complaint about a process that went meanwhile goes where
    # the command's does.
    read -r _ _ state _ 2>/dev/null <"$process/stat" || continue
    [ "$state" != Z ] || continue
    if environ=$(tr '\0' '\n' 2>/dev/null <"$process/environ"); then
      grep -qxF "WINEPREFIX=$WINEPREFIX" <<<"$environ" || continue
    fi
    echo "${process#/proc/}"
  done
}
