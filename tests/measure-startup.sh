#!/usr/bin/env bash
# How long the program takes from start until its main window is mapped and
# painted on a virtual X server, and its resident memory at that moment,
# beside a bare Qt window (build/tools/bare_window) as the yardstick.
# Usage: bash tests/measure-startup.sh [build folder, default build] [runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
runs="${2:-5}"
program="$PWD/$build/shell/mixeredit"
bare="$PWD/$build/tools/bare_window"
for p in "$program" "$bare"; do [ -x "$p" ] || { echo "not built: $p" >&2; exit 1; }; done

work="$(mktemp -d)"
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
source tests/xvfb.sh
start_xvfb

# One run: prints "milliseconds kilobytes".
measure() { # program, window title
  local dir="$work/run"
  rm -rf "$dir"; mkdir -p "$dir/translations"
  printf '[config]\nlanguage=0\n' > "$dir/translations/user.ini"
  local start end pid rss
  start=$(date +%s%N)
  (cd "$dir" && TMPDIR="$dir" QT_QPA_PLATFORM=xcb exec "$1") >/dev/null 2>&1 &
  pid=$!
  local deadline=$(( $(date +%s) + 60 ))
  until xwininfo -name "$2" 2>/dev/null | grep -q "IsViewable"; do
    if [ "$(date +%s)" -gt "$deadline" ] || ! kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      echo "no window from $1" >&2
      exit 1
    fi
    sleep 0.005
  done
  end=$(date +%s%N)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

report() { # label, program, title
  local times=() mems=() t m
  for _ in $(seq "$runs"); do
    read -r t m < <(measure "$2" "$3")
    times+=("$t"); mems+=("$m")
  done
  printf '%-12s start to mapped window: median %s ms (runs: %s); resident memory: median %s kB\n' \
    "$1" "$(printf '%s\n' "${times[@]}" | median)" "${times[*]}" "$(printf '%s\n' "${mems[@]}" | median)"
}

report "bare window" "$bare" "bare-window"
report "mixeredit" "$program" "Kelv-Mixer Control V5.0.0"
