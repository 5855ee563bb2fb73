#!/usr/bin/env bash
# Takes a screenshot of roads joined to their buildings in a real X window: the
# headquarters, a woodcutter, a stonemason and a sawmill on one road, each joined at its
# own field (tests/strassenbild.cpp), saved as docs/strassen.png (or the file given).
#
#   bash scripts/bildschirmfoto_strassen.sh [ziel.png] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
KARTE=${KARTE:-70} INSEL=${INSEL:-600} WARTE=${WARTE:-1} exec bash scripts/bildschirmfoto_wirtschaft.sh "${1:-docs/strassen.png}" "${2:-build}" tb_strassenbild
