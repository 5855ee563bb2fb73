// Saved games at the edge of what the loader takes (hilfe/grenzfaelle.h), each shape at a
// size that shows its fault, loaded at the start of the game as the player's named game.
// What the game never writes is refused with one log line naming the reason, and the pair
// is moved aside whole. What it takes it carries: until every object of the shape has
// ticked once, no frame does more work than a few bounded path searches and a constant
// amount per object of the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <sstream>

#include "core/aufwand.h"
#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/aufzug.h"
#include "core/wegsuche.h"
#include "economy/bahnhof.h"
#include "economy/gebaeude.h"
#include "economy/hauptq.h"
#include "economy/kata.h"
#include "economy/lhafen.h"
#include "economy/zalp.h"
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
// Frames enough for a train to leave its station and make its wagon.
constexpr int32_t MINDESTBILDER = 30;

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
  // Writes and loads the shape (`geladen` looks at the world then) and steps until every
  // object has ticked once: the most work one frame did, and the objects loaded.
  void LadeUndMiss(const FALL& f, uint64_t& hoechster, uint64_t& objekte,
                   const std::function<void()>& geladen = [] {});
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

int32_t ZaehleTyp(int32_t typ) {
  int32_t anzahl = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) anzahl += o->GibTyp() == typ ? 1 : 0;
  return anzahl;
}

void Grenzfaelle::LadeUndMiss(const FALL& f, uint64_t& hoechster, uint64_t& objekte,
                              const std::function<void()>& geladen) {
  ASSERT_FALSE(WirdAbgelehnt(f.fall, f.n)) << Name(f);
  SchreibeUndStarte(f);
  ASSERT_TRUE(Ladefehlerzeilen().empty()) << Name(f) << ": " << Ladefehlerzeilen().front();
  objekte = objektliste->GibAnzahl();
  ASSERT_EQ(objekte, static_cast<uint64_t>(bild.objekte)) << Name(f);
  geladen();
  int32_t takt = 1;
  for (int32_t typ : Typen()) takt = std::max(takt, GibTypdaten(typ).takt);
  hoechster = 0;
  const int32_t anfang = objektliste->GibTaktzaehler();
  for (int32_t durchlauf = 0; objektliste->GibTaktzaehler() - anfang <= takt; ++durchlauf) {
    ASSERT_LT(durchlauf, 4 * takt) << Name(f) << ": die Welt steht";
    const uint64_t vorher = aufwand.Summe();
    Laufe(1, 33);
    hoechster = std::max(hoechster, aufwand.Summe() - vorher);
  }
}

