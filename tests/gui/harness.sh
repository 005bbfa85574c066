# Sourced by each end-to-end case: a private X server, a fresh game folder,
# Qorvel under Wine in it, real mouse and keyboard input, checks on the
# folder's files and the stand-in game's record, screenshots, and the
# cleanup of everything the case started.
#
# From ctest: QORVEL_EXE, GUI_STAND_IN_GAME (matrix.exe), GUI_PROBE,
# GUI_CATALOGUE_PRINTER (the file names of costumes/catalogue.h),
# GUI_WINE_RUN, GUI_WORK (the cases' folders), GUI_ARTEFACTS (screenshots);
# from the test command: WINEPREFIX and QORVEL_WINE, for cmake/wine-run.
set -euo pipefail
: "${QORVEL_EXE:?}" "${GUI_STAND_IN_GAME:?}" "${GUI_PROBE:?}" "${GUI_CATALOGUE_PRINTER:?}" "${GUI_WINE_RUN:?}"
: "${GUI_WORK:?}" "${GUI_ARTEFACTS:?}" "${WINEPREFIX:?}" "${QORVEL_WINE:?}"
# Under the Wine of a root folder (QORVEL_WINE_ROOT), the cases' folders and
# screenshots are that Wine's own, so that one build's runs under two Wines
# can go side by side and keep what each showed.
if [ -n "${QORVEL_WINE_ROOT:-}" ]; then
  GUI_WORK=$GUI_WORK/${QORVEL_WINE_ROOT##*/}
  GUI_ARTEFACTS=$GUI_ARTEFACTS/${QORVEL_WINE_ROOT##*/}
fi

source "$(dirname "${BASH_SOURCE[0]}")/game_folder.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_desktops.sh"

gui_case=$(basename "$0" .sh)
case_dir=$GUI_WORK/$gui_case
# Where the game usually lies, with its spaces.
game="$case_dir/Enter the Matrix"
actors=$game/actors
# Qorvel starts in a folder of its own, as from a launcher or a script: the
# game must still work in the game folder.
desk=$case_dir/desk

qorvel_runner=
probe_runner=
case_win=
win_id=''
win_x=''
win_y=''

fail() {
  echo "FAIL ($gui_case): $*" >&2
  exit 1
}

# xdotool may wait for the X server forever (mousemove --sync among others).
xdo() {
  timeout 10 xdotool "$@"
}

check_equal() {  # what expected actual
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

# Waits until the command prints the expected text: an effect of input that
# the window may not have handled yet. Bounded, and then it fails as
# check_equal does, with what the command printed last.
wait_for_equal() {  # what expected command...
  local what=$1 expected=$2 actual deadline=$((SECONDS + 15))
  shift 2
  while actual=$("$@") && [ "$actual" != "$expected" ] && ((SECONDS < deadline)); do
    sleep 0.1
  done
  check_equal "$what" "$expected" "$actual"
}

# --- the X server ---------------------------------------------------------

start_display() {
  qorvel_start_x_server "$case_dir" || fail "no X server of the case's own"
  watch_mapping
}

# Records when each window is mapped, to the microsecond, so that a case can
# tell what was on disk before its window first showed.
watch_mapping() {
  xev -root -event substructure | while set +x && IFS= read -r line; do
    echo "$EPOCHREALTIME $line"
  done >"$case_dir/x-events.log" &
}

# The time at which the window was first mapped, in seconds since the epoch;
# the record of it may lag a moment behind the window.
first_mapped() {  # window-id
  local id stamp deadline=$((SECONDS + 5))
  id=$(printf '0x%x' "$1")
  while stamp=$(map_record "$id") && [ -z "$stamp" ]; do
    ((SECONDS < deadline)) || fail "the window's mapping was not seen"
    sleep 0.1
  done
  echo "$stamp"
}

map_record() {  # hexadecimal-window-id
  awk -v id="$1," '
    /MapNotify event/ { stamp = $1; next }
    stamp != "" && $0 ~ ("window " id) { print stamp; exit }
    { stamp = "" }' "$case_dir/x-events.log"
}

# --- Qorvel and its windows -------------------------------------------------

# Windows paths of the case's folders, as Qorvel and the game see them.
windows_paths() {
  local paths
  wine_quietly winepath -w "$game" "$case_dir" >"$case_dir/paths"
  mapfile -t paths <"$case_dir/paths"
  game_win=${paths[0]}
  case_win=${paths[1]}
}

# Runs a Windows program under Wine with its messages in the case's log. The
# first program of a Wine session starts Wine's own long-lived programs,
# which inherit its output: on ctest's pipe they would hold the test open.
wine_quietly() {  # program arguments...
  "$GUI_WINE_RUN" "$@" 2>>"$case_dir/wine.log" </dev/null
}

# Started by another path when one is given: a Unix or a Windows path.
start_qorvel() {  # [path-of-Qorvel.exe]
  local exe=${1:-$game/Qorvel.exe}
  (cd "$desk" && exec "$GUI_WINE_RUN" "$exe" >>"$case_dir/wine.log" 2>&1 </dev/null) &
  qorvel_runner=$!
}

# Qorvel ended too soon: its exit code and what Wine said.
fail_ended() {  # what
  local code=0
  wait "$qorvel_runner" || code=$?
  qorvel_runner=
  fail "$1 (exit code $code): $(cat "$case_dir/wine.log")"
}

# The case's probe starts once and is asked over a pair of pipes: under
# Wine, and more so through qemu-i386, a program's start costs more than
# most answers. It runs from the build folder, so that it is none of the
# programs started from the case's folders.
start_probe() {
  mkfifo "$case_dir/probe-questions" "$case_dir/probe-answers"
  "$GUI_WINE_RUN" "$GUI_PROBE" serve <"$case_dir/probe-questions" >"$case_dir/probe-answers" \
    2>>"$case_dir/wine.log" &
  probe_runner=$!
  exec {probe_questions}>"$case_dir/probe-questions" {probe_answers}<"$case_dir/probe-answers"
}

# Told to end, as the pipe stays open in every program started since.
stop_probe() {
  [ -n "$probe_runner" ] || return 0
  echo end >&"$probe_questions" 2>/dev/null || true
  exec {probe_questions}>&- {probe_answers}<&-
  local deadline=$((SECONDS + 10))
  while kill -0 "$probe_runner" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
  kill "$probe_runner" 2>/dev/null || true
  wait "$probe_runner" 2>/dev/null || true
  probe_runner=
}

# Prints the probe's answer; returns the exit code that the command has on
# a command line of its own.
ask_probe() {  # command words...
  local IFS=$'\t' line
  printf '%s\n' "$*" >&"$probe_questions"
  while IFS= read -r -t 20 -u "$probe_answers" line; do
    if [[ $line == "answered "* ]]; then return "${line#answered }"; fi
    printf '%s\n' "$line"
  done
  fail "probe $1: no answer"
}

probe() {  # command words...
  ask_probe "$@" || fail "probe $1: no answer"
}

# Qorvel's visible X windows of the given size ("782x461"), or of any other.
qorvel_windows() {  # size | "other-than" size
  local id geometry WIDTH HEIGHT X Y SCREEN WINDOW
  for id in $(xdo search --onlyvisible --classname '^qorvel\.exe$' || true); do
    # A window may go between the search and this look at it.
    geometry=$(xdo getwindowgeometry --shell "$id" 2>/dev/null) || continue
    eval "$geometry"
    if [ "$1" = other-than ] && [ "${WIDTH}x$HEIGHT" != "$2" ] ||
      [ "${WIDTH}x$HEIGHT" = "$1" ]; then
      echo "$id $X $Y $WIDTH $HEIGHT"
    fi
  done
  return 0
}

# The first line of the text.
first_line() {
  echo "${1%%$'\n'*}"
}

# Waits for the main window, a borderless 782 x 461 window of Qorvel's.
find_window() {
  local deadline=$((SECONDS + 30)) found
  while :; do
    found=$(first_line "$(qorvel_windows 782x461)")
    if [ -n "$found" ]; then
      read -r win_id win_x win_y _ <<<"$found"
      return
    fi
    kill -0 "$qorvel_runner" 2>/dev/null || fail_ended "Qorvel ended before its window showed"
    ((SECONDS < deadline)) || fail "Qorvel's window did not show within 30 s"
    sleep 0.05
  done
}

# Waits for a message box (any other window of Qorvel's); sets box_*.
find_box() {
  local deadline=$((SECONDS + 15)) found
  while :; do
    found=$(first_line "$(qorvel_windows other-than 782x461)")
    if [ -n "$found" ]; then
      read -r _ box_x box_y box_width box_height <<<"$found"
      return
    fi
    ((SECONDS < deadline)) || fail "no message box showed within 15 s"
    sleep 0.1
  done
}

box_gone() {
  local deadline=$((SECONDS + 10))
  while [ -n "$(qorvel_windows other-than 782x461)" ]; do
    ((SECONDS < deadline)) || fail "the message box did not close"
    sleep 0.1
  done
}

# Keys go to the window under the pointer: the box gets them only there.
press_in_box() {  # keys...
  point_at $((box_x + box_width / 2 - win_x)) $((box_y + box_height / 2 - win_y))
  xdo key "$@"
}

# Reads the open box: caption, icon, buttons and text.
read_box() {  # [the folder Qorvel was started from, as a Windows path]
  local output
  output=$(probe box "${1:-$case_win}")
  box_caption=$(sed -n 1p <<<"$output")
  box_icon=$(sed -n 2p <<<"$output")
  box_buttons=$(sed -n 3p <<<"$output")
  box_text=$(sed -n '4,$p' <<<"$output")
}

# The error box that the default error handler shows: the title, the error
# icon, one OK button and the failure's message; kept as a screenshot.
check_error_box() {  # expected-text
  find_box
  read_box
  screenshot error-box "$box_x" "$box_y" "$box_width" "$box_height"
  check_equal "the error box's caption" Qorvel "$box_caption"
  check_equal "the error box's icon" "error icon" "$box_icon"
  check_equal "the error box's buttons" OK "$box_buttons"
  check_equal "the error box's text" "$1" "$box_text"
}

# The lists' item indexes and field texts: "index|text" per line.
read_lists() {
  probe lists "$case_win"
}

# Input at a point of the window's client area. The pointer must be there
# before a click or a key; but xdotool's wait for the move would never end
# if the pointer were there already.
point_at() {  # x y
  local x=$((win_x + $1)) y=$((win_y + $2)) pointer X Y SCREEN WINDOW
  pointer=$(xdo getmouselocation --shell)
  eval "$pointer"
  [ "$X $Y" = "$x $y" ] || xdo mousemove --sync "$x" "$y"
}

click_at() {  # x y
  point_at "$1" "$2"
  xdo click 1
}

# Clicks into a list's field and highlights its whole text, as a user does
# before typing over it.
select_field() {  # x y
  click_at "$1" "$2"
  xdo key Home shift+End
}

# The buttons' faces, their centres as drawn at rest.
ok_and_play=(242 402)
help_button=(354 402)
exit_button=(466 402)
# The lists' fields.
ghost_list=(360 298)
niobe_list=(360 346)

# Waits for Qorvel to end, as a program does: with exit code 0 and no window
# left behind.
wait_for_exit() {
  local deadline=$((SECONDS + 20))
  while kill -0 "$qorvel_runner" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "Qorvel did not end within 20 s"
    sleep 0.1
  done
  local code=0
  wait "$qorvel_runner" || code=$?
  qorvel_runner=
  [ "$code" = 0 ] || fail "Qorvel's exit code $code: $(cat "$case_dir/wine.log")"
  check_equal "Qorvel's windows left on screen" "" "$(qorvel_windows other-than 0x0)"
}

still_running() {
  kill -0 "$qorvel_runner" 2>/dev/null || fail_ended "Qorvel ended"
  [ -n "$(qorvel_windows 782x461)" ] || fail "Qorvel's window is gone"
}

# Proves that the window has handled all the input sent before, so that an
# effect that has not shown by then never will: a click on "Help..." goes to
# the same input queue after that input, and its box shows only once the
# window has got that far. The help box must be Qorvel's only other window
# (a menu or a box that the earlier input opened would be one more); it is
# closed again.
help_box_follows() {  # the input before, for the failure's message
  click_at "${help_button[@]}"
  find_box
  read_box
  check_equal "the box that \"Help...\" opens after $1" $'Qorvel\nno icon\nOK' \
    "$box_caption"$'\n'"$box_icon"$'\n'"$box_buttons"
  check_equal "Qorvel's other windows after $1" 1 "$(qorvel_windows other-than 782x461 | wc -l)"
  press_in_box Escape
  box_gone
}

screenshot() {  # name [x y width height]; the main window by default
  mkdir -p "$GUI_ARTEFACTS"
  local x=${2:-$win_x} y=${3:-$win_y} width=${4:-782} height=${5:-461}
  import -window root -crop "${width}x$height+$x+$y" +repage "$GUI_ARTEFACTS/$gui_case-$1.png"
}

# --- the game's record ------------------------------------------------------

# The programs that run from the case's folders: Wine names a program by
# the path it was started with, a Unix one or a Windows one. The paths reach
# grep through a pipe, so that grep does not find itself. Through qemu-i386
# a program keeps the command line that it was started with, which for the
# game is its bare name: the game shows by its working folder, its own.
case_processes() {
  {
    grep -lsiF -f <(printf '%s\n' "$case_dir/" ${case_win:+"$case_win\\"}) /proc/[0-9]*/cmdline |
      cut -d/ -f3 || true
    processes_working_in "$game"
  } | sort -u
}

processes_working_in() {  # folder
  local process
  for process in /proc/[0-9]*; do
    # A process may go between the listing and this look at it.
    [ "$(readlink "$process/cwd" 2>/dev/null)" = "$1" ] && echo "${process#/proc/}"
  done
  return 0
}

# Once Qorvel has ended, the game is started already or never.
wait_for_game_to_end() {
  local deadline=$((SECONDS + 15))
  while [ -n "$(case_processes)" ]; do
    ((SECONDS < deadline)) || fail "the stand-in game did not end"
    sleep 0.1
  done
}

game_record() {
  cat "$game/game-started.txt" 2>/dev/null || true
}

check_game_started_once() {
  wait_for_game_to_end
  check_equal "the game's starts" "matrix.exe|$game_win" "$(game_record)"
}

check_game_not_started() {
  wait_for_game_to_end
  check_equal "the game's starts" "" "$(game_record)"
}

# --- cleanup ----------------------------------------------------------------

end_case() {
  local pids
  stop_probe
  pids=$(case_processes 2>/dev/null || true)
  if [ -n "$pids" ]; then
    kill $pids 2>/dev/null || true
    sleep 1
    kill -KILL $pids 2>/dev/null || true
  fi
  [ -n "$qorvel_runner" ] && { wait "$qorvel_runner" 2>/dev/null || true; }
  qorvel_stop_x_server
  wait 2>/dev/null || true
}

begin_case() {
  rm -rf "$case_dir"
  mkdir -p "$case_dir" "$desk"
  # Every step, timed, for the reading of a failure.
  exec {trace}>"$case_dir/trace.log"
  BASH_XTRACEFD=$trace
  PS4='+ $EPOCHREALTIME '
  set -x
  trap end_case EXIT
  trap 'exit 143' TERM INT
  # A command that fails outside a check names itself.
  set -E
  trap 'echo "FAIL ($gui_case): line $LINENO: $BASH_COMMAND" >&2' ERR
  # Wine's first program of a session starts its desktop: on our display.
  wait_for_wine_desktops || fail "Wine's desktop of $WINEPREFIX did not end within 20 s"
  start_display
  windows_paths
  start_probe
}
