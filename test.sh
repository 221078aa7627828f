#!/usr/bin/env bash
# Builds the game and runs the whole test suite (display tests under a virtual X server). A full
# run (no arguments) then runs the unit tests of every folder (the platform, the shared helpers,
# start-up, the tracks, the GUI toolkit, the races, the race scene, the editor and the game's
# loops and screens), the race scene's display tests and the fuzz targets' runs over their kept
# inputs again in a second build with the address and undefined-behaviour sanitisers, stopping at
# the first fault they find.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
if [ $# -eq 0 ]; then
  # -O1 without debug information keeps this second build quick.
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 -DVQ_WERROR=ON \
    -DVQ_SANITIZE=ON -DVQ_BUILD_BENCH=OFF >/dev/null
  programs=(test_platform test_common test_app test_track test_gui test_race test_render test_editor
    test_game)
  # These open a real window; SDL and Mesa leave small leaks of their own behind, so they run
  # without the leak check.
  display_programs=(test_render_gl)
  cmake --build build-sanitize -j"$(nproc)" --target "${programs[@]}" "${display_programs[@]}" \
    vq_fuzz_replays
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  # From the build folder, as ctest runs them (the data folder lies beside the tests there).
  for program in "${programs[@]}"; do
    (cd build-sanitize && "tests/$program" --gtest_brief=1)
  done
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -R '^fuzz_inputs\.'
  for program in "${display_programs[@]}"; do
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x1024x24" \
      "tests/$program" --gtest_brief=1)
  done
fi
