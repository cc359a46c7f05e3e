#!/usr/bin/env bash
# Renders the main output page (inside the parameter page container, with a
# shaped EQ, the compressor on and the phase inverted) and its whole
# scrolling row, in Chinese and in English:
#   tests/out/mainoutput_{ch,en}.png, tests/out/mainoutput_row_{ch,en}.png
# Usage: bash tests/mainoutput-shots.sh [build folder, default build]
exec bash "$(dirname "$0")/page-shots.sh" mainoutput_shot "$@"
