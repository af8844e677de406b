#!/usr/bin/env bash
# The window's firmware update end to end, against the simulated box under
# Xvfb: korvantis --simulated-box starts with an application box (model
# 0x105), the first press of the update button sends it to its boot loader
# (the caption's status changes), the second press flashes it while the
# progress bar fills up and empties again, and the status comes back to what
# it showed at the start ("Online"). Prints how long the flash took.
#
#   scripts/e2e/update_e2e.sh BUILD_DIR
#
# The pictures of the status land in BUILD_DIR/e2e/update_*.png.
set -euo pipefail

BUILD="$(cd "${1:?usage: update_e2e.sh BUILD_DIR}" && pwd)"
PROGRAM="$BUILD/app/korvantis"
PROBE="$BUILD/tests/app/korvantis_window_probe"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "update_e2e: $tool is missing" >&2; exit 1; }
done
[ -x "$PROGRAM" ] && [ -x "$PROBE" ] || { echo "update_e2e: build korvantis and korvantis_window_probe first" >&2; exit 1; }

source "$(dirname "$0")/../private_display.sh"

fail() {
  echo "update_e2e: $*" >&2
  exit 1
}

# Window coordinates: the update button, two points along the
# progress bar, the status at the right of the caption bar, the close button.
UPDATE_X=21
UPDATE_Y=522
BAR_LEFT=8,554
BAR_FAR=130,554
STATUS_AREA=(750 6 295 38)
CLOSE_X=1119
CLOSE_Y=22
NAV_COLUMN=5,300=184080

status_shot() { "$PROBE" crop "${STATUS_AREA[@]}" "$1" || fail "no picture of the status"; }

# Waits up to 15 s until the status looks like (or, with "not", unlike) a
# picture taken before.
wait_status() {
  local how=$1 picture=$2
  for _ in $(seq 150); do
    status_shot "$WORK/now.png"
    if cmp -s "$WORK/now.png" "$picture"; then
      [ "$how" = like ] && return 0
    else
      [ "$how" = not ] && return 0
    fi
    sleep 0.1
  done
  fail "the status did not turn $how $(basename "$picture")"
}

echo "Korvantis --simulated-box under Xvfb on $DISPLAY"
(cd "$WORK" && XDG_DATA_HOME="$WORK/data" exec "$PROGRAM" --simulated-box=0x105,app) &
APP_PID=$!
"$PROBE" painted "$(date +%s%N)" "$NAV_COLUMN" >/dev/null || fail "the window was not painted"
# The window paints "Offline" before its worker has greeted the box (which
# takes at least the reader's 200 ms start); "Online" follows.
status_shot "$WORK/first.png"
sleep 1
status_shot "$WORK/online.png"
EMPTY="$("$PROBE" pixel "${BAR_FAR%,*}" "${BAR_FAR#*,}")" || fail "no pixel of the progress bar"

"$PROBE" click "$UPDATE_X" "$UPDATE_Y" "$NAV_COLUMN" >/dev/null || fail "no update button"
wait_status not "$WORK/online.png"
# The box passes through "Offline" while it restarts; its new status is the
# one that stays for half a second.
cp "$WORK/now.png" "$WORK/boot_mode.png"
for _ in $(seq 50); do
  sleep 0.5
  status_shot "$WORK/now.png"
  cmp -s "$WORK/now.png" "$WORK/boot_mode.png" && break
  cp "$WORK/now.png" "$WORK/boot_mode.png"
done
cmp -s "$WORK/boot_mode.png" "$WORK/online.png" && fail "the box came back online instead of in its boot loader"
if ! cmp -s "$WORK/first.png" "$WORK/online.png"; then
  cmp -s "$WORK/boot_mode.png" "$WORK/first.png" && fail "the box stayed offline instead of showing its boot loader"
fi
echo "  the first press sent the box to its boot loader"

start_ns=$(date +%s%N)
"$PROBE" click "$UPDATE_X" "$UPDATE_Y" "$BAR_LEFT^$EMPTY" >/dev/null || fail "the progress bar did not start"
"$PROBE" wait "$BAR_FAR^$EMPTY" >/dev/null || fail "the progress bar did not fill past two thirds"
"$PROBE" wait "$BAR_LEFT=$EMPTY" "$BAR_FAR=$EMPTY" >/dev/null || fail "the progress bar did not empty at the end"
flash_ms=$((($(date +%s%N) - start_ns) / 1000000))
echo "  the second press flashed the box; the progress bar ran to its end in ${flash_ms} ms"
wait_status like "$WORK/online.png"
echo "  the box came back with the status it had at the start"
mkdir -p "$BUILD/e2e"
for state in first online boot_mode; do cp "$WORK/$state.png" "$BUILD/e2e/update_$state.png"; done

xdotool mousemove --window "$(xdotool search --onlyvisible --name '^Korvantis$' | head -n1)" "$CLOSE_X" "$CLOSE_Y" click 1
for _ in $(seq 100); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$APP_PID" 2>/dev/null && fail "korvantis did not close"
wait "$APP_PID" || fail "korvantis ended with an error"
APP_PID=""
echo "update_e2e: passed"
