#!/usr/bin/env bash
# The game folder reached by other paths than its own: a symbolic link, its
# short name, a second drive letter and another letter case. A second Qorvel
# started by any of them is refused as by the folder's own path, and the
# first one's files stay as they were.
source "$(dirname "$0")/fault_harness.sh"

drive=
remove_drive() {
  [ -z "$drive" ] || rm -f "$WINEPREFIX/dosdevices/$drive:"
  end_case
}

# A drive letter that the prefix does not use yet, for the game folder.
map_drive() {
  local letter
  for letter in {m..y}; do
    [ -e "$WINEPREFIX/dosdevices/$letter:" ] || [ -L "$WINEPREFIX/dosdevices/$letter:" ] && continue
    ln -s "$game" "$WINEPREFIX/dosdevices/$letter:"
    drive=$letter
    return
  done
  fail "no free drive letter in $WINEPREFIX"
}

begin_case
trap remove_drive EXIT
make_game
keep_originals
ln -s "$game" "$case_dir/link"
map_drive
short=$(wine_quietly winepath -s "$game")
short=${short%\\}
[ -n "$short" ] && [ "$short" != "$game_win" ] || fail "no short name for $game_win"

# Each spelling: a name, the Windows path of the folder that way.
spellings=(
  "symbolic link|$case_win\\link"
  "short name|$short"
  "second drive letter|${drive^^}:"
  "letter case|${game_win^^}"
)

start_qorvel
find_window
first_runner=$qorvel_runner
before=$(game_digest)

for spelling in "${spellings[@]}"; do
  name=${spelling%%|*}
  folder=${spelling#*|}
  start_qorvel "$folder\\Qorvel.exe"
  second_runner=$qorvel_runner
  qorvel_runner=$first_runner
  # Wine may name the second by another path than the one it was started by.
  box_folder='*'
  if ask_probe box "$folder" >/dev/null; then
    box_folder=$folder
  fi
  check_refusal_box "$box_folder"
  screenshot "$(tr ' ' - <<<"$name")" "$box_x" "$box_y" "$box_width" "$box_height"
  press_in_box Return
  box_gone
  wait_for_second_to_end
  check_equal "the game folder after a start by its $name" "$before" "$(game_digest)"
  still_running
done

check_backups_hold_originals
click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
