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
  xdotool libx11-dev libxdamage-dev imagemagick x11-apps
  python3 python3-pil python3-numpy
  sox libsox-fmt-all vorbis-tools espeak-ng
  fonts-dejavu-core fonts-liberation2 fonts-play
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

# Another run of the package manager (an upgrade in the background, a second set-up) may hold its
# locks: wait up to ten minutes for it rather than fail at once.
lock_wait=600

apt_get() {
  $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@"
}

# apt-get waits for dpkg's lock by itself, but not for the package lists' lock that another
# update holds: try again while that is the reason it failed.
update_lists() {
  local deadline=$((SECONDS + lock_wait)) errors
  errors=$(mktemp)
  until apt_get update -qq 2>"$errors"; do
    if ! grep -q "Could not get lock" "$errors" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    sleep 5
  done
  cat "$errors" >&2
  rm -f "$errors"
}

echo "Installing: ${missing[*]}"
update_lists
apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
