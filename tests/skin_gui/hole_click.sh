#!/usr/bin/env bash
# A click on a hole of the skin, or between its pieces, reaches the window
# that lies behind Qorvel's; a click on the skin does not.
source "$(dirname "$0")/skin_harness.sh"

# Holes: a slot and a square in the upper piece, a single pixel at the
# panel's top edge, the gap between the upper piece and the panel, and the
# corner beside the small piece.
holes=("295 10" "25 31" "364 241" "100 228" "775 205")
skin=("100 100" "364 243" "767 196")

begin_case
make_game
for point in "${holes[@]}"; do check_skin_white $point; done
for point in "${skin[@]}"; do check_skin_not_white $point; done

# Behind Qorvel, a window of another program over the whole screen, which
# records the presses that reach it.
xev -geometry 1280x1024+0+0 -event button >"$case_dir/behind.log" &
timeout 10 xdotool search --sync --name '^Event Tester$' >/dev/null || fail "the window behind did not show"
start_qorvel
find_window

presses_behind() {
  grep -c '^ButtonPress' "$case_dir/behind.log" || true
}

# Those at a point of Qorvel's window: xev gives a press's place on the line
# after its name.
presses_behind_at() {  # x y
  awk -v at="root:($((win_x + $1)),$((win_y + $2)))" '
    /^ButtonPress/ { press = 1; next }
    press && index($0, at) { presses++ }
    { press = 0 }
    END { print presses + 0 }' "$case_dir/behind.log"
}

for point in "${holes[@]}"; do
  read -r x y <<<"$point"
  click_at "$x" "$y"
  deadline=$((SECONDS + 5))
  until grep -q "root:($((win_x + x)),$((win_y + y)))" "$case_dir/behind.log"; do
    ((SECONDS < deadline)) || fail "the click on the hole at $x,$y did not reach the window behind"
    sleep 0.1
  done
done

# The clicks on the skin, then one more on a hole: the X server hands out
# presses in the order they came, so once the window behind has that last
# one, any of the others that went its way would be there too.
read -r x y <<<"${holes[0]}"
before=$(presses_behind)
before_at_hole=$(presses_behind_at "$x" "$y")
for point in "${skin[@]}"; do
  click_at $point
done
click_at "$x" "$y"
deadline=$((SECONDS + 5))
until (($(presses_behind_at "$x" "$y") > before_at_hole)); do
  ((SECONDS < deadline)) || fail "the click on the hole at $x,$y after the skin's did not reach the window behind"
  sleep 0.1
done
check_equal "presses that reached the window behind, the skin's and the hole's" \
  "$((before + 1))" "$(presses_behind)"
still_running
