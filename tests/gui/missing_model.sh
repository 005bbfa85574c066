#!/usr/bin/env bash
# Ghost's chosen model is missing, as the player meets it: "Ok and play"
# shows the error box with the copy step's exact message; once it is closed
# the window stays, its lists as they were, and a following Exit does not
# start the game. The whole program leaves the actors folder as it was;
# the message's words and the files are held for each hero in
# tests/win32/run_on_windows_test.cpp, the copies and what Exit starts in
# tests/core/run_test.cpp. No start before Exit needs a check of its own:
# the one after Exit sees every start.
source "$(dirname "$0")/harness.sh"

begin_case
make_game
rm "$actors/neo.dcx"
start_qorvel
find_window
before=$(actors_digest)

select_field "${ghost_list[@]}"
xdo type n
check_equal "the lists" $'1|neo\n-1|Niobi' "$(read_lists)"
click_at "${ok_and_play[@]}"

# The system's words come from Wine at run time; the box ends them with ".".
check_error_box "Cannot open file \"$game_win\\actors\\neo.dcx\". $(probe system-text 2)."

press_in_box Return
box_gone
still_running
check_equal "the actors folder after the failed run" "$before" "$(actors_digest)"
check_equal "the lists after the failed run" $'1|neo\n-1|Niobi' "$(read_lists)"

click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
