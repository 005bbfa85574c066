#!/usr/bin/env bash
# Only a left press on the skin moves the window: not the right button on
# the skin, nor a left press on a label, on a button's shadow band (a press
# that the button itself ignores) or in a list.
source "$(dirname "$0")/skin_harness.sh"

drags=(
  "3 the-skin 100 100"
  "1 GhostLabel 250 299"
  "1 the-shadow-band-of-Help 406 404"
  "1 the-list-of-Ghost 360 298"
)

begin_case
make_game
start_qorvel
find_window
check_skin_not_white 100 100

for drag_case in "${drags[@]}"; do
  read -r button what x y <<<"$drag_case"
  drag "$button" "$x" "$y" 60 45
  # Nothing else opened either: no menu, no message box.
  help_box_follows "a drag with button $button from $what"
  check_equal "the window's position after a drag with button $button from $what" \
    "$win_x $win_y" "$(window_position)"
done
still_running
