#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it only installs what is missing.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build ccache pkg-config git clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6svg6 qt6-l10n-tools qt6-translations-l10n
  libgl1-mesa-dev libxkbcommon-dev
  libeigen3-dev nettle-dev libjpeg62-turbo-dev libgif-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ngspice xvfb xdotool x11-apps imagemagick
  fonts-arphic-uming fonts-wqy-zenhei fonts-liberation2
  libqt6multimedia6 gstreamer1.0-plugins-base
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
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
