// The economy in the whole game: a settlement on a generated island, run frame by frame
// through the main loop. Goods are counted at every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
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
  // Runs passes of the main loop until the condition holds; the passes it took, or -1.
  template <class F>
  int TickeBisImSpiel(F&& bedingung, int grenze = 5000) {
    for (int i = 0; i < grenze; ++i) {
      if (bedingung()) return i;
      Laufe(1, 20);
    }
    return bedingung() ? grenze : -1;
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

// The middle mouse button, through the main loop, switches the woodcutter off: no worker
// goes out any more and no tree falls; switched on again, it sends its worker. The same
// click on the headquarters or on open land changes nothing.
TEST_F(WirtschaftSzenario, MittelklickSchaltetDenErzeugerAusUndWiederAn) {
  HOLZF* holzf = siedlung.holzf;
  ASSERT_GE(TickeBisImSpiel([&] { return !holzf->arbeiterWeg.empty(); }), 0);
  for (POSITION feld : {siedlung.hq->GibFeld(), siedlung.strasse[2]}) {
    const POSITION punkt = ZeigeAuf(feld);
    ASSERT_EQ(anzeige->BestimmeFeld(punkt), feld);
    KlickeMaus(punkt.x, punkt.y, SDL_BUTTON_MIDDLE);
    Laufe(1, 20);
    EXPECT_FALSE(siedlung.hq->IstAngehalten());
  }
  const POSITION punkt = ZeigeAuf(holzf->GibFeld());
  ASSERT_EQ(anzeige->BestimmeFeld(punkt), holzf->GibFeld());
  KlickeMaus(punkt.x, punkt.y, SDL_BUTTON_MIDDLE);
  Laufe(1, 20);
  ASSERT_TRUE(holzf->IstAngehalten());
  // The worker away comes back; afterwards nobody goes out and the trees stand.
  ASSERT_GE(TickeBisImSpiel([&] { return holzf->arbeiterWeg.empty(); }), 0);
  const ERTRAG ertrag(holzf->GibFeld());
  for (int i = 0; i < 1500; ++i) {
    Laufe(1, 20);
    ASSERT_TRUE(holzf->arbeiterWeg.empty()) << i;
  }
  EXPECT_EQ(ertrag.Holz(), 0);
  EXPECT_EQ(holzf->arbeiterDaheim, 1);
  KlickeMaus(punkt.x, punkt.y, SDL_BUTTON_MIDDLE);
  Laufe(1, 20);
  EXPECT_FALSE(holzf->IstAngehalten());
  EXPECT_GE(TickeBisImSpiel([&] { return !holzf->arbeiterWeg.empty(); }, 200), 0);
}

// A building placed elsewhere on the island changes the island, but a carrier on an intact
// road walks on along its path: the fields at its ends are its buildings.
TEST_F(WirtschaftSzenario, TraegerGehenWeiterWennAnderswoGebautWird) {
  HOLZF* holzf = siedlung.holzf;
  ZALP* traeger = nullptr;
  ASSERT_GE(TickeBisImSpiel([&] {
              for (const auto& v : holzf->traegerUnterwegs)
                if (ZALP* t = v.Gib(); t && t->zustand == ZUSTAND_TRAGEN && t->weg.size() > 3)
                  traeger = t;
              return traeger != nullptr;
            }, 8000), 0);
  VERWEIS<ZALP> v(traeger);
  const std::deque<POSITION> vorher(traeger->weg.begin(), traeger->weg.end());
  const int32_t aenderungen = karte->GibInsel(holzf->GibFeld())->aenderungen;
  std::vector<POSITION> meiden = siedlung.strasse;
  meiden.push_back(siedlung.hq->GibFeld());
  const POSITION platz = SucheBauplatz(holzf->GibFeld(), POSITION(1, 1, 0), false, meiden);
  ASSERT_NE(platz.x, -1);
  objektliste->kosten.clear();
  ASSERT_NE(objektliste->Erzeuge(TYP_STEINMTZ, platz.x, platz.y, platz.z, PLATZIERUNG::BAUEN), nullptr);
  EXPECT_GT(karte->GibInsel(holzf->GibFeld())->aenderungen, aenderungen);
  const int32_t holz = siedlung.hq->lager[HOLZ];
  while (v.IstLebendig() && traeger->zustand == ZUSTAND_TRAGEN) {
    // What is left of its path is always the end of the path it had.
    const std::deque<POSITION> rest(traeger->weg.begin(), traeger->weg.end());
    ASSERT_LE(rest.size(), vorher.size());
    ASSERT_TRUE(std::equal(rest.begin(), rest.end(), vorher.end() - rest.size()));
    Laufe(1, 20);
  }
  ASSERT_TRUE(v.IstLebendig());
  EXPECT_EQ(traeger->GibHeim(), holzf);
  EXPECT_EQ(siedlung.hq->lager[HOLZ], holz + 1);
}

// A second headquarters on another island is a construction site that owes Holz 2, Brett
// 4, Muenze 5 and Stein 6; it sends nothing meanwhile and is finished on its first step
// owing nothing.
TEST_F(WirtschaftSzenario, ZweitesHauptquartierIstBaustelleBisNichtsGeschuldetIst) {
  const POSITION platz = SucheBauplatz(siedlung.hq->GibFeld(), POSITION(2, 2, 0), true);
  ASSERT_NE(platz.x, -1);
  auto* baustelle = dynamic_cast<HAUPTQ*>(
      objektliste->Erzeuge(TYP_HAUPTQ, platz.x, platz.y, platz.z, PLATZIERUNG::BAUEN));
  ASSERT_NE(baustelle, nullptr);
  EXPECT_FALSE(baustelle->IstFertig());
  EXPECT_EQ(baustelle->lager, Startlager(false));
  EXPECT_EQ(baustelle->lager[HOLZ], -2);
  EXPECT_EQ(baustelle->lager[BRETT], -4);
  EXPECT_EQ(baustelle->lager[MUENZE], -5);
  EXPECT_EQ(baustelle->lager[STEIN], -6);
  // A woodcutter beside it (set down without the rules: a site pays for nothing, as its
  // stock is below zero) gets no settler from the site.
  const POSITION neben = SucheBauplatz(platz, POSITION(1, 1, 0), false, {platz});
  ASSERT_NE(neben.x, -1);
  objektliste->kosten.clear();
  EXPECT_EQ(objektliste->Erzeuge(TYP_HOLZF, neben.x, neben.y, neben.z, PLATZIERUNG::BAUEN), nullptr);
  auto* holzf = dynamic_cast<HOLZF*>(
      objektliste->Erzeuge(TYP_HOLZF, neben.x, neben.y, neben.z, PLATZIERUNG::MARKIEREN));
  ASSERT_NE(holzf, nullptr);
  baustelle->lager[ZALP_WARE] = 3;
  // The test brings the material as a carrier hands it over, one good at a time.
  for (int32_t ware : {HOLZ, BRETT, MUENZE, STEIN}) {
    Laufe(100, 20);
    EXPECT_FALSE(baustelle->IstFertig()) << ware;
    EXPECT_TRUE(holzf->angefordert.empty());
    BASISOBJEKT* bote = objektliste->Erzeuge(TYP_ZALP, platz.x, platz.y, platz.z, PLATZIERUNG::KEINE);
    ASSERT_NE(bote, nullptr);
    static_cast<ZALP*>(bote)->ladung[ware] = -baustelle->lager[ware];
    baustelle->NimmAuf(static_cast<ZALP*>(bote), true);
    objektliste->Entferne(bote);
  }
  Laufe(21, 20);
  EXPECT_TRUE(baustelle->IstFertig());
  EXPECT_EQ(baustelle->GibBild(), 0);
  EXPECT_TRUE(baustelle->KannZalpSenden());  // it sends from now on
  EXPECT_TRUE(baustelle->IstGeschuetzt());
}
