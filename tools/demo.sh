#!/usr/bin/env bash
# The demo command: on a fresh Debian 12 machine, as root, installs what is
# missing, builds Qorvel, lays out a demo game folder in build/demo/game and
# starts Qorvel there under Wine. On the current display the window is yours
# to try; with no display it runs on a virtual screen (Xvfb), and a
# screenshot of the window is saved. QORVEL_DEMO_BUILD names another build
# folder than the preset's own.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare-host.sh
source tools/wine.sh
source tools/x-server.sh
source tools/catalogue/read_catalogue.sh

demo=$PWD/build/demo
game=$demo/game
wine_run=$PWD/cmake/wine-run

# Each placeholder names what it is on its first line; the stand-in game
# reads it back to tell which model a hero's costume file now holds.
placeholder() {  # file first-line
  printf '%s\r\nA placeholder file of the Qorvel demo.\r\n' "$2" >"$game/actors/$1"
}

# The files of costumes/catalogue.h, as the build's printer names them.
lay_out_game_folder() {
  rm -rf "$game"
  mkdir -p "$game/actors"
  qorvel_read_catalogue "$build/tools/catalogue/print_catalogue"
  local name
  for name in "${ghost_costumes[@]}" "${niobe_costumes[@]}"; do
    placeholder "$name" "its own costume $name"
  done
  for name in "${model_files[@]}"; do
    placeholder "$name" "the model $name"
  done
  cp "$build/app/Qorvel.exe" "$build/tools/demo/matrix.exe" "$game/"
}

stop_everything() {
  "$wine_run" wineserver -k 2>/dev/null || true
  qorvel_stop_x_server
}

run_on_current_display() {
  echo "Qorvel runs in $game"
  echo "Choose a character for each hero and press \"Ok and play\": the stand-in game"
  echo "then shows which character's model each hero wears."
  (cd "$game" && "$wine_run" "$game/Qorvel.exe")
  "$wine_run" wineserver -w
}

run_on_virtual_screen() {
  local screenshot=$demo/qorvel.png
  qorvel_start_x_server "$demo"
  (cd "$game" && "$wine_run" "$game/Qorvel.exe") &
  if ! timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Qorvel$' >/dev/null; then
    import -window root "$screenshot"
    echo "Qorvel's window did not show within 60 s; the screen is in $screenshot" >&2
    return 1
  fi
  sleep 1  # the first paint
  import -window root "$screenshot"
  echo "Screenshot of Qorvel's window: $screenshot"
}

qorvel_prepare_host
qorvel_pick_wine
# The shipped program is 32-bit. Where this kernel runs no 32-bit code,
# Wine's 32-bit loader runs through qemu-i386; where that fails too, the
# 64-bit build stands in for it.
preset=win32
case $QORVEL_WIN32_ROUTE in
qemu-i386)
  echo "The 32-bit Qorvel.exe, with Wine's 32-bit loader run by qemu-i386: this kernel runs no 32-bit code"
  export QORVEL_I386_BY_QEMU=1
  ;;
none)
  echo "The 64-bit Qorvel.exe stands in for the shipped 32-bit one: this kernel runs no 32-bit code, nor could qemu-i386 run it here"
  preset=win64
  ;;
esac
build=${QORVEL_DEMO_BUILD:-build/$preset}
cmake --preset "$preset" -B "$build" >/dev/null
cmake --build "$build" --target qorvel demo_game catalogue_printer -j"$(nproc)"

lay_out_game_folder
# Made with no display: wineboot needs none.
DISPLAY='' qorvel_make_wine_prefix "$demo/wine-prefix"
trap stop_everything EXIT

if [ -n "${DISPLAY:-}" ]; then
  run_on_current_display
else
  run_on_virtual_screen
fi
