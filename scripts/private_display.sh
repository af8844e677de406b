# Sourced by the scripts that run the real window: a scratch folder and an
# Xvfb display of their own, both gone when the script exits. Sets WORK,
# DISPLAY, QT_QPA_PLATFORM and (where the session has none) XDG_RUNTIME_DIR.
# A script that starts the program keeps its pid in APP_PID, so that the
# cleanup ends it too.
# shellcheck shell=bash

WORK="$(mktemp -d)"
XVFB_PID=""
APP_PID=""
private_display_cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap private_display_cleanup EXIT

if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

# Xvfb names a free display itself. Without -noreset it starts over each
# time its last client leaves, and a program started in that moment, as the
# next run of a script that starts the program twice is, finds no display.
exec 5<> "$WORK/display"
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb
