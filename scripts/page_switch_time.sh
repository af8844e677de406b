#!/usr/bin/env bash
# How long a page switch takes in the real program: starts korvantis under
# its own Xvfb with its timing trace on, clicks every navigation button in
# turn ROUNDS times (the first round are first visits) and prints, for each
# page, the time from the click to the page's first whole paint (device
# pages: with a frame on the LCD) as the program's trace has it, and the
# time until window_probe saw the page's pixels on the screen.
#
#   scripts/page_switch_time.sh BUILD_DIR [ROUNDS]
#
# With MARKS=1 it first prints the trace marks of the switches, the time
# since the mark before each.
#
# Not part of the test suites; one display frame is 16.7 ms.
set -euo pipefail

USAGE="usage: page_switch_time.sh BUILD_DIR [ROUNDS]"
BUILD="$(cd "${1:?$USAGE}" && pwd)"
ROUNDS="${2:-5}"
PROGRAM="$BUILD/app/korvantis"
PROBE="$BUILD/tests/app/korvantis_window_probe"
for binary in "$PROGRAM" "$PROBE"; do
  [ -x "$binary" ] || { echo "page_switch_time: build $(basename "$binary") in $BUILD first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "page_switch_time: Xvfb is missing" >&2; exit 1; }

source "$(dirname "$0")/private_display.sh"

PAGE_NAMES=(Welcome Voltaro Shuntex Clipora Corvane Solvane Calidor)
source "$(dirname "$0")/page_checks.sh"

TRACE="$WORK/trace"
start_ns=$(date +%s%N)
(cd "$WORK" && KORVANTIS_TRACE=1 XDG_CONFIG_HOME="$WORK/config" exec "$PROGRAM" 2>"$TRACE") &
APP_PID=$!
"$PROBE" painted "$start_ns" 5,300=184080 600,300=FFFFFF >/dev/null
sleep 1

# Milliseconds from the last "switch asked" mark to the "page painted" mark
# after it.
traced_ms() {
  awk '/^korvantis-trace switch asked / { sub("real_ns=", "", $5); asked = $5; painted = "" }
       /^korvantis-trace page painted / { if (painted == "") { sub("real_ns=", "", $4); painted = $4 } }
       END { if (asked != "" && painted != "") printf "%.1f", (painted - asked) / 1e6 }' "$TRACE"
}

: >"$WORK/figures"
for round in $(seq "$ROUNDS"); do
  for index in 1 2 3 4 5 6 0; do
    # shellcheck disable=SC2046
    shown=$("$PROBE" click 100 $((50 * (index + 1) + 24)) $(page_checks "$index") | sed -n 's/^shown_ms=//p')
    sleep 0.3
    echo "$index $round $(traced_ms) $shown" >>"$WORK/figures"
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
[ "${MARKS:-0}" = 1 ] && awk '/^korvantis-trace (switch|page)/ { ns = $(NF - 1); sub("real_ns=", "", ns); if (last == "") last = ns; printf "  %-20s +%6.1f ms\n", $2 " " $3 " " ($4 ~ /real_ns/ ? "" : $4), (ns - last) / 1e6; last = ns }' "$TRACE" | head -n 40
echo "page_switch_time: click to the page painted whole (program's trace) and to its pixels on the screen (probe), ms"
printf '  %-8s %-22s %s\n' page "first visit trace/probe" "later visits: median trace/probe (each trace)"
for index in 1 2 3 4 5 6 0; do
  first=$(awk -v i="$index" '$1 == i && $2 == 1 { print $3 "/" $4 }' "$WORK/figures")
  later_trace=$(awk -v i="$index" '$1 == i && $2 > 1 { print $3 }' "$WORK/figures")
  later_probe=$(awk -v i="$index" '$1 == i && $2 > 1 { print $4 }' "$WORK/figures")
  printf '  %-8s %-22s %s/%s (%s)\n' "${PAGE_NAMES[$index]}" "$first" "$(echo "$later_trace" | median)" \
    "$(echo "$later_probe" | median)" "$(echo "$later_trace" | tr '\n' ' ')"
done
echo "  slowest traced switch: $(awk '{ print $3 }' "$WORK/figures" | sort -g | tail -n1) ms"
