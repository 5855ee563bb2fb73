#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

#include "core/aufwand.h"
#include "core/karte.h"
#include "core/kartenchronik.h"
#include "core/wegsuche.h"
#include "hilfe/welt.h"
#include "platform/zufall.h"
#include "testhilfe.h"

namespace {

using WegsucheTest = WeltTest;

// A layer of `hoehe` rows of `breite` fields, each drawn at random from the characters
// (sky '.', land '#', road '=', buildings 'o', 'O'; a character twice is twice as likely).
std::vector<std::string> Zufallsebene(int breite, int hoehe, const std::string& zeichen) {
  std::vector<std::string> zeilen(hoehe, std::string(breite, '.'));
  for (auto& z : zeilen)
    for (char& c : z) c = zeichen[Zufall() % zeichen.size()];
  return zeilen;
}

std::string Text(const std::vector<std::string>& zeilen) {
  std::string s;
  for (const auto& z : zeilen) s += z + "\n";
  return s;
}

// Every step of a path on one layer goes to a four-neighbour.
void PruefeSchritte(const WEG& weg) {
  for (size_t i = 1; i < weg.size(); ++i)
    EXPECT_EQ(std::abs(weg[i].x - weg[i - 1].x) + std::abs(weg[i].y - weg[i - 1].y), 1) << "Schritt " << i;
}

}  // namespace

// Start 'S' (or 's'), goal 'Z' (or 'z'); the expected path drawn with '*' over the map,
// or no drawing when no path is found.
TEST_F(WegsucheTest, KuerzesterWegNachRegelUndReihenfolge) {
  struct FALL {
    const char* name;
    std::vector<std::string> karte;
    bool nurStrasse;
    std::vector<std::string> erwartet;
  };
  const FALL faelle[] = {
      {"Ziel im Norden",
       {"...",
        ".Z.",
        ".S."},
       true,
       {"...",
        ".*.",
        ".*."}},
      {"Gleich lang: erst nach Norden",
       {"===Z",
        "====",
        "S===",
        "...."},
       true,
       {"****",
        "*===",
        "*===",
        "...."}},
      {"Umweg um ein Gebaeude",
       {"=====",
        "=S=O=",
        "===OZ"},
       true,
       {"=****",
        "=*=O*",
        "===O*"}},
      {"Land ohne Strasse sperrt die Strasse",
       {"S#Z",
        "===",
        "..."},
       true,
       {"*#*",
        "***",
        "..."}},
      {"Land ohne Strasse traegt den Landweg",
       {"S#Z",
        "===",
        "..."},
       false,
       {"***",
        "===",
        "..."}},
      {"Bruecke ist kein Strassenland",
       {"S-Z"},
       true,
       {}},
      {"Gebaeude auf der Strasse sperrt",
       {"SOZ",
        "#.#"},
       true,
       {}},
      {"Gebaeude sperrt auch den Landweg",
       {"sOz",
        "#.#"},
       false,
       {}},
      {"Landweg geht auf Strassen",
       {"s=#z"},
       false,
       {"****"}},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    auto welt = BaueTestwelt(f.karte);
    const POSITION start = welt.orte.count('S') ? welt['S'] : welt['s'];
    const POSITION ziel = welt.orte.count('Z') ? welt['Z'] : welt['z'];
    WEG weg = FindeWeg(start, ziel, f.nurStrasse ? WEGREGEL::STRASSE : WEGREGEL::LAND, 75);
    if (f.erwartet.empty()) {
      EXPECT_TRUE(weg.empty());
      continue;
    }
    ASSERT_FALSE(weg.empty());
    EXPECT_EQ(weg.front(), start);
    EXPECT_EQ(weg.back(), ziel);
    PruefeSchritte(weg);
    EXPECT_EQ(Text(ZeichneWeg(weg)), Text(f.erwartet));
  }
}

TEST_F(WegsucheTest, GrenzeDerSchritte) {
  // A road of 80 fields; the goal 75 steps away is found, 76 steps away not.
  BaueTestwelt({std::string(80, '=')});
  WEG weg = FindeWeg(POSITION(0, 0, 0), POSITION(75, 0, 0), WEGREGEL::STRASSE, 75);
  EXPECT_EQ(weg.size(), 76u);
  EXPECT_TRUE(FindeWeg(POSITION(0, 0, 0), POSITION(76, 0, 0), WEGREGEL::STRASSE, 75).empty());
  EXPECT_EQ(FindeWeg(POSITION(0, 0, 0), POSITION(76, 0, 0), WEGREGEL::STRASSE, 76).size(), 77u);
  EXPECT_TRUE(FindeWeg(POSITION(0, 0, 0), POSITION(1, 0, 0), WEGREGEL::STRASSE, 0).empty());
}

TEST_F(WegsucheTest, BesetztesZielWirdErreicht) {
  auto welt = BaueTestwelt({"S=#Z"});
  karte->GibFeld(welt['Z']).objekt = Platzhalterobjekt();
  // The goal is compared before any rule: even plain land next to it does not matter
  // when the goal is the next field.
  EXPECT_TRUE(FindeWeg(welt['S'], welt['Z'], WEGREGEL::STRASSE, 75).empty());  // '#' blocks
  WEG weg = FindeWeg(welt['S'], welt['Z'], WEGREGEL::LAND, 75);
  EXPECT_EQ(weg.size(), 4u);
  auto nah = BaueTestwelt({"SO"});
  EXPECT_EQ(FindeWeg(nah['S'], POSITION(1, 0, 0), WEGREGEL::STRASSE, 75).size(), 2u);
}

TEST_F(WegsucheTest, StartGleichZiel) {
  auto welt = BaueTestwelt({
      ".=.",
      "=S=",
      "...",
  });
  WEG weg = FindeWeg(welt['S'], welt['S'], WEGREGEL::STRASSE, 75);
  ASSERT_EQ(weg.size(), 3u);
  EXPECT_EQ(weg[0], welt['S']);
  EXPECT_EQ(weg[1], POSITION(1, 0, 0));  // the first accepted neighbour: north
  EXPECT_EQ(weg[2], welt['S']);
  auto allein = BaueTestwelt({".S#"});
  EXPECT_TRUE(FindeWeg(allein['S'], allein['S'], WEGREGEL::STRASSE, 75).empty());
}

