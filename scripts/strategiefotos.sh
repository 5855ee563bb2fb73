#!/usr/bin/env bash
# Screenshots of the strategy map in a real X window (Xvfb, 1024 x 768), saved in docs/:
#   strategie_karte.png       the map with its flags, province 0 selected
#   strategie_befehl.png      the order panel against the neighbouring province 1
#   strategie_schlacht.png    the battle over province 1 after the order
#   strategie_ausbildung.png  the training panel of province 0
#   strategie_ende.png        the end picture after a won war
# The game is played by mouse clicks (xdotool): the main menu's world-map button, the
# provinces, the panels' buttons. The end of the war comes from tests/strategie_ende.cpp.
#
#   bash scripts/strategiefotos.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
ANZEIGE_NR=${ANZEIGE_NR:-87}
source scripts/xvfb.sh
fotowerkzeuge xdotool

cmake --build "$BAU" -j3 --target TB tb_strategie_ende >/dev/null
bash scripts/spielordner.sh "$BAU" >/dev/null

FOTO="$BAU/strategiefoto"
fotoordner "$FOTO" "$BAU"
cp -f "$BAU/spiel/TB" "$BAU/tests/tb_strategie_ende" "$FOTO/"
fotokonfig "$FOTO" KarteX:60 KarteY:60
starte_xvfb

klick() {  # x y
  xdotool mousemove --window "$FID" "$1" "$2" click 1
  sleep 0.4
}
zeige_foto() {  # name
  xdotool mousemove --window "$FID" 1010 700
  sleep 0.5
  foto "docs/$1"
}

(cd "$FOTO" && SDL_AUDIODRIVER=dummy exec ./TB) &
SPID=$!
warte_auf_spiel "$FOTO"
# The strategy picture 640 x 480 is stretched by 1.6: province 0 stands at (123, 150),
# province 1 at (248, 126).
klick 175 75          # main menu: "Auf die Weltkarte schalten"
klick 123 160         # province 0
zeige_foto strategie_karte.png
klick 248 136         # province 1: the order panel
zeige_foto strategie_befehl.png
klick 465 405         # infantry + 10, twice
klick 465 405
klick 495 205         # artillery + 1
klick 465 205         # tanks + 10
klick 552 442         # confirm: the attack on province 1
sleep 1
zeige_foto strategie_schlacht.png
klick 123 160         # province 0 again
klick 30 738          # "Truppen ausbilden"
klick 280 130         # one infantry
zeige_foto strategie_ausbildung.png
kill "$SPID" 2>/dev/null || true
wait "$SPID" 2>/dev/null || true

rm -f "$FOTO/Protokoll.log" "$FOTO/foto_ende"
(cd "$FOTO" && SDL_AUDIODRIVER=dummy exec ./tb_strategie_ende) &
SPID=$!
warte_auf_spiel "$FOTO"
for _ in $(seq 300); do [ -e "$FOTO/foto_ende" ] && break; sleep 0.1; done
sleep 0.5
foto docs/strategie_ende.png
wait "$SPID" 2>/dev/null || true
SPID=
