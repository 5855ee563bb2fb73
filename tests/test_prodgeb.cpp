// Production buildings: settlers requested one at a time, delivery to the headquarters,
// fetching inputs from producers or the headquarters, and the settlers of a building
// that is removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/aufwand.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "hilfe/wirtschaft.h"

namespace {

// A producer with the figures of any type code, whose step only asks for settlers.
class PROBEERZEUGER : public PRODGEB {
 public:
  static int32_t vorgabe;
  PROBEERZEUGER() : PRODGEB(vorgabe) {}
  void Ticke() override {
    if (fordern) bereit = FordereZalpe();
  }
  bool fordern = true;
  bool bereit = false;
};
int32_t PROBEERZEUGER::vorgabe = TYP_GEOFORSCH;

class ProdgebTest : public WirtschaftTest {
 protected:
  // A producer of the figures of `klasse` set down at the field.
  PROBEERZEUGER* SetzeProbe(int32_t klasse, POSITION feld) {
    PROBEERZEUGER::vorgabe = klasse;
    ::SetzeErzeuger(klasse, ::Neu<PROBEERZEUGER>);
    return dynamic_cast<PROBEERZEUGER*>(Setze(klasse, feld));
  }
};

// Along the road: headquarters 'h', the receiver 'v' and the suppliers 'a', 'b' and 's'.
const std::vector<std::string> STRASSENDORF = {
    "============",
    "#h##v#a#b#s#",
    "############",
};

}  // namespace

// The plain rules of the lists of a building as the game had them, for the settlers coming
// home and quitting: every arrival walks the whole list, striking the settler's first
// entry and every dead one, and counts all the workers away.
struct LISTENVORBILD {
  using LISTE = std::list<VERWEIS<ZALP>>;
  LISTE traeger, arbeiter, angefordert;
  int32_t traegerDaheim = 0, arbeiterDaheim = 0;
  WARENMENGE lager;

  static void Streiche(LISTE& liste, const ZALP* zalp) {
    bool gestrichen = false;
    for (auto it = liste.begin(); it != liste.end();) {
      const bool treffer = !gestrichen && it->GibAdresse() == zalp && it->IstLebendig();
      if (treffer || !it->IstLebendig()) {
        gestrichen = gestrichen || treffer;
        it = liste.erase(it);
      } else {
        ++it;
      }
    }
  }
  static int32_t Lebende(const LISTE& liste) {
    int32_t n = 0;
    for (const VERWEIS<ZALP>& v : liste) n += v.IstLebendig() ? 1 : 0;
    return n;
  }
  void BereinigeListen() {
    for (LISTE* liste : {&traeger, &arbeiter, &angefordert})
      liste->remove_if([](const VERWEIS<ZALP>& v) { return !v.IstLebendig(); });
  }
  // GEBAUDE::NimmAuf of a settler entering the building (the game deletes it after).
  void NimmAufGebaeude(const ZALP* zalp) {
    lager.Lege(zalp->ladung);
    Streiche(traeger, zalp);
    if (zalp->auftrag == AUFTRAG_KEINER) lager.Lege(ZALP_WARE, 1);
  }
  // PRODGEB::NimmAuf of a settler entering the building.
  void NimmAufProduktion(const ZALP* zalp, int32_t arbeiterbedarf) {
    lager.Lege(zalp->ladung);
    auto heim = [](int32_t& daheim) { daheim = std::min(daheim + 1, DAHEIM_MAX); };
    switch (zalp->auftrag) {
      case AUFTRAG_KEINER:
      case AUFTRAG_TRAGEN:
        heim(traegerDaheim);
        Streiche(traeger, zalp);
        break;
      case AUFTRAG_ARBEITEN:
        Streiche(angefordert, zalp);
        heim(arbeiterDaheim + Lebende(arbeiter) < arbeiterbedarf ? arbeiterDaheim : traegerDaheim);
        break;
      default:
        heim(arbeiterDaheim);
        Streiche(arbeiter, zalp);
        break;
    }
  }
  void EntferneTraegerProduktion(const ZALP* zalp) {
    switch (zalp->auftrag) {
      case AUFTRAG_TRAGEN: Streiche(traeger, zalp); break;
      case AUFTRAG_ARBEITEN: Streiche(angefordert, zalp); break;
      default: Streiche(arbeiter, zalp); break;
    }
  }
};