// A written pair read back as the builder wrote it, without the loader's check.
SPIELDATEN LiesPaar(const std::string& name) {
  SPIELDATEN daten;
  std::string fehler;
  EXPECT_TRUE(LiesGrenzfall(".", name, daten, fehler)) << name << ": " << fehler;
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

WARENMENGE Waren(const SPIELDATEN& d, std::size_t i, const char* liste) {
  WARENMENGE waren;
  EXPECT_TRUE(LiesWarenliste(d.objekte[i], d.objektlisten[i], liste, waren)) << liste;
  return waren;
}

// An amount of `menge` of every good, or of the four a building site owes.
WARENMENGE JedeWare(int32_t menge) {
  WARENMENGE waren;
  for (int32_t w = 1; w < WARENANZAHL; ++w) waren[w] = menge;
  return waren;
}
WARENMENGE Baumaterial() {
  WARENMENGE waren;
  for (int32_t w : {HOLZ, BRETT, STEIN, MUENZE}) waren[w] = 1;
  return waren;
}

std::pair<double, double> Feld(const SPIELDATEN& d, std::size_t i) {
  return std::make_pair(d.objekte[i].LiesDouble(satzkopf::X), d.objekte[i].LiesDouble(satzkopf::Y));
}
double Schritte(const SPIELDATEN& d, std::size_t a, std::size_t b) {
  return std::abs(Feld(d, a).first - Feld(d, b).first) + std::abs(Feld(d, a).second - Feld(d, b).second);
}

// A shape of n buildings of the type out of reach of the one headquarters, finished: each
// on a field of its own, each more steps from it than its path search walks.
void PruefeAusserReichweite(const SPIELDATEN& d, int32_t typ, std::size_t n) {
  const std::vector<std::size_t> hq = Alle(d, TYP_HAUPTQ), gebaeude = Alle(d, typ);
  ASSERT_EQ(hq.size(), 1u);
  EXPECT_EQ(LiesSatzfeld(d.objekte[hq[0]], "fertig"), 1.0);
  ASSERT_EQ(gebaeude.size(), n);
  std::set<std::pair<double, double>> felder;
  for (std::size_t g : gebaeude) {
    felder.insert(Feld(d, g));
    EXPECT_GT(Schritte(d, g, hq[0]), WEGGRENZE);
  }
  EXPECT_EQ(felder.size(), n);
}

// Each shape holds what it names: the objects, their lists and the places that make the
// fault, as the builder reads them back, whether the loader takes the shape or not; where
// it takes it, the loader's check reads the same objects and lists.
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
      {{GRENZFALL::BAEUME_UND_HAEFEN, 50},
       [](const SPIELDATEN& d) {
         const std::vector<std::size_t> baeume = Alle(d, TYP_BAUM), haefen = Alle(d, TYP_LHAFEN);
         EXPECT_EQ(baeume.size(), 50u);
         ASSERT_EQ(haefen.size(), static_cast<std::size_t>(std::min(1000, LHAFEN_MAX)));
         for (std::size_t h : haefen) {
           EXPECT_EQ(d.objekte[h].LiesDouble(satzkopf::X), d.objekte[haefen[0]].LiesDouble(satzkopf::X));
           EXPECT_EQ(d.objekte[h].LiesDouble(satzkopf::Y), d.objekte[haefen[0]].LiesDouble(satzkopf::Y));
         }
         EXPECT_GT(haefen[1], baeume.back());  // the ports dropped come after every tree
       }},
      {{GRENZFALL::LIEFERANTEN, 20},
       [](const SPIELDATEN& d) {
         EXPECT_EQ(Alle(d, TYP_FARM).size(), 20u);
         EXPECT_EQ(Alle(d, TYP_BACK).size(), 2u);
         for (std::size_t farm : Alle(d, TYP_FARM)) EXPECT_GE(LiesSatzfeld(d.objekte[farm], "Tr\xE4ger daheim"), 1);
       }},
      {{GRENZFALL::BAHNHOEFE, BRUECKEN_MAX + 1},
       [](const SPIELDATEN& d) {
         ASSERT_EQ(Alle(d, TYP_BAHNHOF).size(), BRUECKEN_MAX + 1u);
         for (std::size_t b : Alle(d, TYP_BAHNHOF)) {
           const std::vector<uint32_t> ids = Ids(d, b, VERBUNDENE);
           EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()).size(), BRUECKEN_MAX + 0u);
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
           if (!ids.empty()) {
             EXPECT_EQ(std::set<uint32_t>(ids.begin(), ids.end()), zuege);
           }
           gelistet += ids.size();
         }
         EXPECT_EQ(gelistet, 3u);
       }},
      {{GRENZFALL::ZUEGE_OHNE_WAGGON_JE_BAHNHOF, 5},
       [](const SPIELDATEN& d) {
         const std::vector<std::size_t> bahnhoefe = Alle(d, TYP_BAHNHOF), zuege = Alle(d, TYP_ZUG);
         ASSERT_EQ(bahnhoefe.size(), 5u);
         ASSERT_EQ(zuege.size(), 5u);
         for (std::size_t zug : zuege) {
           EXPECT_EQ(LiesSatzfeld(d.objekte[zug], "beladen"), 1.0);
           EXPECT_EQ(LiesSatzfeld(d.objekte[zug], "Waggon"), 0.0);
         }
         for (std::size_t b : bahnhoefe) {  // each lists its own train, sent to a station it links
           const std::vector<uint32_t> ids = Ids(d, b, "Z\xFC" "ge");
           ASSERT_EQ(ids.size(), 1u);
           const auto zug = std::find_if(zuege.begin(), zuege.end(), [&](std::size_t z) { return IdVon(d, z) == ids[0]; });
           ASSERT_NE(zug, zuege.end());
           EXPECT_EQ(LiesSatzfeld(d.objekte[*zug], "Quelle"), IdVon(d, b));
           const std::vector<uint32_t> links = Ids(d, b, VERBUNDENE);
           EXPECT_EQ(std::count(links.begin(), links.end(), static_cast<uint32_t>(LiesSatzfeld(d.objekte[*zug], "Ziel"))), 1);
           EXPECT_EQ(d.objekte[*zug].LiesDouble(satzkopf::X), d.objekte[b].LiesDouble(satzkopf::X));
           EXPECT_EQ(d.objekte[*zug].LiesDouble(satzkopf::Y), d.objekte[b].LiesDouble(satzkopf::Y));
         }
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

      {{GRENZFALL::BAUSTELLE_UNTER_BAHNHOEFEN, 30},
       [](const SPIELDATEN& d) {  // the site unfinished, the stations on distinct fields within its search
         const std::vector<std::size_t> hq = Alle(d, TYP_HAUPTQ), bahnhoefe = Alle(d, TYP_BAHNHOF);
         ASSERT_EQ(hq.size(), 1u);
         EXPECT_EQ(LiesSatzfeld(d.objekte[hq[0]], "fertig"), 0.0);
         ASSERT_EQ(bahnhoefe.size(), 30u);
         const auto Feld = [&](std::size_t i) {
           return std::make_pair(d.objekte[i].LiesDouble(satzkopf::X), d.objekte[i].LiesDouble(satzkopf::Y));
         };
         std::set<std::pair<double, double>> felder;
         for (std::size_t b : bahnhoefe) {
           felder.insert(Feld(b));
           EXPECT_LE(std::abs(Feld(b).first - Feld(hq[0]).first) + std::abs(Feld(b).second - Feld(hq[0]).second),
                     WEGGRENZE - 2);
           EXPECT_TRUE(d.objektlisten[b] == d.objektlisten[bahnhoefe[0]]);  // the same stock
         }
         EXPECT_EQ(felder.size(), 30u);
         EXPECT_EQ(Waren(d, bahnhoefe[0], "Lager"), Baumaterial());  // one of each owed good only
       }},
      {{GRENZFALL::BAUSTELLE_UNTER_VOLLEN_BAHNHOEFEN, 30},
       [](const SPIELDATEN& d) {  // the same site and places, the stations holding every good
         const std::vector<std::size_t> hq = Alle(d, TYP_HAUPTQ), bahnhoefe = Alle(d, TYP_BAHNHOF);
         ASSERT_EQ(hq.size(), 1u);
         EXPECT_EQ(LiesSatzfeld(d.objekte[hq[0]], "fertig"), 0.0);
         EXPECT_LT(Waren(d, hq[0], "Lager")[BRETT], 0);  // owed
         ASSERT_EQ(bahnhoefe.size(), 30u);
         std::set<std::pair<double, double>> felder;
         for (std::size_t b : bahnhoefe) {
           felder.insert(Feld(d, b));
           EXPECT_LE(Schritte(d, b, hq[0]), WEGGRENZE - 2);
           EXPECT_EQ(Waren(d, b, "Lager"), JedeWare(1));
         }
         EXPECT_EQ(felder.size(), 30u);
       }},
      {{GRENZFALL::BAHNHOEFE_AUSSER_REICHWEITE, 30},
       [](const SPIELDATEN& d) {
         PruefeAusserReichweite(d, TYP_BAHNHOF, 30);
         for (std::size_t b : Alle(d, TYP_BAHNHOF)) {
           EXPECT_EQ(Waren(d, b, "Lager"), JedeWare(1));
           const WARENMENGE modi = Waren(d, b, "Modi");
           for (int32_t w = 1; w < WARENANZAHL; ++w) EXPECT_EQ(modi[w], MODUS_IGNORIERT) << w;
           EXPECT_TRUE(Ids(d, b, VERBUNDENE).empty());
         }
       }},
      {{GRENZFALL::SAEGEWERKE_AUSSER_REICHWEITE, 30},
       [](const SPIELDATEN& d) {
         PruefeAusserReichweite(d, TYP_SAEGE, 30);
         for (std::size_t s : Alle(d, TYP_SAEGE)) {
           EXPECT_EQ(Waren(d, s, "Lager"), JedeWare(1000));
           EXPECT_EQ(LiesSatzfeld(d.objekte[s], "Arbeiter daheim"), GibTypdaten(TYP_SAEGE).arbeiter);
           EXPECT_EQ(LiesSatzfeld(d.objekte[s], "Tr\xE4ger daheim"), GibTypdaten(TYP_SAEGE).traeger);
         }
       }},
      {{GRENZFALL::SAEGEWERKE_OHNE_ARBEITER, 30},
       [](const SPIELDATEN& d) {
         PruefeAusserReichweite(d, TYP_SAEGE, 30);
         EXPECT_GT(Waren(d, Alle(d, TYP_HAUPTQ)[0], "Lager")[ZALP_WARE], 0);  // settlers to send
         for (std::size_t s : Alle(d, TYP_SAEGE)) {
           EXPECT_EQ(Waren(d, s, "Lager"), WARENMENGE());
           EXPECT_EQ(LiesSatzfeld(d.objekte[s], "Arbeiter daheim"), 0.0);
           EXPECT_EQ(LiesSatzfeld(d.objekte[s], "Tr\xE4ger daheim"), 0.0);
         }
       }},
      {{GRENZFALL::HOLZFAELLER_VOR_BAEUMEN, 400},
       [](const SPIELDATEN& d) {
         const std::vector<std::size_t> holzf = Alle(d, TYP_HOLZF);
         ASSERT_EQ(holzf.size(), 400u);
         EXPECT_EQ(Alle(d, TYP_BAUM).size(), 10000u);
         std::set<std::pair<double, double>> felder;
         for (std::size_t h : holzf) {
           const double x = d.objekte[h].LiesDouble(satzkopf::X), y = d.objekte[h].LiesDouble(satzkopf::Y);
           EXPECT_TRUE(x == 1.0 || x == 3.0) << x;  // beyond the trees' reach from column 80 on
           EXPECT_EQ(LiesSatzfeld(d.objekte[h], "Arbeiter daheim"), GibTypdaten(TYP_HOLZF).arbeiter);
           felder.insert({x, y});
         }
         EXPECT_EQ(felder.size(), holzf.size());
       }},

      {{GRENZFALL::HOLZFAELLER_EINGESCHLOSSEN, 9},
       [](const SPIELDATEN& d) {  // a block of 3 x 3 at the middle, three trees on every other field
         const std::vector<std::size_t> holzf = Alle(d, TYP_HOLZF);
         ASSERT_EQ(holzf.size(), 9u);
         std::set<std::pair<double, double>> block;
         for (std::size_t h : holzf) {
           block.insert(Feld(d, h));
           EXPECT_EQ(LiesSatzfeld(d.objekte[h], "Arbeiter daheim"), GibTypdaten(TYP_HOLZF).arbeiter);
           EXPECT_EQ(LiesSatzfeld(d.objekte[h], "Tr\xE4ger daheim"), GibTypdaten(TYP_HOLZF).traeger);
         }
         ASSERT_EQ(block.size(), 9u);
         EXPECT_EQ(*block.begin(), std::make_pair(148.0, 148.0));
         EXPECT_EQ(*block.rbegin(), std::make_pair(150.0, 150.0));
         std::vector<int32_t> jeFeld(300 * 300, 0);
         for (std::size_t b : Alle(d, TYP_BAUM)) {
           const auto [x, y] = Feld(d, b);
           ++jeFeld[static_cast<std::size_t>(y) * 300 + static_cast<std::size_t>(x)];
         }
         for (int32_t y = 0; y < 300; ++y)
           for (int32_t x = 0; x < 300; ++x)
             ASSERT_EQ(jeFeld[y * 300 + x], block.count({x, y}) ? 0 : BAEUME_JE_FELD_MAX) << x << "," << y;
       }},
      {{GRENZFALL::BAECKEREIEN_AUF_STRASSE, 30},
       [](const SPIELDATEN& d) {  // the bakeries on a row two fields apart, farms within their reach
         const std::vector<std::size_t> baeckereien = Alle(d, TYP_BACK), farmen = Alle(d, TYP_FARM);
         ASSERT_EQ(baeckereien.size(), 30u);
         ASSERT_EQ(farmen.size(), 100u);
         for (std::size_t f : farmen) {
           EXPECT_EQ(Waren(d, f, "Lager")[KORN], 10);
           EXPECT_EQ(LiesSatzfeld(d.objekte[f], "Tr\xE4ger daheim"), GibTypdaten(TYP_FARM).traeger);
           for (std::size_t b : baeckereien) EXPECT_GT(Schritte(d, b, f), 2);  // none beside a pocket's farm
         }
         std::set<std::pair<double, double>> felder;
         for (std::size_t b : baeckereien) {
           felder.insert(Feld(d, b));
           EXPECT_EQ(Feld(d, b).second, 1.0);
           EXPECT_EQ(std::fmod(Feld(d, b).first, 2.0), 1.0);
           EXPECT_EQ(LiesSatzfeld(d.objekte[b], "Arbeiter daheim"), GibTypdaten(TYP_BACK).arbeiter);
           EXPECT_EQ(LiesSatzfeld(d.objekte[b], "Tr\xE4ger daheim"), GibTypdaten(TYP_BACK).traeger);
           EXPECT_TRUE(std::any_of(farmen.begin(), farmen.end(), [&](std::size_t f) { return Schritte(d, b, f) <= WEGGRENZE; }));
         }
         EXPECT_EQ(felder.size(), 30u);
       }},
      {{GRENZFALL::MINEN_AUF_INSELN, 4},
       [](const SPIELDATEN& d) {  // island after island: its headquarters, then its mines east of its road
         // The island of a place: its layer and its place on the grid 30 fields apart.
         const auto Insel = [&](std::size_t i) {
           const auto [x, y] = Feld(d, i);
           return static_cast<int32_t>(d.objekte[i].LiesDouble(satzkopf::EBENE)) +
                  3 * (static_cast<int32_t>(x) / 30 + 10 * (static_cast<int32_t>(y) / 30));
         };
         const std::vector<std::size_t> hq = Alle(d, TYP_HAUPTQ), minen = Alle(d, TYP_MINEL);
         ASSERT_EQ(hq.size(), 4u);
         ASSERT_EQ(minen.size(), 4u * 377u);
         std::map<int32_t, std::size_t> hqAuf;
         for (std::size_t h : hq) {
           hqAuf[Insel(h)] = h;
           EXPECT_EQ(LiesSatzfeld(d.objekte[h], "fertig"), 1.0);
           EXPECT_GT(Waren(d, h, "Lager")[ZALP_WARE], 0);  // settlers to send
         }
         ASSERT_EQ(hqAuf.size(), 4u);
         EXPECT_EQ(hqAuf.begin()->first, 0);
         EXPECT_EQ(hqAuf.rbegin()->first, 3);  // two layers, then the next place
         std::map<int32_t, int32_t> jeInsel;
         std::set<std::tuple<double, double, double>> felder;
         for (std::size_t m : minen) {
           ASSERT_TRUE(hqAuf.count(Insel(m)));
           ++jeInsel[Insel(m)];
           felder.insert({Feld(d, m).first, Feld(d, m).second, d.objekte[m].LiesDouble(satzkopf::EBENE)});
           EXPECT_GE(std::fmod(Feld(d, m).first, 30.0), 15.0);  // beyond the road and the land between
           EXPECT_EQ(LiesSatzfeld(d.objekte[m], "Arbeiter daheim"), 0.0);
           EXPECT_EQ(LiesSatzfeld(d.objekte[m], "Tr\xE4ger daheim"), 0.0);
         }
         EXPECT_EQ(felder.size(), minen.size());
         for (const auto& [insel, anzahl] : jeInsel) EXPECT_EQ(anzahl, 377) << insel;
         int32_t vorige = 0;
         for (std::size_t i = 0; i < d.objekte.size(); ++i) {
           EXPECT_GE(Insel(i), vorige) << i;
           vorige = Insel(i);
         }
       }},
      {{GRENZFALL::TRAEGER_UEBER_LOCH, 5},
       [](const SPIELDATEN& d) {  // carriers of the headquarters on one spot far from it, walking home
         const std::vector<std::size_t> zalpe = Alle(d, TYP_ZALP), hq = Alle(d, TYP_HAUPTQ);
         ASSERT_EQ(zalpe.size(), 5u);
         ASSERT_EQ(hq.size(), 1u);
         EXPECT_EQ(Feld(d, hq[0]), std::make_pair(5.0, 5.0));
         std::vector<uint32_t> ids;
         for (std::size_t z : zalpe) {
           ids.push_back(IdVon(d, z));
           EXPECT_EQ(Feld(d, z), std::make_pair(150.0, 148.5));
           EXPECT_EQ(LiesSatzfeld(d.objekte[z], "Wegpunkt y"), 148.0);
           EXPECT_EQ(LiesSatzfeld(d.objekte[z], "Heim"), IdVon(d, hq[0]));
           EXPECT_EQ(LiesSatzfeld(d.objekte[z], "Zustand"), ZUSTAND_HEIM);
           EXPECT_TRUE(d.objektlisten[z] == d.objektlisten[zalpe[0]]);  // the same path
           EXPECT_GT(Schritte(d, z, hq[0]), 2 * WEGGRENZE);
         }
         EXPECT_EQ(Ids(d, hq[0], TRAEGERLISTE), ids);
         EXPECT_GT(d.objektlisten[zalpe[0]].size(), 9u * 12u);  // ten fields of a path north, over the hole
       }},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(Name(fall.f));
    std::string fehler;
    ASSERT_TRUE(SchreibeGrenzfall(".", "Form", fall.f.fall, fall.f.n, fehler)) << fehler;
    const SPIELDATEN d = LiesPaar("Form");
    fall.pruefe(d);
    if (WirdAbgelehnt(fall.f.fall, fall.f.n)) continue;
    SPIELBILD bild;
    SPIELDATEN geprueft;
    ASSERT_TRUE(LiesKomprimiert("Spielstaende/Form.tsz", bild.saetze, fehler)) << fehler;
    ASSERT_TRUE(LiesKomprimiert("Spielstaende/Form.tlz", bild.listen, fehler)) << fehler;
    ASSERT_TRUE(LiesSpiel(bild, geprueft, fehler)) << fehler;
    ASSERT_EQ(geprueft.objekte.size(), d.objekte.size());
    for (std::size_t i = 0; i < d.objekte.size(); ++i) {
      EXPECT_TRUE(geprueft.objekte[i].bytes == d.objekte[i].bytes) << i;
      EXPECT_TRUE(geprueft.objektlisten[i] == d.objektlisten[i]) << i;
    }
    EXPECT_EQ(geprueft.kopf.provGeschw, d.kopf.provGeschw);
    ASSERT_EQ(geprueft.provinzen.size(), d.provinzen.size());
    for (std::size_t i = 0; i < d.provinzen.size(); ++i) EXPECT_EQ(geprueft.provinzen[i].nachbarn, d.provinzen[i].nachbarn);
  }
  std::string fehler;
  EXPECT_FALSE(SchreibeGrenzfall(".", "Form", GRENZFALL::HAEFEN, 0, fehler));
  EXPECT_FALSE(SchreibeGrenzfall(".", "Form", GRENZFALL::HAEFEN, 30000, fehler));  // no room on the map
  EXPECT_FALSE(SchreibeGrenzfall(".", "Form", GRENZFALL::ZUEGE_OHNE_WAGGON_JE_BAHNHOF, 1, fehler));
  EXPECT_FALSE(SchreibeGrenzfall(".", "Form", GRENZFALL::BAUSTELLE_UNTER_BAHNHOEFEN, 3000, fehler));  // beyond reach
  EXPECT_FALSE(SchreibeGrenzfall(".", "Form", GRENZFALL::BAHNHOEFE_AUSSER_REICHWEITE, 30000, fehler));  // no room
}

