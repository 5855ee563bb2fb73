// Battles step by step against a plain model of their rules: both sides sorted in full,
// stably, before every attempt to aim, and every unit walked to find a target. The battle
// itself keeps each side in order by distance and moves only what changes; the two must
// agree after every step on the order of both sides, every distance and damage, the pair
// chosen, the ammunition paid and every kill. A table of battles: small, uneven, one side
// standing at the front, the player out of ammunition, units coming and going during the
// battle, and one loaded from a saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "core/globale.h"
#include "hilfe/spiel.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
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

// While it lives, every draw of the strategy map is recorded for the model.
struct AUFZEICHNUNG {
  int32_t (*vorher)(int32_t) = WELTKARTE::wurfquelle;
  AUFZEICHNUNG() {
    gezogen.clear();
    WELTKARTE::wurfquelle = Aufzeichnen;
  }
  ~AUFZEICHNUNG() { WELTKARTE::wurfquelle = vorher; }
};

// A unit in the model: the real unit only names it (it may be gone by the time the model
// steps), its figures are copied.
struct STUECK {
  EINHEIT* einheit;
  int32_t abstand, schaden;
  int32_t reichweite, tempo, trefferchance, wucht, leben, munition;
};
using SEITE = std::vector<STUECK>;

STUECK Stueck(EINHEIT* e) {
  return {e, e->Abstand, e->Schaden, e->GibReichweite(), e->GibTempo(), e->GibTrefferchance(),
          e->GibSchaden(), e->GibLebenspunkte(), e->GibMunition()};
}

SEITE Abbild(const TRUPPEN& t) {
  SEITE seite;
  for (EINHEIT* e : t.Einheiten) seite.push_back(Stueck(e));
  return seite;
}

