// Buildings and the headquarters: sending goods and settlers, the carriers' round trip,
// the headquarters lookup, the start stock and the construction site of a later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>

#include "core/karte.h"
#include "core/objektfabrik.h"
#include "hilfe/wirtschaft.h"

namespace {

// Two islands. The western one: headquarters 'h' (2 x 2), a road along the top row, a
// woodcutter's site 'w' at its end. The eastern one: a second headquarters' site 'g'
// with a road north of it and a station's field 'b'.
const std::vector<std::string> ZWEI_INSELN = {
    "==========.B==",
    "#h#######w.#g#",
    "##########.###",
};

// A station as far as a headquarters uses it: a stock it sends from.
class PROBEBAHNHOF : public GEBAUDE {
 public:
  PROBEBAHNHOF() : GEBAUDE(TYP_BAHNHOF) {}
  void Ticke() override {}
};

class GebaeudeTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    welt = Baue(ZWEI_INSELN);
    hq = SetzeHQ(welt['h']);
    ASSERT_NE(hq, nullptr);
    holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['w']));
    ASSERT_NE(holzf, nullptr);
    holzf->angehalten = true;  // it asks for nothing while these tests look at it
  }
  WEG WegVonHQ() { return FindeWeg(hq->GibFeld(), holzf->GibFeld(), WEGREGEL::STRASSE, 75); }

  TESTWELT welt;
  HAUPTQ* hq = nullptr;
  HOLZF* holzf = nullptr;
};

}  // namespace

TEST_F(GebaeudeTest, ErstesHauptquartierFertigMitStartlagerZweitesBaustelle) {
  EXPECT_TRUE(hq->fertig);
  EXPECT_TRUE(hq->IstGeschuetzt());
  EXPECT_EQ(hq->GibBild(), 0);
  const int32_t start[WARENANZAHL] = {0, 10, 20, 15, 0, 0, 25, 40, 0, 10, 0, 0, 0, 0, 0, 10, 0, 5, 0};
  for (int32_t w = 0; w < WARENANZAHL; ++w) EXPECT_EQ(hq->lager[w], start[w]) << w;
  EXPECT_EQ(hq->GibGroesse(), POSITION(2, 2, 0));
  EXPECT_EQ(hq->GibTakt(), 20);

  HAUPTQ* baustelle = SetzeHQ(welt['g']);
  ASSERT_NE(baustelle, nullptr);
  EXPECT_FALSE(baustelle->fertig);
  EXPECT_FALSE(baustelle->IstGeschuetzt());
  EXPECT_EQ(baustelle->GibBild(), 1);
  WARENMENGE schuld;
  schuld[HOLZ] = -2;
  schuld[BRETT] = -4;
  schuld[MUENZE] = -5;
  schuld[STEIN] = -6;
  EXPECT_EQ(baustelle->lager, schuld);
  // A site sends nothing, neither goods nor settlers, whatever it holds.
  baustelle->lager[KOHLE] = 5;
  baustelle->lager[ZALP_WARE] = 5;
  WEG weg{};
  weg.push_back(baustelle->GibFeld());
  EXPECT_EQ(baustelle->SendeWare(hq, KOHLE, 1, &weg), nullptr);
  EXPECT_EQ(baustelle->SendeZalp(holzf, &weg), nullptr);
  EXPECT_EQ(ZaehleZalpe(), 0);
  EXPECT_EQ(baustelle->lager[KOHLE], 5);
}

