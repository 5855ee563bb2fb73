// Airship ports against the plain rules: a model port that links itself by a walk over the
// sorted lists, strikes itself from its live partners' lists when deleted and, every
// tick, drops the dead from its list and asks every live partner in turn. The same play
// runs once with the game's ports and once with the model's; after every step the
// partners, airships, stocks, fuel and the next random number must be the same. And the
// work of a tick, a load and a teardown of many ports, counted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/aufwand.h"
#include "core/objektfabrik.h"
#include "economy/lhafen.h"
#include "economy/lschiff.h"
#include "hilfe/transport.h"

namespace {

// The model's airship count and search, as the port first had them.
int32_t AltZaehle(const LHAFEN& hafen) {
  int32_t n = 0;
  for (const VERWEIS<LSCHIFF>& v : hafen.luftschiffe) n += v.IstLebendig() ? 1 : 0;
  return n;
}

bool AltHatNach(const LHAFEN& hafen, const LHAFEN* ziel) {
  for (const VERWEIS<LSCHIFF>& v : hafen.luftschiffe) {
    const LSCHIFF* schiff = v.Gib();
    if (schiff != nullptr && schiff->ziel.GibAdresse() == ziel && schiff->ziel.IstLebendig())
      return true;
  }
  return false;
}

// The model port: the game's port with the plain rules over a list of its own.
class ALTHAFEN : public LHAFEN {
 public:
  ALTHAFEN() {
    const ORT kein(-1.0, 0.0, 0.0);
    for (BASISOBJEKT* o = objektliste->FindeInBereich(TYP_LHAFEN, kein, ORT(), nullptr, false);
         o != nullptr; o = objektliste->FindeInBereich(TYP_LHAFEN, kein, ORT(), o, false)) {
      auto* anderer = dynamic_cast<ALTHAFEN*>(o);
      if (anderer == nullptr) continue;
      alte.emplace_back(anderer);
      anderer->alte.emplace_back(this);
    }
  }
  ~ALTHAFEN() override {
    for (ALTHAFEN* anderer : AltePartner()) StreicheVerweis<ALTHAFEN>(anderer->alte, this);
  }

  std::vector<ALTHAFEN*> AltePartner() const {
    std::vector<ALTHAFEN*> lebende;
    for (const VERWEIS<ALTHAFEN>& v : alte)
      if (ALTHAFEN* h = v.Gib()) lebende.push_back(h);
    return lebende;
  }

  void Disponiere() override {
    WARENMENGE wunsch = Bedarf();
    alte.remove_if([](const VERWEIS<ALTHAFEN>& v) { return !v.IstLebendig(); });
    for (ALTHAFEN* anderer : AltePartner()) {
      WARENMENGE angebot = wunsch;
      anderer->GibAngebot(angebot);
      if (IstEtwas(angebot) && !AltHatNach(*anderer, this) && Treibstoff > 0.0 &&
          anderer->lager >= angebot && AltZaehle(*anderer) < 3) {
        auto* schiff = dynamic_cast<LSCHIFF*>(objektliste->Erzeuge(
            TYP_LSCHIFF, anderer->x, anderer->y, anderer->z, PLATZIERUNG::KEINE));
        if (schiff != nullptr) {
          schiff->Sende(anderer, this, angebot);
          anderer->luftschiffe.emplace_back(schiff);
          anderer->lager - angebot;
          wunsch - angebot;
        }
      }
      if (!IstEtwas(wunsch)) break;
    }
  }

  void SetzeModus(int32_t ware, int32_t modus, bool spiegeln) override {
    BAHNHOF::SetzeModus(ware, modus, false);
    if (!spiegeln) return;
    const std::vector<ALTHAFEN*> andere = AltePartner();
    if (andere.size() == 1) andere.front()->SetzeModus(ware, 4 - GibModus(ware), false);
  }

  std::list<VERWEIS<ALTHAFEN>> alte;
};

// A stepped object that deletes the port it is given at its next step; made among the
// ports with their interval, it steps in their frame between two of them.
VERWEIS<LHAFEN> abrissZiel;

class ABRISS : public TICKOBJ {
 public:
  void Ticke() override {
    if (LHAFEN* h = abrissZiel.Gib()) objektliste->Entferne(h);
    abrissZiel = VERWEIS<LHAFEN>();
  }
  int32_t GibTakt() const override { return 59; }
};

// Three layers of land, 16 by 10 fields each.
const std::vector<std::string> LAND(10, std::string(16, '#'));

class LhafenVorbildTest : public WirtschaftTest {
 protected:
  void TearDown() override {
    SetzeErzeuger(TYP_LHAFEN, alterHafen);
    SetzeErzeuger(TYP_GEOFORSCH, alterGeoforscher);
    abrissZiel = VERWEIS<LHAFEN>();
    WirtschaftTest::TearDown();
  }

