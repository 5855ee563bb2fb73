// Saving and loading whole games: the pair of compressed files under a name in
// "Spielstaende/", written whole or not at all, and read and checked whole before the
// running game is replaced.
#include <filesystem>
#include <new>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "economy/lhafen.h"
#include "menus/menueliste.h"
#include "platform/datei.h"
#include "savegame/kompression.h"
#include "savegame/spieldatei.h"
#include "savegame/spielpaar.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

const char* const ORDNER = "Spielstaende/";

// Shows the step on the loading bar (which also logs it); nothing without a display.
void Fortschritt(double anteil, const char* text) {
  if (anzeige) anzeige->ZeigeFortschritt(anteil, text);
}

}  // namespace

bool SPIELSTAND::SpeichereNach(const std::string& name) {
  const std::string stamm = ORDNER + name;
  // A world the loader would refuse is not written: the pair on the disk stays one it takes.
  std::string grund;
  if (!IstSpeicherbar(grund)) {
    Protokolliere("Spielstand nicht gespeichert: " + stamm + ": " + grund);
    return false;
  }
  Fortschritt(0.1, "Speichere Inseln");
  // The record file is compressed as it is written, so the save never holds it whole.
  GZIPSTROM satz;
  const SPIELBILD bild =
      SchreibeSpiel(Fortschritt, [&satz](const uint8_t* daten, std::size_t laenge) { satz.Fuege(daten, laenge); });
  Fortschritt(0.9, "Komprimiere Spielstand");
  std::error_code egal;
  std::filesystem::create_directory(FindeDatei(ORDNER), egal);
  std::string fehler;
  std::vector<uint8_t> gepackt;
  if (!satz.Beende(gepackt)) fehler = stamm + ".tsz: zlib-Fehler";
  else if (SchreibePaarGepackt(stamm, gepackt, satz.Eingang(), bild.listen, fehler)) return true;
  Protokolliere("Spielstand nicht gespeichert: " + fehler);
  return false;
}

bool SPIELSTAND::Speichere(bool autosave) {
  if (spielende || !karte || !objektliste || !weltkarte) return true;
  if (!autosave && (SpielName.empty() || !BleibtImOrdner(SpielName))) {
    Protokolliere("Spielstand nicht gespeichert: Spielname \"" + SpielName + "\" ung\xFCltig");
    return false;
  }
  return SpeichereNach(autosave ? AUTOSAVENAME : SpielName);
}

bool SPIELSTAND::LadeVon(const std::string& name, const char* sonst) {
  return LadeAus(name, sonst) == LADUNG::GELADEN;
}

