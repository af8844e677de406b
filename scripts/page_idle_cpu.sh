#!/usr/bin/env bash
# How much processor the whole program takes with one page shown and
# nothing touched: starts korvantis under its own Xvfb, opens the page, lets
# it settle, then reads the process's CPU time over a window. Prints the
# share of one core; fails above the goal (5 % unless given).
#
#   scripts/page_idle_cpu.sh BUILD_DIR PAGE [SECONDS] [GOAL_PERCENT]
#
# PAGE is a navigation button's name: Voltaro, Shuntex, Clipora, Corvane,
# Solvane or Calidor.
#
# Not part of the test suites: on a shared, busy machine the figure says as
# much about the neighbours as about the program. Run it on a quiet one.
set -euo pipefail

USAGE="usage: page_idle_cpu.sh BUILD_DIR PAGE [SECONDS] [GOAL_PERCENT]"
BUILD="$(cd "${1:?$USAGE}" && pwd)"
PAGE="${2:?$USAGE}"
SECONDS_TO_MEASURE="${3:-10}"
GOAL="${4:-5}"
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

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$APP_PID/stat"; }
before=$(cpu_ticks)
start_ns=$(date +%s%N)
sleep "$SECONDS_TO_MEASURE"
after=$(cpu_ticks)
end_ns=$(date +%s%N)

percent=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v ns=$((end_ns - start_ns)) \
  'BEGIN { printf "%.1f", 100 * (t / hz) / (ns / 1e9) }')
echo "idle_cpu: the $PAGE page idles at ${percent} % of one core over ${SECONDS_TO_MEASURE} s (goal ${GOAL} %)"
awk -v p="$percent" -v g="$GOAL" 'BEGIN { exit !(p <= g) }'
