#!/usr/bin/env bash
# A left drag that starts on any of the skin's three pieces moves the whole
# window by the pointer's offset, all its pieces together.
source "$(dirname "$0")/skin_harness.sh"

# A point of each piece, clear of the controls, and the drag's offset.
drags=(
  "upper 100 100 60 45"
  "panel 364 243 -90 -70"
  "small 767 196 40 30"
)

begin_case
make_game
start_backdrop
start_qorvel
find_window
check_shape shown

for drag_case in "${drags[@]}"; do
  read -r piece x y dx dy <<<"$drag_case"
  check_skin_not_white "$x" "$y"
  drag 1 "$x" "$y" "$dx" "$dy"
  check_position "a drag on the $piece piece" $((win_x + dx)) $((win_y + dy))
  check_shape "dragged-by-the-$piece-piece"
done
still_running
