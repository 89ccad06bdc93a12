#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless; in CI also the sanitizer
# build of the unit tests and a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

./scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 300)

if [ "${EL_SKIP_SANITIZE:-}" != "1" ]; then
  echo "== sanitizer build (address, undefined) of the unit tests"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEL_SANITIZE=address,undefined \
        -DEL_BUILD_APP=OFF -DEL_BUILD_BENCH=OFF -DEL_UNIT_ONLY=ON >/dev/null
  cmake --build build-asan --parallel "$jobs" --target unit_tests
  (cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --parallel "$jobs" --timeout 300)
fi

if [ -x tests/fuzz/run.sh ] && [ "${EL_SKIP_FUZZ:-}" != "1" ]; then
  tests/fuzz/run.sh 60
fi
