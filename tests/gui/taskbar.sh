#!/usr/bin/env bash
# The taskbar and Alt+Tab name Qorvel's window by the application's title,
# with its icon, and its taskbar button minimises and restores it.
source "$(dirname "$0")/harness.sh"

begin_case
make_game
start_qorvel
find_window
check_equal "the window as the taskbar sees it" \
  $'Qorvel\nno owner\nbutton\nminimise' "$(probe taskbar "$case_win")"
# What Wine gives the X server, for the desktop's own taskbar: the name and
# the icon.
check_equal "the X window's name" Qorvel "$(xdo getwindowname "$win_id")"
xprop -id "$win_id" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the X window has no 32 x 32 icon"
first_place="$win_x $win_y"
screenshot before-minimise

check_equal "after the button minimised it" minimised "$(probe syscommand "$case_win" minimise)"
[ -z "$(qorvel_windows 782x461)" ] || fail "the minimised window is still on screen"
check_equal "after the button restored it" shown "$(probe syscommand "$case_win" restore)"
find_window
check_equal "the restored window's place" "$first_place" "$win_x $win_y"
screenshot restored

click_at "${exit_button[@]}"
wait_for_exit
check_game_not_started
