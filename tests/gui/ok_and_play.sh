#!/usr/bin/env bash
# "Ok and play" as soon as the window shows: nothing is selected, so both
# heroes get their originals back from the backups; the window goes and the
# game starts once, in its own folder, whatever folder Qorvel was started
# from.
source "$(dirname "$0")/harness.sh"

begin_case
make_game
make_backups
start_qorvel
find_window
screenshot shown
# A copy the wrong way round would make the same files equal.
sources=$(actors_digest "${backup_folder[@]}" "${model_files[@]}")

click_at "${ok_and_play[@]}"
wait_for_exit
check_costumes ghost backup
check_costumes niobe backup
check_equal "the backups and models after the run" "$sources" \
  "$(actors_digest "${backup_folder[@]}" "${model_files[@]}")"
check_game_started_once
