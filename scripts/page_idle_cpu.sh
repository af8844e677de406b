#!/usr/bin/env bash
# How much processor the whole program takes with one page shown and
# nothing touched: starts korvantis under its own Xvfb, opens the page, lets
# it settle, then reads the process's CPU time over ROUNDS windows of
# SECONDS each. Prints the share of one core for each window and their
# median; fails when the median is above the goal (5 % unless given).
#
#   scripts/page_idle_cpu.sh BUILD_DIR PAGE [SECONDS] [GOAL_PERCENT] [ROUNDS]
#
# With THREADS=1 it then shows one more window thread by thread: each
# thread's share of one core and how often a second it was put on a
# processor, which is how often it woke.
#
# PAGE is a navigation button's name: Voltaro, Shuntex, Clipora, Corvane,
# Solvane or Calidor.
#
# Not part of the test suites: on a shared, busy machine the figure says as
# much about the neighbours as about the program. Run it on a quiet one; a
# virtual machine's figures still wander by a factor of two from one window
# to the next, which is what the median of several windows is for.
#
# On a virtual machine with two processors, a thread that wakes a thread on
# the other processor can cost several times more in some spells of a few
# seconds than in others, while the frames and the pixels stay the same; a
# page that shows fifty frames a second, each handed from thread to thread,
# then measures at five to ten times its usual share. Run under
# `taskset -c 0` (the program and its Xvfb on one processor) to take the
# program's own cost without those spells.
set -euo pipefail

USAGE="usage: page_idle_cpu.sh BUILD_DIR PAGE [SECONDS] [GOAL_PERCENT] [ROUNDS]"
BUILD="$(cd "${1:?$USAGE}" && pwd)"
PAGE="${2:?$USAGE}"
SECONDS_TO_MEASURE="${3:-10}"
GOAL="${4:-5}"
ROUNDS="${5:-1}"
PROGRAM="$BUILD/app/korvantis"
[ -x "$PROGRAM" ] || { echo "idle_cpu: build korvantis in $BUILD first" >&2; exit 1; }
# The navigation column from the top.
PAGES=(Welcome Voltaro Shuntex Clipora Corvane Solvane Calidor)
INDEX=""
for i in "${!PAGES[@]}"; do [ "${PAGES[$i]}" = "$PAGE" ] && INDEX=$i; done
[ -n "$INDEX" ] || { echo "idle_cpu: no page $PAGE; one of ${PAGES[*]}" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is missing" >&2; exit 1; }
done

source "$(dirname "$0")/private_display.sh"

(cd "$WORK" && exec "$PROGRAM") &
APP_PID=$!
WINDOW=$(xdotool search --sync --name '^Korvantis$' | head -n1)
sleep 1
# A navigation button's centre, in window coordinates.
xdotool mousemove --window "$WINDOW" 100 $((50 * (INDEX + 1) + 24)) click 1
sleep 3

# Time on a processor, in nanoseconds, thread by thread ("TID NS"): the
# scheduler's own count, since the user and system times of /proc/PID/stat
# are sampled at the timer tick, which a program that wakes in step with it
# can dodge or hit every time. A thread takes its count with it when it
# ends, so one sum over the threads could come out short, even below zero.
cpu_ns() {
  for task in /proc/"$APP_PID"/task/*; do
    read -r cpu _ <"$task/schedstat" 2>/dev/null && echo "${task##*/} $cpu"
  done
}
# One window's share of one core, in percent: what each thread took in it,
# all of it for a thread that started meanwhile; a thread that ended
# meanwhile is left out.
measure() {
  local start_ns end_ns
  cpu_ns >"$WORK/cpu_before"
  start_ns=$(date +%s%N)
  sleep "$SECONDS_TO_MEASURE"
  cpu_ns >"$WORK/cpu_after"
  end_ns=$(date +%s%N)
  awk -v ns=$((end_ns - start_ns)) 'NR == FNR { before[$1] = $2; next }
       { t += $2 - before[$1] }
       END { printf "%.2f", 100 * t / ns }' "$WORK/cpu_before" "$WORK/cpu_after"
}

figures=()
for _ in $(seq "$ROUNDS"); do figures+=("$(measure)"); done
percent=$(printf '%s\n' "${figures[@]}" | sort -g | awk '{ v[NR] = $1 } END { printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
lowest=$(printf '%s\n' "${figures[@]}" | sort -g | head -n1)
echo "idle_cpu: the $PAGE page idles at ${percent} % of one core (median of ${ROUNDS} x ${SECONDS_TO_MEASURE} s, lowest ${lowest}: ${figures[*]}; goal ${GOAL} %)"
if [ "${THREADS:-0}" = 1 ]; then
  # TID NAME CPU_NS RUNS for every thread.
  threads() {
    for task in /proc/"$APP_PID"/task/*; do
      read -r cpu _ runs <"$task/schedstat" 2>/dev/null || continue
      echo "${task##*/} $(tr ' ' '_' <"$task/comm") $cpu $runs"
    done
  }
  threads >"$WORK/threads_before"
  sleep "$SECONDS_TO_MEASURE"
  threads >"$WORK/threads_after"
  echo "idle_cpu: by thread over ${SECONDS_TO_MEASURE} s (share of one core, runs a second):"
  awk -v s="$SECONDS_TO_MEASURE" 'NR == FNR { cpu[$1] = $3; runs[$1] = $4; next }
       ($1 in cpu) { printf "  %-18s %6.2f %%  %7.1f /s\n", $2, 100 * ($3 - cpu[$1]) / (s * 1e9), ($4 - runs[$1]) / s }' \
    "$WORK/threads_before" "$WORK/threads_after"
fi
awk -v p="$percent" -v g="$GOAL" 'BEGIN { exit !(p <= g) }'
