#!/usr/bin/env bash
# The Voltaro page's share of one core while idle (goal 5 %); see
# scripts/page_idle_cpu.sh. Run it on a quiet machine.
#
#   tests/voltaro/idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]
exec "$(dirname "$0")/../../scripts/page_idle_cpu.sh" "${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]}" \
  Voltaro "${2:-10}" "${3:-5}"
