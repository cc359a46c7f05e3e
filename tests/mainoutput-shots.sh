#!/usr/bin/env bash
# Renders the main output page (inside the parameter page container, with a
# shaped EQ, the compressor on and the phase inverted) and its whole
# scrolling row, in Chinese and in English, under a virtual X server so the
# fonts are those of a desktop:
#   tests/out/mainoutput_{ch,en}.png, tests/out/mainoutput_row_{ch,en}.png
# Usage: bash tests/mainoutput-shots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
tool="$PWD/$build/tools/mainoutput_shot"
[ -x "$tool" ] || { echo "not built: $tool" >&2; exit 1; }
out="$PWD/tests/out"
mkdir -p "$out"

xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true; }
trap cleanup EXIT
source tests/xvfb.sh
start_xvfb

QT_QPA_PLATFORM=xcb "$tool" "$out"
QT_QPA_PLATFORM=xcb "$tool" --english "$out"
