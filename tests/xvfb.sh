# Shared by the screenshot and measurement scripts and tools/run-program.sh:
# sourced, not run.
# start_xvfb starts a virtual X server on a free display (its arguments go
# to Xvfb) and exports DISPLAY; the caller's EXIT trap must kill "$xpid".
# XVFB_SCREEN sets the screen (default 1600x900x24); XVFB_DISPLAY, a display
# number ("12" or ":12"), takes that display instead of a free one.
# SCREEN_SCALE (a whole number, default 1) multiplies the default screen's
# size, and the window size and pointer place of connect_by_menu, for a
# program run with QT_SCALE_FACTOR at that scale.
SCREEN_SCALE="${SCREEN_SCALE:-1}"
start_xvfb() {
  local screen="${XVFB_SCREEN:-$((1600 * SCREEN_SCALE))x$((900 * SCREEN_SCALE))x24}"
  if [ -n "${XVFB_DISPLAY:-}" ]; then
    XVFB_DISPLAY="${XVFB_DISPLAY#:}"
    Xvfb ":$XVFB_DISPLAY" -screen 0 "$screen" -nolisten tcp -noreset "$@" >/dev/null 2>&1 &
    xpid=$!
    export DISPLAY=":$XVFB_DISPLAY"
    for _ in $(seq 200); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$xpid" 2>/dev/null || break
      sleep 0.05
    done
    echo "the virtual X server did not start on :$XVFB_DISPLAY" >&2
    exit 1
  fi
  # The server picks a free display itself and names it once it is ready,
  # so that runs of other users starting at the same moment cannot take it.
  local named
  named="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$named" >/dev/null 2>&1 &
  xpid=$!
  local display=""
  for _ in $(seq 200); do
    display="$(tr -dc '0-9' <"$named")"
    [ -n "$display" ] && break
    sleep 0.05
  done
  rm -f "$named"
  [ -n "$display" ] || { echo "the virtual X server did not start" >&2; exit 1; }
  export DISPLAY=":$display"
}

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

# CPU time of a process (all its threads) in clock ticks.
cpu_ticks() { # pid
  # The command name may hold spaces: count fields from the closing bracket.
  sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}

# Waits until a window whose title matches this regular expression exists
# while the program "$apid" runs; prints its id.
window_named() { # regex, tries of 50 ms
  local id=""
  for _ in $(seq "$2"); do
    id="$(xdotool search --name "$1" 2>/dev/null | head -1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$apid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The port the stand-in mixer names on its first line (it picks a free one).
standin_port() { # log file
  local port=""
  for _ in $(seq 200); do
    port="$(sed -n 's/.*on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$1" | head -1)"
    [ -n "$port" ] && { echo "$port"; return 0; }
    sleep 0.05
  done
  return 1
}

# Gives the main window the screen and connects through the Control menu,
# by keyboard, as a user would. No serial adapter here, so the link falls
# through to TCP.
connect_by_menu() { # window id
  # Without a window manager nothing maximises the window.
  xdotool windowsize --sync "$1" $((1600 * SCREEN_SCALE)) $((900 * SCREEN_SCALE))
  # The pointer rests on the empty part of the status bar, not on a button.
  xdotool mousemove $((1100 * SCREEN_SCALE)) $((888 * SCREEN_SCALE))
  sleep 1
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers alt
  sleep 0.3
  xdotool key Down
  sleep 0.3
  xdotool key Return
}

# Closes the notice that opens once the dump is in.
dismiss_notice() { # window id
  xdotool windowfocus --sync "$1"
  xdotool key Return
  for _ in $(seq 100); do
    xdotool search --name '^Kelv-Mixer$' >/dev/null 2>&1 || break
    sleep 0.05
  done
}

# run_shot_tool BUILD TOOL [ARGS...]: runs BUILD/tools/TOOL on a virtual X
# server (so the fonts are those of a desktop) with tests/out/ as its output
# folder. Run from the source root.
run_shot_tool() {
  local tool="$PWD/$1/tools/$2"
  shift 2
  [ -x "$tool" ] || { echo "not built: $tool" >&2; exit 1; }
  mkdir -p "$PWD/tests/out"
  xpid=""
  trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true' EXIT
  start_xvfb
  QT_QPA_PLATFORM=xcb "$tool" "$@" "$PWD/tests/out"
}
