#!/usr/bin/env bash
# Takes a screenshot of the game in a real X window: builds the game folder, starts the
# game in a virtual X server (Xvfb) with a 1024 x 768 window, centres the view on an
# island's edge on the top layer by a right click on the minimap, and saves the screen
# as docs/weltansicht.png (or the file given as the first argument).
#
#   bash scripts/bildschirmfoto.sh [ziel.png] [build folder]
#
# PAKET (Tag, Nacht, Winter), BPP (16, 32), BREITE x HOEHE (1024 x 768), HIMMEL and FENSTER
# choose the settings. SCHAU="30:0 41:2 ..." shows those pictures (id:frame) through the
# game's display in the picture show (build/bildschau) in place of the game.
# SCHRITTE may hold steps played after the centring, one per line:
#   klick [X Y [KNOPF]] a click at the window point (button 1 unless given; without a
#                       point where the pointer is)
#   zeige X Y           the pointer moved there
#   zeigeland           the pointer moved onto grass near the middle of the view (the
#                       world is new each run)
#   klickland [N]       a click on each of N such places (3 unless given)
#   taste NAME          a key, as xdotool names it (b, Escape, ...)
#   warte SEKUNDEN
#
# Needs Xvfb, xdotool and ImageMagick's import; installs them with apt-get when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
WURZEL=$(pwd)
ZIELBILD=${1:-docs/weltansicht.png}
BAU=${2:-build}
source scripts/xvfb.sh
fotowerkzeuge xdotool

PAKET=${PAKET:-Tag}
BPP=${BPP:-32}
BREITE=${BREITE:-1024}
HOEHE=${HOEHE:-768}
if [ ! -x "$BAU/TB" ] || { [ -n "${SCHAU:-}" ] && [ ! -x "$BAU/bildschau" ]; }; then
  cmake -S . -B "$BAU" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BAU" -j3 --target TB bildschau
fi
bash scripts/spielordner.sh "$BAU" >/dev/null

FOTO="$BAU/foto"
fotoordner "$FOTO" "$BAU"
cp -f "$BAU/spiel/TB" "$FOTO/"
[ -n "${SCHAU:-}" ] && cp -f "$BAU/bildschau" "$FOTO/"
fotokonfig "$FOTO" "AufloesungX:$BREITE" "AufloesungY:$HOEHE" "AufloesungBPP:$BPP" KarteX:100 KarteY:100 \
  Insel:600 "Fenster:${FENSTER:-1}" "Himmel:${HIMMEL:-2}" "GrafikName:$PAKET"

# In full screen (FENSTER=0) the screen is the game's size, so the game fills it from (0, 0).
SCHIRM=1280x1024x24
[ "${FENSTER:-1}" = 0 ] && SCHIRM="${BREITE}x${HOEHE}x24"
starte_xvfb "$SCHIRM"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-x11}  # never a text-mode fallback

if [ -n "${SCHAU:-}" ]; then
  # shellcheck disable=SC2086
  (cd "$FOTO" && SDL_AUDIODRIVER=dummy exec ./bildschau $SCHAU) &
  SPID=$!
  for _ in $(seq 100); do
    grep -q "Speicherverbrauch" "$FOTO/Protokoll.log" 2>/dev/null && break
    sleep 0.2
  done
  sleep 1.5
  foto "$ZIELBILD" "$BREITE" "$HOEHE"
  exit 0
