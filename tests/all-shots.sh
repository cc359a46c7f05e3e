#!/usr/bin/env bash
# Saves a picture of every channel page (each effect tab too), the overview,
# the effect preset dialog, the scene dialog and the network dialog, in
# Chinese and in English, with the main window filling a 1366 x 768 and a
# 1920 x 1080 screen as a maximised window does, each on a virtual X server
# of that size. Also prints, per picture, any control that cannot be
# brought into view, and a count per run.
# Pictures: FOLDER/<W>x<H>-<ch|en>-<what>.png (FOLDER default tests/out/all-shots).
# Usage: bash tests/all-shots.sh [build folder, default build] [FOLDER]
# XVFB_DISPLAY=NN runs the servers on display :NN instead of a free one.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath -m "${1:-build}")"
out="$(realpath -m "${2:-tests/out/all-shots}")"
tool="$build/tools/all_shots"
[ -x "$tool" ] || { echo "not built: $tool" >&2; exit 1; }
mkdir -p "$out"

work="$(mktemp -d)"
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source tests/xvfb.sh

for size in 1366x768 1920x1080; do
  XVFB_SCREEN="${size}x24" start_xvfb
  for language in --chinese --english; do
    rm -rf "$work/translations"
    flag=""
    [ "$language" = --english ] && flag=--english
    (cd "$work" && QT_QPA_PLATFORM=xcb TMPDIR="$work" "$tool" $flag "$out") | grep -v '^wrote ' || true
  done
  kill "$xpid"; wait "$xpid" 2>/dev/null || true
  xpid=""
done
echo "pictures in $out"
