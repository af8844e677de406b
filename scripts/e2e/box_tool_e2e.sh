#!/usr/bin/env bash
# korvantis-box as a technician runs it, against the simulated box: every
# command, the exit codes, list with a box that never answers, an image from
# a file and one dropped into the user's firmware folder, the progress bar on
# a terminal and Ctrl+C in the middle of a flash. Prints how long list took
# with the silent box and how long a flash of the test image took.
#
#   scripts/e2e/box_tool_e2e.sh BUILD_DIR
set -euo pipefail

BUILD="$(cd "${1:?usage: box_tool_e2e.sh BUILD_DIR}" && pwd)"
TOOL="$BUILD/tools/box_tool/korvantis-box"
[ -x "$TOOL" ] || { echo "box_tool_e2e: build korvantis-box first" >&2; exit 1; }
command -v script >/dev/null || { echo "box_tool_e2e: script (bsdutils) is missing" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# No image of the user's may get in the way.
export XDG_DATA_HOME="$WORK/data"

fail() {
  echo "box_tool_e2e: $*" >&2
  exit 1
}

# run EXPECTED_STATUS ARGS...: runs the tool, keeps its output in OUT and ERR.
run() {
  local expected=$1 status=0
  shift
  "$TOOL" "$@" >"$WORK/out" 2>"$WORK/err" || status=$?
  OUT="$(cat "$WORK/out")"
  ERR="$(cat "$WORK/err")"
  [ "$status" -eq "$expected" ] || fail "korvantis-box $*: exit $status, not $expected; stderr: $ERR"
}

run 0 --version
[[ "$OUT" == "korvantis-box "* ]] || fail "--version says '$OUT'"
run 0 --help
[[ "$OUT" == *Usage:*flash* ]] || fail "--help says '$OUT'"
run 2 reboot
[[ "$ERR" == *"unknown command 'reboot'"* ]] || fail "an unknown command: '$ERR'"
echo "  --version, --help and a wrong command line"

run 0 --simulated-box=0x105,app status
[ "$OUT" = $'Online\nmodel 0x105' ] || fail "status says '$OUT'"
run 0 --simulated-box=0x401,boot list
[ "$OUT" = "0  Boot Mode  model 0x401" ] || fail "list says '$OUT'"
run 0 --simulated-box=0x402,app boot
[ "$OUT" = "Boot Mode" ] && [ "$ERR" = "Box return to boot mode!" ] || fail "boot says '$OUT' / '$ERR'"
echo "  status, list and boot"

# A box that never answers costs list a short wait, not the greeting's 7.5 s.
start_ns=$(date +%s%N)
run 0 --simulated-box=0x105,silent list
list_ms=$((($(date +%s%N) - start_ns) / 1000000))
[[ "$OUT" == "0  not answering  "* ]] || fail "list with a silent box says '$OUT'"
[ "$list_ms" -lt 1000 ] || fail "list with a silent box took ${list_ms} ms"
echo "  list with a silent box: ${list_ms} ms"

start_ns=$(date +%s%N)
run 0 --simulated-box=0x105,app flash
flash_ms=$((($(date +%s%N) - start_ns) / 1000000))
[[ "$ERR" == *"Box return to boot mode!"*"Flash Progress...8/8"*"Flash complete,Reconnecting..."* ]] ||
  fail "flash gave the lines '$ERR'"
[ "$OUT" = $'Online\nmodel 0x105' ] || fail "flash ended with '$OUT'"
echo "  flash of an application box through its boot loader: ${flash_ms} ms"

head -c 3000 /dev/urandom >"$WORK/new.bin"
run 0 --simulated-box=0x105,boot flash --image "$WORK/new.bin"
[[ "$ERR" == *"Flash Progress...2/2"* ]] || fail "a 3000-byte image is not two pages: '$ERR'"
: >"$WORK/empty.bin"
for bad in "$WORK/empty.bin" "$WORK/missing.bin"; do
  run 1 --simulated-box=0x105,boot flash --image "$bad"
  [[ "$ERR" == *"Load source code failed!" ]] || fail "flash --image $bad: '$ERR'"
done
mkdir -p "$XDG_DATA_HOME/korvantis/firmware"
head -c 5000 /dev/urandom >"$XDG_DATA_HOME/korvantis/firmware/192.bin"
run 0 --simulated-box=0x401,boot flash
[[ "$ERR" == *"Flash Progress...8/8"* && "$ERR" != *"/16"* ]] ||
  fail "the image in the user's folder was not taken: '$ERR'"
echo "  images from a file and from the user's firmware folder; unusable ones refused"

# On a terminal the bar is drawn and ends full.
SHELL=/bin/sh script -qec "'$TOOL' --simulated-box=0x105,boot flash 2>/dev/null" /dev/null >"$WORK/tty" ||
  fail "flash on a terminal failed"
grep -q '100% 8/8' "$WORK/tty" || fail "no full progress bar on the terminal: $(tr '\r' '\n' <"$WORK/tty")"
echo "  the progress bar on a terminal"

# Ctrl+C in the middle of a long flash ends it after the page being written.
head -c 200000 /dev/urandom >"$WORK/long.bin"
"$TOOL" --simulated-box=0x105,boot flash --image "$WORK/long.bin" >/dev/null 2>"$WORK/err" &
flash_pid=$!
for _ in $(seq 100); do
  grep -q 'Flash Progress...2/' "$WORK/err" && break
  sleep 0.05
done
kill -INT "$flash_pid"
status=0
wait "$flash_pid" || status=$?
[ "$status" -eq 1 ] && grep -qx 'Flash stopped!' "$WORK/err" ||
  fail "Ctrl+C during a flash: exit $status, $(tail -n 3 "$WORK/err")"
grep -q 'Flash Progress...98/98' "$WORK/err" && fail "Ctrl+C did not stop the flash"
echo "  Ctrl+C stopped the flash after $(grep -c 'Flash Progress' "$WORK/err") of 98 pages"

# Without the simulation: no box on this machine's bus (or one held by
# somebody else) is exit status 3.
status=0
"$TOOL" status >/dev/null 2>"$WORK/err" || status=$?
if [ "$status" -eq 3 ]; then
  echo "  the real bus: $(cat "$WORK/err")"
else
  echo "  the real bus has a box: exit $status"
fi
echo "box_tool_e2e: passed"
