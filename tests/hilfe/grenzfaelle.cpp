#include "hilfe/grenzfaelle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "core/basissatz.h"
#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "core/wegsuche.h"
#include "economy/aufzug.h"
#include "economy/bahnhof.h"
#include "economy/back.h"
#include "economy/baum.h"
#include "economy/farm.h"
#include "economy/gebaeude.h"
#include "economy/hauptq.h"
#include "economy/holzf.h"
#include "economy/kata.h"
#include "economy/lhafen.h"
#include "economy/minel.h"
#include "economy/saege.h"
#include "economy/zalp.h"
#include "economy/zug.h"
#include "hilfe/welt.h"
#include "savegame/kompression.h"
#include "savegame/listendatei.h"
#include "savegame/objektsatz.h"
#include "savegame/spieldatei.h"

namespace {

constexpr int32_t SEITE = KARTENSEITE_MAX;
// The woodcutter's trees stand beyond the steps of its path search, diagonal steps included.
constexpr int32_t BAUMABSTAND = WEGGRENZE + 5;

constexpr int32_t GROESSTE = std::numeric_limits<int32_t>::max();
// The places of a grid two fields apart from (1, 1) on the largest map.
constexpr int32_t RASTERPLAETZE = ((SEITE - 1) / 2) * ((SEITE - 1) / 2);

// The ports of BAEUME_UND_HAEFEN, as many as the save of the fault report held (never more
// than the loader takes), and the trees the files leave room for beside them.
constexpr int32_t HAEFEN_AUF_EINEM_FELD = std::min<int32_t>(1000, LHAFEN_MAX);
constexpr int32_t BAEUME_NEBEN_HAEFEN = 294682;

// The most woodcutters (stonemasons) a grid 12 fields apart holds on the largest map, and
// the most bakeries that fit below their farms.
constexpr int32_t UNTER_ZIELEN_ABSTAND = 12;
constexpr int32_t UNTER_ZIELEN_MAX = (SEITE / UNTER_ZIELEN_ABSTAND) * (SEITE / UNTER_ZIELEN_ABSTAND);
constexpr int32_t BAECKEREIEN_MAX = 10000;

// The woodcutters of HOLZFAELLER_EINGESCHLOSSEN: the block of the fault report's larger
// size, 100 x 100 fields.
constexpr int32_t EINGESCHLOSSEN_MAX = 10000;

// The pockets of plain land of BAECKEREIEN_AUF_STRASSE: TASCHEN_JE_SEITE x TASCHEN_JE_SEITE
// of TASCHE x TASCHE fields, TASCHENABSTAND apart from (TASCHENRAND, TASCHENRAND), and
// the places of its bakeries: every other field of every other row from (1, 1), off the
// pockets.
constexpr int32_t TASCHEN_JE_SEITE = 10, TASCHE = 6, TASCHENABSTAND = 30, TASCHENRAND = 12;
constexpr bool InTaschen(int32_t wert) {
  return wert >= TASCHENRAND && (wert - TASCHENRAND) % TASCHENABSTAND < TASCHE &&
         (wert - TASCHENRAND) / TASCHENABSTAND < TASCHEN_JE_SEITE;
}
constexpr bool InTasche(int32_t x, int32_t y) { return InTaschen(x) && InTaschen(y); }
constexpr int32_t StrassenbaeckereienMax() {
  int32_t plaetze = 0;
  for (int32_t y = 1; y < SEITE; y += 2)
    for (int32_t x = 1; x < SEITE; x += 2) plaetze += InTasche(x, y) ? 0 : 1;
  return plaetze;
}
constexpr int32_t STRASSENBAECKEREIEN_MAX = StrassenbaeckereienMax();

// The islands of MINEN_AUF_INSELN: INSEL x INSEL fields, INSELABSTAND apart, as many to a
// row as a side of the largest map holds, on each of its layers; of each island's columns
// the first STRASSENSPALTEN are road, the next one plain land, the next MINENSPALTEN the
// mines' (every field), the last plain land.
constexpr int32_t INSEL = 29, INSELABSTAND = 30, INSELN_JE_ZEILE = SEITE / INSELABSTAND;
constexpr int32_t INSELN_MAX = INSELN_JE_ZEILE * INSELN_JE_ZEILE * KARTENEBENEN;
constexpr int32_t STRASSENSPALTEN = 14, MINENSPALTEN = 13;
constexpr int32_t MINEN_JE_INSEL = MINENSPALTEN * INSEL;

// The trees the columns from BAUMABSTAND to the map's edge hold, as many to a field as the
// loader takes (BAEUME_JE_FELD_MAX); the builder puts more on a field beyond them.
constexpr int32_t BAEUME_IN_SPALTEN = BAEUME_JE_FELD_MAX * (SEITE - BAUMABSTAND) * SEITE;

// The loaded ranges: what the game builds and writes, or what the files hold (the trees:
// the columns hold no more, and the records of a 300 x 300 map's fields and its woodcutter
// leave room for 295,682).
const std::vector<GRENZFALLDATEN> FAELLE = {
    {GRENZFALL::HAEFEN, "haefen", "Luftschiffh\xE4" "fen", 10000, 1, LHAFEN_MAX, "Luftschiffh\xE4" "fen"},
    {GRENZFALL::BAEUME, "baeume", "B\xE4ume", 200000, 1, BAEUME_IN_SPALTEN, "B\xE4ume"},
    {GRENZFALL::BAEUME_UND_HAEFEN, "baeume_und_haefen", "B\xE4ume (dahinter 1000 Luftschiffh\xE4" "fen auf einem Feld)",
     280000, 1, std::min(BAEUME_IN_SPALTEN, BAEUME_NEBEN_HAEFEN), "B\xE4ume"},
    {GRENZFALL::LIEFERANTEN, "lieferanten", "Farmen (B\xE4" "ckereien: ein Zehntel)", 1000, 1, GROESSTE, ""},
    {GRENZFALL::LIEFERANTEN_ERREICHBAR, "lieferanten_erreichbar", "Farmen (B\xE4" "ckereien: ein Zehntel)",
     1000, 1, GROESSTE, ""},
    {GRENZFALL::BAHNHOEFE, "bahnhoefe", "Bahnh\xF6" "fe", 4000, 1, BRUECKEN_MAX + 1,
     "verbundene Bahnh\xF6" "fe"},
    {GRENZFALL::BAHNHOEFE_BAUBAR, "bahnhoefe_baubar", "Bahnh\xF6" "fe", 4000, 1, GROESSTE, ""},
    // One train at a time leaves a station, and it has no wagon in its first steps.
    {GRENZFALL::ZUEGE_OHNE_WAGGON, "zuege_ohne_waggon", "Z\xFCge", 32000, 1, 1, "Z\xFC" "ge"},
    // Not in the report: measured at the most stations the map holds two fields apart.
    {GRENZFALL::ZUEGE_OHNE_WAGGON_JE_BAHNHOF, "zuege_ohne_waggon_je_bahnhof", "Bahnh\xF6" "fe mit je einem Zug",
     RASTERPLAETZE, 2, RASTERPLAETZE, ""},
    {GRENZFALL::SIEDLER_AUF_EINEM_FELD, "siedler_auf_einem_feld", "Tr\xE4ger", 16000, 1, GROESSTE, ""},
    {GRENZFALL::NACHBARN, "nachbarn", "Wiederholungen des Nachbarn", 16000000, 0, 0, "Nachbar"},
    {GRENZFALL::PROVGESCHW, "provgeschw", "ProvGeschw", 4000, 5, 40, "ProvGeschw"},
    {GRENZFALL::TRAEGER_DOPPELT, "traeger_doppelt", "Eintr\xE4ge der Tr\xE4gerliste", 16000000, 1, 1,
     "Tr\xE4ger"},

    // As many as the rings within the site's path search hold.
    {GRENZFALL::BAUSTELLE_UNTER_BAHNHOEFEN, "baustelle_unter_bahnhoefen", "Bahnh\xF6" "fe", 2000, 1, GROESSTE, ""},
    {GRENZFALL::BAUSTELLE_UNTER_VOLLEN_BAHNHOEFEN, "baustelle_unter_vollen_bahnhoefen",
     "Bahnh\xF6" "fe mit je einer jeder Ware", 2000, 1, GROESSTE, ""},

    // As many as the area holds beyond the headquarters' reach; the report measured the
    // stations at 2,000 and 8,000.
    {GRENZFALL::BAHNHOEFE_AUSSER_REICHWEITE, "bahnhoefe_ausser_reichweite",
     "Bahnh\xF6" "fe au\xDF" "er Reichweite mit je einer jeder Ware", 8000, 1, GROESSTE, ""},
    {GRENZFALL::SAEGEWERKE_AUSSER_REICHWEITE, "saegewerke_ausser_reichweite",
     "S\xE4gewerke au\xDF" "er Reichweite mit je 1000 jeder Ware", 2000, 1, GROESSTE, ""},
    {GRENZFALL::SAEGEWERKE_OHNE_ARBEITER, "saegewerke_ohne_arbeiter",
     "S\xE4gewerke au\xDF" "er Reichweite ohne Arbeiter", 2000, 1, GROESSTE, ""},
    // As many as the two columns hold.
    {GRENZFALL::HOLZFAELLER_VOR_BAEUMEN, "holzfaeller_vor_baeumen",
     "Holzf\xE4ller vor 10000 B\xE4umen au\xDF" "er Reichweite", 600, 1, 2 * SEITE, ""},

    // As many as the area holds beyond the headquarters' reach; the report measured 2,000.
    {GRENZFALL::AUFZUEGE_AUSSER_REICHWEITE, "aufzuege_ausser_reichweite",
     "obere Aufz\xFCge au\xDF" "er Reichweite, jede Ware exportiert", 2000, 1, GROESSTE, ""},
    {GRENZFALL::TRAEGER_GESPERRT, "traeger_gesperrt", "Tr\xE4ger mit gesperrtem Weg", 40000, 1, GROESSTE, ""},
    // As many catapults as the rings within the headquarters' path search hold.
    {GRENZFALL::KATAPULTE_VOR_TRAEGERN, "katapulte_vor_traegern",
     "Katapulte (Tr\xE4ger unterwegs: zehnmal so viele)", 2000, 1, GROESSTE, ""},
    // As many as the grid holds on the largest map.
    {GRENZFALL::HOLZFAELLER_UNTER_BAEUMEN, "holzfaeller_unter_baeumen", "Holzf\xE4ller unter je 430 B\xE4umen",
     600, 1, UNTER_ZIELEN_MAX, ""},
    {GRENZFALL::STEINMETZE_UNTER_FELSEN, "steinmetze_unter_felsen", "Steinmetze unter je 143 Felsen", 600, 1,
     UNTER_ZIELEN_MAX, ""},
    // As many as the file holds beside the trees of the largest map.
    {GRENZFALL::ARBEITER_OHNE_BAUM, "arbeiter_ohne_baum", "Arbeiter ohne Baum (je 90 B\xE4ume)", 3000, 1, 20000, ""},
    // As many as the largest map holds.
    {GRENZFALL::BAECKEREIEN_UNTER_FARMEN, "baeckereien_unter_farmen", "B\xE4" "ckereien (Farmen: 12/25)", 10000, 1,
     BAECKEREIEN_MAX, ""},

    // The report measured 1,000 and 10,000 (the largest block the builder makes).
    {GRENZFALL::HOLZFAELLER_EINGESCHLOSSEN, "holzfaeller_eingeschlossen",
     "Holzf\xE4ller in einem Block unter B\xE4umen", 10000, 1, EINGESCHLOSSEN_MAX, ""},
    // As many as the road holds off the pockets.
    {GRENZFALL::BAECKEREIEN_AUF_STRASSE, "baeckereien_auf_strasse",
     "B\xE4" "ckereien auf Stra\xDF" "e (100 Farmen au\xDF" "er Reichweite)", 10000, 1, STRASSENBAECKEREIEN_MAX, ""},
    // As many as the largest map's three layers hold.
    {GRENZFALL::MINEN_AUF_INSELN, "minen_auf_inseln", "Inseln mit Hauptquartier und je 377 Minen ohne Arbeiter",
     300, 1, INSELN_MAX, ""},
    {GRENZFALL::TRAEGER_UEBER_LOCH, "traeger_ueber_loch", "Tr\xE4ger mit einem Loch im Heimweg", 20000, 1,
     GROESSTE, ""},
};

// ---- the template world ----

// Replaces the running world by layer 0 drawn in the rows and two layers of sky; false
// when the rows are larger than a save's map.
bool BaueWelt(const std::vector<std::string>& zeilen, std::string& fehler) {
  if (zeilen.size() > SEITE || zeilen.front().size() > SEITE) {
    fehler = "Karte " + std::to_string(zeilen.front().size()) + "x" + std::to_string(zeilen.size()) +
             " gr\xF6\xDF" "er als " + std::to_string(SEITE) + "x" + std::to_string(SEITE);
    return false;
  }
  objektliste->Leere();
  objektliste->SetzeEbenen(KARTENEBENEN);
  const std::vector<std::string> himmel(zeilen.size(), std::string(zeilen.front().size(), '.'));
  BaueTestebenen({zeilen, himmel, himmel});
  return true;
}

// A building as the player's placement leaves it, without the placement's tests and
// payment (stations go on a coast only, and the rest wants a headquarters to pay): on its
// fields, its anchor field a road.
template <class T>
T* Baue(int32_t typ, int32_t x, int32_t y) {
  auto* gebaeude = dynamic_cast<T*>(objektliste->Erzeuge(typ, x, y, 0, PLATZIERUNG::MARKIEREN));
  if (gebaeude) {
    FELD& feld = karte->GibFeld(POSITION(x, y, 0));
    feld.SetzeStrasse(true, true);
    feld.MeldeAenderung();
  }
  return gebaeude;
}

// Places on a grid of `schritt` fields from (rand, rand): as many columns as fit in a side
// (at most `spalten`), as many rows as n needs.
struct RASTER {
  int32_t schritt, rand, spalten, zeilen;
  POSITION Ort(int32_t i) const { return POSITION(rand + (i % spalten) * schritt, rand + (i / spalten) * schritt, 0); }
  // The places next to place i of n: west, east, north, south.
  std::vector<int32_t> Nachbarn(int32_t i, int32_t n) const {
    std::vector<int32_t> nachbarn;
    const int32_t s = i % spalten;
    if (s > 0) nachbarn.push_back(i - 1);
    if (s + 1 < spalten && i + 1 < n) nachbarn.push_back(i + 1);
    if (i >= spalten) nachbarn.push_back(i - spalten);
    if (i + spalten < n) nachbarn.push_back(i + spalten);
    return nachbarn;
  }
};
RASTER Raster(int32_t n, int32_t schritt, int32_t rand) {
  RASTER r{schritt, rand, 1, 1};
  r.spalten = std::max(1, std::min(n, (SEITE - rand) / schritt));
  r.zeilen = (n + r.spalten - 1) / r.spalten;
  return r;
}

// Rows of land of that size.
std::vector<std::string> Land(int32_t breite, int32_t hoehe) {
  return std::vector<std::string>(static_cast<std::size_t>(hoehe), std::string(static_cast<std::size_t>(breite), '#'));
}

// ---- the save cut at its objects ----

// The two images of the template world with the records of its objects and their list
// data taken out, to be written back with as many objects as the shape wants.
struct SPIELTEILE {
  std::vector<uint8_t> saetzeVor, saetzeNach, listenVor, listenNach;
  SPIELDATEN daten;
  uint32_t naechsteId = 1;

