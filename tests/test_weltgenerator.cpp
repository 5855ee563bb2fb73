#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/start/aufbau.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "hilfe/welt.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

#include "core/globale.h"

namespace {

class GeneratorTest : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    spielstand = new SPIELSTAND();
    spielstand->wirdGeladen = false;
    objektliste = new OBJEKTLISTE();  // trees and rocks only where a test enters their classes
    objektliste->SetzeEbenen(3);
  }
  void TearDown() override {
    delete objektliste;
    objektliste = nullptr;
    delete karte;
    karte = nullptr;
    delete spielstand;
    spielstand = nullptr;
    LeererOrdnerTest::TearDown();
  }
  void Erzeuge(int breite, int hoehe, int insel, int rohstoffe, unsigned saat) {
    spielstand->Insel = insel;
    spielstand->Rohstoffe = rohstoffe;
    SetzeZufall(saat);
    karte = new KARTE();
    karte->Erstelle(breite, hoehe, 3);
  }
};

const WARE OHNE_VORKOMMEN[] = {HOLZ, BRETT, EISEN, MUENZE, ZALP_WARE, BROT, STAHL, WAFFE, MUNITION};

// Everything the generator promises of a finished world.
void PruefeInvarianten(KARTE& k) {
  for (int z = 0; z < k.anzahlEbenen; ++z) {
    EBENE& e = *k.ebenen[z];
    SCOPED_TRACE("Ebene " + std::to_string(z));
    ASSERT_FALSE(e.inseln.empty());
    INSEL* himmel = e.Himmel();
    size_t felderInInseln = 0;
    for (const auto& insel : e.inseln) felderInInseln += insel->felder.size();
    EXPECT_EQ(felderInInseln, static_cast<size_t>(k.breite) * k.hoehe);

    for (int x = 0; x < k.breite; ++x)
      for (int y = 0; y < k.hoehe; ++y) {
        FELD& f = e.Feld(x, y);
        ASSERT_NE(f.insel, nullptr) << x << "," << y;
        EXPECT_EQ(f.insel == himmel, !f.IstLand()) << x << "," << y;
        EXPECT_EQ(f.x, x);
        EXPECT_EQ(f.y, y);
        EXPECT_EQ(f.z, z);
        EXPECT_FALSE(f.IstStrasse() || f.IstUfer() || (f.flags & FELD_FREI3));
        if (!f.IstLand()) {
          EXPECT_FALSE(f.IstRand());
          EXPECT_EQ(f.form, 0);
          continue;
        }
        // Land next to land belongs to the same island: islands are whole pieces.
        int himmelmaske = 0;
        for (int d = 0; d < 4; ++d) {
          const POSITION n = POSITION(x, y, z) + RICHTUNGEN[d];
          if (!k.IstGueltig(n)) continue;
          if (k.GibFeld(n).IstLand())
            EXPECT_EQ(k.GibFeld(n).insel, f.insel);
          else
            himmelmaske |= 1 << d;
        }
        EXPECT_EQ(f.form, himmelmaske) << x << "," << y;
        const bool rand = x == 0 || !e.Feld(x - 1, y).IstLand() || y + 1 == k.hoehe || !e.Feld(x, y + 1).IstLand();
        EXPECT_EQ(f.IstRand(), rand) << x << "," << y;
      }

    for (size_t i = 0; i < e.inseln.size(); ++i) {
      const INSEL& insel = *e.inseln[i];
      SCOPED_TRACE("Insel " + std::to_string(i));
      const int32_t n = static_cast<int32_t>(insel.felder.size());
      ASSERT_GT(n, 0);
      EXPECT_EQ(insel.z, z);
      // Four-connected: a walk over the island's own fields reaches all of them.
      if (i > 0) {
        std::vector<FELD*> offen{insel.felder.front()};
        std::vector<bool> gesehen(static_cast<size_t>(k.breite) * k.hoehe, false);
        gesehen[insel.felder.front()->x * k.hoehe + insel.felder.front()->y] = true;
        size_t erreicht = 1;
        while (!offen.empty()) {
          FELD* f = offen.back();
          offen.pop_back();
          for (const POSITION& d : RICHTUNGEN) {
            const POSITION p = POSITION(f->x, f->y, z) + d;
            if (!k.IstGueltig(p) || k.GibFeld(p).insel != &insel) continue;
            if (gesehen[p.x * k.hoehe + p.y]) continue;
            gesehen[p.x * k.hoehe + p.y] = true;
            ++erreicht;
            offen.push_back(&k.GibFeld(p));
          }
        }
        EXPECT_EQ(erreicht, static_cast<size_t>(n));
      }
      // Reserves: copied from the initial ones, where the rules put them.
      for (int s = 0; s < SCHICHTEN; ++s) {
        EXPECT_EQ(insel.vorrat[s], insel.anfangsvorrat[s]);
        for (WARE w : OHNE_VORKOMMEN) EXPECT_EQ(insel.anfangsvorrat[s][w], 0) << "Ware " << w;
        if (s > 0) {
          EXPECT_EQ(insel.anfangsvorrat[s][KORN], 0);
          EXPECT_EQ(insel.anfangsvorrat[s][ZEITSPULE], 0);
        }
      }
      EXPECT_EQ(insel.anfangsvorrat[0][ZEITSPULE], 5 * n);
      EXPECT_GE(insel.anfangsvorrat[0][KORN], static_cast<int32_t>(5 * n * 0.5));
      EXPECT_LE(insel.anfangsvorrat[0][KORN], static_cast<int32_t>(5 * n * 1.5));
      EXPECT_EQ(insel.anfangsvorrat[0][OEL], 0);
      EXPECT_EQ(insel.anfangsvorrat[1][OEL], 0);
      EXPECT_EQ(insel.anfangsvorrat[0][URAN], 0);
      EXPECT_EQ(insel.anfangsvorrat[0][SCHWEFEL], 0);
      if (z == 0) {
        for (int s = 0; s < SCHICHTEN; ++s) EXPECT_EQ(insel.anfangsvorrat[s][URAN], 0);
      }
    }
  }
}

}  // namespace

