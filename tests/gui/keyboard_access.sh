#!/usr/bin/env bash
# The buttons without a mouse: Alt+O, Alt+H and Alt+X do what a click does,
# their letters underlined only once Alt is pressed, while Enter and Escape
# press nothing; and a screen reader sees the three buttons, named, with
# their action, and the two lists named by their labels, as it does the
# field that has the focus.
source "$(dirname "$0")/harness.sh"

# The buttons' row of a screenshot of the window, where the underlines
# appear: its pixels' digest.
buttons_row() {  # screenshot-name
  convert "$GUI_ARTEFACTS/$gui_case-$1.png" -crop 330x26+192+392 +repage rgb:- | sha1sum
}

begin_case
make_game
start_qorvel
find_window
before=$(actors_digest)
screenshot at-rest

# Enter, Escape and Tab in the lists press no button; Alt+H, on the same
# queue after them, opens the help box and shows the access keys.
click_at "${ghost_list[@]}"
xdo key Return Escape Tab Return Escape
xdo key alt+h
find_box
read_box
check_equal "the box that Alt+H opens" $'Qorvel\nno icon\nOK' "$box_caption"$'\n'"$box_icon"$'\n'"$box_buttons"
press_in_box Return
box_gone
screenshot cues-on
[ "$(buttons_row at-rest)" != "$(buttons_row cues-on)" ] || fail "Alt showed no access keys"

check_equal "the window as a screen reader reads it" \
  $'push button|Ok and play|press|Alt+O\npush button|Help...|press|Alt+H\npush button|Exit|press|Alt+X\ncombo box|Ghost as:||\ncombo box|Niobi as:||' \
  "$(probe accessible "$case_win")"
# A screen reader's press of "Help...".
probe press "$case_win" 2
find_box
read_box
check_equal "the box that the reader's press opens" $'Qorvel\nno icon\nOK' "$box_caption"$'\n'"$box_icon"$'\n'"$box_buttons"
press_in_box Return
box_gone

check_equal "the actors folder before Exit" "$before" "$(actors_digest)"
point_at "${ghost_list[@]}"
xdo key alt+x
wait_for_exit
check_game_not_started

# A screen reader reads the field that has the focus by its list's label,
# with the text it shows, as the focus moves between the lists.
start_qorvel
find_window
# A click on a label does nothing but give the window the keys.
click_at 260 299
wait_for_equal "the focus at the start" $'list 1\ntext|Ghost as:|Ghost' probe focus "$case_win"
xdo key Tab
wait_for_equal "the focus after Tab" $'list 2\ntext|Niobi as:|Niobi' probe focus "$case_win"
xdo key shift+Tab
xdo type t
wait_for_equal "the focus after Shift+Tab and T" $'list 1\ntext|Ghost as:|trinity' probe focus "$case_win"
point_at "${ghost_list[@]}"
xdo key alt+x
wait_for_exit
check_game_not_started

# Alt+O runs "Ok and play" with the lists as chosen, then starts the game;
# the letter counts in either case.
for way in alt+shift+o reader; do
  rm -f "$game/game-started.txt"
  make_game
  start_qorvel
  find_window
  select_field "${ghost_list[@]}"
  xdo type n
  if [ "$way" = reader ]; then probe press "$case_win" 1; else xdo key "$way"; fi
  wait_for_exit
  check_costumes ghost neo.dcx
  check_costumes niobe backup
  check_game_started_once
done
