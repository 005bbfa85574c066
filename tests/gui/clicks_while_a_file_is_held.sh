#!/usr/bin/env bash
# The game holds Ghost's first costume file for good while the player
# dresses him as Neo: the run waits about a second for the file, and the
# window answers clicks meanwhile, as it does while a run copies. "Help..."
# clicked during the wait shows its box at once, before the run's error
# box; "Exit" clicked during the wait of a second run is carried out once
# the player has closed that run's error box.
source "$(dirname "$0")/fault_harness.sh"

held=Ghost_Costume01.dcx
# Into the wait, which begins as the run reaches the file, at once here.
into_the_wait=0.3

begin_case
make_game
start_qorvel
find_window
start_holder "$held"
select_field "${ghost_list[@]}"
xdo type n
check_equal "Ghost's list" '1|neo' "$(read_lists | sed -n 1p)"
held_box="Cannot create file \"$game_win\\actors\\$held\". $(probe system-text 32)."

click_at "${ok_and_play[@]}"
sleep "$into_the_wait"
click_at "${help_button[@]}"
find_box
read_box
check_equal "the first box during the wait" $'Qorvel\nno icon\nOK' \
  "$box_caption"$'\n'"$box_icon"$'\n'"$box_buttons"
press_in_box Return
check_error_box "$held_box"
press_in_box Return
box_gone
still_running

click_at "${ok_and_play[@]}"
sleep "$into_the_wait"
click_at "${exit_button[@]}"
check_error_box "$held_box"
press_in_box Return
wait_for_exit
let_go
check_game_not_started
check_costumes ghost backup
