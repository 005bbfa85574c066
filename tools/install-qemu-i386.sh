#!/usr/bin/env bash
# Installs qemu-i386, which runs 32-bit x86 Linux programs on a kernel that
# runs no 32-bit code: Wine's 32-bit loader among them. Debian 12's own qemu
# (7.2) takes minutes to bring up a 32-bit Wine program; the one in the
# release's backports suite takes seconds. Sourced by install-packages.sh.
set -euo pipefail

# The first Debian mirror that the machine's apt sources use for the
# release itself (one-line sources.list or deb822 .sources), with the
# keyring its entry names, if any: "mirror keyring".
qorvel_debian_mirror() {
  local codename=$1 file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
      awk -v suite="$codename" '$1 == "deb" && $3 == suite { print $2; exit }'
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v suite="$codename" '
      function stanza_end() {
        if (types ~ /(^| )deb( |$)/ && suites ~ ("(^| )" suite "( |$)") && uris != "") {
          split(uris, first, " ")
          print first[1], keyring
          exit
        }
        types = suites = uris = keyring = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { stanza_end(); next }
      /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
      /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
      /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
      /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); keyring = $0 }
      END { stanza_end() }' "$file"
  done | head -n1
}

# Adds the release's backports suite, from the mirror the machine already
# uses, unless some source names it already. apt installs nothing from it
# unless asked to by name.
qorvel_add_backports() {
  local codename mirror keyring
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  if grep -rqsw -- "$codename-backports" /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources; then
    return 0
  fi
  read -r mirror keyring <<<"$(qorvel_debian_mirror "$codename")"
  if [ -z "$mirror" ]; then
    echo "No Debian mirror for $codename in the apt sources: cannot add $codename-backports" >&2
    return 1
  fi
  {
    echo "Types: deb"
    echo "URIs: $mirror"
    echo "Suites: $codename-backports"
    echo "Components: main"
    if [ -n "$keyring" ]; then echo "Signed-By: $keyring"; fi
  } >"/etc/apt/sources.list.d/$codename-backports.sources"
  echo "Added $codename-backports from $mirror"
  apt-get update -qq
}

qorvel_install_qemu_i386() {
  local installed codename
  installed=$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null || true)
  if [ -n "$installed" ] && dpkg --compare-versions "$installed" ge 1:10; then
    return 0
  fi
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  qorvel_add_backports || return 1
  echo "Installing qemu-user from $codename-backports"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -t "$codename-backports" qemu-user >/dev/null
}
