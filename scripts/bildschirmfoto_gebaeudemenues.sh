#!/usr/bin/env bash
# Takes a screenshot of each building menu in a real X window: builds the game folder and
# the showcase program (tests/menuebild.cpp), runs it once per kind of building in a
# virtual X server (Xvfb) with a 1024 x 768 window and saves the screens as
# docs/menues/<kind>.png.
#
#   bash scripts/bildschirmfoto_gebaeudemenues.sh [build folder] [kind ...]
#
# Needs Xvfb and ImageMagick's import; installs them with apt-get when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
shift || true
ARTEN=("$@")
[ ${#ARTEN[@]} -eq 0 ] && ARTEN=(mine geologe geologe_ohne_strom kloster fabrik saege bahnhof bruecke transport \
  luftschiffhafen)
ANZEIGE_NR=${ANZEIGE_NR:-91}

fehlend=()
command -v Xvfb >/dev/null || fehlend+=(xvfb)
command -v import >/dev/null || fehlend+=(imagemagick)
if [ ${#fehlend[@]} -gt 0 ]; then
  apt-get install -y -q "${fehlend[@]}"
fi

if [ ! -x "$BAU/TB" ] || [ ! -x "$BAU/tests/tb_menuebild" ]; then
  cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BAU" -j3 --target TB tb_menuebild
fi
bash scripts/spielordner.sh "$BAU" >/dev/null

FOTO="$BAU/foto_menues"
rm -rf "$FOTO"
mkdir -p "$FOTO/Spielstaende" docs/menues
cp -rf "$BAU/spiel/Grafik" "$BAU/spiel/Ton" "$BAU/spiel/HATTEN.TTF" "$FOTO/"
printf '%s\n' AufloesungX:1024 AufloesungY:768 AufloesungBPP:32 Alpha:2 KarteX:50 KarteY:50 \
  Insel:400 Rohstoffe:100 ProvGeschw:15 Fenster:1 Himmel:2 SpielName:Foto GrafikName:Tag \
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

PROGRAMM=$(realpath "$BAU/tests/tb_menuebild")
for art in "${ARTEN[@]}"; do
  rm -f "$FOTO/ausgabe.txt"
  (cd "$FOTO" && SDL_AUDIODRIVER=dummy exec "$PROGRAMM" "$art" 6 > ausgabe.txt) &
  SPID=$!
  for _ in $(seq 300); do
    grep -q "bereit\|kein\|unbekannt" "$FOTO/ausgabe.txt" 2>/dev/null && break
    sleep 0.2
  done
  cat "$FOTO/ausgabe.txt"
  sleep 2
  import -window root -crop 1024x768+0+0 +repage "docs/menues/$art.png"
  echo "Bildschirmfoto: docs/menues/$art.png"
  wait "$SPID" || true
  SPID=
done
