// The object list: liveness, the tick schedule, re-sorting, moving, searching and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/wegsuche.h"
#include "hilfe/objekte.h"

namespace {

std::vector<std::string> Spur() {
  std::vector<std::string> s;
  for (const TICKSPUR& t : tickspur) s.push_back(t.name + "@" + std::to_string(t.takt));
  return s;
}

std::vector<double> XWerte(const OBJEKTZEIGERLISTE& liste) {
  std::vector<double> xs;
  for (const BASISOBJEKT* o : liste) xs.push_back(o->x);
  return xs;
}

void Ticke(int n) {
  for (int i = 0; i < n; ++i) objektliste->Ticke();
}

}  // namespace

TEST_F(WeltobjektTest, VerweisErkenntGeloeschtesObjektAuchWennDieAdresseWiederVergebenIst) {
  Baue({"####"});
  BASISOBJEKT* alt = Neu(TYP_BAUM, 0, 0);
  VERWEIS<BASISOBJEKT> verweis(alt);
  EXPECT_EQ(verweis.Gib(), alt);
  objektliste->Entferne(alt);
  EXPECT_EQ(verweis.Gib(), nullptr);

  // A tree of the same size is usually made at the address just freed.
  BASISOBJEKT* neu = Neu(TYP_BAUM, 1, 0);
  EXPECT_FALSE(verweis.IstLebendig());
  EXPECT_EQ(verweis.Gib(), nullptr);
  EXPECT_TRUE(VERWEIS<BASISOBJEKT>(neu).IstLebendig());
  EXPECT_NE(neu->GibSeriennummer(), 0u);
}

TEST_F(WeltobjektTest, JedesObjektWirdAnJedemNtenBildGetickt) {
  Baue({"####"});
  NeuerTicker(1, "a");
  NeuerTicker(3, "b");
  Ticke(4);
  NeuerTicker(30, "c");
  NeuerTicker(3, "d");
  Ticke(86);

  // Groups in ascending interval, each in creation order; an interval n steps on the frames
  // that n divides, whenever its object was made.
  std::vector<std::string> erwartet;
  for (int t = 1; t <= 90; ++t) {
    erwartet.push_back("a@" + std::to_string(t));
    if (t % 3 == 0) erwartet.push_back("b@" + std::to_string(t));
    if (t % 3 == 0 && t > 4) erwartet.push_back("d@" + std::to_string(t));
    if (t % 30 == 0) erwartet.push_back("c@" + std::to_string(t));
  }
  EXPECT_EQ(Spur(), erwartet);
}

TEST_F(WeltobjektTest, WasWaehrendEinesDurchgangsEntferntWirdTicktNichtMehr) {
  Baue({"####"});
  PROBETICKER* a = NeuerTicker(1, "a");
  PROBETICKER* b = NeuerTicker(1, "b");
  PROBETICKER* c = NeuerTicker(1, "c");
  PROBETICKER* spaet = NeuerTicker(7, "spaet");
  // a removes b, which comes after it in the same group, and the object of a later group;
  // c removes itself.
  a->beimTicken = [b, spaet](PROBETICKER* selbst) {
    if (selbst->schritte == 7) {
      objektliste->Entferne(b);
      objektliste->Entferne(spaet);
    }
  };
  c->beimTicken = [](PROBETICKER* selbst) {
    if (selbst->schritte == 2) objektliste->Entferne(selbst);
  };
  Ticke(8);
  EXPECT_EQ(Spur(), (std::vector<std::string>{"a@1", "b@1", "c@1", "a@2", "b@2", "c@2", "a@3", "b@3",
                                              "a@4", "b@4", "a@5", "b@5", "a@6", "b@6", "a@7",
                                              "a@8"}));
  EXPECT_EQ(objektliste->GibAnzahl(), 1u);
}

