#!/usr/bin/env bash
# A save that fails, in a real X window: the game's "Spielstaende/" is a file system of
# 1 MB of its own. The game "Probe" is saved with s, an older autosave lies beside it, the
# folder is filled to the last byte, and after a few seconds of play Esc is pressed: the
# game stays, with the sign "Speichern fehlgeschlagen!" in the middle of the view
#   docs/speichern_fehlgeschlagen.png
# Then the filling goes and Esc is pressed again: the autosave is written anew and the game
# hands over to the launcher (the same process then runs ./Trebolandium). The script fails
# when either does not happen, or when the save of s changed.
#
#   bash scripts/bildschirmfoto_speicherfehler.sh [build folder]
#
# Mounts a tmpfs, so it runs as root.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
source scripts/xvfb.sh
fotowerkzeuge xdotool
ORDNER=$(mktemp -d)/speichern
SPIELSTAENDE=$ORDNER/Spielstaende
fotoordner "$ORDNER" "$BAU"
cp "$BAU/spiel/Trebolandium" "$BAU/spiel/TB" "$ORDNER/"
fotokonfig "$ORDNER" SpielName:Probe
mount -t tmpfs -o size=1m tmpfs "$SPIELSTAENDE"

starte_xvfb
trap 'aufraeumen; umount "$SPIELSTAENDE" 2>/dev/null || true' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-x11}
(cd "$ORDNER" && SDL_AUDIODRIVER=dummy exec ./TB) &
SPID=$!
warte_auf_spiel "$ORDNER"

# What the process runs now: "./TB" or, after the hand-over, "Trebolandium _execl two".
programm() { tr '\0' ' ' <"/proc/$SPID/cmdline" 2>/dev/null || true; }
taste() { xdotool key --window "$FID" "$1"; sleep "$2"; }
pruefsumme() { md5sum "$SPIELSTAENDE/$1.tsz" "$SPIELSTAENDE/$1.tlz" | cut -d' ' -f1 | tr '\n' ' '; }
fehler() { echo "FEHLER: $*" >&2; exit 1; }

# The view on an island: a right click on the minimap's land nearest its middle.
import -window root -crop 100x100+0+0 +repage "$ORDNER/minikarte.png"
read -r ZX ZY <<<"$(convert "$ORDNER/minikarte.png" txt:- | awk -F'[,: ]+' '
  /#00F[C-F]00/ { d = ($1 - 50) ^ 2 + ($2 - 50) ^ 2; if (n++ == 0 || d < beste) { beste = d; x = $1; y = $2 } }
  END { print (n ? x " " y : "50 50") }')"
xdotool mousemove --window "$FID" "$ZX" "$ZY" click 3
sleep 0.5
xdotool mousemove --window "$FID" 700 600  # over the view, away from its edges

taste s 2
[ -f "$SPIELSTAENDE/Probe.tsz" ] || fehler "s hat nicht gespeichert"
cp "$SPIELSTAENDE/Probe.tsz" "$SPIELSTAENDE/Autosave.tsz"
cp "$SPIELSTAENDE/Probe.tlz" "$SPIELSTAENDE/Autosave.tlz"
probe=$(pruefsumme Probe)
altesAutosave=$(pruefsumme Autosave)
dd if=/dev/zero of="$SPIELSTAENDE/Fuellung" bs=4k 2>/dev/null || true
df -h "$SPIELSTAENDE" | tail -1
sleep 5

taste Escape 1.5
case "$(programm)" in ./TB*) ;; *) fehler "nach dem ersten Esc laeuft nicht mehr TB: $(programm)" ;; esac
foto docs/speichern_fehlgeschlagen.png
grep -a "nicht gespeichert" "$ORDNER/Protokoll.log" || fehler "kein gescheitertes Speichern im Protokoll"
echo "Erstes Esc: TB laeuft weiter ($(programm))"

rm "$SPIELSTAENDE/Fuellung"
taste Escape 0
for _ in $(seq 100); do
  case "$(programm)" in Trebolandium*) break ;; esac
  sleep 0.2
done
case "$(programm)" in Trebolandium*) ;; *) fehler "nach dem zweiten Esc kein Starter: $(programm)" ;; esac
echo "Zweites Esc: der Prozess laeuft als Starter ($(programm))"
ls -l "$SPIELSTAENDE"
[ "$(pruefsumme Autosave)" != "$altesAutosave" ] || fehler "das Autosave ist das alte"
[ "$(pruefsumme Probe)" = "$probe" ] || fehler "der Spielstand von s hat sich veraendert"
echo "Autosave neu geschrieben, Spielstand Probe unveraendert"
