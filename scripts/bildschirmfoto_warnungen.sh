#!/usr/bin/env bash
# Screenshots of warnings, tooltips and smoke in a real X window, each from the showcase
# program tests/warnbild.cpp on a working island (see scripts/bildschirmfoto_wirtschaft.sh),
# saved in docs/:
#   warnung_hinweis.png   the island's warning signs, the pointer on the first with its tooltip
#   gebaeude_hinweis.png  the tooltip of a burning coal power plant
#   rauch.png             smoke over the island's chimneys at work
#
#   bash scripts/bildschirmfoto_warnungen.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
for art in warnung:warnung_hinweis gebaeude:gebaeude_hinweis rauch:rauch; do
  KARTE=70 INSEL=600 ARGUMENTE=${art%%:*} \
    bash scripts/bildschirmfoto_wirtschaft.sh "docs/${art#*:}.png" "$BAU" tb_warnbild
done
