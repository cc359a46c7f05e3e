#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test twice: a plain
# build, then a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
status=0

echo "=== plain build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$jobs"
(cd build && ctest --output-on-failure --parallel "$jobs") || status=1

echo "=== sanitizer build (ASan + UBSan)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMIXER_SANITIZE=ON
cmake --build build-asan --parallel "$jobs"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && ctest --output-on-failure --parallel "$jobs") || status=1

if [ -x tools/run-fuzz.sh ] || [ -f tools/run-fuzz.sh ]; then
  echo "=== short fuzz runs"
  bash tools/run-fuzz.sh --brief || status=1
fi

exit $status
