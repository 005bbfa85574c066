# Sourced by the scripts that lay out or check a game folder: the file names
# of costumes/catalogue.h, as print_catalogue (print_catalogue.cpp, built by
# every preset into the build folder's tools/catalogue/) prints them.
#
# qorvel_read_catalogue fills, in the tables' order:
#   model_files      the models; item k of either list wears model_files[k-1]
#   ghost_costumes   Ghost's costume files
#   niobe_costumes   Niobe's
#   backup_folder    each hero's backup folder below actors: backup_folder[ghost], [niobe]
qorvel_read_catalogue() {  # print_catalogue
  local printed kind key name
  printed=$("$1") || {
    echo "Cannot read the catalogue's names from $1, which every preset's build makes" >&2
    return 1
  }
  declare -ga model_files=() ghost_costumes=() niobe_costumes=()
  declare -gA backup_folder=()
  while read -r kind key name; do
    case $kind in
    model) model_files[key - 1]=$name ;;
    ghost) ghost_costumes[key - 1]=$name ;;
    niobe) niobe_costumes[key - 1]=$name ;;
    backup) backup_folder[$key]=$name ;;
    *)
      echo "$1 printed a line of no known kind: $kind $key $name" >&2
      return 1
      ;;
    esac
  done <<<"$printed"
}

# Every costume and model file of the catalogue, one per line.
qorvel_catalogue_files() {
  printf '%s\n' "${ghost_costumes[@]}" "${niobe_costumes[@]}" "${model_files[@]}"
}
