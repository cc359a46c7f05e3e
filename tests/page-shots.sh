#!/usr/bin/env bash
# Runs a page screenshot tool in Chinese and in English under a virtual X
# server, so the fonts are those of a desktop; the pictures go to tests/out/.
# Usage: bash tests/page-shots.sh TOOL [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
name="$1"
build="$(realpath -m "${2:-build}")"
tool="$build/tools/$name"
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
