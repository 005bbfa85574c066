#!/usr/bin/env bash
# Every change that Qorvel's commands make to this machine (Debian 12), each
# printed with its reason as it is made; when nothing needs changing, nothing
# is printed. Sourced by the demo, test and release commands; run by itself,
# it prepares what the demo and the tests need.
#
# Changes need root. Run as another user, it changes nothing: it names what
# is missing and fails, and makes no small disk, so that the tests of a full
# disk skip.
#
# Left as it is: every folder's owner and permissions, and the machine's
# binfmt_misc entries. 32-bit programs reach qemu-i386 through an entry in a
# private namespace (cmake/with-qemu-i386); Wine runs as the caller, and as
# root without the right to pass over file modes (cmake/wine-run). Nothing
# is mounted into the Debian 13 root on the machine: each program run there
# binds what it needs in a mount namespace of its own (cmake/in-wine-root).
set -euo pipefail
qorvel_tools=$(dirname "${BASH_SOURCE[0]}")
source "$qorvel_tools/debian-mirror.sh"

# What Wine draws with, on this machine and in the Debian 13 root alike.
qorvel_wine_rendering_packages=(
  fonts-liberation fonts-wine
  # The Japanese font that Wine draws the window's fonts with under a
  # Japanese locale, for the test of the labels in a wider font; and the
  # locales that that locale is generated from (qorvel_wine_locales).
  fonts-vlgothic locales
  # Without these, 32-bit Wine draws text unlike 64-bit Wine.
  libxrender1:i386 libxrandr2:i386 libxinerama1:i386 libxfixes3:i386
  libxxf86vm1:i386 libxi6:i386 libxcursor1:i386 libxcomposite1:i386
)

# The locales that Wine runs tests under, besides C.UTF-8: Wine takes its
# Windows locale from the program's, which only a generated locale gives.
qorvel_wine_locales=(ja_JP.UTF-8)

qorvel_packages=(
  cmake ninja-build g++ googletest libgtest-dev
  g++-mingw-w64-i686-win32 g++-mingw-w64-x86-64-win32
  wine wine64 wine32:i386 "${qorvel_wine_rendering_packages[@]}"
  xvfb xauth xdotool x11-utils imagemagick
  zip debootstrap
  # The release check reads the zip's own checksums back.
  unzip
  # The icon's tests read its compressed image back with zlib.
  zlib1g-dev
)

# Where the Windows tests find Debian 13's Wine 10 (cmake/in-wine-root runs
# programs there): one root for the whole machine, made once.
qorvel_wine10_root=/var/lib/qorvel/debian13-root

# Says what is about to change and why. Fails, changing nothing, unless
# root: the step that asked then ends, even where its own caller goes on.
qorvel_host_change() {  # what why
  if [ "$(id -u)" != 0 ]; then
    echo "This machine needs a change that only root can make: $1 ($2)" >&2
    return 1
  fi
  echo "Changing this machine: $1, because $2"
}