// The buildings out of reach, loaded, have a road to their headquarters, only a longer one
// than the path search walks: the game loads every one of them, their searches find no
// path either way, and a search of twice the steps does.
TEST_F(Grenzfaelle, AusserReichweiteFuehrtEinLaengererWegZumHauptquartier) {
  const struct {
    FALL f;
    int32_t typ;
  } faelle[] = {
      {{GRENZFALL::BAHNHOEFE_AUSSER_REICHWEITE, 40}, TYP_BAHNHOF},
      {{GRENZFALL::SAEGEWERKE_AUSSER_REICHWEITE, 40}, TYP_SAEGE},
      {{GRENZFALL::SAEGEWERKE_OHNE_ARBEITER, 40}, TYP_SAEGE},
  };
  for (const auto& [f, typ] : faelle) {
    SCOPED_TRACE(Name(f));
    ASSERT_FALSE(WirdAbgelehnt(f.fall, f.n));
    SchreibeUndStarte(f);
    ASSERT_TRUE(Ladefehlerzeilen().empty()) << Ladefehlerzeilen().front();
    EXPECT_EQ(ZaehleTyp(typ), f.n);
    EXPECT_EQ(ZaehleTyp(TYP_HAUPTQ), 1);
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(0)) {
      if (o->GibTyp() != typ) continue;
      auto* gebaeude = static_cast<GEBAUDE*>(o);
      HAUPTQ* hq = gebaeude->GibHauptquartier();
      ASSERT_NE(hq, nullptr);
      EXPECT_TRUE(FindeWeg(gebaeude->GibFeld(), hq->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE).empty());
      EXPECT_TRUE(FindeWeg(hq->GibFeld(), gebaeude->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE).empty());
      EXPECT_FALSE(FindeWeg(gebaeude->GibFeld(), hq->GibFeld(), WEGREGEL::STRASSE, 2 * WEGGRENZE).empty());
    }
  }
}

