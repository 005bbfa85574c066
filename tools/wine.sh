# Sourced: how Windows programs run here, and the throwaway Wine prefixes
# that they run in. Changes nothing on the machine (tools/prepare-host.sh
# installs what this needs).
qorvel_cmake=$(dirname "${BASH_SOURCE[0]}")/../cmake

# How 32-bit Windows programs run here (QORVEL_WIN32_ROUTE): through wine32
# as it is; or, where the kernel runs no 32-bit code at all (ia32 emulation
# off), with Wine's 32-bit loader run by qemu-i386 (cmake/with-qemu-i386,
# which programs reach through cmake/wine-run once QORVEL_I386_BY_QEMU=1);
# or not at all. Without a working wine32, 64-bit programs need Wine's own
# 64-bit loader, since the `wine` command would pick the 32-bit one.
# The Wine is this machine's, or that of the root folder that
# QORVEL_WINE_ROOT names (cmake/in-wine-root).
qorvel_pick_wine() {
  local in_root=$qorvel_cmake/in-wine-root
  if "$in_root" /usr/lib/wine/wine --version >/dev/null 2>&1; then
    export QORVEL_WINE=wine QORVEL_WIN32_ROUTE=wine32
    return 0
  fi
  export QORVEL_WINE=/usr/lib/wine/wine64 QORVEL_WIN32_ROUTE=none
  if qorvel_qemu_i386_runs_wine; then QORVEL_WIN32_ROUTE=qemu-i386; fi
}

# Why qemu-i386's namespace (cmake/with-qemu-i386) cannot work here; prints
# nothing where it can.
qorvel_why_no_qemu_i386_namespace() {
  local major minor
  if [ "$(id -u)" != 0 ]; then
    echo "cmake/with-qemu-i386 needs root, to give its namespace every user id"
    return 0
  fi
  IFS=.- read -r major minor _ <<<"$(uname -r)"
  if ((major < 6 || major == 6 && minor < 7)); then
    echo "Linux $(uname -r) is older than 6.7, the first to give a user namespace a binfmt_misc of its own"
    return 0
  fi
  unshare --user --mount true 2>/dev/null || echo "this machine allows no user and mount namespaces"
}

# Whether 32-bit Wine (this machine's, or the root folder's) starts through
# qemu-i386's namespace here.
qorvel_qemu_i386_runs_wine() {
  [ -x /usr/bin/qemu-i386 ] &&
    "$qorvel_cmake/with-qemu-i386" "$qorvel_cmake/in-wine-root" /usr/lib/wine/wine --version >/dev/null 2>&1
}

# A throwaway Wine prefix with unmanaged windows (without a window manager,
# managed windows take seconds to close under Xvfb); exports WINEPREFIX and
# what Wine needs besides.
qorvel_make_wine_prefix() {  # folder
  local prefix=$1 run=("$qorvel_cmake/wine-run")
  rm -rf "$prefix"
  mkdir -p "$prefix/home"
  export WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=C.UTF-8
  "${run[@]}" wineboot -i >/dev/null 2>&1
  "${run[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  # Windows underlines access keys only once the keyboard is used; Wine's
  # own default shows them always. The prefix gets Windows' default: the
  # window as a mouse player sees it, cues off (bit 0x20 of the first byte).
  "${run[@]}" reg add 'HKCU\Control Panel\Desktop' /v UserPreferencesMask /t REG_BINARY \
    /d 1000028012000000 /f >/dev/null 2>&1
  "${run[@]}" wineserver -w
}

# A 32-bit prefix (only 32-bit Wine in it) whose every program runs through
# qemu-i386 as a Pentium II, for the test on the game's minimum processor.
# In a subshell: these settings are this prefix's alone.
qorvel_make_pentium_ii_prefix() (  # folder
  export WINEARCH=win32 QORVEL_WINE=/usr/lib/wine/wine QORVEL_I386_BY_QEMU=1 QEMU_CPU=pentium2
  qorvel_make_wine_prefix "$1"
)