TEST_F(WegsucheTest, UeberAllesAufDerselbenEbene) {
  auto welt = BaueTestwelt({"s..", "...", "..."});
  const POSITION fern(500, -7, 0);
  WEG weg = FindeWeg(welt['s'], fern, WEGREGEL::ALLES, 75);
  ASSERT_EQ(weg.size(), 2u);
  EXPECT_EQ(weg[0], welt['s']);
  EXPECT_EQ(weg[1], fern);
}

TEST_F(WegsucheTest, UeberAllesZwischenEbenen) {
  // Layers 0, 1, 2 from the bottom. A path changes layer only where the field on the
  // upper layer is not land, one layer per step, and appends the goal as soon as it
  // stands on the goal's layer.
  auto welt = BaueTestebenen({
      {"....z",
       ".....",
       "....."},
      {"#####",
       "##.##",
       "#####"},
      {"s####",
       "#.###",
       "#####"},
  });
  WEG runter = FindeWeg(welt['s'], welt['z'], WEGREGEL::ALLES, 75);
  const WEG erwartet = [] {
    WEG w;
    for (POSITION p : {POSITION(0, 0, 2), POSITION(1, 0, 2), POSITION(1, 1, 1), POSITION(2, 1, 0),
                       POSITION(4, 0, 0)})
      w.push_back(p);
    return w;
  }();
  EXPECT_EQ(static_cast<std::deque<POSITION>>(runter), static_cast<std::deque<POSITION>>(erwartet));

  WEG hoch = FindeWeg(welt['z'], welt['s'], WEGREGEL::ALLES, 75);
  ASSERT_GE(hoch.size(), 3u);
  EXPECT_EQ(hoch.back(), welt['s']);
  for (size_t i = 1; i + 1 < hoch.size(); ++i) {
    const POSITION a = hoch[i - 1], b = hoch[i];
    EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1);
    EXPECT_LE(b.z - a.z, 1);
    EXPECT_GE(b.z - a.z, 0);
    if (b.z != a.z) {
      EXPECT_FALSE(karte->GibFeld(b).IstLand());
    }
  }
  EXPECT_EQ(hoch[hoch.size() - 2].z, 2);

  // Without an opening in the upper layers the layers are not connected.
  auto zu = BaueTestebenen({{"z.."}, {"###"}, {"s##"}});
  EXPECT_TRUE(FindeWeg(zu['s'], zu['z'], WEGREGEL::ALLES, 75).empty());
}

TEST_F(WegsucheTest, GepruefterWegNachAenderungen) {
  auto welt = BaueTestwelt({
      "O===O",
      "=...=",
      "P===Q",
      ".....",
      "##..#",
  });
  const POSITION links(0, 0, 0), rechts(4, 0, 0);
  WEG weg = FindeWeg(links, rechts, WEGREGEL::STRASSE, 75);
  ASSERT_EQ(weg.size(), 5u);
  // Right after the search the path counts as free, buildings at both ends included.
  EXPECT_TRUE(IstWegFrei(weg, WEGREGEL::STRASSE));

  // A change elsewhere on the island: the path is tested again; its end fields carry
  // buildings and still pass, so carriers on an intact road keep going.
  FELD& p = karte->GibFeld(welt['P']);
  p.MeldeAenderung();
  p.SetzeStrasse(true, true);
  EXPECT_TRUE(IstWegFrei(weg, WEGREGEL::STRASSE));

  // The road under the path is taken away; another path found on the same island
  // afterwards must not make the old one look free.
  FELD& mitte = karte->GibFeld(2, 0, 0);
  mitte.MeldeAenderung();
  mitte.SetzeStrasse(false, true);
  WEG anderer = FindeWeg(welt['P'], welt['Q'], WEGREGEL::STRASSE, 75);
  ASSERT_FALSE(anderer.empty());
  EXPECT_FALSE(IstWegFrei(weg, WEGREGEL::STRASSE));
  EXPECT_TRUE(IstWegFrei(weg, WEGREGEL::LAND));  // still land all the way
  EXPECT_TRUE(IstWegFrei(anderer, WEGREGEL::STRASSE));

  // A building put on the way (with its change mark) blocks it.
  EXPECT_TRUE(karte->SetzeObjekt(POSITION(2, 2, 0), Platzhalterobjekt(), POSITION(1, 1, 0)));
  EXPECT_FALSE(IstWegFrei(anderer, WEGREGEL::STRASSE));

  // The empty path is free; a path of another island keeps its own state.
  WEG leer;
  EXPECT_TRUE(IstWegFrei(leer, WEGREGEL::STRASSE));
  WEG fern = FindeWeg(POSITION(0, 4, 0), POSITION(1, 4, 0), WEGREGEL::LAND, 75);
  ASSERT_EQ(fern.size(), 2u);
  karte->GibFeld(0, 4, 0).objekt = Platzhalterobjekt();  // without a change mark
  karte->GibFeld(1, 4, 0).flags = 0;                      // not land any more, unmarked
  EXPECT_TRUE(IstWegFrei(fern, WEGREGEL::LAND));                   // the island has not changed
  karte->GibFeld(0, 4, 0).MeldeAenderung();
  EXPECT_FALSE(IstWegFrei(fern, WEGREGEL::LAND));
}

