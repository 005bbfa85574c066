#!/usr/bin/env bash
# Prints the benchmarks' figures for one Windows configuration, under Wine:
#   bash bench/run.sh [win64|win32]
# Builds that preset first. Needs the packages of tools/install-packages.sh;
# starts its own X server for the window benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-packages.sh
qorvel_pick_wine
preset=${1:-win64}
build=build/$preset
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" >/dev/null

export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine-prefix}
[ -d "$WINEPREFIX" ] || qorvel_make_wine_prefix "$WINEPREFIX"
work=$PWD/build/bench
rm -rf "$work" && mkdir -p "$work/game/actors"
chmod -R a+rwX "$work"
# The X server picks a free display itself, so runs on one machine never meet.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'cmake/wine-run wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$display_file")"
cmake/wine-run wineserver -p || true  # one may be running already

winpath() { echo "Z:${1//\//\\}"; }

echo "== The shipped program ($preset)"
exe=$build/app/Qorvel.exe
echo "Qorvel.exe: $(stat -c %s "$exe") bytes ($(( $(stat -c %s "$exe") / 1024 )) KiB; goal: at most 400 KiB)"
echo "imports: $(objdump -p "$exe" | awk '/DLL Name/ {print $3}' | sort -u | tr '\n' ' ')"

echo "== A run's 14 copies: the copy step against CopyFileW ($preset)"
cmake/wine-run "$(winpath "$PWD/$build/bench/copy_bench.exe")"

echo "== A click during a run ($preset)"
cmake/wine-run "$(winpath "$PWD/$build/bench/input_latency_bench.exe")"

for name in $(grep -o '"[A-Za-z0-9_]*\.dcx"' costumes/catalogue.h | tr -d '"'); do
  head -c 4194304 /dev/urandom >"$work/game/actors/$name"
done
cp "$exe" "$work/game/Qorvel.exe"
cp "$build/bench/first_start_reference.exe" "$work/game/"
chmod -R a+rwX "$work"
game=$(winpath "$work/game")

echo "== First start, the backup of 14 x 4 MiB made, to the window shown ($preset)"
echo "against 14 CopyFileW and a minimal window; goal: at most 1.2x"
cmake/wine-run "$(winpath "$PWD/$build/bench/startup_bench.exe")" \
  "$game\\Qorvel.exe" "$game\\first_start_reference.exe" \
  "$game\\actors\\back" "$game\\actors\\back1" "$game\\actors\\reference"

echo "== Start-up to the window shown, backup already made ($preset)"
echo "against a minimal window; goal: at most 1.15x"
# The first start makes the backup; the median passes over it.
cmake/wine-run "$(winpath "$PWD/$build/bench/startup_bench.exe")" \
  "$game\\Qorvel.exe" "$(winpath "$PWD/$build/bench/minimal_window.exe")"

echo "== Peak memory of a run (the Wine process's peak resident set, VmHWM)"
peak_of() {  # a program's peak while the given action runs against its window
  local pattern=$1 action=$2 pid peak=0
  for _ in $(seq 100); do pid=$(pgrep -f "$pattern" | head -1) && [ -n "$pid" ] && break; sleep 0.1; done
  sleep 1
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  eval "$action"
  local now
  while kill -0 "$pid" 2>/dev/null; do
    # An ended process's status holds no memory figures any more.
    now=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$now" ] && peak=$now
    sleep 0.05
  done
  echo "$peak"
}
# This tree's programs only: the path with any character for a slash.
here=${PWD//\//.}
cmake/wine-run "$(winpath "$work/game/Qorvel.exe")" &
# "Ok and play" of the centred window: a full restore of 14 files of 4 MiB.
qorvel=$(peak_of "^Z:$here.build.bench.game.Qorvel\.exe" 'xdotool mousemove $((249 + 240)) $((281 + 404)) click 1')
cmake/wine-run "$(winpath "$PWD/$build/bench/minimal_window.exe")" &
minimal=$(peak_of "^Z:$here.${build//\//.}.bench.minimal_window\.exe" 'xdotool key --window "$(xdotool search --name Minimal | head -1)" alt+F4 2>/dev/null || kill "$pid"')
echo "Qorvel during a run: ${qorvel} KiB; a minimal window program: ${minimal} KiB; Qorvel's own share: $(( qorvel - minimal )) KiB"
