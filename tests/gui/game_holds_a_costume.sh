#!/usr/bin/env bash
# With the backup made, the game holds one of Niobe's costume files open
# with no sharing while the player dresses both heroes as Neo: the run stops
# at that file with the system's words for the sharing violation, leaving it
# and the ones after it as they were; once the game lets go, a second
# "Ok and play" completes, and no original was lost on the way.
source "$(dirname "$0")/fault_harness.sh"

held=Niobe_Costume02.dcx

begin_case
make_game
keep_originals
start_qorvel
find_window
check_backups_hold_originals
start_holder "$held"

select_field "${ghost_list[@]}"
xdo type n
select_field "${niobe_list[@]}"
xdo type ne
check_equal "the lists" $'1|neo\n1|neo' "$(read_lists)"
click_at "${ok_and_play[@]}"

# The system's words come from Wine at run time; the box ends them with ".".
check_error_box "Cannot create file \"$game_win\\actors\\$held\". $(probe system-text 32)."
press_in_box Return
box_gone
still_running

# Table order: every file before the held one is Neo's, the rest untouched.
check_costumes ghost neo.dcx
reached_held=
for name in "${niobe_costumes[@]}"; do
  [ "$name" = "$held" ] && reached_held=yes
  if [ -n "$reached_held" ]; then
    cmp -s "$originals/$name" "$actors/$name" || fail "$name was changed"
  else
    cmp -s "$actors/neo.dcx" "$actors/$name" || fail "$name is not a copy of neo.dcx"
  fi
done
check_backups_hold_originals
check_equal "the lists after the failed run" $'1|neo\n1|neo' "$(read_lists)"
check_equal "the game's starts" "" "$(game_record)"

let_go
click_at "${ok_and_play[@]}"
wait_for_exit
check_costumes ghost neo.dcx
check_costumes niobe neo.dcx
check_backups_hold_originals
check_game_started_once