// The live entries of a list, in order.
template <class LISTE>
std::vector<const ZALP*> Lebende(const LISTE& liste) {
  std::vector<const ZALP*> lebende;
  for (const VERWEIS<ZALP>& v : liste)
    if (const ZALP* z = v.Gib()) lebende.push_back(z);
  return lebende;
}

// A new producer asks for one settler at a time; each arriving one becomes a worker until
// the workers are complete, then a carrier.
TEST_F(ProdgebTest, ErstArbeiterDannTraegerEinerNachDemAnderen) {
  struct FALL {
    int32_t klasse;
    int32_t arbeiter, traeger;
  } faelle[] = {{TYP_BOHRTURM, 0, 2}, {TYP_HOLZF, 1, 1}, {TYP_FARM, 3, 1}};
  for (const FALL& f : faelle) {
    SCOPED_TRACE(GibKlassenname(f.klasse));
    objektliste->Leere();
    auto welt = Baue({
        "==========",
        "#h####v###",
        "##########",
    });
    HAUPTQ* hq = SetzeHQ(welt['h']);
    PROBEERZEUGER* p = SetzeProbe(f.klasse, welt['v']);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GibArbeiterbedarf(), f.arbeiter);
    EXPECT_EQ(p->GibTraegerbedarf(), f.traeger);
    std::vector<char> ankuenfte;  // 'A' a worker came, 'T' a carrier
    int32_t arbeiter = 0, traeger = 0;
    for (int i = 0; i < 3000; ++i) {
      objektliste->Ticke();
      ASSERT_LE(p->angefordert.size(), 1u);
      if (p->arbeiterDaheim > arbeiter) ankuenfte.push_back('A');
      if (p->traegerDaheim > traeger) ankuenfte.push_back('T');
      arbeiter = p->arbeiterDaheim;
      traeger = p->traegerDaheim;
    }
    EXPECT_TRUE(p->bereit);
    std::vector<char> erwartet(f.arbeiter, 'A');
    erwartet.insert(erwartet.end(), f.traeger, 'T');
    EXPECT_EQ(ankuenfte, erwartet);
    EXPECT_EQ(hq->lager[ZALP_WARE], 40 - f.arbeiter - f.traeger);
    EXPECT_EQ(ZaehleZalpe(), 0);
  }
}

TEST_F(ProdgebTest, AbgeschaltetFordertNiemanden) {
  auto welt = Baue(STRASSENDORF);
  HAUPTQ* hq = SetzeHQ(welt['h']);
  PROBEERZEUGER* p = SetzeProbe(TYP_FARM, welt['v']);
  p->angehalten = true;
  Ticke(300);
  EXPECT_TRUE(p->angefordert.empty());
  EXPECT_FALSE(p->bereit);
  EXPECT_EQ(hq->lager[ZALP_WARE], 40);
}

TEST_F(ProdgebTest, LiefereAbNachBestandBehaltUndTraegern) {
  struct FALL {
    int32_t lager, behalte, traeger;
    bool hq;
    bool gesendet;
  } faelle[] = {
      {3, 2, 1, true, true}, {2, 2, 1, true, false}, {3, 2, 0, true, false},
      {1, 0, 1, true, true}, {0, 0, 1, true, false}, {5, 0, 1, false, false},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.lager << " behalte " << f.behalte << " Traeger "
                                    << f.traeger << (f.hq ? "" : " ohne HQ"));
    objektliste->Leere();
    auto welt = Baue(STRASSENDORF);
    if (f.hq) SetzeHQ(welt['h']);
    PROBEERZEUGER* p = f.hq ? SetzeProbe(TYP_GEOFORSCH, welt['v'])
                            : static_cast<PROBEERZEUGER*>(Neu(TYP_GEOFORSCH, 4, 1));
    ASSERT_NE(p, nullptr);
    p->lager[HOLZ] = f.lager;
    p->traegerDaheim = f.traeger;
    p->LiefereAb(HOLZ, f.behalte);
    EXPECT_EQ(p->lager[HOLZ], f.gesendet ? f.lager - 1 : f.lager);
    EXPECT_EQ(p->traegerDaheim, f.gesendet ? f.traeger - 1 : f.traeger);
    EXPECT_EQ(ZaehleZalpe(), f.gesendet ? 1 : 0);
    if (f.gesendet) {
      ZALP* t = p->traegerUnterwegs.front().Gib();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->ladung[HOLZ], 1);
    }
  }
}

