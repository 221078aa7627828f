#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang in build-fuzz/ (address and undefined-behaviour
# sanitisers, libFuzzer's coverage) and runs each for the given seconds (60 by default), seeded
# from fuzz/corpus/<target>/ and fuzz/regressions/<target>/. New inputs go to
# build-fuzz/corpus/<target>/, so the seeds stay as they are. The first finding (a crash, a
# sanitiser report, a broken property, a hang of over ten seconds or a run over 2 GB) stops the
# script with the path of the input that shows it; rerun that input alone with
# `build-fuzz/fuzz/fuzz_<target> <path>`. Once the fault is mended, keep the input in
# fuzz/regressions/<target>/: the test suite runs every target over its seeds and those inputs.
#   tools/fuzz.sh [seconds] [target ...]     e.g. tools/fuzz.sh 300 track_codec xml
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(track_codec track_race xml gui locale settings picture ogg database)
fi

./tools/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_FUZZ=ON \
  -DVQ_BUILD_TESTS=OFF -DVQ_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}" vq_data

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# The targets' scratch files (saved tracks, databases) stay in memory where there is room.
if [ -d /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
summary=()
for t in "${targets[@]}"; do
  work="build-fuzz/corpus/$t"
  findings="build-fuzz/findings/$t"
  mkdir -p "$work" "$findings"
  log="build-fuzz/fuzz_$t.log"
  echo "== fuzz_$t for ${seconds}s"
  set +e
  seeds=("../fuzz/corpus/$t")
  if [ -d "fuzz/regressions/$t" ]; then seeds+=("../fuzz/regressions/$t"); fi
  # From the build folder, as the tests run, so the data folder lies beside the targets.
  (cd build-fuzz && "fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="findings/$t/" \
    "corpus/$t" "${seeds[@]}") >"$log" 2>&1
  status=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if [ $status -ne 0 ]; then
    tail -n 40 "$log"
    reproducer=$(grep -o 'Test unit written to [^ ]*' "$log" | tail -n 1 | sed 's/Test unit written to //')
    echo "fuzz_$t: a finding after ${runs:-?} runs; reproducer: build-fuzz/${reproducer:-?}"
    echo "  full log: $log"
    exit 1
  fi
  summary+=("fuzz_$t: ${runs:-?} runs, no finding")
done
printf '%s\n' "${summary[@]}"
