#!/usr/bin/env bash
# Fails unless the checksum file published beside a release zip is there and
# tells the truth: its first line is the zip's own checksum under the zip's
# name, and the lines after it are the zip's SHA256SUMS, the checksums of
# the files inside. The zip's own SHA256SUMS only proves the unpacking; the
# file beside it is what a download is checked against.
#
#   check-checksums-beside.sh dist/Qorvel-<version>.zip
set -euo pipefail
zip=$1
sums=${zip%.zip}-SHA256SUMS.txt

if [ ! -f "$sums" ]; then
  echo "release: no checksum file beside $zip: $sums is missing" >&2
  exit 1
fi
expected=$(cd "$(dirname "$zip")" && sha256sum "$(basename "$zip")" && unzip -p "$(basename "$zip")" SHA256SUMS)
if [ "$(cat "$sums")" != "$expected" ]; then
  echo "release: $sums does not match $zip; it should read:" >&2
  echo "$expected" >&2
  exit 1
fi
echo "release: $(basename "$sums") beside the zip matches it"
