#!/usr/bin/env bash
# Builds the experiment-text fuzz target (libFuzzer, clang, address and undefined sanitizers) in
# the sanitizer tree and runs it for SECONDS seconds. Exits non-zero when it finds a crash.
# Usage: tests/fuzz/run.sh [SECONDS]   (tree: $EL_CHECK_BUILD_DIR, default build-check)
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${EL_CHECK_BUILD_DIR:-$root/build-check}"
"$root/scripts/check-tree.sh" circuit_text_fuzz fuzz_make_seeds
fuzz="$build/tests/fuzz"
# The corpus grows from run to run.
mkdir -p "$fuzz/corpus" "$fuzz/artifacts"
"$fuzz/fuzz_make_seeds" "$fuzz/corpus" "$root"/tests/fuzz/seeds/*.txt

echo "fuzz: running for $seconds s"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
  "$fuzz/circuit_text_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -print_final_stats=1 -artifact_prefix="$fuzz/artifacts/" "$fuzz/corpus"