// Holz comes from the woodcutters in list order, each at most one carrier on the road
// here, then one unit from the headquarters; Stein and Brett only from the headquarters.
TEST_F(ProdgebTest, HoleWareFragtErzeugerDerReiheNachDannDasHauptquartier) {
  auto welt = Baue(STRASSENDORF);
  HAUPTQ* hq = SetzeHQ(welt['h']);
  PROBEERZEUGER* v = SetzeProbe(TYP_GEOFORSCH, welt['v']);
  auto* a = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['a']));
  auto* b = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['b']));
  auto* s = dynamic_cast<STEINMTZ*>(Setze(TYP_STEINMTZ, welt['s']));
  ASSERT_TRUE(v && a && b && s);
  for (PRODGEB* p : {static_cast<PRODGEB*>(a), static_cast<PRODGEB*>(b), static_cast<PRODGEB*>(s)}) {
    p->traegerDaheim = 1;
    p->lager[HOLZ] = 5;
    p->lager[STEIN] = 5;
    p->lager[BRETT] = 5;
  }
  // Which of the three sent a carrier for one call of HoleWare.
  auto absender = [&]() -> GEBAUDE* {
    std::vector<GEBAUDE*> alle{a, b, hq};
    std::vector<size_t> vorher;
    for (GEBAUDE* g : alle) vorher.push_back(g->traegerUnterwegs.size());
    v->HoleWare(HOLZ, 2);
    for (size_t i = 0; i < alle.size(); ++i)
      if (alle[i]->traegerUnterwegs.size() > vorher[i]) return alle[i];
    return nullptr;
  };
  EXPECT_EQ(absender(), a);
  EXPECT_EQ(a->lager[HOLZ], 3);  // the amount wanted
  EXPECT_EQ(absender(), b);
  EXPECT_EQ(absender(), hq);
  EXPECT_EQ(hq->lager[HOLZ], 9);  // one unit
  EXPECT_EQ(absender(), nullptr);
  // Nothing wanted when enough is stored, nothing while switched off.
  const int n = ZaehleZalpe();
  v->lager[STEIN] = 3;
  v->HoleWare(STEIN, 3);
  v->angehalten = true;
  v->HoleWare(BRETT, 1);
  EXPECT_EQ(ZaehleZalpe(), n);
  v->angehalten = false;
  for (int32_t ware : {STEIN, BRETT}) {
    SCOPED_TRACE(ware);
    for (auto& t : hq->traegerUnterwegs) objektliste->Entferne(t.Gib());
    hq->traegerUnterwegs.clear();
    const int32_t vorher = hq->lager[ware];
    v->HoleWare(ware, 4);
    EXPECT_EQ(hq->lager[ware], vorher - 1);
    EXPECT_EQ(s->lager[ware], 5);
    EXPECT_EQ(s->traegerDaheim, 1);
  }
}

