#!/usr/bin/env bash
# How much processor the whole program takes with the Calidor page shown and
# nothing touched; fails above 3 % of one core unless another goal is given.
# The Voltaro's script does the measuring (see there).
#
#   tests/calidor/idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]
set -euo pipefail
IDLE_PAGE_INDEX=6 IDLE_PAGE_NAME=Calidor exec "$(dirname "$0")/../voltaro/idle_cpu.sh" "${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS] [GOAL_PERCENT]}" "${2:-10}" "${3:-3}"