TEST_F(Grenzfaelle, WasDasSpielNieSchreibtWirdAbgelehntUndBeiseiteGelegt) {
  const FALL faelle[] = {
      {GRENZFALL::BAHNHOEFE, BRUECKEN_MAX + 2},  // each station linked to one more than the bound
      {GRENZFALL::ZUEGE_OHNE_WAGGON, 2},  // two trains leaving one station
      {GRENZFALL::NACHBARN, 1},
      {GRENZFALL::PROVGESCHW, 4},
      {GRENZFALL::PROVGESCHW, 41},
      {GRENZFALL::PROVGESCHW, 4000},
      {GRENZFALL::TRAEGER_DOPPELT, 2},
      {GRENZFALL::HAEFEN, LHAFEN_MAX + 1},
      {GRENZFALL::BAEUME, GibGrenzfall(GRENZFALL::BAEUME).geladenBis + 1},  // four trees on a field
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

// Airship ports behind many trees, all on one field: the loader keeps the first and drops
// the others. Each port's constructor goes on with the walk over the sorted lists where the
// one before ended, a dropped port's included; the walk that began anew after each dropped
// port cost the ports times the trees.
TEST_F(Grenzfaelle, FallengelasseneHaefenLadenMitBegrenzterArbeit) {
  const FALL f{GRENZFALL::BAEUME_UND_HAEFEN, 3000};
  std::string fehler;
  ASSERT_TRUE(SchreibeGrenzfall(".", "Probe", f.fall, f.n, fehler, &bild)) << fehler;
  aufwand = AUFWAND();
  StarteNeu();
  ASSERT_TRUE(Ladefehlerzeilen().empty()) << Ladefehlerzeilen().front();
  EXPECT_EQ(ZaehleTyp(TYP_BAUM), f.n);
  EXPECT_EQ(ZaehleTyp(TYP_LHAFEN), 1);
  EXPECT_LE(aufwand.Summe(), GRUNDAUFWAND + AUFWAND_JE_OBJEKT * static_cast<uint64_t>(bild.objekte));
}

// Each shape the loader takes, at a size where the old loops of the fault did ten times the
// work the bound allows in one frame, or more, counted by the counter of that work: the
// ports, the trees and the suppliers, and nine times: the stations around a building site;
// the stations as play links them, trains leaving their stations together and settlers on
// one spot, whose old loops were linear or uncounted; beside them the most stations each
// linked to all others the loader takes, one train leaving its station and the fastest
// provinces.
TEST_F(Grenzfaelle, WasDerLaderNimmtTraegtDasSpielMitBegrenzterArbeitJeBild) {
  const struct {
    FALL f;
    uint64_t AUFWAND::*zaehler;  // the work bounded; none: all of it
  } faelle[] = {
      // Each port walks all its partners at its tick (P^2 list steps every 59 frames, over
      // a plain array); the old tick looked each partner up in the registry twice (2 P^2).
      {{GRENZFALL::HAEFEN, 600}, &AUFWAND::verweisproben},
      // The old woodcutter searched a path to each tree at its tick.
      {{GRENZFALL::BAEUME, 600}, &AUFWAND::wegfelder},
      // The old bakeries searched a path to each farm at their tick.
      {{GRENZFALL::LIEFERANTEN, 200}, &AUFWAND::wegfelder},
      {{GRENZFALL::BAHNHOEFE, GibGrenzfall(GRENZFALL::BAHNHOEFE).geladenBis}, nullptr},
      // The demand walks the links and their trains once for all goods, not once a good.
      {{GRENZFALL::BAHNHOEFE_BAUBAR, 400}, nullptr},
      {{GRENZFALL::ZUEGE_OHNE_WAGGON, 1}, nullptr},
      // Rows of 149 wagons made in one step and 1000 carriers on one field, each row
      // sharing its place in the drawing order: a re-sort that walked the run for each
      // moved object would take K^2 list steps.
      {{GRENZFALL::ZUEGE_OHNE_WAGGON_JE_BAHNHOF, 447}, &AUFWAND::listenschritte},
      {{GRENZFALL::SIEDLER_AUF_EINEM_FELD, 1000}, &AUFWAND::listenschritte},
      {{GRENZFALL::PROVGESCHW, 40}, nullptr},

      // The old site's tick searched a path from each station and flooded its road again
      // after each search: 528,031 path fields in the frame, 9.4 times the bound.
      {{GRENZFALL::BAUSTELLE_UNTER_BAHNHOEFEN, 400}, &AUFWAND::wegfelder},
      // Buildings out of their headquarters' reach: the old stations searched a path there
      // for every good they held at each tick (200 stations: 39,727,836 path fields in a
      // frame), the old sawmills one to deliver along or one to ask a settler along (about
      // 2,150,000 each); the site's stations, holding every good, as well (286,301, five
      // times the bound).
      {{GRENZFALL::BAHNHOEFE_AUSSER_REICHWEITE, 200}, &AUFWAND::wegfelder},
      {{GRENZFALL::BAUSTELLE_UNTER_VOLLEN_BAHNHOEFEN, 400}, &AUFWAND::wegfelder},
      {{GRENZFALL::SAEGEWERKE_AUSSER_REICHWEITE, 200}, &AUFWAND::wegfelder},
      {{GRENZFALL::SAEGEWERKE_OHNE_ARBEITER, 200}, &AUFWAND::wegfelder},
  };
  for (const auto& [f, zaehler] : faelle) {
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
    const auto Stand = [zaehler = zaehler] { return zaehler ? aufwand.*zaehler : aufwand.Summe(); };
    uint64_t hoechster = 0;
    int32_t waggons = 0;
    const int32_t anfang = objektliste->GibTaktzaehler();
    for (int32_t durchlauf = 0; objektliste->GibTaktzaehler() - anfang <= std::max(takt, MINDESTBILDER); ++durchlauf) {
      ASSERT_FALSE(beenden) << Name(f);
      ASSERT_LT(durchlauf, 4 * std::max(takt, MINDESTBILDER)) << Name(f) << ": die Welt steht";
      const uint64_t vorher = Stand();
      Laufe(1, 33);
      hoechster = std::max(hoechster, Stand() - vorher);
      waggons = std::max(waggons, ZaehleTyp(TYP_WAGGON));
    }
    EXPECT_LE(hoechster, grenze) << Name(f) << ": " << objekte << " Objekte, " << takt << " Bilder";
    if (f.fall == GRENZFALL::ZUEGE_OHNE_WAGGON_JE_BAHNHOF) {  // all the wagons were under way at once
      EXPECT_EQ(waggons, f.n) << Name(f);
    }
    if (f.fall == GRENZFALL::BAUSTELLE_UNTER_BAHNHOEFEN) {  // the site asked every station for everything
      EXPECT_EQ(ZaehleTyp(TYP_BAHNHOF), f.n) << Name(f);
      int32_t uebrig = 0;
      for (BASISOBJEKT* o : objektliste->GibSortierteListe(0))
        for (int32_t w = 1; o->GibTyp() == TYP_BAHNHOF && w < WARENANZAHL; ++w)
          uebrig += static_cast<GEBAUDE*>(o)->lager[w];
      EXPECT_EQ(uebrig, 0) << Name(f);
    }
  }
}

// Woodcutters beyond the reach of all their island's trees: each looks for a tree once
// (the first tick interval), among the trees within its path search's steps, and then
// answers none at no cost while the map and the trees stay as they were. The old
// woodcutters walked every tree of the island and flooded their land at every tick:
// 5,757,726 steps of work in the frame of their tick, 12.6 times the bound, at every tick
// interval.
TEST_F(Grenzfaelle, HolzfaellerVorFernenBaeumenSuchenEinmal) {
  const FALL f{GRENZFALL::HOLZFAELLER_VOR_BAEUMEN, 400};
  SchreibeUndStarte(f);
  ASSERT_TRUE(Ladefehlerzeilen().empty()) << Ladefehlerzeilen().front();
  const int32_t takt = GibTypdaten(TYP_HOLZF).takt;
  const uint64_t grenze = GRUNDAUFWAND + AUFWAND_JE_OBJEKT * objektliste->GibAnzahl();
  uint64_t erster = 0, danach = 0;
  const uint64_t antworten = wegbaumprobe.antworten;
  const int32_t anfang = objektliste->GibTaktzaehler();
  for (int32_t durchlauf = 0; objektliste->GibTaktzaehler() - anfang <= 3 * takt; ++durchlauf) {
    ASSERT_LT(durchlauf, 12 * takt) << "die Welt steht";
    const bool ersterTakt = objektliste->GibTaktzaehler() - anfang <= takt;
    const uint64_t vorher = aufwand.Summe();
    Laufe(1, 33);
    uint64_t& hoechster = ersterTakt ? erster : danach;
    hoechster = std::max(hoechster, aufwand.Summe() - vorher);
  }
  EXPECT_LE(erster, grenze);  // every woodcutter looked once, at the trees within its reach only
  EXPECT_LE(danach, grenze);
  EXPECT_GE(wegbaumprobe.antworten - antworten, 2u * f.n);  // and answered from memory after
  EXPECT_EQ(wegbaumprobe.abweichungen, 0u);
  EXPECT_EQ(ZaehleTyp(TYP_ZALP), 0);  // none was sent
}

// Upper lifts out of their headquarters' reach, every good exported: at its first tick each
// lays its lower lift and the road under it on layer 0, a change of the map, and then asks
// the headquarters' road tree on layer 1 for a path to fetch each good along. A change on
// another layer, or beyond the tree's reach, leaves the tree as it is: the frame of their
// first tick walks the chronicle's few entries since the lift before, not the tree (16,491
// steps of work at 150 lifts, 33,141 at 600). The old tree grew anew at every lift's
// question: 1,646,700 steps in that frame at 150 lifts (36 times the bound), 6,586,800 at
// 600.
TEST_F(Grenzfaelle, AufzuegeAusserReichweiteLassenDenBaumDesHauptquartiers) {
  const int32_t groessen[] = {150, 600};
  uint64_t hoechste[2] = {};
  for (int32_t i = 0; i < 2; ++i) {
    const FALL f{GRENZFALL::AUFZUEGE_AUSSER_REICHWEITE, groessen[i]};
    SCOPED_TRACE(Name(f));
    ASSERT_FALSE(WirdAbgelehnt(f.fall, f.n));
    SchreibeUndStarte(f);
    ASSERT_TRUE(Ladefehlerzeilen().empty()) << Ladefehlerzeilen().front();
    ASSERT_EQ(ZaehleTyp(TYP_AUFZUG), f.n);
    ASSERT_EQ(ZaehleTyp(TYP_HAUPTQ), 1);
    HAUPTQ* hq = nullptr;
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(1)) {
      if (o->GibTyp() == TYP_HAUPTQ) hq = static_cast<HAUPTQ*>(o);
      if (o->GibTyp() != TYP_AUFZUG) continue;
      auto* aufzug = static_cast<AUFZUG*>(o);
      EXPECT_TRUE(aufzug->oben);
      EXPECT_TRUE(aufzug->partner.IstLeer());
      for (int32_t w = 1; w < WARENANZAHL; ++w) EXPECT_EQ(aufzug->GibModus(w), MODUS_IMMER_EXPORT) << w;
    }
    ASSERT_NE(hq, nullptr);
    const WARENMENGE vorrat = hq->lager;
    const uint64_t grenze = GRUNDAUFWAND + AUFWAND_JE_OBJEKT * objektliste->GibAnzahl();
    const int32_t takt = GibTypdaten(TYP_AUFZUG).takt;
    const int32_t anfang = objektliste->GibTaktzaehler();
    for (int32_t durchlauf = 0; objektliste->GibTaktzaehler() - anfang <= 2 * takt; ++durchlauf) {
      ASSERT_LT(durchlauf, 8 * takt) << "die Welt steht";
      const uint64_t vorher = aufwand.Summe();
      Laufe(1, 33);
      hoechste[i] = std::max(hoechste[i], aufwand.Summe() - vorher);
    }
    // Every lower lift was laid, and none reached the headquarters.
    EXPECT_EQ(ZaehleTyp(TYP_AUFZUG), 2 * f.n);
    EXPECT_EQ(ZaehleTyp(TYP_ZALP), 0);
    EXPECT_TRUE(hq->lager == vorrat);
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(0)) {
      if (o->GibTyp() != TYP_AUFZUG) continue;
      EXPECT_TRUE(karte->GibFeld(o->GibFeld()).IstStrasse());
      EXPECT_TRUE(FindeWeg(hq->GibFeld(), o->GibFeld() + POSITION(0, 0, 1), WEGREGEL::STRASSE, WEGGRENZE).empty());
    }
    EXPECT_LE(hoechste[i], grenze) << objektliste->GibAnzahl() << " Objekte";
  }
  EXPECT_LE(hoechste[1], 6 * hoechste[0]) << hoechste[0] << " / " << hoechste[1];
}