// A bakery fetches Korn from a farm as far along the road as a path search reaches: on a
// straight road, a farm WEGGRENZE steps away sends a carrier at the bakery's next step and
// the Korn arrives; one a step farther is never asked (nor is a headquarters: the island
// has none).
TEST_F(ProdgebTest, BaeckereiHoltKornBisZurWeggrenze) {
  struct FALL {
    int32_t schritte;  // from the farm's corner field to the bakery's
    bool liefert;
  };
  for (const FALL& f : {FALL{WEGGRENZE, true}, FALL{WEGGRENZE + 1, false}}) {
    SCOPED_TRACE(testing::Message() << f.schritte << " Schritte");
    objektliste->Leere();
    // The bakery 'B' at the west end of the road, the farm's corner 'F' at its east end,
    // both set down as the placement leaves them (it asks a headquarters to pay).
    const std::string strasse = "B" + std::string(f.schritte - 1, '=') + "F#";
    auto welt = Baue({strasse, std::string(strasse.size(), '#')});
    auto* back = dynamic_cast<PRODGEB*>(Markiere(TYP_BACK, welt['B']));
    auto* farm = dynamic_cast<PRODGEB*>(Markiere(TYP_FARM, welt['F']));
    ASSERT_TRUE(back && farm);
    ASSERT_EQ(FindeWeg(farm->GibFeld(), back->GibFeld(), WEGREGEL::STRASSE, f.schritte).size(),
              static_cast<size_t>(f.schritte) + 1);
    back->arbeiterDaheim = back->GibArbeiterbedarf();
    back->traegerDaheim = back->GibTraegerbedarf();
    farm->arbeiterDaheim = farm->GibArbeiterbedarf();
    farm->traegerDaheim = farm->GibTraegerbedarf();
    farm->lager[KORN] = 3;

    const int takt = back->GibTakt();
    const int gewartet = TickeBis([&] { return farm->HatTraegerNach(back); }, 3 * takt);
    if (!f.liefert) {
      EXPECT_EQ(gewartet, -1);
      EXPECT_EQ(farm->lager[KORN], 3);
      EXPECT_EQ(back->lager[KORN], 0);
      continue;
    }
    ASSERT_GE(gewartet, 0);
    EXPECT_LE(gewartet, takt);  // at the bakery's first step
    EXPECT_EQ(farm->lager[KORN], 2);
    ZALP* traeger = farm->traegerUnterwegs.back().Gib();
    ASSERT_NE(traeger, nullptr);
    EXPECT_EQ(traeger->ladung[KORN], 1);
    const std::vector<POSITION> gegangen = FolgeZalp(traeger);
    EXPECT_EQ(gegangen.size(), static_cast<size_t>(f.schritte) + 1);
    EXPECT_EQ(gegangen.back(), back->GibFeld());
    // Taken in: in store, or already in the oven.
    EXPECT_EQ(back->lager[KORN] + (back->arbeitet ? 1 : 0), 1);
  }
}

// Removing a producer turns its settlers at home into settlers without a job that go to
// the headquarters; emptying the whole world makes none.
TEST_F(ProdgebTest, EntfernterErzeugerEntlaesstSeineLeuteGeleerteWeltNicht) {
  static int gemacht = 0;
  gemacht = 0;
  ::SetzeErzeuger(TYP_ZALP, [] {
    ++gemacht;
    return static_cast<BASISOBJEKT*>(new ZALP());
  });
  auto welt = Baue(STRASSENDORF);
  HAUPTQ* hq = SetzeHQ(welt['h']);
  PROBEERZEUGER* nah = SetzeProbe(TYP_GEOFORSCH, welt['v']);
  auto* fern = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, welt['s']));
  ASSERT_TRUE(nah && fern);
  fern->angehalten = true;  // asks the headquarters for nobody
  nah->traegerDaheim = 2;
  nah->arbeiterDaheim = 1;
  objektliste->Entferne(nah);
  EXPECT_EQ(gemacht, 3);
  EXPECT_EQ(ZaehleZalpe(), 3);
  ASSERT_GE(TickeBis([&] { return ZaehleZalpe() == 0; }), 0);
  EXPECT_EQ(hq->lager[ZALP_WARE], 43);

  fern->traegerDaheim = 4;
  fern->arbeiterDaheim = 1;
  gemacht = 0;
  objektliste->Leere();
  EXPECT_EQ(gemacht, 0);
  EXPECT_EQ(ZaehleLebendige(), 0u);
}

// A requested settler that quits on its way (its road cut) leaves the building's list of
// requested settlers at once, so that the building asks again.
TEST_F(ProdgebTest, AngeforderterDerKuendigtWirdGestrichen) {
  auto welt = Baue({
      "============",
      "#h########v#",
      "############",
  });
  HAUPTQ* hq = SetzeHQ(welt['h']);
  PROBEERZEUGER* p = SetzeProbe(TYP_GEOFORSCH, welt['v']);
  ASSERT_GE(TickeBis([&] { return !p->angefordert.empty(); }), 0);
  VERWEIS<ZALP> zalp(p->angefordert.front().Gib());
  ASSERT_GE(TickeBis([&] { return zalp.Gib()->x >= 5.0; }), 0);
  FELD& f = karte->GibFeld(8, 0, 0);
  f.SetzeStrasse(false, true);
  f.MeldeAenderung();
  Ticke(1);
  ASSERT_TRUE(zalp.IstLebendig());  // on its way back to the headquarters
  EXPECT_EQ(zalp.Gib()->auftrag, AUFTRAG_KEINER);
  EXPECT_EQ(zalp.Gib()->GibHeim(), hq);
  EXPECT_TRUE(p->angefordert.empty());
  // It enters the headquarters; with the road mended the building asks again and gets one.
  ASSERT_GE(TickeBis([&] { return !zalp.IstLebendig(); }), 0);
  EXPECT_EQ(hq->lager[ZALP_WARE], 40);  // it went out and came back
  f.SetzeStrasse(true, true);
  f.MeldeAenderung();
  ASSERT_GE(TickeBis([&] { return p->arbeiterDaheim == 1; }), 0);
}

