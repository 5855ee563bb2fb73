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
[ ${#ARTEN[@]} -eq 0 ] && ARTEN=(mine geologe geologe_ohne_strom kloster fabrik saege)
ANZEIGE_NR=${ANZEIGE_NR:-91}
source scripts/xvfb.sh
fotowerkzeuge

if [ ! -x "$BAU/TB" ] || [ ! -x "$BAU/tests/tb_menuebild" ]; then
  cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BAU" -j3 --target TB tb_menuebild
fi
bash scripts/spielordner.sh "$BAU" >/dev/null

FOTO="$BAU/foto_menues"
fotoordner "$FOTO" "$BAU"
mkdir -p docs/menues
fotokonfig "$FOTO"
starte_xvfb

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
  foto "docs/menues/$art.png"
  wait "$SPID" || true
  SPID=
done
