#!/usr/bin/env bash
# Airship ports up to the bound of a game, on the launcher's largest world at its richest
# setting, in the real game. tb_haefenstand places the ports through the factory's
# placement, as clicks of the build menu do, until placement refuses one on a free site (or
# the land is full), and writes the pair. The real TB is started on it under Xvfb (a
# 1024 x 768 window, ulimit -v SPEICHER KB, every frame timed as in scripts/grenzfaelle.sh);
# the view is moved to the free site (a right click on the minimap), the port is chosen in
# the build menu and the pointer put over the site:
#   docs/hafen_abgelehnt.png
# shows its markers blocked. A click there must build nothing. Then s must rewrite the
# pair, l load it again, and the pair TB wrote must load with every port (the game's loader
# in tb_haefenstand).
#
#   bash scripts/haefen.sh [build folder] [seed]
set -euo pipefail
cd "$(dirname "$0")/.."
QUELLE=$(pwd)
BAU=${1:-build}
SAAT=${2:-1}
SPEICHER=${SPEICHER:-3000000}
source scripts/xvfb.sh
fotowerkzeuge xdotool
for datei in "$BAU/tests/tb_haefenstand" "$BAU/spiel/TB" "$BAU/spiel/Trebolandium"; do
  [ -x "$datei" ] || { echo "FEHLER: $datei fehlt" >&2; exit 1; }
done
BAU=$(cd "$BAU" && pwd)
ARBEIT=$(mktemp -d)
ORDNER=$ARBEIT/spiel
SPIEL=Haefen
fehler() { echo "FEHLER: $*" >&2; exit 1; }
jetzt() { date +%s.%N; }
dauer() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BAU/tests/tb_haefenstand" "$ARBEIT/stand" baue "$SAAT" "$SPIEL" |
  iconv -f latin1 -t utf-8 | tee "$ARBEIT/baue.txt"
HAEFEN=$(sed -n 's/^Saat [0-9]*: \([0-9]*\) Luftschiff.*/\1/p' "$ARBEIT/baue.txt")
read -r EBENE MX MY BX BY < <(sed -n 's/.*, \([0-9]*\)): abgelehnt; Minikarte \([0-9]*\) \([0-9]*\), Bildpunkt \([0-9]*\) \([0-9]*\)$/\1 \2 \3 \4 \5/p' "$ARBEIT/baue.txt")
grep -q "abgelehnt; Minikarte" "$ARBEIT/baue.txt" || fehler "kein freier Platz, den die Platzierung ablehnt"

cc -O2 -shared -fPIC -o "$ARBEIT/bildzeit.so" "$QUELLE/tests/bildzeit.c" -ldl
fotoordner "$ORDNER" "$BAU"
cp "$BAU/spiel/TB" "$BAU/spiel/Trebolandium" "$ORDNER/"
fotokonfig "$ORDNER" KarteX:150 KarteY:150 Insel:600 Rohstoffe:150 "SpielName:$SPIEL"
cp "$ARBEIT/stand/Spielstaende/$SPIEL.tsz" "$ARBEIT/stand/Spielstaende/$SPIEL.tlz" "$ORDNER/Spielstaende/"
STAMM=$ORDNER/Spielstaende/$SPIEL
BILDZEIT=$ORDNER/bildzeit.txt
: >"$BILDZEIT"

starte_xvfb
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-x11}
T0=$(jetzt)
(cd "$ORDNER" && ulimit -v "$SPEICHER" && BILDZEIT_DATEI=$BILDZEIT LD_PRELOAD=$ARBEIT/bildzeit.so \
  SDL_AUDIODRIVER=dummy exec ./TB 2>>"$ORDNER/stderr.txt") &
