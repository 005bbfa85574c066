#!/usr/bin/env bash
# "Exit" is clicked while a run is copying, and the run then fails on
# Niobe's missing model: the error box shows first and names the file; only
# once the player has closed it does the close go ahead, starting the game,
# since Ghost's half of the run had been applied.
source "$(dirname "$0")/harness.sh"

begin_case
make_game
# Large enough that the run copies for a while.
fill "$actors/neo.dcx" "model neo.dcx" $((16 * 1024 * 1024 + 1))
rm "$actors/Morpheus_coat.dcx"
start_qorvel
find_window

select_field "${ghost_list[@]}"
xdo type n
select_field "${niobe_list[@]}"
xdo type m
check_equal "the lists" $'1|neo\n2|morpheus' "$(read_lists)"
# Both clicks reach Qorvel at once, while it is held still: "Exit" is then
# waiting in the queue when the run begins, however fast the run copies.
qorvel_pids=$(for pid in $(case_processes); do
  grep -qsF Qorvel.exe "/proc/$pid/cmdline" && echo "$pid"
done)
[ -n "$qorvel_pids" ] || fail "Qorvel's process was not found"
point_at "${ok_and_play[@]}"
kill -STOP $qorvel_pids
xdo click 1 mousemove $((win_x + exit_button[0])) $((win_y + exit_button[1])) click 1
kill -CONT $qorvel_pids

check_error_box "Cannot open file \"$game_win\\actors\\Morpheus_coat.dcx\". $(probe system-text 2)."
still_running
check_equal "the game's starts while the box is open" "" "$(game_record)"
press_in_box Return
wait_for_exit
check_costumes ghost neo.dcx
check_game_started_once
