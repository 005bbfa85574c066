#!/usr/bin/env bash
# Prints the benchmarks' figures for the Windows configurations, under Wine:
#   bash bench/run.sh [win32|win64]
# with no argument, for both, the shipped win32 first. Builds each preset
# first. Needs what tools/prepare-host.sh installs; starts its own X server
# for the window benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# = 0 ]; then
  bash bench/run.sh win32
  exec bash bench/run.sh win64
fi
source tools/wine.sh
source tools/x-server.sh
source tools/catalogue/read_catalogue.sh
qorvel_pick_wine
preset=$1
# Under qemu-i386 a figure holds the emulation's cost: it says so.
case $preset/$QORVEL_WIN32_ROUTE in
win32/wine32) route="wine32" ;;
win32/qemu-i386)
  route="Wine's 32-bit loader run by qemu-i386 (this kernel runs no 32-bit code)"
  export QORVEL_I386_BY_QEMU=1
  ;;
win32/*)
  echo "== win32: not measured: this kernel runs no 32-bit code, nor could qemu-i386 run it here"
  exit 0
  ;;
*) route="wine64" ;;
esac
build=build/$preset
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)" >/dev/null

export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine-prefix-$preset}
[ -d "$WINEPREFIX" ] || qorvel_make_wine_prefix "$WINEPREFIX"
work=$PWD/build/bench
rm -rf "$work" && mkdir -p "$work/game/actors"
trap 'cmake/wine-run wineserver -k 2>/dev/null || true; qorvel_stop_x_server' EXIT
qorvel_start_x_server "$work"
# A Wine session that began elsewhere, without this X server, keeps the
# screen size that it began with: the window would not be centred where
# the peak's clicks fall. The benchmarks begin a session of their own.
cmake/wine-run wineserver -k 2>/dev/null || true
cmake/wine-run wineserver -p

winpath() { echo "Z:${1//\//\\}"; }

echo "== The $preset build, under $route"
echo "== The shipped program"
exe=$build/app/Qorvel.exe
echo "Qorvel.exe: $(stat -c %s "$exe") bytes ($(( $(stat -c %s "$exe") / 1024 )) KiB; goal: at most 400 KiB)"
echo "imports: $(objdump -p "$exe" | awk '/DLL Name/ {print $3}' | sort -u | tr '\n' ' ')"

echo "== A run's 14 copies: the copy step against CopyFileW ($preset)"
cmake/wine-run "$(winpath "$PWD/$build/bench/copy_bench.exe")"

echo "== A click during a run ($preset)"
cmake/wine-run "$(winpath "$PWD/$build/bench/input_latency_bench.exe")"

qorvel_read_catalogue "$build/tools/catalogue/print_catalogue"
for name in $(qorvel_catalogue_files); do
  head -c 4194304 /dev/urandom >"$work/game/actors/$name"
done
cp "$exe" "$work/game/Qorvel.exe"
cp "$build/bench/first_start_reference.exe" "$work/game/"
# A run ends by starting the game: the tests' stand-in records its start and
# ends, where a missing game would leave Qorvel's error box waiting.
cp "$build/tests/win32/matrix.exe" "$work/game/"
game=$(winpath "$work/game")

echo "== First start, the backup of 14 x 4 MiB made, to the window shown ($preset)"
echo "against its floor: 14 CopyFileW, each copy put on the disk and its bytes digested in memory, each model of a costume's size (here all) digested once, and the same kind of window made plainly; goal: at most 1.1x"
cmake/wine-run "$(winpath "$PWD/$build/bench/startup_bench.exe")" \
  "$game\\Qorvel.exe" "$game\\first_start_reference.exe" \
  "$game\\actors\\${backup_folder[ghost]}" "$game\\actors\\${backup_folder[niobe]}" "$game\\actors\\reference"

echo "== Start-up to the window shown, backup already made ($preset)"
echo "against the same kind of window made plainly; goal: at most 1.1x"
# The first start makes the backup; the median passes over it.
cmake/wine-run "$(winpath "$PWD/$build/bench/startup_bench.exe")" \
  "$game\\Qorvel.exe" "$(winpath "$PWD/$build/bench/reference_window.exe")"

echo "== Start-up with 20,000 stray names in Ghost's record, to the first box or window shown ($preset)"
echo "against a start with the record as Qorvel wrote it; goal: at most 1.5x"
cmake/wine-run "$(winpath "$PWD/$build/bench/startup_bench.exe")" \
  --stray-names "$game\\actors\\${backup_folder[ghost]}\\originals.sha256" "$game\\Qorvel.exe" "$game\\Qorvel.exe"

echo "== Swaps of the costume manager: between characters, and from the originals ($preset)"
cmake/wine-run "$(winpath "$PWD/$build/bench/swap_bench.exe")"

echo "== Peak memory of a run (the Wine process's peak resident set, VmHWM)"
# Wine names a program's process by the program's path; where qemu-i386 runs
# it, qemu's and Wine's 32-bit loader stand before that name.
wine_process_of() {  # program's Unix path
  pgrep -f "^(/usr/bin/qemu-i386 /usr/lib/wine/wine )?Z:${1//\//.}" | head -1
}
peak_of() {  # a program's peak while the given action runs against its window
  local program=$1 action=$2 pid peak=0
  for _ in $(seq 100); do pid=$(wine_process_of "$program") && [ -n "$pid" ] && break; sleep 0.1; done
  [ -n "$pid" ] || { echo "bench: no process of $program within 10 s" >&2; return 1; }
  # Wine names a program's windows' class after the program. Under qemu-i386
  # the window takes seconds to show.
  timeout 60 xdotool search --sync --onlyvisible --classname "^$(basename "${program,,}")\$" >/dev/null ||
    { echo "bench: no window of $program within 60 s" >&2; return 1; }
  sleep 1  # the first paint
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  eval "$action"
  local now deadline=$((SECONDS + 120))
  while kill -0 "$pid" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      import -window root "$work/$(basename "$program").timeout.png" || true
      echo "bench: $program did not end within 120 s of its last input: $(ps -o pid=,stat=,lstart=,args= -p "$pid"); the screen then: $work/$(basename "$program").timeout.png" >&2
      kill "$pid" 2>/dev/null || true
      return 1
    fi
    # An ended process's status holds no memory figures any more.
    now=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$now" ] && peak=$now
    sleep 0.05
  done
  echo "$peak"
}
cmake/wine-run "$(winpath "$work/game/Qorvel.exe")" &
# "Ok and play" of the centred window: a full restore of 14 files of 4 MiB.
qorvel=$(peak_of "$work/game/Qorvel.exe" 'xdotool mousemove $((249 + 240)) $((281 + 404)) click 1')
cmake/wine-run "$(winpath "$PWD/$build/bench/reference_window.exe")" &
# Its "Exit", where Qorvel's is.
reference=$(peak_of "$PWD/$build/bench/reference_window.exe" 'xdotool mousemove $((249 + 466)) $((281 + 404)) click 1')
echo "Qorvel during a run: ${qorvel} KiB; the same kind of window made plainly: ${reference} KiB; Qorvel's own share: $(( qorvel - reference )) KiB"
