# Sourced by each skin case: the end-to-end tests' harness (a private X
# server, a fresh game folder, Qorvel under Wine), with what the skin's cases
# check: the screen against the skin picture, the window's position, drags.
#
# From ctest, besides the harness's own: SKIN_PICTURE, the committed picture,
# and SKIN_BACKDROP, the program that lies behind Qorvel's window.
source "$(dirname "${BASH_SOURCE[0]}")/../gui/harness.sh"
: "${SKIN_PICTURE:?}" "${SKIN_BACKDROP:?}"

# What lies behind Qorvel's window: a window of one colour over the whole
# screen, started before Qorvel.
backdrop_colour='#FF00FF'

start_backdrop() {
  local deadline=$((SECONDS + 20))
  cp "$SKIN_BACKDROP" "$case_dir/backdrop.exe"
  # Wine's own programs, started with the first of a session, would inherit
  # the output and hold ctest's pipe open: it goes to a file.
  (cd "$case_dir" && exec "$GUI_WINE_RUN" "$case_dir/backdrop.exe" >"$case_dir/backdrop.log" 2>&1 </dev/null) &
  # The screen's corners, as qorvel_start_x_server makes the screen.
  until [ "$(screen_pixel 0 0)" = "$backdrop_colour" ] && [ "$(screen_pixel 1279 1023)" = "$backdrop_colour" ]; do
    ((SECONDS < deadline)) || fail "the backdrop did not show: $(cat "$case_dir/backdrop.log")"
    sleep 0.2
  done
}

screen_pixel() {  # x y
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR == 2 { print $3 }'
}

skin_pixel() {  # x y
  convert "$SKIN_PICTURE" -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR == 2 { print $3 }'
}

# Guards a case's premise: the point of the picture is, or is not, white.
check_skin_white() {  # x y
  check_equal "the skin picture at $1,$2" "#FFFFFF" "$(skin_pixel "$1" "$2")"
}

check_skin_not_white() {  # x y
  [ "$(skin_pixel "$1" "$2")" != "#FFFFFF" ] || fail "the skin picture is white at $1,$2"
}

# The controls' rectangles, left top width height: what they draw there is
# theirs, not the skin's.
windowless_controls=(
  "192 392 105 25" "304 392 105 25" "416 392 105 25"  # the buttons
  "232 291 66 16" "234 337 63 16"                     # the labels
)
controls=("${windowless_controls[@]}" "304 288 193 21" "304 336 193 21")  # and the lists

blank_controls() {  # ImageMagick options
  local left top width height
  printf '%s\n' -fill black
  for control in "${controls[@]}"; do
    read -r left top width height <<<"$control"
    printf '%s\n' -draw "rectangle $left,$top $((left + width - 1)),$((top + height - 1))"
  done
}

# The screen where the window lies shows the skin picture, and the backdrop
# exactly where the picture is white: the window is cut to the picture's
# outline, all its pieces in place. Compared outside the controls; a window
# being painted gets a few seconds.
check_shape() {  # name
  local expected=$case_dir/expected.png actual=$case_dir/actual-$1.png
  local deadline=$((SECONDS + 10)) differing options
  mapfile -t options < <(blank_controls)
  convert "$SKIN_PICTURE" -fill "$backdrop_colour" -opaque white "${options[@]}" "$expected"
  while :; do
    screenshot "$1"
    convert "$GUI_ARTEFACTS/$gui_case-$1.png" "${options[@]}" "$actual"
    differing=$(compare -metric AE "$expected" "$actual" "$GUI_ARTEFACTS/$gui_case-$1-differences.png" 2>&1) || true
    [ "$differing" = 0 ] && return
    ((SECONDS < deadline)) || fail "$1: $differing pixels unlike the skin over the backdrop (see $gui_case-$1-differences.png)"
    sleep 0.5
  done
}

window_position() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win_id")"
  echo "$X $Y"
}

# Waits for the window to reach the position; sets win_x and win_y.
check_position() {  # what x y
  local deadline=$((SECONDS + 5)) now
  while now=$(window_position) && [ "$now" != "$2 $3" ]; do
    ((SECONDS < deadline)) || fail "$1: the window is at $now, not at $2 $3"
    sleep 0.1
  done
  read -r win_x win_y <<<"$now"
}

# A press of the mouse button at a point of the window's client area, the
# pointer moved by the offset in a few steps, and the release.
drag() {  # button x y dx dy
  local button=$1 x=$((win_x + $2)) y=$((win_y + $3)) step
  xdotool mousemove --sync "$x" "$y"
  xdotool mousedown "$button"
  for step in 1 2 3 4; do
    sleep 0.1
    xdotool mousemove --sync $((x + $4 * step / 4)) $((y + $5 * step / 4))
  done
  sleep 0.1
  xdotool mouseup "$button"
}

# Buttons and labels have no background of their own: around and between
# their strokes the skin shows, in a fifth of each one's rectangle at least
# (in about a quarter of a button's and three quarters of a label's as drawn
# now; a background of their own would leave none).
check_see_through() {  # name, of a screenshot that check_shape took
  local left top width height differing
  for control in "${windowless_controls[@]}"; do
    read -r left top width height <<<"$control"
    convert "$SKIN_PICTURE" -crop "${width}x$height+$left+$top" +repage "$case_dir/skin-part.png"
    convert "$GUI_ARTEFACTS/$gui_case-$1.png" -crop "${width}x$height+$left+$top" +repage "$case_dir/screen-part.png"
    differing=$(compare -metric AE "$case_dir/skin-part.png" "$case_dir/screen-part.png" null: 2>&1) || true
    ((5 * (width * height - differing) >= width * height)) ||
      fail "$1: the control at $left,$top shows the skin in $((width * height - differing)) of its $((width * height)) pixels"
  done
}
