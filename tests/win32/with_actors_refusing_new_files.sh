#!/usr/bin/env bash
# Runs a command with QORVEL_GAME_REFUSING_NEW_FILES naming a fresh game
# folder, removed afterwards, whose actors folder lets no new file be made,
# nor one be removed or renamed, while its costume and model files may be
# written, as permissions set file by file make it on Windows. Its empty
# backup folders may be written, so that a first start keeps the originals.
# Only a script outside Wine can set the folder's mode; Wine runs without
# root's right to pass over it (cmake/wine-run).
#   with_actors_refusing_new_files.sh <print_catalogue> <command>...
set -euo pipefail
source "$(dirname "$0")/../../tools/catalogue/read_catalogue.sh"
qorvel_read_catalogue "$1"
shift
# Inside the build folder, which every Wine that runs the tests can reach.
game=$(mktemp -d "$PWD/game-refusing-new-files.XXXXXX")
trap 'chmod u+w "$game/actors"; rm -rf "$game"' EXIT
mkdir -p "${backup_folder[@]/#/$game/actors/}"
for name in $(qorvel_catalogue_files); do
  printf 'original %s' "$name" >"$game/actors/$name"
done
chmod a-w "$game/actors"
QORVEL_GAME_REFUSING_NEW_FILES=$game "$@"
