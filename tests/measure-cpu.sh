#!/usr/bin/env bash
# The program's CPU use while it is linked to the stand-in mixer, as a share
# of one core: the whole program on a virtual X server, connected over TCP
# through its Control menu as a user would, with the stand-in sending status
# blocks at a given rate, with changing or with constant meters.
#
# Usage: bash tests/measure-cpu.sh [options] [program ...]
#   --rate R      status blocks a second (default 12.5)
#   --steady      every status block the same (meters stand still)
#   --seconds N   length of the measured interval (default 20)
#   --settle N    seconds from the end of the dump to the interval (default 2);
#                 the stand-in's levels repeat every 100 status blocks, so
#                 past that the meters show no level for the first time
#   --runs N      runs of each program (default 3)
#   --build DIR   build folder of the stand-in and the default program (default build)
#   --perf FILE   also record a call-graph profile of the interval (perf record)
#   --scale N     run the program with QT_SCALE_FACTOR=N (a whole number, as on
#                 a high-density screen) on a screen N times as large
# The virtual X server takes the display XVFB_DISPLAY from the environment if
# set, else a free one.
# With several programs (for example a build before and after a change) the
# runs alternate between them, so that all see the same load on the machine,
# and each median is also given as a ratio to the first program's.
set -euo pipefail
cd "$(dirname "$0")/.."
rate=12.5
steady=""
seconds=20
settle=2
runs=3
build="$PWD/build"
perf_out=""
programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rate) rate="$2"; shift 2 ;;
    --steady) steady="--steady"; shift ;;
    --seconds) seconds="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --build) build="$(realpath -m "$2")"; shift 2 ;;
    --perf) perf_out="$(realpath "$2")"; shift 2 ;;
    --scale) SCREEN_SCALE="$2"; shift 2 ;;
    -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
    *) programs+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#programs[@]} -gt 0 ] || programs=("$build/shell/mixeredit")
standin="$build/tools/standin_mixer"
for p in "${programs[@]}" "$standin"; do [ -x "$p" ] || { echo "not built: $p" >&2; exit 1; }; done
command -v xdotool >/dev/null || { echo "xdotool is missing (tools/install-deps.sh)" >&2; exit 1; }
period=$(awk -v r="$rate" 'BEGIN { if (r <= 0) exit 1; printf "%d", 1000 / r + 0.5 }') \
  || { echo "the rate must be above 0" >&2; exit 1; }
ticks_per_second=$(getconf CLK_TCK)

source tests/xvfb.sh
case "$SCREEN_SCALE" in ''|*[!0-9]*|0) echo "the scale must be a whole number above 0" >&2; exit 1 ;; esac
work="$(mktemp -d)"
xpid=""
apid=""
spid=""
stop() { # pid variable name
  local pid="${!1}"
  [ -n "$pid" ] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  printf -v "$1" '%s' ""
}
cleanup() { stop apid; stop spid; stop xpid; rm -rf "$work"; }
trap cleanup EXIT
start_xvfb

fail() { echo "$1" >&2; cat "$work/run/log" "$work/run/standin.log" >&2 2>/dev/null || true; exit 1; }

# One run: sets "share" to the share of one core in percent.
measure() { # program
  local dir="$work/run"
  rm -rf "$dir"; mkdir -p "$dir/translations"
  # The stand-in takes commands on a pipe. It starts with one status block a
  # second and goes to the measured rate once the dump is in, as the link
  # is not built for status blocks in the middle of the dump.
  mkfifo "$dir/commands"
  "$standin" --port 0 --variant 1 --keepalive 1000 $steady --quiet <"$dir/commands" >"$dir/standin.log" 2>&1 &
  spid=$!
  exec 3>"$dir/commands"
  local port
  port="$(standin_port "$dir/standin.log")" || fail "the stand-in mixer did not start"
  printf '[config]\nlanguage=1\nIP=127.0.0.1\nPORT=%s\n' "$port" > "$dir/translations/user.ini"
  local scaled=()
  [ "$SCREEN_SCALE" = 1 ] || scaled=(QT_SCALE_FACTOR="$SCREEN_SCALE")
  (cd "$dir" && exec env TMPDIR="$dir" QT_QPA_PLATFORM=xcb "${scaled[@]}" "$1") >"$dir/log" 2>&1 &
  apid=$!
  local id notice
  id="$(window_named '^Kelv-Mixer Control V5\.0\.0$' 400)" || fail "no main window"
  connect_by_menu "$id"
  window_named '^Kelv-Mixer Control V5\.0\.0 \(Connect\)$' 400 >/dev/null || fail "the program did not connect"
  notice="$(window_named '^Kelv-Mixer$' 400)" || fail "no notice after the dump"
  dismiss_notice "$notice"
  echo "keepalive $period" >&3
  sleep "$settle" # the dump's repaints are over
  local t0 c0 t1 c1
  t0=$(date +%s%N); c0=$(cpu_ticks "$apid")
  if [ -n "$perf_out" ]; then
    perf record -q --call-graph dwarf,16384 -F 499 -o "$perf_out" -p "$apid" -- sleep "$seconds" >/dev/null 2>&1
  else
    sleep "$seconds"
  fi
  t1=$(date +%s%N); c1=$(cpu_ticks "$apid")
  kill -0 "$apid" 2>/dev/null || fail "the program ended while measured"
  # Still linked at the end: no message box took the link down meanwhile.
  grep -q "Data error\|disconnect" "$dir/log" && fail "the link went down while measured"
  stop apid
  exec 3>&-
  stop spid
  share=$(awk -v c=$((c1 - c0)) -v hz="$ticks_per_second" -v ns=$((t1 - t0)) \
    'BEGIN { printf "%.2f", 100 * c / hz / (ns / 1e9) }')
}

declare -A shares
for _ in $(seq "$runs"); do
  for p in "${programs[@]}"; do
    measure "$p"
    shares[$p]="${shares[$p]:-} $share"
  done
done

meters="changing"
[ -n "$steady" ] && meters="constant"
echo "status blocks: $rate a second ($period ms), meters $meters; ${seconds} s a run from ${settle} s after the dump; scale $SCREEN_SCALE"
first=""
for p in "${programs[@]}"; do
  m=$(printf '%s\n' ${shares[$p]} | median)
  line=$(printf 'CPU share of one core: median %s%% (runs:%s)' "$m" "${shares[$p]}")
  if [ -z "$first" ]; then
    first="$m"
  else
    line="$line; $(awk -v a="$m" -v b="$first" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "n/a" }') times the first"
  fi
  echo "$p: $line"
done
