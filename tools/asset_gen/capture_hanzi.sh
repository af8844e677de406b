#!/usr/bin/env bash
# Brings the Chinese glyph sources (resources/screen/hanzi/*.glyphs) in line
# with every text table (devices/**/*.texts, resources/screen/**/*.texts):
# renders the glyphs new texts need from WenQuanYi Zen Hei, keeps the glyphs
# already there as they are, and drops those no text prints any more.
# Run it after adding or changing a text, then commit the .glyphs files.
# Needs fonts-wqy-zenhei and libfreetype-dev; the build itself needs neither.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD="$ROOT/build/art"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DKORVANTIS_BUILD_HOST=OFF -DKORVANTIS_BUILD_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$BUILD" -j "${JOBS:-2}" --target korvantis-art
"$BUILD/tools/asset_gen/capture/korvantis-art" hanzi "$ROOT"
