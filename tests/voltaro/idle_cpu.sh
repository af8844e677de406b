#!/usr/bin/env bash
# How much processor the whole program takes with the Voltaro page shown and
# nothing touched: starts korvantis under its own Xvfb, opens the Voltaro
# page, lets it settle, then reads the process's CPU time over a window.
# Prints the share of one core; fails above the goal (5 % unless given).
#
#   tests/voltaro/idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]
#
# Not part of the test suites: on a shared, busy machine the figure says as
# much about the neighbours as about the program. Run it on a quiet one.
set -euo pipefail

BUILD="$(cd "${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]}" && pwd)"
SECONDS_TO_MEASURE="${2:-10}"
GOAL="${3:-5}"
PROGRAM="$BUILD/app/korvantis"
[ -x "$PROGRAM" ] || { echo "idle_cpu: build korvantis in $BUILD first" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is missing" >&2; exit 1; }
done

source "$(dirname "$0")/../../scripts/private_display.sh"

(cd "$WORK" && exec "$PROGRAM") &
APP_PID=$!
WINDOW=$(xdotool search --sync --name '^Korvantis$' | head -n1)
sleep 1
# The Voltaro button is the second of the navigation column.
xdotool mousemove --window "$WINDOW" 100 124 click 1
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
echo "idle_cpu: the Voltaro page idles at ${percent} % of one core over ${SECONDS_TO_MEASURE} s (goal ${GOAL} %)"
awk -v p="$percent" -v g="$GOAL" 'BEGIN { exit !(p <= g) }'
