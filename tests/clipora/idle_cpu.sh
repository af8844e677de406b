#!/usr/bin/env bash
# How much processor the whole program takes with the Clipora page shown on
# its sweeping Standart screen and nothing touched (see
# scripts/page_idle_cpu.sh). Fails above the goal (3 % unless given).
#
#   tests/clipora/idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]
set -euo pipefail
exec "$(dirname "$0")/../../scripts/page_idle_cpu.sh" "${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]}" \
  Clipora 3 "${2:-10}" "${3:-3}"
