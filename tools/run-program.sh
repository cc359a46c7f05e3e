#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
#
#   tools/run-program.sh [--standin] [program arguments...]
#
# Only the program and its translations are built (the tests, benchmarks and
# tools are left to tools/run-tests.sh). The program keeps its settings in
# ./translations/user.ini relative to where it runs: build/run/ here.
#
# --standin also builds and starts the stand-in mixer on 127.0.0.1 and runs
# the program in build/run-standin/, whose settings point at the stand-in, so
# that Control -> Connect links to it; the settings in build/run/ stay as
# they are. The stand-in logs every frame it receives to
# build/run-standin/standin.log and ends when the program ends.
#
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

standin=0
if [ "${1:-}" = "--standin" ]; then
  standin=1
  shift
fi

bash tools/install-deps.sh
targets=(mixeredit mixer_translations)
[ $standin -eq 1 ] && targets+=(standin_mixer)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]}"

if [ $standin -eq 0 ]; then
  mkdir -p build/run/translations
  cd build/run
  exec ../shell/mixeredit "$@"
fi

source tests/xvfb.sh # standin_port
run="$PWD/build/run-standin"
mkdir -p "$run/translations"
spid=""
apid=""
cleanup() {
  local pid
  for pid in "$apid" "$spid"; do
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  done
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Port 0: the stand-in takes a free port and names it in its log.
# STANDIN_ARGS adds options of its own (for example "--trailing 0d0a": a
# bridge's CR LF behind each of its writes).
build/tools/standin_mixer --port 0 ${STANDIN_ARGS:-} </dev/null >"$run/standin.log" 2>&1 &
spid=$!
port="$(standin_port "$run/standin.log")" || {
  cat "$run/standin.log" >&2
  echo "The stand-in mixer did not start." >&2
  exit 1
}
# The language chosen in the ordinary settings carries over.
language=""
if [ -f build/run/translations/user.ini ]; then
  language="$(sed -n 's/^language=//p' build/run/translations/user.ini | head -1)"
fi
printf '[config]\nlanguage=%s\nIP=127.0.0.1\nPORT=%s\n' "${language:-0}" "$port" >"$run/translations/user.ini"
echo "Stand-in mixer on 127.0.0.1:$port (log: $run/standin.log); Control -> Connect links to it."

cd "$run"
../shell/mixeredit "$@" &
apid=$!
status=0
wait "$apid" || status=$?
apid=""
exit $status