TEST_F(WeltobjektTest, WasWaehrendEinesDurchgangsEntstehtTicktNachPlan) {
  Baue({"####"});
  // A step of interval 1 makes another of interval 1 (a train and its wagon): stepped in
  // the same frame. A building of interval 2 makes a settler (interval 1): the settler's
  // group was already visited, so it starts on the next frame. A step of interval 1 makes
  // an object of interval 5 on a frame that 5 divides: that group comes later and is due.
  PROBETICKER* zug = NeuerTicker(1, "zug");
  PROBETICKER* haus = NeuerTicker(2, "haus");
  zug->beimTicken = [this](PROBETICKER* selbst) {
    if (selbst->schritte == 1) NeuerTicker(1, "wagen");
    if (selbst->schritte == 5) NeuerTicker(5, "fuenf");
  };
  haus->beimTicken = [this](PROBETICKER* selbst) {
    if (selbst->schritte == 1) NeuerTicker(1, "zalp");
  };
  Ticke(5);
  EXPECT_EQ(Spur(), (std::vector<std::string>{"zug@1", "wagen@1", "zug@2", "wagen@2", "haus@2",
                                              "zug@3", "wagen@3", "zalp@3", "zug@4", "wagen@4",
                                              "zalp@4", "haus@4", "zug@5", "wagen@5", "zalp@5",
                                              "fuenf@5"}));
}

TEST_F(WeltobjektTest, JedesBildWirdEineEbeneNeuSortiertBeginnendMitEbeneEins) {
  BaueEbenen({{"####"}, {"####"}, {"####"}});
  for (int z = 0; z < 3; ++z) {
    Neu(TYP_BAUM, 3, 0, z);
    Neu(TYP_BAUM, 0, 0, z);
  }
  const std::vector<double> unsortiert{3, 0};
  const std::vector<double> sortiert{0, 3};
  objektliste->Ticke();
  EXPECT_EQ(XWerte(objektliste->GibSortierteListe(1)), sortiert);
  EXPECT_EQ(XWerte(objektliste->GibSortierteListe(2)), unsortiert);
  EXPECT_EQ(XWerte(objektliste->GibSortierteListe(0)), unsortiert);
  objektliste->Ticke();
  EXPECT_EQ(XWerte(objektliste->GibSortierteListe(2)), sortiert);
  EXPECT_EQ(XWerte(objektliste->GibSortierteListe(0)), unsortiert);
  objektliste->Ticke();
  EXPECT_EQ(XWerte(objektliste->GibSortierteListe(0)), sortiert);
}

TEST_F(WeltobjektTest, ZeichenfolgeEinerVerdecktenEbeneWirdNachDemUmschaltenSortiert) {
  BaueEbenen({{"####"}, {"####"}, {"####"}});
  objektliste->gezeigteEbene = 0;
  // Draw key (width - x) + y * width: the eastern object is painted first.
  Neu(TYP_BAUM, 0, 0, 1);
  Neu(TYP_BAUM, 3, 0, 1);
  objektliste->Ticke();  // layer 1's turn while layer 0 is shown
  EXPECT_EQ(XWerte(objektliste->GibSortierteListe(1)), (std::vector<double>{0, 3}));
  EXPECT_EQ(XWerte(objektliste->GibZeichenliste(1)), (std::vector<double>{0, 3}));

  objektliste->gezeigteEbene = 1;  // the player pages up; nothing moves any more
  Ticke(3);
  EXPECT_EQ(XWerte(objektliste->GibZeichenliste(1)), (std::vector<double>{3, 0}));
}

