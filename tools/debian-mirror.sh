# Sourced: which Debian mirror this machine's apt sources use. Reads only.

# The first mirror that the apt sources use for the release itself
# (one-line sources.list or deb822 .sources), with the keyring its entry
# names, if any: "mirror keyring".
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

# Whether some apt source names the suite already.
qorvel_apt_knows_suite() {  # suite
  grep -rqsw -- "$1" /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}
