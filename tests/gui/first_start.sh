#!/usr/bin/env bash
# A first start in a fresh game folder: both heroes' originals are backed up
# before the window first shows, with a record of them that the usual
# checker confirms; the lists open with nothing selected, and Exit ends the
# program without starting the game or touching a file.
source "$(dirname "$0")/harness.sh"

# Each of the hero's backup files and its marker, and the second copy of the
# other hero's record, written before the window was mapped.
check_backup() {  # ghost|niobe
  local -n costumes=${1}_costumes
  local folder=$actors/${backup_folder[$1]} other name
  other=${backup_folder[$(other_hero "$1")]}
  check_equal "$folder" "$(printf '%s\n' "${costumes[@]}" back.txt originals.sha256 "$other-originals.sha256" | sort)" \
    "$(ls "$folder" | sort)"
  cmp -s <(printf '\0') "$folder/back.txt" || fail "$folder/back.txt is not one 0 byte"
  for name in "${costumes[@]}"; do
    cmp -s "$actors/$name" "$folder/$name" || fail "$folder/$name differs from the original"
  done
  (cd "$folder" && sha256sum --check --strict --quiet originals.sha256) ||
    fail "$folder/originals.sha256 does not check out"
  (cd "$actors/$other" && sha256sum --check --strict --quiet "${folder##*/}-originals.sha256") ||
    fail "the second copy of $folder/originals.sha256 does not check out"
  check_equal "the costumes recorded in $folder" "$(printf '%s\n' "${costumes[@]}" | sort)" \
    "$(grep -v '^#' "$folder/originals.sha256" | cut -c67- | sort)"
  for name in "${costumes[@]}" back.txt originals.sha256 "$other-originals.sha256"; do
    awk -v written="$(stat -c %.9Z "$folder/$name")" -v shown="$shown" \
      'BEGIN { exit !(written < shown) }' || fail "$folder/$name was written after the window showed"
  done
}

begin_case
# Large enough that a backup made after showing the window would still be
# under way when the window is mapped.
make_game 2000000
start_qorvel
find_window
shown=$(first_mapped "$win_id")
screenshot shown

check_backup ghost
check_backup niobe
check_equal "the lists at start" $'-1|Ghost\n-1|Niobi' "$(read_lists)"

before=$(actors_digest)
click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
check_equal "the actors folder after Exit" "$before" "$(actors_digest)"