TEST_F(GeneratorTest, GroessteEinstellungenHaltenDieInvarianten) {
  Erzeuge(150, 150, 600, 150, 12345);
  ASSERT_EQ(karte->anzahlEbenen, 3);
  PruefeInvarianten(*karte);
  // The largest settings make real islands with minerals on every layer.
  for (int z = 0; z < 3; ++z) {
    EBENE& e = *karte->ebenen[z];
    EXPECT_GT(e.inseln.size(), 1u);
    size_t land = 0;
    int32_t oel = 0, kohle = 0;
    for (size_t i = 1; i < e.inseln.size(); ++i) {
      land += e.inseln[i]->felder.size();
      oel += e.inseln[i]->anfangsvorrat[2][OEL];
      kohle += e.inseln[i]->anfangsvorrat[0][KOHLE];
    }
    EXPECT_GT(land, 150u * 150u / 10) << "Ebene " << z;
    EXPECT_GT(oel, 0) << "Ebene " << z;
    EXPECT_GT(kohle, 0) << "Ebene " << z;
  }
}

TEST_F(GeneratorTest, KleineEinstellungenHaltenDieInvarianten) {
  for (unsigned saat : {1u, 2u, 99u}) {
    SCOPED_TRACE(saat);
    Erzeuge(40, 30, 200, 50, saat);
    PruefeInvarianten(*karte);
    delete karte;
    karte = nullptr;
  }
}

TEST_F(GeneratorTest, GleicheSaatGleicheWelt) {
  auto abbild = [] {
    std::string s;
    for (auto& e : karte->ebenen) {
      for (int x = 0; x < karte->breite; ++x)
        for (int y = 0; y < karte->hoehe; ++y) s += e->Feld(x, y).IstLand() ? '#' : '.';
      for (auto& i : e->inseln) s += std::to_string(i->anfangsvorrat[1][KOHLE]) + ",";
    }
    return s;
  };
  Erzeuge(60, 50, 400, 100, 77);
  const std::string erste = abbild();
  delete karte;
  Erzeuge(60, 50, 400, 100, 77);
  EXPECT_EQ(abbild(), erste);
  delete karte;
  Erzeuge(60, 50, 400, 100, 78);
  EXPECT_NE(abbild(), erste);
}

