#!/usr/bin/env bash
# Prints the player's guide as readme.txt ships it: the version filled in,
# UTF-8 with a byte order mark and CRLF line ends, the form in which every
# Notepad shows its Russian half.
set -euo pipefail
guide=$1 version=$2

printf '\xef\xbb\xbf'
sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$guide"