// Asking for settlers drops the entries of settlers gone from the three lists and counts the
// rest: one walk of each list and a registry lookup per entry, however long the lists are.
TEST_F(ProdgebTest, ZalpeFordernKostetLinearInDenListen) {
  auto welt = Baue(STRASSENDORF);
  ASSERT_NE(SetzeHQ(welt['h']), nullptr);
  PROBEERZEUGER* p = SetzeProbe(TYP_FARM, welt['v']);
  ASSERT_NE(p, nullptr);
  p->fordern = false;
  for (int32_t anzahl : {30, 300}) {
    SCOPED_TRACE(anzahl);
    for (auto* liste : {&p->traegerUnterwegs, &p->arbeiterWeg, &p->angefordert}) {
      liste->clear();
      for (int32_t i = 0; i < anzahl; ++i) {
        ZALP* zalp = NeuerZalp(welt['v']);
        liste->emplace_back(zalp);
        if (i % 3 == 0) objektliste->Entferne(zalp);
      }
    }
    p->traegerDaheim = 2;
    p->arbeiterDaheim = 0;
    aufwand = AUFWAND();
    EXPECT_TRUE(p->FordereZalpe());  // the workers away count: complete
    EXPECT_LE(aufwand.Summe(), 3u * 4u * static_cast<uint64_t>(anzahl) + 20u);
    EXPECT_EQ(p->ZaehleTraeger(), 2 + anzahl * 2 / 3);
    EXPECT_EQ(p->ZaehleArbeiter(), anzahl * 2 / 3);
    EXPECT_EQ(p->angefordert.size(), static_cast<size_t>(anzahl * 2 / 3));
  }
}

// The energy balance of a producer's island: demand and supply change by what it claims
// and gives back; (0, 0) only asks.
TEST_F(ProdgebTest, EnergiebilanzDerInselUnterDemGebaeude) {
  auto welt = Baue(STRASSENDORF);
  SetzeHQ(welt['h']);
  PROBEERZEUGER* p = SetzeProbe(TYP_GEOFORSCH, welt['v']);
  INSEL* insel = karte->GibInsel(p->GibFeld());
  struct SCHRITT {
    int32_t bedarf, angebot;
    bool gedeckt;
  } schritte[] = {{0, 0, true}, {15, 0, false}, {0, 0, false}, {0, 20, true}, {-15, 0, true}, {0, -20, true}};
  for (const SCHRITT& s : schritte) EXPECT_EQ(p->BilanziereEnergie(s.bedarf, s.angebot), s.gedeckt);
  EXPECT_EQ(insel->energieBedarf, 0);
  EXPECT_EQ(insel->energieAngebot, 0);
}

