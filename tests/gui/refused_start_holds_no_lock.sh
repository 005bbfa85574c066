#!/usr/bin/env bash
# A refused second Qorvel holds no lock while its box is open: once the
# first Qorvel has ended, a third one starts in the game folder at once.
source "$(dirname "$0")/fault_harness.sh"

begin_case
make_game
start_qorvel
find_window
first_runner=$qorvel_runner

start_qorvel
second_runner=$qorvel_runner
qorvel_runner=$first_runner
check_refusal_box

click_at "${exit_button[@]}"
qorvel_runner=
wait_for_runner_to_end "$first_runner" "the first Qorvel"
# The second's box is still open.
[ -n "$(qorvel_windows other-than 782x461)" ] || fail "the second's box went with the first Qorvel"
start_qorvel
find_window
screenshot third-beside-a-box

# The third window has the focus: a click gives it to the box, or closes
# the box when it meets its OK button.
find_box
click_at $((box_x + box_width / 2 - win_x)) $((box_y + box_height / 2 - win_y))
[ -z "$(qorvel_windows other-than 782x461)" ] || press_in_box Return
wait_for_second_to_end
still_running
click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
