#!/usr/bin/env bash
# The game of the sanitizer build (build-san) played by random clicks and keys in a real
# window under Xvfb for a while, then ended as the window's close does (SIGTERM, which
# SDL turns into the quit event): the leak checker reports at exit what the game did not
# free. Usage: scripts/leckprobe.sh [SECONDS (300)] [BUILD (build-san)]
set -euo pipefail
cd "$(dirname "$0")/.."
DAUER=${1:-300}
BAU=${2:-build-san}
source scripts/xvfb.sh
source scripts/sanitizer.sh
fotowerkzeuge xdotool
ORDNER=$(mktemp -d -t tbleckprobe-XXXXXX)
fotoordner "$ORDNER" "$BAU"
fotokonfig "$ORDNER"
cp "$BAU/TB" "$ORDNER/TB"
starte_xvfb
(cd "$ORDNER" && exec ./TB > "$ORDNER/ausgabe.txt" 2>&1) &
SPID=$!
warte_auf_spiel "$ORDNER"
RANDOM=7
ende=$((SECONDS + DAUER))
tasten=(b t F1 Up Down Left Right Prior Next p p a)
while [ $SECONDS -lt $ende ] && kill -0 "$SPID" 2>/dev/null; do
  x=$((RANDOM % 1024)) y=$((RANDOM % 768))
  case $((RANDOM % 10)) in
    0) xdotool mousemove --sync $x $y click 3 ;;
    1) xdotool key --window "$FID" "${tasten[$((RANDOM % ${#tasten[@]}))]}" 2>/dev/null ;;
    2|3) xdotool mousemove --sync $((RANDOM % 300)) $((100 + RANDOM % 300)) click 1 ;;
    *) xdotool mousemove --sync $x $y click 1 ;;
  esac
  sleep 0.2
done
kill -TERM "$SPID"
status=0
wait "$SPID" || status=$?
SPID=
echo "Ende: $status"
if grep -q "LeakSanitizer\|ERROR: AddressSanitizer\|runtime error" "$ORDNER/ausgabe.txt"; then
  cat "$ORDNER/ausgabe.txt"
  exit 1
fi
echo "Kein Befund ($ORDNER)"