// Settlers coming home and quitting, singly and many in one frame, in and out of list
// order, at a farm and at the headquarters, with the farm switched on and off and settlers
// vanishing elsewhere: after every step the game's counts, stocks, settlers and the live
// contents of its lists are those of the plain rules (long lists among them, which keep the
// entries of settlers gone for a while).
TEST_F(ProdgebTest, HeimkehrNachDenSchlichtenRegeln) {
  auto welt = Baue(STRASSENDORF);
  HAUPTQ* hq = SetzeHQ(welt['h']);
  ASSERT_NE(hq, nullptr);
  hq->lager = WARENMENGE();  // it sends no settler when the farm asks
  PROBEERZEUGER* p = SetzeProbe(TYP_FARM, welt['v']);
  ASSERT_NE(p, nullptr);
  p->fordern = false;
  const int32_t bedarf = p->GibArbeiterbedarf();
  ASSERT_GT(bedarf, 1);
  LISTENVORBILD farm, zentrale;
  farm.lager = p->lager;
  zentrale.lager = hq->lager;
  // Per list of the game: the model's list and the settlers under way in it, in sending order.
  struct UNTERWEGS {
    GEBAUDE* gebaeude;
    ZALPLISTE* liste;
    LISTENVORBILD* vorbild;
    std::list<VERWEIS<ZALP>>* vorbildliste;
    std::vector<int32_t> auftraege;
    std::vector<ZALP*> zalpe;
  };
  std::vector<UNTERWEGS> listen = {
      {p, &p->traegerUnterwegs, &farm, &farm.traeger, {AUFTRAG_TRAGEN, AUFTRAG_KEINER}, {}},
      {p, &p->arbeiterWeg, &farm, &farm.arbeiter, {AUFTRAG_FAELLEN, AUFTRAG_STEINHAUEN}, {}},
      {p, &p->angefordert, &farm, &farm.angefordert, {AUFTRAG_ARBEITEN}, {}},
      {hq, &hq->traegerUnterwegs, &zentrale, &zentrale.traeger, {AUFTRAG_TRAGEN, AUFTRAG_KEINER}, {}},
  };
  int32_t frei = 0;  // settlers that quit and live on
  bool langBehalten = false;  // a long list of the game kept entries of settlers gone
  std::mt19937 zufall(4711);
  auto wuerfel = [&zufall](int32_t n) { return static_cast<int32_t>(zufall() % static_cast<uint32_t>(n)); };
  auto vergleiche = [&](int32_t schritt) {
    SCOPED_TRACE(schritt);
    EXPECT_EQ(p->traegerDaheim, farm.traegerDaheim);
    EXPECT_EQ(p->arbeiterDaheim, farm.arbeiterDaheim);
    EXPECT_EQ(p->ZaehleTraeger(), farm.traegerDaheim + LISTENVORBILD::Lebende(farm.traeger));
    EXPECT_EQ(p->ZaehleArbeiter(), farm.arbeiterDaheim + LISTENVORBILD::Lebende(farm.arbeiter));
    EXPECT_TRUE(p->lager == farm.lager);
    EXPECT_TRUE(hq->lager == zentrale.lager);
    int32_t unterwegs = 0;
    for (const UNTERWEGS& u : listen) {
      EXPECT_EQ(Lebende(*u.liste), Lebende(*u.vorbildliste));
      langBehalten = langBehalten || (u.liste->size() > KURZE_VERWEISLISTE &&
                                      Lebende(*u.liste).size() < u.liste->size());
      unterwegs += static_cast<int32_t>(u.zalpe.size());
    }
    EXPECT_EQ(ZaehleZalpe(), unterwegs + frei);
  };
  for (int32_t schritt = 0; schritt < 600 && !HasFailure(); ++schritt) {
    UNTERWEGS& u = listen[static_cast<size_t>(wuerfel(static_cast<int32_t>(listen.size())))];
    const int32_t wurf = wuerfel(100);
    if (wurf < 35) {  // sent: up to 40 at once
      for (int32_t n = 1 + wuerfel(40); n > 0; --n) {
        ZALP* z = NeuerZalp(u.gebaeude->GibFeld());
        z->heim = u.gebaeude;
        z->auftrag = u.auftraege[static_cast<size_t>(wuerfel(static_cast<int32_t>(u.auftraege.size())))];
        z->ladung[1 + wuerfel(4)] = 1 + wuerfel(3);
        u.liste->emplace_back(z);
        u.vorbildliste->emplace_back(z);
        u.zalpe.push_back(z);
      }
    } else if (wurf < 75 && !u.zalpe.empty()) {  // home in one frame: first, last or any
      const int32_t ordnung = wuerfel(3);
      if (ordnung == 1) std::reverse(u.zalpe.begin(), u.zalpe.end());
      if (ordnung == 2) std::shuffle(u.zalpe.begin(), u.zalpe.end(), zufall);
      const int32_t n = 1 + wuerfel(static_cast<int32_t>(u.zalpe.size()));
      for (int32_t i = 0; i < n; ++i) {
        ZALP* z = u.zalpe.front();
        u.zalpe.erase(u.zalpe.begin());
        if (u.gebaeude == hq)
          zentrale.NimmAufGebaeude(z);
        else
          farm.NimmAufProduktion(z, bedarf);
        u.gebaeude->NimmAuf(z, false);
      }
      if (ordnung == 1) std::reverse(u.zalpe.begin(), u.zalpe.end());
    } else if (wurf < 85 && !u.zalpe.empty()) {  // one quits, or vanishes without a word
      const size_t i = static_cast<size_t>(wuerfel(static_cast<int32_t>(u.zalpe.size())));
      ZALP* z = u.zalpe[i];
      u.zalpe.erase(u.zalpe.begin() + static_cast<std::ptrdiff_t>(i));
      if (wuerfel(3) == 0) {
        objektliste->Entferne(z);
      } else {
        if (u.gebaeude == hq)
          LISTENVORBILD::Streiche(zentrale.traeger, z);
        else
          farm.EntferneTraegerProduktion(z);
        u.gebaeude->EntferneTraeger(z);
        ++frei;
      }
    } else if (wurf < 90) {
      p->angehalten = !p->angehalten;
    } else if (wurf < 96) {  // the farm's step asks for settlers (the headquarters has none)
      bool komplett = false;
      if (!p->angehalten) {
        farm.BereinigeListen();
        komplett = farm.arbeiterDaheim + LISTENVORBILD::Lebende(farm.arbeiter) >= bedarf;
      }
      EXPECT_EQ(p->FordereZalpe(), komplett) << schritt;
    } else {  // workers at home change
      farm.arbeiterDaheim = p->arbeiterDaheim = wuerfel(bedarf + 2);
    }
    vergleiche(schritt);
  }
  EXPECT_TRUE(langBehalten);
}

