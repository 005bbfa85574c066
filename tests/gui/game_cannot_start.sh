#!/usr/bin/env bash
# A game that cannot be started, missing or no program at all: after "Ok and
# play" the costumes are as chosen, the error box names matrix.exe with the
# system's reason, its inserts filled, and Qorvel ends once it is closed.
source "$(dirname "$0")/harness.sh"

begin_case
# Each case: what matrix.exe is, and the system's error code for it.
for case in "missing|2" "not a program|193"; do
  what=${case%|*}
  code=${case#*|}
  make_game
  rm -f "$game/game-started.txt"
  if [ "$what" = missing ]; then
    rm "$game/matrix.exe"
  else
    printf 'this is no program' >"$game/matrix.exe"
  fi
  start_qorvel
  find_window
  select_field "${ghost_list[@]}"
  xdo type n
  click_at "${ok_and_play[@]}"

  # The system's words, with an insert ("Bad EXE format for %1") naming the
  # program: no raw "%" reaches the player.
  reason=$(probe system-text "$code")
  check_error_box "Cannot start the game \"$game_win\\matrix.exe\". ${reason//%1/matrix.exe}."
  [[ $box_text != *%* ]] || fail "a raw insert in the box: $box_text"
  check_costumes ghost neo.dcx
  check_costumes niobe backup
  press_in_box Return
  wait_for_exit
  check_game_not_started
done
