#!/usr/bin/env bash
# The release command: on a Debian 12 machine, as root, builds the shipped
# 32-bit Qorvel.exe afresh in a build folder of its own and writes
# dist/Qorvel-<version>.zip: the program, the player's guide and the
# checksums of both; and beside it dist/Qorvel-<version>-SHA256SUMS.txt,
# published with the zip: the zip's checksum, then those of the files in it.
# The same tree gives the same bytes wherever and whenever it is built, so
# anyone can check a published zip by building it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/prepare-host.sh

qorvel_install_packages
version=$(head -n1 VERSION)
build=build/release
rm -rf "$build"
cmake --preset win32 -B "$build" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target qorvel -j2 >/dev/null

zip=dist/Qorvel-$version.zip
bash tools/release/package.sh "$build" "$zip"
cat "${zip%.zip}-SHA256SUMS.txt"
