#!/usr/bin/env bash
# A second Qorvel started in a game folder where one already runs says so in
# a box with the information icon and ends on OK, with no window left and no
# file touched, bringing the first to the front, restored from the taskbar
# where it was minimised; the first stays usable, and its Exit does not
# start the game.
source "$(dirname "$0")/fault_harness.sh"

begin_case
make_game
keep_originals
start_qorvel
find_window
first_runner=$qorvel_runner
first_window="$win_id $win_x $win_y 782 461"
before=$(game_digest)

start_qorvel
second_runner=$qorvel_runner
qorvel_runner=$first_runner
check_refusal_box
screenshot second-box "$box_x" "$box_y" "$box_width" "$box_height"
# Minimised meanwhile, it cannot be in front by chance.
check_equal "the first, minimised" minimised "$(probe syscommand "$case_win" minimise)"
press_in_box Return
box_gone
wait_for_second_to_end
find_window
check_equal "the first window, brought forward" foreground "$(probe foreground "$case_win")"
check_equal "Qorvel's windows after the second ended" "$first_window" \
  "$(qorvel_windows other-than 0x0)"
check_equal "the game folder after the second ended" "$before" "$(game_digest)"
check_backups_hold_originals
still_running
click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
check_equal "the game folder after Exit" "$before" "$(game_digest)"
