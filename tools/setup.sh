#!/usr/bin/env bash
# Installs every Debian package the game, its tests, its asset tools and its fuzz build need.
# Safe to run again; quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libgl-dev libgl1-mesa-dri xvfb xauth
  libsqlite3-dev sqlite3 libcurl4-openssl-dev libxml2-dev libfreetype-dev
  libpng-dev libjpeg-dev zlib1g-dev libvorbis-dev libogg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xdotool imagemagick x11-apps
  python3 python3-pil python3-numpy
  sox libsox-fmt-all vorbis-tools espeak-ng fontforge-nox
  fonts-dejavu-core fonts-liberation2 fonts-ferrite-core
  clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
