#!/usr/bin/env bash
# A run fails on Niobe's missing model after Ghost's half was applied; while
# the error box is open, other programs ask the main window to close (as
# Task Manager's "End task" does), post a quit to its thread and ask it to
# log off. The box stays until the player closes it; each request is known
# to be handled once a selection posted after it shows in Niobe's list.
# Only then does the close go ahead, starting the game.
#
# Before that, the run fails once with only a log-off asked for, which is
# then cancelled: closing the box leaves Qorvel running with no game
# started, as a later click on "Help..." shows by opening its box. A log-off
# cancelled after a close was asked for leaves that close to happen.
source "$(dirname "$0")/harness.sh"

begin_case
make_game
rm "$actors/Morpheus_coat.dcx"
start_qorvel
find_window

select_field "${ghost_list[@]}"
xdo type n
select_field "${niobe_list[@]}"
xdo type m
click_at "${ok_and_play[@]}"
expected="Cannot open file \"$game_win\\actors\\Morpheus_coat.dcx\". $(probe system-text 2)."
check_error_box "$expected"

# The probe returns once Qorvel has answered both the query and its cancel.
answer=$(probe post "$case_win" end-session-cancelled) || fail "the cancelled log-off could not be made"
check_equal "the answer to the log-off that is then cancelled" refused "$answer"
check_error_box "$expected"
press_in_box Return
box_gone
help_box_follows "a cancelled log-off and the error box closed"
still_running
check_equal "the game's starts after a cancelled log-off" "" "$(game_record)"

click_at "${ok_and_play[@]}"
check_error_box "$expected"

# Handled once Niobe's list shows the item posted after the request.
wait_until_handled() {  # item
  probe post "$case_win" mark "$1" >/dev/null || fail "no main window to post to"
  local deadline=$((SECONDS + 10))
  until [ "$(read_lists | sed -n 2p | cut -d'|' -f1)" = "$1" ]; do
    ((SECONDS < deadline)) || fail "the selection posted after the request was not handled within 10 s"
    sleep 0.1
  done
}

item=3
for request in close quit end-session end-session-cancelled; do
  answer=$(probe post "$case_win" "$request") || fail "the $request request could not be made"
  [[ $request != end-session* ]] || check_equal "the answer to logging off ($request)" refused "$answer"
  wait_until_handled $item
  item=$((item + 1))
  still_running
  check_error_box "$expected"
  check_equal "the game's starts while the box is open" "" "$(game_record)"
done

press_in_box Return
wait_for_exit
check_costumes ghost neo.dcx
check_game_started_once