TEST_F(WeltobjektTest, VersetzenInnerhalbVonInselUndEbeneLaesstDieEintraegeStehen) {
  Baue({"#####"});
  BASISOBJEKT* a = Neu(TYP_ZALP, 0, 0);
  BASISOBJEKT* b = Neu(TYP_ZALP, 1, 0);
  BASISOBJEKT* c = Neu(TYP_BAUM, 2, 0);
  a->Versetze(3.5, 0.0, 0.0);
  const OBJEKTZEIGERLISTE& insel = *karte->GibInsel(POSITION(0, 0, 0))->objekte;
  EXPECT_EQ(Alle(insel), (std::vector<BASISOBJEKT*>{a, b, c}));
  EXPECT_EQ(Alle(objektliste->GibSortierteListe(0)), (std::vector<BASISOBJEKT*>{a, b, c}));
  EXPECT_EQ(a->sortierschluessel, 3);
  EXPECT_EQ(a->zeichenschluessel, 1);  // (5 - 3.5) cut toward zero
}

TEST_F(WeltobjektTest, VersetzenZiehtAufAndereInselUndEbeneUm) {
  TESTWELT welt = BaueEbenen({{"##.##"}, {"#####"}});
  BASISOBJEKT* laeufer = Neu(TYP_ZALP, 0, 0);
  BASISOBJEKT* baum = Neu(TYP_BAUM, 4, 0);
  POSITION links(0, 0, 0), rechts(4, 0, 0), oben(0, 0, 1);

  laeufer->Versetze(3.0, 0.0, 0.0);
  EXPECT_EQ(objektliste->ZaehleAufInsel(links, TYP_ZALP), 0);
  EXPECT_EQ(Alle(*karte->GibInsel(rechts)->objekte), (std::vector<BASISOBJEKT*>{baum, laeufer}));
  EXPECT_EQ(objektliste->FindeAufInsel(rechts, TYP_ZALP, KEIN_KASTEN, ORT(), nullptr), laeufer);

  laeufer->Versetze(3.0, 0.0, 1.0);
  EXPECT_EQ(Alle(objektliste->GibSortierteListe(0)), (std::vector<BASISOBJEKT*>{baum}));
  EXPECT_EQ(Alle(objektliste->GibZeichenliste(1)), (std::vector<BASISOBJEKT*>{laeufer}));
  EXPECT_EQ(objektliste->ZaehleAufInsel(oben, TYP_ZALP), 1);
  EXPECT_EQ(objektliste->ZaehleAufInsel(rechts, TYP_ZALP), 0);
}

TEST_F(WeltobjektTest, FeldDasDieInselWechseltNimmtSeinObjektRichtigMit) {
  // A walker stands on the sky between two islands when a shore extension there joins the
  // field to the western island.
  Baue({"##.##"});
  BASISOBJEKT* laeufer = Neu(TYP_ZALP, 2, 0);
  INSEL* himmel = karte->GibInsel(POSITION(2, 0, 0));
  INSEL* west = karte->GibInsel(POSITION(0, 0, 0));
  FELD& ufer = karte->GibFeld(POSITION(2, 0, 0));
  ufer.SetzeLand(true);
  west->NimmFeld(&ufer);

  laeufer->Versetze(2.5, 0.0, 0.0);
  EXPECT_TRUE(himmel->objekte->empty());
  EXPECT_EQ(Alle(*west->objekte), (std::vector<BASISOBJEKT*>{laeufer}));
  EXPECT_EQ(objektliste->ZaehleAufInsel(POSITION(0, 0, 0), TYP_ZALP), 1);

  laeufer->Versetze(3.0, 0.0, 0.0);
  EXPECT_TRUE(west->objekte->empty());
  EXPECT_EQ(objektliste->ZaehleAufInsel(POSITION(4, 0, 0), TYP_ZALP), 1);
  objektliste->Entferne(laeufer);
  EXPECT_EQ(objektliste->ZaehleAufInsel(POSITION(4, 0, 0), TYP_ZALP), 0);
}

