#!/usr/bin/env bash
# Installs every Debian package the project needs; with --tests also what only the tests, the
# benchmarks and the fuzz run need. Safe to run again: it only installs what is missing.
# Usage: scripts/install-deps.sh [--tests]
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6 qt6-translations-l10n
  libgl1-mesa-dev libxkbcommon-dev
  libeigen3-dev nettle-dev libjpeg62-turbo-dev libgif-dev
  fonts-arphic-uming fonts-wqy-zenhei fonts-liberation2
  libqt6multimedia6 gstreamer1.0-plugins-base
)
# The test tree is built with clang (sanitizers, libFuzzer) and linked with lld; llvm-symbolizer
# names the functions and lines of a sanitizer's report. Window tests run under Xvfb with a small
# window manager; the smoke test looks at a screenshot (xdotool, ImageMagick).
TEST_PKGS=(
  clang libclang-rt-14-dev lld llvm
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ngspice xvfb openbox xdotool imagemagick
)
if [ "${1:-}" = "--tests" ]; then
  PKGS+=("${TEST_PKGS[@]}")
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--tests]" >&2
  exit 2
fi
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' 2>/dev/null | awk '/ install ok installed$/ {printf "%s ", $1}') "
missing=()
for p in "${PKGS[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