TEST_F(GebaeudeTest, SendeWareAnDerLagergrenze) {
  // sender, stock, amount, carriers at home (producer) -> sent
  struct FALL {
    const char* was;
    bool hauptquartier;
    int32_t lager, menge, traeger;
    bool gesendet;
  } faelle[] = {
      {"HQ: ganzer Bestand", true, 3, 3, 0, true},
      {"HQ: eins mehr", true, 3, 4, 0, false},
      {"HQ: leer", true, 0, 1, 0, false},
      {"Erzeuger mit Traeger: ganzer Bestand", false, 3, 3, 1, true},
      {"Erzeuger mit Traeger: eins mehr", false, 3, 4, 1, false},
      {"Erzeuger ohne Traeger", false, 3, 1, 0, false},
  };
  const WEG weg = WegVonHQ();
  ASSERT_EQ(weg.size(), 11u);
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    GEBAUDE* sender = f.hauptquartier ? static_cast<GEBAUDE*>(hq) : holzf;
    GEBAUDE* ziel = f.hauptquartier ? static_cast<GEBAUDE*>(holzf) : hq;
    sender->lager[EISEN] = f.lager;
    holzf->traegerDaheim = f.traeger;
    const int zalpeVorher = ZaehleZalpe();
    const int32_t zalpLager = hq->lager[ZALP_WARE];
    ZALP* traeger = sender->SendeWare(ziel, EISEN, f.menge, &weg);
    EXPECT_EQ(traeger != nullptr, f.gesendet);
    EXPECT_EQ(ZaehleZalpe(), zalpeVorher + (f.gesendet ? 1 : 0));
    EXPECT_EQ(sender->lager[EISEN], f.gesendet ? f.lager - f.menge : f.lager);
    EXPECT_EQ(hq->lager[ZALP_WARE], zalpLager);  // a carrier is made for the trip
    if (!traeger) continue;
    EXPECT_EQ(traeger->ladung[EISEN], f.menge);
    EXPECT_EQ(traeger->auftrag, AUFTRAG_TRAGEN);
    EXPECT_EQ(traeger->zustand, ZUSTAND_TRAGEN);
    EXPECT_EQ(traeger->GibZiel(), ziel);
    EXPECT_EQ(traeger->GibHeim(), sender);
    EXPECT_TRUE(sender->HatTraegerNach(ziel));
    EXPECT_EQ(holzf->traegerDaheim, f.hauptquartier ? f.traeger : f.traeger - 1);
    objektliste->Entferne(traeger);
    sender->traegerUnterwegs.clear();
  }
}

TEST_F(GebaeudeTest, TraegerBleibtGelistetBisErDaheimIst) {
  const WEG weg = WegVonHQ();
  ZALP* traeger = hq->SendeWare(holzf, KOHLE, 2, &weg);
  ASSERT_NE(traeger, nullptr);
  VERWEIS<ZALP> v(traeger);
  EXPECT_EQ(hq->traegerUnterwegs.size(), 1u);
  // Handed over at the target: the cargo is there, the carrier still listed and on its way.
  ASSERT_GE(TickeBis([&] { return holzf->lager[KOHLE] == 2; }), 0);
  ASSERT_TRUE(v.IstLebendig());
  EXPECT_EQ(traeger->zustand, ZUSTAND_HEIM);
  EXPECT_EQ(traeger->ladung, WARENMENGE());
  EXPECT_EQ(hq->traegerUnterwegs.size(), 1u);
  // Home again: unlisted and gone, the stored settlers as before.
  ASSERT_GE(TickeBis([&] { return !v.IstLebendig(); }), 0);
  EXPECT_TRUE(hq->traegerUnterwegs.empty());
  EXPECT_EQ(hq->lager[ZALP_WARE], 40);
  EXPECT_EQ(hq->lager[KOHLE], 13);
  EXPECT_EQ(ZaehleZalpe(), 0);
}

