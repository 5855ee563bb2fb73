// Saved games at the edge of what the loader takes (hilfe/grenzfaelle.h), each shape at a
// size that shows its fault, loaded at the start of the game as the player's named game.
// What the game never writes is refused with one log line naming the reason, and the pair
// is moved aside whole. What it takes it carries: until every object of the shape has
// ticked once, no frame does more work than a few bounded path searches and a constant
// amount per object of the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/gebaeude.h"
#include "economy/lhafen.h"
#include "hilfe/grenzfaelle.h"
#include "hilfe/spiel.h"
#include "savegame/kompression.h"
#include "savegame/objektsatz.h"
#include "savegame/spieldatei.h"

namespace {

// The work a frame may do: a few path searches of the largest extent (WEGGRENZE steps every
// way) and the strategy map's step, and so much for each object of the save.
constexpr uint64_t GRUNDAUFWAND = 40000;
constexpr uint64_t AUFWAND_JE_OBJEKT = 40;

struct FALL {
  GRENZFALL fall;
  int32_t n;
};

std::string Name(const FALL& f) { return std::string(GibGrenzfall(f.fall).name) + " " + std::to_string(f.n); }

class Grenzfaelle : public SpielTest {
 protected:
  // Writes the shape as the game named in "Konfig.cfg" and starts the game anew, which
  // loads it.
  void SchreibeUndStarte(const FALL& f) {
    std::string fehler;
    ASSERT_TRUE(SchreibeGrenzfall(".", "Probe", f.fall, f.n, fehler, &bild)) << Name(f) << ": " << fehler;
    satz = LiesDatei("Spielstaende/Probe.tsz");
    liste = LiesDatei("Spielstaende/Probe.tlz");
    StarteNeu();
  }
  GRENZFALLBILD bild;
  std::string satz, liste;  // the files' bytes as written
};

// The type codes of the save's objects.
std::set<int32_t> Typen() {
  std::set<int32_t> typen;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) typen.insert(o->GibTyp());
  return typen;
}

// A written pair read back with the loader's check, without loading it.
SPIELDATEN LiesPaar(const std::string& name) {
  SPIELBILD bild;
  SPIELDATEN daten;
  std::string fehler;
  EXPECT_TRUE(LiesKomprimiert("Spielstaende/" + name + ".tsz", bild.saetze, fehler)) << fehler;
  EXPECT_TRUE(LiesKomprimiert("Spielstaende/" + name + ".tlz", bild.listen, fehler)) << fehler;
  EXPECT_TRUE(LiesSpiel(bild, daten, fehler)) << name << ": " << fehler;
  return daten;
}

// The objects of the type, by their index in the save.
std::vector<std::size_t> Alle(const SPIELDATEN& d, int32_t typ) {
  std::vector<std::size_t> alle;
  for (std::size_t i = 0; i < d.objekte.size(); ++i)
    if (d.objekte[i].LiesInt32(satzkopf::TYP) == typ) alle.push_back(i);
  return alle;
}

std::vector<uint32_t> Ids(const SPIELDATEN& d, std::size_t i, const char* liste) {
  std::vector<uint32_t> ids;
  EXPECT_TRUE(LiesIdListe(d.objekte[i], d.objektlisten[i], liste, ids)) << liste;
  return ids;
}

uint32_t IdVon(const SPIELDATEN& d, std::size_t i) {
  return static_cast<uint32_t>(d.objekte[i].LiesInt32(satzkopf::ID));
}

const char* const VERBUNDENE = "verbundene Bahnh\xF6" "fe";
const char* const TRAEGERLISTE = "Tr\xE4ger unterwegs";

