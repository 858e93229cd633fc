# Sourced by tools/play and tools/test: makes sure the Debian packages the build needs are there.
# As root it installs what is missing; otherwise it prints the one apt-get line to run.

ADV_PACKAGES=(
  cmake ninja-build g++ pkg-config
  zlib1g-dev nlohmann-json3-dev libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  libssl-dev libcurl4-openssl-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev libutfcpp-dev rapidjson-dev
  xvfb xauth
)

# The browser page's toolchain (tools/web and the page tests), on top of the packages above.
ADV_WEB_PACKAGES=(emscripten chromium python3)

# What tools/sounds/render needs to render the sounds again (the game and its tests need none).
ADV_SOUND_PACKAGES=(fluidsynth fluid-soundfont-gm sox vorbis-tools python3 python3-mido)

# The packages given (default: ADV_PACKAGES) that are not installed.
adv_missing_packages() {
  local p missing=()
  [ $# -gt 0 ] || set -- "${ADV_PACKAGES[@]}"
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

adv_ensure_packages() {
  local missing
  missing=$(adv_missing_packages "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing >/dev/null || {
      echo "apt-get could not install: $missing" >&2
      return 1
    }
  else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
    return 1
  fi
}

# Configures the preset once, then builds only what changed: the given targets, or everything
# (ADV_JOBS jobs, default one per processor).
adv_build() {
  local preset=$1 root
  shift
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  cd "$root" || return 1
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --target "$@" -- -j"${ADV_JOBS:-$(nproc)}"
  else
    cmake --build --preset "$preset" -- -j"${ADV_JOBS:-$(nproc)}"
  fi
}
