#!/usr/bin/env bash
# Plays the same games in two builds pass by pass (tests/schrittspur.cpp) and compares the
# digest of the whole game after every pass: launcher worlds with a scripted economy, the
# scripted play-through to halftime and into the war, the random player, and the
# edge-case saves of tb_grenzstand (written once, by build A's tool, loaded by both). One
# line per game: the passes compared and "gleich", or the first pass where the two differ.
# A tool, not a test: it takes minutes, and the builds are the caller's (say, today's
# code and a change of it, each with tb_schrittspur, tb_grenzstand and its game folder).
#
#   bash scripts/schrittvergleich.sh <build A> <build B>
#
# Environment: DURCHLAEUFE (passes of the worlds and the random player, 5000), SPIEL
# (passes of the play-through, 30000), STAENDE (the saves as FORM:N:PASSES, separated by
# spaces), JOBS (games at once, 2).
set -euo pipefail
A=$(cd "$1" && pwd)
B=$(cd "$2" && pwd)
DURCHLAEUFE=${DURCHLAEUFE:-5000}
SPIEL=${SPIEL:-30000}
JOBS=${JOBS:-2}
STAENDE=${STAENDE:-"bahnhoefe_ausser_reichweite:2000:1000 bahnhoefe_ausser_reichweite:8000:400
  baustelle_unter_bahnhoefen:2000:1000 baustelle_unter_vollen_bahnhoefen:2000:1000
  saegewerke_ausser_reichweite:2000:1000 saegewerke_ohne_arbeiter:2000:1000
  lieferanten:1000:1000 siedler_auf_einem_feld:2000:1000 holzfaeller_vor_baeumen:600:300
  baeume:20000:300
  aufzuege_ausser_reichweite:2000:1000
  traeger_gesperrt:2000:300 katapulte_vor_traegern:200:1500
  holzfaeller_unter_baeumen:600:300 steinmetze_unter_felsen:600:300 arbeiter_ohne_baum:3000:300
  baeckereien_unter_farmen:1000:1000 baeckereien_unter_farmen:10000:200
  holzfaeller_eingeschlossen:1000:300 baeckereien_auf_strasse:10000:200 minen_auf_inseln:300:300
  traeger_ueber_loch:20000:300"}
for bau in "$A" "$B"; do
  for datei in tests/tb_schrittspur tests/tb_grenzstand spiel/TB; do
    [ -x "$bau/$datei" ] || { echo "FEHLER: $bau/$datei fehlt" >&2; exit 1; }
  done
done

ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
# The game folder the edge-case saves are written into, as tb_grenzstand wants it.
mkdir -p "$ARBEIT/staende"
cp -r "$A/spiel/." "$ARBEIT/staende/"

spiele=()
for saat in 1 2 3 4; do spiele+=("welt $saat $DURCHLAEUFE" "zufall $saat $DURCHLAEUFE"); done
spiele+=("durchspiel 4711 $SPIEL")
for stand in $STAENDE; do
  IFS=: read -r form n durchlaeufe <<<"$stand"
  name="${form}_$n"
  # A shape older code does not know is written by build B's tool.
  (cd "$ARBEIT/staende" && { "$A/tests/tb_grenzstand" . "$name" "$form" "$n" >/dev/null 2>&1 ||
    "$B/tests/tb_grenzstand" . "$name" "$form" "$n" >/dev/null 2>&1; }) ||
    { echo "FEHLER: tb_grenzstand $form $n" >&2; exit 1; }
  spiele+=("stand $ARBEIT/staende/$name $durchlaeufe")
done

# Compares one game: both builds' digests, the first line where they part.
vergleiche() {
  local spiel="$1" datei
  datei=$(echo "$spiel" | tr ' /' '__')
  # shellcheck disable=SC2086
  "$A/tests/tb_schrittspur" $spiel >"$ARBEIT/$datei.a" 2>/dev/null || true
  # shellcheck disable=SC2086
  "$B/tests/tb_schrittspur" $spiel >"$ARBEIT/$datei.b" 2>/dev/null || true
  local zeilen erste
  zeilen=$(wc -l <"$ARBEIT/$datei.a")
  erste=$(cmp "$ARBEIT/$datei.a" "$ARBEIT/$datei.b" 2>/dev/null | head -1 || true)
  local name=${spiel/$ARBEIT\/staende\//}
  if [ "$zeilen" -lt 2 ]; then
    echo "$name: kein Lauf"
  elif [ -z "$erste" ] && [ "$(wc -l <"$ARBEIT/$datei.b")" -eq "$zeilen" ]; then
    echo "$name: $zeilen Durchlaeufe gleich"
  else
    echo "$name: verschieden ab $(diff "$ARBEIT/$datei.a" "$ARBEIT/$datei.b" | grep -m1 '^[<>]' || echo 'dem Ende')"
  fi
}
export -f vergleiche
export A B ARBEIT
printf '%s\n' "${spiele[@]}" | xargs -P "$JOBS" -I{} bash -c 'vergleiche "$@"' _ {}
