#!/usr/bin/env bash
# How much processor the whole program takes with one instrument page shown
# and nothing touched: starts korvantis under its own Xvfb, opens the page
# by its navigation button, lets it settle, then reads the process's CPU
# time over a window. Prints the share of one core; fails above the goal.
#
#   scripts/page_idle_cpu.sh BUILD_DIR PAGE_NAME NAV_INDEX SECONDS GOAL_PERCENT
#
# NAV_INDEX counts the navigation column from the welcome button (0). Not
# part of the test suites: on a shared, busy machine the figure says as much
# about the neighbours as about the program. Run it on a quiet one.
set -euo pipefail

BUILD="$(cd "${1:?usage: page_idle_cpu.sh BUILD_DIR PAGE_NAME NAV_INDEX SECONDS GOAL_PERCENT}" && pwd)"
PAGE="${2:?page name}"
NAV_INDEX="${3:?navigation index}"
SECONDS_TO_MEASURE="${4:?seconds}"
GOAL="${5:?goal in percent}"
PROGRAM="$BUILD/app/korvantis"
[ -x "$PROGRAM" ] || { echo "idle_cpu: build korvantis in $BUILD first" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is missing" >&2; exit 1; }
done

source "$(dirname "$0")/private_display.sh"

(cd "$WORK" && exec "$PROGRAM") &
APP_PID=$!
WINDOW=$(xdotool search --sync --name '^Korvantis$' | head -n1)
sleep 1
# Navigation buttons are 48 pixels high, 50 apart, the first at y 50.
xdotool mousemove --window "$WINDOW" 100 $((50 * (NAV_INDEX + 1) + 24)) click 1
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