// ---- many carriers of a headquarters ----

// The objects of the type in the save's order of the sorted lists.
template <class T>
std::vector<T*> AlleVom(int32_t typ) {
  std::vector<T*> alle;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (o->GibTyp() == typ) alle.push_back(static_cast<T*>(o));
  return alle;
}

// HatTraegerNach as it is meant: some live carrier of the sender's list has the target as
// its live `ziel`, found by walking the list.
bool TraegerNachImGang(const GEBAUDE* sender, const GEBAUDE* ziel) {
  for (const VERWEIS<ZALP>& v : sender->traegerUnterwegs) {
    const ZALP* traeger = v.Gib();
    if (traeger && traeger->GibZielverweis().GibAdresse() == ziel && traeger->GibZielverweis().IstLebendig())
      return true;
  }
  return false;
}

class Traegerlisten : public Grenzfaelle {
 protected:
  // Loads the shape: false (and a failure) when the loader refused it.
  bool Lade(const FALL& f) {
    SchreibeUndStarte(f);
    if (Ladefehlerzeilen().empty()) return true;
    ADD_FAILURE() << Name(f) << ": " << Ladefehlerzeilen().front();
    return false;
  }
  // Steps `bilder` frames; the most work one of them did. `nachBild` looks at the world
  // after each, its own work not counted.
  uint64_t SchlechtestesBild(int32_t bilder, const std::function<void()>& nachBild) {
    uint64_t hoechster = 0;
    for (int32_t bild = 0; bild < bilder; ++bild) {
      const uint64_t vorher = aufwand.Summe();
      Laufe(1, 33);
      hoechster = std::max(hoechster, aufwand.Summe() - vorher);
      const AUFWAND gezaehlt = aufwand;
      nachBild();
      aufwand = gezaehlt;
    }
    return hoechster;
  }
};

