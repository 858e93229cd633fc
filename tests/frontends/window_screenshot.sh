#!/usr/bin/env bash
# Opens the window on the demo library and on a test build of the game under a virtual X server (run
# by xvfb-run -a), lets it write its own rendered frames, then checks their pixels with the
# WindowScreenshot tests.
# Usage: window_screenshot.sh ADVENTURE TEST_FRONTENDS OUT_DIR
set -euo pipefail
adventure=$1 tests=$2 out=$3
mkdir -p "$out"
shot="$out/window.png" wide="$out/window-wide.png"
rm -f "$shot" "$wide"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The default renderer at the stage size, then SDL's software renderer in a wider window.
"$adventure" --demo --storage "$out/storage" --screenshot-after-frames 1 "$shot"
SDL_RENDER_DRIVER=software "$adventure" --demo --storage "$out/storage" --size 1000 500 --screenshot-after-frames 3 "$wide"

# The game as a test build: its tool keys and frame-rate row around the room.
testbuild="$out/window-test-build.png"
rm -f "$testbuild"
"$adventure" --test-build --scene CUARTO_HALL_HOTEL --storage "$out/storage-test-build" --screenshot-after-frames 60 "$testbuild"

ADV_WINDOW_SCREENSHOT="$shot" ADV_WINDOW_SCREENSHOT_WIDE="$wide" ADV_WINDOW_SCREENSHOT_TEST_BUILD="$testbuild" \
    "$tests" --gtest_filter='WindowScreenshot.*'
