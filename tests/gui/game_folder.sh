# The game folder of an end-to-end case: Qorvel.exe, the stand-in game as
# matrix.exe, and an actors folder with the heroes' costume files and the
# model files, named as costumes/catalogue.h names them (its printer is
# GUI_CATALOGUE_PRINTER). Every file has its own content and its own length,
# none a whole number of the copy step's 1024-byte blocks, so that a
# swapped, shortened or mixed-up copy shows.

source "$(dirname "${BASH_SOURCE[0]}")/../../tools/catalogue/read_catalogue.sh"
qorvel_read_catalogue "$GUI_CATALOGUE_PRINTER"

# The hero whose backup folder holds the second copy of this hero's record.
other_hero() {  # ghost|niobe
  if [ "$1" = ghost ]; then echo niobe; else echo ghost; fi
}

# A file of the given length, its text repeated.
fill() {  # path text length
  (yes "$2" || true) | head -c "$3" >"$1"
}

# Lays out the folder; costume files get about costume_bytes each.
make_game() {  # [costume_bytes]
  local costume_bytes=${1:-100000} i=0 name
  mkdir -p "$actors"
  for name in "${ghost_costumes[@]}" "${niobe_costumes[@]}"; do
    fill "$actors/$name" "original $name" $((costume_bytes + 7 * i++ + 1))
  done
  for name in "${model_files[@]}"; do
    fill "$actors/$name" "model $name" $((50000 + 7 * i++ + 1))
  done
  cp "$QORVEL_EXE" "$game/Qorvel.exe"
  cp "$GUI_STAND_IN_GAME" "$game/matrix.exe"
  cp "$GUI_PROBE" "$case_dir/probe.exe"
}

# Backups as an earlier start left them, each file's content its own, so
# that a restore shows where every file came from, with their records; the
# heroes wear Neo (the first model) since, as Qorvel dresses them: the
# model's bytes and time.
make_backups() {
  local hero folder name
  for hero in ghost niobe; do
    local -n costumes=${hero}_costumes
    folder=${backup_folder[$hero]}
    mkdir -p "$actors/$folder"
    printf '\0' >"$actors/$folder/back.txt"
    for name in "${costumes[@]}"; do
      fill "$actors/$folder/$name" "backup $name" 30001
      cp -p "$actors/${model_files[0]}" "$actors/$name"
    done
    write_record "$folder" "${costumes[@]}"
  done
}

# A backup folder's record of its copies, as Qorvel writes it: each one's
# size and SHA-256, then the SHA-256 of those lines.
write_record() {  # folder costume...
  local folder=$actors/$1 name lines
  shift
  lines=$(
    printf '%s\n' "# The original costume files kept in this folder: each one's size in bytes," \
      "# then its SHA-256. Check them here with: sha256sum -c originals.sha256"
    for name in "$@"; do
      printf '# size %s %s\n' "$(stat -c %s "$folder/$name")" "$name"
      (cd "$folder" && sha256sum "$name")
    done
  )
  printf '%s\n# SHA-256 of the lines above: %s\n' "$lines" \
    "$(printf '%s\n' "$lines" | sha256sum | cut -d' ' -f1)" >"$folder/originals.sha256"
}

# Snapshot of the files in the actors folder, or in the given files and
# folders of it, to show what changed.
actors_digest() {  # [file-or-folder]...
  (cd "$actors" && find "${@:-.}" -type f -print0 | sort -z | xargs -0 sha1sum)
}

# Each costume file of a hero against the file it should now equal: a model
# file of the actors folder, or "backup" for the hero's backup folder.
check_costumes() {  # ghost|niobe model-file|backup
  local -n costumes=${1}_costumes
  local name source
  for name in "${costumes[@]}"; do
    if [ "$2" = backup ]; then
      source=$actors/${backup_folder[$1]}/$name
    else
      source=$actors/$2
    fi
    cmp -s "$source" "$actors/$name" || fail "$name is not a copy of ${source#"$actors/"}"
  done
}
