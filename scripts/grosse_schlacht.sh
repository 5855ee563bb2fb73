#!/usr/bin/env bash
# Large battles in the real game: two saved games written by tb_schlachtstand, one with a
# battle over one province and one with a battle over every province (18), each side of
# every battle N artillery, N tanks and N infantry (N = EINHEITEN_MAX, 20000, unless N is
# set). For each save and each run the real TB is started in a window under Xvfb in a game
# folder of its own whose Konfig.cfg names the save, so that it loads it at start. As soon
# as the log shows the strategy map being loaded, s is pressed; the script measures
#   Laden     TB's start to the log line "Lade Strategiekarte" (the load's last step)
#   s         the keypress to the save's pair rewritten (inode, mtime or size changed)
#   gesamt    TB's start to that
# then, SPIELZEIT seconds later, presses s a second time (the pair rewritten again) and Esc
# (the autosave written and the process handed over to the launcher), and fails when TB
# does not answer within the limit. The pair written last is loaded back by
# tb_schlachtstand: it must hold every battle still (the units left are printed). One line
# of figures per run, a summary at the end, and with FOTO=1 screenshots of the game after
# the first s and before the second (its frame rate top left) in the game folder. A tool, not a test: the figures depend on the machine
# and its load.
#
#   bash scripts/grosse_schlacht.sh [build folder] [runs per save]
#
# Environment: N (units per class and side), FRIST (seconds to wait for an answer, 120),
# SPIELZEIT (seconds of play between the first and the second s, 0), FOTO=1.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
LAEUFE=${2:-1}
N=${N:-20000}
FRIST=${FRIST:-120}
SPIELZEIT=${SPIELZEIT:-0}
source scripts/xvfb.sh
fotowerkzeuge xdotool
for datei in "$BAU/tests/tb_schlachtstand" "$BAU/spiel/TB" "$BAU/spiel/Trebolandium"; do
  [ -x "$datei" ] || { echo "FEHLER: $datei fehlt (JOBS=4 bash scripts/einrichten.sh)" >&2; exit 1; }
done

ARBEIT=$(mktemp -d)
BAU=$(cd "$BAU" && pwd)
fehler() { echo "FEHLER: $*" >&2; exit 1; }
jetzt() { date +%s.%N; }
dauer() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
# What the started process runs now: "./TB" or, after the hand-over, "Trebolandium ...".
programm() { tr '\0' ' ' <"/proc/$SPID/cmdline" 2>/dev/null || true; }
# The pair's state: a rewrite makes new files (or at least new times).
zustand() { stat -c '%i %Y.%y %s' "$1.tsz" "$1.tlz" 2>/dev/null | tr '\n' ' '; }
# Waits until the pair's state differs from $2 (at most FRIST seconds, while TB runs).
warte_auf_neu() {
  local ende=$(($(date +%s) + FRIST))
  while [ "$(zustand "$1")" = "$2" ]; do
    [ "$(date +%s)" -lt "$ende" ] || return 1
    case "$(programm)" in ./TB*) ;; *) fehler "TB laeuft nicht mehr: $(programm)" ;; esac
    sleep 0.02
  done
}

# The two saves, written and checked (loaded back) by the game's own code.
declare -A SCHLACHTEN=([Schlacht1]=1 [Schlacht18]=18)
for name in Schlacht1 Schlacht18; do
  (SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BAU/tests/tb_schlachtstand" \
    "$ARBEIT/stand_$name" "$name" "${SCHLACHTEN[$name]}" "$N" | tail -3) || fehler "$name nicht geschrieben"
done

starte_xvfb
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-x11}
ERGEBNISSE=$ARBEIT/ergebnisse.txt
: >"$ERGEBNISSE"

