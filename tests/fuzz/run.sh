#!/usr/bin/env bash
# Builds the experiment-text fuzz target with clang (libFuzzer, address and undefined
# sanitizers) and runs it for SECONDS seconds. Exits non-zero when it finds a crash.
# Usage: tests/fuzz/run.sh [SECONDS]   (build folder: $EL_FUZZ_BUILD_DIR, default build-fuzz)
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${EL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
cxx="${CXX_FUZZ:-clang++}"
mkdir -p "$build/obj" "$build/corpus" "$build/artifacts"

# The reader, the cipher and what they stand on; nothing with widgets.
sources=(model/experiment_text.cpp model/experiment_text_fields.cpp model/kinds.cpp model/wire_smoothing.cpp
         model/cipher.cpp
         model/drawing.cpp model/model_state.cpp platform/text.cpp)
# Qt is built for position-independent code only.
flags=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -I"$root"
       $(pkg-config --cflags Qt6Core nettle))
sanitize=(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
libs=($(pkg-config --libs Qt6Core nettle))

objects=()
for src in "${sources[@]}"; do
  obj="$build/obj/$(echo "$src" | tr / _).o"
  if [ ! -f "$obj" ] || [ "$root/$src" -nt "$obj" ] || [ "$0" -nt "$obj" ]; then
    "$cxx" "${flags[@]}" "${sanitize[@]}" -fsanitize=fuzzer-no-link -c "$root/$src" -o "$obj"
  fi
  objects+=("$obj")
done

echo "== fuzz: building in $build"
"$cxx" "${flags[@]}" "${sanitize[@]}" -fsanitize=fuzzer "$root/tests/fuzz/circuit_text_fuzz.cpp" \
  "${objects[@]}" "${libs[@]}" -o "$build/circuit_text_fuzz"
"$cxx" "${flags[@]}" "${sanitize[@]}" "$root/tests/fuzz/make_seeds.cpp" \
  "${objects[@]}" "${libs[@]}" -o "$build/make_seeds"
"$build/make_seeds" "$build/corpus" "$root"/tests/fuzz/seeds/*.txt

echo "== fuzz: running for $seconds s"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  "$build/circuit_text_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$build/corpus"
