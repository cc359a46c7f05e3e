# Shared by the measurement scripts: sourced, not run. Starts a virtual X
# server on a free display (further arguments go to Xvfb) and exports
# DISPLAY; the caller's EXIT trap must kill "$xpid".
start_xvfb() {
  local display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1600x900x24 -nolisten tcp "$@" >/dev/null 2>&1 &
  xpid=$!
  export DISPLAY=":$display"
  for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  xdpyinfo >/dev/null 2>&1 || { echo "the virtual X server did not start" >&2; exit 1; }
}

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

# CPU time of a process (all its threads) in clock ticks.
cpu_ticks() { # pid
  # The command name may hold spaces: count fields from the closing bracket.
  sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'
}