  uint32_t NeueId() { return naechsteId++; }
};

int32_t TypVon(const OBJEKTSATZ& satz) { return satz.LiesInt32(satzkopf::TYP); }
uint32_t IdVon(const OBJEKTSATZ& satz) { return static_cast<uint32_t>(satz.LiesInt32(satzkopf::ID)); }

bool Zerlege(SPIELTEILE& t, std::string& fehler) {
  const SPIELBILD bild = SchreibeSpiel();
  if (!LiesSpiel(bild, t.daten, fehler)) {
    fehler = "Vorlage nicht lesbar: " + fehler;
    return false;
  }
  const SPIELDATEN& d = t.daten;
  const std::size_t vor = 16 + d.inseln.size() * INSELSATZ_GROESSE + d.felder.size() * FELDSATZ_GROESSE;
  const std::size_t objekte = 4 + d.objekte.size() * OBJEKTSATZ_GROESSE;
  const std::size_t listenVor = d.inseln.size() * 6 * LISTE_WARENANZAHL * 4;
  std::size_t listen = 0;
  for (const auto& l : d.objektlisten) listen += l.size();
  if (bild.saetze.size() < vor + objekte || bild.listen.size() < listenVor + listen) {
    fehler = "Vorlage: Abschnitte passen nicht";
    return false;
  }
  const auto s = bild.saetze.begin();
  const auto l = bild.listen.begin();
  t.saetzeVor.assign(s, s + static_cast<std::ptrdiff_t>(vor));
  t.saetzeNach.assign(s + static_cast<std::ptrdiff_t>(vor + objekte), bild.saetze.end());
  t.listenVor.assign(l, l + static_cast<std::ptrdiff_t>(listenVor));
  t.listenNach.assign(l + static_cast<std::ptrdiff_t>(listenVor + listen), bild.listen.end());
  for (const OBJEKTSATZ& satz : d.objekte) t.naechsteId = std::max(t.naechsteId, IdVon(satz) + 1);
  return true;
}

// The index of the first object of the type; -1 when there is none.
int32_t Finde(const SPIELDATEN& d, int32_t typ) {
  for (std::size_t i = 0; i < d.objekte.size(); ++i)
    if (TypVon(d.objekte[i]) == typ) return static_cast<int32_t>(i);
  return -1;
}

// A copy of the record with a new id, moved by (dx, dy).
OBJEKTSATZ Kopie(const OBJEKTSATZ& vorlage, uint32_t id, double dx, double dy) {
  OBJEKTSATZ satz = vorlage;
  satz.SchreibeInt32(satzkopf::ID, static_cast<int32_t>(id));
  satz.SchreibeDouble(satzkopf::X, vorlage.LiesDouble(satzkopf::X) + dx);
  satz.SchreibeDouble(satzkopf::Y, vorlage.LiesDouble(satzkopf::Y) + dy);
  return satz;
}

// Appends a copy of object i with a new id moved by (dx, dy); its new id.
uint32_t Vervielfaeltige(SPIELTEILE& t, std::size_t i, double dx, double dy) {
  const uint32_t id = t.NeueId();
  t.daten.objekte.push_back(Kopie(t.daten.objekte[i], id, dx, dy));
  t.daten.objektlisten.push_back(t.daten.objektlisten[i]);
  return id;
}

// Walks an object's list rows from the reader's place: up to the end of the row of that
// name, its first byte in `anfang`, or with no name to the end of the last. False when the
// data end before, or the class has no row of that name.
bool GeheListen(const OBJEKTSATZ& satz, LISTENLESER& liste, const char* name, std::size_t& anfang) {
  for (const LISTENFELD& feld : GibSatzform(TypVon(satz)).Listenfelder()) {
    anfang = liste.GibStelle();
    bool gut = true;
    switch (feld.art) {
      case LISTENART::WAREN: {
        WARENMENGE waren;
        gut = liste.LiesWarenmenge(waren);
        break;
      }
      case LISTENART::IDS: {
        std::vector<uint32_t> ids;
        gut = liste.LiesIds(ids);
        break;
      }
      case LISTENART::WEG: {
        WEG weg;
        gut = liste.LiesWeg(weg);
        break;
      }
    }
    if (!gut) return false;
    if (name && std::string(name) == feld.name) return true;
  }
  return !name;
}

// Finds the list row of that name in an object's list data: its first byte and the byte
// after it.
bool SucheListe(const OBJEKTSATZ& satz, const std::vector<uint8_t>& daten, const std::string& name,
                std::size_t& anfang, std::size_t& ende, std::string& fehler) {
  LISTENLESER liste(daten);
  if (GeheListen(satz, liste, name.c_str(), anfang)) {
    ende = liste.GibStelle();
    return true;
  }
  fehler = GibKlassenname(TypVon(satz)) + std::string(": keine Liste ") + name;
  return false;
}

// The place of the strategy head's ProvGeschw in the records after the objects.
constexpr std::size_t PROVGESCHW_STELLE = 12;

}  // namespace

bool LiesIdListe(const OBJEKTSATZ& satz, const std::vector<uint8_t>& liste, const std::string& name,
                 std::vector<uint32_t>& ids) {
  std::size_t anfang = 0, ende = 0;
  std::string fehler;
  if (!SucheListe(satz, liste, name, anfang, ende, fehler)) return false;
  LISTENLESER leser(liste.data() + anfang, ende - anfang);
  return leser.LiesIds(ids);
}

