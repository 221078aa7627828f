#!/usr/bin/env bash
# Builds the game and runs the whole test suite (display tests under a virtual X server).
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
