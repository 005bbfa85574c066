# Sourced by the fault cases: the end-to-end harness, and the checks that no
# original costume file was lost.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

originals=$case_dir/originals

# The costume files as the game shipped them, kept outside the game folder.
keep_originals() {
  mkdir -p "$originals"
  cp -p "${ghost_costumes[@]/#/$actors/}" "${niobe_costumes[@]/#/$actors/}" "$originals"
}

# Each hero's backup folder holds its marker and every original, byte for
# byte, and nothing else.
check_backups_hold_originals() {
  local hero folder name
  for hero in ghost niobe; do
    local -n costumes=${hero}_costumes
    folder=$actors/$([ "$hero" = ghost ] && echo back || echo back1)
    check_equal "$folder" "$(printf '%s\n' "${costumes[@]}" back.txt | sort)" "$(ls "$folder" | sort)"
    cmp -s <(printf '\0') "$folder/back.txt" || fail "$folder/back.txt is not one 0 byte"
    for name in "${costumes[@]}"; do
      cmp -s "$originals/$name" "$folder/$name" || fail "$folder/$name differs from the original"
    done
  done
}
