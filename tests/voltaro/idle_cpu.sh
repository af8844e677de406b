#!/usr/bin/env bash
# How much processor the whole program takes with the Voltaro page shown and
# nothing touched (see scripts/page_idle_cpu.sh). Fails above the goal (5 %
# unless given).
#
#   tests/voltaro/idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]
set -euo pipefail
exec "$(dirname "$0")/../../scripts/page_idle_cpu.sh" "${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]}" \
  Voltaro 1 "${2:-10}" "${3:-5}"
