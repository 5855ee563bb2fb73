#!/usr/bin/env bash
# Saved games at the loader's limits in the real game. For each case (a shape of the
# builder's table, tests/hilfe/grenzfaelle.h, at a size, or "bahnhofstern": a station with
# n links built by clicks, tests/hilfe/bahnhofstern.h) tb_grenzstand writes the pair, and
# the real TB is started on it under Xvfb in a 1024 x 768 window, in a game folder of its
# own whose Konfig.cfg names the save, with an address-space limit of SPEICHER KB (ulimit
# -v, 3 GB) and every frame timed (tests/bildzeit.c, loaded with LD_PRELOAD, wraps
# SDL_Flip). The table says whether the loader is to take the save or refuse it. Then, as
# the log shows:
#   refused   the log says "nicht geladen"; both files must have been moved aside whole
#             (the .kaputt files hold the bytes written, by their checksums), and SIGTERM
#             must end the game within FRIST seconds;
#   loaded    the game plays SPIELZEIT seconds; the worst frame after the load (its first
#             steps included) must stay within 1 s; the worst after the first 5 s and the
#             mean frame are given (frames are paced at 33 ms); l
#             must load the pair as written (the log's last load step, then two frames:
#             one frame late at most), s rewrite it, then s once more and Esc (write the
#             autosave and hand over to the launcher) each pressed in the first frame after
#             another l of the pair as written, each within FRIST seconds of its keypress.
#             The game is then started twice more on the pair as written: SIGTERM, and
#             closing the window
#             (WM_DELETE_WINDOW, tests/fenster_zu.c), must each end it within FRIST
#             seconds. Memory is the game's peak (VmHWM) before Esc.
# A game that dies before it has loaded or refused the save has crashed; one that does
# neither within WARTEN seconds hangs. Every wait is capped at WARTEN seconds, so that slow
# code is measured up to that bound. One line per case, a summary at the end, and with
# FOTO=1 a screenshot of each game in its folder. A tool, not a test: the figures depend on
# the machine and its load. Needs a C compiler and Xlib's headers for the two helpers.
#
#   bash scripts/grenzfaelle.sh [build folder] [FORM[:N] ...]
#
# Without cases: every shape of the table at the largest size the loader takes, and at the
# size of the fault report where that is larger (airship ports: 1000 and 10,000), and the
# further sizes the report measured (stations out of reach: 8,000, and 2,000 as well;
# woodcutters hemmed in among trees: 10,000, and 1,000 as well).
# Environment: SPIELZEIT (seconds of play, 60), FRIST (seconds an answer may take, 5),
# WARTEN (seconds to wait at most for anything, 300), SPEICHER (KB, 3000000), FOTO=1.
set -euo pipefail
cd "$(dirname "$0")/.."
QUELLE=$(pwd)
BAU=${1:-build}
shift || true
SPIELZEIT=${SPIELZEIT:-60}
FRIST=${FRIST:-5}
WARTEN=${WARTEN:-300}
SPEICHER=${SPEICHER:-3000000}
source scripts/xvfb.sh
fotowerkzeuge xdotool
for datei in "$BAU/tests/tb_grenzstand" "$BAU/spiel/TB" "$BAU/spiel/Trebolandium"; do
  [ -x "$datei" ] || { echo "FEHLER: $datei fehlt (JOBS=3 /work/wt/bau.sh tb_grenzstand TB Trebolandium)" >&2; exit 1; }
done

ARBEIT=$(mktemp -d)
BAU=$(cd "$BAU" && pwd)
GRENZSTAND=$BAU/tests/tb_grenzstand
cc -O2 -shared -fPIC -o "$ARBEIT/bildzeit.so" "$QUELLE/tests/bildzeit.c" -ldl
cc -O2 -o "$ARBEIT/fenster_zu" "$QUELLE/tests/fenster_zu.c" -lX11

