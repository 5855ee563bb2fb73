// The buildings' road paths to and from their headquarters: answered from the
// headquarters' flood, kept until the map changes. A building out of reach asks again on
// every step for every good it holds; that must cost a lookup, not a search, and every
// change that opens a road must be seen at the building's next step, as a new search would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/aufwand.h"
#include "core/karte.h"
#include "economy/bahnhof.h"
#include "economy/prodgeb.h"
#include "economy/zalp.h"
#include "hilfe/wirtschaft.h"
#include "menus/werkzeug.h"

namespace {

// A building as the player's placement leaves it, without the placement's tests.
BASISOBJEKT* Markiere(int32_t typ, POSITION feld) {
  return objektliste->Erzeuge(typ, feld.x, feld.y, feld.z, PLATZIERUNG::MARKIEREN);
}

// Fields a search from `start` sees within WEGGRENZE rounds on open road: the most one
// flood of it takes from its frontier.
uint64_t EineFlut() {
  const uint64_t r = WEGGRENZE;
  return 2 * r * (r + 1) + 1;
}

class HauptquartierWege : public WirtschaftTest {
 protected:
  // A world of its own for each case: the objects of the one before go first.
  void NeueWelt(const std::vector<std::string>& zeilen) {
    delete objektliste;
    objektliste = new OBJEKTLISTE();
    objektliste->kosten.clear();  // the shore tool builds free of cost
    Baue(zeilen);
  }
};

}  // namespace

// 1000 buildings beyond the reach of their headquarters on a road area: stations holding
// goods (each of its steps asks once per good), sawmills holding goods with a carrier at
// home (each step sends one along an empty path and asks for it), and sawmills missing their
// workers while the headquarters holds settlers (each step asks for a path to send one).
// What one step costs in path fields is bounded by one flood of the headquarters' road and
// a few fields for each carrier's way home, whatever the buildings hold and however long
// the game runs: a failed search is not made again while the map is unchanged.
TEST_F(HauptquartierWege, UnerreichbareKostenJeSchrittHoechstensEineFlut) {
  struct FALL {
    int32_t menge;    // of each good in each building
    int32_t schritte; // frames played
  };
  for (const FALL fall : {FALL{1, 200}, FALL{1000, 200}, FALL{1000, 600}}) {
    SCOPED_TRACE(::testing::Message() << fall.menge << " je Ware, " << fall.schritte << " Schritte");
    // Rows of buildings (sawmills take two by two fields) with a road row and a road column
    // between them, far beyond the search's reach from the headquarters.
    const int32_t breite = 300, hoehe = 48, anzahl = 1000;
    NeueWelt(std::vector<std::string>(hoehe, std::string(breite, '=')));
    auto* hq = dynamic_cast<HAUPTQ*>(Markiere(TYP_HAUPTQ, POSITION(1, 1, 0)));
    ASSERT_NE(hq, nullptr);
    ASSERT_TRUE(hq->fertig);
    hq->lager[ZALP_WARE] = 1000000;
    std::vector<GEBAUDE*> gebaeude;
    for (int32_t y = 1; y + 1 < hoehe && static_cast<int32_t>(gebaeude.size()) < anzahl; y += 3)
      for (int32_t x = WEGGRENZE + 25; x + 1 < breite && static_cast<int32_t>(gebaeude.size()) < anzahl;
           x += 3) {
        const int32_t art = static_cast<int32_t>(gebaeude.size()) % 3;
        auto* g = static_cast<GEBAUDE*>(Markiere(art == 0 ? TYP_BAHNHOF : TYP_SAEGE, POSITION(x, y, 0)));
        ASSERT_NE(g, nullptr);
        for (int32_t w = 1; w < WARENANZAHL; ++w)
          if (w != ZALP_WARE) g->lager[w] = fall.menge;
        if (art == 1) {
          auto* p = static_cast<PRODGEB*>(g);
          p->arbeiterDaheim = p->GibArbeiterbedarf();
          p->traegerDaheim = 1;
        }
        gebaeude.push_back(g);
      }
    ASSERT_EQ(static_cast<int32_t>(gebaeude.size()), anzahl);
    uint64_t teuerster = 0;
    for (int32_t i = 0; i < fall.schritte; ++i) {
      const uint64_t vorher = aufwand.wegfelder;
      objektliste->Ticke();
      teuerster = std::max(teuerster, aufwand.wegfelder - vorher);
    }
    // Every building asked: nothing reached the headquarters by road, no settler was sent.
    for (GEBAUDE* g : gebaeude) {
      EXPECT_TRUE(g->wegZumHauptquartier.empty());
      if (auto* p = dynamic_cast<PRODGEB*>(g)) {
        EXPECT_TRUE(p->angefordert.empty());
      }
    }
    EXPECT_LE(teuerster, EineFlut() + 16 * static_cast<uint64_t>(anzahl));
    RecordProperty("Wegfelder_" + std::to_string(fall.menge) + "_" + std::to_string(fall.schritte),
                   std::to_string(teuerster));
  }
}

