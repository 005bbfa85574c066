#!/usr/bin/env bash
# A press on a button, dragged off and released, does nothing; dragged back
# onto the face before the release, it clicks.
source "$(dirname "$0")/harness.sh"

# Presses at one point of the window, moves through the others, releases.
press_and_drag() {  # x y [x y]...
  point_at "$1" "$2"
  xdo mousedown 1
  shift 2
  while (($#)); do
    point_at "$1" "$2"
    shift 2
  done
  xdo mouseup 1
}

begin_case
make_game
start_qorvel
find_window
before=$(actors_digest)

# Off "Ok and play" onto the panel below the lists.
press_and_drag "${ok_and_play[@]}" 242 375
help_box_follows "the press dragged off \"Ok and play\""
still_running
check_equal "the actors folder" "$before" "$(actors_digest)"
check_equal "the game's starts" "" "$(game_record)"

# Off "Exit" and back onto its face: one click, and the program ends.
press_and_drag "${exit_button[@]}" 466 375 470 404
wait_for_exit
check_game_not_started
check_equal "the actors folder" "$before" "$(actors_digest)"
