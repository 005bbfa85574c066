#!/usr/bin/env bash
# A character chosen in each list by typing into its field: completion picks
# the first item that begins with the typed text, and "Ok and play" dresses
# each hero in that character's model.
source "$(dirname "$0")/harness.sh"

# Types the keys one by one into a list's field, its text highlighted.
type_into() {  # x y keys...
  select_field "$1" "$2"
  shift 2
  local key
  for key in "$@"; do
    xdo type "$key"
    typed+=("$(read_lists)")
  done
}

begin_case
make_game
start_qorvel
find_window

typed=()
type_into "${ghost_list[@]}" a g
type_into "${niobe_list[@]}" t w
# The field shows the typed text followed by the rest of the item's name.
check_equal "the lists after each key" \
  "$(printf '%s\n' $'4|axel\n-1|Niobi' $'7|agent Jackson\n-1|Niobi' \
    $'7|agent Jackson\n3|trinity' $'7|agent Jackson\n6|twins')" \
  "$(printf '%s\n' "${typed[@]}")"
screenshot chosen
# A copy the wrong way round would make the same files equal.
sources=$(actors_digest "${backup_folder[@]}" "${model_files[@]}")

click_at "${ok_and_play[@]}"
wait_for_exit
check_costumes ghost AgentJackson.dcx
check_costumes niobe Twin01.dcx
check_equal "the backups and models after the run" "$sources" \
  "$(actors_digest "${backup_folder[@]}" "${model_files[@]}")"
check_game_started_once
