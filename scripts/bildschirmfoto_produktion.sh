#!/usr/bin/env bash
# Takes a screenshot of a working island in a real X window: a settlement with at least
# eight kinds of production building at work (tests/produktionsbild.cpp), saved as
# docs/produktion.png (or the file given).
#
#   bash scripts/bildschirmfoto_produktion.sh [ziel.png] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
KARTE=${KARTE:-70} INSEL=${INSEL:-600} exec bash scripts/bildschirmfoto_wirtschaft.sh "${1:-docs/produktion.png}" "${2:-build}" tb_produktionsbild
