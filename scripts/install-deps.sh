#!/bin/sh
# Installs the Debian packages the build, the game and the tests need.
# Idempotent: when everything is present it only checks and returns.
# Extra package names on the command line are installed too (the fuzz build's).
set -eu

PACKAGES="g++ cmake make pkg-config python3 \
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev \
  libfontconfig-dev fonts-noto-cjk librsvg2-bin libvorbis-dev \
  googletest libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool $*"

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
