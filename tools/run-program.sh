#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
if [ ! -x build/shell/mixeredit ]; then
  echo "The program executable is not built yet (build/shell/mixeredit)." >&2
  exit 1
fi
# The program keeps its settings under ./translations relative to where it runs.
mkdir -p build/run
cd build/run
exec ../shell/mixeredit "$@"
