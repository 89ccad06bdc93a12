#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless (a seeded random-input run of
# the program among them); then the sanitizer build of the program and every test, and a
# bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

./scripts/build.sh
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 300)

if [ "${EL_SKIP_SANITIZE:-}" != "1" ]; then
  echo "== sanitizer build (address, undefined) of the program and every test"
  # Line tables only (-g1): the reports still name files and lines, and it builds a fifth faster.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DEL_SANITIZE=address,undefined -DEL_BUILD_APP=ON -DEL_BUILD_BENCH=OFF -DEL_UNIT_ONLY=OFF >/dev/null
  cmake --build build-asan --parallel "$jobs"
  # Leaks are reported, except those inside the font and Qt GUI libraries (tests/sanitizer).
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     LSAN_OPTIONS="suppressions=$PWD/../tests/sanitizer/lsan.supp" \
     ctest --output-on-failure --parallel "$jobs" --timeout 300)
fi

if [ -x tests/fuzz/run.sh ] && [ "${EL_SKIP_FUZZ:-}" != "1" ]; then
  tests/fuzz/run.sh 60
fi