  // Starts a fresh world whose ports are the model's or the game's.
  void Beginne(bool vorbild) {
    delete objektliste;
    objektliste = new OBJEKTLISTE();
    objektliste->SetzeEbenen(3);
    BaueTestebenen({LAND, LAND, LAND});
    OBJEKTERZEUGER hafen = SetzeErzeuger(TYP_LHAFEN, vorbild ? ::Neu<ALTHAFEN> : ::Neu<LHAFEN>);
    OBJEKTERZEUGER geo = SetzeErzeuger(TYP_GEOFORSCH, ::Neu<ABRISS>);
    if (alterHafen == nullptr) alterHafen = hafen;
    if (alterGeoforscher == nullptr) alterGeoforscher = geo;
    modell = vorbild;
    haefen.clear();
    spur.clear();
    abrissZiel = VERWEIS<LHAFEN>();
    Treibstoff = TREIBSTOFF_VOLL;
    std::srand(20261214);
  }

  LHAFEN* Hafen(double x, double y, double z) {
    auto* h = dynamic_cast<LHAFEN*>(Neu(TYP_LHAFEN, x, y, z));
    EXPECT_NE(h, nullptr);
    haefen.emplace_back(h);
    Halte("Hafen");
    return h;
  }

  LHAFEN* Nr(size_t i) const { return haefen.at(i).Gib(); }

  int32_t Index(const void* adresse) const {
    for (size_t i = 0; i < haefen.size(); ++i)
      if (haefen[i].IstLebendig() && haefen[i].GibAdresse() == adresse)
        return static_cast<int32_t>(i);
    return -1;
  }

  // What a player and the game see of the ports after a step, one line.
  void Halte(const std::string& schritt) {
    std::string zeile = schritt + " |";
    char puffer[64];
    for (size_t i = 0; i < haefen.size(); ++i) {
      LHAFEN* h = haefen[i].Gib();
      if (h == nullptr) continue;
      zeile += " H" + std::to_string(i) + "[";
      std::vector<const void*> partner;
      if (modell) {
        for (ALTHAFEN* p : static_cast<ALTHAFEN*>(h)->AltePartner()) partner.push_back(p);
        zeile += std::to_string(static_cast<ALTHAFEN*>(h)->alte.size());
      } else {
        for (LHAFEN* p : h->GibPartner()) partner.push_back(p);
        zeile += std::to_string(h->partner.size());
      }
      zeile += ":";
      for (const void* p : partner) zeile += " " + std::to_string(Index(p));
      zeile += "] lager";
      for (int32_t w = 0; w < WARENANZAHL; ++w) zeile += " " + std::to_string(h->lager[w]);
      zeile += " modi";
      for (int32_t w = 1; w < WARENANZAHL; ++w) zeile += std::to_string(h->GibModus(w));
      zeile += " schiffe " + std::to_string(h->luftschiffe.size());
    }
    for (ZUG* z : AlleZuege()) {
      auto* s = dynamic_cast<LSCHIFF*>(z);
      if (s == nullptr) continue;
      std::snprintf(puffer, sizeof puffer, " S%d>%d@%.4f,%.4f,%.1f%c",
                    Index(s->quelle.GibAdresse()), Index(s->ziel.GibAdresse()), s->x, s->y, s->z,
                    s->beladen ? 'b' : 'l');
      zeile += puffer;
      for (int32_t w = 0; w < WARENANZAHL; ++w)
        if (s->ladung[w] != 0)
          zeile += " " + std::to_string(w) + "x" + std::to_string(s->ladung[w]);
    }
    std::snprintf(puffer, sizeof puffer, " | Treibstoff %.9f Zufall %d", Treibstoff, std::rand());
    spur.push_back(zeile + puffer);
  }

  void Ticke(int n, const std::string& schritt) {
    for (int i = 0; i < n; ++i) {
      objektliste->Ticke();
      Halte(schritt + " " + std::to_string(objektliste->GibTaktzaehler()));
    }
  }

  // Up to the next frame in which the ports step (each 59th).
  void TickeBisHafentakt(const std::string& schritt) {
    Ticke(59 - objektliste->GibTaktzaehler() % 59, schritt);
  }

