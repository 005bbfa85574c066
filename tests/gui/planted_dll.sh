#!/usr/bin/env bash
# A DLL that a stranger left in the game folder under the name of one that
# Qorvel loads on demand (oleacc.dll, at a screen reader's first question)
# is never loaded: the reader gets its answers through the system's own.
# Wine would take its own oleacc whatever lay in the folder; the case has it
# prefer a file found on the search path, as Windows does, so that only
# Qorvel's way of loading keeps the stranger's DLL out.
source "$(dirname "$0")/harness.sh"
export WINEDLLOVERRIDES=oleacc=n,b

begin_case
make_game
cp "$GUI_PLANTED_DLL" "$game/oleacc.dll"
start_qorvel
find_window
check_equal "the window as a screen reader reads it" \
  $'push button|Ok and play|press|Alt+O\npush button|Help...|press|Alt+H\npush button|Exit|press|Alt+X\ncombo box|Ghost as:||\ncombo box|Niobi as:||' \
  "$(probe accessible "$case_win")"
# The reader's answers came after the load they needed, so by now a planted
# DLL that was loaded has said so.
[ ! -e "$game/planted-dll-loaded.txt" ] ||
  fail "the planted DLL was loaded: $(cat "$game/planted-dll-loaded.txt")"
click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