jetzt() { date +%s.%N; }
dauer() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
# Whether $1 seconds exceed FRIST.
zu_lang() { awk -v d="$1" -v f="$FRIST" 'BEGIN { exit !(d > f) }'; }
# What the started process runs now: "./TB" or, after the hand-over, "Trebolandium ...";
# nothing once it has ended.
programm() { { tr "\0" " " <"/proc/$SPID/cmdline"; } 2>/dev/null || true; }
spielt() { case "$(programm)" in ./TB*) true ;; *) false ;; esac; }
# The pair's state: a rewrite makes new files (or at least new times).
zustand() { { stat -c '%i %Y.%y %s' "$1.tsz" "$1.tlz" 2>/dev/null || true; } | tr '\n' ' '; }
bilder() { wc -l <"$BILDZEIT" 2>/dev/null || echo 0; }
# Lines of the log that hold $1 (0 while there is no log).
im_protokoll() {
  local n
  n=$(grep -ac "$1" "$ORDNER/Protokoll.log" 2>/dev/null || true)
  echo "${n:-0}"
}
ladeschritte() { im_protokoll "Lade Strategiekarte"; }
ablehnungen() { im_protokoll "nicht geladen"; }
pruefsumme() { sha256sum <"$1" | cut -d' ' -f1; }

# Starts TB in ORDNER on its save, its frames timed into BILDZEIT.
starte_spiel() {
  BILDZEIT=$ORDNER/bildzeit_$1.txt
  : >"$BILDZEIT"
  T0=$(jetzt)
  (cd "$ORDNER" && ulimit -v "$SPEICHER" && BILDZEIT_DATEI=$BILDZEIT LD_PRELOAD=$ARBEIT/bildzeit.so \
    SDL_AUDIODRIVER=dummy exec ./TB 2>>"$ORDNER/stderr.txt") &
  SPID=$!
}

# Waits until the game has loaded the save (the log's last load step and two frames after
# it: the main loop runs again) or refused it; ZUSTAND becomes geladen, abgelehnt,
# beendet (the process is gone) or haengt. FID is the game's window.
warte_auf_laden() {
  local ende=$(($(date +%s) + WARTEN)) marke=
  FID=
  while :; do
    [ -n "$FID" ] || FID=$(xdotool search --name Trebolandium 2>/dev/null | head -1 || true)
    if [ "$(ablehnungen)" -gt 0 ]; then ZUSTAND=abgelehnt; break; fi
    if [ -z "$marke" ] && [ "$(ladeschritte)" -gt 0 ]; then marke=$(bilder); fi
    if [ -n "$marke" ] && [ "$(bilder)" -ge $((marke + 2)) ] && [ -n "$FID" ]; then ZUSTAND=geladen; break; fi
    if ! spielt; then ZUSTAND=beendet; break; fi
    if [ "$(date +%s)" -ge "$ende" ]; then ZUSTAND=haengt; break; fi
    sleep 0.02
  done
  TGELADEN=$(jetzt)
}

# Waits until the started process has ended, at most WARTEN seconds (then it is killed);
# ENDE is the time since $1, with ">" when it was killed, EXIT its exit status.
warte_auf_ende() {
  local ende=$(($(date +%s) + WARTEN))
  while [ -n "$(programm)" ] && [ "$(date +%s)" -lt "$ende" ]; do sleep 0.02; done
  if [ -n "$(programm)" ]; then
    ENDE=">$(dauer "$1" "$(jetzt)")"
    kill -9 "$SPID" 2>/dev/null || true
  else
    ENDE=$(dauer "$1" "$(jetzt)")
  fi
  EXIT=0
  wait "$SPID" 2>/dev/null || EXIT=$?
  SPID=
}

# Why the game died, into ABSTURZ: its exit status and the last line it wrote to stderr.
absturz() {
  EXIT=0
  wait "$SPID" 2>/dev/null || EXIT=$?
  SPID=
  ABSTURZ="Exit $EXIT$(tail -1 "$ORDNER/stderr.txt" 2>/dev/null | sed 's/^/: /')"
}

