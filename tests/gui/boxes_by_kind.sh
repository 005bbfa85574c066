#!/usr/bin/env bash
# Each kind of box as the player meets it. A start that made a damaged
# record again tells so with the information icon, and the window opens.
# A run whose record cannot be written shows the error box; once it is
# closed, the window goes and the game starts, as after any run whose
# copies were all made.
source "$(dirname "$0")/harness.sh"

begin_case
make_game
make_backups
# One digit of Ghost's first recorded digest changed: the record no longer
# checks itself, and no second copy of it is there yet.
record=$actors/back/originals.sha256
sed -i -E '0,/^[0-9a-f]{64}  /{/^[0-9a-f]{64}  /{s/^0/1/;t;s/^./0/}}' "$record"

start_qorvel
find_box
read_box
check_equal "the box of a record made again" \
  "Qorvel"$'\n'"information icon"$'\n'"OK"$'\n'"The record of the originals \"$game_win\\actors\\back\\originals.sha256\" was missing or damaged, so it was made again from the backup copies beside it." \
  "$box_caption"$'\n'"$box_icon"$'\n'"$box_buttons"$'\n'"$box_text"
press_in_box Return
find_window

# A folder stands where the record is to be written.
rm "$record"
mkdir "$record"
click_at "${ok_and_play[@]}"
check_error_box "Cannot create file \"$game_win\\actors\\back\\originals.sha256\". $(probe system-text 5).
The record of the originals was not saved: the backup copies were judged without it, and Qorvel tries again each time it starts or dresses a hero.

The game starts once you close this box."
check_costumes ghost backup
check_costumes niobe backup
press_in_box Return
wait_for_exit
check_game_started_once
