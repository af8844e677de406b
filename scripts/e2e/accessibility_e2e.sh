#!/usr/bin/env bash
# The real window as assistive technology sees it: under Xvfb, with a D-Bus
# session and an accessibility bus of its own, accessibility_walk.py shows
# every page through the navigation buttons' accessible actions, fails on
# unnamed controls and LCDs, presses a key through its action and sees the
# LCD change, and moves the focus with Tab; in English, then in Chinese.
#
#   scripts/e2e/accessibility_e2e.sh BUILD_DIR
#
# Screenshots with the focus mark land in BUILD_DIR/e2e/.
set -euo pipefail

BUILD="$(cd "${1:?usage: accessibility_e2e.sh BUILD_DIR}" && pwd)"
PROGRAM="$BUILD/app/korvantis"
PROBE="$BUILD/tests/app/korvantis_window_probe"
WALK="$(cd "$(dirname "$0")" && pwd)/accessibility_walk.py"
OUT="$BUILD/e2e"
# Debian's own Python, which has the AT-SPI bindings.
PYTHON=/usr/bin/python3
for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "accessibility_e2e: $tool is missing" >&2; exit 1; }
done
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "accessibility_e2e: python3-pyatspi is missing" >&2; exit 1; }
[ -x "$PROGRAM" ] && [ -x "$PROBE" ] || { echo "accessibility_e2e: build korvantis and korvantis_window_probe first" >&2; exit 1; }
mkdir -p "$OUT"

source "$(dirname "$0")/../private_display.sh"

echo "Korvantis over AT-SPI under Xvfb on $DISPLAY"
for language in en zh; do
  # The session bus starts the accessibility bus when the program asks for
  # it, and both end with the session; settings, and the files a screen
  # writes where it runs, stay in the scratch folder.
  (cd "$WORK" && XDG_CONFIG_HOME="$WORK/config" dbus-run-session -- "$PYTHON" "$WALK" "$PROGRAM" "$PROBE" "$language" \
    "$WORK/focus_$language.png") 2>&1 |
    sed -e '/Failed to set fd limit/d' -e '/Activating service/d' -e '/Successfully activated/d' \
      -e '/SpiRegistry daemon/d'
  cp "$WORK/focus_$language.png" "$OUT/accessibility_focus_$language.png"
done
echo "accessibility_e2e: passed; screenshots in $OUT"