TEST_F(WegsucheTest, RegelnEinzeln) {
  auto welt = BaueTestebenen({{"#=O-."}, {".#..#"}});
  struct FALL {
    POSITION p;
    bool strasse, land;
  } faelle[] = {
      {{0, 0, 0}, false, true},  {{1, 0, 0}, true, true},   {{2, 0, 0}, false, false},
      {{3, 0, 0}, false, false}, {{4, 0, 0}, false, false},
  };
  for (const FALL& f : faelle) {
    EXPECT_EQ(IstStrasseFrei(f.p), f.strasse) << f.p.x;
    EXPECT_EQ(IstLandFrei(f.p), f.land) << f.p.x;
    EXPECT_TRUE(IstPassierbar(f.p));
  }
  EXPECT_TRUE(SindEbenenVerbunden(POSITION(0, 0, 1), POSITION(0, 0, 0)));   // upper is sky
  EXPECT_FALSE(SindEbenenVerbunden(POSITION(1, 0, 0), POSITION(1, 0, 1)));  // upper is land
  EXPECT_TRUE(SindEbenenVerbunden(POSITION(2, 0, 0), POSITION(2, 0, 1)));
  EXPECT_FALSE(SindEbenenVerbunden(POSITION(0, 0, 1), POSITION(0, 0, 2)));  // outside
}

namespace {

// The search written out the plain way, with whole copied paths in the frontier.
std::deque<POSITION> Vergleichssuche(POSITION start, POSITION ziel, bool nurStrasse, int32_t max,
                                     bool alles) {
  std::map<std::tuple<int, int, int>, bool> markiert;
  auto erlaubt = [&](POSITION p) {
    if (alles) return true;
    return nurStrasse ? IstStrasseFrei(p) : IstLandFrei(p);
  };
  std::vector<std::deque<POSITION>> front{{start}};
  for (int32_t runde = 0; runde < max; ++runde) {
    std::vector<std::deque<POSITION>> neu;
    for (const auto& weg : front) {
      const POSITION q = weg.back();
      for (const POSITION& d : RICHTUNGEN) {
        POSITION m = q + d;
        if (alles) {
          if (m.z == ziel.z) {
            auto fertig = weg;
            fertig.push_back(ziel);
            return fertig;
          }
          if (ziel.z < m.z && SindEbenenVerbunden(m, POSITION(m.x, m.y, m.z - 1)))
            m.z -= 1;
          else if (ziel.z > m.z && SindEbenenVerbunden(m, POSITION(m.x, m.y, m.z + 1)))
            m.z += 1;
        }
        if (!karte->IstGueltig(m)) continue;
        if (m == ziel) {
          auto fertig = weg;
          fertig.push_back(m);
          return fertig;
        }
        if (markiert[{m.x, m.y, m.z}]) continue;
        markiert[{m.x, m.y, m.z}] = true;
        if (erlaubt(m)) {
          auto laenger = weg;
          laenger.push_back(m);
          neu.push_back(laenger);
        }
      }
    }
    front = std::move(neu);
  }
  return {};
}

}  // namespace

TEST_F(WegsucheTest, GleichtDerSucheMitKopiertenWegen) {
  SetzeZufall(31);
  const char zeichen[] = "..##==o";
  int gefunden = 0;
  for (int runde = 0; runde < 300; ++runde) {
    const int breite = 4 + Zufall() % 14, hoehe = 4 + Zufall() % 14, ebenen = 1 + Zufall() % 3;
    std::vector<std::vector<std::string>> karteZeilen;
    for (int e = 0; e < ebenen; ++e) karteZeilen.push_back(Zufallsebene(breite, hoehe, zeichen));
    BaueTestebenen(karteZeilen);
    auto zufallsort = [&] { return POSITION(Zufall() % breite, Zufall() % hoehe, Zufall() % ebenen); };
    const POSITION start = zufallsort();
    const POSITION ziel = runde % 10 == 0 ? start : zufallsort();
    const int modus = Zufall() % 3;
    const int32_t max = 1 + Zufall() % 30;
    const bool nurStrasse = modus == 0, alles = modus == 2;
    WEG weg = FindeWeg(start, ziel, alles ? WEGREGEL::ALLES : (nurStrasse ? WEGREGEL::STRASSE : WEGREGEL::LAND), max);
    gefunden += !weg.empty();
    EXPECT_EQ(static_cast<std::deque<POSITION>&>(weg), Vergleichssuche(start, ziel, nurStrasse, max, alles))
        << "Runde " << runde;
  }
  EXPECT_GT(gefunden, 100);  // the comparison covers found paths, not only failures
}

// The flood answers what FindeWeg answers, from the start and (road and land) back to it,
// and gives the path the search back to the start finds: on random maps with every field
// asked, in random order, once without a search between the questions (the flood grows
// round by round) and once with one (it begins anew), and fields outside the map. Goals on
// buildings, the start itself and limits from 0 on are among them; under ALLES the flood
// searches.
TEST_F(WegsucheTest, FlutGleichtDerSucheVonBeidenEnden) {
  SetzeZufall(57);
  const char zeichen[] = "..##==oO";
  int erreicht = 0, verfehlt = 0, startErreicht = 0;
  for (int runde = 0; runde < 200; ++runde) {
    const int breite = 3 + Zufall() % 12, hoehe = 3 + Zufall() % 12;
    BaueTestwelt(Zufallsebene(breite, hoehe, zeichen));
    const POSITION start(Zufall() % breite, Zufall() % hoehe, 0);
    const WEGREGEL regel = runde % 10 == 9 ? WEGREGEL::ALLES
                           : Zufall() % 2    ? WEGREGEL::STRASSE
                                             : WEGREGEL::LAND;
    const int32_t max = Zufall() % 4 == 0 ? Zufall() % 3 : Zufall() % 25;
    std::vector<POSITION> ziele{POSITION(-1, 0, 0), POSITION(breite, hoehe - 1, 0),
                                POSITION(0, 0, 1)};
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x) ziele.push_back(POSITION(x, y, 0));
    for (size_t i = ziele.size(); i > 1; --i) std::swap(ziele[i - 1], ziele[Zufall() % i]);

    WEGFLUT ungestoert(start, regel, max), gestoert(start, regel, max), rueckwege(start, regel, max);
    std::vector<bool> antworten;
    std::vector<WEG> zurueck;
    for (const POSITION& ziel : ziele) antworten.push_back(ungestoert.Erreicht(ziel));
    for (const POSITION& ziel : ziele) zurueck.push_back(rueckwege.WegVon(ziel));
    for (size_t i = 0; i < ziele.size(); ++i) {
      const POSITION ziel = ziele[i];
      SCOPED_TRACE(::testing::Message() << "Runde " << runde << " Ziel " << ziel.x << "," << ziel.y
                                        << "," << ziel.z);
      const bool hin = !FindeWeg(start, ziel, regel, max).empty();
      EXPECT_EQ(antworten[i], hin);
      EXPECT_EQ(gestoert.Erreicht(ziel), hin);  // a search ran since its last question
      if (regel != WEGREGEL::ALLES && karte->IstGueltig(ziel)) {
        const WEG rueck = FindeWeg(ziel, start, regel, max);
        EXPECT_EQ(!rueck.empty(), hin);
        // The flood's path back is the search's, field for field.
        EXPECT_EQ(static_cast<const std::deque<POSITION>&>(zurueck[i]), static_cast<const std::deque<POSITION>&>(rueck));
        EXPECT_EQ(zurueck[i].geprueftInsel, rueck.geprueftInsel);
        EXPECT_EQ(zurueck[i].geprueftStand, rueck.geprueftStand);
      }
      (hin ? erreicht : verfehlt) += 1;
      startErreicht += hin && ziel == start;
    }
  }
  // Both answers are common, and the start is reached through a neighbour now and then.
  EXPECT_GT(erreicht, 2000);
  EXPECT_GT(verfehlt, 2000);
  EXPECT_GT(startErreicht, 10);
}

