#!/usr/bin/env bash
# Over a window of one colour, Qorvel's window shows the skin picture and
# lets that colour through exactly where the picture is white: outside its three
# pieces and in its holes. Labels and buttons have no background of their own.
source "$(dirname "$0")/skin_harness.sh"

begin_case
make_game
start_backdrop
start_qorvel
find_window
check_shape shown
check_see_through shown
