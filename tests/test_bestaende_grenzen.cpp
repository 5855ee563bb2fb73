// Stocks at the edge of what a saved game may hold: a game whose stores, cargoes, clocks,
// settlers at home, reserves and strategy stocks all stand at the loader's bounds is saved
// and loaded, played on, saved and loaded again: what the game writes it must load.
#include <gtest/gtest.h>

#include <string>

#include "core/ebene.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "economy/back.h"
#include "economy/kata.h"
#include "economy/minel.h"
#include "hilfe/spiel.h"
#include "hilfe/transport.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

constexpr int32_t OBEN = 1000000000;  // the most of one good a saved stock may hold
constexpr int32_t UNTEN = -1000000000;
constexpr double UHR_OBEN = 2147483647.0;  // the largest picture clock a save may hold

// How the 19 counts of every amount are set, and the catapults' charge.
struct BELEGUNG {
  const char* name;
  int32_t (*menge)(int32_t ware);
  double ladung;
};

const BELEGUNG BELEGUNGEN[] = {
    // Full stores; the catapult, fired as far down as a save allows, takes a Stein and
    // charges on the island's fast time.
    {"AllesOben", [](int32_t) { return OBEN; }, -1000.0},
    // Debts beside full stocks: a station offers, a depot hands over, goods arrive on both.
    {"Abwechselnd", [](int32_t ware) { return ware % 2 == 1 ? UNTEN : OBEN; }, 1000.0},
};

class BestaendeGrenzen : public SpielTest, public ::testing::WithParamInterface<BELEGUNG> {
 protected:
  void SetUp() override {
    SPIELEINSTELLUNGEN e;
    e.saat = 4711;  // a world with room for two islands joined by a bridge
    Starte(e);
  }

  WARENMENGE Belegt() const {
    WARENMENGE m;
    for (int32_t ware = 0; ware < WARENANZAHL; ++ware) m[ware] = GetParam().menge(ware);
    return m;
  }

  // Every count the loader bounds, at its bound.
  void BelegeAlles() {
    for (GEBAUDE* g : AlleVon<GEBAUDE>()) g->lager = Belegt();
    for (PRODGEB* p : AlleVon<PRODGEB>()) p->traegerDaheim = 1000;
    for (ZALP* z : AlleVon<ZALP>()) z->ladung = Belegt();
    for (ZUG* z : AlleZuege()) z->ladung = Belegt();
    for (BEWEGTOBJ* b : AlleVon<BEWEGTOBJ>()) b->animation = UHR_OBEN;
    for (MINEL* m : AlleVon<MINEL>()) m->animation = UHR_OBEN;
    for (BACK* b : AlleVon<BACK>()) b->animation = UHR_OBEN;
    for (KATA* k : AlleVon<KATA>()) k->ladung = GetParam().ladung;
    // A reserve of time at its top makes the islands' time run as fast as it can.
    for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
      for (auto& insel : karte->ebenen[z]->inseln) {
        insel->vorrat[0][ZEITSPULE] = 1000000000;
        insel->vorrat[0][KORN] = 1000000000;
      }
    weltkarte->Waffenvorrat = 1000000000;
    weltkarte->Munitionsvorrat = 1000000000;
  }
};

}  // namespace

TEST_P(BestaendeGrenzen, WasDasSpielSchreibtLaedtEsWieder) {
  INSELPAAR paar = BaueInselpaar(true);
  ASSERT_NE(paar.strecke.a, nullptr) << "kein Inselpaar mit Bruecke";
  ASSERT_NE(paar.hafenA, nullptr);
  HAUPTQ* hq = paar.strecke.hqA;
  ASSERT_GE(SetzeWerkhof(hq, paar.strasseA.back(),
                         {TYP_KASERNE, TYP_FARM, TYP_DORF, TYP_SAEGE, TYP_BACK, TYP_KATA,
                          TYP_ZKLOSTER, TYP_MINEL, TYP_FABRIK},
                         9),
            4u);
  // Trains and airships both ways: B imports the even goods, A the odd ones.
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) {
    paar.strecke.b->SetzeModus(ware, ware % 2 == 0 ? MODUS_IMMER_IMPORT : MODUS_IMMER_EXPORT,
                               true);
    paar.hafenB->SetzeModus(ware, ware % 2 == 0 ? MODUS_IMMER_IMPORT : MODUS_IMMER_EXPORT, true);
  }
  Laufe(300, 20);  // settlers walk, producers have their workers
  // A few frames catch what moves at once (settlers on their way, a train on the bridge);
  // many catch production and transport piling up.
  for (int bilder : {5, 1500}) {
    BelegeAlles();
    ASSERT_TRUE(spielstand->SpeichereNach("Grenzen"));
    ASSERT_TRUE(spielstand->LadeVon("Grenzen")) << bilder;
    Laufe(bilder, 20);
    ASSERT_TRUE(spielstand->SpeichereNach("Weiter"));
    ASSERT_TRUE(spielstand->LadeVon("Weiter")) << bilder;
  }
}

INSTANTIATE_TEST_SUITE_P(, BestaendeGrenzen, ::testing::ValuesIn(BELEGUNGEN),
                         [](const auto& info) { return std::string(info.param.name); });