TEST_F(GebaeudeTest, NurEinTraegerJeEmpfaengerAufDerStrasse) {
  const WEG weg = WegVonHQ();
  ASSERT_NE(GEBAUDE::BeliefereEinmal(holzf, hq, KOHLE, 1, weg), nullptr);
  // Also for another good, with or without a search; another receiver is served.
  EXPECT_EQ(GEBAUDE::BeliefereEinmal(holzf, hq, BROT, 1, weg), nullptr);
  EXPECT_EQ(GEBAUDE::BeliefereEinmalMitSuche(holzf, hq, BROT, 1), nullptr);
  EXPECT_EQ(ZaehleZalpe(), 1);
  EXPECT_EQ(GEBAUDE::BeliefereEinmal(holzf, hq, BROT, 1, WEG()), nullptr);
  holzf->traegerDaheim = 1;
  holzf->lager[HOLZ] = 1;
  EXPECT_NE(GEBAUDE::BeliefereEinmalMitSuche(hq, holzf, HOLZ, 1), nullptr);
  // No road to the other island: nothing sent, nothing taken.
  HAUPTQ* baustelle = SetzeHQ(welt['g']);
  ASSERT_NE(baustelle, nullptr);
  EXPECT_EQ(GEBAUDE::BeliefereEinmalMitSuche(baustelle, hq, BROT, 1), nullptr);
  EXPECT_EQ(hq->lager[BROT], 10);
}

TEST_F(GebaeudeTest, HeimkehrerOhneAuftragWirdGezaehltTraegerNicht) {
  for (int32_t auftrag : {AUFTRAG_KEINER, AUFTRAG_TRAGEN}) {
    SCOPED_TRACE(auftrag);
    ZALP* zalp = NeuerZalp(hq->GibFeld());
    zalp->auftrag = auftrag;
    zalp->ladung[GOLD] = 3;
    const int32_t vorher = hq->lager[ZALP_WARE];
    hq->NimmAuf(zalp, false);
    EXPECT_EQ(hq->lager[ZALP_WARE], vorher + (auftrag == AUFTRAG_KEINER ? 1 : 0));
  }
  EXPECT_EQ(hq->lager[GOLD], 6);
  EXPECT_EQ(ZaehleZalpe(), 0);
}

TEST_F(GebaeudeTest, HauptquartierUndWegeNurAufDerEigenenInsel) {
  EXPECT_EQ(holzf->GibHauptquartier(), hq);
  EXPECT_EQ(holzf->GibWegZumHauptquartier().size(), 11u);
  EXPECT_EQ(holzf->GibWegVomHauptquartier().front(), hq->GibFeld());
  // The eastern island has no headquarters: none, and both paths empty.
  auto* fremd = dynamic_cast<HOLZF*>(Neu(TYP_HOLZF, 11, 2));
  ASSERT_NE(fremd, nullptr);
  EXPECT_EQ(fremd->GibHauptquartier(), nullptr);
  EXPECT_TRUE(fremd->GibWegZumHauptquartier().empty());
  EXPECT_TRUE(fremd->GibWegVomHauptquartier().empty());
  // A cut road makes the cached path be searched again: with no other way it is empty.
  karte->GibFeld(5, 0, 0).SetzeStrasse(false, true);
  karte->GibFeld(5, 0, 0).MeldeAenderung();
  EXPECT_TRUE(holzf->GibWegZumHauptquartier().empty());
}

class Strassenanschluss : public WirtschaftTest {};

