#!/usr/bin/env bash
# Starts the program under a virtual X server, waits for its main window and
# saves what a user sees, once in English and once in Chinese:
#   tests/out/screenshot-en.png, tests/out/screenshot-ch.png
# Then, in English, connects the program over TCP to the stand-in mixer on
# 127.0.0.1 through its Control menu, as a user would, and saves the overview
# page after the dump, with the notice and once it is closed:
#   tests/out/screenshot-link-notice-en.png, tests/out/screenshot-link-en.png
# Usage: bash tests/screenshot.sh [build folder, default build]
# STANDIN_ARGS adds options to the stand-in (e.g. "--trailing 0d0a").
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath -m "${1:-build}")"
program="$build/shell/mixeredit"
standin="$build/tools/standin_mixer"
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
[ -x "$standin" ] || { echo "not built: $standin" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing (tools/install-deps.sh)" >&2; exit 1; }
out="$PWD/tests/out"
mkdir -p "$out"

work="$(mktemp -d)"
xpid=""
cleanup() {
  [ -n "${apid:-}" ] && kill "$apid" 2>/dev/null || true
  [ -n "${spid:-}" ] && kill "$spid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source tests/xvfb.sh
start_xvfb

title="Kelv-Mixer Control V5.0.0"
shoot() { # language number, output name
  local dir="$work/$2"
  mkdir -p "$dir/translations"
  printf '[config]\nlanguage=%s\n' "$1" > "$dir/translations/user.ini"
  (cd "$dir" && TMPDIR="$dir" QT_QPA_PLATFORM=xcb exec "$program") >"$dir/log" 2>&1 &
  apid=$!
  for _ in $(seq 200); do
    if xwininfo -name "$title" 2>/dev/null | grep -q "IsViewable"; then break; fi
    kill -0 "$apid" 2>/dev/null || { echo "the program ended early:" >&2; cat "$dir/log" >&2; exit 1; }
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

shoot_link() {
  local dir="$work/link"
  mkdir -p "$dir/translations"
  "$standin" --port 0 --variant 1 --keepalive 1000 --quiet ${STANDIN_ARGS:-} </dev/null >"$dir/standin.log" 2>&1 &
  spid=$!
  local port
  port="$(standin_port "$dir/standin.log")" || { echo "the stand-in mixer did not start:" >&2; cat "$dir/standin.log" >&2; exit 1; }
  printf '[config]\nlanguage=1\nIP=127.0.0.1\nPORT=%s\n' "$port" > "$dir/translations/user.ini"
  (cd "$dir" && TMPDIR="$dir" QT_QPA_PLATFORM=xcb exec "$program") >"$dir/log" 2>&1 &
  apid=$!
  local id
  id="$(window_named '^Kelv-Mixer Control V5\.0\.0$' 200)" || { echo "no main window:" >&2; cat "$dir/log" >&2; exit 1; }
  connect_by_menu "$id"
  # Once the dump is in, the title says so and the notice opens.
  window_named '^Kelv-Mixer Control V5\.0\.0 \(Connect\)$' 400 >/dev/null || { echo "the program did not connect:" >&2; cat "$dir/log" >&2; exit 1; }
  local notice
  notice="$(window_named '^Kelv-Mixer$' 400)" || { echo "no notice after the dump:" >&2; cat "$dir/log" >&2; exit 1; }
  sleep 1.5 # a status block or two for the meters
  import -window root "$out/screenshot-link-notice-en.png"
  echo "saved $out/screenshot-link-notice-en.png"
  dismiss_notice "$notice"
  sleep 1.5
  import -window "$id" "$out/screenshot-link-en.png"
  echo "saved $out/screenshot-link-en.png"
  kill "$apid"; wait "$apid" 2>/dev/null || true
  apid=""
  kill "$spid"; wait "$spid" 2>/dev/null || true
  spid=""
}
shoot_link
