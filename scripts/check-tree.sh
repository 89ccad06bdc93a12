#!/usr/bin/env bash
# Builds TARGETs (everything when none is named) in build-check: the program, every test, the
# benchmarks and the fuzz target, compiled by clang with the address and undefined-behaviour
# sanitizers (-O1, line tables only) and precompiled headers. Configures only when the folder has
# no cache yet; after that Ninja reruns CMake itself when a CMake file or a folder's file list
# changes.
# Usage: scripts/check-tree.sh [TARGET...]   (folder: $EL_CHECK_BUILD_DIR, default build-check)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EL_CHECK_BUILD_DIR:-$root/build-check}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # -O1: the sanitized tests run several times faster than at -O0 and clang compiles it no slower.
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DEL_SANITIZE=address,undefined -DEL_FUZZ=ON \
    -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DEL_BUILD_APP=ON -DEL_BUILD_TESTS=ON -DEL_BUILD_BENCH=ON \
    >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