# The frames of the play, those from 5 s after the load until $1: BILDMAX the worst in ms,
# BILDER a line with it, the mean, their number and how many of them took over 1 s; and
# ERSTMAX the worst of all frames after the load, its first steps included.
bildzeiten() {
  local von mittel anzahl lang
  von=$(awk -v a="$TGELADEN" 'BEGIN { printf "%.6f", a + 5 }')
  read -r BILDMAX mittel anzahl lang < <(awk -v von="$von" -v bis="$1" \
    '$1 > von && $1 <= bis { n++; s += $2; if ($2 > m) m = $2; if ($2 > 1000) l++ }
     END { printf "%.0f %.1f %d %d\n", m, n ? s / n : 0, n, l }' "$BILDZEIT")
  ERSTMAX=$(awk -v von="$TGELADEN" -v bis="$1" '$1 > von && $1 <= bis && $2 > m { m = $2 }
     END { printf "%.0f\n", m }' "$BILDZEIT")
  BILDER="Bilder nach 5 s hoechstens $BILDMAX ms, Mittel $mittel ms ($anzahl, $lang ueber 1 s); ab dem Laden hoechstens $ERSTMAX ms"
}

# Presses a key and waits (at most WARTEN seconds) until `$2` succeeds; the seconds since
# the keypress, or ">WARTEN" when it never did.
antwort() {
  local t ende=$(($(date +%s) + WARTEN))
  t=$(jetzt)
  xdotool key --window "$FID" "$1" 2>/dev/null
  until eval "$2"; do
    if [ "$(date +%s)" -ge "$ende" ] || { ! spielt && [ "$1" != Escape ]; }; then
      echo ">$(dauer "$t" "$(jetzt)")"
      return
    fi
    sleep 0.02
  done
  dauer "$t" "$(jetzt)"
}

# Puts the pair as tb_grenzstand wrote it back in place, presses l and waits (at most
# WARTEN seconds) until the log shows the load's last step.
lade_und_warte() {
  local geladen ende=$(($(date +%s) + WARTEN))
  cp "$STAND/$SPIEL.tsz" "$STAND/$SPIEL.tlz" "$ORDNER/Spielstaende/"
  geladen=$(ladeschritte)
  xdotool key --window "$FID" l 2>/dev/null
  until [ "$(ladeschritte)" -gt "$geladen" ] || ! spielt || [ "$(date +%s)" -ge "$ende" ]; do sleep 0.01; done
}

# The game started anew on the pair as tb_grenzstand wrote it, loaded, and after two
# seconds of play ended by `$1` (SIGTERM or the window's closing); into BEENDET the seconds
# until it was gone, or what happened instead.
beende_neu() {
  cp "$STAND/$SPIEL.tsz" "$STAND/$SPIEL.tlz" "$ORDNER/Spielstaende/"
  starte_spiel "$2"
  warte_auf_laden
  if [ "$ZUSTAND" = beendet ]; then
    absturz
    BEENDET="beim Laden beendet ($ABSTURZ)"
    return
  elif [ "$ZUSTAND" != geladen ]; then
    kill -9 "$SPID" 2>/dev/null || true
    wait "$SPID" 2>/dev/null || true
    SPID=
    BEENDET=$ZUSTAND
    return
  fi
  sleep 2
  local t
  t=$(jetzt)
  case "$1" in
    SIGTERM) kill -TERM "$SPID" 2>/dev/null || true ;;
    Fenster) "$ARBEIT/fenster_zu" "$FID" || true ;;
  esac
  warte_auf_ende "$t"
  BEENDET=$ENDE
}

# The builder's table, as tb_grenzstand lists it when called without arguments: for each
# shape the size of the fault report ("im Bericht N") and the sizes the loader is to take
# ("geladen A..B"; it refuses the others).
declare -A BERICHT AB BIS
FORMEN=()
while read -r form bericht ab bis; do
  FORMEN+=("$form")
  BERICHT[$form]=$bericht
  AB[$form]=$ab
  BIS[$form]=$bis
