#!/usr/bin/env bash
# Renders the mono input page (inside the parameter page container, on a
# channel with a shaped EQ) in Chinese and in English, scrolled left and
# right, under a virtual X server so the fonts are those of a desktop:
#   tests/out/inputview_{left,right}_{ch,en}.png
# Usage: bash tests/inputview-shots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
tool="$PWD/$build/tools/inputview_shot"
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
