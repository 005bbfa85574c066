#!/usr/bin/env bash
# Fails where a script or a program types a whole table of
# costumes/catalogue.h again (every model file, or every costume file of a
# hero) in place of reading it through tools/catalogue/read_catalogue.sh or
# including the header: such a copy misses the next name the header gets.
# The C++ tests are left out, where a table of cases pairs each name with
# what it must give; so are the player's guide and the window description.
#   tables_written_once.sh <print_catalogue> <source folder>
set -euo pipefail
source "$(dirname "$0")/../../tools/catalogue/read_catalogue.sh"
qorvel_read_catalogue "$1"
cd "$2"

# The scripts wherever they are, and every file of the program's, the
# tools' and the benchmarks' folders.
files_to_check() {
  find . \( -path ./build -o -path ./.git \) -prune -o -type f -name '*.sh' -print0
  find app bench cmake costumes tools -type f ! -name '*.sh' ! -path costumes/catalogue.h -print0
}

status=0
check_table() {  # what name...
  local what=$1 file name
  shift
  while IFS= read -r -d '' file; do
    for name in "$@"; do
      grep -qF -- "$name" "$file" || continue 2
    done
    echo "${file#./} types $what again: read them with tools/catalogue/read_catalogue.sh, or include costumes/catalogue.h" >&2
    status=1
  done < <(files_to_check)
}

check_table "the catalogue's model files" "${model_files[@]}"
check_table "Ghost's costume files" "${ghost_costumes[@]}"
check_table "Niobe's costume files" "${niobe_costumes[@]}"
exit "$status"
