// The economy in the whole game: a settlement on a generated island, run frame by frame
// through the main loop. Goods are counted at every frame.
#include <gtest/gtest.h>

#include <vector>

#include "core/karte.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "economy/baum.h"
#include "hilfe/spiel.h"
#include "hilfe/wirtschaft.h"

namespace {

// What the island's trees and rocks have given so far: 1 Holz per felled tree, 2 Stein
// per chip of a rock.
class ERTRAG {
 public:
  explicit ERTRAG(POSITION feld) {
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, TYP_BAUM, ORT(-1, 0, 0), ORT(), nullptr); o;
         o = objektliste->FindeAufInsel(feld, TYP_BAUM, ORT(-1, 0, 0), ORT(), o))
      baeume.emplace_back(o);
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, TYP_FELS, ORT(-1, 0, 0), ORT(), nullptr); o;
         o = objektliste->FindeAufInsel(feld, TYP_FELS, ORT(-1, 0, 0), ORT(), o)) {
      felsen.emplace_back(static_cast<FELS*>(o));
      steine.push_back(static_cast<FELS*>(o)->steine);
    }
  }
  int32_t Holz() const {
    int32_t n = 0;
    for (const auto& b : baeume) n += b.IstLebendig() ? 0 : 1;
    return n;
  }
  int32_t Stein() const {
    int32_t spaene = 0;
    for (size_t i = 0; i < felsen.size(); ++i)
      spaene += felsen[i].IstLebendig() ? steine[i] - felsen[i].Gib()->steine : steine[i] + 1;
    return 2 * spaene;
  }
  size_t Baeume() const { return baeume.size(); }
  size_t Felsen() const { return felsen.size(); }

 private:
  std::vector<VERWEIS<BASISOBJEKT>> baeume;
  std::vector<VERWEIS<FELS>> felsen;
  std::vector<int32_t> steine;
};

// The settlers of the island: stored in the headquarters, at home in the producers, and
// under way, except the headquarters' carriers, which are made for each trip.
int32_t ZaehleSiedler(const SIEDLUNG& s) {
  int32_t n = s.hq->lager[ZALP_WARE];
  for (PRODGEB* p : {static_cast<PRODGEB*>(s.holzf), static_cast<PRODGEB*>(s.steinmetz)})
    n += p->arbeiterDaheim + p->traegerDaheim;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (auto* zalp = dynamic_cast<ZALP*>(o))
        n += zalp->GibHeim() == s.hq && zalp->auftrag == AUFTRAG_TRAGEN ? 0 : 1;
  return n;
}

class WirtschaftSzenario : public SpielTest {
 protected:
  void SetUp() override {
    SPIELEINSTELLUNGEN e;
    e.saat = 4711;
    Starte(e);
    siedlung = BaueSiedlung();
    ASSERT_NE(siedlung.hq, nullptr) << "kein Platz fuer die Siedlung";
    ASSERT_NE(siedlung.holzf, nullptr);
    ASSERT_NE(siedlung.steinmetz, nullptr);
  }
  // Centres the view on a field and gives the screen point of it.
  POSITION ZeigeAuf(POSITION feld) {
    anzeige->ansicht = POSITION(50 * (feld.x + feld.y) - 400, 50 * (feld.y - feld.x) - 300, feld.z);
    return POSITION(400, 300 + 10, 0);
  }
  SIEDLUNG siedlung;
};

}  // namespace

TEST_F(WirtschaftSzenario, HolzUndSteinKommenAufDerStrasseInsHauptquartier) {
  const POSITION feld = siedlung.hq->GibFeld();
  const ERTRAG ertrag(feld);
  const WARENMENGE anfang = ZaehleWaren();
  const int32_t siedler = ZaehleSiedler(siedlung);
  EXPECT_EQ(siedler, 40);
  bool holzAufStrasse = false, steinAufStrasse = false;
  int32_t holzGeliefert = 0, steinGeliefert = 0;
  for (int bild = 0; bild < 6000; ++bild) {
    Laufe(1, 20);
    // Conservation at every frame: stocks and cargo = start + what trees and rocks gave.
    WARENMENGE jetzt = ZaehleWaren();
    WARENMENGE erwartet = anfang;
    erwartet[HOLZ] += ertrag.Holz();
    erwartet[STEIN] += ertrag.Stein();
    jetzt[ZALP_WARE] = erwartet[ZALP_WARE] = 0;  // settlers are counted on their own
    ASSERT_EQ(jetzt, erwartet) << "Bild " << bild;
    ASSERT_EQ(ZaehleSiedler(siedlung), siedler) << "Bild " << bild;
    // Carriers of the producers with their good, on the road.
    for (const auto& v : siedlung.holzf->traegerUnterwegs)
      if (ZALP* t = v.Gib())
        holzAufStrasse |= t->ladung[HOLZ] == 1 && karte->GibFeld(t->GibFeld()).IstStrasse();
    for (const auto& v : siedlung.steinmetz->traegerUnterwegs)
      if (ZALP* t = v.Gib())
        steinAufStrasse |= t->ladung[STEIN] == 1 && karte->GibFeld(t->GibFeld()).IstStrasse();
    holzGeliefert = siedlung.hq->lager[HOLZ] - 10;
    steinGeliefert = siedlung.hq->lager[STEIN] - 10;
  }
  EXPECT_GE(ertrag.Holz(), 3);
  EXPECT_LE(ertrag.Holz(), 20);
  EXPECT_GE(ertrag.Stein(), 4);
  EXPECT_TRUE(holzAufStrasse);
  EXPECT_TRUE(steinAufStrasse);
  // Arrived at the headquarters: the Holz but what the woodcutter keeps (2) and what is
  // on the road (one unit with the carrier, one with the worker); Stein more slowly, one
  // unit per trip.
  EXPECT_LE(holzGeliefert, ertrag.Holz());
  EXPECT_GE(holzGeliefert, ertrag.Holz() - 4);
  EXPECT_GE(steinGeliefert, 1);
  EXPECT_LE(steinGeliefert, ertrag.Stein());
  // The settlers in the producers: one worker and one carrier each.
  EXPECT_EQ(siedlung.holzf->ZaehleArbeiter(), 1);
  EXPECT_EQ(siedlung.holzf->ZaehleTraeger(), 1);
  EXPECT_EQ(siedlung.steinmetz->ZaehleArbeiter(), 1);
  EXPECT_EQ(siedlung.steinmetz->ZaehleTraeger(), 1);
}