  void Fels(double x, double y, double z) { Neu(TYP_FELS, x, y, z); }

  // A port placed where it cannot stand: made, linked by its constructor and deleted again.
  void Abgelehnt(double x, double y, double z) {
    EXPECT_EQ(objektliste->Erzeuge(TYP_LHAFEN, x, y, z, PLATZIERUNG::BAUEN), nullptr);
    Halte("abgelehnt");
  }

  // The play: ports made at various times on all layers, trading, some deleted between
  // frames and some during the ports' frame.
  void Spiele() {
    for (int i = 0; i < 12; ++i) Fels(i, 3, i % 3);
    LHAFEN* a = Hafen(6, 6, 2);
    LHAFEN* b = Hafen(2, 1, 0);
    // Exactly one partner: the modes mirror.
    a->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, true);
    b->SetzeModus(HOLZ, MODUS_BEDARF_IMPORT, true);
    Halte("Modi gespiegelt");
    Fels(1, 1, 1);
    Hafen(9, 2, 1);
    Neu(TYP_GEOFORSCH, 0, 0, 0);  // the remover steps after the first three ports
    Hafen(3, 8, 0);
    Hafen(12, 4, 1);
    // Three ports and more: no mirroring.
    a->SetzeModus(GOLD, MODUS_IMMER_IMPORT, true);
    Halte("Modi ungespiegelt");
    const int32_t lieferer[] = {0, 2, 3};
    for (int32_t i : lieferer) {
      Nr(i)->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
      Nr(i)->SetzeModus(BROT, MODUS_BEDARF_EXPORT, false);
      Nr(i)->lager[KOHLE] = 25;
      Nr(i)->lager[BROT] = 4;
    }
    for (int32_t i : {1, 4}) {
      Nr(i)->SetzeModus(KOHLE, MODUS_IMMER_IMPORT, false);
      Nr(i)->SetzeModus(BROT, MODUS_BEDARF_IMPORT, false);
    }
    Nr(1)->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, false);
    Nr(2)->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, false);
    Nr(2)->lager[HOLZ] = 30;
    Halte("Handel");
    TickeBisHafentakt("erster Takt");
    Ticke(70, "Flug");
    // The layers have been sorted: a new port with a small key stands at the end of its
    // layer's list until the next sort, and then moves to its place.
    Hafen(0, 0, 1);
    Nr(5)->SetzeModus(KOHLE, MODUS_IMMER_IMPORT, false);
    Hafen(1, 0, 0);
    Nr(6)->SetzeModus(HOLZ, MODUS_IMMER_EXPORT, false);
    Nr(6)->lager[HOLZ] = 12;
    TickeBisHafentakt("nach Sortierung");
    Hafen(0, 1, 1);
    Nr(7)->SetzeModus(BROT, MODUS_IMMER_IMPORT, false);
    // Deleted between frames: a supplier with airships under way.
    objektliste->Entferne(Nr(2));
    Halte("Entfernt 2");
    TickeBisHafentakt("nach Entfernen");
    // Deleted during the ports' frame by the remover: the first port (stepped already),
    // then one that steps after it.
    abrissZiel = Nr(0);
    TickeBisHafentakt("Abriss 0");
    abrissZiel = Nr(4);
    TickeBisHafentakt("Abriss 4");
    Hafen(5, 5, 2);
    Nr(8)->SetzeModus(KOHLE, MODUS_IMMER_IMPORT, true);
    Halte("Hafen 8");
    Ticke(130, "Schluss");
    objektliste->Entferne(Nr(3));
    Hafen(4, 4, 0);
    TickeBisHafentakt("zuletzt");
    // Two ports on one layer, the later one in front once the layer is sorted; nothing
    // else changes the lists meanwhile but a port refused between them (its footprint
    // leaves the map).
    Hafen(14, 9, 0);
    Abgelehnt(15, 9, 0);
    Hafen(0, 2, 0);
    Ticke(3, "sortiert");
    Hafen(5, 0, 0);
  }

  std::vector<VERWEIS<LHAFEN>> haefen;  // in the order made
  std::vector<std::string> spur;
  bool modell = false;
  OBJEKTERZEUGER alterHafen = nullptr;
  OBJEKTERZEUGER alterGeoforscher = nullptr;
};

}  // namespace

