#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/, and runs
# each for a bounded time, seeded from tests/fuzz/corpus/<target>/ (written
# by build/tools/fuzz_seeds from the stand-in mixer's messages). New inputs
# go to build-fuzz/corpus/, crashes to build-fuzz/crashes/. Fails when a
# target crashes.
#
#   tools/run-fuzz.sh            each target for 120 s
#   tools/run-fuzz.sh --brief    each target for 10 s (the test run's pass)
#   tools/run-fuzz.sh --time N [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=120
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --brief) seconds=10 ;;
    --time) shift; seconds="$1" ;;
    *) targets+=("$1") ;;
  esac
  shift
done

CXX="${FUZZ_CXX:-clang++-14}"
out=build-fuzz
mkdir -p "$out/obj" "$out/corpus" "$out/crashes"

qt_flags="$(pkg-config --cflags Qt5Network Qt5SerialPort)"
qt_libs="$(pkg-config --libs Qt5Network Qt5SerialPort)"
san="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer"
cxxflags="-std=c++17 -fPIC -g -O1 $san -Ishare -Ishell -Itests/fuzz $qt_flags"

# The code under test, built once with coverage for the fuzzer.
compile() { # source object
  if [ ! -f "$2" ] || [ "$1" -nt "$2" ] || [ -n "$(find share shell tests/fuzz -name '*.h' -newer "$2" -print -quit)" ]; then
    "$CXX" $cxxflags -fsanitize=fuzzer-no-link -c "$1" -o "$2"
  fi
}
# All of share/ (it needs no widgets), and the shell files that read what
# the mixer sends: a file added to share/ needs no edit here.
sources=(share/*.cpp shell/statusblocks.cpp shell/messageframing.cpp shell/receiveparser.cpp)
for h in $(grep -l Q_OBJECT share/*.h); do
  moc "$h" -o "$out/obj/moc_$(basename "${h%.h}").cpp"
  sources+=("$out/obj/moc_$(basename "${h%.h}").cpp")
done
objects=()
for src in "${sources[@]}"; do
  obj="$out/obj/$(basename "${src%.cpp}").o"
  compile "$src" "$obj" &
  objects+=("$obj")
  # FUZZ_JOBS compilers at a time (2 by default)
  if [ "$(jobs -rp | wc -l)" -ge "${FUZZ_JOBS:-2}" ]; then wait -n; fi
done
wait

if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "${f%.cpp}" | sed 's/^fuzz_//')")
  done
fi

status=0
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
for t in "${targets[@]}"; do
  bin="$out/fuzz_$t"
  "$CXX" $cxxflags -fsanitize=fuzzer "tests/fuzz/fuzz_$t.cpp" "${objects[@]}" $qt_libs -o "$bin"
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  seeds=()
  [ -d "tests/fuzz/corpus/$t" ] && seeds+=("tests/fuzz/corpus/$t")
  echo "=== fuzz $t for ${seconds}s"
  if ! "$bin" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" \
         "$out/corpus/$t" "${seeds[@]}" > "$out/$t.log" 2>&1; then
    echo "fuzz $t FAILED (see $out/$t.log and $out/crashes/$t/)"
    tail -40 "$out/$t.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|cov:" "$out/$t.log" | tail -2 || true
  fi
done
exit $status
