# Sourced by the fault cases: the end-to-end harness, and the checks that no
# original costume file was lost.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

originals=$case_dir/originals

# The costume files as the game shipped them, kept outside the game folder.
keep_originals() {
  mkdir -p "$originals"
  cp -p "${ghost_costumes[@]/#/$actors/}" "${niobe_costumes[@]/#/$actors/}" "$originals"
}

# Each hero's backup folder holds its marker, every original, byte for byte,
# their record and the second copy of the other hero's record, which the
# usual checker confirms; and nothing else.
check_backups_hold_originals() {
  local hero folder other name
  for hero in ghost niobe; do
    local -n costumes=${hero}_costumes
    folder=$actors/${backup_folder[$hero]}
    other=${backup_folder[$(other_hero "$hero")]}
    check_equal "$folder" "$(printf '%s\n' "${costumes[@]}" back.txt originals.sha256 "$other-originals.sha256" | sort)" \
      "$(ls "$folder" | sort)"
    (cd "$folder" && sha256sum --check --strict --quiet originals.sha256) ||
      fail "$folder/originals.sha256 does not check out"
    (cd "$actors/$other" && sha256sum --check --strict --quiet "${folder##*/}-originals.sha256") ||
      fail "the second copy of $folder/originals.sha256 does not check out"
    cmp -s <(printf '\0') "$folder/back.txt" || fail "$folder/back.txt is not one 0 byte"
    for name in "${costumes[@]}"; do
      cmp -s "$originals/$name" "$folder/$name" || fail "$folder/$name differs from the original"
    done
  done
}

# Every name in the game folder with its size and time, and every file's
# content: a file written again with the same bytes still shows.
game_digest() {
  (cd "$game" && find . -printf '%y %p %s %T@\n' | sort &&
    find . -type f -print0 | sort -z | xargs -0 sha1sum)
}

# A Qorvel other than the case's main one ends by itself, as a program
# does: with exit code 0.
wait_for_runner_to_end() {  # runner-pid what
  local deadline=$((SECONDS + 20)) code=0
  while kill -0 "$1" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$2 did not end within 20 s"
    sleep 0.1
  done
  wait "$1" || code=$?
  check_equal "$2's exit code" 0 "$code"
}

wait_for_second_to_end() {
  wait_for_runner_to_end "$second_runner" "the second Qorvel"
}

# The box of a refused second Qorvel, read through the folder that it was
# started from; closed with OK.
check_refusal_box() {  # [windows-folder]
  find_box
  read_box "$@"
  check_equal "the second's box" \
    $'Qorvel\ninformation icon\nOK\nQorvel is already running in this game folder.' \
    "$box_caption"$'\n'"$box_icon"$'\n'"$box_buttons"$'\n'"$box_text"
}

# The stand-in game, holding a costume file open with no sharing until
# let_go.
start_holder() {  # costume
  holder_release=$case_dir/release-$1
  "$GUI_WINE_RUN" "$case_dir/probe.exe" hold "$game_win\\actors\\$1" "$case_win\\release-$1" \
    >"$case_dir/holder.out" 2>>"$case_dir/wine.log" </dev/null &
  holder=$!
  local deadline=$((SECONDS + 20))
  until [ "$(cat "$case_dir/holder.out")" = held ]; do
    kill -0 "$holder" 2>/dev/null || fail "the stand-in game could not hold $1"
    ((SECONDS < deadline)) || fail "the stand-in game did not hold $1 within 20 s"
    sleep 0.1
  done
}

let_go() {
  touch "$holder_release"
  local code=0
  wait "$holder" || code=$?
  check_equal "the stand-in game's exit code" 0 "$code"
}
