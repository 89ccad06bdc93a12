#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer, clang, address and undefined sanitizers) in the sanitizer
# tree and runs them for SECONDS seconds in all under memory limits: half for the experiment-text
# reader (circuit_text_fuzz), half for the drawing of what it reads (drawing_fuzz). Exits non-zero
# when one finds a crash, an input that takes over 10 s, or an allocation or a resident size
# beyond its limit.
# Usage: tests/fuzz/run.sh [SECONDS]   (tree: $EL_CHECK_BUILD_DIR, default build-check)
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${EL_CHECK_BUILD_DIR:-$root/build-check}"
"$root/scripts/check-tree.sh" circuit_text_fuzz drawing_fuzz fuzz_make_seeds
fuzz="$build/tests/fuzz"
# The corpus grows from run to run; both targets share it.
mkdir -p "$fuzz/corpus" "$fuzz/artifacts"
"$fuzz/fuzz_make_seeds" "$fuzz/corpus" "$root"/tests/fuzz/seeds/*.txt

# run TARGET SECONDS MALLOC_MB RSS_MB: one allocation of MALLOC_MB or a resident size of RSS_MB
# fails the run; the limits stand far above what the largest lessons need (docs/DECISIONS.md).
run() {
  echo "fuzz: $1 for $2 s"
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    "$fuzz/$1" -max_total_time="$2" -timeout=10 -malloc_limit_mb="$3" -rss_limit_mb="$4" -max_len=8192 \
    -dict="$root/tests/fuzz/experiment_text.dict" -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/" \
    "$fuzz/corpus"
}
run circuit_text_fuzz "$((seconds / 2))" 64 1024
run drawing_fuzz "$((seconds - seconds / 2))" 128 1536
