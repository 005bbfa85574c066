#!/usr/bin/env bash
# The test command: on a fresh Debian 12 machine, as root, prepares the
# machine (tools/prepare-host.sh says what it changes), builds the native,
# win32 and win64 configurations and runs every test, the Windows ones under
# Wine, each configuration in a throwaway prefix of its own: under this
# machine's Wine 8, and again under Debian 13's Wine 10, from the root that
# tools/prepare-host.sh makes (cmake/in-wine-root).
#
# On two cores the parts overlap. The 32-bit tests spend most of their time
# in qemu-i386 on one core: their Wine prefix is made while their build runs,
# and they start as soon as it is done. The 64-bit build shares the cores
# with them, and its tests follow; each build's tests under Wine 10 run
# beside those under Wine 8. The native build and tests and the release
# check fill what is left, at lower priorities.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare-host.sh
source tools/wine.sh
source tools/x-server.sh
source tools/catalogue/read_catalogue.sh

qorvel_prepare_host_for_tests
qorvel_pick_wine
# How Wine 10's 32-bit programs run, found as for Wine 8, in its root.
read -r wine10_loader wine10_win32_route <<<"$(
  QORVEL_WINE_ROOT=$qorvel_wine10_root
  qorvel_pick_wine
  echo "$QORVEL_WINE $QORVEL_WIN32_ROUTE"
)"

status=0

build() {  # preset
  local started=$SECONDS
  # The ci presets add warnings as errors to the same build folders.
  cmake --preset "$1-ci" >/dev/null
  cmake --build --preset "$1" -j"$(nproc)"
  echo "$1: built in $((SECONDS - started)) s"
}

# Runs the command, a function too, at a lower priority (a niceness).
at_priority() {  # niceness command...
  renice -n "$1" -p "$BASHPID" >/dev/null
  "${@:2}"
}

# The Windows tests' runs: a preset under Wine 8 ("win32", "win64"), or
# under Wine 10 ("wine10-win32", "wine10-win64"). Each run has its own
# prefix, Wine session and small disk.
windows_runs=(win32 win64 wine10-win32 wine10-win64)

# Runs the command with the run's Wine: this machine's, or Debian 13's in
# its root.
with_wine_of() {  # run command...
  case $1 in
  wine10-*)
    if [ ! -d "$qorvel_wine10_root" ]; then
      echo "$1: tests cannot run: there is no Debian 13 root at $qorvel_wine10_root" >&2
      return 1
    fi
    QORVEL_WINE_ROOT=$qorvel_wine10_root QORVEL_WINE=$wine10_loader \
      QORVEL_WIN32_ROUTE=$wine10_win32_route "${@:2}"
    ;;
  *) "${@:2}" ;;
  esac
}

# Runs the command as 32-bit Windows programs run on this machine, with the
# Wine in use.
on_win32_route() {  # command...
  case $QORVEL_WIN32_ROUTE in
  wine32) "$@" ;;
  qemu-i386) QORVEL_I386_BY_QEMU=1 "$@" ;;
  *)
    # The shipped build is the 32-bit one: a run that cannot test it fails.
    echo "win32: tests cannot run: this machine's kernel runs no 32-bit code, nor could qemu-i386 run it here" >&2
    return 1
    ;;
  esac
}

# Parts that run in the background, each with its log, which is printed
# whole once the part has ended.
declare -A part_runners
start_part() {  # name command...
  mkdir -p build
  "${@:2}" >"build/$1.log" 2>&1 &
  part_runners[$1]=$!
}

end_part() {  # name
  wait "${part_runners[$1]}" || status=1
  unset "part_runners[$1]"
  cat "build/$1.log"
}

# A part stopped early leaves none of its programs behind.
stop_tree() {  # process-id
  local child
  for child in $(pgrep -P "$1" || true); do stop_tree "$child"; done
  kill "$1" 2>/dev/null || true
}