// A flood grows only as far as its questions need and never past one whole search: asking
// every field costs what one search for an unreachable goal costs. The start (a building)
// is reached from its neighbour.
TEST_F(WegsucheTest, FlutWaechstNurSoWeitWieGefragt) {
  BaueTestwelt({"O" + std::string(59, '=')});
  const uint64_t vorher = aufwand.wegfelder;
  WEGFLUT flut(POSITION(0, 0, 0), WEGREGEL::STRASSE, 40);
  EXPECT_TRUE(flut.Erreicht(POSITION(3, 0, 0)));
  EXPECT_EQ(aufwand.wegfelder - vorher, 3u);  // three rounds of one field each
  for (int32_t x = 0; x < 60; ++x) EXPECT_EQ(flut.Erreicht(POSITION(x, 0, 0)), x <= 40) << x;
  const uint64_t flutfelder = aufwand.wegfelder - vorher;
  EXPECT_TRUE(FindeWeg(POSITION(0, 0, 0), POSITION(41, 0, 0), WEGREGEL::STRASSE, 40).empty());
  EXPECT_EQ(flutfelder, aufwand.wegfelder - vorher - flutfelder);
}

// The tree kept from one flood answers every search from its start and to it, field for
// field, through changes of the map between the questions (each with its change mark, as
// play makes them, one to three at a time): a field that becomes passable, one that is
// blocked, a building that goes, land that grows, and a question from another start. The
// changes fall near the start (within its steps), anywhere on the layer, or on the layer
// above; the tree grows anew only for those within its reach.
TEST_F(WegsucheTest, BaumGleichtDerSucheUeberAenderungenHinweg) {
  SetzeZufall(91);
  const char zeichen[] = "..##==oO";
  int erreicht = 0, verfehlt = 0, umgeschlagen = 0, nah = 0, fern = 0;
  for (int runde = 0; runde < 120; ++runde) {
    const int breite = 3 + Zufall() % 20, hoehe = 3 + Zufall() % 20;
    std::vector<std::vector<std::string>> ebenen;
    for (int e = 0; e < 2; ++e) ebenen.push_back(Zufallsebene(breite, hoehe, zeichen));
    BaueTestebenen(ebenen);
    const WEGREGEL regel = runde % 10 == 9 ? WEGREGEL::ALLES
                           : Zufall() % 2    ? WEGREGEL::STRASSE
                                             : WEGREGEL::LAND;
    const int32_t max = Zufall() % 4 == 0 ? Zufall() % 3 : Zufall() % 16;
    WEGBAUM baum(regel, max);
    POSITION start(Zufall() % breite, Zufall() % hoehe, 0);
    std::vector<bool> vorher(breite * hoehe, false);
    for (int schritt = 0; schritt < 8; ++schritt) {
      for (int y = -1; y <= hoehe; ++y)
        for (int x = -1; x <= breite; ++x) {
          const POSITION ziel(x, y, 0);
          SCOPED_TRACE(::testing::Message() << "Runde " << runde << " Schritt " << schritt << " Ziel "
                                            << x << "," << y);
          const WEG hin = FindeWeg(start, ziel, regel, max);
          EXPECT_EQ(baum.Erreicht(start, ziel), !hin.empty());
          const WEG nach = baum.WegNach(start, ziel);
          EXPECT_EQ(static_cast<const std::deque<POSITION>&>(nach), static_cast<const std::deque<POSITION>&>(hin));
          EXPECT_EQ(nach.geprueftInsel, hin.geprueftInsel);
          EXPECT_EQ(nach.geprueftStand, hin.geprueftStand);
          if (karte->IstGueltig(ziel) && regel != WEGREGEL::ALLES) {
            const WEG rueck = FindeWeg(ziel, start, regel, max);
            const WEG von = baum.WegVon(start, ziel);
            EXPECT_EQ(static_cast<const std::deque<POSITION>&>(von), static_cast<const std::deque<POSITION>&>(rueck));
            EXPECT_EQ(von.geprueftInsel, rueck.geprueftInsel);
            EXPECT_EQ(von.geprueftStand, rueck.geprueftStand);
            const size_t i = static_cast<size_t>(y * breite + x);
            if (schritt > 0 && vorher[i] != !hin.empty()) ++umgeschlagen;
            vorher[i] = !hin.empty();
          }
          (hin.empty() ? verfehlt : erreicht) += 1;
        }
      // Changes of the map, or now and then another start.
      for (int aenderung = 1 + Zufall() % 3; aenderung > 0; --aenderung) {
        POSITION p(Zufall() % breite, Zufall() % hoehe, Zufall() % 6 == 0 ? 1 : 0);
        if (p.z == 0 && Zufall() % 2) {  // near the start
          const int32_t weite = max + 1;
          p.x = std::clamp<int32_t>(start.x + static_cast<int32_t>(Zufall() % (2 * weite + 1)) - weite, 0, breite - 1);
          p.y = std::clamp<int32_t>(start.y + static_cast<int32_t>(Zufall() % (2 * weite + 1)) - weite, 0, hoehe - 1);
        }
        FELD& f = karte->GibFeld(p);
        switch (Zufall() % 5) {
          case 0: f.flags |= FELD_LAND | FELD_STRASSE; f.objekt = nullptr; break;  // a road
          case 1: f.objekt = f.IstLand() ? Platzhalterobjekt() : nullptr; break;  // a building
          case 2: f.objekt = nullptr; break;                                       // demolished
          case 3: f.flags |= FELD_LAND; break;                                     // a shore
          default: start = POSITION(Zufall() % breite, Zufall() % hoehe, 0); continue;
        }
        f.MeldeAenderung();
        (p.z == start.z && std::abs(p.x - start.x) + std::abs(p.y - start.y) < max ? nah : fern) += 1;
      }
    }
  }
  // Both answers are common, the changes turn answers both ways, and many fall beyond
  // the tree's reach as well as within it.
  EXPECT_GT(erreicht, 5000);
  EXPECT_GT(verfehlt, 5000);
  EXPECT_GT(umgeschlagen, 100);
  EXPECT_GT(nah, 300);
  EXPECT_GT(fern, 300);
}