TEST_F(WeltobjektTest, SuchenNachBereichUndInsel) {
  BaueEbenen({{"#####.###", "#####.###", "#####.###"}, {"#########", "#########", "#########"}});
  objektliste->gezeigteEbene = 0;
  BASISOBJEKT* b11 = Neu(TYP_BAUM, 1, 1);
  BASISOBJEKT* b30 = Neu(TYP_BAUM, 3, 0);
  BASISOBJEKT* f21 = Neu(TYP_FELS, 2, 1);
  BASISOBJEKT* b32 = Neu(TYP_BAUM, 3, 2);
  BASISOBJEKT* z71 = Neu(TYP_ZALP, 7, 1);
  BASISOBJEKT* oben = Neu(TYP_BAUM, 4, 1, 1);
  Ticke(4);  // every layer once re-sorted, layer 0 also in drawing order

  struct FALL {
    const char* was;
    int32_t typ;
    ORT unten, oben;
    BASISOBJEKT* nach;
    bool zeichenfolge;
    BASISOBJEKT* erwartet;
  };
  const FALL faelle[] = {
      {"Baum im Kasten, in Positionsfolge", 1, {0.9, 0.5, 0}, {3.1, 2.5, 0}, nullptr, false, b11},
      {"der naechste dahinter", 1, {0.9, 0.5, 0}, {3.1, 2.5, 0}, b11, false, b32},
      {"nichts mehr dahinter", 1, {0.9, 0.5, 0}, {3.1, 2.5, 0}, b32, false, nullptr},
      {"ohne Kasten das erste Objekt", -1, KEIN_KASTEN, {0, 0, 0}, nullptr, false, b30},
      {"ohne Kasten nach Typ", 2, KEIN_KASTEN, {0, 0, 0}, nullptr, false, f21},
      {"Ecke -0.5: ganze Karte, Kasten gilt", -1, {-0.5, 1.5, 0}, {9, 2.5, 0}, nullptr, false, b32},
      {"Kastenecke -1.0: Kasten gilt", -1, Kastenecke({-1.0, 1.5, 0}), {3, 2.5, 0}, nullptr, false, b32},
      {"ganze Karte reicht bis Ebene 1", 1, {-0.5, 0.5, 0}, {9, 1.5, 0}, b11, false, oben},
      {"Ebenenbereich", -1, {3.9, 0.9, 1}, {4.1, 1.1, 1}, nullptr, false, oben},
      {"Zeichenfolge, ohne Typ", 1, {0, 0.5, 0}, {9, 2.5, 0}, nullptr, true, z71},
      {"Zeichenfolge dahinter", 1, {0, 0.5, 0}, {9, 2.5, 0}, z71, true, f21},
  };
  for (const FALL& f : faelle) {
    EXPECT_EQ(objektliste->FindeInBereich(f.typ, f.unten, f.oben, f.nach, f.zeichenfolge), f.erwartet)
        << f.was;
  }

  const POSITION west(0, 0, 0), ost(8, 0, 0);
  EXPECT_EQ(objektliste->FindeAufInsel(west, -1, KEIN_KASTEN, ORT(), nullptr), b11);
  EXPECT_EQ(objektliste->FindeAufInsel(ost, -1, KEIN_KASTEN, ORT(), nullptr), z71);
  EXPECT_EQ(objektliste->FindeAufInsel(west, 1, ORT(2.5, 0, 0), ORT(3.5, 3, 0), nullptr), b30);
  EXPECT_EQ(objektliste->FindeAufInsel(west, 4, KEIN_KASTEN, ORT(), nullptr), nullptr);
  EXPECT_EQ(objektliste->FindeAufInsel(west, 1, KEIN_KASTEN, ORT(), z71), nullptr);
  std::vector<BASISOBJEKT*> baeume;
  for (BASISOBJEKT* o = nullptr; (o = objektliste->FindeAufInsel(west, 1, KEIN_KASTEN, ORT(), o));)
    baeume.push_back(o);
  EXPECT_EQ(baeume, (std::vector<BASISOBJEKT*>{b11, b30, b32}));
  // A box whose lower x is exactly -1.0 (x - 2 in column 1) is a box all the same: only what
  // stands in it, for the types of the place index and for the others.
  struct KASTEN {
    const char* was;
    POSITION insel;
    int32_t typ;
    ORT unten, oben;
    BASISOBJEKT* erwartet;
  };
  const KASTEN kaesten[] = {
      {"Baum im Kasten, nicht der erste der Liste", west, 1, {-1.0, 1.5, 0}, {3, 2.5, 0}, b32},
      {"kein Baum im Kasten", west, 1, {-1.0, 1.5, 0}, {2.5, 2.5, 0}, nullptr},
      {"kein Fels im Kasten", west, 2, {-1.0, 1.5, 0}, {3, 2.5, 0}, nullptr},
      {"Siedler, nicht im Ortsindex", ost, TYP_ZALP, {-1.0, 0, 0}, {3, 2, 0}, nullptr},
  };
  for (const KASTEN& k : kaesten) {
    EXPECT_EQ(objektliste->FindeErstesImKasten(k.insel, k.typ, k.unten, k.oben), k.erwartet) << k.was;
    EXPECT_EQ(objektliste->FindeAufInsel(k.insel, k.typ, Kastenecke(k.unten), k.oben, nullptr), k.erwartet)
        << k.was;
  }
  EXPECT_EQ(objektliste->ZaehleAufInsel(west, 1), 3);
  EXPECT_EQ(objektliste->ZaehleAufInsel(west, 2), 1);
  EXPECT_EQ(objektliste->ZaehleAufInsel(ost, 1), 0);
}