// A headquarters whose carriers under way are all stopped by their stored paths: in its
// first step each of them quits, leaves the list and, standing on the headquarters' field,
// enters it with its Stein. Each leaves the list without a walk of it: the worst frame
// grows with the carriers, four times the carriers about four times the work (at 400 and
// 1600 carriers: 3,200 and 12,800 steps of work). The old walk of the whole list for each
// one that quit made it K^2 / 2 entries (82,991 and 1,291,995 steps, 15.6 times).
TEST_F(Traegerlisten, TraegerMitGesperrtemWegKuendigenOhneGangUeberDieListe) {
  constexpr int32_t N = 400;
  uint64_t schlechtestes[2] = {};
  for (int32_t mal : {1, 4}) {
    const FALL f{GRENZFALL::TRAEGER_GESPERRT, mal * N};
    SCOPED_TRACE(Name(f));
    if (!Lade(f)) continue;
    ASSERT_EQ(AlleVom<HAUPTQ>(TYP_HAUPTQ).size(), 1u);
    HAUPTQ* hq = AlleVom<HAUPTQ>(TYP_HAUPTQ).front();
    EXPECT_EQ(hq->traegerUnterwegs.size(), static_cast<std::size_t>(f.n));
    EXPECT_EQ(ZaehleTyp(TYP_ZALP), f.n);
    const int32_t zalpe = hq->lager[ZALP_WARE], stein = hq->lager[STEIN];
    schlechtestes[mal == 4] = SchlechtestesBild(3, [] {});
    EXPECT_EQ(ZaehleTyp(TYP_ZALP), 0);
    EXPECT_TRUE(hq->traegerUnterwegs.empty());
    EXPECT_EQ(hq->lager[ZALP_WARE], zalpe + f.n);
    EXPECT_EQ(hq->lager[STEIN], stein + f.n);
  }
  EXPECT_LE(schlechtestes[1], 6 * schlechtestes[0]) << schlechtestes[0] << " -> " << schlechtestes[1];
}