bool LiesWarenliste(const OBJEKTSATZ& satz, const std::vector<uint8_t>& liste, const std::string& name,
                    WARENMENGE& waren) {
  std::size_t anfang = 0, ende = 0;
  std::string fehler;
  if (!SucheListe(satz, liste, name, anfang, ende, fehler)) return false;
  LISTENLESER leser(liste.data() + anfang, ende - anfang);
  return leser.LiesWarenmenge(waren);
}

double LiesSatzfeld(const OBJEKTSATZ& satz, const std::string& name) {
  for (const SATZFELD& feld : GibSatzform(TypVon(satz)).Felder())
    if (name == feld.name) return LiesFeld(satz, feld);
  return std::numeric_limits<double>::quiet_NaN();
}

bool LiesGrenzfall(const std::string& ordner, const std::string& name, SPIELDATEN& d, std::string& fehler) {
  const std::string stamm = ordner + "/Spielstaende/" + name;
  std::vector<uint8_t> saetze, listen;
  if (!LiesKomprimiert(stamm + ".tsz", saetze, fehler) || !LiesKomprimiert(stamm + ".tlz", listen, fehler))
    return false;
  // The cuts of Zerlege: the map and its fields, the objects, the strategy records.
  LISTENLESER satz(saetze);
  int32_t inseln = 0, objekte = 0;
  if (!satz.LiesInt32(d.breite) || !satz.LiesInt32(d.hoehe) || !satz.LiesInt32(d.ebenen) || !satz.LiesInt32(inseln))
    return fehler = stamm + ".tsz: " + satz.Fehler(), false;
  const std::size_t felder = static_cast<std::size_t>(d.breite) * d.hoehe * d.ebenen;
  const std::size_t vor = 16 + static_cast<std::size_t>(inseln) * INSELSATZ_GROESSE + felder * FELDSATZ_GROESSE;
  LISTENLESER anzahl(saetze.data() + std::min(vor, saetze.size()), saetze.size() - std::min(vor, saetze.size()));
  if (!anzahl.LiesAnzahl(objekte, OBJEKTSATZ_GROESSE)) return fehler = stamm + ".tsz: " + anzahl.Fehler(), false;
  const std::size_t nach = vor + 4 + static_cast<std::size_t>(objekte) * OBJEKTSATZ_GROESSE;
  LISTENLESER kopf(saetze.data() + nach, saetze.size() - nach);
  for (std::size_t i = 0; i <= PROVGESCHW_STELLE / 4; ++i)
    if (!kopf.LiesInt32(d.kopf.provGeschw)) return fehler = stamm + ".tsz: " + kopf.Fehler(), false;
  const std::size_t listenVor = static_cast<std::size_t>(inseln) * 6 * LISTE_WARENANZAHL * 4;
  if (listen.size() < listenVor) return fehler = stamm + ".tlz: zu kurz", false;
  LISTENLESER liste(listen.data() + listenVor, listen.size() - listenVor);
  d.objekte.resize(static_cast<std::size_t>(objekte));
  d.objektlisten.resize(static_cast<std::size_t>(objekte));
  for (int32_t i = 0; i < objekte; ++i) {
    OBJEKTSATZ& objekt = d.objekte[i];
    std::copy_n(saetze.begin() + static_cast<std::ptrdiff_t>(vor + 4 + i * OBJEKTSATZ_GROESSE), OBJEKTSATZ_GROESSE,
                objekt.bytes.begin());
    const std::size_t anfang = liste.GibStelle();
    std::size_t letzte = 0;
    if (!GibErzeuger(TypVon(objekt)) || !GeheListen(objekt, liste, nullptr, letzte))
      return fehler = stamm + ": Objekt " + std::to_string(IdVon(objekt)) + " nicht lesbar", false;
    const auto daten = listen.begin() + static_cast<std::ptrdiff_t>(listenVor);
    d.objektlisten[i].assign(daten + static_cast<std::ptrdiff_t>(anfang),
                             daten + static_cast<std::ptrdiff_t>(liste.GibStelle()));
  }
  // After the objects' lists the provinces' neighbours, one list each.
  while (liste.GibRest() > 0) {
    std::vector<uint32_t> nachbarn;
    if (!liste.LiesIds(nachbarn)) return fehler = stamm + ".tlz: " + liste.Fehler(), false;
    d.provinzen.emplace_back();
    d.provinzen.back().nachbarn.assign(nachbarn.begin(), nachbarn.end());
  }
  return true;
}

namespace {

// The bytes from anfang to ende of list data replaced by those written.
void Ersetze(std::vector<uint8_t>& daten, std::size_t anfang, std::size_t ende, const LISTENSCHREIBER& neu) {
  daten.erase(daten.begin() + static_cast<std::ptrdiff_t>(anfang), daten.begin() + static_cast<std::ptrdiff_t>(ende));
  daten.insert(daten.begin() + static_cast<std::ptrdiff_t>(anfang), neu.GibDaten().begin(), neu.GibDaten().end());
}

// Puts the ids in place of the list row of that name in object i's list data.
bool SetzeIds(SPIELTEILE& t, std::size_t i, const std::string& name, const std::vector<uint32_t>& ids,
              std::string& fehler) {
  std::vector<uint8_t>& daten = t.daten.objektlisten[i];
  std::size_t anfang = 0, ende = 0;
  if (!SucheListe(t.daten.objekte[i], daten, name, anfang, ende, fehler)) return false;
  LISTENSCHREIBER neu;
  neu.SchreibeIds(ids);
  Ersetze(daten, anfang, ende, neu);
  return true;
}

const char* const TRAEGERLISTE = "Tr\xE4ger unterwegs";
const char* const VERBUNDENE = "verbundene Bahnh\xF6" "fe";
const char* const ZUGLISTE = "Z\xFCge";

std::vector<uint8_t> Int32Bytes(int32_t wert) {
  LISTENSCHREIBER l;
  l.SchreibeInt32(wert);
  return l.GibDaten();
}

// Compresses the pieces into one file; false with the reason when it holds more than a
// save may.
bool SchreibeDatei(const std::string& pfad, const std::vector<const std::vector<uint8_t>*>& vor,
                   const std::vector<std::vector<uint8_t>>* stuecke, const OBJEKTSATZ* saetze,
                   std::size_t anzahl, const std::vector<uint8_t>& nach, std::size_t& groesse,
                   std::string& fehler) {
  GZIPSTROM strom;
  for (const auto* teil : vor) strom.Fuege(teil->data(), teil->size());
  for (std::size_t i = 0; i < anzahl; ++i) {
    if (saetze) strom.Fuege(saetze[i].bytes.data(), OBJEKTSATZ_GROESSE);
    if (stuecke) strom.Fuege((*stuecke)[i].data(), (*stuecke)[i].size());
  }
  strom.Fuege(nach.data(), nach.size());
  groesse = strom.Eingang();
  if (groesse > SPIELDATEI_MAX) {
    fehler = pfad + ": " + std::to_string(groesse) + " Bytes, mehr als eine Spieldatei fasst";
    return false;
  }
  std::vector<uint8_t> gepackt;
  if (!strom.Beende(gepackt)) {
    fehler = pfad + ": nicht gepackt";
    return false;
  }
  return SchreibeDateiGesichert(pfad, gepackt, fehler);
}

bool SchreibePaar(const std::string& ordner, const std::string& name, const SPIELTEILE& t,
                  GRENZFALLBILD* bild, std::string& fehler) {
  const std::string stamm = ordner + "/Spielstaende/" + name;
  std::error_code fehlercode;
  std::filesystem::create_directories(ordner + "/Spielstaende", fehlercode);
  const std::vector<uint8_t> anzahl = Int32Bytes(static_cast<int32_t>(t.daten.objekte.size()));
  std::size_t saetze = 0, listen = 0;
  if (!SchreibeDatei(stamm + ".tsz", {&t.saetzeVor, &anzahl}, nullptr, t.daten.objekte.data(),
                     t.daten.objekte.size(), t.saetzeNach, saetze, fehler) ||
      !SchreibeDatei(stamm + ".tlz", {&t.listenVor}, &t.daten.objektlisten, nullptr,
                     t.daten.objektlisten.size(), t.listenNach, listen, fehler))
    return false;
  if (bild) {
    bild->breite = t.daten.breite;
    bild->hoehe = t.daten.hoehe;
    bild->objekte = static_cast<int32_t>(t.daten.objekte.size());
    bild->saetze = saetze;
    bild->listen = listen;
  }
  return true;
}

// ---- the shapes ----

bool Haefen(SPIELTEILE& t, int32_t n, std::string& fehler) {
  const RASTER r = Raster(n, 2, 1);
  std::vector<std::string> zeilen = Land(r.rand + r.spalten * 2 + 1, r.rand + r.zeilen * 2 + 1);
  for (int32_t i = 1; i < n; ++i) zeilen[r.Ort(i).y][r.Ort(i).x] = '=';
  if (!BaueWelt(zeilen, fehler)) return false;
  auto* erster = Baue<LHAFEN>(TYP_LHAFEN, r.Ort(0).x, r.Ort(0).y);
  if (!erster) return fehler = "kein Hafen", false;
  // Every port always imports Holz, which none has: each one's tick asks every partner.
  erster->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, false);
  if (!Zerlege(t, fehler)) return false;
  const int32_t hafen = Finde(t.daten, TYP_LHAFEN);
  for (int32_t i = 1; i < n; ++i)
    Vervielfaeltige(t, hafen, r.Ort(i).x - r.Ort(0).x, r.Ort(i).y - r.Ort(0).y);
  return true;
}

