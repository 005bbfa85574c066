#!/usr/bin/env bash
# The checksum file published beside the release zip: package.sh writes it in
# sha256sum's form, and the release check fails where it is missing or does
# not tell the truth about the zip.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A win32 build folder as package.sh reads it; any bytes stand for the program.
mkdir -p "$work/build/app"
printf 'a stand-in for Qorvel.exe\n' >"$work/build/app/Qorvel.exe"
zip=Qorvel-1.2.3.zip
sums=Qorvel-1.2.3-SHA256SUMS.txt

pack() {  # folder
  rm -rf "$1"
  mkdir -p "$1"
  bash "$source_dir/tools/release/package.sh" "$work/build" "$1/$zip"
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Unpacked beside it, the published file checks the zip and each file in it.
pack "$work/unpacked"
(cd "$work/unpacked" && unzip -q "$zip" && sha256sum --check --strict --quiet "$sums") ||
  fail "sha256sum --check of $sums beside the unpacked zip"
[ "$(head -n1 "$work/unpacked/$sums")" = "$(cd "$work/unpacked" && sha256sum "$zip")" ] ||
  fail "the first line of $sums is not the zip's own checksum"

# What spoils a packed folder, one way per case; each runs in the folder.
as_packed() { :; }
without_the_file() { rm "$sums"; }
with_the_zip_changed_after() { printf x >>"$zip"; }
with_another_zips_name() { sed -i "s/$zip/Qorvel-1.2.4.zip/" "$sums"; }
with_a_file_inside_of_another_checksum() {
  sed -i '$d' "$sums"
  echo "$(echo other | sha256sum | cut -c1-64)  readme.txt" >>"$sums"
}
with_the_files_inside_left_out() { sed -i '2,$d' "$sums"; }

# Each case: the spoiling, and the words the check must say; none where it
# must pass.
cases=(
  "as_packed|"
  "without_the_file|is missing"
  "with_the_zip_changed_after|does not match"
  "with_another_zips_name|does not match"
  "with_a_file_inside_of_another_checksum|does not match"
  "with_the_files_inside_left_out|does not match"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name says <<<"$case"
  folder=$work/case
  pack "$folder"
  (cd "$folder" && "$name")
  if output=$(bash "$source_dir/tools/release/check-checksums-beside.sh" "$folder/$zip" 2>&1); then
    [ -z "$says" ] || fail "$name: the check passed"
  elif [ -z "$says" ]; then
    fail "$name: the check failed: $output"
  elif [[ $output != *"$says"* ]]; then
    fail "$name: the check did not say \"$says\": $output"
  fi
done

[ "$failures" = 0 ] && echo "every case passed"