done < <("$GRENZSTAND" 2>&1 | LC_ALL=C sed -n \
  's/^  \([a-z_]*\) .*(im Bericht \([0-9]*\), geladen \(-\?[0-9]*\)\.\.\([0-9]*\))$/\1 \2 \3 \4/p')
[ ${#FORMEN[@]} -gt 0 ] || { echo "FEHLER: $GRENZSTAND nennt keine Formen" >&2; exit 1; }
UNBEGRENZT=2147483647  # the loader takes any size
# Sizes the fault report measured besides the one of the table.
WEITERE=(bahnhoefe_ausser_reichweite:2000 holzfaeller_eingeschlossen:1000)
abzulehnen() { [ "$2" -lt "${AB[$1]}" ] || [ "$2" -gt "${BIS[$1]}" ]; }
# The largest size the loader takes, or the report's where it takes any.
groesste() { if [ "${BIS[$1]}" -lt "$UNBEGRENZT" ]; then echo "${BIS[$1]}"; else echo "${BERICHT[$1]}"; fi; }

# The cases: the arguments (a shape without a size at the largest size the loader takes),
# or every shape the loader takes at more than one at that size, and every shape at the
# report's size where the loader is to refuse that (ports: 1000 and 10,000).
FAELLE=()
if [ $# -gt 0 ]; then
  for fall in "$@"; do
    form=${fall%%:*}
    [ -n "${BERICHT[$form]:-}" ] || { echo "FEHLER: keine Form $form (${FORMEN[*]})" >&2; exit 1; }
    [ "$fall" != "$form" ] || fall=$form:$(groesste "$form")
    FAELLE+=("$fall")
  done
else
  for form in "${FORMEN[@]}"; do
    if [ "${BIS[$form]}" -ge 2 ] && [ "${BIS[$form]}" -ge "${AB[$form]}" ]; then FAELLE+=("$form:$(groesste "$form")"); fi
    if abzulehnen "$form" "${BERICHT[$form]}"; then FAELLE+=("$form:${BERICHT[$form]}"); fi
    for fall in "${WEITERE[@]}"; do [ "${fall%%:*}" != "$form" ] || FAELLE+=("$fall"); done
  done
fi

starte_xvfb
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-x11}
ERGEBNISSE=$ARBEIT/ergebnisse.txt
: >"$ERGEBNISSE"
FEHLER=0

for fall in "${FAELLE[@]}"; do
  FORM=${fall%%:*}
  N=${fall#*:}
  NAME=${FORM}_$N
  SPIEL=Grenzfall  # the save's name: Konfig.cfg takes no name longer than 29 characters
  STAND=$ARBEIT/stand_$NAME/Spielstaende
  ORDNER=$ARBEIT/spiel_$NAME
  verfehlt=()

  # The pair, written by the game's own code.
  t=$(jetzt)
  if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$GRENZSTAND" "$ARBEIT/stand_$NAME" "$SPIEL" "$FORM" "$N" \
    >"$ARBEIT/grenzstand_$NAME.txt" 2>&1; then
    zeile=$(printf '%-16s FEHLER: nicht geschrieben: %s' "$fall" "$(tail -1 "$ARBEIT/grenzstand_$NAME.txt" | sed 's/^FEHLER: //')")
    echo "$zeile"; echo "$zeile" >>"$ERGEBNISSE"; FEHLER=1
    continue
  fi
  geschrieben=$(dauer "$t" "$(jetzt)")
  groesse=$(du -cb "$STAND/$SPIEL.tsz" "$STAND/$SPIEL.tlz" | tail -1 | cut -f1)

  fotoordner "$ORDNER" "$BAU"
  cp "$BAU/spiel/TB" "$BAU/spiel/Trebolandium" "$ORDNER/"
  fotokonfig "$ORDNER" "SpielName:$SPIEL"
  cp "$STAND/$SPIEL.tsz" "$STAND/$SPIEL.tlz" "$ORDNER/Spielstaende/"
  STAMM=$ORDNER/Spielstaende/$SPIEL

  starte_spiel spiel
  warte_auf_laden
  laden=$(dauer "$T0" "$TGELADEN")
  erwartet=geladen
  abzulehnen "$FORM" "$N" && erwartet=abgelehnt
  case "$ZUSTAND" in abgelehnt | geladen) [ "$ZUSTAND" = "$erwartet" ] || verfehlt+=("$ZUSTAND statt $erwartet") ;; esac
  case "$ZUSTAND" in
    abgelehnt)
      # The log is Latin-1, as the game writes its texts.
      grund=$(grep -a -m1 "nicht geladen" "$ORDNER/Protokoll.log" | sed 's/.*nicht geladen: //' |
        iconv -f latin1 -t utf-8)
      ergebnis="abgelehnt nach $laden s ($grund)"
      sleep 0.5  # the second file is moved a moment after the first
      for endung in tsz tlz; do
        if [ -e "$STAMM.$endung" ] || [ ! -f "$STAMM.$endung.kaputt" ] ||
          [ "$(pruefsumme "$STAMM.$endung.kaputt")" != "$(pruefsumme "$STAND/$SPIEL.$endung")" ]; then
          verfehlt+=(".$endung nicht ganz beiseitegelegt")
        fi
      done
      [ ${#verfehlt[@]} -eq 0 ] && ergebnis+=", beide Dateien ganz beiseitegelegt"
      sleep 2
      [ "${FOTO:-0}" = 1 ] && foto "$ORDNER/abgelehnt.png" >/dev/null
      t=$(jetzt)
      kill -TERM "$SPID" 2>/dev/null || true
      warte_auf_ende "$t"
      ergebnis+="; SIGTERM $ENDE s"
      zu_lang "${ENDE#>}" && verfehlt+=("SIGTERM $ENDE s")
      ;;
    geladen)
      # Play; the game must stay up all the while.
      ende=$(($(date +%s) + SPIELZEIT))
      while spielt && [ "$(date +%s)" -lt "$ende" ]; do sleep 0.2; done
      spielende=$(jetzt)
      if ! spielt; then
        absturz
        ergebnis="geladen nach $laden s, beim Spielen beendet ($ABSTURZ)"
        verfehlt+=("Absturz")
      else
        [ "${FOTO:-0}" = 1 ] && foto "$ORDNER/spiel.png" >/dev/null
        bildzeiten "$spielende"
        ergebnis="geladen nach $laden s; $BILDER"
        awk -v m="$ERSTMAX" 'BEGIN { exit !(m > 1000) }' && verfehlt+=("Bild $ERSTMAX ms")
        speicher=$(awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$SPID/status" 2>/dev/null || true)
        # l before s: l loads the pair as the builder wrote it (s would rewrite it without
        # what the loader dropped).
        geladen=$(ladeschritte) abgelehnt=$(ablehnungen) marke=
        l=$(antwort l '[ "$(ablehnungen)" -gt "$abgelehnt" ] ||
          { [ -n "$marke" ] || { [ "$(ladeschritte)" -gt "$geladen" ] && marke=$(bilder); } &&
            [ -n "$marke" ] && [ "$(bilder)" -ge $((marke + 2)) ]; }')
        [ "$(ablehnungen)" -gt "$abgelehnt" ] && verfehlt+=("l nicht geladen")
        sleep 0.2
        vorher=$(zustand "$STAMM")
        s=$(antwort s '[ "$(zustand "$STAMM")" != "$vorher" ]')
        sleep 1
        # s and Esc once more, each pressed in the first frame after a load (as soon as the
        # log shows the load's last step).
        lade_und_warte
        vorher=$(zustand "$STAMM")
        s_geladen=$(antwort s '[ "$(zustand "$STAMM")" != "$vorher" ]')
        sleep 1
        autosave=$(zustand "$ORDNER/Spielstaende/Autosave")
        lade_und_warte
        esc=$(antwort Escape 'case "$(programm)" in Trebolandium*) true ;; ./TB*) false ;; *) true ;; esac')
        case "$(programm)" in Trebolandium*) ;; *) verfehlt+=("Esc ohne Starter") ;; esac
        [ "$(zustand "$ORDNER/Spielstaende/Autosave")" != "$autosave" ] || verfehlt+=("Esc ohne Autosave")
        kill -9 "$SPID" 2>/dev/null || true  # the launcher
        wait "$SPID" 2>/dev/null || true
        SPID=
        ergebnis+="; s $s s, l $l s, s nach l $s_geladen s, Esc nach l $esc s; ${speicher:-?} MB"
        for a in "s:$s" "l:$l" "s nach l:$s_geladen" "Esc nach l:$esc"; do zu_lang "${a#*:}" && verfehlt+=("${a%%:*} ${a#*:} s"); done
        beende_neu SIGTERM sigterm
        sigterm=$BEENDET
        beende_neu Fenster fenster
        zu=$BEENDET
        ergebnis+="; SIGTERM $sigterm s, Fenster zu $zu s"
        for a in "SIGTERM:$sigterm" "Fenster zu:$zu"; do
          case "${a#*:}" in [0-9]* | ">"[0-9]*) zu_lang "${a#*:}" && verfehlt+=("${a%%:*} ${a#*:} s") ;;
                            *) verfehlt+=("${a%%:*}: ${a#*:}") ;; esac
        done
      fi
      ;;
    beendet)
      absturz
      ergebnis="ABSTURZ nach $laden s beim Laden ($ABSTURZ)"
      verfehlt+=("Absturz")
      ;;
    haengt)
      ergebnis="nach $WARTEN s weder geladen noch abgelehnt"
      verfehlt+=("haengt")
      kill -9 "$SPID" 2>/dev/null || true
      wait "$SPID" 2>/dev/null || true
      SPID=
      ;;
  esac
  if [ -n "${SPID:-}" ]; then
    kill -9 "$SPID" 2>/dev/null || true
    wait "$SPID" 2>/dev/null || true
    SPID=
  fi
  # What stays of the game folder: its log, settings, saves, frame times and screenshots.
  rm -rf "$ORDNER/Grafik" "$ORDNER/Ton" "$ORDNER/HATTEN.TTF" "$ORDNER/TB" "$ORDNER/Trebolandium"

  urteil="gut"
  if [ ${#verfehlt[@]} -gt 0 ]; then
    urteil="VERFEHLT: $(IFS=';'; echo "${verfehlt[*]}" | sed 's/;/; /g')"
    FEHLER=1
  fi
  zeile=$(printf '%-16s %s B in %s s geschrieben; %s => %s' "$fall" "$groesse" "$geschrieben" "$ergebnis" "$urteil")
  echo "$zeile"
  echo "$zeile" >>"$ERGEBNISSE"
done

echo
echo "Zusammenfassung (SPIELZEIT $SPIELZEIT s, FRIST $FRIST s, WARTEN $WARTEN s, ulimit -v $SPEICHER," \
  "Last: $(cut -d' ' -f1-3 /proc/loadavg)):"
awk '{ n++ } / => gut$/ { g++ } / geladen nach / { l++ } / abgelehnt nach / { a++ } /ABSTURZ/ { c++ }
     END { printf "%d Faelle: %d geladen, %d abgelehnt, %d abgestuerzt; %d gut, %d verfehlt\n",
                  n, l, a, c, g, n - g }' "$ERGEBNISSE"
grep -v " => gut$" "$ERGEBNISSE" || true
echo "Spielordner, Bildzeiten und Protokolle: $ARBEIT"
exit "$FEHLER"