for name in Schlacht1 Schlacht18; do
  for lauf in $(seq "$LAEUFE"); do
    ORDNER=$ARBEIT/spiel_${name}_$lauf
    fotoordner "$ORDNER" "$BAU"
    cp "$BAU/spiel/TB" "$BAU/spiel/Trebolandium" "$ORDNER/"
    fotokonfig "$ORDNER" "SpielName:$name"
    cp "$ARBEIT/stand_$name/Spielstaende/$name.tsz" "$ARBEIT/stand_$name/Spielstaende/$name.tlz" \
      "$ORDNER/Spielstaende/"
    STAMM=$ORDNER/Spielstaende/$name
    vorher=$(zustand "$STAMM")

    t0=$(jetzt)
    (cd "$ORDNER" && SDL_AUDIODRIVER=dummy exec ./TB) &
    SPID=$!
    # The game runs: its window is there and the load has reached the strategy map.
    FID=
    ende=$(($(date +%s) + FRIST))
    until [ -n "$FID" ] && grep -q "Lade Strategiekarte" "$ORDNER/Protokoll.log" 2>/dev/null; do
      [ "$(date +%s)" -lt "$ende" ] || fehler "$name: TB hat nach $FRIST s nicht geladen"
      [ -n "$FID" ] || FID=$(xdotool search --name Trebolandium 2>/dev/null | head -1 || true)
      sleep 0.02
    done
    tGeladen=$(jetzt)
    xdotool key --window "$FID" s 2>/dev/null
    tTaste=$(jetzt)
    warte_auf_neu "$STAMM" "$vorher" || fehler "$name: s nach $FRIST s nicht beantwortet"
    tGespeichert=$(jetzt)
    sleep 0.1  # written as a pair: a moment for the second file
    grep -q "nicht geladen" "$ORDNER/Protokoll.log" && fehler "$name: Spielstand nicht geladen"
    [ "${FOTO:-0}" = 1 ] && foto "$ORDNER/nach_s.png" >/dev/null

    # TB still answers: after SPIELZEIT seconds of play a second s rewrites the pair again,
    # Esc writes the autosave and hands over to the launcher.
    sleep "$SPIELZEIT"
    [ "${FOTO:-0}" = 1 ] && foto "$ORDNER/vor_zweitem_s.png" >/dev/null
    zweiter=$(zustand "$STAMM")
    tTaste2=$(jetzt)
    xdotool key --window "$FID" s 2>/dev/null
    warte_auf_neu "$STAMM" "$zweiter" || fehler "$name: zweites s nicht beantwortet"
    tGespeichert2=$(jetzt)
    sleep 0.1
    tEsc=$(jetzt)
    xdotool key --window "$FID" Escape 2>/dev/null
    ende=$(($(date +%s) + FRIST))
    until case "$(programm)" in Trebolandium*) true ;; *) false ;; esac; do
      [ "$(date +%s)" -lt "$ende" ] || fehler "$name: nach Esc kein Starter: $(programm)"
      sleep 0.05
    done
    tStarter=$(jetzt)
    [ -f "$ORDNER/Spielstaende/Autosave.tsz" ] || fehler "$name: kein Autosave nach Esc"
    kill "$SPID" 2>/dev/null || true
    wait "$SPID" 2>/dev/null || true
    SPID=
    # The pair the game wrote holds the battles still.
    mkdir -p "$ORDNER/pruefung/Spielstaende"
    cp "$STAMM.tsz" "$STAMM.tlz" "$ORDNER/pruefung/Spielstaende/"
    geschrieben=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BAU/tests/tb_schlachtstand" \
      "$ORDNER/pruefung" "$name" pruefe) || fehler "$name: der Spielstand von s laedt nicht"
    echo "$geschrieben" >"$ORDNER/pruefung/schlachten.txt"
    # What stays of the game folder: its log, settings, saves and screenshots.
    rm -rf "$ORDNER/Grafik" "$ORDNER/Ton" "$ORDNER/HATTEN.TTF" "$ORDNER/TB" "$ORDNER/Trebolandium" \
      "$ORDNER/pruefung/Grafik"
    echo "$geschrieben" | grep -qx "geladen: ${SCHLACHTEN[$name]} Schlachten" ||
      fehler "$name: der Spielstand von s haelt nicht ${SCHLACHTEN[$name]} Schlachten: $(echo "$geschrieben" | tail -1)"

    zeile=$(printf '%-10s Lauf %d: Laden %6s s, s %6s s, gesamt %6s s; zweites s %6s s, Esc bis Starter %6s s' \
      "$name" "$lauf" "$(dauer "$t0" "$tGeladen")" "$(dauer "$tTaste" "$tGespeichert")" \
      "$(dauer "$t0" "$tGespeichert")" "$(dauer "$tTaste2" "$tGespeichert2")" \
      "$(dauer "$tEsc" "$tStarter")")
    # The units the battles have left: the figures cover a war under way, not only its start.
    zeile+=" [$(echo "$geschrieben" | sed -n 1p); Einheiten aller Schlachten: $(echo "$geschrieben" |
      grep -o '[0-9]*/[0-9]*/[0-9]*' | tr '/' '\n' | awk '{ n += $1 } END { print n }')]"
    echo "$zeile"
    echo "$zeile" >>"$ERGEBNISSE"
  done
done

echo
echo "Zusammenfassung (N = $N je Klasse und Seite, $LAEUFE Laeufe je Spielstand, Last: $(cut -d' ' -f1-3 /proc/loadavg)):"
for name in Schlacht1 Schlacht18; do
  grep "^$name " "$ERGEBNISSE" | awk -v name="$name" '
    { match($0, /Laden +[0-9.]+/); L = substr($0, RSTART + 6, RLENGTH - 6) + 0
      match($0, /s, s +[0-9.]+/); S = substr($0, RSTART + 5, RLENGTH - 5) + 0
      match($0, /gesamt +[0-9.]+/); G = substr($0, RSTART + 7, RLENGTH - 7) + 0
      n++; sl += L; ss += S; sg += G
      if (n == 1 || S > maxS) maxS = S; if (n == 1 || G > maxG) maxG = G }
    END { if (n) printf "%-10s Laden im Mittel %.2f s; s im Mittel %.2f s (hoechstens %.2f s); gesamt im Mittel %.2f s (hoechstens %.2f s)\n",
                        name, sl / n, ss / n, maxS, sg / n, maxG }'
done
echo "Spielordner und Protokolle: $ARBEIT"