// Catapults fetching Stein from a headquarters with ten times as many carriers under way:
// at each catapult's tick the headquarters answers whether one of its carriers walks
// there by a lookup, as the walk of its list answers (checked for every catapult after
// every frame), and each catapult is sent one carrier. Four times the catapults and
// carriers, at most about four times the work in the worst frame (at 60 and 240
// catapults: 10,907 and 10,725 steps of work, the frame the headquarters' road tree
// grows); the old walk of the list for each catapult, twice at each tick, made it N K
// (151,793 and 2,423,209 steps, 16.0 times).
TEST_F(Traegerlisten, KatapulteFragenDieTraegerOhneGangUeberDieListe) {
  constexpr int32_t N = 60;
  const int32_t bilder = 2 * GibTypdaten(TYP_KATA).takt + 1;
  uint64_t schlechtestes[2] = {};
  for (int32_t mal : {1, 4}) {
    const FALL f{GRENZFALL::KATAPULTE_VOR_TRAEGERN, mal * N};
    SCOPED_TRACE(Name(f));
    if (!Lade(f)) continue;
    int32_t abweichungen = 0;
    schlechtestes[mal == 4] = SchlechtestesBild(bilder, [&] {
      const std::vector<HAUPTQ*> hq = AlleVom<HAUPTQ>(TYP_HAUPTQ);
      if (hq.size() != 1u) return;
      for (int32_t typ : {TYP_KATA, TYP_BACK, TYP_HAUPTQ})
        for (GEBAUDE* ziel : AlleVom<GEBAUDE>(typ))
          abweichungen += hq[0]->HatTraegerNach(ziel) != TraegerNachImGang(hq[0], ziel);
    });
    EXPECT_EQ(abweichungen, 0);
    const std::vector<HAUPTQ*> hq = AlleVom<HAUPTQ>(TYP_HAUPTQ);
    ASSERT_EQ(hq.size(), 1u);
    const std::vector<KATA*> katapulte = AlleVom<KATA>(TYP_KATA);
    ASSERT_EQ(katapulte.size(), static_cast<std::size_t>(f.n));
    std::map<const BASISOBJEKT*, int32_t> traeger;  // the headquarters' live carriers by target
    for (const VERWEIS<ZALP>& v : hq[0]->traegerUnterwegs)
      if (const ZALP* z = v.Gib()) ++traeger[z->GibZiel()];
    for (KATA* k : katapulte) {
      EXPECT_TRUE(hq[0]->HatTraegerNach(k));
      EXPECT_EQ(traeger[k], 1);
    }
    EXPECT_EQ(traeger[AlleVom<GEBAUDE>(TYP_BACK).front()], 10 * f.n);
  }
  EXPECT_LE(schlechtestes[1], 6 * schlechtestes[0]) << schlechtestes[0] << " -> " << schlechtestes[1];
}

// Searches by place among many objects, each shape at n and at 4n (objects and places
// grow together): until every object has ticked once, the worst frame grows about as the
// shape (at most 6 times), not as its square, and stays within the bound. The old searches
// walked the island's whole list of the type for each searcher: the woodcutters and
// stonemasons for the nearest target at their tick, the workers whose tree is gone for one
// within two fields at their first step, the bakeries for a farm that reaches them at
// theirs. Their worst frames at n and 4n: 2,278,594 and 35,767,223 steps of work (the
// woodcutters), 848,394 and 12,886,423 (the stonemasons), 5,575,750 and 89,803,000 (the
// workers), 6,002,500 and 96,010,000 (the bakeries); now 43,000 and 172,000, 14,400 and
// 57,600, 145,750 and 583,000, 9,559 and 36,356.
TEST_F(Grenzfaelle, SuchenNachOrtWachsenMitDerForm) {
  const FALL faelle[] = {
      {GRENZFALL::HOLZFAELLER_UNTER_BAEUMEN, 50},
      {GRENZFALL::STEINMETZE_UNTER_FELSEN, 50},
      {GRENZFALL::ARBEITER_OHNE_BAUM, 250},
      {GRENZFALL::BAECKEREIEN_UNTER_FARMEN, 2500},
  };
  for (const FALL& f : faelle) {
    uint64_t hoechster[2] = {0, 0};
    for (int32_t i = 0; i < 2; ++i) {
      const FALL g{f.fall, i == 0 ? f.n : 4 * f.n};
      uint64_t objekte = 0;
      LadeUndMiss(g, hoechster[i], objekte);
      if (HasFatalFailure()) return;
      EXPECT_LE(hoechster[i], GRUNDAUFWAND + AUFWAND_JE_OBJEKT * objekte) << Name(g);
    }
    EXPECT_LE(hoechster[1], 6 * hoechster[0]) << Name(f) << ": " << hoechster[0] << " und " << hoechster[1];
  }
}