bool Baeume(SPIELTEILE& t, int32_t n, int32_t haefen, std::string& fehler, int32_t holzfaeller = 1) {
  // The trees fill the columns from BAUMABSTAND on, several to a field when they must.
  const int32_t hoehe = n >= 10000 ? SEITE : std::max(4, static_cast<int32_t>(std::ceil(std::sqrt(n))));
  const int32_t spalten = std::clamp((n + hoehe - 1) / hoehe, 1, SEITE - BAUMABSTAND);
  const int32_t jeFeld = (n + spalten * hoehe - 1) / (spalten * hoehe);
  if (holzfaeller > 2 * hoehe) return fehler = "Platz f\xFCr " + std::to_string(2 * hoehe) + " Holzf\xE4ller", false;
  if (!BaueWelt(Land(BAUMABSTAND + spalten, hoehe), fehler)) return false;
  auto* holzf = Baue<HOLZF>(TYP_HOLZF, 1, 1);
  if (!holzf) return fehler = "kein Holzf\xE4ller", false;
  holzf->arbeiterDaheim = holzf->GibArbeiterbedarf();
  holzf->traegerDaheim = holzf->GibTraegerbedarf();
  const auto Ort = [&](int32_t i) {
    const int32_t feld = i / jeFeld;
    return ORT(BAUMABSTAND + feld / hoehe + (i % jeFeld + 0.5) / jeFeld, feld % hoehe + 0.5, 0.0);
  };
  if (!objektliste->Erzeuge(TYP_BAUM, Ort(0).x, Ort(0).y, 0, PLATZIERUNG::KEINE)) return fehler = "kein Baum", false;
  if (haefen > 0 && !Baue<LHAFEN>(TYP_LHAFEN, BAUMABSTAND - 3, 1)) return fehler = "kein Hafen", false;
  if (!Zerlege(t, fehler)) return false;
  const int32_t baum = Finde(t.daten, TYP_BAUM);
  for (int32_t i = 1; i < n; ++i) Vervielfaeltige(t, baum, Ort(i).x - Ort(0).x, Ort(i).y - Ort(0).y);
  // Further woodcutters down the column x = 1, then x = 3 (77 steps from the trees).
  const int32_t erster = Finde(t.daten, TYP_HOLZF);
  for (int32_t i = 1; i < holzfaeller; ++i)
    Vervielfaeltige(t, erster, 2 * (i / hoehe), (i + 1) % hoehe - 1);
  // The copies of the port come after every tree, all on the first one's field.
  if (haefen > 0) {
    const int32_t hafen = Finde(t.daten, TYP_LHAFEN);
    for (int32_t i = 1; i < haefen; ++i) Vervielfaeltige(t, hafen, 0, 0);
  }
  return true;
}

// The world drawn in the rows with a farm holding 10 Korn at Farm(0) and a bakery wanting
// it at Baeckerei(0), each with its workers and carriers at home, copied to the places of
// the other farms and bakeries.
bool FarmenUndBaeckereien(SPIELTEILE& t, const std::vector<std::string>& zeilen, int32_t farmen,
                          int32_t baecker, const std::function<POSITION(int32_t)>& Farm,
                          const std::function<POSITION(int32_t)>& Baeckerei, std::string& fehler) {
  if (!BaueWelt(zeilen, fehler)) return false;
  auto* farm = Baue<FARM>(TYP_FARM, Farm(0).x, Farm(0).y);
  auto* baeckerei = Baue<BACK>(TYP_BACK, Baeckerei(0).x, Baeckerei(0).y);
  if (!farm || !baeckerei) return fehler = "keine Farm oder B\xE4" "ckerei", false;
  farm->lager[KORN] = 10;
  farm->arbeiterDaheim = farm->GibArbeiterbedarf();
  farm->traegerDaheim = farm->GibTraegerbedarf();
  baeckerei->arbeiterDaheim = baeckerei->GibArbeiterbedarf();
  baeckerei->traegerDaheim = baeckerei->GibTraegerbedarf();
  if (!Zerlege(t, fehler)) return false;
  const int32_t f = Finde(t.daten, TYP_FARM), b = Finde(t.daten, TYP_BACK);
  for (int32_t i = 1; i < farmen; ++i) Vervielfaeltige(t, f, Farm(i).x - Farm(0).x, Farm(i).y - Farm(0).y);
  for (int32_t i = 1; i < baecker; ++i)
    Vervielfaeltige(t, b, Baeckerei(i).x - Baeckerei(0).x, Baeckerei(i).y - Baeckerei(0).y);
  return true;
}

// Farms in rows under a road each, joined by a road down the west edge; under them the
// bakeries, each on a field of road of its own or, reachable, on a road row joined to the
// farms' roads.
bool Lieferanten(SPIELTEILE& t, int32_t n, bool erreichbar, std::string& fehler) {
  const int32_t baecker = std::max(1, n / 10);
  const RASTER farmen = Raster(n, 2, 1);
  const RASTER baeckereien = Raster(baecker, 2, 1);
  const int32_t unten = 3 * farmen.zeilen;  // the first row below the farms
  const int32_t breite = std::max(farmen.rand + farmen.spalten * 2, baeckereien.rand + baeckereien.spalten * 2) + 1;
  std::vector<std::string> zeilen = Land(breite, unten + 1 + 2 * baeckereien.zeilen);
  const auto Farm = [&](int32_t i) { return POSITION(farmen.Ort(i).x, 3 * (i / farmen.spalten) + 1, 0); };
  const auto Baeckerei = [&](int32_t i) {
    return POSITION(baeckereien.Ort(i).x, unten + 1 + 2 * (i / baeckereien.spalten), 0);
  };
  for (int32_t y = 0; y < unten; ++y) zeilen[y][0] = '=';
  for (int32_t r = 0; r < farmen.zeilen; ++r) zeilen[3 * r] = std::string(breite, '=');
  for (int32_t i = 1; i < n; ++i) zeilen[Farm(i).y][Farm(i).x] = '=';
  for (int32_t i = 1; i < baecker; ++i) zeilen[Baeckerei(i).y][Baeckerei(i).x] = '=';
  if (erreichbar)  // a road over each row of bakeries, joined to the farms' by the west edge's
    for (int32_t r = 0; r < baeckereien.zeilen; ++r) {
      zeilen[unten + 2 * r] = std::string(breite, '=');
      zeilen[unten + 2 * r + 1][0] = '=';
    }
  return FarmenUndBaeckereien(t, zeilen, n, baecker, Farm, Baeckerei, fehler);
}

// Stations on a grid, each linked to all others or to its neighbours on the grid.
bool Bahnhoefe(SPIELTEILE& t, int32_t n, bool alle, std::string& fehler) {
  const RASTER r = Raster(n, 2, 1);
  std::vector<std::string> zeilen = Land(r.rand + r.spalten * 2, r.rand + r.zeilen * 2);
  if (!BaueWelt(zeilen, fehler)) return false;
  BAHNHOF* bahnhof = Baue<BAHNHOF>(TYP_BAHNHOF, r.Ort(0).x, r.Ort(0).y);
  if (!bahnhof) return fehler = "kein Bahnhof", false;
  for (int32_t w = 1; w < WARENANZAHL; ++w) bahnhof->modi[w] = MODUS_BEDARF_IMPORT;
  for (int32_t i = 1; i < n; ++i) karte->GibFeld(r.Ort(i)).SetzeStrasse(true, true);
  if (!Zerlege(t, fehler)) return false;
  const int32_t vorlage = Finde(t.daten, TYP_BAHNHOF);
  std::vector<uint32_t> ids{IdVon(t.daten.objekte[vorlage])};
  for (int32_t i = 1; i < n; ++i)
    ids.push_back(Vervielfaeltige(t, vorlage, r.Ort(i).x - r.Ort(0).x, r.Ort(i).y - r.Ort(0).y));
  for (int32_t i = 0; i < n; ++i) {
    std::vector<uint32_t> partner;
    if (alle) {
      partner.reserve(ids.size());
      for (int32_t j = 0; j < n; ++j)
        if (j != i) partner.push_back(ids[j]);
    } else {
      for (int32_t j : r.Nachbarn(i, n)) partner.push_back(ids[j]);
    }
    const std::size_t index = i == 0 ? static_cast<std::size_t>(vorlage) : t.daten.objekte.size() - (n - i);
    if (!SetzeIds(t, index, VERBUNDENE, partner, fehler)) return false;
  }
  return true;
}

// A loaded train sent from one station to the other, linked both ways first when asked.
bool SendeBeladen(BAHNHOF* von, BAHNHOF* nach, bool verbinden, std::string& fehler) {
  if (!von || !nach) return fehler = "keine Bahnh\xF6" "fe", false;
  if (verbinden) {
    BAHNHOF::Verbinde(von, nach, false);
    BAHNHOF::Verbinde(nach, von, false);
  }
  WARENMENGE fracht;
  fracht[HOLZ] = 5;
  if (!von->SendeZug(nach, fracht)) return fehler = "kein Zug", false;
  return true;
}

bool ZuegeOhneWaggon(SPIELTEILE& t, int32_t n, std::string& fehler) {
  if (!BaueWelt(Land(12, 3), fehler)) return false;
  BAHNHOF* a = Baue<BAHNHOF>(TYP_BAHNHOF, 1, 1);
  BAHNHOF* b = Baue<BAHNHOF>(TYP_BAHNHOF, 10, 1);
  if (!SendeBeladen(a, b, true, fehler) || !Zerlege(t, fehler)) return false;
  const int32_t zug = Finde(t.daten, TYP_ZUG);
  std::size_t quelle = 0;
  const uint32_t quellId = static_cast<uint32_t>(LiesSatzfeld(t.daten.objekte[zug], "Quelle"));
  while (IdVon(t.daten.objekte[quelle]) != quellId) ++quelle;
  std::vector<uint32_t> zuege{IdVon(t.daten.objekte[zug])};
  for (int32_t i = 1; i < n; ++i) zuege.push_back(Vervielfaeltige(t, zug, 0, 0));
  return SetzeIds(t, quelle, ZUGLISTE, zuege, fehler);
}

// The record's field of that name set to `wert`.
void SetzeSatzfeld(OBJEKTSATZ& satz, const char* name, double wert) {
  for (const SATZFELD& feld : GibSatzform(TypVon(satz)).Felder())
    if (std::string(name) == feld.name) SchreibeFeld(satz, feld, wert);
}

