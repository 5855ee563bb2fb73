#include <gtest/gtest.h>

#include <functional>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "hilfe/welt.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

extern SPIELSTAND* spielstand;

namespace {

class KarteTest : public LeererOrdnerTest {
 protected:
  void TearDown() override {
    delete karte;
    karte = nullptr;
    // The test world makes the object list its islands keep their lists in.
    delete objektliste;
    objektliste = nullptr;
    delete spielstand;
    spielstand = nullptr;
    LeererOrdnerTest::TearDown();
  }
  FELD& F(int x, int y, int z = 0) { return karte->GibFeld(x, y, z); }
};

}  // namespace

TEST_F(KarteTest, GueltigNurInnerhalbDerKarte) {
  BaueTestebenen({{"....", "...."}, {"....", "...."}, {"....", "...."}});
  struct FALL {
    POSITION p;
    bool gueltig;
  } faelle[] = {
      {{0, 0, 0}, true}, {{3, 1, 2}, true}, {{4, 0, 0}, false}, {{0, 2, 0}, false},
      {{0, 0, 3}, false}, {{-1, 0, 0}, false}, {{0, -1, 0}, false}, {{0, 0, -1}, false},
  };
  for (const FALL& f : faelle)
    EXPECT_EQ(karte->IstGueltig(f.p), f.gueltig) << f.p.x << "," << f.p.y << "," << f.p.z;
}

TEST_F(KarteTest, IstFreiPrueftDasRechteckMitVorzeichen) {
  BaueTestwelt({
      "#######",
      "#######",
      "#######",
      "#######",
      "####o##",
      "#######",
      "...####",
  });
  struct FALL {
    POSITION ecke, groesse;
    bool frei;
  } faelle[] = {
      {{4, 4, 0}, {2, 2, 0}, false},   // (4, 4) carries a building
      {{2, 2, 0}, {2, 2, 0}, true},    // (2..3, 2..3)
      {{4, 3, 0}, {-2, 1, 0}, true},   // (2, 3) and (3, 3)
      {{5, 4, 0}, {-2, 1, 0}, false},  // (3, 4) and (4, 4)
      {{0, 5, 0}, {1, 2, 0}, false},   // (0, 6) is sky
      {{6, 0, 0}, {2, 1, 0}, false},   // (7, 0) lies outside
      {{0, 0, 0}, {-1, 1, 0}, false},  // (-1, 0) lies outside
      {{4, 4, 0}, {0, 3, 0}, true},    // size 0 tests nothing
      {{-9, -9, 0}, {3, 0, 0}, true},
  };
  for (const FALL& f : faelle)
    EXPECT_EQ(karte->IstFrei(f.ecke, f.groesse), f.frei)
        << "(" << f.ecke.x << "," << f.ecke.y << ") Groesse " << f.groesse.x << "x" << f.groesse.y;
}

TEST_F(KarteTest, SchluesselFuerSortierungUndZeichenreihenfolge) {
  BaueTestwelt(std::vector<std::string>{"..........", ".........."});
  EXPECT_EQ(karte->GibSortierschluessel(POSITION(3, 1, 0)), 13);
  EXPECT_EQ(karte->GibSortierschluessel(3.7, 1.5), 18);  // 10 * 1.5 + 3.7 = 18.7
  EXPECT_EQ(karte->GibZeichenschluessel(3.7, 1.5), 21);  // (10 - 3.7) + 15 = 21.3
  EXPECT_EQ(karte->GibZeichenschluessel(0.0, 0.0), 10);
}

TEST_F(KarteTest, FormenDerFelder) {
  auto welt = BaueTestwelt({
      "..=...#",
      "#-a#..#",
      "..=...#",
      ".......",
      "#......",
  });
  // Land with road: north and south road land, east a bridge (not counted): 16 + 1 + 4.
  // The field 'a' is plain land, so make it a road and a shore extension in turn.
  FELD& a = karte->GibFeld(welt['a']);
  a.SetzeStrasse(true, false);
  EXPECT_EQ(a.form, 21);
  a.SetzeUfer(true);
  a.Aktualisiere(false);
  EXPECT_EQ(a.form, 6);
  // A shore extension without road keeps its form.
  a.SetzeStrasse(false, false);
  EXPECT_EQ(a.form, 6);
  // Plain land: the mask of neighbours inside the map that are not land.
  EXPECT_EQ(F(3, 1).form, 1 | 2 | 4);          // (2, 1) is land to the west
  EXPECT_EQ(F(6, 0).form, 8);  // north and east outside, south land, west sky
  EXPECT_EQ(F(0, 4).form, 1 | 2);              // west and south outside
  // A bridge keeps the form it was given.
  EXPECT_EQ(F(1, 1).form, 1);
}