// The tree floods once per change within its reach, whoever asks: every question after
// that, failed or not, is a lookup and the steps of its path. Its rounds walk the fields up
// to one step short of its limit: a change there floods it anew, one on the last round's
// fields (which it only marks), farther away or on another layer does not.
TEST_F(WegsucheTest, BaumFlutetEinmalJeAenderungInSeinerReichweite) {
  BaueTestebenen({{std::string(30, '='), std::string(30, '='), std::string(30, '=')},
                  {std::string(30, '='), std::string(30, '='), std::string(30, '=')}});
  WEGBAUM baum(WEGREGEL::STRASSE, 10);
  const POSITION start(0, 1, 0), fern(29, 1, 0), nah(5, 1, 0);
  uint64_t vorher = aufwand.wegfelder;
  EXPECT_FALSE(baum.Erreicht(start, fern));
  const uint64_t flut = aufwand.wegfelder - vorher;
  EXPECT_GT(flut, 20u);
  vorher = aufwand.wegfelder;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_TRUE(baum.WegNach(start, fern).empty());
    EXPECT_TRUE(baum.WegVon(start, fern).empty());
  }
  EXPECT_EQ(aufwand.wegfelder - vorher, 0u);
  EXPECT_EQ(baum.WegVon(start, nah).size(), 6u);
  EXPECT_EQ(aufwand.wegfelder - vorher, 5u);
  const struct {
    POSITION feld;
    bool flutet;
  } faelle[] = {
      {POSITION(20, 0, 0), false},  // 21 steps away
      {POSITION(0, 1, 1), false},   // on the start's field, a layer up
      {POSITION(9, 0, 0), false},   // 10 steps: reached in the last round, not walked
      {POSITION(10, 1, 0), false},  // the same
      {POSITION(8, 0, 0), true},    // 9 steps: walked
      {POSITION(0, 1, 0), true},    // the start's own field
  };
  for (const auto& [feld, flutet] : faelle) {
    SCOPED_TRACE(::testing::Message() << feld.x << "," << feld.y << "," << feld.z);
    karte->GibFeld(feld).MeldeAenderung();
    vorher = aufwand.wegfelder;
    EXPECT_EQ(baum.WegNach(start, nah).size(), 6u);
    EXPECT_FALSE(baum.Erreicht(start, fern));
    EXPECT_EQ(aufwand.wegfelder - vorher, (flutet ? flut : 0) + 5);
  }
  // Several changes far off and then one near: one flood.
  for (int i = 0; i < 50; ++i) karte->GibFeld(POSITION(29, i % 3, i % 2)).MeldeAenderung();
  karte->GibFeld(POSITION(3, 2, 0)).MeldeAenderung();
  for (int i = 0; i < 50; ++i) karte->GibFeld(POSITION(29, i % 3, i % 2)).MeldeAenderung();
  vorher = aufwand.wegfelder;
  EXPECT_FALSE(baum.Erreicht(start, fern));
  EXPECT_FALSE(baum.Erreicht(start, fern));
  EXPECT_EQ(aufwand.wegfelder - vorher, flut);
}

// A building changes every field of its footprint, with one change mark on the field it is
// set at or cleared from: a tree sees its fields within reach though that field lies
// beyond.
TEST_F(WegsucheTest, BaumSiehtJedesFeldEinerGrundflaeche) {
  BaueTestwelt({std::string(20, '='), std::string(20, '=')});
  WEGBAUM baum(WEGREGEL::STRASSE, 10);
  const POSITION start(0, 0, 0), ziel(10, 0, 0);
  ASSERT_TRUE(baum.Erreicht(start, ziel));
  // Set at (14, 0) reaching back over (11..13, 0) and two rows: the way along both is cut.
  ASSERT_TRUE(karte->SetzeObjekt(POSITION(12, 0, 0), Platzhalterobjekt(), POSITION(-4, 2, 0)));
  EXPECT_FALSE(baum.Erreicht(start, ziel));
  EXPECT_EQ(baum.WegVon(start, POSITION(9, 1, 0)).size(), 0u);
  // Cleared from its far field (11, 1), 12 steps away: the way is open again.
  ASSERT_TRUE(karte->SetzeObjekt(POSITION(11, 1, 0), nullptr));
  EXPECT_TRUE(baum.Erreicht(start, ziel));
  EXPECT_EQ(baum.WegNach(start, ziel).size(), 11u);
}