// Each shape holds what it names: the objects, their lists and the places that make the
// fault, as the loader's check reads them.
TEST_F(Grenzfaelle, JedeFormHaeltWasSieNennt) {
  const struct {
    FALL f;
    std::function<void(const SPIELDATEN&)> pruefe;
  } faelle[] = {
      {{GRENZFALL::HAEFEN, 5}, [](const SPIELDATEN& d) { EXPECT_EQ(Alle(d, TYP_LHAFEN).size(), 5u); }},
      {{GRENZFALL::BAEUME, 50},
       [](const SPIELDATEN& d) {
         const std::vector<std::size_t> holzf = Alle(d, TYP_HOLZF);
         ASSERT_EQ(holzf.size(), 1u);
         EXPECT_EQ(LiesSatzfeld(d.objekte[holzf[0]], "Arbeiter daheim"), GibTypdaten(TYP_HOLZF).arbeiter);
         const double x = d.objekte[holzf[0]].LiesDouble(satzkopf::X);
         EXPECT_EQ(Alle(d, TYP_BAUM).size(), 50u);
         for (std::size_t baum : Alle(d, TYP_BAUM))  // beyond its search even on diagonals
           EXPECT_GT(d.objekte[baum].LiesDouble(satzkopf::X) - x, WEGGRENZE + 1);
       }},
      {{GRENZFALL::LIEFERANTEN, 20},
       [](const SPIELDATEN& d) {
         EXPECT_EQ(Alle(d, TYP_FARM).size(), 20u);
         EXPECT_EQ(Alle(d, TYP_BACK).size(), 2u);
         for (std::size_t farm : Alle(d, TYP_FARM)) EXPECT_GE(LiesSatzfeld(d.objekte[farm], "Tr\xE4ger daheim"), 1);
       }},
      {{GRENZFALL::BAHNHOEFE, 5},
       [](const SPIELDATEN& d) {
         ASSERT_EQ(Alle(d, TYP_BAHNHOF).size(), 5u);
         for (std::size_t b : Alle(d, TYP_BAHNHOF)) {
           const std::vector<uint32_t> ids = Ids(d, b, VERBUNDENE);
           EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()).size(), 4u);
           EXPECT_EQ(std::count(ids.begin(), ids.end(), IdVon(d, b)), 0);
         }
       }},
      {{GRENZFALL::BAHNHOEFE_BAUBAR, 6},  // a grid of 6 x 1
       [](const SPIELDATEN& d) {
         ASSERT_EQ(Alle(d, TYP_BAHNHOF).size(), 6u);
         std::size_t links = 0;
         for (std::size_t b : Alle(d, TYP_BAHNHOF)) links += Ids(d, b, VERBUNDENE).size();
         EXPECT_EQ(links, 10u);  // each of the 5 links both ways
       }},
      {{GRENZFALL::ZUEGE_OHNE_WAGGON, 3},
       [](const SPIELDATEN& d) {
         ASSERT_EQ(Alle(d, TYP_ZUG).size(), 3u);
         std::set<uint32_t> zuege;
         for (std::size_t zug : Alle(d, TYP_ZUG)) {
           EXPECT_EQ(LiesSatzfeld(d.objekte[zug], "beladen"), 1.0);
           EXPECT_EQ(LiesSatzfeld(d.objekte[zug], "Waggon"), 0.0);
           zuege.insert(IdVon(d, zug));
         }
         std::size_t gelistet = 0;
         for (std::size_t b : Alle(d, TYP_BAHNHOF)) {
           const std::vector<uint32_t> ids = Ids(d, b, "Z\xFC" "ge");
           if (!ids.empty()) EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()), zuege);
           gelistet += ids.size();
         }
         EXPECT_EQ(gelistet, 3u);
       }},
      {{GRENZFALL::SIEDLER_AUF_EINEM_FELD, 10},
       [](const SPIELDATEN& d) {
         const std::vector<std::size_t> zalpe = Alle(d, TYP_ZALP);
         ASSERT_EQ(zalpe.size(), 10u);
         for (std::size_t z : zalpe) {
           EXPECT_EQ(d.objekte[z].LiesDouble(satzkopf::X), d.objekte[zalpe[0]].LiesDouble(satzkopf::X));
           EXPECT_EQ(d.objekte[z].LiesDouble(satzkopf::Y), d.objekte[zalpe[0]].LiesDouble(satzkopf::Y));
           EXPECT_TRUE(d.objektlisten[z] == d.objektlisten[zalpe[0]]);  // the same path and cargo
         }
         EXPECT_GT(d.objektlisten[zalpe[0]].size(), 4u + 19u * 4u);  // a path of some cells
       }},
      {{GRENZFALL::NACHBARN, 7},
       [](const SPIELDATEN& d) {
         const std::vector<int32_t>& nachbarn = d.provinzen.front().nachbarn;
         EXPECT_EQ(std::count(nachbarn.begin(), nachbarn.end(), nachbarn.front()), 8);
       }},
      {{GRENZFALL::PROVGESCHW, 4000}, [](const SPIELDATEN& d) { EXPECT_EQ(d.kopf.provGeschw, 4000); }},
      {{GRENZFALL::TRAEGER_DOPPELT, 9},
       [](const SPIELDATEN& d) {
         const std::vector<std::size_t> zalpe = Alle(d, TYP_ZALP), farmen = Alle(d, TYP_FARM);
         ASSERT_EQ(zalpe.size(), 1u);
         ASSERT_EQ(farmen.size(), 1u);
         EXPECT_EQ(Ids(d, farmen[0], TRAEGERLISTE), std::vector<uint32_t>(9, IdVon(d, zalpe[0])));
       }},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(Name(fall.f));
    std::string fehler;
    ASSERT_TRUE(SchreibeGrenzfall(".", "Form", fall.f.fall, fall.f.n, fehler)) << fehler;
    fall.pruefe(LiesPaar("Form"));
  }
  std::string fehler;
  EXPECT_FALSE(SchreibeGrenzfall(".", "Form", GRENZFALL::HAEFEN, 0, fehler));
  EXPECT_FALSE(SchreibeGrenzfall(".", "Form", GRENZFALL::HAEFEN, 30000, fehler));  // no room on the map
}