TEST_F(KarteTest, RaenderNachWestenUndSueden) {
  BaueTestwelt({
      "###.",
      "###.",
      "....",
  });
  // Columns: x 0 borders the map's west edge; row 1 borders the sky to the south.
  const bool rand[3][4] = {{true, false, false, false}, {true, true, true, false}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(F(x, y).IstRand(), rand[y][x]) << x << "," << y;
  EXPECT_FALSE(F(3, 0).IstRand());  // sky never gets the bit
}

TEST_F(KarteTest, StrasseFrischtNachbarnAufUndZaehltAenderungen) {
  auto welt = BaueTestwelt({
      ".....",
      ".=a=.",
      "..#..",
      ".....",
  });
  FELD& a = karte->GibFeld(welt['a']);
  INSEL* insel = a.insel;
  ASSERT_NE(insel, karte->ebenen[0]->Himmel());
  EXPECT_EQ(F(1, 1).form, 16);  // its neighbour is not a road yet
  kartegeaendert = false;
  a.MeldeAenderung();  // what the road tool does before the call
  a.SetzeStrasse(true, true);
  EXPECT_EQ(a.form, 16 + 2 + 8);
  EXPECT_EQ(F(1, 1).form, 16 + 2);
  EXPECT_EQ(F(3, 1).form, 16 + 8);
  EXPECT_EQ(F(2, 2).form, 2 | 4 | 8);  // plain land: the sky around it, unchanged
  // One mark of the caller plus one per neighbour refreshed; north is sky.
  EXPECT_EQ(insel->aenderungen, 1 + 3);
  EXPECT_EQ(karte->ebenen[0]->Himmel()->aenderungen, 1);
  EXPECT_TRUE(kartegeaendert);

  a.SetzeStrasse(false, true);
  EXPECT_EQ(F(1, 1).form, 16);
  EXPECT_EQ(a.form, 1);  // plain land again: sky to the north
}

TEST_F(KarteTest, StrasseBeimLadenOhneFormen) {
  spielstand = new SPIELSTAND();
  auto welt = BaueTestwelt({".a#."});
  spielstand->wirdGeladen = true;
  FELD& a = karte->GibFeld(welt['a']);
  const int32_t vorher = a.form;
  a.SetzeStrasse(true, true);
  EXPECT_TRUE(a.IstStrasse());
  EXPECT_EQ(a.form, vorher);
  EXPECT_EQ(a.insel->aenderungen, 0);
}

TEST_F(KarteTest, ObjektBelegtDieGrundflaecheMitEinerMarke) {
  BaueTestwelt({
      "#####",
      "#####",
      "#####",
  });
  INSEL* insel = F(0, 0).insel;
  BASISOBJEKT* haus = Platzhalterobjekt();
  EXPECT_TRUE(karte->SetzeObjekt(POSITION(1, 1, 0), haus, POSITION(2, 2, 0)));
  EXPECT_EQ(insel->aenderungen, 1);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y)
      EXPECT_EQ(F(x, y).objekt, (x >= 1 && x <= 2 && y >= 1) ? haus : nullptr) << x << "," << y;

  // Clearing from any field of the footprint frees all of it.
  EXPECT_TRUE(karte->SetzeObjekt(POSITION(2, 2, 0), nullptr));
  EXPECT_EQ(insel->aenderungen, 2);
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(F(x, y).objekt, nullptr);

  // Negative sizes extend toward smaller x and y.
  EXPECT_TRUE(karte->SetzeObjekt(POSITION(2, 2, 0), haus, POSITION(-2, -1, 0)));
  EXPECT_EQ(F(0, 1).objekt, haus);
  EXPECT_EQ(F(1, 1).objekt, haus);
  EXPECT_EQ(F(2, 1).objekt, nullptr);
  EXPECT_EQ(F(0, 2).objekt, nullptr);
}