qorvel_install_packages() {
  local missing=() package
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    qorvel_host_change "adding the i386 architecture to dpkg" \
      "Wine's 32-bit half and the X libraries that it draws with are i386 packages" || return 1
    dpkg --add-architecture i386
  fi
  for package in "${qorvel_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      missing+=("$package")
  done
  if ((${#missing[@]})); then
    qorvel_host_change "installing ${missing[*]}" "the build, the tests and the demo use them" || return 1
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Generates each of qorvel_wine_locales missing from the system in the root
# folder ("" for this machine's own), as Debian does: named in its
# /etc/locale.gen, then made by locale-gen, so that a later locale-gen keeps
# it.
qorvel_generate_locales() {  # root
  local root=$1 locale missing=() in_root=()
  [ -z "$root" ] || in_root=(chroot "$root")
  for locale in "${qorvel_wine_locales[@]}"; do
    # locale -a spells the character set in lower case without the dash.
    "${in_root[@]}" locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}" || missing+=("$locale")
  done
  ((${#missing[@]})) || return 0
  qorvel_host_change "generating the locales ${missing[*]}${root:+ in $root}" \
    "Wine runs the test of the labels in a wider font under ${missing[*]}" || return 1
  for locale in "${missing[@]}"; do
    echo "$locale ${locale#*.}" >>"$root/etc/locale.gen"
  done
  "${in_root[@]}" locale-gen >/dev/null
}

# Adds the release's backports suite, from the mirror that the machine
# already uses, unless some source names it already.
qorvel_add_backports() {  # codename
  local suite=$1-backports mirror keyring
  qorvel_apt_knows_suite "$suite" && return 0
  read -r mirror keyring <<<"$(qorvel_debian_mirror "$1")"
  if [ -z "$mirror" ]; then
    echo "No Debian mirror for $1 in the apt sources: cannot add $suite" >&2
    return 1
  fi
  qorvel_host_change "adding $suite from $mirror to apt's sources ($suite.sources)" \
    "its qemu-user starts 32-bit Wine in seconds, Debian 12's own in minutes; apt takes nothing from it unless asked by name" ||
    return 1
  {
    echo "Types: deb"
    echo "URIs: $mirror"
    echo "Suites: $suite"
    echo "Components: main"
    if [ -n "$keyring" ]; then echo "Signed-By: $keyring"; fi
  } >"/etc/apt/sources.list.d/$suite.sources"
  apt-get update -qq
}

# qemu-i386 in the version of the backports suite, on every machine: on a
# kernel that runs no 32-bit code (ia32 emulation off) 32-bit Wine starts
# only through it, and everywhere one test runs the shipped build through it
# as a Pentium II, the game's minimum processor.
qorvel_install_qemu_i386() {
  local installed codename why
  installed=$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null || true)
  if [ -n "$installed" ] && dpkg --compare-versions "$installed" ge 1:10; then
    return 0
  fi
  why="one test runs the shipped 32-bit build through its qemu-i386 as a Pentium II, the game's minimum processor"
  if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    why="this kernel runs no 32-bit code, and 32-bit Wine runs only through its qemu-i386; $why"
  fi
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  qorvel_add_backports "$codename" || return 1
  qorvel_host_change "installing qemu-user from $codename-backports" "$why" || return 1
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -t "$codename-backports" qemu-user >/dev/null
}

# Debian 13 with its Wine 10 in a root folder, from the mirror of this
# machine's apt sources. Made in a folder beside it and renamed into place
# once complete, so that a make cut short is never taken for a root: its
# folder is removed at the next make.
qorvel_make_wine10_root() {
  local root=$qorvel_wine10_root making mirror keyring started=$SECONDS
  [ -d "$root" ] && return 0
  read -r mirror keyring <<<"$(qorvel_debian_mirror "$(. /etc/os-release && echo "$VERSION_CODENAME")")"
  if [ -z "$mirror" ]; then
    echo "No Debian mirror in the apt sources: cannot make $root" >&2
    return 1
  fi
  qorvel_host_change "making a Debian 13 root with Wine 10 in $root from $mirror (about 2.5 GiB)" \
    "the Windows tests run under Debian 13's Wine 10 too, which Debian 12 cannot install" || return 1
  for making in "$root".making-*; do
    if [ -d "$making" ]; then
      # A make cut short may have left its root's system folders mounted.
      findmnt -rn -o TARGET | awk -v below="$making/" 'index($0, below) == 1' |
        sort -r | xargs -r umount -l
      rm -rf --one-file-system "$making"
    fi
    rm -f "$making"
  done
  mkdir -p "$(dirname "$root")"
  making=$(mktemp -d "$root.making-XXXXXX")
  chmod 755 "$making"
  debootstrap --variant=minbase --include=ca-certificates ${keyring:+--keyring="$keyring"} \
    trixie "$making" "$mirror" >"$making.log" 2>&1 || {
    echo "debootstrap failed (its log: $making.log)" >&2
    return 1
  }
  qorvel_complete_wine10_root "$making" >>"$making.log" 2>&1 || {
    echo "installing Wine 10 in $making failed (its log: $making.log)" >&2
    return 1
  }
  mv -T "$making" "$root"
  rm -f "$making.log"
  echo "The Debian 13 root was made in $((SECONDS - started)) s"
}

# Installs in the root what it lacks of Wine 10 and of what Wine draws with,
# and generates its locales: all of it in a root being made, and in a root
# made earlier what has been added to the lists since.
qorvel_complete_wine10_root() {  # root
  local root=$1 missing=() package
  for package in wine wine32:i386 wine64 "${qorvel_wine_rendering_packages[@]}"; do
    chroot "$root" dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      missing+=("$package")
  done
  if ((${#missing[@]})); then
    qorvel_host_change "installing ${missing[*]} in $root" \
      "the Windows tests run under its Wine 10 as under this machine's Wine" || return 1
    # From the clone, with no prefix named: the root sees nothing else.
    (cd "$qorvel_tools/.." && unset WINEPREFIX && QORVEL_WINE_ROOT=$root cmake/in-wine-root sh -c '
      dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
      apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null' \
      sh "${missing[@]}") || return 1
  fi
  qorvel_generate_locales "$root"
}

# What the demo and the tests need. Without qemu-i386 the commands say what
# they cannot do: the tests fail, the demo shows the 64-bit build.
qorvel_prepare_host() {
  qorvel_install_packages
  qorvel_generate_locales ""
  qorvel_install_qemu_i386 || true
}

# What the tests need besides: without the Debian 13 root, the tests under
# Wine 10 fail, saying so.
qorvel_prepare_host_for_tests() {
  qorvel_prepare_host
  qorvel_make_wine10_root && qorvel_complete_wine10_root "$qorvel_wine10_root" || true
}

# A disk that fills up, for the tests of a full disk; root only, as a mount
# is. Answers 1, changing nothing, for another user.
qorvel_mount_small_disk() {  # folder
  [ "$(id -u)" = 0 ] || return 1
  mkdir -p "$1"
  mountpoint -q "$1" && return 0
  qorvel_host_change "mounting a 416 KiB tmpfs on $1 until the tests end" \
    "the tests of a full disk need a disk that fills up" || return 1
  mount -t tmpfs -o size=416k,mode=755 tmpfs "$1"
}

qorvel_unmount_small_disk() {  # folder
  mountpoint -q "$1" || return 0
  echo "Changing this machine back: unmounting the small disk on $1"
  umount "$1"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  qorvel_prepare_host_for_tests
fi