// Many settlers entering one building in the same frame cost each a constant amount,
// whatever the order, however long the lists are: carriers, workers and requested settlers
// at a farm, carriers at the headquarters.
TEST_F(ProdgebTest, VieleKommenInEinemBildHeimUndKostenLinear) {
  auto welt = Baue(STRASSENDORF);
  HAUPTQ* hq = SetzeHQ(welt['h']);
  ASSERT_NE(hq, nullptr);
  PROBEERZEUGER* p = SetzeProbe(TYP_FARM, welt['v']);
  ASSERT_NE(p, nullptr);
  p->fordern = false;
  constexpr int32_t ANZAHL = 1500;
  struct FALL {
    const char* name;
    GEBAUDE* gebaeude;
    ZALPLISTE* liste;
    int32_t auftrag;
    bool rueckwaerts;
  } faelle[] = {
      {"Traeger der Farm", p, &p->traegerUnterwegs, AUFTRAG_TRAGEN, false},
      {"Traeger der Farm rueckwaerts", p, &p->traegerUnterwegs, AUFTRAG_TRAGEN, true},
      {"Arbeiter der Farm", p, &p->arbeiterWeg, AUFTRAG_FAELLEN, true},
      {"angeforderte der Farm", p, &p->angefordert, AUFTRAG_ARBEITEN, false},
      {"Traeger des Hauptquartiers", hq, &hq->traegerUnterwegs, AUFTRAG_TRAGEN, true},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    // The workers away are as many again and stay: each requested one asks how many work.
    p->arbeiterWeg.clear();
    std::vector<ZALP*> zalpe;
    for (int32_t i = 0; i < 2 * ANZAHL; ++i) {
      ZALP* z = NeuerZalp(f.gebaeude->GibFeld());
      z->heim = f.gebaeude;
      z->auftrag = i < ANZAHL ? f.auftrag : AUFTRAG_FAELLEN;
      (i < ANZAHL ? *f.liste : p->arbeiterWeg).emplace_back(z);
      if (i < ANZAHL) zalpe.push_back(z);
    }
    if (f.rueckwaerts) std::reverse(zalpe.begin(), zalpe.end());
    p->arbeiterDaheim = 0;
    aufwand = AUFWAND();
    for (ZALP* z : zalpe) f.gebaeude->NimmAuf(z, false);
    EXPECT_LE(aufwand.Summe(), 12u * static_cast<uint64_t>(ANZAHL));
    EXPECT_EQ(Lebende(*f.liste).size(), f.liste == &p->arbeiterWeg ? static_cast<size_t>(ANZAHL) : 0u);
    for (const VERWEIS<ZALP>& v : p->arbeiterWeg) objektliste->Entferne(v.Gib());
    f.liste->clear();
  }
}