// Appends a copy of the mover i with a new id moved by (dx, dy), its waypoint and the
// rest of its path with it; its new id.
bool VervielfaeltigeFahrend(SPIELTEILE& t, std::size_t i, int32_t dx, int32_t dy, uint32_t& id, std::string& fehler) {
  id = Vervielfaeltige(t, i, dx, dy);
  OBJEKTSATZ& satz = t.daten.objekte.back();
  if (LiesSatzfeld(satz, "Wegpunkt x") >= 0) {  // -1: none
    SetzeSatzfeld(satz, "Wegpunkt x", LiesSatzfeld(satz, "Wegpunkt x") + dx);
    SetzeSatzfeld(satz, "Wegpunkt y", LiesSatzfeld(satz, "Wegpunkt y") + dy);
  }
  std::vector<uint8_t>& daten = t.daten.objektlisten.back();
  std::size_t anfang = 0, ende = 0;
  if (!SucheListe(satz, daten, "Weg", anfang, ende, fehler)) return false;
  WEG weg;
  LISTENLESER leser(daten.data() + anfang, ende - anfang);
  if (!leser.LiesWeg(weg)) return fehler = "Weg: " + leser.Fehler(), false;
  for (POSITION& zelle : weg) zelle = POSITION(zelle.x + dx, zelle.y + dy, zelle.z);
  LISTENSCHREIBER neu;
  neu.SchreibeWeg(weg);
  Ersetze(daten, anfang, ende, neu);
  return true;
}

// Stations on a grid linked to their neighbours, each sending a loaded train to the
// neighbour before it in its row (the first in a row: after it; alone in the last row:
// above it). The game sends one train each way that the grid needs; the rest are copies
// of these, station and train moved together.
bool ZuegeJeBahnhof(SPIELTEILE& t, int32_t n, std::string& fehler) {
  const RASTER r = Raster(n, 2, 1);
  const auto Ziel = [&](int32_t i) { return i % r.spalten > 0 ? i - 1 : i + 1 < n ? i + 1 : i - r.spalten; };
  if (!BaueWelt(Land(r.rand + r.spalten * 2, r.rand + r.zeilen * 2), fehler)) return false;
  for (int32_t i = 0; i < n; ++i) karte->GibFeld(r.Ort(i)).SetzeStrasse(true, true);
  // The stations sending the templates: east, west and north.
  const int32_t vorlagen[3] = {0, 1, Ziel(n - 1) == n - 1 - r.spalten ? n - 1 : -1};
  std::map<int32_t, BAHNHOF*> gebaut;
  const auto Bahnhof = [&](int32_t i) {
    if (!gebaut.count(i)) gebaut[i] = Baue<BAHNHOF>(TYP_BAHNHOF, r.Ort(i).x, r.Ort(i).y);
    return gebaut[i];
  };
  for (int32_t v : vorlagen) {
    if (v < 0) continue;
    // The first two stations are linked once.
    if (!SendeBeladen(Bahnhof(v), Bahnhof(Ziel(v)), v != 1, fehler)) return false;
  }
  if (!Zerlege(t, fehler)) return false;
  // The save's index of the built stations and of their trains, by grid place.
  std::map<int32_t, std::size_t> bahnhoefe, zuege;
  for (std::size_t i = 0; i < t.daten.objekte.size(); ++i) {
    const OBJEKTSATZ& satz = t.daten.objekte[i];
    for (const auto& [platz, b] : gebaut)
      if (TypVon(satz) == TYP_BAHNHOF && satz.LiesDouble(satzkopf::X) == b->x && satz.LiesDouble(satzkopf::Y) == b->y)
        bahnhoefe[platz] = i;
  }
  for (std::size_t i = 0; i < t.daten.objekte.size(); ++i)
    if (TypVon(t.daten.objekte[i]) == TYP_ZUG)
      for (const auto& [platz, b] : bahnhoefe)
        if (LiesSatzfeld(t.daten.objekte[i], "Quelle") == IdVon(t.daten.objekte[b])) zuege[platz] = i;
  const std::size_t erster = bahnhoefe.at(0);
  for (int32_t i = 0; i < n; ++i)
    if (!bahnhoefe.count(i)) {
      Vervielfaeltige(t, erster, r.Ort(i).x - r.Ort(0).x, r.Ort(i).y - r.Ort(0).y);
      bahnhoefe[i] = t.daten.objekte.size() - 1;
    }
  const auto Id = [&](int32_t i) { return IdVon(t.daten.objekte[bahnhoefe.at(i)]); };
  for (int32_t i = 0; i < n; ++i) {
    const int32_t ziel = Ziel(i);
    std::vector<uint32_t> partner;
    for (int32_t j : r.Nachbarn(i, n)) partner.push_back(Id(j));
    uint32_t zug = 0;
    if (zuege.count(i)) {
      zug = IdVon(t.daten.objekte[zuege[i]]);
    } else {
      const int32_t v = ziel == i - 1 ? vorlagen[1] : ziel == i + 1 ? vorlagen[0] : vorlagen[2];
      if (!VervielfaeltigeFahrend(t, zuege.at(v), r.Ort(i).x - r.Ort(v).x, r.Ort(i).y - r.Ort(v).y, zug, fehler))
        return false;
      SetzeSatzfeld(t.daten.objekte.back(), "Quelle", Id(i));
      SetzeSatzfeld(t.daten.objekte.back(), "Ziel", Id(ziel));
    }
    if (!SetzeIds(t, bahnhoefe[i], VERBUNDENE, partner, fehler) || !SetzeIds(t, bahnhoefe[i], ZUGLISTE, {zug}, fehler))
      return false;
  }
  return true;
}

// A farm and a bakery on one road; the farm's carrier walks Korn to the bakery. The
// carrier's index, its home's and the template's ids.
bool Traeger(SPIELTEILE& t, std::size_t& traeger, std::size_t& farm, std::string& fehler) {
  if (!BaueWelt({"====================", "####################", "####################"}, fehler)) return false;
  auto* f = Baue<FARM>(TYP_FARM, 1, 1);
  auto* b = Baue<BACK>(TYP_BACK, 16, 1);
  if (!f || !b) return fehler = "keine Farm oder B\xE4" "ckerei", false;
  f->lager[KORN] = 10;
  f->arbeiterDaheim = f->GibArbeiterbedarf();
  f->traegerDaheim = f->GibTraegerbedarf();
  b->arbeiterDaheim = b->GibArbeiterbedarf();
  const WEG weg = FindeWeg(f->GibFeld(), b->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
  if (weg.empty() || !f->SendeWare(b, KORN, 1, &weg)) return fehler = "kein Tr\xE4ger", false;
  if (!Zerlege(t, fehler)) return false;
  traeger = static_cast<std::size_t>(Finde(t.daten, TYP_ZALP));
  farm = static_cast<std::size_t>(Finde(t.daten, TYP_FARM));
  return true;
}

bool SiedlerAufEinemFeld(SPIELTEILE& t, int32_t n, std::string& fehler) {
  std::size_t traeger = 0, farm = 0;
  if (!Traeger(t, traeger, farm, fehler)) return false;
  std::vector<uint32_t> ids{IdVon(t.daten.objekte[traeger])};
  for (int32_t i = 1; i < n; ++i) ids.push_back(Vervielfaeltige(t, traeger, 0, 0));
  return SetzeIds(t, farm, TRAEGERLISTE, ids, fehler);
}

bool TraegerDoppelt(SPIELTEILE& t, int32_t n, std::string& fehler) {
  std::size_t traeger = 0, farm = 0;
  if (!Traeger(t, traeger, farm, fehler)) return false;
  return SetzeIds(t, farm, TRAEGERLISTE, std::vector<uint32_t>(static_cast<std::size_t>(n), IdVon(t.daten.objekte[traeger])),
                  fehler);
}

// ---- the building site amid stations ----

// The site's anchor field, and the largest ring around it: the steps of a path from the
// ring into the site, round the stations of the inner rings, stay within its path search.
constexpr int32_t BAUSTELLE_MITTE = SEITE / 2;
constexpr int32_t AEUSSERSTER_RING = WEGGRENZE - 5;

// The places of n stations around the site, ring by ring from the fourth field out (the
// site covers two by two fields): on the ring of radius r (an even number of steps) the
// fields with an even column offset, every other field of the ring. So the fields with an
// odd offset in column or row are all free road, and every station has a path of about r
// steps into the site. Fewer places than n: the rings within reach are full.
std::vector<POSITION> Ringplaetze(int32_t n) {
  std::vector<POSITION> plaetze;
  for (int32_t r = 4; r <= AEUSSERSTER_RING && static_cast<int32_t>(plaetze.size()) < n; r += 2)
    for (int32_t dx = -r; dx <= r && static_cast<int32_t>(plaetze.size()) < n; dx += 2) {
      const int32_t dy = r - std::abs(dx);
      plaetze.push_back(POSITION(BAUSTELLE_MITTE + dx, BAUSTELLE_MITTE + dy, 0));
      if (dy != 0 && static_cast<int32_t>(plaetze.size()) < n)
        plaetze.push_back(POSITION(BAUSTELLE_MITTE + dx, BAUSTELLE_MITTE - dy, 0));
    }
  return plaetze;
}

// Each station holds one of each owed good, or with alle one of each good.
bool BaustelleUnterBahnhoefen(SPIELTEILE& t, int32_t n, bool alle, std::string& fehler) {
  const std::vector<POSITION> plaetze = Ringplaetze(n);
  if (static_cast<int32_t>(plaetze.size()) < n)
    return fehler = std::to_string(n) + " Bahnh\xF6" "fe: Platz f\xFCr " + std::to_string(plaetze.size()), false;
  if (!BaueWelt(std::vector<std::string>(SEITE, std::string(SEITE, '=')), fehler)) return false;
  auto* baustelle = Baue<HAUPTQ>(TYP_HAUPTQ, BAUSTELLE_MITTE, BAUSTELLE_MITTE);
  auto* bahnhof = Baue<BAHNHOF>(TYP_BAHNHOF, plaetze[0].x, plaetze[0].y);
  if (!baustelle || !bahnhof) return fehler = "keine Baustelle oder kein Bahnhof", false;
  // The first headquarters of a world stands finished; this one is a site like a later one.
  baustelle->fertig = false;
  baustelle->lager = Startlager(false);
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware)
    if (alle || baustelle->lager[ware] < 0) bahnhof->lager[ware] = 1;
  if (!Zerlege(t, fehler)) return false;
  const int32_t vorlage = Finde(t.daten, TYP_BAHNHOF);
  for (int32_t i = 1; i < n; ++i)
    Vervielfaeltige(t, vorlage, plaetze[i].x - plaetze[0].x, plaetze[i].y - plaetze[0].y);
  return true;
}

// ---- buildings out of the headquarters' reach ----

// The headquarters' anchor field; the buildings' anchor fields stand at least so many road
// steps from it (four-neighbour steps: a path is never shorter than the distance in rows
// plus the distance in columns), beyond its path search either way.
constexpr int32_t HQ_MITTE = SEITE / 2;
constexpr int32_t AUSSER_REICHWEITE = WEGGRENZE + 5;

