#!/usr/bin/env bash
# How much of one core the real program uses while it idles on each page,
# under Xvfb: starts korvantis, shows the page, lets it settle, then reads
# the process's CPU time over a window of wall time.
#
#   scripts/measure/idle_cpu.sh BUILD_DIR [SECONDS] [PAGE...]
#
# Pages are numbered as in the navigation column (0 Welcome ... 6 Calidor).
set -euo pipefail

BUILD="$(cd "${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS] [PAGE...]}" && pwd)"
SECONDS_PER_PAGE=${2:-10}
shift $(($# >= 2 ? 2 : 1))
PAGES=("$@")
[ ${#PAGES[@]} -gt 0 ] || PAGES=(0 1 2 3 4 5 6)
PROGRAM="$BUILD/app/korvantis"
PAGE_NAMES=(Welcome Voltaro Shuntex Clipora Corvane Solvane Calidor)

source "$(dirname "$0")/../private_display.sh"

(cd "$WORK" && exec "$PROGRAM") &
APP_PID=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Korvantis$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "idle_cpu: the window did not appear" >&2; exit 1; }

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$APP_PID/stat"; }

for page in "${PAGES[@]}"; do
  xdotool mousemove --window "$window" 100 $((50 * (page + 1) + 24)) click 1
  sleep 3
  before=$(cpu_ticks)
  start_ns=$(date +%s%N)
  sleep "$SECONDS_PER_PAGE"
  after=$(cpu_ticks)
  end_ns=$(date +%s%N)
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v ns=$((end_ns - start_ns)) -v name="${PAGE_NAMES[$page]}" \
    'BEGIN { printf "%-8s %5.2f%% of one core\n", name, 100 * t / hz / (ns / 1e9) }'
done
