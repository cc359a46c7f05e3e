#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test twice: a plain
# build with GCC, then a build with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, so that both compilers build the whole tree.
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of build and test jobs (default:
# every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
status=0
passed=0
failed=0
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

# Runs ctest in the given build folder and adds its counts to the totals.
# Every test carries its own time limit (tests/CMakeLists.txt).
run_ctest() {
  local rc=0
  (cd "$1" && ctest --output-on-failure --parallel "$jobs") 2>&1 | tee "$log" || rc=1
  local line
  line="$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -1)"
  if [ -n "$line" ]; then
    local f t
    f="$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')"
    t="$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/')"
    passed=$((passed + t - f))
    failed=$((failed + f))
  else
    failed=$((failed + 1))
  fi
  return $rc
}

echo "=== plain build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$jobs"
run_ctest build || status=1

echo "=== sanitizer build (clang, ASan + UBSan)"
# A folder set up with another compiler starts afresh: on a change of
# compiler CMake empties its cache and forgets MIXER_SANITIZE with it.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++-14$' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIXER_SANITIZE=ON \
  -DCMAKE_CXX_COMPILER=clang++-14
cmake --build build-asan --parallel "$jobs"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_ctest build-asan || status=1

if [ -x tools/run-fuzz.sh ] || [ -f tools/run-fuzz.sh ]; then
  echo "=== short fuzz runs"
  bash tools/run-fuzz.sh --brief || status=1
fi

if [ $status -ne 0 ] && [ $failed -eq 0 ]; then failed=1; fi
echo "Total: $passed passed, $failed failed"
exit $status