TEST_F(Grenzfaelle, WasDasSpielNieSchreibtWirdAbgelehntUndBeiseiteGelegt) {
  const FALL faelle[] = {
      {GRENZFALL::BAHNHOEFE, 6},          // each station linked to five
      {GRENZFALL::ZUEGE_OHNE_WAGGON, 2},  // two trains leaving one station
      {GRENZFALL::NACHBARN, 1},
      {GRENZFALL::PROVGESCHW, 4},
      {GRENZFALL::PROVGESCHW, 41},
      {GRENZFALL::PROVGESCHW, 4000},
      {GRENZFALL::TRAEGER_DOPPELT, 2},
      {GRENZFALL::HAEFEN, LHAFEN_MAX + 1},
  };
  for (const FALL& f : faelle) {
    ASSERT_TRUE(WirdAbgelehnt(f.fall, f.n)) << Name(f);
    SchreibeUndStarte(f);
    const std::vector<std::string> zeilen = Ladefehlerzeilen();
    if (zeilen.size() != 1u) {
      ADD_FAILURE() << Name(f) << ": " << zeilen.size() << " Zeilen statt einer (geladen)";
      continue;
    }
    std::istringstream gruende(GibGrenzfall(f.fall).grund);
    bool genannt = false;
    for (std::string wort; std::getline(gruende, wort, '|');)
      genannt |= zeilen[0].find(wort) != std::string::npos;
    EXPECT_TRUE(genannt) << Name(f) << ": " << zeilen[0];
    EXPECT_FALSE(std::filesystem::exists("Spielstaende/Probe.tsz")) << Name(f);
    EXPECT_FALSE(std::filesystem::exists("Spielstaende/Probe.tlz")) << Name(f);
    EXPECT_TRUE(LiesDatei("Spielstaende/Probe.tsz.kaputt") == satz) << Name(f);
    EXPECT_TRUE(LiesDatei("Spielstaende/Probe.tlz.kaputt") == liste) << Name(f);
    EXPECT_EQ(karte->breite, 50) << Name(f) << ": kein neues Spiel";
    std::filesystem::remove("Spielstaende/Probe.tsz.kaputt");
    std::filesystem::remove("Spielstaende/Probe.tlz.kaputt");
  }
}

// The ports, the trees, the suppliers and the settlers at a size where the plain loops of
// the fault do ten times the work the bound allows, or more; beside them the most stations
// each linked to all others the loader takes, the stations as play links them, a train
// leaving its station and the fastest provinces.
TEST_F(Grenzfaelle, WasDerLaderNimmtTraegtDasSpielMitBegrenzterArbeitJeBild) {
  const FALL faelle[] = {
      {GRENZFALL::HAEFEN, 600},
      {GRENZFALL::BAEUME, 600},
      {GRENZFALL::LIEFERANTEN, 200},
      {GRENZFALL::BAHNHOEFE, GibGrenzfall(GRENZFALL::BAHNHOEFE).geladenBis},
      {GRENZFALL::BAHNHOEFE_BAUBAR, 400},
      {GRENZFALL::ZUEGE_OHNE_WAGGON, 1},
      {GRENZFALL::SIEDLER_AUF_EINEM_FELD, 1000},
      {GRENZFALL::PROVGESCHW, 40},
  };
  for (const FALL& f : faelle) {
    ASSERT_FALSE(WirdAbgelehnt(f.fall, f.n)) << Name(f);
    SchreibeUndStarte(f);
    if (!Ladefehlerzeilen().empty()) {
      ADD_FAILURE() << Name(f) << ": " << Ladefehlerzeilen().front();
      continue;
    }
    const uint64_t objekte = objektliste->GibAnzahl();
    EXPECT_EQ(objekte, static_cast<uint64_t>(bild.objekte)) << Name(f);
    int32_t takt = 1;  // every object has ticked once after its type's interval
    for (int32_t typ : Typen()) takt = std::max(takt, GibTypdaten(typ).takt);
    const uint64_t grenze = GRUNDAUFWAND + AUFWAND_JE_OBJEKT * objekte;
    uint64_t hoechster = 0;
    const int32_t anfang = objektliste->GibTaktzaehler();
    for (int32_t durchlauf = 0; objektliste->GibTaktzaehler() - anfang <= takt; ++durchlauf) {
      ASSERT_FALSE(beenden) << Name(f);
      ASSERT_LT(durchlauf, 4 * takt) << Name(f) << ": die Welt steht";
      const uint64_t vorher = aufwand.Summe();
      Laufe(1, 33);
      hoechster = std::max(hoechster, aufwand.Summe() - vorher);
    }
    EXPECT_LE(hoechster, grenze) << Name(f) << ": " << objekte << " Objekte, " << takt << " Bilder";
  }
}

}  // namespace
