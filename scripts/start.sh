#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. An optional argument names a *.aie or *.aip file.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DEL_BUILD_TESTS=OFF -DEL_BUILD_BENCH=OFF
exec ./build/app/electric_lab "$@"
