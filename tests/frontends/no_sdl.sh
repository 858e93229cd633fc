#!/usr/bin/env bash
# The headless program loads SDL only to take a screenshot: a run without one maps no SDL library
# (nor what SDL brings: the X, sound and desktop-bus libraries), one with one opens the screenshot
# module and writes its picture, and one that finds no module says where it looked. The dynamic loader's own log (LD_DEBUG=files) names every library
# the process maps, at start or later.
# Usage: no_sdl.sh ADVENTURE_HEADLESS OUT_DIR
set -euo pipefail
headless=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# loaded LOG: the libraries the run mapped, one a line.
loaded() { sed -n 's/.*file=\([^ ]*\) \[0\];.*/\1/p' "$1".* | sort -u; }
sdl_like='SDL|libX|xcb|wayland|pulse|asound|dbus|systemd|glib|vorbis|FLAC|freetype'

LD_DEBUG=files LD_DEBUG_OUTPUT="$out/plain" "$headless" --skip-title --frames 25 --storage "$out/storage"
loaded "$out/plain" >"$out/plain.libs"
grep -q 'libstdc++' "$out/plain.libs" || { echo "FAILED: the loader's log names no library"; exit 1; }
if grep -E "$sdl_like" "$out/plain.libs"; then
  echo "FAILED: a run without a screenshot mapped the libraries above"; exit 1
fi

shot="$out/shot.png"
LD_DEBUG=files LD_DEBUG_OUTPUT="$out/shot" "$headless" --skip-title --frames 25 --storage "$out/storage" \
  --screenshot "$shot"
[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || { echo "FAILED: no PNG written"; exit 1; }
loaded "$out/shot" >"$out/shot.libs"
grep -q 'adventure-screenshot' "$out/shot.libs" || { echo "FAILED: the screenshot module was not opened"; exit 1; }
grep -q 'libSDL2_ttf' "$out/shot.libs" || { echo "FAILED: the screenshot ran without SDL2_ttf"; exit 1; }
# A program away from its module (neither installed with it nor of the build tree) refuses a
# screenshot, naming where it looked, and writes no picture.
alone=$(mktemp -d /tmp/adventure-alone.XXXXXX)
trap 'rm -rf "$alone"' EXIT
ln "$headless" "$alone/adventure-headless" 2>/dev/null || cp "$headless" "$alone/adventure-headless"
if text=$("$alone/adventure-headless" --skip-title --frames 1 --storage "$out/storage" --screenshot "$out/none.png" 2>&1); then
  echo "FAILED: a screenshot without its module succeeded"; exit 1
fi
grep -qF "no screenshot module adventure-screenshot.so (looked for $alone/adventure-screenshot.so, " <<<"$text" ||
  { echo "FAILED: the refusal does not say where it looked: $text"; exit 1; }
[ ! -e "$out/none.png" ] || { echo "FAILED: a picture was written without the module"; exit 1; }

echo "no SDL without a screenshot; $(grep -c . "$out/shot.libs") libraries with one, $(grep -c . "$out/plain.libs") without"