// Paths begin and end at a building's own field, its anchor (the smallest x and y, the
// left-most diamond on screen); the other fields of its footprint block. So a road joins
// the 2 x 2 headquarters 'h' only north or west of 'h' (up-left or down-left of its left
// corner on screen), and a 2 x 1 building at 'w' also south of 'w'; a road touching any
// other side leads nowhere.
TEST_F(Strassenanschluss, NurAmAnkerfeldDesGebaeudes) {
  struct FALL {
    const char* was;
    int32_t typ;  // the building at 'w'
    std::vector<std::string> karte;
    bool verbunden;
  } faelle[] = {
      {"Norden des Ankers", TYP_HOLZF, {"##w###", "##=###", "##h###", "######", "######"}, true},
      {"Westen des Ankers", TYP_HOLZF, {"######", "######", "w=h###", "######", "######"}, true},
      {"Norden des \xF6stlichen Feldes", TYP_HOLZF,
       {"###w##", "###=##", "##h###", "######", "######"}, false},
      {"Osten", TYP_HOLZF, {"######", "######", "##h#=w", "######", "######"}, false},
      {"S\xFC" "den", TYP_HOLZF, {"######", "######", "##h###", "######", "##=###", "##w###"}, false},
      {"Westen des s\xFC" "dlichen Feldes", TYP_HOLZF,
       {"######", "######", "##h###", "w=####", "######"}, false},
      {"2x1, S\xFC" "den des Ankers", TYP_EISENH, {"#w####", "#==###", "##h###", "######"}, true},
      {"2x1, S\xFC" "den des \xF6stlichen Feldes", TYP_EISENH,
       {"#w####", "##=###", "##h###", "######"}, false},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.was);
    TESTWELT welt = Baue(f.karte);
    HAUPTQ* hq = SetzeHQ(welt['h']);
    ASSERT_NE(hq, nullptr);
    auto* gebaeude = dynamic_cast<GEBAUDE*>(Setze(f.typ, welt['w']));
    ASSERT_NE(gebaeude, nullptr);
    EXPECT_EQ(gebaeude->GibHauptquartier(), hq);
    EXPECT_EQ(!gebaeude->GibWegZumHauptquartier().empty(), f.verbunden);
    EXPECT_EQ(!gebaeude->GibWegVomHauptquartier().empty(), f.verbunden);
    objektliste->Leere();
  }
}

TEST_F(GebaeudeTest, ErstelleKostenHaeltImmerVierEintraege) {
  const auto kosten = ErstelleKosten(0, 0, 0, 0);
  EXPECT_EQ(kosten.size(), 4u);
  const auto teuer = ErstelleKosten(1, 2, 3, 4);
  EXPECT_EQ(teuer.at(MUENZE), 1);
  EXPECT_EQ(teuer.at(HOLZ), 2);
  EXPECT_EQ(teuer.at(BRETT), 3);
  EXPECT_EQ(teuer.at(STEIN), 4);
}

// The second headquarters asks its island's station for material, the first owed good
// the station holds, one unit per step, and is finished on the first step owing nothing.
TEST_F(GebaeudeTest, BaustelleWirdMitMaterialVomBahnhofFertig) {
  SetzeErzeuger(TYP_BAHNHOF, ::Neu<PROBEBAHNHOF>);
  HAUPTQ* baustelle = SetzeHQ(welt['g']);
  ASSERT_NE(baustelle, nullptr);
  auto* bahnhof = dynamic_cast<PROBEBAHNHOF*>(
      objektliste->Erzeuge(TYP_BAHNHOF, welt['B'].x, welt['B'].y, 0, PLATZIERUNG::MARKIEREN));
  ASSERT_NE(bahnhof, nullptr);
  // Holz covered, no Brett at the station: Stein is asked for next, then Muenze.
  baustelle->lager[HOLZ] = 0;
  bahnhof->lager[STEIN] = 1;
  bahnhof->lager[MUENZE] = 1;
  std::vector<int32_t> reihenfolge;
  WARENMENGE vorher = bahnhof->lager;
  for (int i = 0; i < 400; ++i) {
    objektliste->Ticke();
    for (int32_t w : {HOLZ, BRETT, STEIN, MUENZE})
      if (bahnhof->lager[w] < vorher[w]) reihenfolge.push_back(w);
    vorher = bahnhof->lager;
  }
  EXPECT_EQ(reihenfolge, (std::vector<int32_t>{STEIN, MUENZE}));
  EXPECT_EQ(baustelle->lager[STEIN], -5);
  EXPECT_EQ(baustelle->lager[MUENZE], -4);

  // The test supplies what is owed and more: several units of a good may be on the road
  // at once, and what arrives beyond the debt stays in the stock.
  bahnhof->lager[BRETT] = 6;
  bahnhof->lager[STEIN] = 7;
  bahnhof->lager[MUENZE] = 6;
  const WARENMENGE bahnhofVorher = bahnhof->lager, baustelleVorher = baustelle->lager;
  ASSERT_GE(TickeBis([&] { return baustelle->fertig; }, 20000), 0);
  ASSERT_GE(TickeBis([&] { return bahnhof->traegerUnterwegs.empty(); }), 0);
  for (int32_t w : {HOLZ, BRETT, STEIN, MUENZE}) {
    EXPECT_GE(baustelle->lager[w], 0) << w;
    EXPECT_EQ(baustelle->lager[w] - baustelleVorher[w], bahnhofVorher[w] - bahnhof->lager[w]) << w;
  }
  EXPECT_TRUE(baustelle->IstGeschuetzt());
  EXPECT_EQ(baustelle->GibBild(), 0);
  // Finished, it sends.
  baustelle->lager[ZALP_WARE] = 1;
  WEG weg{};
  weg.push_back(baustelle->GibFeld());
  EXPECT_NE(baustelle->SendeZalp(baustelle, &weg), nullptr);
}

