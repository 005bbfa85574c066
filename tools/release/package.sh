#!/usr/bin/env bash
# Packs the Qorvel.exe of a win32 build folder with the player's guide and
# the checksums of both into a zip that keeps nothing of this machine, and
# writes beside the zip the checksum file that is published with it:
# <zip name>-SHA256SUMS.txt, in sha256sum's form, the zip's own checksum
# first, then the zip's SHA256SUMS (tools/release/check-checksums-beside.sh
# holds it to that).
#
#   package.sh <win32-build-folder> <folder>/Qorvel-<version>.zip
set -euo pipefail
build=$1 zip=$2
cd "$(dirname "$0")/../.."
version=$(head -n1 VERSION)

files=$build/zip
rm -rf "$files"
mkdir -p "$files"
cp "$build/app/Qorvel.exe" "$files/"
bash tools/release/write-guide.sh docs/players-guide.txt "$version" >"$files/readme.txt"
(cd "$files" && sha256sum Qorvel.exe readme.txt >SHA256SUMS)

# The zip keeps no time, owner or permission of this machine: every file gets
# the same date and mode, in a fixed order, with no extra fields.
chmod 644 "$files"/*
TZ=UTC touch -d '2000-01-01 00:00:00' "$files"/*
mkdir -p "$(dirname "$zip")"
zip=$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")
rm -f "$zip"  # zip adds to an archive that exists
(cd "$files" && TZ=UTC zip -q -X -D "$zip" Qorvel.exe readme.txt SHA256SUMS)

# What a download is checked against: a checksum inside the zip only proves
# the unpacking.
sums=${zip%.zip}-SHA256SUMS.txt
(cd "$(dirname "$zip")" && sha256sum "$(basename "$zip")") >"$sums"
cat "$files/SHA256SUMS" >>"$sums"
