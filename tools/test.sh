#!/usr/bin/env bash
# The test command: on a fresh Debian 12 machine, as root, installs what is
# missing, builds the native, win32 and win64 configurations and runs every
# test, the Windows ones under Wine in a throwaway prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install-packages.sh

qorvel_install_packages
qorvel_pick_wine
werror=ON
[ "${CI:-}" = true ] || werror=${QORVEL_WERROR:-ON}

for preset in native win32 win64; do
  cmake --preset "$preset" -DQORVEL_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
done

qorvel_make_wine_prefix "$PWD/build/wine-prefix"
# One Wine server for the whole run: each test program then starts in a
# fraction of a second instead of bringing up a server of its own.
cmake/wine-run wineserver -p || true  # one may be running already
# Wine's own background programs start with the first program and stay; they
# must not hold the output of a test that ctest waits on. They start here,
# on an X server of the tests' screen size: Wine keeps the screen size that
# its session began with, and the window tests need the whole screen.
# The server picks a free display itself, so two test runs on one machine
# never meet.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
warm_up_display=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$display_file")" cmake/wine-run wineboot </dev/null >/dev/null 2>&1
kill "$warm_up_display"
rm -f "$display_file"
small_disk=$PWD/build/small-disk
cleanup() {
  cmake/wine-run wineserver -k 2>/dev/null || true
  if mountpoint -q "$small_disk"; then umount "$small_disk"; fi
}
trap cleanup EXIT
qorvel_prepare_fault_fixtures "$small_disk" "$PWD/build/read-only-game"

status=0
ctest --preset native || status=1
if [ "$QORVEL_RUNS_WIN32" = 1 ]; then
  ctest --preset win32 || status=1
else
  echo "win32: built, tests not run: this machine's kernel runs no 32-bit code (ia32 emulation off)"
fi
ctest --preset win64 || status=1
bash tools/release/check-reproducible.sh || status=1
exit "$status"
