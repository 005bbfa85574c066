#!/usr/bin/env bash
# The shipped build on the game's minimum processor, a Pentium II, which has
# no SSE: a first start, a swap and a restore, with every 32-bit program
# (Qorvel, the game, the probe and Wine's own) run by qemu-i386 as one
# (QEMU_CPU=pentium2, through cmake/with-qemu-i386). An instruction that a
# Pentium II lacks stops the program where it runs, unless the code asked
# the processor first.
#
# In a 32-bit prefix of its own (QORVEL_PENTIUM_II_PREFIX), whose session
# this case begins: the session's first program, wineboot, tells every later
# program which processor features there are, and Wine's own libraries pick
# their code by that. In a 64-bit prefix that wineboot is 64-bit Wine's, on
# the machine's own processor, and the Pentium II would be told it has SSE2.
#
# Skips (code 77), saying why, where qemu-i386's namespace cannot work.
set -euo pipefail

source "$(dirname "$0")/../../tools/wine.sh"
# The floor is Qorvel's own code's, whichever Wine runs it: the case runs
# under this machine's Wine, whose prefix it was given.
if [ -n "${QORVEL_WINE_ROOT:-}" ]; then
  echo "SKIPPED (as_a_pentium_ii): it runs under this machine's Wine, not the root folder's"
  exit 77
fi
cannot=$(qorvel_why_no_qemu_i386_namespace)
if [ -n "$cannot" ]; then
  echo "SKIPPED (as_a_pentium_ii): $cannot"
  exit 77
fi
# Installed on every machine by tools/prepare-host.sh: its absence is a fault.
qemu_version=$(qemu-i386 --version 2>/dev/null | sed -n 's/^qemu-i386 version \([0-9]*\)\..*/\1/p')
if [ -z "$qemu_version" ] || ((qemu_version < 10)); then
  echo "FAIL (as_a_pentium_ii): needs qemu-i386 10 or later (tools/prepare-host.sh installs it)" >&2
  exit 1
fi
: "${QORVEL_PENTIUM_II_PREFIX:?must name a 32-bit Wine prefix made as a Pentium II (qorvel_make_pentium_ii_prefix of tools/wine.sh)}"
: "${GUI_SSE_INSTRUCTION:?}"

export WINEPREFIX=$QORVEL_PENTIUM_II_PREFIX QORVEL_WINE=/usr/lib/wine/wine
export QORVEL_I386_BY_QEMU=1 QEMU_CPU=pentium2
source "$(dirname "$0")/harness.sh"

# The processor that the programs meet. qemu's own model, without QEMU_CPU,
# runs SSE: the Pentium II's refusal shows that QEMU_CPU reaches every
# program, and the system's answer that the session began as a Pentium II.
check_processor() {
  check_equal "an SSE instruction as a Pentium II" \
    $'illegal instruction\nthe system reports no SSE' "$(sse_instruction)"
  check_equal "an SSE instruction on qemu's own processor" ran \
    "$(unset QEMU_CPU && sse_instruction | sed -n 1p)"
}

# Its lines, which the C runtime ends as Windows does.
sse_instruction() {
  wine_quietly "$GUI_SSE_INSTRUCTION" | tr -d '\r'
}

# The records of the backups, as Qorvel summed them up as a Pentium II.
check_records() {
  local folder
  for folder in "${backup_folder[@]}"; do
    (cd "$actors/$folder" && sha256sum --check --strict --quiet originals.sha256) ||
      fail "$actors/$folder/originals.sha256 does not check out"
  done
}

begin_case
# Its session ends with it: its programs are all of this prefix.
trap 'end_case; "$GUI_WINE_RUN" wineserver -k 2>/dev/null || true' EXIT
check_processor

make_game
originals=$(actors_digest "${ghost_costumes[@]}" "${niobe_costumes[@]}")
models=$(actors_digest "${model_files[@]}")

# The first start backs up every original, with its record.
start_qorvel
find_window
screenshot first-start
check_costumes ghost backup
check_costumes niobe backup
check_records

# A swap: a character chosen in each list.
select_field "${ghost_list[@]}"
xdo type ag
select_field "${niobe_list[@]}"
xdo type tw
wait_for_equal "the lists after typing" $'7|agent Jackson\n6|twins' read_lists
click_at "${ok_and_play[@]}"
wait_for_exit
check_costumes ghost AgentJackson.dcx
check_costumes niobe Twin01.dcx
check_game_started_once
rm "$game/game-started.txt"

# A restore: nothing chosen, so both heroes get their originals back.
start_qorvel
find_window
screenshot restore
click_at "${ok_and_play[@]}"
wait_for_exit
check_equal "the costumes after the restore" "$originals" \
  "$(actors_digest "${ghost_costumes[@]}" "${niobe_costumes[@]}")"
check_equal "the models after the runs" "$models" "$(actors_digest "${model_files[@]}")"
check_records
check_game_started_once
