#!/usr/bin/env bash
# Windows XP SP3's loader refuses a program that imports a single function
# its system DLLs lack, before any of the program's code could fall back.
# This fails on every function that the program imports and that the
# MinGW-w64 headers declare only for a Windows newer than XP: the names
# called as functions in the headers preprocessed for Windows 10, less those
# preprocessed for XP (_WIN32_WINNT 0x0501).
#
# Usage: xp_imports.sh <program.exe> <the build's C++ compiler> <its objdump>
set -euo pipefail
program=$1 compiler=$2 objdump=$3

# The headers that declare each imported DLL's functions, by the DLL's name
# in capitals. msvcrt is left out: the C runtime's headers do not tell
# Windows releases apart, so they cannot judge its functions.
declare -A headers_of=(
  [KERNEL32.DLL]=windows.h
  [USER32.DLL]=windows.h
  [GDI32.DLL]=windows.h
  [COMCTL32.DLL]=commctrl.h
  [OLE32.DLL]=ole2.h
  [OLEAUT32.DLL]=ole2.h
)
unjudged=MSVCRT.DLL

# "DLL function" for each function imported by name, the DLL in capitals.
imports=$("$objdump" -p "$program" | awk -F'\t' '
  /^The Import Tables/ { inside = 1; next }
  /^[A-Z]/ { inside = 0 }
  inside && /^\tDLL Name: / { dll = toupper(substr($2, 11)) }
  inside && /^\t[0-9a-f]+\t/ { split($3, field, " "); print dll, field[2] }')
if [ -z "$imports" ]; then
  echo "no imports read from $program" >&2
  exit 1
fi

includes=""
for dll in $(awk '{ print $1 }' <<<"$imports" | sort -u); do
  if [ "$dll" = "$unjudged" ]; then continue; fi
  if [ -z "${headers_of[$dll]:-}" ]; then
    echo "$program imports $dll, whose headers this check does not know: add them to headers_of" >&2
    exit 1
  fi
  includes+="#include <${headers_of[$dll]}>"$'\n'
done

# Every name written before "(" in the headers preprocessed for that
# Windows release: the functions they declare, among other things.
names_for() {  # _WIN32_WINNT
  "$compiler" -E -P -x c++ -D_WIN32_WINNT="$1" -DWINVER="$1" - <<<"$includes" |
    tr '\n' ' ' | grep -oE '[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(' | tr -d '( \t' | sort -u
}
newer=$(comm -13 <(names_for 0x0501) <(names_for 0x0A00))
if [ -z "$newer" ]; then
  echo "the headers declare nothing for Windows 10 that they do not for XP: the check proves nothing" >&2
  exit 1
fi

beyond_xp=$(awk '{ print $2, $1 }' <<<"$imports" | sort | join - <(printf '%s\n' "$newer") || true)
if [ -n "$beyond_xp" ]; then
  echo "$program imports what Windows XP SP3 lacks (function, DLL):" >&2
  echo "$beyond_xp" >&2
  exit 1
fi
echo "$(wc -l <<<"$imports") imported functions, none declared only for a Windows newer than XP"
