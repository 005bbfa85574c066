#!/usr/bin/env bash
# Builds the release twice, one build after the other, from two copies of the
# tree at different paths, and fails unless both give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/../.."

# Paths of different lengths: a build path left anywhere in the program
# shifts what follows it, and shows even where it would be cut or padded.
copies=(build/release-a/qorvel build/release-b/another-folder/qorvel)
for copy in "${copies[@]}"; do
  rm -rf "$copy"
  mkdir -p "$copy"
  tar -c --exclude=./build --exclude=./dist --exclude=./.git . | tar -x -C "$copy"
  if ! bash "$copy/tools/release.sh" >"$copy.log" 2>&1; then
    cat "$copy.log" >&2
    echo "release: the build in $copy failed" >&2
    exit 1
  fi
done

version=$(head -n1 VERSION)
status=0
for file in build/release/app/Qorvel.exe build/release/app/Qorvel.debug "dist/Qorvel-$version.zip"; do
  if cmp "${copies[0]}/$file" "${copies[1]}/$file"; then
    echo "release: $file is the same in both builds: $(sha256sum <"${copies[0]}/$file" | cut -c1-64)"
  else
    echo "release: $file differs between ${copies[0]} and ${copies[1]}" >&2
    status=1
  fi
done
exit "$status"
