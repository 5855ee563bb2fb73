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
# WARTE sets the seconds between "bereit" and the shot (2):
#   WARTE=1 bash scripts/bildschirmfoto_wirtschaft.sh docs/transport.png build tb_transportbild
# Needs Xvfb and ImageMagick's import; installs them with apt-get when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
ZIELBILD=${1:-docs/wirtschaft.png}
BAU=${2:-build}
SCHAU=${3:-tb_wirtschaftsbild}
ANZEIGE_NR=${ANZEIGE_NR:-87}

fehlend=()
command -v Xvfb >/dev/null || fehlend+=(xvfb)
command -v import >/dev/null || fehlend+=(imagemagick)
if [ ${#fehlend[@]} -gt 0 ]; then
  apt-get install -y -q "${fehlend[@]}"
fi

if [ ! -x "$BAU/TB" ] || [ ! -x "$BAU/tests/$SCHAU" ]; then
  cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BAU" -j3 --target TB "$SCHAU"
fi
bash scripts/spielordner.sh "$BAU" >/dev/null

# A folder of its own, so the player's settings and saved games stay untouched.
FOTO="$BAU/foto_$SCHAU"
rm -rf "$FOTO"
mkdir -p "$FOTO/Spielstaende"
cp -rf "$BAU/spiel/Grafik" "$BAU/spiel/Ton" "$BAU/spiel/HATTEN.TTF" "$FOTO/"
printf '%s\n' AufloesungX:1024 AufloesungY:768 AufloesungBPP:32 Alpha:2 "KarteX:${KARTE:-50}" \
  "KarteY:${KARTE:-50}" "Insel:${INSEL:-400}" Rohstoffe:100 ProvGeschw:15 Fenster:1 "Himmel:${HIMMEL:-2}" \
  SpielName:Foto GrafikName:Tag \
  > "$FOTO/Konfig.cfg"

while [ -e "/tmp/.X$ANZEIGE_NR-lock" ]; do ANZEIGE_NR=$((ANZEIGE_NR + 1)); done
Xvfb ":$ANZEIGE_NR" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
SPID=
aufraeumen() {
  [ -n "$SPID" ] && kill "$SPID" 2>/dev/null || true
  kill "$XPID" 2>/dev/null || true
}
trap aufraeumen EXIT
export DISPLAY=":$ANZEIGE_NR"
sleep 1

PROGRAMM=$(realpath "$BAU/tests/$SCHAU")
(cd "$FOTO" && SDL_AUDIODRIVER=dummy exec "$PROGRAMM" 10 > ausgabe.txt) &
SPID=$!
for _ in $(seq 300); do
  grep -q "bereit" "$FOTO/ausgabe.txt" 2>/dev/null && break
  sleep 0.2
done
cat "$FOTO/ausgabe.txt"
sleep "${WARTE:-2}"
mkdir -p "$(dirname "$ZIELBILD")"
import -window root -crop 1024x768+0+0 +repage "$ZIELBILD"
echo "Bildschirmfoto: $ZIELBILD"
