#!/usr/bin/env bash
# The buttons without a mouse: Alt+O, Alt+H and Alt+X do what a click does,
# their letters underlined only once Alt is pressed, while Enter and Escape
# press nothing; Alt pressed alone takes no key from the window, while
# Alt+Space and Alt+F4 still do what the system does with them; and a
# screen reader sees the three buttons, named, with their action, and the
# two lists named by their labels, as it does the field that has the focus.
source "$(dirname "$0")/harness.sh"

# The buttons' row of a screenshot of the window, where the underlines
# appear: its pixels' digest.
buttons_row() {  # screenshot-name
  convert "$GUI_ARTEFACTS/$gui_case-$1.png" -crop 330x26+192+392 +repage rgb:- | sha1sum
}

# "shown" once the buttons' row differs from the window at rest, with a
# screenshot taken now.
access_keys() {  # screenshot-name
  screenshot "$1"
  if [ "$(buttons_row at-rest)" != "$(buttons_row "$1")" ]; then echo shown; else echo hidden; fi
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

# Alt pressed and released alone shows the access keys and nothing more:
# the next key works as if Alt had not been pressed. Tab moves to Niobi's
# list, and H is typed into its field: no Alt+H, no box and no menu. A
# screen reader reads the field that has the focus by its list's label,
# with the text it shows.
start_qorvel
find_window
# A click on a label does nothing but give the window the keys.
click_at 260 299
wait_for_equal "the focus at the start" $'list 1\ntext|Ghost as:|Ghost' probe focus "$case_win"
xdo key alt
wait_for_equal "the access keys after Alt alone" shown access_keys alt-alone
xdo key Tab
wait_for_equal "the focus after Alt, then Tab" $'list 2\ntext|Niobi as:|Niobi' probe focus "$case_win"
xdo key alt
xdo key h
wait_for_equal "the lists after Alt, then H" $'-1|Ghost\n-1|h' read_lists
help_box_follows "Alt, then H"
# Alt+Space still opens the system menu, and Escape leaves it. Wine's menu
# keeps the keys until a second Escape, which on Windows goes to the field
# and does nothing there.
xdo key alt+space
find_box
screenshot system-menu "$box_x" "$box_y" "$box_width" "$box_height"
press_in_box Escape Escape
box_gone
xdo key shift+Tab
xdo type t
wait_for_equal "the focus after Shift+Tab and T" $'list 1\ntext|Ghost as:|trinity' probe focus "$case_win"
# The system's keys with Alt still work: Alt+F4 closes the window.
point_at "${ghost_list[@]}"
xdo key alt+F4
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