SPID=$!
im_protokoll() {
  local n
  n=$(grep -ac "$1" "$ORDNER/Protokoll.log" 2>/dev/null || true)
  echo "${n:-0}"
}
bilder() { wc -l <"$BILDZEIT"; }
# Waits until the log has $2 lines holding $1 and two frames followed; the seconds taken.
warte_auf() {
  local marke= t=$3
  for _ in $(seq 3000); do
    [ "$(im_protokoll "nicht geladen")" -eq 0 ] || fehler "nicht geladen: $(grep -a "nicht geladen" "$ORDNER/Protokoll.log")"
    if [ -z "$marke" ] && [ "$(im_protokoll "$1")" -ge "$2" ]; then marke=$(bilder); fi
    if [ -n "$marke" ] && [ "$(bilder)" -ge $((marke + 2)) ]; then dauer "$t" "$(jetzt)"; return; fi
    kill -0 "$SPID" 2>/dev/null || fehler "TB beendet: $(tail -1 "$ORDNER/stderr.txt" 2>/dev/null)"
    sleep 0.05
  done
  fehler "$1 nicht im Protokoll"
}
LADEN=$(warte_auf "Lade Strategiekarte" 1 "$T0")
FID=$(xdotool search --name Trebolandium | head -1)
echo "TB hat $SPIEL geladen nach $LADEN s"
sleep 5
# The frames from 5 s after the load on: the worst and the mean.
bildzeiten() {
  awk -v von="$(awk -v a="$T0" -v l="$LADEN" 'BEGIN { printf "%.6f", a + l + 5 }')" \
    '$1 > von { n++; s += $2; if ($2 > m) m = $2 } END { printf "hoechstens %.0f ms, Mittel %.1f ms (%d Bilder)", m, n ? s / n : 0, n }' "$BILDZEIT"
}

klick() { xdotool mousemove --window "$FID" "$1" "$2" click "${3:-1}"; sleep 0.5; }
for _ in $(seq "$EBENE"); do xdotool key --window "$FID" Prior; sleep 0.3; done  # its layer
klick "$MX" "$MY" 3                    # the minimap: the view on the free site
xdotool key --window "$FID" b; sleep 0.5  # the build menu
klick 115 215                          # "Infrastruktur"
klick 265 115                          # "Luftschiffhafen"
xdotool mousemove --window "$FID" "$BX" "$BY"
sleep 10
echo "Bilder: $(bildzeiten)"
foto docs/hafen_abgelehnt.png
vorher=$(grep -c . "$ORDNER/Protokoll.log")
klick "$BX" "$BY"
SPEICHERBEDARF=$(awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$SPID/status")

zustand() { stat -c '%i %Y.%y %s' "$STAMM.tsz" "$STAMM.tlz" | tr '\n' ' '; }
alt=$(zustand)
t=$(jetzt)
xdotool key --window "$FID" s
for _ in $(seq 600); do [ "$(zustand)" != "$alt" ] && break; sleep 0.05; done
[ "$(zustand)" != "$alt" ] || fehler "s hat nicht gespeichert"
echo "s nach $(dauer "$t" "$(jetzt)") s"
grep -a "nicht gespeichert" "$ORDNER/Protokoll.log" && fehler "s hat nicht gespeichert"
sleep 1
t=$(jetzt)
xdotool key --window "$FID" l
echo "l nach $(warte_auf "Lade Strategiekarte" 2 "$t") s"
echo "Protokoll nach dem Klick auf den Platz: $(tail -n +$((vorher + 1)) "$ORDNER/Protokoll.log" | head -3 | tr '\n' ' ')"
kill "$SPID"; wait "$SPID" 2>/dev/null || true; SPID=
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BAU/tests/tb_haefenstand" "$ORDNER" pruefe "$SAAT" "$SPIEL" |
  iconv -f latin1 -t utf-8 | tee "$ARBEIT/pruefe.txt"
GELADEN=$(sed -n 's/.*: geladen, \([0-9]*\) Luftschiff.*/\1/p' "$ARBEIT/pruefe.txt")
[ "$GELADEN" = "$HAEFEN" ] || fehler "$GELADEN statt $HAEFEN Luftschiffhaefen geladen"
echo "gut: $HAEFEN Luftschiffhaefen gebaut, gespeichert und geladen; ${SPEICHERBEDARF} MB; Ordner $ARBEIT"
