#!/usr/bin/env bash
# A second Qorvel started in a game folder where one already runs says so in
# a box and ends on OK, with no window left and no file touched; the first
# stays usable, and its Exit does not start the game.
source "$(dirname "$0")/fault_harness.sh"

# Every name in the game folder with its size and time, and every file's
# content: a file written again with the same bytes still shows.
game_digest() {
  (cd "$game" && find . -printf '%y %p %s %T@\n' | sort &&
    find . -type f -print0 | sort -z | xargs -0 sha1sum)
}

# The second ends by itself, as a program does: with exit code 0.
wait_for_second_to_end() {
  local deadline=$((SECONDS + 20)) code=0
  while kill -0 "$second_runner" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the second Qorvel did not end within 20 s"
    sleep 0.1
  done
  wait "$second_runner" || code=$?
  check_equal "the second's exit code" 0 "$code"
}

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
find_box
read_box
screenshot second-box "$box_x" "$box_y" "$box_width" "$box_height"
check_equal "the second's box" \
  $'Qorvel\nno icon\nOK\nQorvel is already running in this game folder.' \
  "$box_caption"$'\n'"$box_icon"$'\n'"$box_buttons"$'\n'"$box_text"
press_in_box Return
box_gone
wait_for_second_to_end
check_equal "Qorvel's windows after the second ended" "$first_window" \
  "$(qorvel_windows other-than 0x0)"
check_equal "the game folder after the second ended" "$before" "$(game_digest)"
check_backups_hold_originals
still_running
click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
check_equal "the game folder after Exit" "$before" "$(game_digest)"
