#!/usr/bin/env bash
# The programs' command lines as a player types them: the game by default, --version, the help's
# order, and the start options' errors (a non-zero exit naming what is offered).
# Usage: command_line.sh ADVENTURE_HEADLESS ADVENTURE OUT_DIR
set -uo pipefail
headless=$1 window=$2 out=$3
mkdir -p "$out"
unset ADV_DATA_DIR
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Only the game knows whose scene a character is in; the demo has no engine to ask.
game_script="$out/game_runs.txt"
printf 'frames 30\nassert visible mcCuartoLaguna.mcZarodod true\nassert scene mcZarodod CUARTO_LAGUNA\n' >"$game_script"
# The map belongs to no area: begun there, it opens on the duck it draws first, as its own start shows.
map_script="$out/map_runs.txt"
printf 'wait idle\nassert visible mcCuartoMapa.mcVukoFennic true\nassert scene mcVukoFennic CUARTO_MAPA\nassert visible mcCuartoMapa.mcCaraVukoFennic true\n' >"$map_script"

failed=0
# expect EXIT(0|nonzero) REGEX PROGRAM ARGS...: the exit and the output (stdout and stderr together).
expect() {
  local want=$1 regex=$2
  shift 2
  local text code
  text=$("$@" 2>&1)
  code=$?
  local ok=1
  if [ "$want" = 0 ] && [ "$code" != 0 ]; then ok=0; fi
  if [ "$want" = nonzero ] && [ "$code" = 0 ]; then ok=0; fi
  if ! grep -Eq -- "$regex" <<<"$text"; then ok=0; fi
  if [ "$ok" = 0 ]; then
    echo "FAILED: $* (exit $code, wanted $want, output should match '$regex'):"
    echo "$text" | head -20
    failed=1
  else
    echo "ok: $*"
  fi
}

expect 0 '^adventure-headless [0-9]+\.[0-9]+' "$headless" --version
expect 0 '^adventure [0-9]+\.[0-9]+' "$window" --version
# The player's options come before the development ones.
expect 0 '--scene' "$headless" --help
help=$("$headless" --help)
if [ "$(grep -n -- '--scene' <<<"$help" | head -1 | cut -d: -f1)" -ge "$(grep -n -- '--data' <<<"$help" | head -1 | cut -d: -f1)" ]; then
  echo "FAILED: --help lists --data before --scene"
  failed=1
fi

# The game runs by default; --game, which older commands pass, changes nothing.
expect 0 '' "$headless" --skip-title --script "$game_script"
expect 0 '' "$headless" --game --skip-title --script "$game_script"
expect nonzero "has no child 'mcCuartoLaguna' \(children: mcCuartoDemo" "$headless" --demo --script "$game_script"

expect nonzero '--scene CUARTO_NOPE: no such room.*CUARTO_LAGUNA' "$headless" --scene CUARTO_NOPE
expect nonzero '--character mcNobody: no such character.*mcZarodod' "$headless" --scene CUARTO_LAGUNA --character mcNobody
expect nonzero '--language Klingon: not offered.*English' "$headless" --language Klingon
expect nonzero '--character requires --scene' "$headless" --character mcZarodod
expect nonzero '--demo: shows no game, so --scene cannot go with it' "$headless" --demo --scene CUARTO_LAGUNA
# Names are matched without regard to case.
expect 0 '' "$headless" --scene cuarto_laguna --character MCZARODOD --language english --script "$game_script"
# A test build on the command line shows its tools; a plain run (or one that turns it off) shows none.
tools="$out/test_build_tools.txt" none="$out/test_build_none.txt"
printf 'frames 30\nassert visible btnShowMap true\nassert visible btn5FPS true\nassert visible btnShowLog true\n' >"$tools"
printf 'frames 30\nassert visible btnShowMap false\nassert visible btn5FPS false\nassert visible btnShowLog false\n' >"$none"
expect 0 '' "$headless" --test-build --show-task-log --skip-title --script "$tools"
expect 0 '' "$headless" --skip-title --script "$none"
expect 0 '' "$headless" --test-build --no-test-build --skip-title --script "$none"
expect 0 '' "$headless" --scene CUARTO_MAPA --script "$map_script"
# The window refuses the same names before it opens.
expect nonzero '--scene CUARTO_NOPE: no such room' "$window" --scene CUARTO_NOPE
exit $failed
