#!/usr/bin/env bash
# Installs, as root on Debian 12, whatever of the build and test tools is
# missing. Sourced by the demo and test commands; safe to run again.
set -euo pipefail
qorvel_tools=$(dirname "${BASH_SOURCE[0]}")
source "$qorvel_tools/install-qemu-i386.sh"

qorvel_packages=(
  cmake g++ googletest
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  wine wine64 wine32:i386
  xvfb xauth xdotool x11-utils imagemagick fonts-liberation fonts-wine
  # Without these, 32-bit Wine draws text unlike 64-bit Wine.
  libxrender1:i386 libxrandr2:i386 libxinerama1:i386 libxfixes3:i386
  libxxf86vm1:i386 libxi6:i386 libxcursor1:i386 libxcomposite1:i386
  zip
)

qorvel_install_packages() {
  local missing=()
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  for package in "${qorvel_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# How 32-bit Windows programs run here (QORVEL_WIN32_ROUTE): through wine32
# as it is; or, where the kernel runs no 32-bit code at all (ia32 emulation
# off), with Wine's 32-bit loader run by qemu-i386 (cmake/with-qemu-i386,
# which programs reach through cmake/wine-run once QORVEL_I386_BY_QEMU=1);
# or not at all. Without a working wine32, 64-bit programs need Wine's own
# 64-bit loader, since the `wine` command would pick the 32-bit one.
qorvel_pick_wine() {
  if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    export QORVEL_WINE=wine QORVEL_WIN32_ROUTE=wine32
    return 0
  fi
  export QORVEL_WINE=/usr/lib/wine/wine64 QORVEL_WIN32_ROUTE=none
  qorvel_install_qemu_i386 || return 0
  if "$qorvel_tools/../cmake/with-qemu-i386" /usr/lib/wine/wine --version >/dev/null 2>&1; then
    QORVEL_WIN32_ROUTE=qemu-i386
  fi
}

# A throwaway Wine prefix with unmanaged windows (without a window manager,
# managed windows take seconds to close under Xvfb).
qorvel_make_wine_prefix() {
  local prefix=$1
  rm -rf "$prefix"
  mkdir -p "$prefix/home"
  export WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=C.UTF-8
  local run=("$qorvel_tools/../cmake/wine-run")
  "${run[@]}" wineboot -i >/dev/null 2>&1
  "${run[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  # Windows underlines access keys only once the keyboard is used; Wine's
  # own default shows them always. The prefix gets Windows' default: the
  # window as a mouse player sees it, cues off (bit 0x20 of the first byte).
  "${run[@]}" reg add 'HKCU\Control Panel\Desktop' /v UserPreferencesMask /t REG_BINARY \
    /d 1000028012000000 /f >/dev/null 2>&1
  "${run[@]}" wineserver -w
}

# Fixtures of the fault tests (each test skips when its fixture is missing):
# a small disk that fills up (a mount: root only), and a game folder that no
# one may change (Wine runs without root's right to pass over file modes, so
# root's tests meet it as a player would).
qorvel_prepare_fault_fixtures() {
  local small_disk=$1 read_only_game=$2 name
  if [ "$(id -u)" = 0 ]; then
    mkdir -p "$small_disk"
    if mountpoint -q "$small_disk" || mount -t tmpfs -o size=416k,mode=755 tmpfs "$small_disk"; then
      export QORVEL_SMALL_DISK=$small_disk
    fi
  fi
  if [ -d "$read_only_game" ]; then chmod -R u+w "$read_only_game" && rm -rf "$read_only_game"; fi
  mkdir -p "$read_only_game/actors"
  for name in $(grep -o '"[A-Za-z0-9_]*\.dcx"' costumes/catalogue.h | tr -d '"'); do
    printf 'original %s' "$name" >"$read_only_game/actors/$name"
  done
  chmod -R a-w "$read_only_game"
  export QORVEL_READ_ONLY_GAME=$read_only_game
}
