#!/usr/bin/env bash
# The Clipora page's share of one core while idle on its sweeping Standart
# screen (goal 3 %); see scripts/page_idle_cpu.sh. Run it on a quiet machine.
#
#   tests/clipora/idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]
exec "$(dirname "$0")/../../scripts/page_idle_cpu.sh" "${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]}" \
  Clipora "${2:-10}" "${3:-3}"
