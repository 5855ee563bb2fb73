#!/usr/bin/env bash
# Takes a screenshot of the economy in a real X window: settlers carrying goods along a
# road and a woodcutter coming back from a felled tree. Builds the game folder and the
# showcase program (tests/wirtschaftsbild.cpp), runs it in a virtual X server (Xvfb) with
# a 1024 x 768 window and saves the screen as docs/wirtschaft.png (or the file given).
#
#   bash scripts/bildschirmfoto_wirtschaft.sh [ziel.png] [build folder] [showcase program]
#
# The showcase program (a target of tests/) defaults to tb_wirtschaftsbild; the production
# chains use tb_produktionsbild (scripts/bildschirmfoto_produktion.sh); transport uses
# tb_transportbild, a train on a bridge and an airship in flight (docs/transport.png).
# WARTE sets the seconds between "bereit" and the shot (2), ARGUMENTE what the program is
# given before its seconds:
#   WARTE=1 bash scripts/bildschirmfoto_wirtschaft.sh docs/transport.png build tb_transportbild
# Needs Xvfb and ImageMagick's import; installs them with apt-get when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
ZIELBILD=${1:-docs/wirtschaft.png}
BAU=${2:-build}
SCHAU=${3:-tb_wirtschaftsbild}
ANZEIGE_NR=${ANZEIGE_NR:-87}
source scripts/xvfb.sh
fotowerkzeuge

if [ ! -x "$BAU/TB" ] || [ ! -x "$BAU/tests/$SCHAU" ]; then
  cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BAU" -j3 --target TB "$SCHAU"
fi
bash scripts/spielordner.sh "$BAU" >/dev/null

FOTO="$BAU/foto_$SCHAU"
fotoordner "$FOTO" "$BAU"
fotokonfig "$FOTO" "KarteX:${KARTE:-50}" "KarteY:${KARTE:-50}" "Insel:${INSEL:-400}" "Himmel:${HIMMEL:-2}"
starte_xvfb

PROGRAMM=$(realpath "$BAU/tests/$SCHAU")
# shellcheck disable=SC2086
(cd "$FOTO" && SDL_AUDIODRIVER=dummy exec "$PROGRAMM" ${ARGUMENTE:-} 10 > ausgabe.txt) &
SPID=$!
for _ in $(seq 300); do
  grep -q "bereit" "$FOTO/ausgabe.txt" 2>/dev/null && break
  sleep 0.2
done
cat "$FOTO/ausgabe.txt"
sleep "${WARTE:-2}"
foto "$ZIELBILD"