// The chronicle keeps KARTENCHRONIK_MAX changes: a tree asked after more than it holds
// grows anew, and so does one asked on a new map; each answers as the search does.
TEST_F(WegsucheTest, BaumWaechstNeuWoDieChronikNichtZurueckreicht) {
  BaueTestwelt({std::string(40, '='), std::string(40, '=')});
  WEGBAUM baum(WEGREGEL::STRASSE, 10);
  const POSITION start(0, 0, 0), ziel(9, 1, 0);
  ASSERT_TRUE(baum.Erreicht(start, ziel));
  for (size_t i = 0; i < KARTENCHRONIK_MAX / 2; ++i) karte->GibFeld(39, 1, 0).MeldeAenderung();
  uint64_t vorher = aufwand.wegfelder;
  EXPECT_TRUE(baum.Erreicht(start, ziel));
  EXPECT_EQ(aufwand.wegfelder, vorher);  // the chronicle reached back
  for (size_t i = 0; i <= KARTENCHRONIK_MAX; ++i) karte->GibFeld(39, 1, 0).MeldeAenderung();
  karte->GibFeld(5, 0, 0).flags = 0;  // unmarked: only a tree grown anew sees it
  vorher = aufwand.wegfelder;
  EXPECT_FALSE(baum.Erreicht(start, POSITION(9, 0, 0)));
  EXPECT_GT(aufwand.wegfelder, vorher);
  karte->GibFeld(5, 0, 0).MeldeAenderung();
  EXPECT_EQ(baum.WegNach(start, ziel).size(), 11u);
  // A new map of the same rows, the way cut without a change mark.
  BaueTestwelt({std::string(40, '='), "======." + std::string(33, '=')});
  karte->GibFeld(5, 0, 0).flags = 0;
  EXPECT_FALSE(baum.Erreicht(start, ziel));
  EXPECT_FALSE(baum.Erreicht(start, POSITION(9, 0, 0)));
}

// The probe every test runs with finds an answer of a tree that the map has left behind:
// a field changed without its change mark.
TEST_F(WegsucheTest, ProbeFindetVeralteteAntwort) {
  BaueTestwelt({"S====#====Z"});
  WEGBAUM baum(WEGREGEL::STRASSE, 20);
  const POSITION s(0, 0, 0), z(10, 0, 0);
  ASSERT_TRUE(wegbaumprobe.an);
  const WEGBAUMPROBE vorher = wegbaumprobe;
  EXPECT_FALSE(baum.Erreicht(s, z));
  EXPECT_EQ(wegbaumprobe.abweichungen, vorher.abweichungen);
  karte->GibFeld(5, 0, 0).flags |= FELD_STRASSE;  // no MeldeAenderung
  EXPECT_TRUE(baum.WegNach(s, z).empty());
  EXPECT_FALSE(baum.Erreicht(s, z));
  EXPECT_EQ(wegbaumprobe.abweichungen, vorher.abweichungen + 2);
  karte->GibFeld(5, 0, 0).MeldeAenderung();
  EXPECT_EQ(baum.WegNach(s, z).size(), 11u);
  EXPECT_EQ(baum.WegVon(s, z).size(), 11u);
  EXPECT_EQ(wegbaumprobe.abweichungen, vorher.abweichungen + 2);
  wegbaumprobe.abweichungen = vorher.abweichungen;  // found on purpose
}

// Beyond the bound of entries the tree used longest ago gives up its fields: asked again,
// it floods anew and answers as before; the ones used since keep theirs. Within the bound
// any number of trees keep theirs, asked in turn.
TEST_F(WegsucheTest, UeberDerGrenzeFlutetDerAeltesteBaumNeu) {
  BaueTestwelt({std::string(40, '='), std::string(40, '=')});
  WEGBAUM probe(WEGREGEL::STRASSE, 30);
  EXPECT_TRUE(probe.Erreicht(POSITION(0, 0, 0), POSITION(20, 1, 0)));
  const size_t je = probe.GibEintraege();
  SetzeBaumeintraegeMax(301 * je);
  std::vector<std::unique_ptr<WEGBAUM>> baeume;
  for (size_t i = 0; i < 300; ++i) {
    baeume.push_back(std::make_unique<WEGBAUM>(WEGREGEL::STRASSE, 30));
    EXPECT_TRUE(baeume.back()->Erreicht(POSITION(0, 0, 0), POSITION(20, 1, 0)));
  }
  uint64_t vorher = aufwand.wegfelder;
  for (auto& baum : baeume) EXPECT_TRUE(baum->Erreicht(POSITION(0, 0, 0), POSITION(20, 1, 0)));
  EXPECT_EQ(aufwand.wegfelder, vorher);  // all kept their fields
  baeume.clear();
  SetzeBaumeintraegeMax(256 * je);  // the probe and the first go
  for (size_t i = 0; i <= 256; ++i) {
    baeume.push_back(std::make_unique<WEGBAUM>(WEGREGEL::STRASSE, 30));
    EXPECT_TRUE(baeume.back()->Erreicht(POSITION(0, 0, 0), POSITION(20, 1, 0)));
  }
  vorher = aufwand.wegfelder;
  EXPECT_TRUE(baeume.back()->Erreicht(POSITION(0, 0, 0), POSITION(20, 1, 0)));
  EXPECT_TRUE(baeume[1]->Erreicht(POSITION(0, 0, 0), POSITION(20, 1, 0)));
  EXPECT_EQ(aufwand.wegfelder, vorher);  // both kept their fields
  EXPECT_EQ(baeume[0]->WegNach(POSITION(0, 0, 0), POSITION(20, 1, 0)).size(), 22u);
  EXPECT_GT(aufwand.wegfelder - vorher, 40u);  // flooded anew
  EXPECT_FALSE(baeume[0]->Erreicht(POSITION(0, 0, 0), POSITION(39, 1, 0)));
  SetzeBaumeintraegeMax(0);
}

