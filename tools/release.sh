#!/usr/bin/env bash
# The release command: on a Debian 12 machine, as root, builds the shipped
# 32-bit Qorvel.exe afresh in a build folder of its own and writes
# dist/Qorvel-<version>.zip: the program, the player's guide and the
# checksums of both. The same tree gives the same bytes wherever and
# whenever it is built, so anyone can check a published zip by building it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare-host.sh

qorvel_install_packages
version=$(head -n1 VERSION)
build=build/release
rm -rf "$build"
cmake --preset win32 -B "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target qorvel -j2 >/dev/null

files=$build/zip
mkdir -p "$files"
cp "$build/app/Qorvel.exe" "$files/"
bash tools/release/write-guide.sh docs/players-guide.txt "$version" >"$files/readme.txt"
(cd "$files" && sha256sum Qorvel.exe readme.txt >SHA256SUMS)

# The zip keeps no time, owner or permission of this machine: every file gets
# the same date and mode, in a fixed order, with no extra fields.
chmod 644 "$files"/*
TZ=UTC touch -d '2000-01-01 00:00:00' "$files"/*
mkdir -p dist
zip=$PWD/dist/Qorvel-$version.zip
rm -f "$zip"  # zip adds to an archive that exists
(cd "$files" && TZ=UTC zip -q -X -D "$zip" Qorvel.exe readme.txt SHA256SUMS)
sha256sum "dist/Qorvel-$version.zip"
