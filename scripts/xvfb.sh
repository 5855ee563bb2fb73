# The shared part of the screenshot scripts, sourced by them (from the repository's root):
#
#   fotowerkzeuge [xdotool]   installs Xvfb, xauth and ImageMagick's import (and xdotool)
#                             with apt-get when they are missing
#   fotoordner ORDNER BAU     a game folder of its own, so the player's settings and saved
#                             games stay untouched: the pictures, music and font of BAU/spiel
#                             and an empty Spielstaende/
#   fotokonfig ORDNER [NAME:WERT ...]
#                             writes ORDNER/Konfig.cfg: 1024 x 768 x 32 in a window, a 50 x 50
#                             map, Insel 400, the day pack; each NAME:WERT given replaces the
#                             line of that name
#   starte_xvfb [SCHIRM]      a virtual X server on the first free display from ANZEIGE_NR
#                             (77) with the screen SCHIRM (1280x1024x24); exports DISPLAY.
#                             On exit it is stopped, and with it the program whose id the
#                             script keeps in SPID
#   warte_auf_spiel ORDNER    waits for the game's window (its id into FID) and for the game
#                             started in ORDNER to log that it is set up, then a second more
#   foto ZIEL [BREITE HOEHE]  the top-left BREITE x HOEHE (1024 x 768) of the screen as ZIEL

fotowerkzeuge() {
  local fehlend=()
  command -v Xvfb >/dev/null || fehlend+=(xvfb)
  command -v xauth >/dev/null || fehlend+=(xauth)
  command -v import >/dev/null || fehlend+=(imagemagick)
  if [ "${1:-}" = xdotool ]; then command -v xdotool >/dev/null || fehlend+=(xdotool); fi
  if [ ${#fehlend[@]} -gt 0 ]; then
    apt-get install -y -q "${fehlend[@]}"
  fi
}

fotoordner() {
  local ordner=$1 bau=$2
  rm -rf "$ordner"
  mkdir -p "$ordner/Spielstaende"
  cp -rf "$bau/spiel/Grafik" "$bau/spiel/Ton" "$bau/spiel/HATTEN.TTF" "$ordner/"
}

fotokonfig() {
  local ordner=$1
  shift
  local zeilen=(AufloesungX:1024 AufloesungY:768 AufloesungBPP:32 Alpha:2 KarteX:50 KarteY:50
    Insel:400 Rohstoffe:100 ProvGeschw:15 Fenster:1 Himmel:2 SpielName:Foto GrafikName:Tag)
  local neu i
  for neu in "$@"; do
    for i in "${!zeilen[@]}"; do
      if [ "${zeilen[$i]%%:*}" = "${neu%%:*}" ]; then zeilen[$i]=$neu; fi
    done
  done
  printf '%s\n' "${zeilen[@]}" > "$ordner/Konfig.cfg"
}

XPID=
SPID=
aufraeumen() {
  # The program first, and only once it is gone its X server.
  if [ -n "$SPID" ]; then
    kill "$SPID" 2>/dev/null || true
    wait "$SPID" 2>/dev/null || true
  fi
  if [ -n "$XPID" ]; then kill "$XPID" 2>/dev/null || true; fi
}

starte_xvfb() {
  ANZEIGE_NR=${ANZEIGE_NR:-77}
  while [ -e "/tmp/.X$ANZEIGE_NR-lock" ]; do ANZEIGE_NR=$((ANZEIGE_NR + 1)); done
  Xvfb ":$ANZEIGE_NR" -screen 0 "${1:-1280x1024x24}" -nolisten tcp >/dev/null 2>&1 &
  XPID=$!
  trap aufraeumen EXIT
  export DISPLAY=":$ANZEIGE_NR"
  # Ready once its socket is there.
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$ANZEIGE_NR" ] && break; sleep 0.1; done
  sleep 0.3
}

warte_auf_spiel() {
  for _ in $(seq 100); do
    FID=$(xdotool search --name Trebolandium 2>/dev/null | head -1 || true)
    [ -n "$FID" ] && break
    sleep 0.2
  done
  for _ in $(seq 150); do
    grep -q "Spielsystem eingerichtet" "$1/Protokoll.log" 2>/dev/null && break
    sleep 0.2
  done
  sleep 1
}

foto() {
  mkdir -p "$(dirname "$1")"
  import -window root -crop "${2:-1024}x${3:-768}+0+0" +repage "$1"
  echo "Bildschirmfoto: $1"
}