// Owed until the last unit: a site that lacks one unit of one good stays a site.
TEST_F(GebaeudeTest, BaustelleBleibtBisNichtsMehrGeschuldetIst) {
  HAUPTQ* baustelle = SetzeHQ(welt['g']);
  ASSERT_NE(baustelle, nullptr);
  ZALP* bote = NeuerZalp(baustelle->GibFeld());
  const int32_t schuld[][2] = {{HOLZ, 2}, {BRETT, 4}, {MUENZE, 5}, {STEIN, 5}};
  for (const auto& s : schuld) {
    bote->ladung[s[0]] = s[1];
    baustelle->NimmAuf(bote, true);
  }
  Ticke(100);
  EXPECT_FALSE(baustelle->fertig);
  EXPECT_EQ(baustelle->lager[STEIN], -1);
  bote->ladung[STEIN] = 1;
  baustelle->NimmAuf(bote, true);
  Ticke(20);
  EXPECT_TRUE(baustelle->fertig);
}

namespace {

// Whether a live settler of the plain list walks to the target, as the game walked its
// list to answer: a live entry whose settler's target is that object, still alive.
bool NachZielImGang(const std::list<VERWEIS<ZALP>>& liste, const BASISOBJEKT* ziel) {
  for (const VERWEIS<ZALP>& v : liste) {
    const ZALP* zalp = v.Gib();
    if (zalp && zalp->GibZielverweis().GibAdresse() == ziel && zalp->GibZielverweis().IstLebendig()) return true;
  }
  return false;
}

template <class LISTE>
std::vector<const ZALP*> LebendeIn(const LISTE& liste) {
  std::vector<const ZALP*> lebende;
  for (const VERWEIS<ZALP>& v : liste)
    if (const ZALP* z = v.Gib()) lebende.push_back(z);
  return lebende;
}

}  // namespace

