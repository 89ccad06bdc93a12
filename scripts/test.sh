#!/usr/bin/env bash
# Installs what is missing; builds the program, every test, the benchmarks and the fuzz target in
# one tree with the address and undefined-behaviour sanitizers (scripts/check-tree.sh); runs every
# test there with leak checks, the real program under Xvfb and a seeded random-input run of it
# among them; then fuzzes the file reader and the drawing of what it reads for a minute. Says how
# long each step took.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
started=$SECONDS
step() {
  local name=$1 t0=$SECONDS
  shift
  echo "== $name"
  "$@"
  echo "== $name: $((SECONDS - t0)) s"
}

run_tests() {
  # Leaks are reported, except those inside the font and Qt GUI libraries (tests/sanitizer).
  (cd build-check && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp" \
     ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
}

step "packages" ./scripts/install-deps.sh --tests
step "build (clang, address and undefined sanitizers)" ./scripts/check-tree.sh
step "tests" run_tests
if [ "${EL_SKIP_FUZZ:-}" != "1" ]; then
  step "fuzz runs of the file reader and of the drawing" tests/fuzz/run.sh 60
fi
echo "== all passed in $((SECONDS - started)) s"
