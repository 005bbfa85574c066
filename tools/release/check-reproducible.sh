#!/usr/bin/env bash
# Builds the release from a copy of the tree at another path, and fails
# unless it gives the same bytes as a second build of the same tree: by
# default another copy, built after the first at a path of another length;
# or the win32 build folder given, which the win32 presets build with the
# release's own flags (the test command passes its build/win32, whose
# program it has just tested). It fails too where the checksum file beside
# either zip is missing or does not match it.
#
#   check-reproducible.sh [win32-build-folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
version=$(head -n1 VERSION)

# Paths of different lengths: a build path left anywhere in the program
# shifts what follows it, and shows even where it would be cut or padded.
copies=(build/release-a/qorvel build/release-b/another-folder/qorvel)

build_copy() {  # folder
  rm -rf "$1"
  mkdir -p "$1"
  tar -c --exclude=./build --exclude=./dist --exclude=./.git . | tar -x -C "$1"
  if ! bash "$1/tools/release.sh" >"$1.log" 2>&1; then
    cat "$1.log" >&2
    echo "release: the build in $1 failed" >&2
    exit 1
  fi
}

# The program, its debug information, the zip and the checksum file beside
# it, of each build.
zip=Qorvel-$version.zip
sums=Qorvel-$version-SHA256SUMS.txt
build_copy "${copies[0]}"
first=("${copies[0]}/build/release/app/Qorvel."{exe,debug} "${copies[0]}/dist/"{"$zip","$sums"})
if [ $# = 1 ]; then
  # A checksum file left by an earlier check would hide one not written.
  rm -f "build/release-b/$sums"
  bash tools/release/package.sh "$1" "build/release-b/$zip"
  second=("$1/app/Qorvel."{exe,debug} "build/release-b/"{"$zip","$sums"})
else
  build_copy "${copies[1]}"
  second=("${copies[1]}/build/release/app/Qorvel."{exe,debug} "${copies[1]}/dist/"{"$zip","$sums"})
fi

status=0
for built in "${first[2]}" "${second[2]}"; do
  bash tools/release/check-checksums-beside.sh "$built" || status=1
done
for i in 0 1 2 3; do
  if cmp "${first[i]}" "${second[i]}"; then
    echo "release: ${first[i]##*/} is the same in both builds: $(sha256sum <"${first[i]}" | cut -c1-64)"
  else
    echo "release: ${first[i]} differs from ${second[i]}" >&2
    status=1
  fi
done
exit "$status"