// A station out of reach holds goods and sends none, step after step. Then one change of
// the map opens its road, and it sends at its next step, along the path a search finds:
// a road laid on the gap, a building demolished there, a shore built on the bridge field
// there, the island's first headquarters built within reach, or the island's headquarters
// out of reach demolished (a construction site: the world's first stands on an islet)
// and one built within reach.
TEST_F(HauptquartierWege, JedeAenderungOeffnetDenWegZumNaechstenSchritt) {
  struct FALL {
    const char* name;
    char luecke;  // the field between the station and the headquarters
  };
  const FALL faelle[] = {
      {"Strasse", '#'}, {"Abriss", '='}, {"Ufer", '-'}, {"Hauptquartier gebaut", '='},
      {"Hauptquartier versetzt", '='},
  };
  for (const FALL& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string name = fall.name;
    // The road of the first row leads from the station at its end (9, 0) to the field north
    // of the headquarters' corner (0, 1), but for the gap; land all round joins it to one
    // island. The world's first headquarters stands on the islet below, apart.
    std::string zeile0 = "==========" + std::string(80, '#');
    zeile0[5] = fall.luecke;
    const std::string land(90, '#'), himmel(90, '.'), inselchen = "##" + std::string(88, '.');
    NeueWelt({zeile0, land, land, land, himmel, inselchen, inselchen});
    ASSERT_NE(Markiere(TYP_HAUPTQ, POSITION(0, 5, 0)), nullptr);
    HAUPTQ* weit = nullptr;
    if (name == "Hauptquartier versetzt") {
      weit = dynamic_cast<HAUPTQ*>(Markiere(TYP_HAUPTQ, POSITION(87, 1, 0)));
      ASSERT_NE(weit, nullptr);
    }
    auto* bahnhof = dynamic_cast<BAHNHOF*>(Markiere(TYP_BAHNHOF, POSITION(9, 0, 0)));
    ASSERT_NE(bahnhof, nullptr);
    BASISOBJEKT* sperre = name == "Abriss" ? Markiere(TYP_SAEGE, POSITION(5, 0, 0)) : nullptr;
    HAUPTQ* hq = nullptr;
    if (weit == nullptr && name != "Hauptquartier gebaut") {
      hq = dynamic_cast<HAUPTQ*>(Markiere(TYP_HAUPTQ, POSITION(0, 1, 0)));
      ASSERT_NE(hq, nullptr);
    }
    ASSERT_EQ(bahnhof->GibHauptquartier(), weit != nullptr ? weit : hq);
    // Goods no construction site asks for: what leaves, the station sends of its own.
    bahnhof->lager[KOHLE] = 5;
    bahnhof->lager[BROT] = 5;
    const int32_t takt = bahnhof->GibTakt();
    Ticke(3 * takt);
    ASSERT_TRUE(bahnhof->traegerUnterwegs.empty());
    ASSERT_EQ(bahnhof->lager[KOHLE], 5);

    if (name == "Strasse") LegeStrasse(POSITION(5, 0, 0));
    if (name == "Abriss") {
      ASSERT_NE(sperre, nullptr);
      ReisseAb(POSITION(5, 0, 0));
    }
    if (name == "Ufer") {
      hq->lager = WARENMENGE();  // a site pays nothing while it owes
      karte->BaueUfer(POSITION(5, 0, 0));
    }
    if (name == "Hauptquartier versetzt") ReisseAb(POSITION(87, 1, 0));
    if (hq == nullptr) hq = dynamic_cast<HAUPTQ*>(Markiere(TYP_HAUPTQ, POSITION(0, 1, 0)));
    ASSERT_NE(hq, nullptr);
    ASSERT_TRUE(IstStrasseFrei(POSITION(5, 0, 0)));

    const int gewartet = TickeBis([&] { return !bahnhof->traegerUnterwegs.empty(); }, takt + 1);
    EXPECT_GE(gewartet, 0);
    EXPECT_LE(gewartet, takt);  // at its next step
    ASSERT_FALSE(bahnhof->traegerUnterwegs.empty());
    const WEG gesucht = FindeWeg(bahnhof->GibFeld(), hq->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
    ASSERT_FALSE(gesucht.empty());
    EXPECT_EQ(static_cast<const std::deque<POSITION>&>(bahnhof->wegZumHauptquartier),
              static_cast<const std::deque<POSITION>&>(gesucht));
  }
}

// A producer missing its worker asks the headquarters for one: the settler walks from the
// headquarters to the building along the path a search from the headquarters finds, not
// along the way back turned round. On an open road area the two differ: north first, the
// search from the headquarters goes up and then east, the one from the building west, down
// and west.
TEST_F(HauptquartierWege, AngeforderterArbeiterGehtDenWegDerSucheVomHauptquartier) {
  NeueWelt(std::vector<std::string>(10, std::string(14, '=')));
  auto* hq = dynamic_cast<HAUPTQ*>(Markiere(TYP_HAUPTQ, POSITION(1, 7, 0)));
  ASSERT_NE(hq, nullptr);
  ASSERT_TRUE(hq->fertig);
  hq->lager[ZALP_WARE] = 5;
  auto* saege = dynamic_cast<PRODGEB*>(Markiere(TYP_SAEGE, POSITION(10, 1, 0)));
  ASSERT_NE(saege, nullptr);
  const WEG hin = FindeWeg(hq->GibFeld(), saege->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
  WEG zurueck = FindeWeg(saege->GibFeld(), hq->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
  std::reverse(zurueck.begin(), zurueck.end());
  const auto Felder = [](const WEG& w) { return std::vector<POSITION>(w.begin(), w.end()); };
  ASSERT_FALSE(hin.empty());
  ASSERT_NE(Felder(hin), Felder(zurueck)) << "die Welt zeigt den Unterschied nicht";

  ASSERT_GE(TickeBis([&] { return !saege->angefordert.empty(); }, 4 * saege->GibTakt()), 0);
  ZALP* zalp = saege->angefordert.front().Gib();
  ASSERT_NE(zalp, nullptr);
  // The fields it stands on, each once, until it has joined the building.
  std::vector<POSITION> gegangen{zalp->GibFeld()};
  VERWEIS<ZALP> verweis(zalp);
  for (int32_t i = 0; i < 2000 && verweis.Gib() != nullptr; ++i) {
    if (gegangen.back() != verweis.Gib()->GibFeld()) gegangen.push_back(verweis.Gib()->GibFeld());
    objektliste->Ticke();
  }
  EXPECT_EQ(verweis.Gib(), nullptr) << "nicht angekommen";
  EXPECT_EQ(gegangen, Felder(hin));
  EXPECT_EQ(saege->ZaehleArbeiter() + saege->traegerDaheim, 1);
}
