#!/usr/bin/env bash
# With the backup made, the game holds one of Niobe's costume files open
# with no sharing while the player dresses both heroes as Neo: the run stops
# at that file with the system's words for the sharing violation, leaving it
# and the ones after it as they were; once the game lets go, a second
# "Ok and play" completes, and no original was lost on the way.
source "$(dirname "$0")/fault_harness.sh"

held=Niobe_Costume02.dcx
release=$case_dir/release

# The stand-in game, holding the file until the release file appears.
start_holder() {
  "$GUI_WINE_RUN" "$case_dir/probe.exe" hold "$game_win\\actors\\$held" "$case_win\\release" \
    >"$case_dir/holder.out" 2>>"$case_dir/wine.log" </dev/null &
  holder=$!
  local deadline=$((SECONDS + 20))
  until [ "$(cat "$case_dir/holder.out")" = held ]; do
    kill -0 "$holder" 2>/dev/null || fail "the stand-in game could not hold $held"
    ((SECONDS < deadline)) || fail "the stand-in game did not hold $held within 20 s"
    sleep 0.1
  done
}

let_go() {
  touch "$release"
  local code=0
  wait "$holder" || code=$?
  check_equal "the stand-in game's exit code" 0 "$code"
}

begin_case
make_game
keep_originals
start_qorvel
find_window
check_backups_hold_originals
start_holder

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
