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
#include "core/objektfabrik.h"
#include "economy/bahnhof.h"
#include "economy/prodgeb.h"
#include "economy/zalp.h"
#include "hilfe/wirtschaft.h"
#include "menus/werkzeug.h"

namespace {

// Fields a search from `start` sees within WEGGRENZE rounds on open road: the most one
// flood of it takes from its frontier.
uint64_t EineFlut() {
  const uint64_t r = WEGGRENZE;
  return 2 * r * (r + 1) + 1;
}

// The fields of a path in order.
std::vector<POSITION> Felder(const WEG& weg) {
  return std::vector<POSITION>(weg.begin(), weg.end());
}

// A producer whose step does nothing: it sends and fetches when the test calls it to.
class STILLER_ERZEUGER : public PRODGEB {
 public:
  STILLER_ERZEUGER() : PRODGEB(TYP_GEOFORSCH) {}
  void Ticke() override {}
};

class HauptquartierWege : public WirtschaftTest {
 protected:
  // A world of its own for each case: the objects of the one before go first.
  TESTWELT NeueWelt(const std::vector<std::string>& zeilen) {
    delete objektliste;
    objektliste = new OBJEKTLISTE();
    objektliste->kosten.clear();  // the shore tool builds free of cost
    return Baue(zeilen);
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
  ASSERT_FALSE(hin.empty());
  ASSERT_NE(Felder(hin), Felder(zurueck)) << "die Welt zeigt den Unterschied nicht";

  ASSERT_GE(TickeBis([&] { return !saege->angefordert.empty(); }, 4 * saege->GibTakt()), 0);
  ZALP* zalp = saege->angefordert.front().Gib();
  ASSERT_NE(zalp, nullptr);
  // The fields it stands on until it has joined the building.
  EXPECT_EQ(FolgeZalp(zalp, 2000), Felder(hin));
  EXPECT_EQ(saege->ZaehleArbeiter() + saege->traegerDaheim, 1);
}

// A building's stored paths to and from its headquarters are kept while they are free: a
// shorter road laid beside does not turn the carriers from the road they walk, a field of
// it demolished does, onto the path a search finds round the gap. Both ways: the
// building's carriers taking goods home, the headquarters' bringing goods to the building.
TEST_F(HauptquartierWege, GespeicherterWegBleibtBisErGesperrtIst) {
  // A road round three sides of a field of land joins the headquarters 'h' and the
  // building 'v'; the shortcut is laid across it in the third row, the gap torn at 'L'.
  const std::vector<std::string> umweg = {
      "#====L====#",
      "#=#######=#",
      "#=#######=#",
      "#h#######v#",
      "###########",
  };
  const std::vector<std::string> alt = {
      "#*********#",
      "#*#######*#",
      "#*#######*#",
      "#*o######*#",
      "#oo########",
  };
  for (const bool zum : {true, false}) {
    SCOPED_TRACE(zum ? "zum Hauptquartier" : "vom Hauptquartier");
    const TESTWELT welt = NeueWelt(umweg);
    HAUPTQ* hq = SetzeHQ(welt['h']);
    ::SetzeErzeuger(TYP_GEOFORSCH, ::Neu<STILLER_ERZEUGER>);
    auto* v = dynamic_cast<PRODGEB*>(Setze(TYP_GEOFORSCH, welt['v']));
    ASSERT_TRUE(hq && v);
    ASSERT_TRUE(hq->fertig);
    const WEG& gespeichert = zum ? v->wegZumHauptquartier : v->wegVomHauptquartier;
    const POSITION von = zum ? v->GibFeld() : hq->GibFeld();
    const POSITION nach = zum ? hq->GibFeld() : v->GibFeld();
    // One carrier sent along the stored path (Holz home, Stein to the building): the fields
    // it stood on until it handed the good over. It is home again before the next.
    const auto Sende = [&]() -> std::vector<POSITION> {
      GEBAUDE* sender = zum ? static_cast<GEBAUDE*>(v) : hq;
      const size_t vorher = sender->traegerUnterwegs.size();
      if (zum) {
        v->lager[HOLZ] = 1;
        v->traegerDaheim = 1;
        v->LiefereAb(HOLZ, 0);
      } else {
        v->lager[STEIN] = 0;
        v->HoleWare(STEIN, 1);
      }
      if (sender->traegerUnterwegs.size() != vorher + 1) {
        ADD_FAILURE() << "kein Traeger gesendet";
        return {};
      }
      VERWEIS<ZALP> traeger(sender->traegerUnterwegs.back().Gib());
      const std::vector<POSITION> gegangen = FolgeZalp(traeger.Gib());
      EXPECT_GE(TickeBis([&] { return traeger.Gib() == nullptr; }), 0) << "nicht heimgekehrt";
      return gegangen;
    };

    const std::vector<POSITION> ersterGang = Sende();
    const std::vector<POSITION> umwegFelder = Felder(gespeichert);
    EXPECT_EQ(ZeichneWeg(gespeichert), alt);
    EXPECT_EQ(umwegFelder.front(), von);
    EXPECT_EQ(ersterGang, umwegFelder);

    for (int32_t x = 2; x <= 8; ++x) LegeStrasse(POSITION(x, 2, 0));
    ASSERT_LT(FindeWeg(von, nach, WEGREGEL::STRASSE, WEGGRENZE).size(), umwegFelder.size())
        << "die Abkuerzung ist nicht kuerzer";
    EXPECT_EQ(Sende(), umwegFelder);
    EXPECT_EQ(Felder(zum ? v->GibWegZumHauptquartier() : v->GibWegVomHauptquartier()), umwegFelder);

    ReisseAb(welt['L']);
    const std::vector<POSITION> dritterGang = Sende();
    EXPECT_EQ(ZeichneWeg(gespeichert), (std::vector<std::string>{
                                           "#====#====#",
                                           "#=#######=#",
                                           "#*********#",
                                           "#*o######*#",
                                           "#oo########",
                                       }));
    EXPECT_EQ(Felder(gespeichert), Felder(FindeWeg(von, nach, WEGREGEL::STRASSE, WEGGRENZE)));
    EXPECT_EQ(dritterGang, Felder(gespeichert));
  }
}
