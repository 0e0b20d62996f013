# Shared by the scripts beside it: what the project needs from Debian 12, and how it is built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(g++ cmake ninja-build pkg-config ca-certificates libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libvorbis-dev libcli11-dev nlohmann-json3-dev
  fontconfig-config fonts-dejavu-core sox libsox-fmt-base lame abcmidi fluidsynth musescore-general-soundfont-small)
web_packages=(emscripten)
# Mesa draws the hidden windows of the painter's test on the processor. The window's test runs under three window
# managers, which it asks and tells with wmctrl, xprop and xwininfo. The browser version is tested in Chromium, in
# Firefox ESR, and in WebKitGTK through its WebDriver service.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool chromium firefox-esr libegl-mesa0 libgl1-mesa-dri
  openbox fluxbox icewm wmctrl x11-utils webkit2gtk-driver)
lint_packages=(clang-format clang-tidy)
# A Node.js from elsewhere brings its own npm, and conflicts with Debian's.
command -v npm >/dev/null || game_packages+=(nodejs npm)

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs the likes of: ${missing[*]}" >&2
    return 0
  fi
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_node_modules() (
  cd "$root"
  cmp -s package-lock.json node_modules/.installed-lock && exit
  npm ci --ignore-scripts --no-audit --no-fund
  cp package-lock.json node_modules/.installed-lock
)

# configure PRESET [CMAKE OPTION...]
configure() (
  cd "$root"
  cmake --log-level=WARNING --preset "$@" >/dev/null
)

# build PRESET [TARGET...]
build() (
  cd "$root"
  cmake --build --preset "$1" --target "${2:-all}" "${@:3}"
)
