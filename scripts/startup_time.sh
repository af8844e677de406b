#!/usr/bin/env bash
# How long the program takes from its start to a painted window, held side
# by side against a bare Qt window of the same size: both run ROUNDS times
# in turn under one Xvfb, and for each the script prints the median wall
# time (start to the window's pixels on the screen, seen by window_probe)
# and the median processor time of the process up to its paint (all its
# threads, from its own trace), then the ratios program / bare window.
# With TRACE=1 it also prints the program's start-up marks of the last
# round, so one can see where the time went. With TEXT_FLOOR=1 the rounds
# also start the bare window showing a paragraph (korvantis_bare_window
# --text), the floor for a window that shows any text, and the program is
# held against that too.
#
#   scripts/startup_time.sh BUILD_DIR [ROUNDS]
#
# Not part of the test suites: the figures depend on the machine's load,
# which is why the two programs alternate and medians are compared.
set -euo pipefail

USAGE="usage: startup_time.sh BUILD_DIR [ROUNDS]"
BUILD="$(cd "${1:?$USAGE}" && pwd)"
ROUNDS="${2:-7}"
PROGRAM="$BUILD/app/korvantis"
BARE="$BUILD/tests/app/korvantis_bare_window"
PROBE="$BUILD/tests/app/korvantis_window_probe"
for binary in "$PROGRAM" "$BARE" "$PROBE"; do
  [ -x "$binary" ] || { echo "startup_time: build $(basename "$binary") in $BUILD first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup_time: Xvfb is missing" >&2; exit 1; }

source "$(dirname "$0")/private_display.sh"

median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One start: prints "WALL_MS CPU_MS" and leaves the trace in $WORK/trace;
# LINGER seconds more let the marks after the paint come too, and ARGS go
# to the binary.
run_once() {
  local binary=$1 linger=${2:-0} start_ns wall cpu
  shift $(($# < 2 ? $# : 2))
  rm -f "$WORK/trace"
  start_ns=$(date +%s%N)
  (cd "$WORK" && KORVANTIS_TRACE=1 XDG_CONFIG_HOME="$WORK/config" exec "$binary" "$@" 2>"$WORK/trace") &
  APP_PID=$!
  wall=$("$PROBE" painted "$start_ns" 5,300=184080 600,300=FFFFFF | sed -n 's/^painted_ms=//p')
  for _ in $(seq 200); do
    grep -q '^korvantis-trace painted ' "$WORK/trace" 2>/dev/null && break
    sleep 0.02
  done
  sleep "$linger"
  cpu=$(awk '$2 == "painted" { sub("cpu_us=", "", $4); printf "%.1f", $4 / 1000 }' "$WORK/trace")
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
  [ -n "$wall" ] && [ -n "$cpu" ] || { echo "startup_time: $(basename "$binary") did not paint" >&2; exit 1; }
  echo "$wall $cpu"
}

# Both once, unmeasured: the libraries and fonts in the page cache.
run_once "$BARE" >/dev/null
run_once "$PROGRAM" >/dev/null

: >"$WORK/bare" && : >"$WORK/program"
for round in $(seq "$ROUNDS"); do
  # Alternating which goes first, so neither always follows the other.
  if [ $((round % 2)) -eq 1 ]; then
    run_once "$BARE" >>"$WORK/bare"
    run_once "$PROGRAM" >>"$WORK/program"
    [ "${TEXT_FLOOR:-0}" = 1 ] && run_once "$BARE" 0 --text >>"$WORK/text"
  else
    [ "${TEXT_FLOOR:-0}" = 1 ] && run_once "$BARE" 0 --text >>"$WORK/text"
    run_once "$PROGRAM" >>"$WORK/program"
    run_once "$BARE" >>"$WORK/bare"
  fi
done

bare_wall=$(cut -d' ' -f1 "$WORK/bare" | median)
bare_cpu=$(cut -d' ' -f2 "$WORK/bare" | median)
program_wall=$(cut -d' ' -f1 "$WORK/program" | median)
program_cpu=$(cut -d' ' -f2 "$WORK/program" | median)
echo "startup_time: medians of $ROUNDS starts each, start to painted window"
echo "  bare Qt window: wall ${bare_wall} ms, cpu ${bare_cpu} ms   (each: $(tr '\n' ' ' <"$WORK/bare"))"
echo "  korvantis:      wall ${program_wall} ms, cpu ${program_cpu} ms   (each: $(tr '\n' ' ' <"$WORK/program"))"
awk -v pw="$program_wall" -v bw="$bare_wall" -v pc="$program_cpu" -v bc="$bare_cpu" \
  'BEGIN { printf "  ratio korvantis / bare: wall %.2fx, cpu %.2fx\n", pw / bw, pc / bc }'
if [ "${TEXT_FLOOR:-0}" = 1 ]; then
  text_wall=$(cut -d' ' -f1 "$WORK/text" | median)
  text_cpu=$(cut -d' ' -f2 "$WORK/text" | median)
  echo "  bare window with text: wall ${text_wall} ms, cpu ${text_cpu} ms   (each: $(tr '\n' ' ' <"$WORK/text"))"
  awk -v tw="$text_wall" -v bw="$bare_wall" -v tc="$text_cpu" -v bc="$bare_cpu" -v pw="$program_wall" -v pc="$program_cpu" \
    'BEGIN { printf "  ratio text / bare: wall %.2fx, cpu %.2fx;  korvantis / text: wall %.2fx, cpu %.2fx\n", tw / bw, tc / bc, pw / tw, pc / tc }'
fi

if [ "${TRACE:-0}" = 1 ]; then
  echo "  korvantis start-up marks of one more start (ms since the first mark, wall and cpu):"
  run_once "$PROGRAM" 2 >/dev/null
  awk '/^korvantis-trace / {
         ns = $(NF - 1); cpu = $NF; sub("real_ns=", "", ns); sub("cpu_us=", "", cpu)
         what = $2; for (i = 3; i < NF - 1; ++i) what = what " " $i
         if (first == "") first = ns
         printf "    %-28s wall %7.1f  cpu %7.1f\n", what, (ns - first) / 1e6, cpu / 1000
       }' "$WORK/trace"
fi