TEST_F(KarteTest, ObjektUeberschreibtKeinAnderes) {
  BaueTestwelt({
      "##o##",
      "#####",
  });
  char anderes;
  BASISOBJEKT* haus = reinterpret_cast<BASISOBJEKT*>(&anderes);
  EXPECT_FALSE(karte->SetzeObjekt(POSITION(1, 0, 0), haus, POSITION(2, 2, 0)));
  EXPECT_EQ(F(1, 0).objekt, nullptr);
  EXPECT_EQ(F(2, 0).objekt, Platzhalterobjekt());
  EXPECT_FALSE(karte->SetzeObjekt(POSITION(4, 1, 0), haus, POSITION(2, 1, 0)));  // off the map
  EXPECT_EQ(F(4, 1).objekt, nullptr);
  EXPECT_TRUE(karte->SetzeObjekt(POSITION(3, 0, 0), haus, POSITION(2, 2, 0)));
  // Removing one building leaves its neighbour standing.
  EXPECT_TRUE(karte->SetzeObjekt(POSITION(3, 1, 0), nullptr));
  EXPECT_EQ(F(2, 0).objekt, Platzhalterobjekt());
  EXPECT_EQ(F(4, 0).objekt, nullptr);
}

TEST_F(KarteTest, InselnSindVierfachZusammenhaengend) {
  BaueTestwelt({
      "##..#",
      "#..#.",
      "...##",
      "#####",
  });
  EBENE& e = *karte->ebenen[0];
  // Sky first; then by the first field in column order: (0,0), (0,3) joins (3,1) and
  // (3..4,2) through row 3, (4,0) stands alone (diagonal to (3,1)).
  ASSERT_EQ(e.inseln.size(), 4u);
  EXPECT_EQ(F(0, 0).insel, e.inseln[1].get());
  EXPECT_EQ(F(1, 0).insel, e.inseln[1].get());
  EXPECT_EQ(F(0, 1).insel, e.inseln[1].get());
  EXPECT_EQ(F(0, 3).insel, e.inseln[2].get());
  EXPECT_EQ(F(3, 1).insel, e.inseln[2].get());
  EXPECT_EQ(F(4, 0).insel, e.inseln[3].get());
  EXPECT_EQ(e.inseln[0]->felder.size(), 8u);
  EXPECT_EQ(e.inseln[2]->felder.size(), 8u);
  for (const auto& i : e.inseln) {
    for (FELD* f : i->felder) EXPECT_EQ(f->insel, i.get());
    EXPECT_EQ(i->vorrat[0][KORN], 5 * static_cast<int32_t>(i->felder.size()));
    EXPECT_EQ(i->anfangsvorrat[0][ZEITSPULE], 5 * static_cast<int32_t>(i->felder.size()));
  }
}

TEST_F(KarteTest, FlutfuellungBesuchtWieDieRekursion) {
  // A random map whose land forms winding islands; the explicit stack must take the
  // fields in the same order as the depth-first recursion.
  const int N = 40;
  std::vector<std::string> zeilen(N, std::string(N, '.'));
  SetzeZufall(7);
  for (auto& z : zeilen)
    for (char& c : z) c = Zufall() % 100 < 62 ? '#' : '.';
  BaueTestwelt(zeilen);
  EBENE& e = *karte->ebenen[0];
  std::vector<std::vector<bool>> genommen(N, std::vector<bool>(N, false));
  std::vector<FELD*> erwartet;
  std::function<void(int, int)> fuelle = [&](int x, int y) {
    if (!F(x, y).IstLand() || genommen[x][y]) return;
    genommen[x][y] = true;
    erwartet.push_back(&F(x, y));
    for (const POSITION& d : RICHTUNGEN) {
      const int nx = x + d.x, ny = y + d.y;
      if (nx >= 0 && nx < N && ny >= 0 && ny < N) fuelle(nx, ny);
    }
  };
  size_t insel = 1;
  for (int x = 0; x < N; ++x)
    for (int y = 0; y < N; ++y)
      if (F(x, y).IstLand() && !genommen[x][y]) {
        erwartet.clear();
        fuelle(x, y);
        ASSERT_LT(insel, e.inseln.size());
        EXPECT_EQ(e.inseln[insel]->felder, erwartet) << "Insel " << insel;
        ++insel;
      }
  EXPECT_EQ(insel, e.inseln.size());
}

TEST_F(KarteTest, GrosseInselOhneTiefeRekursion) {
  const int N = 400;  // 160,000 fields in one island
  BaueTestwelt(std::vector<std::string>(N, std::string(N, '#')));
  ASSERT_EQ(karte->ebenen[0]->inseln.size(), 2u);
  EXPECT_EQ(karte->ebenen[0]->inseln[1]->felder.size(), static_cast<size_t>(N * N));
}

