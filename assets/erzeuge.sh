#!/usr/bin/env bash
# Generates everything the programs read into the game folder: pictures and archives,
# music and playlists, and the font. Called by scripts/spielordner.sh with <build> <game folder>.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=$1
ZIEL=$2
PY=/usr/bin/python3   # Debian's python, which has python3-cairo and python3-numpy
[ -f assets/bilder/erzeuge.sh ] && bash assets/bilder/erzeuge.sh "$BAU" "$ZIEL"
[ -f assets/musik/erzeuge.py ] && "$PY" assets/musik/erzeuge.py "$ZIEL"
# The font: a free one from Debian, installed under the name the programs open.
for schrift in /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
  if [ -f "$schrift" ]; then cp -f "$schrift" "$ZIEL/HATTEN.TTF"; break; fi
done
