#!/usr/bin/env bash
# Installs the build into a fresh prefix, as a player does, and plays the installed program from
# elsewhere: it must find the data installed beside it, not the source tree's.
# Usage: install.sh CMAKE BUILD_DIR PREFIX
set -euo pipefail
cmake=$1 build=$2 prefix=$3
unset ADV_DATA_DIR
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/adventure bin/adventure-headless share/adventure/data/main/main.json share/adventure/data/sounds.json \
  share/adventure/data/walk_tables.txt share/icons/hicolor/scalable/apps/adventure.svg \
  share/applications/adventure.desktop; do
  [ -e "$prefix/$file" ] || { echo "FAILED: $file was not installed"; exit 1; }
done
grep -qx "Exec=$prefix/bin/adventure" "$prefix/share/applications/adventure.desktop" ||
  { echo "FAILED: the desktop entry does not start $prefix/bin/adventure"; exit 1; }
grep -qx "Icon=adventure" "$prefix/share/applications/adventure.desktop"

cd /
shot="$prefix/shot.png"
LD_DEBUG=files LD_DEBUG_OUTPUT="$prefix/loaded" "$prefix/bin/adventure-headless" --skip-title --frames 40 --screenshot "$shot"
[ -s "$shot" ] || { echo "FAILED: no screenshot"; exit 1; }
# The screenshot ran the module installed with the program, not the build tree's.
module=$(find "$prefix" -name adventure-screenshot.so)
[ -n "$module" ] || { echo "FAILED: the screenshot module was not installed"; exit 1; }
grep -q "file=$module \[0\]" "$prefix"/loaded.* || { echo "FAILED: the screenshot did not open $module"; exit 1; }
"$prefix/bin/adventure-headless" --version

# Without its installed data the program fails naming the installed folder: that is where it looks.
rm "$prefix/share/adventure/data/main/deployment.settings"
if text=$("$prefix/bin/adventure-headless" --frames 1 2>&1); then
  echo "FAILED: the installed program ran without its installed data"; exit 1
fi
grep -q "$prefix/share/adventure/data" <<<"$text" || { echo "FAILED: it looked elsewhere: $text"; exit 1; }
echo "installed and played from $prefix"