TEST_F(KarteTest, NimmFeldBeimLadenOhneVorrat) {
  spielstand = new SPIELSTAND();
  BaueTestwelt({"#."});
  spielstand->wirdGeladen = true;
  INSEL* insel = F(0, 0).insel;
  insel->NimmFeld(&F(1, 0));
  EXPECT_EQ(F(1, 0).insel, insel);
  EXPECT_EQ(insel->felder.size(), 2u);
  EXPECT_EQ(insel->vorrat[0][KORN], 5);
}

// An island keeps its object lists in the object list.
class Insel : public ::testing::Test {
 protected:
  void SetUp() override { objektliste = new OBJEKTLISTE(); }
  void TearDown() override {
    delete objektliste;
    objektliste = nullptr;
  }
};

TEST_F(Insel, ZeitUndBoden) {
  INSEL insel(0);
  insel.vorrat[0][ZEITSPULE] = 100;
  insel.anfangsvorrat[0][ZEITSPULE] = 200;
  EXPECT_DOUBLE_EQ(insel.VerbraucheZeit(-115), 0.01);
  EXPECT_EQ(insel.vorrat[0][ZEITSPULE], -15);
  EXPECT_DOUBLE_EQ(insel.VerbraucheZeit(115), 0.5);
  EXPECT_DOUBLE_EQ(insel.VerbraucheZeit(0), 0.5);
  // Used up exactly, or to a crumb: the island still runs at the floor, never stands still.
  EXPECT_DOUBLE_EQ(insel.VerbraucheZeit(-100), 0.01);
  EXPECT_EQ(insel.vorrat[0][ZEITSPULE], 0);
  EXPECT_DOUBLE_EQ(insel.VerbraucheZeit(1), 0.01);
  EXPECT_DOUBLE_EQ(insel.VerbraucheZeit(99), 0.5);

  insel.vorrat[0][KORN] = 30;
  insel.anfangsvorrat[0][KORN] = 40;
  EXPECT_DOUBLE_EQ(insel.VerbraucheBoden(0), 0.75);
  EXPECT_DOUBLE_EQ(insel.VerbraucheBoden(-31), 0.0);
  EXPECT_EQ(insel.vorrat[0][KORN], -1);

  // A damaged save with no initial reserve gives a neutral factor, not a division by 0.
  INSEL leer(0);
  EXPECT_DOUBLE_EQ(leer.VerbraucheZeit(0), 1.0);
  EXPECT_DOUBLE_EQ(leer.VerbraucheBoden(0), 1.0);
}

TEST_F(Insel, Energie) {
  INSEL insel(0);
  EXPECT_FALSE(insel.IstEnergieKnapp());
  EXPECT_TRUE(insel.BilanziereEnergie(10, 12));
  EXPECT_TRUE(insel.IstEnergieKnapp());  // 12 < 12.5
  EXPECT_FALSE(insel.BilanziereEnergie(3, 0));
  EXPECT_TRUE(insel.BilanziereEnergie(-13, 3));
  EXPECT_FALSE(insel.IstEnergieKnapp());
  EXPECT_EQ(insel.energieBedarf, 0);
  EXPECT_EQ(insel.energieAngebot, 15);
}

TEST_F(Insel, FoerdereVonUntenNachOben) {
  SetzeZufall(1);
  INSEL insel(0);
  insel.vorrat[0][KOHLE] = insel.anfangsvorrat[0][KOHLE] = 10;
  insel.vorrat[2][KOHLE] = insel.anfangsvorrat[2][KOHLE] = 10;
  insel.vorrat[1][KOHLE] = -4;
  // Full strata always yield, the deepest reachable first.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(insel.Foerdere(KOHLE, 3));
  EXPECT_EQ(insel.vorrat[2][KOHLE], 5);
  EXPECT_EQ(insel.vorrat[0][KOHLE], 10);
  // A mine reaching two strata skips the negative one and takes from the top.
  EXPECT_TRUE(insel.Foerdere(KOHLE, 2));
  EXPECT_EQ(insel.vorrat[0][KOHLE], 9);
  EXPECT_EQ(insel.vorrat[1][KOHLE], -4);
  EXPECT_FALSE(insel.Foerdere(GOLD, 3));
  EXPECT_FALSE(insel.Foerdere(99, 3));

  // Reserve 2 of 10: about 40 % of the attempts yield.
  int treffer = 0;
  for (int i = 0; i < 2000; ++i) {
    INSEL probe(0);
    probe.vorrat[0][GOLD] = 2;
    probe.anfangsvorrat[0][GOLD] = 10;
    if (probe.Foerdere(GOLD, 1)) ++treffer;
  }
  EXPECT_GT(treffer, 700);
  EXPECT_LT(treffer, 900);
}
