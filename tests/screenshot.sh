#!/usr/bin/env bash
# Starts the program under a virtual X server, waits for its main window and
# saves what a user sees, once in English and once in Chinese:
#   tests/out/screenshot-en.png, tests/out/screenshot-ch.png
# Usage: bash tests/screenshot.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
program="$PWD/$build/shell/mixeredit"
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
out="$PWD/tests/out"
mkdir -p "$out"

work="$(mktemp -d)"
xpid=""
cleanup() {
  [ -n "${apid:-}" ] && kill "$apid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

title="Kelv-Mixer Control V5.0.0"
shoot() { # language number, output name
  local dir="$work/$2"
  mkdir -p "$dir/translations"
  printf '[config]\nlanguage=%s\n' "$1" > "$dir/translations/user.ini"
  (cd "$dir" && TMPDIR="$dir" QT_QPA_PLATFORM=xcb exec "$program") >"$dir/log" 2>&1 &
  apid=$!
  for _ in $(seq 200); do
    if xwininfo -name "$title" 2>/dev/null | grep -q "IsViewable"; then break; fi
    sleep 0.05
  done
  sleep 1 # let the first paint and the language change settle
  import -window "$title" "$out/screenshot-$2.png"
  kill "$apid"; wait "$apid" 2>/dev/null || true
  apid=""
  echo "saved $out/screenshot-$2.png"
}
shoot 1 en
shoot 0 ch
