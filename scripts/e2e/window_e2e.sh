#!/usr/bin/env bash
# The real program under Xvfb: starts korvantis, clicks every navigation
# button and checks each page appears with a frame on its LCD, takes screenshots, saves and
# records the Voltaro's LCD from its menu, presses the exit
# button on the Clipora page and checks the 240 x 320 "ScreenShoot.bmp" it
# leaves; then starts it once more in Chinese and closes it. Prints how long
# the window took to paint and each page to show.
#
#   scripts/e2e/window_e2e.sh BUILD_DIR
#
# Screenshots land in BUILD_DIR/e2e/.
set -euo pipefail

BUILD="$(cd "${1:?usage: window_e2e.sh BUILD_DIR}" && pwd)"
PROGRAM="$BUILD/app/korvantis"
PROBE="$BUILD/tests/app/korvantis_window_probe"
OUT="$BUILD/e2e"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window_e2e: $tool is missing" >&2; exit 1; }
done
[ -x "$PROGRAM" ] && [ -x "$PROBE" ] || { echo "window_e2e: build korvantis and korvantis_window_probe first" >&2; exit 1; }
mkdir -p "$OUT"

source "$(dirname "$0")/../private_display.sh"

fail() {
  echo "window_e2e: $*" >&2
  exit 1
}

# Any arguments are VAR=VALUE settings for the program's environment.
start_program() {
  local start_ns
  start_ns=$(date +%s%N)
  (cd "$WORK" && exec env "$@" "$PROGRAM") &
  APP_PID=$!
  # The navigation column and the white welcome page.
  "$PROBE" painted "$start_ns" 5,300=184080 600,300=FFFFFF || fail "the window was not painted"
}

wait_for_exit() {
  for _ in $(seq 200); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID" || fail "korvantis ended with an error"
      APP_PID=""
      return 0
    fi
    sleep 0.05
  done
  fail "korvantis did not close"
}

# Window coordinates. The page area starts at (203, 54); a navigation
# button's centre is at x 100.
NAV_X=100
nav_y() { echo $((50 * ($1 + 1) + 24)); }
EXIT_Y=608
CLOSE_X=1119
CLOSE_Y=22

source "$(dirname "$0")/../page_checks.sh"
PAGE_NAMES=(Welcome Voltaro Shuntex Clipora Corvane Solvane Calidor)

show_page() {
  local index=$1 label=$2
  printf '  %-8s %-6s ' "${PAGE_NAMES[$index]}" "$label"
  # shellcheck disable=SC2046
  "$PROBE" click "$NAV_X" "$(nav_y "$index")" $(page_checks "$index") ||
    fail "the ${PAGE_NAMES[$index]} page did not show"
}

visible_window() { xdotool search --onlyvisible --name '^Korvantis$' | head -n1; }

echo "Korvantis under Xvfb on $DISPLAY"
# Settings (the picture folder) stay in the scratch folder.
start_program XDG_CONFIG_HOME="$WORK/config"
for round in first again; do
  for index in 1 2 3 4 5 6 0; do show_page "$index" "$round"; done
done
"$PROBE" shot "$OUT/window_en.png" || fail "no screenshot"

# A picture of the Voltaro's LCD through its context menu and the save dialog.
show_page 1 picture >/dev/null
xdotool mousemove --window "$(visible_window)" $((223 + 240)) $((64 + 160)) click 3
sleep 0.5
"$PROBE" shot "$OUT/lcd_menu_en.png" || fail "no screenshot"
xdotool key Down Return
sleep 1
"$PROBE" shot "$OUT/lcd_save_dialog_en.png" || fail "no screenshot"
xdotool key ctrl+a
xdotool type --delay 5 "$WORK/voltaro.png"
xdotool key Return
for _ in $(seq 100); do
  [ -s "$WORK/voltaro.png" ] && break
  sleep 0.05
done
file "$WORK/voltaro.png" | grep -q "PNG image data, 480 x 320" || fail "no 480 x 320 LCD picture saved: $(file "$WORK/voltaro.png")"
echo "  the LCD menu saved a 480 x 320 picture of the Voltaro screen"

# A second of the Voltaro's LCD recorded through the same menu: its third
# entry starts a recording and, while one runs, stops it.
lcd_menu_entry() {
  local keys=() _
  for _ in $(seq "$1"); do keys+=(Down); done
  xdotool mousemove --window "$(visible_window)" $((223 + 240)) $((64 + 160)) click 3
  sleep 0.5
  xdotool key "${keys[@]}" Return
}
lcd_menu_entry 3
sleep 1
xdotool key ctrl+a
xdotool type --delay 5 "$WORK/voltaro_rec.png"
xdotool key Return
sleep 1
"$PROBE" shot "$OUT/lcd_recording_en.png" || fail "no screenshot"
lcd_menu_entry 3
for _ in $(seq 100); do
  [ -s "$WORK/voltaro_rec.png" ] && break
  sleep 0.05
done
file "$WORK/voltaro_rec.png" | grep -q "PNG image data, 480 x 320" || fail "no 480 x 320 recording: $(file "$WORK/voltaro_rec.png")"
grep -q acTL "$WORK/voltaro_rec.png" || fail "the recording is not animated"
echo "  the LCD menu recorded the Voltaro screen as an animated 480 x 320 PNG"

show_page 3 exit >/dev/null
"$PROBE" shot "$OUT/window_clipora.png" || fail "no screenshot"
xdotool mousemove --window "$(visible_window)" "$NAV_X" "$EXIT_Y" click 1
wait_for_exit

BMP="$WORK/ScreenShoot.bmp"
[ -f "$BMP" ] || fail "no ScreenShoot.bmp after the exit button"
size=$(stat -c %s "$BMP")
[ "$size" -eq $((54 + 240 * 320 * 4)) ] || fail "ScreenShoot.bmp is $size bytes"
read -r width height < <(od -An -t u4 -j 18 -N 8 "$BMP")
[ "$width" -eq 240 ] && [ "$height" -eq 320 ] || fail "ScreenShoot.bmp is $width x $height"
echo "  exit on the Clipora page left a 240 x 320 ScreenShoot.bmp"

rm -f "$BMP"
start_program XDG_CONFIG_HOME="$WORK/config" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
show_page 1 zh_CN
"$PROBE" shot "$OUT/window_zh.png" || fail "no screenshot"
xdotool mousemove --window "$(visible_window)" "$CLOSE_X" "$CLOSE_Y" click 1
wait_for_exit
[ ! -f "$BMP" ] || fail "the close button left a screenshot"
echo "  the close button ended the program without a screenshot"
echo "window_e2e: passed; screenshots in $OUT"