int32_t Schritte(POSITION feld) { return std::abs(feld.x - HQ_MITTE) + std::abs(feld.y - HQ_MITTE); }

// The places of n buildings of `groesse` fields square on a grid `schritt` fields apart
// through the headquarters' field, inside the map with a field to spare: those at least
// AUSSER_REICHWEITE steps from it, ring by ring from the nearest (in a ring by row, then
// column). The fields between are free road, so every building has a road path to the
// headquarters, only a longer one than its search walks. Fewer places than n: the map is
// full.
std::vector<POSITION> PlaetzeAusserReichweite(int32_t n, int32_t schritt, int32_t groesse) {
  std::vector<POSITION> plaetze;
  const int32_t weit = (HQ_MITTE - 1) / schritt;  // grid steps from the middle to the edges
  for (int32_t j = -weit; j <= weit; ++j)
    for (int32_t i = -weit; i <= weit; ++i) {
      const POSITION feld(HQ_MITTE + i * schritt, HQ_MITTE + j * schritt, 0);
      if (feld.x + groesse < SEITE && feld.y + groesse < SEITE && Schritte(feld) >= AUSSER_REICHWEITE)
        plaetze.push_back(feld);
    }
  std::stable_sort(plaetze.begin(), plaetze.end(),
                   [](POSITION a, POSITION b) { return Schritte(a) < Schritte(b); });
  if (static_cast<int32_t>(plaetze.size()) > n) plaetze.resize(static_cast<std::size_t>(n));
  return plaetze;
}

// The road area with its finished headquarters and the template building of type `typ`
// at the first of the places; none, with the reason, when n buildings find no room.
template <class T>
T* BaueAusserReichweite(int32_t typ, const std::vector<POSITION>& plaetze, int32_t n, const char* was,
                        std::string& fehler) {
  if (static_cast<int32_t>(plaetze.size()) < n) {
    fehler = std::to_string(n) + " " + was + ": Platz f\xFCr " + std::to_string(plaetze.size());
    return nullptr;
  }
  if (!BaueWelt(std::vector<std::string>(SEITE, std::string(SEITE, '=')), fehler)) return nullptr;
  // The first headquarters of a world stands finished with its start stock.
  auto* hq = Baue<HAUPTQ>(TYP_HAUPTQ, HQ_MITTE, HQ_MITTE);
  T* gebaeude = Baue<T>(typ, plaetze[0].x, plaetze[0].y);
  if (!hq || !hq->fertig || !gebaeude) {
    fehler = std::string("kein Hauptquartier oder ") + was;
    return nullptr;
  }
  return gebaeude;
}

// The template building copied to the other places.
bool VervielfaeltigeAufPlaetze(SPIELTEILE& t, int32_t typ, const std::vector<POSITION>& plaetze,
                               std::string& fehler) {
  if (!Zerlege(t, fehler)) return false;
  const int32_t vorlage = Finde(t.daten, typ);
  for (std::size_t i = 1; i < plaetze.size(); ++i)
    Vervielfaeltige(t, vorlage, plaetze[i].x - plaetze[0].x, plaetze[i].y - plaetze[0].y);
  return true;
}

bool BahnhoefeAusserReichweite(SPIELTEILE& t, int32_t n, std::string& fehler) {
  const std::vector<POSITION> plaetze = PlaetzeAusserReichweite(n, 2, 1);
  auto* bahnhof = BaueAusserReichweite<BAHNHOF>(TYP_BAHNHOF, plaetze, n, "Bahnh\xF6" "fe", fehler);
  if (!bahnhof) return false;
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) bahnhof->lager[ware] = 1;
  return VervielfaeltigeAufPlaetze(t, TYP_BAHNHOF, plaetze, fehler);
}

// Sawmills holding 1000 of each good, their worker and carrier at home, or with neither.
bool SaegewerkeAusserReichweite(SPIELTEILE& t, int32_t n, bool besetzt, std::string& fehler) {
  const std::vector<POSITION> plaetze = PlaetzeAusserReichweite(n, 3, GibTypdaten(TYP_SAEGE).groesse.x);
  auto* saege = BaueAusserReichweite<SAEGE>(TYP_SAEGE, plaetze, n, "S\xE4gewerke", fehler);
  if (!saege) return false;
  if (besetzt) {
    for (int32_t ware = 1; ware < WARENANZAHL; ++ware) saege->lager[ware] = 1000;
    saege->arbeiterDaheim = saege->GibArbeiterbedarf();
    saege->traegerDaheim = saege->GibTraegerbedarf();
  }
  return VervielfaeltigeAufPlaetze(t, TYP_SAEGE, plaetze, fehler);
}

// ---- many carriers of a headquarters ----

// The headquarters' carrier of the template world, copied n times on its field, all of
// them its carriers under way.
bool VervielfaeltigeTraeger(SPIELTEILE& t, int32_t n, std::string& fehler) {
  if (!Zerlege(t, fehler)) return false;
  const int32_t traeger = Finde(t.daten, TYP_ZALP), hq = Finde(t.daten, TYP_HAUPTQ);
  if (traeger < 0 || hq < 0) return fehler = "kein Tr\xE4ger oder Hauptquartier", false;
  std::vector<uint32_t> ids{IdVon(t.daten.objekte[traeger])};
  for (int32_t i = 1; i < n; ++i) ids.push_back(Vervielfaeltige(t, traeger, 0, 0));
  return SetzeIds(t, hq, TRAEGERLISTE, ids, fehler);
}

// The headquarters sends its carrier with one Stein along the road to the bakery.
bool SendeStein(HAUPTQ* hq, BACK* baeckerei, std::string& fehler) {
  if (!hq || !hq->fertig || !baeckerei) return fehler = "kein Hauptquartier oder keine B\xE4" "ckerei", false;
  hq->lager[STEIN] = std::max(hq->lager[STEIN], 1);
  const WEG weg = FindeWeg(hq->GibFeld(), baeckerei->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
  if (weg.empty() || !hq->SendeWare(baeckerei, STEIN, 1, &weg)) return fehler = "kein Tr\xE4ger", false;
  return true;
}

bool TraegerGesperrt(SPIELTEILE& t, int32_t n, std::string& fehler) {
  const std::string land(20, '#');
  if (!BaueWelt({std::string(20, '='), land, land, land}, fehler)) return false;
  auto* hq = Baue<HAUPTQ>(TYP_HAUPTQ, 1, 1);
  auto* baeckerei = Baue<BACK>(TYP_BACK, 16, 1);
  if (!SendeStein(hq, baeckerei, fehler)) return false;
  for (POSITION feld : {POSITION(1, 0, 0), POSITION(8, 0, 0)}) {
    karte->GibFeld(feld).SetzeStrasse(false, true);
    karte->GibFeld(feld).MeldeAenderung();
  }
  return VervielfaeltigeTraeger(t, n, fehler);
}

bool KatapulteVorTraegern(SPIELTEILE& t, int32_t n, std::string& fehler) {
  const std::vector<POSITION> plaetze = Ringplaetze(n);
  if (static_cast<int32_t>(plaetze.size()) < n)
    return fehler = std::to_string(n) + " Katapulte: Platz f\xFCr " + std::to_string(plaetze.size()), false;
  if (!BaueWelt(std::vector<std::string>(SEITE, std::string(SEITE, '=')), fehler)) return false;
  auto* hq = Baue<HAUPTQ>(TYP_HAUPTQ, BAUSTELLE_MITTE, BAUSTELLE_MITTE);
  // The bakery off the rings (an odd column offset), the catapults on them.
  auto* baeckerei = Baue<BACK>(TYP_BACK, BAUSTELLE_MITTE - 21, BAUSTELLE_MITTE + 1);
  if (!Baue<KATA>(TYP_KATA, plaetze[0].x, plaetze[0].y)) return fehler = "kein Katapult", false;
  if (!SendeStein(hq, baeckerei, fehler)) return false;
  hq->lager[STEIN] = 1000000;  // every catapult is sent its Stein
  if (!VervielfaeltigeTraeger(t, 10 * n, fehler)) return false;
  const int32_t vorlage = Finde(t.daten, TYP_KATA);
  for (int32_t i = 1; i < n; ++i)
    Vervielfaeltige(t, vorlage, plaetze[i].x - plaetze[0].x, plaetze[i].y - plaetze[0].y);
  return true;
}

bool Strategiekarte(SPIELTEILE& t, GRENZFALL fall, int32_t n, std::string& fehler) {
  if (!BaueWelt(Land(10, 10), fehler)) return false;
  if (!Zerlege(t, fehler)) return false;
  if (fall == GRENZFALL::PROVGESCHW) {
    const std::vector<uint8_t> wert = Int32Bytes(n);
    std::copy(wert.begin(), wert.end(), t.saetzeNach.begin() + PROVGESCHW_STELLE);
    return true;
  }
  LISTENSCHREIBER liste;
  for (std::size_t i = 0; i < t.daten.provinzen.size(); ++i) {
    std::vector<uint32_t> nachbarn(t.daten.provinzen[i].nachbarn.begin(), t.daten.provinzen[i].nachbarn.end());
    if (i == 0) nachbarn.insert(nachbarn.end(), static_cast<std::size_t>(n), nachbarn.front());
    liste.SchreibeIds(nachbarn);
  }
  if (liste.GibDaten().size() < t.listenNach.size()) {
    fehler = "Nachbarlisten k\xFCrzer als gelesen";
    return false;
  }
  t.listenNach = liste.GibDaten();
  return true;
}

// ---- lifts out of the headquarters' reach ----

// Layer 0 land, layer 1 the road area with the finished headquarters at its middle and the
// template upper lift at the first place, layer 2 sky; the lifts export every good.
bool AufzuegeAusserReichweite(SPIELTEILE& t, int32_t n, std::string& fehler) {
  const POSITION oben(0, 0, 1);
  std::vector<POSITION> plaetze = PlaetzeAusserReichweite(n, 3, GibTypdaten(TYP_AUFZUG).groesse.x);
  for (POSITION& p : plaetze) p += oben;
  if (static_cast<int32_t>(plaetze.size()) < n)
    return fehler = std::to_string(n) + " Aufz\xFCge: Platz f\xFCr " + std::to_string(plaetze.size()), false;
  objektliste->Leere();
  objektliste->SetzeEbenen(KARTENEBENEN);
  BaueTestebenen({Land(SEITE, SEITE), std::vector<std::string>(SEITE, std::string(SEITE, '=')),
                  std::vector<std::string>(SEITE, std::string(SEITE, '.'))});
  auto* hq = dynamic_cast<HAUPTQ*>(objektliste->Erzeuge(TYP_HAUPTQ, HQ_MITTE, HQ_MITTE, 1, PLATZIERUNG::MARKIEREN));
  auto* aufzug = dynamic_cast<AUFZUG*>(
      objektliste->Erzeuge(TYP_AUFZUG, plaetze[0].x, plaetze[0].y, 1, PLATZIERUNG::MARKIEREN));
  if (!hq || !hq->fertig || !aufzug || !aufzug->oben) return fehler = "kein Hauptquartier oder Aufzug", false;
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) aufzug->SetzeModus(ware, MODUS_IMMER_EXPORT, false);
  return VervielfaeltigeAufPlaetze(t, TYP_AUFZUG, plaetze, fehler);
}