// Searches that find nothing within their reach, each shape at n and at 4n: woodcutters
// hemmed in by their neighbours amid trees, bakeries whose farms stand within their
// search's steps but off every road of theirs, mines of islands whose headquarters' road
// reaches none of them, carriers whose path home crosses a hole, their headquarters beyond
// their search. Until every object has ticked once, the worst frame stays within the bound
// of the other shapes and a sixteenth of a whole path search for each searcher (they find
// nothing, and looking at what they reach costs less; a search each, as before, costs
// sixteen times as much), grows about as the shape (at most 6 times), and costs no more
// than one whole path search for each searcher, however many trees, farms or
// headquarters stand about. The searches as they were: each woodcutter asked every tree
// within its search's steps whether its flood reached it, each bakery grew its whole road
// flood for a farm it never reached, and each carrier searched in vain by road and then
// over land. Their worst frames at n and 4n: 14,224,132 and 63,388,292 steps of work (the
// woodcutters), 2,663,768 and 11,864,492 (the bakeries), 22,207,000 and 88,828,000 (the
// carriers); now 539,000 and 536,000 (the frame that sorts the trees' layer: the
// woodcutters' tick costs less), 121,135 and 544,513, 60,282 and 87,282. The mines' 88,608
// and 348,933 (each island's tree grown once in the frame of the mines' first tick; what
// comes after, VieleHauptquartiereBehaltenIhreBaeume).
TEST_F(Grenzfaelle, VergeblicheSuchenWachsenMitDerForm) {
  const struct {
    FALL f;
    int32_t sucher;  // the type of the searchers
  } faelle[] = {
      {{GRENZFALL::HOLZFAELLER_EINGESCHLOSSEN, 250}, TYP_HOLZF},
      {{GRENZFALL::BAECKEREIEN_AUF_STRASSE, 500}, TYP_BACK},
      {{GRENZFALL::MINEN_AUF_INSELN, 75}, TYP_MINEL},
      {{GRENZFALL::TRAEGER_UEBER_LOCH, 1000}, TYP_ZALP},
  };
  // The fields one whole path search takes: WEGGRENZE steps every way.
  constexpr uint64_t EINE_SUCHE = 2 * WEGGRENZE * (WEGGRENZE + 1) + 1;
  for (const auto& [f, typ] : faelle) {
    uint64_t hoechster[2] = {0, 0};
    for (int32_t i = 0; i < 2; ++i) {
      const FALL g{f.fall, i == 0 ? f.n : 4 * f.n};
      uint64_t objekte = 0, sucher = 0;
      LadeUndMiss(g, hoechster[i], objekte, [&, typ = typ] { sucher = static_cast<uint64_t>(ZaehleTyp(typ)); });
      if (HasFatalFailure()) return;
      EXPECT_LE(hoechster[i], GRUNDAUFWAND + AUFWAND_JE_OBJEKT * objekte + EINE_SUCHE / 16 * sucher)
          << Name(g) << ": " << objekte << " Objekte, " << sucher << " Sucher";
      EXPECT_LE(hoechster[i], GRUNDAUFWAND + EINE_SUCHE * sucher) << Name(g) << ": " << sucher << " Sucher";
      std::printf("%s: schlechtestes Bild %llu\n", Name(g).c_str(), static_cast<unsigned long long>(hoechster[i]));
    }
    EXPECT_LE(hoechster[1], 6 * hoechster[0]) << Name(f) << ": " << hoechster[0] << " und " << hoechster[1];
  }
}

// The mines of many islands asking their headquarters, while the map changes somewhere
// every frame (a road laid, as the player does): each headquarters keeps its road tree
// however many there are, so after the frame in which every tree is grown, a mine's tick
// costs a look at the changes since, not a tree; no frame grows more than the tree the
// change lies in, at most one whole path search. With more headquarters than trees were
// kept (256 at the time), the trees went round evicting each other: at every tick of the
// mines each tree grew anew, 120,900 fields of floods in a frame at 300 islands, and the
// worst frame after the first tick grew from 34,228 steps of work at 75 islands to 235,833
// at 300 (6.9 times); now 34,228 and 125,803.
TEST_F(Grenzfaelle, VieleHauptquartiereBehaltenIhreBaeume) {
  const FALL f{GRENZFALL::MINEN_AUF_INSELN, 75};
  constexpr uint64_t EINE_SUCHE = 2 * WEGGRENZE * (WEGGRENZE + 1) + 1;
  uint64_t hoechster[2] = {0, 0};
  const int32_t takt = GibTypdaten(TYP_MINEL).takt;
  for (int32_t i = 0; i < 2; ++i) {
    const FALL g{f.fall, i == 0 ? f.n : 4 * f.n};
    uint64_t objekte = 0;
    LadeUndMiss(g, hoechster[i], objekte);
    if (HasFatalFailure()) return;
    hoechster[i] = 0;
    uint64_t felder = 0;
    for (int32_t bild = 0; bild < 2 * takt; ++bild) {
      karte->GibFeld(29, 0, 0).MeldeAenderung();  // the sky between the first two islands
      const AUFWAND vorher = aufwand;
      Laufe(1, 33);
      hoechster[i] = std::max(hoechster[i], aufwand.Summe() - vorher.Summe());
      felder = std::max(felder, aufwand.wegfelder - vorher.wegfelder);
    }
    EXPECT_LE(felder, EINE_SUCHE) << Name(g);
    std::printf("%s: schlechtestes Bild %llu, davon Flutfelder %llu\n", Name(g).c_str(),
                static_cast<unsigned long long>(hoechster[i]), static_cast<unsigned long long>(felder));
  }
  EXPECT_LE(hoechster[1], 6 * hoechster[0]) << Name(f) << ": " << hoechster[0] << " und " << hoechster[1];
}

// The woodcutters among trees, loaded, send their workers out at their tick: each to the
// nearest tree (of equally near ones the first in the save), as the walk over all trees of
// the island would choose it.
TEST_F(Grenzfaelle, HolzfaellerUnterBaeumenSchickenZumNaechstenBaum) {
  const FALL f{GRENZFALL::HOLZFAELLER_UNTER_BAEUMEN, 30};
  SchreibeUndStarte(f);
  ASSERT_TRUE(Ladefehlerzeilen().empty()) << Ladefehlerzeilen().front();
  std::vector<BASISOBJEKT*> baeume;
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(0))
    if (o->GibTyp() == TYP_BAUM) baeume.push_back(o);
  ASSERT_EQ(baeume.size(), static_cast<std::size_t>(3 * (300 * 24 - f.n)));
  Laufe(GibTypdaten(TYP_HOLZF).takt + 1, 33);
  int32_t geschickt = 0;
  for (BASISOBJEKT* o : objektliste->GibSortierteListe(0)) {
    if (o->GibTyp() != TYP_ZALP) continue;
    auto* zalp = static_cast<ZALP*>(o);
    BASISOBJEKT* holzf = zalp->GibHeim();
    ASSERT_NE(holzf, nullptr);
    // The first of the nearest in the island's list, which holds the trees in the save's order.
    BASISOBJEKT* naechster = nullptr;
    int32_t weite = 0;
    for (BASISOBJEKT* b = objektliste->FindeAufInsel(holzf->GibFeld(), TYP_BAUM, ORT(-1.0, 0, 0), ORT(), nullptr);
         b != nullptr; b = objektliste->FindeAufInsel(holzf->GibFeld(), TYP_BAUM, ORT(-1.0, 0, 0), ORT(), b)) {
      const double dx = b->x - holzf->x, dy = b->y - holzf->y;
      const int32_t w = static_cast<int32_t>(dx * dx + dy * dy);
      if (naechster == nullptr || w < weite) naechster = b, weite = w;
    }
    EXPECT_EQ(zalp->GibZiel(), naechster);
    ++geschickt;
  }
  EXPECT_EQ(geschickt, f.n);
}

}  // namespace