// The search numbers wrap after 2^32 - 1 searches: every mark of the map is cleared then
// and the numbers begin at 1 again, for 0 is the mark of a field no search has reached.
// A search, a flood and a tree begun at the wrap find their paths on a new map, a search
// after it walks over fields that a search before it marked with the same number, and a
// flood begun before it under the number the search after it gets begins anew.
TEST_F(WegsucheTest, SuchnummernLaufenUeber) {
  const std::vector<std::string> reihe{std::string(30, '=')};
  const POSITION s(0, 0, 0), z(20, 0, 0), fern(29, 0, 0), draussen(-1, 0, 0);
  BaueTestwelt(reihe);
  SetzeSuchnummer(UINT32_MAX);
  EXPECT_EQ(FindeWeg(s, z, WEGREGEL::STRASSE, 30).size(), 21u);

  BaueTestwelt(reihe);
  SetzeSuchnummer(UINT32_MAX);
  WEGFLUT flut(s, WEGREGEL::STRASSE, 10);
  EXPECT_FALSE(flut.Erreicht(fern));
  EXPECT_TRUE(flut.Erreicht(POSITION(10, 0, 0)));
  EXPECT_EQ(flut.WegVon(POSITION(10, 0, 0)).size(), 11u);

  BaueTestwelt(reihe);
  SetzeSuchnummer(UINT32_MAX);
  WEGBAUM baum(WEGREGEL::STRASSE, 30);
  EXPECT_TRUE(baum.Erreicht(s, z));
  EXPECT_EQ(baum.WegNach(s, z).size(), 21u);

  // The row marked by search 1; the two after the wrap get 1 and 2.
  BaueTestwelt(reihe);
  SetzeSuchnummer(0);
  ASSERT_TRUE(FindeWeg(s, draussen, WEGREGEL::STRASSE, 75).empty());
  SetzeSuchnummer(UINT32_MAX);
  EXPECT_EQ(FindeWeg(s, POSITION(2, 0, 0), WEGREGEL::STRASSE, 75).size(), 3u);
  EXPECT_EQ(FindeWeg(s, z, WEGREGEL::STRASSE, 75).size(), 21u);

  // A flood under number 1, the row marked by the search after the wrap under 1 as well.
  BaueTestwelt(reihe);
  SetzeSuchnummer(0);
  WEGFLUT alte(s, WEGREGEL::STRASSE, 5);
  EXPECT_TRUE(alte.Erreicht(POSITION(2, 0, 0)));
  SetzeSuchnummer(UINT32_MAX);
  ASSERT_TRUE(FindeWeg(fern, draussen, WEGREGEL::STRASSE, 75).empty());
  EXPECT_FALSE(alte.Erreicht(z));
  EXPECT_TRUE(alte.Erreicht(POSITION(5, 0, 0)));
}

// Walkers searching to one goal: every answer is the search's path (its fields and the
// island's change count it remembers), through changes of the map near the goal and far
// from it; and a crowd searching in vain for a goal beyond its reach costs about one tree
// from the goal, not a whole search each.
TEST_F(WegsucheTest, SuchenZuEinemZielTeilenDenBaum) {
  SetzeZufall(17);
  const char zeichen[] = "..##====oO";
  for (int runde = 0; runde < 40; ++runde) {
    const int breite = 5 + Zufall() % 30, hoehe = 5 + Zufall() % 30;
    BaueTestwelt(Zufallsebene(breite, hoehe, zeichen));
    const WEGREGEL regel = Zufall() % 2 ? WEGREGEL::STRASSE : WEGREGEL::LAND;
    const int32_t max = 1 + Zufall() % 12;
    const POSITION ziel(Zufall() % breite, Zufall() % hoehe, 0);
    for (int k = 0; k < 300; ++k) {
      if (k % 50 == 49) {
        // A change near the goal, or anywhere.
        const POSITION p = k % 100 == 49 ? ziel + RICHTUNGEN[Zufall() % 4]
                                         : POSITION(Zufall() % breite, Zufall() % hoehe, 0);
        if (karte->IstGueltig(p)) {
          FELD& f = karte->GibFeld(p);
          f.MeldeAenderung();
          f.flags ^= FELD_STRASSE;
        }
      }
      const POSITION start(Zufall() % breite, Zufall() % hoehe, 0);
      SCOPED_TRACE(::testing::Message() << "Runde " << runde << " Suche " << k);
      const WEG geteilt = FindeWegZu(start, ziel, regel, max);
      const WEG gesucht = FindeWeg(start, ziel, regel, max);
      EXPECT_EQ(static_cast<const std::deque<POSITION>&>(geteilt), static_cast<const std::deque<POSITION>&>(gesucht));
      EXPECT_EQ(geteilt.geprueftInsel, gesucht.geprueftInsel);
      EXPECT_EQ(geteilt.geprueftStand, gesucht.geprueftStand);
    }
  }
  // 2,000 walkers on a road 100 fields long, their goal 150 fields away at its end.
  BaueTestwelt({std::string(250, '=')});
  const POSITION ziel(249, 0, 0);
  const uint64_t vorher = aufwand.wegfelder;
  for (int i = 0; i < 2000; ++i) EXPECT_TRUE(FindeWegZu(POSITION(i % 100, 0, 0), ziel, WEGREGEL::STRASSE, 75).empty());
  // Alone each search walks 75 fields: 150,000 in all. Shared, the searches walk until
  // they have cost as much as the largest tree (11,401 fields), then the tree its 75.
  EXPECT_LT(aufwand.wegfelder - vorher, 2u * 11401u);
}

