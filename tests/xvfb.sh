# Sourced by the scripts that need a virtual X server. start_xvfb starts one
# on a free display, exports DISPLAY and leaves its process id in xpid (the
# caller's exit trap kills it).
start_xvfb() {
  local display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  export DISPLAY=":$display"
  for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  xdpyinfo >/dev/null 2>&1 || { echo "the virtual X server did not start" >&2; exit 1; }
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
