#!/usr/bin/env bash
# The menus in a real X window, played by clicks (see the steps of bildschirmfoto.sh):
#   docs/hauptmenue.png  the island screen with the main menu in a window;
#   docs/baumenue.png    full screen, the build menu open and its road tool on the pointer;
#   docs/baukatalog.png  full screen, a headquarters placed from the catalogue, then the
#                        power-plant catalogue open with a coal power plant on the pointer:
#                        its footprint markers and its cost label.
#
#   bash scripts/bildschirmfoto_menues.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
# Main menu build button; build menu "Divers", catalogue "Hauptquartier"; grass places
# clicked (the first of four that takes it); back to the build menu; then "Kraftwerke",
# "Kohlekraftwerk" and the pointer on grass again.
HQ=$'klick 110 10\nklick 165 215\nklick 165 115\nklickland 4\nklick 115 115'
bash scripts/bildschirmfoto.sh docs/hauptmenue.png "$BAU"
FENSTER=0 SCHRITTE=$'klick 110 10\nklick 115 115\nzeigeland' \
  bash scripts/bildschirmfoto.sh docs/baumenue.png "$BAU"
FENSTER=0 SCHRITTE="$HQ"$'\nklick 265 115\nklick 215 115\nzeige 600 300\nzeigeland' \
  bash scripts/bildschirmfoto.sh docs/baukatalog.png "$BAU"