cleanup() {
  local part run
  for part in "${!part_runners[@]}"; do stop_tree "${part_runners[$part]}"; done
  for run in "${windows_runs[@]}"; do
    WINEPREFIX=$PWD/build/wine-prefix-$run with_wine_of "$run" \
      cmake/wine-run wineserver -k 2>/dev/null || true
    qorvel_unmount_small_disk "$PWD/build/small-disk-$run"
  done
  if [ -n "${QORVEL_PENTIUM_II_PREFIX:-}" ]; then
    WINEPREFIX=$QORVEL_PENTIUM_II_PREFIX cmake/wine-run wineserver -k 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Fixtures of the fault tests, which skip when theirs is missing: a small
# disk that fills up for each Windows preset (a mount: root only), and a
# game folder that no one may change (Wine runs without root's right to pass
# over file modes, so root's tests meet it as a player would), which both
# only read. The file names come from the win32 build's catalogue printer.
prepare_fault_fixtures() {
  local read_only_game=$PWD/build/read-only-game name
  if [ -d "$read_only_game" ]; then chmod -R u+w "$read_only_game" && rm -rf "$read_only_game"; fi
  mkdir -p "$read_only_game/actors"
  qorvel_read_catalogue build/win32/tools/catalogue/print_catalogue
  for name in $(qorvel_catalogue_files); do
    printf 'original %s' "$name" >"$read_only_game/actors/$name"
  done
  chmod -R a-w "$read_only_game"
  export QORVEL_READ_ONLY_GAME=$read_only_game
}

# Both presets' prefixes of one Wine are made alike: one is made, with its
# 32-bit half filled by 32-bit programs, and copied for the other (a prefix
# holds no path of its own folder). Each Wine has its own: Wine 10 upgrades
# a prefix of Wine 8's, which Wine 8 then cannot use.
make_wine_prefixes() {  # "" (Wine 8) or "wine10-"
  local started=$SECONDS
  with_wine_of "${1}win32" on_win32_route qorvel_make_wine_prefix "$PWD/build/wine-prefix-${1}win32"
  rm -rf "build/wine-prefix-${1}win64"
  cp -a "build/wine-prefix-${1}win32" "build/wine-prefix-${1}win64"
  echo "Wine prefixes${1:+ of ${1%-}} made in $((SECONDS - started)) s"
}

# The prefix of the test on the game's minimum processor (gui.as_a_pentium_ii
# of the win32 build): 32-bit only, every program run as a Pentium II.
make_pentium_ii_prefix() {
  local started=$SECONDS
  qorvel_make_pentium_ii_prefix "$QORVEL_PENTIUM_II_PREFIX"
  echo "Pentium II prefix made in $((SECONDS - started)) s"
}

# Starts the Wine session of the run's prefix.
start_wine() {  # run
  export WINEPREFIX=$PWD/build/wine-prefix-$1 WINEDEBUG=-all LC_ALL=C.UTF-8
  # One Wine server for the whole run: each test program then starts in a
  # fraction of a second instead of bringing up a server of its own.
  cmake/wine-run wineserver -p || true  # one may be running already
  # Wine's own background programs start with the first program and stay;
  # they must not hold the output of a test that ctest waits on. They start
  # here, on an X server of the tests' screen size: Wine keeps the screen
  # size that its session began with, and the window tests need the whole
  # screen. The server and its DISPLAY end with the warm-up.
  (
    mkdir -p "build/x-server-$1"
    qorvel_start_x_server "build/x-server-$1"
    trap qorvel_stop_x_server EXIT
    cmake/wine-run wineboot </dev/null >/dev/null 2>&1
  )
}

# Runs a Windows preset's tests in a Wine session of their own, which ends
# with them, on a small disk of their own; fails when a test fails.
run_windows_tests() {  # run
  local started=$SECONDS result=0 small_disk=$PWD/build/small-disk-$1
  if qorvel_mount_small_disk "$small_disk"; then export QORVEL_SMALL_DISK=$small_disk; fi
  start_wine "$1"
  echo "$1: Wine session ready in $((SECONDS - started)) s"
  started=$SECONDS
  ctest --preset "${1#wine10-}" || result=1
  echo "$1: tests ran in $((SECONDS - started)) s"
  cmake/wine-run wineserver -k 2>/dev/null || true
  return "$result"
}

build_and_test_native() {
  build native
  local started=$SECONDS
  ctest --preset native
  echo "native: tests ran in $((SECONDS - started)) s"
}

# The release from a copy of the tree, against the win32 program tested.
check_release() {
  local started=$SECONDS
  bash tools/release/check-reproducible.sh build/win32
  echo "release: built and compared in $((SECONDS - started)) s"
}

started=$SECONDS
if [ "$QORVEL_WIN32_ROUTE" = qemu-i386 ]; then
  echo "win32: Wine's 32-bit loader runs through qemu-i386: this machine's kernel runs no 32-bit code"
fi
if [ "$wine10_win32_route" = qemu-i386 ]; then
  echo "wine10-win32: Wine 10's 32-bit loader runs through qemu-i386: this machine's kernel runs no 32-bit code"
fi
start_part wine-prefixes make_wine_prefixes ""
start_part wine10-prefixes make_wine_prefixes wine10-
# Where qemu-i386's namespace cannot work, that test skips: said here, as
# ctest shows no skipped test's output.
no_pentium_ii=$(qorvel_why_no_qemu_i386_namespace)
if [ -z "$no_pentium_ii" ]; then
  export QORVEL_PENTIUM_II_PREFIX=$PWD/build/wine-prefix-pentium-ii
  start_part pentium-ii-prefix make_pentium_ii_prefix
else
  echo "win32: the test as a Pentium II skips: $no_pentium_ii"
fi
build win32
end_part wine-prefixes
end_part wine10-prefixes
if [ -z "$no_pentium_ii" ]; then end_part pentium-ii-prefix; fi
prepare_fault_fixtures
start_part win32-tests on_win32_route run_windows_tests win32
start_part wine10-win32-tests with_wine_of wine10-win32 on_win32_route run_windows_tests wine10-win32
start_part native at_priority 10 build_and_test_native
start_part release at_priority 15 check_release
build win64
start_part win64-tests run_windows_tests win64
start_part wine10-win64-tests with_wine_of wine10-win64 run_windows_tests wine10-win64
for part in native release win32-tests wine10-win32-tests win64-tests wine10-win64-tests; do
  end_part "$part"
done
echo "all: $((SECONDS - started)) s"
exit "$status"