TEST_F(GeneratorTest, KleineKarteBleibtHimmel) {
  Erzeuge(20, 20, 600, 150, 5);  // 400 / 750 = no seeds
  for (auto& e : karte->ebenen) {
    ASSERT_EQ(e->inseln.size(), 1u);
    EXPECT_EQ(e->inseln[0]->felder.size(), 400u);
  }
}

TEST_F(GeneratorTest, BeimLadenNurLeereEbenen) {
  spielstand->wirdGeladen = true;
  Erzeuge(150, 150, 600, 150, 3);
  SetzeZufall(3);
  const int ersteZahl = Zufall();
  SetzeZufall(3);
  delete karte;
  karte = new KARTE();
  karte->Erstelle(150, 150, 3);
  EXPECT_EQ(Zufall(), ersteZahl);  // no number drawn
  ASSERT_EQ(karte->ebenen.size(), 3u);
  for (auto& e : karte->ebenen) {
    EXPECT_TRUE(e->inseln.empty());
    for (int x = 0; x < 150; ++x)
      for (int y = 0; y < 150; ++y) {
        EXPECT_EQ(e->Feld(x, y).flags, 0);
        EXPECT_EQ(e->Feld(x, y).insel, nullptr);
      }
  }
}

// A map of 30 by 25 has one seed per layer; with Insel 0 every batch has no walk, so the
// draws of the lowest layer are: seed x, seed y, walks, second batch, then the sky
// island's reserves: quality, and one noise per good that may occur.
TEST_F(GeneratorTest, ReihenfolgeDerZufallszahlen) {
  spielstand->Insel = 0;
  spielstand->Rohstoffe = 100;
  SetzeZufall(4242);
  std::vector<int> z;
  for (int i = 0; i < 30; ++i) z.push_back(Zufall());
  SetzeZufall(4242);
  karte = new KARTE();
  karte->ErstelleLeer(30, 25, 3);
  karte->ebenen[0]->Erstelle(30, 25, 0, karte);
  const INSEL& himmel = *karte->ebenen[0]->Himmel();
  ASSERT_EQ(karte->ebenen[0]->inseln.size(), 1u);
  const double guete = (z[4] % 11) * 0.1 + 0.5;
  EXPECT_EQ(himmel.anfangsvorrat[0][KORN], static_cast<int32_t>(5 * 750 * guete));
  const double massstab = (2.0 - guete) * 0.75;
  auto erwartet = [&](double basis, int zahl, int modulo, double abzug, double vielfaches = 1.0) {
    return static_cast<int32_t>(750 * massstab * (basis * vielfaches + (zahl % modulo) * 0.01 - abzug));
  };
  // Stratum 0 on layer 0: Kohle, Eisenerz, Stein, Gold; Uran, Schwefel and Oel draw nothing.
  EXPECT_EQ(himmel.anfangsvorrat[0][KOHLE], erwartet(1.0 * 0.75 * 2 * 1, z[5], 71, 0.35));
  EXPECT_EQ(himmel.anfangsvorrat[0][EISENERZ], erwartet(1.0 * 0.35 * 0.5 * 0.5, z[6], 101, 0.5));
  EXPECT_EQ(himmel.anfangsvorrat[0][STEIN], erwartet(1.0 * 1.0 * 0.5 * 0.5, z[7], 101, 0.5));
  EXPECT_EQ(himmel.anfangsvorrat[0][GOLD], erwartet(1.0 * 0.17 * 0.5 * 0.5, z[8], 101, 0.5, 1.5));
  // Stratum 1: Kohle, Eisenerz, Stein, Gold, Schwefel (Uran never on layer 0).
  EXPECT_EQ(himmel.anfangsvorrat[1][KOHLE], erwartet(1.0 * 0.75 * 1 * 1, z[9], 71, 0.35));
  EXPECT_EQ(himmel.anfangsvorrat[1][SCHWEFEL], erwartet(1.0 * 0.21 * 1 * 0.5, z[13], 101, 0.5));
  // Stratum 2 ends with Oel.
  EXPECT_EQ(himmel.anfangsvorrat[2][SCHWEFEL], erwartet(1.0 * 0.21 * 0.5 * 0.5, z[18], 101, 0.5));
  EXPECT_EQ(himmel.anfangsvorrat[2][OEL], erwartet(1.0 * 0.75 * 1 * 0.5, z[19], 101, 0.5, 1.25));
  EXPECT_EQ(Zufall(), z[20]);
}

