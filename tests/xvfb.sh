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