TEST_F(LhafenVorbildTest, WieDieSchlichtenRegelnSchrittFuerSchritt) {
  Beginne(true);
  Spiele();
  const std::vector<std::string> vorbild = spur;
  Beginne(false);
  Spiele();
  ASSERT_EQ(spur.size(), vorbild.size());
  for (size_t i = 0; i < spur.size(); ++i) ASSERT_EQ(spur[i], vorbild[i]) << "Schritt " << i;
  // The play did what it is for: airships flew and delivered, ports went.
  size_t mitSchiff = 0;
  for (const std::string& zeile : spur) mitSchiff += zeile.find(" S") != std::string::npos ? 1 : 0;
  EXPECT_GT(mitSchiff, 50u);
  EXPECT_NE(spur.back().find("H8["), std::string::npos);
  EXPECT_EQ(spur.back().find("H2["), std::string::npos);
}

// The work grows with the links, not faster: made one after another behind many other
// objects, the ports walk those once; a tick of ports that want what none offers walks
// each port's partners once without a lookup in the registry; a deletion costs one step per
// link of the port, the tick after it a lookup per link, and clearing the world about one
// step and one lookup per link.
TEST_F(LhafenVorbildTest, ArbeitWaechstMitDenLinks) {
  constexpr uint64_t P = 40;
  constexpr uint64_t FUELLER = 2000;
  Beginne(false);
  for (uint64_t i = 0; i < FUELLER; ++i) Fels(i % 16, (i / 16) % 10, i % 3);
  aufwand = AUFWAND();
  for (uint64_t i = 0; i < P; ++i) {
    auto* h = dynamic_cast<LHAFEN*>(Neu(TYP_LHAFEN, i % 16, (i / 16) % 10, i % 3));
    ASSERT_NE(h, nullptr);
    h->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, false);
    haefen.emplace_back(h);
  }
  EXPECT_LE(aufwand.Summe(), FUELLER + P * P);
  ASSERT_EQ(Nr(P - 1)->GibPartner().size(), P - 1);

  for (int i = 0; i < 58; ++i) objektliste->Ticke();
  for (int takt = 0; takt < 2; ++takt) {
    SCOPED_TRACE(takt);
    aufwand = AUFWAND();
    objektliste->Ticke();
    EXPECT_EQ(objektliste->GibTaktzaehler() % 59, 0);
    EXPECT_EQ(aufwand.verweisproben, 0u);
    EXPECT_LE(aufwand.Summe(), 2 * P * P);
    for (int i = 0; i < 58; ++i) objektliste->Ticke();
  }

  aufwand = AUFWAND();
  objektliste->Entferne(Nr(P / 2));
  EXPECT_LE(aufwand.Summe(), 2 * P);
  aufwand = AUFWAND();
  objektliste->Ticke();
  EXPECT_LE(aufwand.verweisproben, P * P);
  EXPECT_LE(aufwand.Summe(), 4 * P * P);
  EXPECT_EQ(Nr(0)->GibPartner().size(), P - 2);
  EXPECT_EQ(Nr(0)->partner.size(), P - 2);

  aufwand = AUFWAND();
  objektliste->Leere();
  EXPECT_LE(aufwand.Summe(), FUELLER + 2 * P * P);
}

// A port whose list holds many airships gone (a save may list another port's airships
// with it, which then vanish elsewhere): in the ports' frame the first asker's walk drops
// them, the others do not walk them again.
TEST_F(LhafenVorbildTest, VerschwundeneLuftschiffeKostenEinmal) {
  constexpr uint64_t P = 20;
  constexpr uint64_t WEG = 500;
  Beginne(false);
  LHAFEN* lieferer = Hafen(15, 9, 0);
  LHAFEN* andere = Hafen(14, 9, 0);
  lieferer->SetzeModus(KOHLE, MODUS_IMMER_EXPORT, false);
  lieferer->lager[KOHLE] = 1000;
  for (uint64_t i = 0; i < WEG; ++i) {
    auto* schiff = dynamic_cast<LSCHIFF*>(Neu(TYP_LSCHIFF, 14, 9, 0));
    ASSERT_NE(schiff, nullptr);
    schiff->Sende(andere, lieferer, WARENMENGE());
    lieferer->luftschiffe.emplace_back(schiff);
    objektliste->Entferne(schiff);
  }
  for (uint64_t i = 0; i < P; ++i)
    Hafen(i % 14, i / 14, 0)->SetzeModus(KOHLE, MODUS_IMMER_IMPORT, false);
  for (int i = 0; i < 58; ++i) objektliste->Ticke();
  aufwand = AUFWAND();
  objektliste->Ticke();
  EXPECT_EQ(lieferer->ZaehleLuftschiffe(), 3);
  EXPECT_LE(aufwand.verweisproben, WEG + 20 * P);
}
