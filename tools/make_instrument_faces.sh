#!/bin/sh
# Builds and runs the instrument face generator; writes the JPEG faces into resources/files/faces/.
# Usage: tools/make_instrument_faces.sh [output folder]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/resources/files/faces}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
c++ -std=c++20 -O1 -fPIC -I"$root" "$root/tools/make_instrument_faces.cpp" -o "$tmp/make_instrument_faces" \
    $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$tmp/make_instrument_faces" "$out"
