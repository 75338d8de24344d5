#!/bin/sh
# Installs the Debian packages the build, the game and the tests need.
# Idempotent: when everything is present it only checks and returns.
#   scripts/install-deps.sh        the desktop build and its tests
#   scripts/install-deps.sh wasm   the WebAssembly build and node to run it
#   scripts/install-deps.sh web    the same, with npm, Chromium and the fonts for
#                                  the browser build and its tests
#   scripts/install-deps.sh fuzz   the fuzz targets: Debian's clang and its libFuzzer
set -eu

PACKAGES="g++ cmake make pkg-config python3 \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libfontconfig-dev libpng-dev fonts-noto-cjk librsvg2-bin libvorbis-dev \
  googletest libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool"
if [ "${1:-}" = wasm ] || [ "${1:-}" = web ]; then
  PACKAGES="cmake make googletest clang-19 lld-19 wasi-libc \
    libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32"
  # node runs the modules; any node from 18 on has WASI, so one that is already
  # there (from Debian or elsewhere) is kept.
  command -v node >/dev/null 2>&1 || PACKAGES="$PACKAGES nodejs"
fi
if [ "${1:-}" = web ]; then
  # The tests drive Debian's browser; none is ever downloaded. The icon is drawn
  # with rsvg-convert, the texts with the CJK fonts. The tests also serve the game
  # with Debian's nginx, its precompressed brotli files through the module that
  # serves them.
  PACKAGES="$PACKAGES chromium fonts-noto-cjk librsvg2-bin nginx libnginx-mod-http-brotli-static"
  command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
fi
if [ "${1:-}" = fuzz ]; then
  PACKAGES="cmake make clang-19 libclang-rt-19-dev"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  echo "installing:$missing"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi
