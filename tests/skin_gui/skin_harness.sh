# Sourced by each skin case: the end-to-end tests' harness (a private X
# server, a fresh game folder, Qorvel under Wine), with what the skin's cases
# check: the screen against the skin picture, the window's position, drags.
#
# From ctest, besides the harness's own: SKIN_PICTURE, the committed picture,
# SKIN_BACKDROP, the program that lies behind Qorvel's window, SKIN_REGION,
# the committed outline, and SKIN_WINE_SHAPE_MASK_ERRORS, the program that
# lists the pixels that Wine's shape mask gets wrong for it.
source "$(dirname "${BASH_SOURCE[0]}")/../gui/harness.sh"
: "${SKIN_PICTURE:?}" "${SKIN_BACKDROP:?}" "${SKIN_REGION:?}" "${SKIN_WINE_SHAPE_MASK_ERRORS:?}"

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

# Wine 10 and later show a window cut to a region through a 1-bit mask that
# they get wrong for each of the outline's rectangles that lies within one
# byte of it (tests/skin/wine_shape_mask.h): there the screen shows the
# backdrop through those pixels of the skin and black at those pixels
# outside it that wine_shape_mask_errors lists, and exactly those. Found once
# a case, as ImageMagick options that draw them.
wine_shape_mask=()
wine_shape_mask_found=

find_wine_shape_mask() {
  local version kind x y
  wine_shape_mask_found=yes
  version=$(probe wine-version)
  ((${version%%.*} >= 10)) || return 0
  "$GUI_WINE_RUN" "$SKIN_WINE_SHAPE_MASK_ERRORS" "$SKIN_REGION" 782 461 \
    >"$case_dir/wine-shape-mask-errors.txt" 2>>"$case_dir/wine.log" </dev/null ||
    fail "wine_shape_mask_errors failed: $(cat "$case_dir/wine.log")"
  # Lines end as Windows' C runtime ends them, with a carriage return.
  while read -r kind x y; do
    case $kind in
    dropped) wine_shape_mask+=(-fill "$backdrop_colour" -draw "point $x,${y%$'\r'}") ;;
    added) wine_shape_mask+=(-fill black -draw "point $x,${y%$'\r'}") ;;
    *) fail "wine_shape_mask_errors printed [$kind $x $y]" ;;
    esac
  done <"$case_dir/wine-shape-mask-errors.txt"
}

# The screen where the window lies shows the skin picture, and the backdrop
# exactly where the picture is white: the window is cut to the picture's
# outline, all its pieces in place; under a Wine whose shape mask is wrong,
# with that mask's pixels as it shows them. Compared outside the controls; a
# window being painted gets a few seconds.
check_shape() {  # name
  local expected=$case_dir/expected.png actual=$case_dir/actual-$1.png
  local deadline=$((SECONDS + 10)) differing options
  mapfile -t options < <(blank_controls)
  [ -n "$wine_shape_mask_found" ] || find_wine_shape_mask
  convert "$SKIN_PICTURE" -fill "$backdrop_colour" -opaque white "${wine_shape_mask[@]}" \
    "${options[@]}" "$expected"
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
