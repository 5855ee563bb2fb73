#!/usr/bin/env bash
# Assembles the runnable game folder <build>/spiel from the built programs and the
# generated pictures, music and font. A player's settings and saved games are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
ZIEL="$BAU/spiel"
mkdir -p "$ZIEL/Spielstaende" "$ZIEL/Grafik" "$ZIEL/Ton"
for programm in TB Trebolandium; do
  [ -x "$BAU/$programm" ] && cp -f "$BAU/$programm" "$ZIEL/$programm"
done
if [ -f assets/erzeuge.sh ]; then
  bash assets/erzeuge.sh "$BAU" "$ZIEL"
fi
if [ ! -f "$ZIEL/Konfig.cfg" ]; then
  printf '%s\n' AufloesungY:768 AufloesungBPP:32 Alpha:2 AufloesungX:1024 KarteX:100 KarteY:100 \
    Insel:400 Rohstoffe:100 ProvGeschw:15 Fenster:1 Himmel:2 SpielName:Spiel1 GrafikName:Tag \
    > "$ZIEL/Konfig.cfg"
fi
echo "Spielordner: $ZIEL"