// The rules of a battle, on copies.
struct VORBILD {
  SEITE angreifer, verteidiger;
  bool angreiferSpieler = false, verteidigerSpieler = false;
  int32_t zaehler = 0;
  bool neuwahl = true;
  bool schuetzeAngreifer = false;
  STUECK schuetze{};  // a copy: the pair's figures
  EINHEIT* ziel = nullptr;
  int32_t gefallen = 0;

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
  void Kaempfe(int32_t& munition) {
    ++zaehler;
    if (zaehler <= 4 && !neuwahl) return;
    zaehler = 0;
    if (!neuwahl) {
      SEITE& opfer = schuetzeAngreifer ? verteidiger : angreifer;
      bool feuert = true;
      if (schuetzeAngreifer ? angreiferSpieler : verteidigerSpieler) {
        if (munition >= schuetze.munition) munition -= schuetze.munition;
        else feuert = false;
      }
      if (feuert && Nimm(100) < schuetze.trefferchance) {
        auto z = std::find_if(opfer.begin(), opfer.end(),
                              [&](const STUECK& s) { return s.einheit == ziel; });
        z->schaden += schuetze.wucht;
        if (z->schaden > z->leben) {
          opfer.erase(z);
          ++gefallen;
          neuwahl = true;  // the pair is gone with its target
        }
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
  // Units appended to a side from outside the battle, as the list holds them now.
  void Angefuegt(SEITE& seite, const TRUPPEN& t, size_t anzahl) {
    auto platz = t.Einheiten.end();
    std::advance(platz, -static_cast<std::ptrdiff_t>(anzahl));
    for (; platz != t.Einheiten.end(); ++platz) seite.push_back(Stueck(*platz));
  }
  // The first unit of a class (told by its reach) leaves a side from outside the battle; a
  // pending pair that held it is dropped.
  void Entnommen(SEITE& seite, int32_t reichweite) {
    auto platz = std::find_if(seite.begin(), seite.end(),
                              [&](const STUECK& s) { return s.reichweite == reichweite; });
    if (platz == seite.end()) return;
    if (platz->einheit == schuetze.einheit || platz->einheit == ziel) neuwahl = true;
    seite.erase(platz);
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

// What a case does to a running battle from outside before a step; the model is told.
using EINGRIFF = std::function<void(int schritt, SCHLACHT&, VORBILD&)>;

struct ERGEBNIS {
  int schritte = 0;
  int32_t gefallen = 0;
  int32_t munition = 0;
};

// Steps the battle and the model side by side until a side is empty or `grenze` steps.
ERGEBNIS KaempfeMitVorbild(SCHLACHT& schlacht, int32_t munition, int grenze,
                           const EINGRIFF& eingriff = nullptr) {
  VORBILD vorbild;
  vorbild.angreifer = Abbild(*schlacht.Angreifer);
  vorbild.verteidiger = Abbild(*schlacht.Verteidiger);
  vorbild.angreiferSpieler = schlacht.AngreiferBesitzer == 1;
  vorbild.verteidigerSpieler = schlacht.Provinz->Besitzer == 1;
  int32_t vorbildMunition = munition;
  gezogen.clear();
  ERGEBNIS ergebnis;
  for (int schritt = 0; schritt < grenze; ++schritt) {
    if (schlacht.Angreifer->Einheiten.empty() || schlacht.Verteidiger->Einheiten.empty()) break;
    if (eingriff) eingriff(schritt, schlacht, vorbild);
    gezogen.clear();  // what the intervention drew is in the model through its copies
    schlacht.Kaempfe(munition);
    vorbild.Kaempfe(vorbildMunition);
    ergebnis.schritte = schritt + 1;
    EXPECT_TRUE(gezogen.empty()) << "step " << schritt;
    if (!gezogen.empty()) break;
    EXPECT_EQ(munition, vorbildMunition) << "step " << schritt;
    Vergleiche(vorbild.angreifer, *schlacht.Angreifer);
    Vergleiche(vorbild.verteidiger, *schlacht.Verteidiger);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "step " << schritt;
      break;
    }
    EXPECT_EQ(schlacht.Neuwahl, vorbild.neuwahl) << "step " << schritt;
    if (!schlacht.Neuwahl && !vorbild.neuwahl) {
      EXPECT_EQ(*schlacht.Schuetze, vorbild.schuetze.einheit) << "step " << schritt;
      EXPECT_EQ(*schlacht.Ziel, vorbild.ziel) << "step " << schritt;
    }
  }
  ergebnis.gefallen = vorbild.gefallen;
  ergebnis.munition = munition;
  return ergebnis;
}

struct FALL {
  const char* name;
  int32_t angreifer[3];     // artillery, tanks, infantry of the attacking army
  int32_t verteidiger[3];   // and of the defending garrison
  int32_t angreiferBesitzer;
  int32_t provinzBesitzer;  // the defenders' owner: 1 the player, who pays for their shots
  int32_t munition;
  int32_t angreiferAbstand;    // -1: as lined up, else every attacker at this distance
  int32_t verteidigerAbstand;
  bool eingriffe;           // units come and go during the battle
};

// Reinforcements and withdrawals on the defenders' side, at steps where a pair is pending
// and where one is just being chosen, and right when a shot falls.
void Eingriffe(int schritt, SCHLACHT& schlacht, VORBILD& vorbild) {
  TRUPPEN& garnison = *schlacht.Verteidiger;
  if (schritt == 3 || schritt == 40 || schritt == 41 || schritt == 300 || schritt == 905) {
    Verlege(garnison, garnison, 1, 2, 3);
    vorbild.Angefuegt(vorbild.verteidiger, garnison, 6);
  }
  if (schritt == 40 || schritt == 120 || schritt == 301 || schritt == 600) {
    int32_t a = 1, p = 1, i = 1;
    Entnimm(garnison, a, p, i);
    if (a) vorbild.Entnommen(vorbild.verteidiger, 10);
    if (p) vorbild.Entnommen(vorbild.verteidiger, 5);
    if (i) vorbild.Entnommen(vorbild.verteidiger, 2);
  }
  if (schritt == 700) {
    Verlege(garnison, garnison, 30, 0, 40);
    vorbild.Angefuegt(vorbild.verteidiger, garnison, 70);
  }
}

}  // namespace

TEST(Schlachtvorbild, EineTabelleVonSchlachtenWieDieRegeln) {
  const FALL faelle[] = {
      {"klein", {6, 9, 30}, {4, 1, 30}, -1, 0, 0, -1, -1, false},
      {"gross gegen gross", {60, 60, 60}, {60, 60, 60}, 1, -1, 1000000, -1, -1, false},
      {"ungleich", {2, 0, 0}, {0, 20, 150}, -1, 1, 1000000, -1, -1, false},
      {"Verteidiger stehen an der Front", {10, 10, 40}, {5, 5, 20}, -1, 0, 0, 35, 0, false},
      {"Angreifer stehen an der Front", {3, 3, 3}, {10, 10, 10}, 1, 0, 1000, 0, 35, false},
      {"Spieler ohne Munition", {3, 10, 30}, {0, 0, 4}, 1, 0, 0, -1, -1, false},
      {"Spieler mit wenig Munition", {10, 10, 30}, {10, 10, 40}, 1, -1, 25, -1, -1, false},
      {"Einheiten kommen und gehen", {20, 20, 60}, {10, 10, 30}, 1, 0, 1000000, -1, -1, true},
  };
  for (unsigned int saat : {1u, 4711u}) {
    for (const FALL& f : faelle) {
      SCOPED_TRACE(testing::Message() << f.name << ", Saat " << saat);
      SetzeZufall(saat);
      AUFZEICHNUNG aufzeichnung;
      WELTKARTE karte;
      TRUPPEN& armee = karte.NeueTruppen();
      TRUPPEN& garnison = karte.NeueTruppen();
      Verlege(armee, armee, f.angreifer[0], f.angreifer[1], f.angreifer[2]);
      Verlege(garnison, garnison, f.verteidiger[0], f.verteidiger[1], f.verteidiger[2]);
      PROVINZ provinz(POSITION(0, 0, 0), f.provinzBesitzer, garnison.Id, 0.0, 99);
      SCHLACHT schlacht(&armee, &provinz, &garnison, f.angreiferBesitzer);
      if (f.angreiferAbstand >= 0)
        for (EINHEIT* e : armee.Einheiten) e->Abstand = f.angreiferAbstand;
      if (f.verteidigerAbstand >= 0)
        for (EINHEIT* e : garnison.Einheiten) e->Abstand = f.verteidigerAbstand;

      const size_t vorher = armee.Einheiten.size() + garnison.Einheiten.size();
      const ERGEBNIS e = KaempfeMitVorbild(schlacht, f.munition, 40000, f.eingriffe ? Eingriffe : nullptr);
      if (HasFailure()) return;
      if (f.munition == 0 && f.angreiferBesitzer == 1) {
        // The player's units never fire: no defender falls.
        EXPECT_EQ(garnison.Einheiten.size(), 4u);
        EXPECT_EQ(e.munition, 0);
      } else {
        EXPECT_TRUE(armee.Einheiten.empty() || garnison.Einheiten.empty()) << e.schritte << " steps";
        EXPECT_GT(e.gefallen, 0);
        const bool spielerSchiesst = f.angreiferBesitzer == 1 || f.provinzBesitzer == 1;
        if (spielerSchiesst) {
          EXPECT_LT(e.munition, f.munition);
        }
      }
      if (!f.eingriffe) {
        EXPECT_EQ(static_cast<size_t>(e.gefallen), vorher - armee.Einheiten.size() - garnison.Einheiten.size());
      }
    }
  }
}

// A battle loaded from a saved game: its sides come back with fresh distances and in the
// order they were made, and the first choice sorts them in full.
class GeladeneSchlacht : public SpielTest {};

TEST_F(GeladeneSchlacht, KaempftWieDieRegeln) {
  PROVINZ* von = nullptr;
  PROVINZ* nach = nullptr;
  for (auto& [id, provinz] : weltkarte->provinzen) {
    if (provinz->Besitzer != 1) continue;
    for (int32_t n : provinz->Nachbarn) {
      PROVINZ* ziel = weltkarte->GibProvinz(n);
      if (ziel && ziel->Besitzer != 1 && !nach) {
        von = provinz;
        nach = ziel;
      }
    }
  }
  ASSERT_NE(nach, nullptr);
  TRUPPEN& quelle = weltkarte->GarnisonVon(*von);
  Verlege(quelle, quelle, 40, 40, 120);
  ASSERT_TRUE(weltkarte->StarteAngriff(quelle, *nach, 1, 40, 40, 120));
  TRUPPEN& garnison = weltkarte->GarnisonVon(*nach);
  Verlege(garnison, garnison, 30, 30, 100);
  ASSERT_TRUE(spielstand->SpeichereNach("Schlacht"));
  ASSERT_TRUE(spielstand->LadeVon("Schlacht"));
  ASSERT_EQ(weltkarte->schlachten.size(), 1u);
  SCHLACHT& schlacht = *weltkarte->schlachten.front();
  EXPECT_TRUE(schlacht.Neuwahl);
  EXPECT_EQ(Zaehle<INFANTERIE>(schlacht.Angreifer->Einheiten), 120);

  AUFZEICHNUNG aufzeichnung;
  const ERGEBNIS e = KaempfeMitVorbild(schlacht, 1000000, 40000);
  EXPECT_TRUE(schlacht.Angreifer->Einheiten.empty() || schlacht.Verteidiger->Einheiten.empty())
      << e.schritte << " steps";
  EXPECT_LT(e.munition, 1000000);  // the player's units paid for their shots
}
