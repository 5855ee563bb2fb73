#!/usr/bin/env bash
# The launcher refusing to start a game whose autosave it cannot take over, in a real X
# window: a saved game "Probe" is chosen, the autosave switch is on, and the autosave's
# record file is cut short. A click on "Spiel starten" leaves the launcher open with the
# hint under the pointer, and both pairs as they were (the script compares their bytes).
#   docs/starter_autosave_abgelehnt.png
#
#   bash scripts/bildschirmfoto_starter.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
source scripts/xvfb.sh
fotowerkzeuge xdotool
ORDNER=$(mktemp -d)/starter
fotoordner "$ORDNER" "$BAU"
cp "$BAU/spiel/Trebolandium" "$BAU/spiel/TB" "$ORDNER/"
fotokonfig "$ORDNER" SpielName:Probe
# The named game and the autosave: gzip files of noise; the autosave's record file keeps
# only its first 40,000 bytes.
python3 - "$ORDNER/Spielstaende" <<'PY'
import gzip, os, random, sys
ordner = sys.argv[1]
zufall = random.Random(7)
def gz(name, n, kuerzen=None):
    daten = gzip.compress(bytes(zufall.getrandbits(8) for _ in range(n)))
    open(os.path.join(ordner, name), "wb").write(daten[:kuerzen] if kuerzen else daten)
gz("Probe.tsz", 60000); gz("Probe.tlz", 2000)
gz("AutoSave.tsz", 100000, 40000); gz("AutoSave.tlz", 2000)
open(os.path.join(ordner, "liste.sav"), "w").write("Probe\n")
PY
vorher=$(cd "$ORDNER/Spielstaende" && md5sum * | sort)

starte_xvfb
(cd "$ORDNER" && exec ./Trebolandium) &
SPID=$!
for _ in $(seq 100); do
  FID=$(xdotool search --name Trebolandium 2>/dev/null | head -1 || true)
  [ -n "$FID" ] && break
  sleep 0.2
done
sleep 1.5
klick() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool click 1; sleep 0.5; }
klick 363 134   # the next saved game: Probe
klick 136 134   # continue the autosave under this name
klick 551 134   # Spiel starten
xdotool mousemove 552 135
sleep 1.5
kill -0 "$SPID"  # the launcher is still running
foto docs/starter_autosave_abgelehnt.png 640 480
nachher=$(cd "$ORDNER/Spielstaende" && md5sum * | sort)
if [ "$vorher" != "$nachher" ]; then
  echo "Spielstaende veraendert:"; diff <(echo "$vorher") <(echo "$nachher") || true
  exit 1
fi
echo "Spielstaende unveraendert"
grep -a "Autospeicherung" "$ORDNER/Protokoll.log" || true
