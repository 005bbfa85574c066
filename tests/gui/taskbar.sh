#!/usr/bin/env bash
# The taskbar and Alt+Tab name Qorvel's window by the application's title,
# with its icon, and its taskbar button minimises and restores it.
source "$(dirname "$0")/harness.sh"

# One line per pixel, rows from the top, as the X server stores an icon:
# 0xAARRGGBB as a decimal number, 0 where the pixel is transparent.
icon_file_pixels() {  # image's index in the icon file
  convert "$GUI_ICON[$1]" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ printf "%.0f\n", $4 == 0 ? 0 : $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}
x_icon_pixels() {  # size, the window's _NET_WM_ICON: width, height, pixels, ...
  sed 's/^_NET_WM_ICON = //' <<<"$2" | tr -d ' ' | tr ',' '\n' |
    awk -v size="$1" '
      remaining == 0 { width = $1; getline; remaining = width * $1; keep = width == size; next }
      { if (keep) print; remaining-- }'
}

begin_case
make_game
start_qorvel
find_window
check_equal "the window as the taskbar sees it" \
  $'Qorvel\nno owner\nbutton\nminimise' "$(probe taskbar "$case_win")"
# What Wine gives the X server, for the desktop's own taskbar: the name and
# the icon.
check_equal "the X window's name" Qorvel "$(xdo getwindowname "$win_id")"
# Its icons, of 16 and 32 pixels, are the icon file's own images of those
# sizes, pixel for pixel, not another size shrunk or stretched.
x_icons=$(xprop -id "$win_id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON)
for size_and_image in 16:0 32:2; do
  size=${size_and_image%:*}
  check_equal "the X window's $size x $size icon" "$(icon_file_pixels "${size_and_image#*:}")" \
    "$(x_icon_pixels "$size" "$x_icons")"
done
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