fi
(cd "$FOTO" && SDL_AUDIODRIVER=dummy exec ./TB) &
SPID=$!
# Wait for the window and the first frames; then find a point on an island's edge on the
# minimap (pure green, #00FC00 in 16-bit modes, with sky around it) near the middle and
# right-click there: the view centres on that field.
warte_auf_spiel "$FOTO"
import -window root -crop 100x100+0+0 +repage "$FOTO/minikarte.png"
ZIEL=$(convert "$FOTO/minikarte.png" txt:- | awk -F'[,: ]+' '
  /#00F[C-F]00/ { gruen[$1 "," $2] = 1; x[n] = $1; y[n] = $2; n++ }
  END {
    beste = -1
    for (i = 0; i < n; i++) {
      if (x[i] < 3 || y[i] < 3 || x[i] > 96 || y[i] > 96) continue
      z = 0
      for (dx = -4; dx <= 4; dx++)
        for (dy = -4; dy <= 4; dy++) { k = (x[i] + dx) "," (y[i] + dy); if (k in gruen) z++ }
      # On the edge of an island, nearest the middle of the minimap: land and sky side by side.
      if (z < 36 || z > 50) continue
      d = (x[i] - 50) ^ 2 + (y[i] - 50) ^ 2
      if (beste < 0 || d < beste) { beste = d; bx = x[i]; by = y[i] }
    }
    if (beste < 0) { bx = 50; by = 50 }
    print bx, by
  }')
read -r ZX ZY <<<"$ZIEL"
echo "Rechtsklick auf die Minikarte bei $ZX, $ZY"
xdotool mousemove --window "$FID" "$ZX" "$ZY" click 3
sleep 0.5
xdotool mousemove --window "$FID" 600 430
sleep 0.5
# Up to N points on grass, nearest the middle first and far apart: the screen scaled to
# 128 x 96 blocks; a block counts as grass when it is light and clearly green (trees are
# darker, rocks grey). A point needs all grass from 2 blocks left to 20 right and 8 up and
# down (or the widest such room the island has): room for a building's footprint, which
# reaches right of the pointer.
Grasorte() {
  import -window root -crop "${BREITE}x${HOEHE}+0+0" +repage "$FOTO/gras.png"
  convert "$FOTO/gras.png" -scale '128x96!' txt:- |
    awk -v n="$1" -v sx=$((BREITE / 128)) -v sy=$((HOEHE / 96)) -F'[,:() ]+' '
      NR > 1 { r = $3; g = $4; b = $5; if (g > 150 && g > r + 40 && g > b + 60) gras[$1 "," $2] = 1 }
      END {
        m = 0
        for (stufe = 0; stufe < 4 && m == 0; stufe++) {
          rechts = 20 - 5 * stufe; hoch = 8 - 2 * stufe
          for (x = 30; x < 105; x++) for (y = 25; y < 85; y++) {
            ok = 1
            for (dx = -2; dx <= rechts && ok; dx++) for (dy = -hoch; dy <= hoch; dy++)
              if (!(((x + dx) "," (y + dy)) in gras)) { ok = 0; break }
            if (ok) { kx[m] = x; ky[m] = y; kd[m] = (x - 64) ^ 2 + (y - 54) ^ 2; m++ }
          }
        }
        if (m == 0) { kx[0] = 64; ky[0] = 54; kd[0] = 0; m = 1 }
        # Nearest first, each at least 10 blocks from those taken.
        for (k = 0; k < n; k++) {
          beste = -1
          for (i = 0; i < m; i++) {
            if (i in genommen) continue
            fern = 1
            for (j = 0; j < k; j++) if ((kx[i] - wx[j]) ^ 2 + (ky[i] - wy[j]) ^ 2 < 100) fern = 0
            if (fern && (beste < 0 || kd[i] < kd[beste])) beste = i
          }
          if (beste < 0) break
          genommen[beste] = 1; wx[k] = kx[beste]; wy[k] = ky[beste]
          print int((wx[k] + 0.5) * sx), int((wy[k] + 0.5) * sy)
        }
      }'
}
while read -r was a b c; do
  case "$was" in
    klick)
      if [ -n "$a" ]; then xdotool mousemove --window "$FID" "$a" "$b"; fi
      xdotool click "${c:-1}"; sleep 0.3 ;;
    zeige) xdotool mousemove --window "$FID" "$a" "$b"; sleep 0.3 ;;
    zeigeland)
      read -r LX LY <<<"$(Grasorte 1)"
      echo "Zeiger auf Gras bei $LX, $LY"
      xdotool mousemove --window "$FID" "$LX" "$LY"; sleep 0.3 ;;
    klickland)
      # A click on each of the first few grass places: a building that a tree or rock
      # refuses on one of them is placed on the next.
      while read -r LX LY; do
        echo "Klick auf Gras bei $LX, $LY"
        xdotool mousemove --window "$FID" "$LX" "$LY" click 1; sleep 0.3
      done <<<"$(Grasorte "${a:-3}")"
      ;;
    taste) xdotool key --window "$FID" "$a"; sleep 0.3 ;;
    warte) sleep "$a" ;;
    "") ;;
    *) echo "Unbekannter Schritt: $was" >&2; exit 1 ;;
  esac
done <<<"${SCHRITTE:-}"
sleep "${WARTEN:-2}"
foto "$ZIELBILD" "$BREITE" "$HOEHE"
