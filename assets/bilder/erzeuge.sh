#!/usr/bin/env bash
# Draws every picture of the game and the launcher, packs the graphics archives and the
# contact sheets: <build>/spiel/Grafik gets Tag.tbg, Nacht.tbg, Winter.tbg, Allgemein.tbg
# and the loose Lade.bmp and FE.bmp; <build>/kontaktbogen one sheet per archive.
# Called with <build> <game folder>; does nothing when the pictures are up to date.
set -euo pipefail
cd "$(dirname "$0")/../.."
BAU=$(realpath -m "$1")
ZIEL=$(realpath -m "$2")
PY=/usr/bin/python3   # Debian's python, which has python3-cairo and python3-numpy
export PYTHONDONTWRITEBYTECODE=1
PACKER="$BAU/assets/tbpack"
STEMPEL="$ZIEL/Grafik/.bilder-stempel"
if [ ! -x "$PACKER" ]; then
  cmake --build "$BAU" --target tbpack >/dev/null
fi
if [ -f "$STEMPEL" ] && [ -z "$(find assets/bilder "$PACKER" -newer "$STEMPEL" -print -quit)" ]; then
  exit 0
fi
ROH="$BAU/bilder"
rm -rf "$ROH"
mkdir -p "$ROH" "$ZIEL/Grafik" "$BAU/kontaktbogen"
"$PY" assets/bilder/erzeuge.py "$ROH" "$BAU/kontaktbogen"
for paket in Tag Nacht Winter Allgemein; do
  (cd "$ROH/$paket" && LC_ALL=C ls | LC_ALL=C sort | xargs "$PACKER" "$ZIEL/Grafik/$paket.tbg.neu")
  mv -f "$ZIEL/Grafik/$paket.tbg.neu" "$ZIEL/Grafik/$paket.tbg"
done
cp -f "$ROH/lose/Lade.bmp" "$ROH/lose/FE.bmp" "$ZIEL/Grafik/"
touch "$STEMPEL"