// ---- many searches by place ----

// Woodcutters or stonemasons (typ) at the places on an all-land island 300 columns wide and
// `hoehe` rows high, each with its worker and carrier at home, and `jeFeld` targets of
// zieltyp on every field but theirs, row by row.
bool UnterZielen(SPIELTEILE& t, const std::vector<POSITION>& plaetze, int32_t hoehe, int32_t typ, int32_t zieltyp,
                 int32_t jeFeld, std::string& fehler) {
  std::vector<std::string> zeilen = Land(SEITE, hoehe);
  for (std::size_t i = 1; i < plaetze.size(); ++i) zeilen[plaetze[i].y][plaetze[i].x] = '=';
  if (!BaueWelt(zeilen, fehler)) return false;
  auto* gebaeude = Baue<HOLZF>(typ, plaetze[0].x, plaetze[0].y);
  if (!gebaeude || !objektliste->Erzeuge(zieltyp, 0.1, 0.5, 0, PLATZIERUNG::KEINE))
    return fehler = "kein Geb\xE4ude oder Ziel", false;
  gebaeude->arbeiterDaheim = gebaeude->GibArbeiterbedarf();
  gebaeude->traegerDaheim = gebaeude->GibTraegerbedarf();
  if (!VervielfaeltigeAufPlaetze(t, typ, plaetze, fehler)) return false;
  const int32_t ziel = Finde(t.daten, zieltyp);
  for (int32_t y = 0; y < hoehe; ++y)
    for (int32_t x = 0; x < SEITE; ++x) {
      if (zeilen[y][x] == '=' || POSITION(x, y, 0) == plaetze[0]) continue;
      for (int32_t k = x == 0 && y == 0 ? 1 : 0; k < jeFeld; ++k) Vervielfaeltige(t, ziel, x + 0.3 * k, y);
    }
  return true;
}

// n woodcutters or stonemasons on a grid UNTER_ZIELEN_ABSTAND fields apart, as many to a
// row as the island's width holds.
bool UnterZielenImRaster(SPIELTEILE& t, int32_t n, int32_t typ, int32_t zieltyp, int32_t jeFeld, std::string& fehler) {
  constexpr int32_t A = UNTER_ZIELEN_ABSTAND, JE_ZEILE = SEITE / A;
  if (n > UNTER_ZIELEN_MAX) return fehler = "Platz f\xFCr " + std::to_string(UNTER_ZIELEN_MAX), false;
  std::vector<POSITION> plaetze;
  for (int32_t i = 0; i < n; ++i) plaetze.push_back(POSITION(A / 2 + A * (i % JE_ZEILE), A / 2 + A * (i / JE_ZEILE), 0));
  return UnterZielen(t, plaetze, A * ((n + JE_ZEILE - 1) / JE_ZEILE), typ, zieltyp, jeFeld, fehler);
}

// The woodcutters of HOLZFAELLER_EINGESCHLOSSEN: rows of `seite` from the block's corner,
// the block's middle the island's.
bool HolzfaellerEingeschlossen(SPIELTEILE& t, int32_t n, std::string& fehler) {
  if (n > EINGESCHLOSSEN_MAX) return fehler = "Platz f\xFCr " + std::to_string(EINGESCHLOSSEN_MAX), false;
  int32_t seite = 1;
  while (seite * seite < n) ++seite;
  const int32_t ecke = (SEITE - seite) / 2;
  std::vector<POSITION> plaetze;
  for (int32_t i = 0; i < n; ++i) plaetze.push_back(POSITION(ecke + i % seite, ecke + i / seite, 0));
  return UnterZielen(t, plaetze, SEITE, TYP_HOLZF, TYP_BAUM, BAEUME_JE_FELD_MAX, fehler);
}

// The workers of ARBEITER_OHNE_BAUM stand at (6.1, 6.1), where their tree stood; the trees
// begin beyond the first FREI rows and columns, more than two fields from them.
bool ArbeiterOhneBaum(SPIELTEILE& t, int32_t n, std::string& fehler) {
  constexpr int32_t FREI = 11;
  const int32_t hoehe = std::clamp((n + 9) / 10, FREI + 1, SEITE);
  if (!BaueWelt(Land(SEITE, hoehe), fehler)) return false;
  auto* holzf = Baue<HOLZF>(TYP_HOLZF, 1, 1);
  BASISOBJEKT* baum = objektliste->Erzeuge(TYP_BAUM, 6.0, 6.0, 0, PLATZIERUNG::KEINE);
  auto* zalp = dynamic_cast<ZALP*>(objektliste->Erzeuge(TYP_ZALP, 6.1, 6.1, 0, PLATZIERUNG::KEINE));
  if (!holzf || !baum || !zalp || !objektliste->Erzeuge(TYP_BAUM, FREI + 0.1, 0.5, 0, PLATZIERUNG::KEINE))
    return fehler = "kein Holzf\xE4ller, Baum oder Arbeiter", false;
  holzf->traegerDaheim = holzf->GibTraegerbedarf();
  const WEG hier;  // at the tree already
  zalp->GibAuftrag(AUFTRAG_FAELLEN, holzf, baum, nullptr, &hier);
  holzf->arbeiterWeg.push_back(zalp);
  objektliste->Entferne(baum);
  if (!Zerlege(t, fehler)) return false;
  const int32_t h = Finde(t.daten, TYP_HOLZF), z = Finde(t.daten, TYP_ZALP), b = Finde(t.daten, TYP_BAUM);
  std::vector<uint32_t> ids{IdVon(t.daten.objekte[z])};
  for (int32_t i = 1; i < n; ++i) ids.push_back(Vervielfaeltige(t, z, 0, 0));
  for (int32_t y = 0; y < hoehe; ++y)
    for (int32_t x = 0; x < SEITE; ++x) {
      if (x < FREI && y < FREI) continue;
      for (int32_t k = x == FREI && y == 0 ? 1 : 0; k < BAEUME_JE_FELD_MAX; ++k)
        Vervielfaeltige(t, b, x - FREI + 0.3 * k, y);
    }
  return SetzeIds(t, h, "Arbeiter unterwegs", ids, fehler);
}

bool BaeckereienUnterFarmen(SPIELTEILE& t, int32_t n, std::string& fehler) {
  if (n > BAECKEREIEN_MAX) return fehler = "Platz f\xFCr " + std::to_string(BAECKEREIEN_MAX), false;
  constexpr int32_t FARMEN_JE_ZEILE = (SEITE - 2) / 3, BAECKEREIEN_JE_ZEILE = (SEITE - 2) / 2;
  const int32_t farmen = std::max(1, 12 * n / 25);
  const int32_t unten = 3 * ((farmen + FARMEN_JE_ZEILE - 1) / FARMEN_JE_ZEILE) + 1;  // the first row below the farms
  const auto Farm = [](int32_t i) { return POSITION(1 + 3 * (i % FARMEN_JE_ZEILE), 1 + 3 * (i / FARMEN_JE_ZEILE), 0); };
  const auto Baeckerei = [unten](int32_t i) {
    return POSITION(1 + 2 * (i % BAECKEREIEN_JE_ZEILE), unten + 2 * (i / BAECKEREIEN_JE_ZEILE), 0);
  };
  std::vector<std::string> zeilen = Land(SEITE, Baeckerei(n - 1).y + 2);
  for (int32_t i = 1; i < farmen; ++i) zeilen[Farm(i).y][Farm(i).x] = '=';
  for (int32_t i = 1; i < n; ++i) zeilen[Baeckerei(i).y][Baeckerei(i).x] = '=';
  return FarmenUndBaeckereien(t, zeilen, farmen, n, Farm, Baeckerei, fehler);
}

bool BaeckereienAufStrasse(SPIELTEILE& t, int32_t n, std::string& fehler) {
  if (n > STRASSENBAECKEREIEN_MAX) return fehler = "Platz f\xFCr " + std::to_string(STRASSENBAECKEREIEN_MAX), false;
  constexpr int32_t FARMEN = TASCHEN_JE_SEITE * TASCHEN_JE_SEITE;
  std::vector<POSITION> baeckereien;
  for (int32_t y = 1; y < SEITE && static_cast<int32_t>(baeckereien.size()) < n; y += 2)
    for (int32_t x = 1; x < SEITE && static_cast<int32_t>(baeckereien.size()) < n; x += 2)
      if (!InTasche(x, y)) baeckereien.push_back(POSITION(x, y, 0));
  // Each farm two fields into its pocket: its 2 x 2 fields stand off the pocket's edge.
  const auto Farm = [](int32_t i) {
    return POSITION(TASCHENRAND + TASCHENABSTAND * (i % TASCHEN_JE_SEITE) + 2,
                    TASCHENRAND + TASCHENABSTAND * (i / TASCHEN_JE_SEITE) + 2, 0);
  };
  std::vector<std::string> zeilen(SEITE, std::string(SEITE, '='));
  for (int32_t y = 0; y < SEITE; ++y)
    for (int32_t x = 0; x < SEITE; ++x)
      if (InTasche(x, y)) zeilen[y][x] = '#';
  for (int32_t i = 1; i < FARMEN; ++i) zeilen[Farm(i).y][Farm(i).x] = '=';
  return FarmenUndBaeckereien(t, zeilen, FARMEN, n, Farm, [&](int32_t i) { return baeckereien[i]; }, fehler);
}

