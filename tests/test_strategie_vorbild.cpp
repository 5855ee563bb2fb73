// A battle between two mixed armies, step by step against a plain model of the rules: both
// sides sorted in full, stably, before every attempt to aim. The battle itself sorts once
// per choice and then only moves the unit that advanced; the two must agree on the order
// of both sides, every distance and damage, and the pair chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/zufall.h"
#include "strategy/weltkarte.h"

using namespace STRATMOD;

namespace {

std::deque<int32_t> gezogen;  // the draws the battle took, for the model to take again
int32_t Aufzeichnen(int32_t n) {
  const int32_t wert = Zufall() % n;
  gezogen.push_back(wert);
  return wert;
}
int32_t Nimm(int32_t n) {
  EXPECT_FALSE(gezogen.empty());
  if (gezogen.empty()) return 0;
  const int32_t wert = gezogen.front();
  gezogen.pop_front();
  EXPECT_LT(wert, n);
  return wert;
}

// A unit in the model: the real unit only names it (it may be gone by the time the model
// steps), its figures are copied.
struct STUECK {
  EINHEIT* einheit;
  int32_t abstand, schaden;
  int32_t reichweite, tempo, trefferchance, wucht, leben;
};
using SEITE = std::vector<STUECK>;

SEITE Abbild(const TRUPPEN& t) {
  SEITE seite;
  for (EINHEIT* e : t.Einheiten)
    seite.push_back({e, e->Abstand, e->Schaden, e->GibReichweite(), e->GibTempo(),
                     e->GibTrefferchance(), e->GibSchaden(), e->GibLebenspunkte()});
  return seite;
}

// The rules as written, on copies.
struct VORBILD {
  SEITE angreifer, verteidiger;
  int32_t zaehler = 0;
  bool neuwahl = true;
  bool schuetzeAngreifer = false;
  STUECK schuetze{};  // a copy: the pair's figures
  EINHEIT* ziel = nullptr;

  static void Sortiere(SEITE& s) {
    std::stable_sort(s.begin(), s.end(),
                     [](const STUECK& a, const STUECK& b) { return a.abstand > b.abstand; });
  }
  bool Ziele(SEITE& eigene, SEITE& andere) {
    STUECK& s = eigene.front();
    for (STUECK& z : andere) {
      if (z.abstand <= s.reichweite - s.abstand) {
        schuetze = s;
        ziel = z.einheit;
        return true;
      }
    }
    s.abstand = std::max(0, s.abstand - s.tempo);
    return false;
  }
  void Kaempfe() {
    ++zaehler;
    if (zaehler <= 4 && !neuwahl) return;
    zaehler = 0;
    if (!neuwahl) {
      SEITE& opfer = schuetzeAngreifer ? verteidiger : angreifer;
      // Neutral defenders and an enemy attacker: nobody pays ammunition here.
      if (Nimm(100) < schuetze.trefferchance) {
        auto z = std::find_if(opfer.begin(), opfer.end(),
                              [&](const STUECK& s) { return s.einheit == ziel; });
        z->schaden += schuetze.wucht;
        if (z->schaden > z->leben) opfer.erase(z);
      }
      if (angreifer.empty() || verteidiger.empty()) return;
    }
    neuwahl = false;
    for (;;) {
      Sortiere(angreifer);
      Sortiere(verteidiger);
      schuetzeAngreifer = Nimm(2) == 0;
      if (schuetzeAngreifer ? Ziele(angreifer, verteidiger) : Ziele(verteidiger, angreifer)) return;
    }
  }
};

void Vergleiche(const SEITE& vorbild, const TRUPPEN& t) {
  const SEITE echt = Abbild(t);
  ASSERT_EQ(echt.size(), vorbild.size());
  for (size_t i = 0; i < echt.size(); ++i) {
    ASSERT_EQ(echt[i].einheit, vorbild[i].einheit) << "place " << i;
    ASSERT_EQ(echt[i].abstand, vorbild[i].abstand) << "place " << i;
    ASSERT_EQ(echt[i].schaden, vorbild[i].schaden) << "place " << i;
  }
}

}  // namespace

TEST(Schlachtvorbild, SortierenUndVorrueckenWieDieRegeln) {
  const auto spielquelle = WELTKARTE::wurfquelle;
  for (unsigned int saat : {1u, 7u, 4711u}) {
    SCOPED_TRACE(saat);
    SetzeZufall(saat);
    WELTKARTE::wurfquelle = Aufzeichnen;
    {
      WELTKARTE karte;
      TRUPPEN& angreifer = karte.NeueTruppen();
      Verlege(angreifer, angreifer, 6, 9, 30);
      PROVINZ& provinz = *karte.provinzen.at(7);  // neutral: 4 artillery, 1 tank, 30 infantry
      karte.StarteAngriff(angreifer, provinz, -1, 6, 9, 30);
      SCHLACHT& schlacht = *karte.schlachten.front();
      gezogen.clear();

      VORBILD vorbild;
      vorbild.angreifer = Abbild(*schlacht.Angreifer);
      vorbild.verteidiger = Abbild(*schlacht.Verteidiger);
      int32_t munition = 0;
      for (int schritt = 0; schritt < 3000; ++schritt) {
        if (schlacht.Angreifer->Einheiten.empty() || schlacht.Verteidiger->Einheiten.empty()) break;
        schlacht.Kaempfe(munition);
        vorbild.Kaempfe();
        ASSERT_TRUE(gezogen.empty()) << "step " << schritt;
        ASSERT_NO_FATAL_FAILURE(Vergleiche(vorbild.angreifer, *schlacht.Angreifer)) << "step " << schritt;
        ASSERT_NO_FATAL_FAILURE(Vergleiche(vorbild.verteidiger, *schlacht.Verteidiger)) << "step " << schritt;
        if (!schlacht.Neuwahl) {
          ASSERT_EQ(*schlacht.Schuetze, vorbild.schuetze.einheit) << "step " << schritt;
          ASSERT_EQ(*schlacht.Ziel, vorbild.ziel) << "step " << schritt;
        }
      }
      // Fought to the end.
      EXPECT_TRUE(schlacht.Angreifer->Einheiten.empty() || schlacht.Verteidiger->Einheiten.empty());
    }
    WELTKARTE::wurfquelle = spielquelle;
  }
}