TEST_F(GeneratorTest, WanderungGewinntHoechstensEinFeld) {
  auto welt = BaueTestwelt({
      "###.",
      "#a#.",
      "###.",
  });
  EBENE& e = *karte->ebenen[0];
  // On land with no steps left: nothing changes and nothing is drawn.
  SetzeZufall(9);
  const int erste = Zufall();
  SetzeZufall(9);
  e.Wachse(welt['a'], 0, 0, 100);
  e.Wachse(POSITION(-1, 0, 0), 300, 0, 100);
  e.Wachse(POSITION(4, 0, 0), 300, 0, 100);
  EXPECT_EQ(Zufall(), erste);
  // On sky: becomes land whatever the steps.
  e.Wachse(POSITION(3, 1, 0), 0, 0, 100);
  EXPECT_TRUE(e.Feld(3, 1).IstLand());
  // A walk across land ends on the first sky field it meets, or stops by itself.
  for (unsigned saat = 0; saat < 50; ++saat) {
    auto w = BaueTestwelt({"#######", "#######", "#######"});
    (void)w;
    SetzeZufall(saat);
    karte->ebenen[0]->Wachse(POSITION(3, 1, 0), 300, 4, 100);
    int land = 0;
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 3; ++y) land += karte->GibFeld(x, y, 0).IstLand();
    EXPECT_EQ(land, 21);  // all land already, walks only leave the map
  }
}

// With the object list the generator plants trees and rocks on the land it made.
TEST_F(GeneratorTest, BaeumeUndFelsenAufDemLand) {
  MeldeKlassenAn();
  Erzeuge(150, 150, 600, 150, 4711);
  PruefeInvarianten(*karte);
  for (int z = 0; z < 3; ++z) {
    SCOPED_TRACE("Ebene " + std::to_string(z));
    EBENE& e = *karte->ebenen[z];
    std::set<std::pair<int, int>> baumfelder, felsfelder;
    size_t land = 0;
    for (size_t i = 1; i < e.inseln.size(); ++i) land += e.inseln[i]->felder.size();
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      const POSITION f = o->GibFeld();
      ASSERT_TRUE(karte->IstGueltig(f));
      EXPECT_EQ(f.z, z);
      EXPECT_TRUE(karte->GibFeld(f).IstLand());
      EXPECT_EQ(karte->GibFeld(f).objekt, nullptr);  // trees and rocks occupy no field
      const double dx = o->x - f.x, dy = o->y - f.y;
      if (o->GibTyp() == TYP_BAUM) {
        EXPECT_LE(dx, 0.51);
        EXPECT_LE(dy, 0.51);
        baumfelder.insert({f.x, f.y});
      } else {
        ASSERT_EQ(o->GibTyp(), TYP_FELS);
        EXPECT_LE(dx, 0.21);
        EXPECT_LE(dy, 0.21);
        felsfelder.insert({f.x, f.y});
      }
    }
    // Every one is listed with the island it stands on; the sky island holds none.
    EXPECT_TRUE(e.Himmel()->objekte->empty());
    size_t gelistet = 0;
    for (auto& insel : e.inseln) gelistet += insel->objekte->size();
    EXPECT_EQ(gelistet, objektliste->GibSortierteListe(z).size());
    // Rohstoffe 150: a tree group on 45 % of the land fields, a rock on 15 %.
    EXPECT_NEAR(static_cast<double>(baumfelder.size()) / land, 0.45, 0.03);
    EXPECT_NEAR(static_cast<double>(felsfelder.size()) / land, 0.15, 0.03);
  }
  delete objektliste;
  objektliste = nullptr;
}