TEST_F(WeltobjektTest, ZaehlenNachTypGleichtDemDurchsuchenAllerEbenen) {
  // Two islands on layer 0 with sky between them, one island on layer 1; objects come,
  // move across islands, layers and the sky, and go. After every step the count per type
  // equals what a search over the whole world finds.
  BaueEbenen({{"##.##"}, {"#####"}});
  auto gesucht = [](int32_t typ) {
    int32_t n = 0;
    for (BASISOBJEKT* o = nullptr;
         (o = objektliste->FindeInBereich(typ, KEIN_KASTEN, ORT(), o, false));)
      ++n;
    return n;
  };
  BASISOBJEKT* laeufer = nullptr;
  BASISOBJEKT* baum = nullptr;
  const std::vector<std::pair<const char*, std::function<void()>>> schritte = {
      {"leer", [] {}},
      {"Baum west", [&] { baum = Neu(TYP_BAUM, 0, 0); }},
      {"Baum ost", [&] { Neu(TYP_BAUM, 4, 0); }},
      {"Baum oben", [&] { Neu(TYP_BAUM, 2, 0, 1); }},
      {"Laeufer west", [&] { laeufer = Neu(TYP_ZALP, 1, 0); }},
      {"Laeufer nach ost", [&] { laeufer->Versetze(3.5, 0.0, 0.0); }},
      {"Laeufer nach oben", [&] { laeufer->Versetze(3.5, 0.0, 1.0); }},
      {"Laeufer zurueck nach west", [&] { laeufer->Versetze(0.5, 0.0, 0.0); }},
      {"Baum west weg", [&] { objektliste->Entferne(baum); }},
      {"Laeufer weg", [&] { objektliste->Entferne(laeufer); }},
      {"alles weg", [] { objektliste->Leere(); }},
  };
  for (const auto& [was, schritt] : schritte) {
    schritt();
    for (int32_t typ : {TYP_BAUM, TYP_FELS, TYP_ZALP, TYP_KASERNE})
      EXPECT_EQ(objektliste->ZaehleTyp(typ), gesucht(typ)) << was << ", Typ " << typ;
  }
  EXPECT_EQ(objektliste->ZaehleTyp(-1), 0);
  EXPECT_EQ(objektliste->ZaehleTyp(TYP_LETZTER + 1), 0);
}

