#!/usr/bin/env bash
# Renders the sub group page (group 2, mixed to the main output, with a
# shaped EQ; scrolled to both ends) and the aux 5/6 page inside the parameter
# page container, in Chinese and in English:
#   tests/out/group2_{ch,en}.png, group2_{ch,en}_end.png, aux56_{ch,en}.png
# Usage: bash tests/buspages-shots.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/xvfb.sh
run_shot_tool "${1:-build}" buspages_shot