// The islands of MINEN_AUF_INSELN are written island after island: its headquarters, then
// its mines column by column.
bool MinenAufInseln(SPIELTEILE& t, int32_t n, std::string& fehler) {
  if (n > INSELN_MAX) return fehler = "Platz f\xFCr " + std::to_string(INSELN_MAX) + " Inseln", false;
  // The corner of island i: its place on the grid, and its layer.
  const auto Ecke = [](int32_t i) {
    const int32_t platz = i / KARTENEBENEN;
    return POSITION(INSELABSTAND * (platz % INSELN_JE_ZEILE), INSELABSTAND * (platz / INSELN_JE_ZEILE),
                    i % KARTENEBENEN);
  };
  const auto Mine = [](int32_t k) { return POSITION(STRASSENSPALTEN + 1 + k / INSEL, k % INSEL, 0); };
  const POSITION hqFeld(STRASSENSPALTEN / 2 - 1, INSEL / 2, 0);
  const int32_t plaetze = (n + KARTENEBENEN - 1) / KARTENEBENEN;
  const int32_t hoehe = INSELABSTAND * ((plaetze + INSELN_JE_ZEILE - 1) / INSELN_JE_ZEILE);
  const int32_t breite = INSELABSTAND * std::min(plaetze, INSELN_JE_ZEILE);
  std::vector<std::vector<std::string>> ebenen(KARTENEBENEN, std::vector<std::string>(hoehe, std::string(breite, '.')));
  for (int32_t i = 0; i < n; ++i) {
    const POSITION e = Ecke(i);
    for (int32_t y = 0; y < INSEL; ++y)
      for (int32_t x = 0; x < INSEL; ++x)
        ebenen[e.z][e.y + y][e.x + x] =
            x < STRASSENSPALTEN || (x > STRASSENSPALTEN && x <= STRASSENSPALTEN + MINENSPALTEN) ? '=' : '#';
  }
  objektliste->Leere();
  objektliste->SetzeEbenen(KARTENEBENEN);
  BaueTestebenen(ebenen);
  // The first headquarters of a world stands finished with its start stock.
  auto* hq = Baue<HAUPTQ>(TYP_HAUPTQ, hqFeld.x, hqFeld.y);
  if (!hq || !hq->fertig || !Baue<MINEL>(TYP_MINEL, Mine(0).x, Mine(0).y))
    return fehler = "kein Hauptquartier oder keine Mine", false;
  if (!Zerlege(t, fehler)) return false;
  const int32_t h = Finde(t.daten, TYP_HAUPTQ), m = Finde(t.daten, TYP_MINEL);
  // A copy of object i on island `insel`, moved to its layer.
  const auto Kopiere = [&](int32_t i, int32_t insel, POSITION feld, POSITION vorlage) {
    const POSITION e = Ecke(insel);
    Vervielfaeltige(t, i, e.x + feld.x - vorlage.x, e.y + feld.y - vorlage.y);
    t.daten.objekte.back().SchreibeDouble(satzkopf::EBENE, e.z);
  };
  for (int32_t insel = 0; insel < n; ++insel) {
    if (insel > 0) Kopiere(h, insel, hqFeld, hqFeld);
    for (int32_t k = insel == 0 ? 1 : 0; k < MINEN_JE_INSEL; ++k) Kopiere(m, insel, Mine(k), Mine(0));
  }
  return true;
}

// The carriers' stored path is the way home's stretch north along column 150 to the
// headquarters' row: the whole way, 288 fields for each of 20,000 carriers, is more than a
// save's list file holds.
bool TraegerUeberLoch(SPIELTEILE& t, int32_t n, std::string& fehler) {
  const POSITION hqFeld(5, 5, 0), loch(150, 147, 0);
  std::vector<std::string> zeilen(SEITE, std::string(SEITE, '='));
  zeilen[loch.y][loch.x] = '.';
  if (!BaueWelt(zeilen, fehler)) return false;
  auto* hq = Baue<HAUPTQ>(TYP_HAUPTQ, hqFeld.x, hqFeld.y);
  auto* zalp = dynamic_cast<ZALP*>(objektliste->Erzeuge(TYP_ZALP, loch.x, loch.y + 1.5, 0, PLATZIERUNG::KEINE));
  if (!hq || !zalp) return fehler = "kein Hauptquartier oder Tr\xE4ger", false;
  // The first fields of the way north to the headquarters' row (the whole way would make
  // the list file of 40,000 carriers larger than a file may be).
  WEG heimweg;
  for (int32_t y = loch.y + 1; y >= loch.y - 8; --y) heimweg.push_back(POSITION(loch.x, y, 0));
  zalp->GibAuftrag(AUFTRAG_TRAGEN, hq, nullptr, nullptr, &heimweg);
  zalp->zustand = ZUSTAND_HEIM;  // its Stein delivered
  return VervielfaeltigeTraeger(t, n, fehler);
}

}  // namespace

const std::vector<GRENZFALLDATEN>& Grenzfaelle() { return FAELLE; }

const GRENZFALLDATEN& GibGrenzfall(GRENZFALL fall) { return FAELLE[static_cast<std::size_t>(fall)]; }

bool SucheGrenzfall(const std::string& name, GRENZFALL& fall) {
  for (const GRENZFALLDATEN& daten : FAELLE)
    if (name == daten.name) {
      fall = daten.fall;
      return true;
    }
  return false;
}

bool WirdAbgelehnt(GRENZFALL fall, int32_t n) {
  const GRENZFALLDATEN& daten = GibGrenzfall(fall);
  return n < daten.geladenAb || n > daten.geladenBis;
}

bool SchreibeGrenzfall(const std::string& ordner, const std::string& name, GRENZFALL fall,
                       int32_t n, std::string& fehler, GRENZFALLBILD* bild) {
  const int32_t kleinste = fall == GRENZFALL::PROVGESCHW                     ? std::numeric_limits<int32_t>::min()
                           : fall == GRENZFALL::NACHBARN                     ? 0
                           : fall == GRENZFALL::ZUEGE_OHNE_WAGGON_JE_BAHNHOF ? 2
                                                                             : 1;
  if (n < kleinste) {
    fehler = std::string(GibGrenzfall(fall).name) + ": Gr\xF6\xDF" "e " + std::to_string(n) + " ung\xFCltig";
    return false;
  }
  SPIELTEILE t;
  bool gut = false;
  switch (fall) {
    case GRENZFALL::HAEFEN: gut = Haefen(t, n, fehler); break;
    case GRENZFALL::BAEUME: gut = Baeume(t, n, 0, fehler); break;
    case GRENZFALL::BAEUME_UND_HAEFEN: gut = Baeume(t, n, HAEFEN_AUF_EINEM_FELD, fehler); break;
    case GRENZFALL::LIEFERANTEN: gut = Lieferanten(t, n, false, fehler); break;
    case GRENZFALL::LIEFERANTEN_ERREICHBAR: gut = Lieferanten(t, n, true, fehler); break;
    case GRENZFALL::BAHNHOEFE: gut = Bahnhoefe(t, n, true, fehler); break;
    case GRENZFALL::BAHNHOEFE_BAUBAR: gut = Bahnhoefe(t, n, false, fehler); break;
    case GRENZFALL::ZUEGE_OHNE_WAGGON: gut = ZuegeOhneWaggon(t, n, fehler); break;
    case GRENZFALL::ZUEGE_OHNE_WAGGON_JE_BAHNHOF: gut = ZuegeJeBahnhof(t, n, fehler); break;
    case GRENZFALL::SIEDLER_AUF_EINEM_FELD: gut = SiedlerAufEinemFeld(t, n, fehler); break;
    case GRENZFALL::NACHBARN:
    case GRENZFALL::PROVGESCHW: gut = Strategiekarte(t, fall, n, fehler); break;
    case GRENZFALL::TRAEGER_DOPPELT: gut = TraegerDoppelt(t, n, fehler); break;

    case GRENZFALL::BAUSTELLE_UNTER_BAHNHOEFEN: gut = BaustelleUnterBahnhoefen(t, n, false, fehler); break;
    case GRENZFALL::BAUSTELLE_UNTER_VOLLEN_BAHNHOEFEN: gut = BaustelleUnterBahnhoefen(t, n, true, fehler); break;

    case GRENZFALL::BAHNHOEFE_AUSSER_REICHWEITE: gut = BahnhoefeAusserReichweite(t, n, fehler); break;
    case GRENZFALL::SAEGEWERKE_AUSSER_REICHWEITE: gut = SaegewerkeAusserReichweite(t, n, true, fehler); break;
    case GRENZFALL::SAEGEWERKE_OHNE_ARBEITER: gut = SaegewerkeAusserReichweite(t, n, false, fehler); break;
    case GRENZFALL::HOLZFAELLER_VOR_BAEUMEN: gut = Baeume(t, 10000, 0, fehler, n); break;

    case GRENZFALL::AUFZUEGE_AUSSER_REICHWEITE: gut = AufzuegeAusserReichweite(t, n, fehler); break;
    case GRENZFALL::TRAEGER_GESPERRT: gut = TraegerGesperrt(t, n, fehler); break;
    case GRENZFALL::KATAPULTE_VOR_TRAEGERN: gut = KatapulteVorTraegern(t, n, fehler); break;
    case GRENZFALL::HOLZFAELLER_UNTER_BAEUMEN:
      gut = UnterZielenImRaster(t, n, TYP_HOLZF, TYP_BAUM, BAEUME_JE_FELD_MAX, fehler);
      break;
    case GRENZFALL::STEINMETZE_UNTER_FELSEN:
      gut = UnterZielenImRaster(t, n, TYP_STEINMTZ, TYP_FELS, FELSEN_JE_FELD_MAX, fehler);
      break;
    case GRENZFALL::ARBEITER_OHNE_BAUM: gut = ArbeiterOhneBaum(t, n, fehler); break;
    case GRENZFALL::BAECKEREIEN_UNTER_FARMEN: gut = BaeckereienUnterFarmen(t, n, fehler); break;

    case GRENZFALL::HOLZFAELLER_EINGESCHLOSSEN: gut = HolzfaellerEingeschlossen(t, n, fehler); break;
    case GRENZFALL::BAECKEREIEN_AUF_STRASSE: gut = BaeckereienAufStrasse(t, n, fehler); break;
    case GRENZFALL::MINEN_AUF_INSELN: gut = MinenAufInseln(t, n, fehler); break;
    case GRENZFALL::TRAEGER_UEBER_LOCH: gut = TraegerUeberLoch(t, n, fehler); break;
  }
  return gut && SchreibePaar(ordner, name, t, bild, fehler);
}