TEST_F(WeltobjektTest, LeereLoeschtObjekteDieAufeinanderVerweisen) {
  BaueEbenen({{"######"}, {"######"}});
  // Pairs that remove each other when deleted, a ring of three that reads its neighbour,
  // and a producer whose destructor lets its two workers out as new objects on both layers.
  for (int i = 0; i < 3; ++i) {
    PROBETICKER* a = NeuerTicker(1, "a", i, 0);
    PROBETICKER* b = NeuerTicker(2, "b", 5 - i, 0);
    VERWEIS<PROBETICKER> zuB(b), zuA(a);
    a->beimLoeschen = [zuB](PROBETICKER*) {
      if (PROBETICKER* p = zuB.Gib()) objektliste->Entferne(p);
    };
    b->beimLoeschen = [zuA](PROBETICKER*) {
      if (PROBETICKER* p = zuA.Gib()) objektliste->Entferne(p);
    };
  }
  std::vector<PROBETICKER*> ring{NeuerTicker(3, "r0", 1, 0), NeuerTicker(3, "r1", 2, 0),
                                 NeuerTicker(3, "r2", 3, 0)};
  int gelesen = 0;
  for (int i = 0; i < 3; ++i) {
    VERWEIS<PROBETICKER> nachbar(ring[(i + 1) % 3]);
    ring[i]->beimLoeschen = [nachbar, &gelesen](PROBETICKER*) {
      if (PROBETICKER* p = nachbar.Gib()) gelesen += p->schritte + 1;
    };
  }
  PROBEGEBAEUDE::vorgabeGroesse = POSITION(1, 1, 0);
  auto* werk = static_cast<PROBETICKER*>(objektliste->Erzeuge(TYP_SAEGE, 4, 0, 1, PLATZIERUNG::MARKIEREN));
  ASSERT_NE(werk, nullptr);
  int entlassen = 0;
  werk->beimLoeschen = [this, &entlassen](PROBETICKER* selbst) {
    NeuerTicker(1, "arbeiter", selbst->x, 0);
    Neu(TYP_ZALP, selbst->x, 0, 0);
    entlassen += 2;
  };
  Ticke(6);
  EXPECT_EQ(objektliste->GibAnzahl(), 10u);

  objektliste->Leere();
  EXPECT_EQ(objektliste->GibAnzahl(), 0u);
  EXPECT_EQ(ZaehleLebendige(), 0u);
  EXPECT_EQ(entlassen, 2);
  EXPECT_EQ(gelesen, 2 * 3);  // two of the ring still saw their neighbour
  for (int z = 0; z < 2; ++z) EXPECT_TRUE(objektliste->GibZeichenliste(z).empty());
  tickspur.clear();
  Ticke(6);  // no tick group survives
  EXPECT_TRUE(tickspur.empty());
}

// The island view gathers the objects of its box at once; it must find those that one
// search after the other in draw order finds, in the same order, also while the list is out
// of order and the box covers only part of the layer.
TEST_F(WeltobjektTest, SammelnImKastenFindetWasSucheUmSucheFindet) {
  std::vector<std::string> zeilen(20, std::string(30, '#'));
  BaueEbenen({zeilen, zeilen});
  objektliste->gezeigteEbene = 0;
  std::mt19937 zufall(4711);
  auto ort = [&](double& x, double& y) {
    x = zufall() % 30 + (zufall() % 4) * 0.25;
    y = zufall() % 20 + (zufall() % 4) * 0.25;
  };
  std::vector<BASISOBJEKT*> objekte;
  for (int i = 0; i < 300; ++i) {
    double x, y;
    ort(x, y);
    objekte.push_back(Neu(TYP_BAUM, x, y, i % 2));
  }
  for (int runde = 0; runde < 60; ++runde) {
    for (int i = 0; i < 20; ++i) {
      BASISOBJEKT* o = objekte[zufall() % objekte.size()];
      double x, y;
      if (zufall() % 2) {
        ort(x, y);
      } else {
        x = std::max(0.0, o->x + 0.5);
        y = o->y;
      }
      o->Versetze(x, y, zufall() % 5 == 0 ? 1 - o->z : o->z);
    }
    if (runde % 3 == 0) objektliste->Ticke();
    for (int k = 0; k < 10; ++k) {
      double x, y;
      ort(x, y);
      ORT unten(x - 5, y - 4, runde % 2), oben(x + zufall() % 8, y + zufall() % 6, runde % 2);
      std::vector<BASISOBJEKT*> gesammelt, gesucht;
      objektliste->SammleZeichenfolge(unten, oben, gesammelt);
      for (BASISOBJEKT* o = objektliste->FindeInBereich(-1, unten, oben, nullptr, true); o;
           o = objektliste->FindeInBereich(-1, unten, oben, o, true))
        gesucht.push_back(o);
      ASSERT_EQ(gesammelt, gesucht) << "Runde " << runde << ", Kasten " << k;
    }
  }
}