SPIELSTAND::LADUNG SPIELSTAND::LadeAus(const std::string& name, const char* sonst) {
  const std::string stamm = ORDNER + name;
  // A pair whose interrupted save cannot be finished may be one half of each save.
  if (!VollendePaar(stamm)) {
    Protokolliere("Spielstand " + stamm + " nicht geladen: abgebrochenes Speichern nicht zu vollenden" + sonst);
    return LADUNG::ABGELEHNT;
  }
  SPIELBILD bild;
  SPIELDATEN daten;
  std::string fehler;
  const char* datei = ".tsz";
  bool inListe = false;
  bool entpackt = false;
  bool gut = false;
  // A file the memory cannot hold is refused like any other; the running game stays.
  try {
    entpackt = LiesKomprimiert(stamm + ".tsz", bild.saetze, fehler, SPIELDATEI_MAX, PruefeKartenkopf) &&
               (datei = ".tlz", LiesKomprimiert(stamm + ".tlz", bild.listen, fehler));
    gut = entpackt && LiesSpiel(bild, daten, fehler, &inListe);
    if (entpackt && !gut) datei = inListe ? ".tlz" : ".tsz";  // the file the fault is in
  } catch (const std::bad_alloc&) {
    bild = SPIELBILD();  // what was read goes before the log line needs memory
    daten = SPIELDATEN();
    fehler = "zu wenig Speicher";
  }
  if (!gut) {
    Protokolliere("Spielstand " + stamm + datei + " nicht geladen: " + fehler + sonst);
    return LADUNG::ABGELEHNT;
  }
  // Nothing may keep pointing into the old world: the menus close first.
  if (menueliste) menueliste->SchliesseAlle();
  wirdGeladen = true;
  Fortschritt(0.3, "Lade Inseln");
  try {
    UebernimmSpiel(daten, Fortschritt);
  } catch (const std::bad_alloc&) {
    // The old world went as the new one was being built, so neither is left to play on,
    // in play just as at start-up: what was built goes, the pair is moved aside whole
    // (the next save under the name would replace it) and a new game of the settings
    // begins, with nothing of the old one nor of the save.
    bild = SPIELBILD();
    daten = SPIELDATEN();
    ladeids.Leere();
    ladetabelle.clear();
    objektliste->Leere();
    weltkarte->Leere();
    Protokolliere("Spielstand " + stamm + " nicht geladen: zu wenig Speicher beim Aufbau der Welt; neues Spiel");
    LegeBeiseite(stamm + ".tsz");
    LegeBeiseite(stamm + ".tlz");
    wirdGeladen = false;
    ErstelleNeueWelt();
    return LADUNG::NEUE_WELT;
  }
  if (anzeige) {
    anzeige->ErzeugeMinikarten(daten.ebenen);
    for (int32_t ebene = 0; ebene < daten.ebenen; ++ebene) anzeige->ZeichneMinikarte(ebene);
  }
  wirdGeladen = false;
  return LADUNG::GELADEN;
}

void SPIELSTAND::BeginneNeuesSpiel() {
  ladetabelle.clear();
  ladeids.Leere();
  spielzeit = 0;
  reserviert = 0;
  ProvGeschw = provGeschwEinstellung;
  if (weltkarte) weltkarte->SetzeAnfangswerte();
  depotlager = WARENMENGE();
  andieFront = WARENMENGE();
  geladenekatapulte = 0;
  Treibstoff = TREIBSTOFF_VOLL;
}

void SPIELSTAND::ErstelleNeueWelt() {
  BeginneNeuesSpiel();
  karte->Erstelle(KarteX, KarteY, karte->anzahlEbenen > 0 ? karte->anzahlEbenen : 3);
  // After the map, whose draws are then those of a start without a save.
  weltkarte->BaueNeu();
  if (anzeige) {
    anzeige->ErzeugeMinikarten(karte->anzahlEbenen);
    for (int32_t ebene = 0; ebene < karte->anzahlEbenen; ++ebene) anzeige->ZeichneMinikarte(ebene);
  }
}

void SPIELSTAND::Lade() {
  const bool beimStart = wirdGeladen;
  if (spielende || !karte || !objektliste || !weltkarte) return;
  const bool vorhanden = !SpielName.empty() && BleibtImOrdner(SpielName) &&
                         DateiExistiert(ORDNER + SpielName + ".tsz");
  if (vorhanden) {
    Fortschritt(0.1, "Dekomprimiere Spielstand");
    const LADUNG ladung = LadeAus(SpielName, beimStart ? "; neues Spiel" : "");
    if (ladung != LADUNG::ABGELEHNT) return;
    // The new game saves under the same name; the refused pair goes where neither the
    // save nor the launcher's list reaches it, for the player to look at. Only at
    // start-up: a load asked for in play leaves every file as it is.
    if (beimStart) {
      LegeBeiseite(ORDNER + SpielName + ".tsz");
      LegeBeiseite(ORDNER + SpielName + ".tlz");
    }
  }
  wirdGeladen = false;
  if (!beimStart) return;
  // At start-up the world was left empty for the load; a save that is gone or failed its
  // check gets a new world in its place.
  ErstelleNeueWelt();
}
