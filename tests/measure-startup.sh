#!/usr/bin/env bash
# How long the program takes from start until its main window is mapped and
# painted on a virtual X server, and its resident memory at that moment,
# beside a bare Qt window (build/tools/bare_window) as the yardstick. The
# runs alternate between the bare window and the program(s), so that all see
# the same load on the machine; each median is also given as a ratio to the
# bare window's.
# Usage: bash tests/measure-startup.sh [build folder, default build] [runs, default 5] [program ...]
# The programs default to the build's shell/mixeredit; name several (for
# example a build before and after a change) to compare them in one run.
# XVFB_DISPLAY=:NN runs the virtual X server on that display.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath -m "${1:-build}")"
runs="${2:-5}"
shift $(( $# < 2 ? $# : 2 ))
programs=()
for p in "$@"; do programs+=("$(realpath "$p")"); done
[ ${#programs[@]} -gt 0 ] || programs=("$build/shell/mixeredit")
bare="$build/tools/bare_window"
probe="$build/tools/first_paint"
for p in "${programs[@]}" "$bare" "$probe"; do [ -x "$p" ] || { echo "not built: $p" >&2; exit 1; }; done

source tests/xvfb.sh
work="$(mktemp -d)"
xpid=""
cleanup() { [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
# A black root: the probe takes a window that is no longer black as painted.
start_xvfb -br

# One run: prints "milliseconds kilobytes".
measure() { # program, window title
  local dir="$work/run"
  rm -rf "$dir"; mkdir -p "$dir/translations"
  printf '[config]\nlanguage=0\n' > "$dir/translations/user.ini"
  (cd "$dir" && TMPDIR="$dir" QT_QPA_PLATFORM=xcb exec "$probe" "$2" 60000 "$1" 2>"$dir/log") \
    || { echo "no painted window from $1" >&2; cat "$dir/log" >&2; exit 1; }
}

declare -A times mems
labels=("bare window" "${programs[@]}")
for _ in $(seq "$runs"); do
  for label in "${labels[@]}"; do
    if [ "$label" = "bare window" ]; then
      read -r t m < <(measure "$bare" "bare-window")
    else
      read -r t m < <(measure "$label" "Kelv-Mixer Control V5.0.0")
    fi
    times[$label]="${times[$label]:-} $t"
    mems[$label]="${mems[$label]:-} $m"
  done
done

bare_median=""
for label in "${labels[@]}"; do
  t=$(printf '%s\n' ${times[$label]} | median)
  m=$(printf '%s\n' ${mems[$label]} | median)
  [ -n "$bare_median" ] || bare_median="$t"
  ratio=$(awk -v a="$t" -v b="$bare_median" 'BEGIN { printf "%.2f", a / b }')
  printf '%s\n  start to painted window: median %s ms (runs:%s), %s times the bare window; resident memory: median %s kB\n' \
    "$label" "$t" "${times[$label]}" "$ratio" "$m"
done