// The searches by place ask the cells around a field for what a walk over the island's list
// of the type would find: the first object in the box, the nearest one a test takes (of
// equally near ones the first in the list), those within reach in list order. Trees and
// rocks come, go and move, also to the other island and layer (each then enters its new
// list at the end), while each search is checked against the walk.
TEST_F(WeltobjektTest, SuchenNachOrtFindenWasDerGangDurchDieListeFindet) {
  std::vector<std::string> zeilen(40, std::string(70, '#'));
  for (std::string& zeile : zeilen) zeile[45] = '.';  // two islands a layer
  BaueEbenen({zeilen, zeilen});
  std::mt19937 zufall(4711);
  const auto Ort = [&]() { return ORT(zufall() % 70 + (zufall() % 10) * 0.1, zufall() % 40 + (zufall() % 10) * 0.1, zufall() % 2); };
  std::vector<BASISOBJEKT*> objekte;
  const auto NeuesObjekt = [&]() {
    const ORT o = Ort();
    objekte.push_back(Neu(zufall() % 3 == 0 ? TYP_FELS : TYP_BAUM, o.x, o.y, o.z));
  };
  for (int i = 0; i < 600; ++i) NeuesObjekt();
  const auto Nimmt = [](BASISOBJEKT* o) { return o->GibSeriennummer() % 3 != 0; };
  for (int runde = 0; runde < 40; ++runde) {
    for (int i = 0; i < 30; ++i) {
      const size_t k = zufall() % objekte.size();
      if (zufall() % 4 == 0) {
        objektliste->Entferne(objekte[k]);
        objekte.erase(objekte.begin() + static_cast<std::ptrdiff_t>(k));
        NeuesObjekt();
      } else {
        const ORT o = zufall() % 2 ? Ort() : ORT(objekte[k]->x + 0.5, objekte[k]->y, objekte[k]->z);
        objekte[k]->Versetze(std::min(o.x, 69.9), o.y, o.z);
      }
    }
    for (int k = 0; k < 20; ++k) {
      const ORT ort = Ort();
      const POSITION feld = ort.Feld();
      const int32_t typ = k % 2 ? TYP_FELS : TYP_BAUM;
      const double weit = zufall() % 6;
      const ORT unten(ort.x - weit, ort.y - 2, ort.z), oben(ort.x + 2, ort.y + weit, ort.z);
      SCOPED_TRACE("Runde " + std::to_string(runde) + ", Suche " + std::to_string(k));
      EXPECT_EQ(objektliste->FindeErstesImKasten(feld, typ, unten, oben),
                objektliste->FindeAufInsel(feld, typ, Kastenecke(unten), oben, nullptr));
      const int32_t schritte = static_cast<int32_t>(zufall() % 30);
      const POSITION boxUnten(feld.x - static_cast<int32_t>(zufall() % 20), feld.y - 5, 0), boxOben(feld.x + 7, feld.y + 30, 0);
      BASISOBJEKT* naechster = nullptr;
      int32_t weite = 0;
      std::vector<BASISOBJEKT*> nahe, imKasten;
      for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, typ, KEIN_KASTEN, ORT(), nullptr); o;
           o = objektliste->FindeAufInsel(feld, typ, KEIN_KASTEN, ORT(), o)) {
        const POSITION f = o->GibFeld();
        if (f.z != feld.z || std::abs(f.x - feld.x) + std::abs(f.y - feld.y) > schritte) continue;
        nahe.push_back(o);
        if (boxUnten.x <= f.x && f.x <= boxOben.x && boxUnten.y <= f.y && f.y <= boxOben.y) imKasten.push_back(o);
        const double dx = o->x - ort.x, dy = o->y - ort.y;
        const int32_t w = static_cast<int32_t>(dx * dx + dy * dy);
        if (Nimmt(o) && (naechster == nullptr || w < weite)) naechster = o, weite = w;
      }
      EXPECT_EQ(objektliste->FindeNaechstes(feld, typ, ort, schritte, Nimmt), naechster);
      std::vector<BASISOBJEKT*> gesammelt;
      objektliste->SammleInReichweite(feld, typ, schritte, POSITION(-100, -100, 0), POSITION(100, 100, 0), gesammelt);
      EXPECT_EQ(gesammelt, nahe);
      objektliste->SammleInReichweite(feld, typ, schritte, boxUnten, boxOben, gesammelt);
      EXPECT_EQ(gesammelt, imKasten);
    }
  }
}