// The lists of settlers changed every way the game and a test change them: settlers put
// in, given new targets, quitting, coming home, vanishing; targets gone and new objects
// made (at freed addresses too); one settler put in two lists or twice in one; lists
// emptied and swept of the dead. After every step each list's live entries are those of a
// plain list under the old rules (StreicheVerweis), in order, and its answer whether a
// settler walks to an object is the walk's over the plain list, for every object a settler
// ever had as its target.
TEST_F(GebaeudeTest, SiedlerlistenAntwortenWieDerGangUeberSie) {
  struct LISTE {
    ZALPLISTE* spiel;
    std::list<VERWEIS<ZALP>> vorbild;
    std::size_t liegen = 0;
  };
  LISTE listen[] = {{&hq->traegerUnterwegs, {}}, {&holzf->traegerUnterwegs, {}}, {&holzf->arbeiterWeg, {}}};
  std::vector<VERWEIS<ZALP>> zalpe;
  std::vector<VERWEIS<BASISOBJEKT>> ziele = {VERWEIS<BASISOBJEKT>(hq), VERWEIS<BASISOBJEKT>(holzf)};
  std::vector<const BASISOBJEKT*> gefragt = {nullptr, hq, holzf};  // every target ever (maybe gone)
  std::mt19937 zufall(4711);
  auto wuerfel = [&zufall](std::size_t n) { return static_cast<std::size_t>(zufall() % n); };
  auto lebender = [&]() -> ZALP* {
    for (int versuch = 0; versuch < 8 && !zalpe.empty(); ++versuch)
      if (ZALP* z = zalpe[wuerfel(zalpe.size())].Gib()) return z;
    return nullptr;
  };
  auto ziel = [&]() {
    const VERWEIS<BASISOBJEKT> v = ziele[wuerfel(ziele.size())];
    return wuerfel(8) == 0 ? VERWEIS<BASISOBJEKT>() : v;
  };
  for (int32_t schritt = 0; schritt < 3000 && !HasFailure(); ++schritt) {
    LISTE& l = listen[wuerfel(3)];
    const std::size_t wurf = wuerfel(100);
    if (wurf < 30) {  // a new settler with a target
      ZALP* z = NeuerZalp(hq->GibFeld());
      z->SetzeZiel(ziel());
      zalpe.emplace_back(z);
      l.spiel->emplace_back(z);
      l.vorbild.emplace_back(z);
    } else if (wurf < 34) {  // a live settler once more, in this list or another
      if (ZALP* z = lebender()) {
        l.spiel->emplace_back(z);
        l.vorbild.emplace_back(z);
      }
    } else if (wurf < 50) {  // a new target
      if (ZALP* z = lebender()) z->SetzeZiel(ziel());
    } else if (wurf < 62) {  // quits: struck from one list, its target cleared
      if (ZALP* z = lebender()) {
        l.spiel->Streiche(z);
        StreicheVerweis(l.vorbild, z);
        z->SetzeZiel(VERWEIS<BASISOBJEKT>());
      }
    } else if (wurf < 72) {  // comes home: forgotten by one list and deleted
      if (ZALP* z = lebender()) {
        l.spiel->Vergiss(z, l.liegen);
        StreicheVerweis(l.vorbild, z);
        objektliste->Entferne(z);
      }
    } else if (wurf < 77) {  // vanishes without a word
      if (ZALP* z = lebender()) objektliste->Entferne(z);
    } else if (wurf < 84) {  // an object to walk to made, maybe where one was deleted
      BASISOBJEKT* neu = Neu(TYP_BAUM, 1.0 + static_cast<double>(wuerfel(8)), 2.0);
      ziele.emplace_back(neu);
      gefragt.push_back(neu);
    } else if (wurf < 90) {  // one deleted
      const std::size_t i = 2 + wuerfel(ziele.size());
      if (i < ziele.size() && ziele[i].IstLebendig()) objektliste->Entferne(ziele[i].Gib());
    } else if (wurf < 94) {  // the dead swept out
      l.spiel->remove_if([](const VERWEIS<ZALP>& v) { return !v.IstLebendig(); });
    } else if (wurf < 96) {
      l.spiel->clear();
      l.vorbild.clear();
    } else {  // the first live entry erased where it stands
      auto lebt = [](const VERWEIS<ZALP>& v) { return v.IstLebendig(); };
      const auto eintrag = std::find_if(l.spiel->begin(), l.spiel->end(), lebt);
      if (eintrag != l.spiel->end()) l.spiel->erase(eintrag);
      const auto vorbild = std::find_if(l.vorbild.begin(), l.vorbild.end(), lebt);
      if (vorbild != l.vorbild.end()) l.vorbild.erase(vorbild);
    }
    for (const LISTE& liste : listen) {
      ASSERT_EQ(LebendeIn(*liste.spiel), LebendeIn(liste.vorbild)) << schritt;
      for (const BASISOBJEKT* o : gefragt) {
        // Only live objects are asked, as the game asks.
        if (o != nullptr && !IstRegistriert(o)) continue;
        ASSERT_EQ(liste.spiel->HatNach(o), NachZielImGang(liste.vorbild, o)) << schritt;
      }
    }
  }
  for (LISTE& l : listen) l.spiel->clear();
}