// The small flood answers what FindeWeg answers, from either end, or that it does not know:
// on random maps with every field asked from a random start, under the road and the land
// rule, with budgets from none to more than the map. With room for the whole flood it
// always knows; with less it answers UNERREICHBAR exactly when its whole flood took no more
// fields than allowed. It leaves the fields' search marks as they were, so a flood begun
// before it answers on without beginning anew.
TEST_F(WegsucheTest, NahflutGleichtDerSucheOderWeissEsNicht) {
  SetzeZufall(77);
  const char zeichen[] = "..##===oO";
  int erreicht = 0, unerreichbar = 0, offen = 0, kurzUnerreichbar = 0;
  for (int runde = 0; runde < 150; ++runde) {
    const int breite = 3 + Zufall() % 12, hoehe = 3 + Zufall() % 12;
    BaueTestwelt(Zufallsebene(breite, hoehe, zeichen));
    const POSITION start(Zufall() % breite, Zufall() % hoehe, 0);
    const WEGREGEL regel = Zufall() % 2 ? WEGREGEL::STRASSE : WEGREGEL::LAND;
    const int32_t max = Zufall() % 4 == 0 ? Zufall() % 3 : Zufall() % 25;
    const size_t alle = static_cast<size_t>(breite * hoehe) + 1;
    std::vector<POSITION> ziele{POSITION(-1, 0, 0), POSITION(0, 0, 1)};
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x) ziele.push_back(POSITION(x, y, 0));

    // A flood half grown, and the marks of the map.
    WEGFLUT flut(start, regel, max);
    flut.Erreicht(ziele[2 + Zufall() % (ziele.size() - 2)]);
    std::vector<uint32_t> marken;
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x) marken.push_back(karte->GibFeld(x, y, 0).suchmarke);

    struct ANTWORT {
      NAHANTWORT ganz, knapp;
      uint64_t felder;
      size_t budget;
    };
    std::vector<ANTWORT> antworten;
    for (const POSITION& ziel : ziele) {
      ANTWORT a;
      const uint64_t vorher = aufwand.wegfelder;
      a.ganz = ErreichtNah(start, ziel, regel, max, alle);
      a.felder = aufwand.wegfelder - vorher;
      a.budget = Zufall() % (a.felder + 3);
      a.knapp = ErreichtNah(start, ziel, regel, max, a.budget);
      antworten.push_back(a);
    }
    size_t i = 0;
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x)
        ASSERT_EQ(karte->GibFeld(x, y, 0).suchmarke, marken[i++]) << "Runde " << runde;
    for (size_t j = 0; j < ziele.size(); ++j) EXPECT_EQ(antworten[j].ganz == NAHANTWORT::ERREICHT, flut.Erreicht(ziele[j]));

    for (size_t j = 0; j < ziele.size(); ++j) {
      const POSITION ziel = ziele[j];
      const ANTWORT& a = antworten[j];
      SCOPED_TRACE(::testing::Message() << "Runde " << runde << " Ziel " << ziel.x << "," << ziel.y
                                        << "," << ziel.z << " Budget " << a.budget);
      const bool hin = !FindeWeg(start, ziel, regel, max).empty();
      if (karte->IstGueltig(ziel)) {
        EXPECT_EQ(!FindeWeg(ziel, start, regel, max).empty(), hin);
      }
      EXPECT_EQ(a.ganz, hin ? NAHANTWORT::ERREICHT : NAHANTWORT::UNERREICHBAR);
      if (hin) {
        EXPECT_NE(a.knapp, NAHANTWORT::UNERREICHBAR);
      } else {
        EXPECT_EQ(a.knapp, a.felder <= a.budget ? NAHANTWORT::UNERREICHBAR : NAHANTWORT::OFFEN);
      }
      EXPECT_LE(a.felder, alle);
      (hin ? erreicht : unerreichbar) += 1;
      offen += a.knapp == NAHANTWORT::OFFEN;
      kurzUnerreichbar += a.knapp == NAHANTWORT::UNERREICHBAR && a.felder > 1;
    }
  }
  // Every answer is common, and floods of more than the start end within a budget.
  EXPECT_GT(erreicht, 1000);
  EXPECT_GT(unerreichbar, 1000);
  EXPECT_GT(offen, 500);
  EXPECT_GT(kurzUnerreichbar, 200);
}

// A building off the road ends its small flood after its own field, whatever lies beyond:
// asked whether it reaches a field of a large road area, it answers at the cost of one
// field. One on the road area does not know within a small budget, and asks nothing of ALLES.
TEST_F(WegsucheTest, NahflutEinesGebaeudesAbseitsDerStrasse) {
  std::vector<std::string> zeilen(60, std::string(60, '='));
  zeilen[30].replace(28, 3, "#o#");
  zeilen[29].replace(29, 1, "#");
  zeilen[31].replace(29, 1, "#");
  zeilen[10][10] = 'O';
  BaueTestwelt(zeilen);
  const POSITION abseits(29, 30, 0), aufDerStrasse(10, 10, 0), ziel(50, 50, 0);
  uint64_t vorher = aufwand.wegfelder;
  EXPECT_EQ(ErreichtNah(abseits, ziel, WEGREGEL::STRASSE, 75, 32), NAHANTWORT::UNERREICHBAR);
  EXPECT_EQ(aufwand.wegfelder - vorher, 1u);
  EXPECT_EQ(ErreichtNah(abseits, ziel, WEGREGEL::LAND, 75, 32), NAHANTWORT::OFFEN);
  vorher = aufwand.wegfelder;
  EXPECT_EQ(ErreichtNah(aufDerStrasse, ziel, WEGREGEL::STRASSE, 75, 32), NAHANTWORT::OFFEN);
  EXPECT_LE(aufwand.wegfelder - vorher, 32u);
  EXPECT_EQ(ErreichtNah(aufDerStrasse, POSITION(12, 11, 0), WEGREGEL::STRASSE, 75, 32), NAHANTWORT::ERREICHT);
  EXPECT_EQ(ErreichtNah(aufDerStrasse, ziel, WEGREGEL::ALLES, 75, 100000), NAHANTWORT::OFFEN);
}
