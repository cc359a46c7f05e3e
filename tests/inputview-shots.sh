#!/usr/bin/env bash
# Renders the mono input page (inside the parameter page container, on a
# channel with a shaped EQ) in Chinese and in English, scrolled left and
# right:
#   tests/out/inputview_{left,right}_{ch,en}.png
# Usage: bash tests/inputview-shots.sh [build folder, default build]
exec bash "$(dirname "$0")/page-shots.sh" inputview_shot "$@"
