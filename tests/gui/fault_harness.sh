# Sourced by the fault cases: the end-to-end harness, on displays 70 to 79
# so that these cases can run beside the others, and the checks that no
# original costume file was lost.
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# As the harness's own, on the fault cases' displays.
start_display() {
  local display
  for display in {70..79}; do
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$case_dir/xvfb-$display.log" 2>&1 &
    xvfb_pid=$!
    for _ in {1..100}; do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$display-lock")" = "$xvfb_pid" ] &&
        DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$display"
        watch_mapping
        return
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  fail "no free X display among :70 to :79"
}

originals=$case_dir/originals

# The costume files as the game shipped them, kept outside the game folder.
keep_originals() {
  mkdir -p "$originals"
  cp -p "${ghost_costumes[@]/#/$actors/}" "${niobe_costumes[@]/#/$actors/}" "$originals"
}

# Each hero's backup folder holds its marker and every original, byte for
# byte, and nothing else.
check_backups_hold_originals() {
  local hero folder name
  for hero in ghost niobe; do
    local -n costumes=${hero}_costumes
    folder=$actors/$([ "$hero" = ghost ] && echo back || echo back1)
    check_equal "$folder" "$(printf '%s\n' "${costumes[@]}" back.txt | sort)" "$(ls "$folder" | sort)"
    cmp -s <(printf '\0') "$folder/back.txt" || fail "$folder/back.txt is not one 0 byte"
    for name in "${costumes[@]}"; do
      cmp -s "$originals/$name" "$folder/$name" || fail "$folder/$name differs from the original"
    done
  done
}