// The nearest object a land flood reaches: on land broken by sky, where many floods end
// small, it is the one the search over the candidates finds (each asked by a path search
// of its own), and a searcher hemmed in by sky costs what its flood reaches, not every
// tree within its steps.
TEST_F(WeltobjektTest, NaechstesErreichbaresIstDasDerSucheUndKostetWasDieFlutErreicht) {
  std::mt19937 zufall(815);
  std::vector<std::string> zeilen(40, std::string(60, '#'));
  for (std::string& zeile : zeilen)
    for (char& c : zeile)
      if (zufall() % 100 < 42) c = '.';
  zeilen[20].replace(29, 3, "...");
  zeilen[21].replace(29, 3, ".#.");
  zeilen[22].replace(29, 3, "...");
  Baue(zeilen);
  for (int i = 0; i < 900; ++i) Neu(TYP_BAUM, zufall() % 60 + (zufall() % 10) * 0.1, zufall() % 40 + (zufall() % 10) * 0.1);
  for (int k = 0; k < 300; ++k) {
    const POSITION feld(static_cast<int32_t>(zufall() % 60), static_cast<int32_t>(zufall() % 40), 0);
    const ORT ort(feld.x + 0.5, feld.y + 0.5, 0);
    const int32_t schritte = static_cast<int32_t>(zufall() % 25);
    BASISOBJEKT* gesucht = objektliste->FindeNaechstes(feld, TYP_BAUM, ort, schritte, [&](BASISOBJEKT* o) {
      return !FindeWeg(feld, o->GibFeld(), WEGREGEL::LAND, schritte).empty();
    });
    WEGFLUT flut(feld, WEGREGEL::LAND, schritte);
    EXPECT_EQ(objektliste->FindeNaechstesErreichbares(feld, TYP_BAUM, ort, schritte, flut), gesucht)
        << feld.x << "," << feld.y << " in " << schritte;
  }
  // The field (30, 21) among sky: its flood ends at once, beside the trees of 25 steps.
  const POSITION eingeschlossen(30, 21, 0);
  const uint64_t vorher = aufwand.Summe();
  WEGFLUT flut(eingeschlossen, WEGREGEL::LAND, 25);
  BASISOBJEKT* baum = objektliste->FindeNaechstesErreichbares(eingeschlossen, TYP_BAUM, ORT(30.5, 21.5, 0), 25, flut);
  EXPECT_TRUE(baum == nullptr || InSchritten(eingeschlossen, baum->GibFeld(), 1));
  EXPECT_LT(aufwand.Summe() - vorher, 200u);
}
