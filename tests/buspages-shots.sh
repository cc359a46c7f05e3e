#!/usr/bin/env bash
# Renders the sub group page (group 2, mixed to the main output, with a
# shaped EQ; scrolled to both ends) and the aux 5/6 page inside the parameter
# page container, in Chinese and in English, under a virtual X server so the
# fonts are those of a desktop:
#   tests/out/group2_{ch,en}.png, group2_{ch,en}_end.png, aux56_{ch,en}.png
# Usage: bash tests/buspages-shots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
tool="$PWD/$build/tools/buspages_shot"
[ -x "$tool" ] || { echo "not built: $tool" >&2; exit 1; }
out="$PWD/tests/out"
mkdir -p "$out"

xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true; }
trap cleanup EXIT
source tests/xvfb.sh
start_xvfb

QT_QPA_PLATFORM=xcb "$tool" "$out"
