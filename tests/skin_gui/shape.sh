#!/usr/bin/env bash
# On a desktop of one colour, the window shows the skin picture and lets the
# desktop through exactly where the picture is white: outside its three
# pieces and in its holes. Labels and buttons have no background of their own.
source "$(dirname "$0")/skin_harness.sh"

begin_case
make_game
paint_desktop
start_qorvel
find_window
check_shape shown
check_see_through shown
