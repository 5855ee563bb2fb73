// The warnings of the island under the pointer: when each of the seven applies, their
// texts, the row of signs and the pointer on them, and the blinking per island.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "economy/hauptq.h"
#include "economy/warnung.h"
#include "hilfe/wirtschaft.h"

namespace {

bool uebermacht = false;

class WarnungTest : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    alterHaken = PruefeUebermacht;
    uebermacht = false;
    PruefeUebermacht = [] { return uebermacht; };
  }
  void TearDown() override {
    PruefeUebermacht = alterHaken;
    WirtschaftTest::TearDown();
  }
  // Which of the seven apply for the field, in list order: '1' applies, '.' not.
  static std::string Zustand(WARNLISTE& liste, POSITION feld) {
    std::string s;
    for (int32_t i = 0; i < liste.GibAnzahl(); ++i) s += liste.Gib(i).Pruefe(feld) ? '1' : '.';
    return s;
  }
  HAUPTQ* HQ(POSITION feld, int32_t muenzen = 20) {
    auto* hq = dynamic_cast<HAUPTQ*>(Neu(TYP_HAUPTQ, feld.x, feld.y));
    hq->fertig = true;
    hq->lager = WARENMENGE();
    hq->lager[MUENZE] = muenzen;
    return hq;
  }
  void Baumaterial(const TESTWELT& w) {
    Neu(TYP_HOLZF, w['a'].x, w['a'].y);
    Neu(TYP_STEINMTZ, w['b'].x, w['b'].y);
    Neu(TYP_SAEGE, w['c'].x, w['c'].y);
  }
  bool (*alterHaken)() = nullptr;
};

// Island with named building places; 'z' is a land field without anything, '.' sky.
const std::vector<std::string> INSEL_ZEILEN = {
    "............",
    ".h#a#b#c#d#.",
    ".#e#f#g#i#z.",
    "............",
};

struct FALL {
  const char* name;
  std::function<void(WarnungTest&, const TESTWELT&)> baue;
  char feld;           // the field under the pointer
  bool uebermacht;
  const char* erwartet;  // energy, material, coal, uranium, HQ, enemy, money
};

}  // namespace

TEST_F(WarnungTest, JedeWarnungGenauUnterIhrerBedingung) {
  // The test fixture's helpers are protected; the cases reach them through this shim.
  struct Z : WarnungTest {
    using WarnungTest::Baumaterial;
    using WarnungTest::HQ;
    using WarnungTest::Neu;
  };
  auto hq = [](WarnungTest& t, POSITION p, int32_t m) { return static_cast<Z&>(t).HQ(p, m); };
  auto neu = [](WarnungTest& t, int32_t typ, POSITION p) {
    return static_cast<Z&>(t).Neu(typ, p.x, p.y, p.z);
  };
  auto material = [](WarnungTest& t, const TESTWELT& w) { static_cast<Z&>(t).Baumaterial(w); };
  const FALL faelle[] = {
      {"leere Insel", [](WarnungTest&, const TESTWELT&) {}, 'z', false, ".1..1.1"},
      {"Himmel", [](WarnungTest&, const TESTWELT&) {}, '.', false, "......."},
      {"Himmel bei Uebermacht", [](WarnungTest&, const TESTWELT&) {}, '.', true, ".....1."},
      {"alles da", [&](WarnungTest& t, const TESTWELT& w) { hq(t, w['h'], 7); material(t, w); },
       'z', false, "......."},
      {"HQ-Baustelle",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 7)->fertig = false;
         material(t, w);
       },
       'z', false, "....1.."},
      {"6 Muenzen ohne Einnahmen",
       [&](WarnungTest& t, const TESTWELT& w) { hq(t, w['h'], 6); material(t, w); }, 'z', false,
       "......1"},
      {"6 Muenzen mit Dorf",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 6);
         material(t, w);
         neu(t, TYP_DORF, w['e']);
       },
       'z', false, "......."},
      {"6 Muenzen mit Muenzpraegerei",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 6);
         material(t, w);
         neu(t, TYP_MUNZPR, w['e']);
       },
       'z', false, "......."},
      {"2 Kohlekraftwerke, 7 Kohle",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 7)->lager[KOHLE] = 7;
         material(t, w);
         neu(t, TYP_KOHLEKR, w['e']);
         neu(t, TYP_KOHLEKR, w['f']);
       },
       'z', false, "..1...."},
      {"2 Kohlekraftwerke, 8 Kohle",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 7)->lager[KOHLE] = 8;
         material(t, w);
         neu(t, TYP_KOHLEKR, w['e']);
         neu(t, TYP_KOHLEKR, w['f']);
       },
       'z', false, "......."},
      {"AKW ohne HQ",
       [&](WarnungTest& t, const TESTWELT& w) {
         material(t, w);
         neu(t, TYP_AKW, w['e']);
       },
       'z', false, "...11.1"},
      {"AKW, 3 Uran, Uebermacht",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 7)->lager[URAN] = 3;
         material(t, w);
         neu(t, TYP_AKW, w['e']);
       },
       'd', true, "...1.1."},
      {"Strom knapp (124 fuer 100)",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 7);
         material(t, w);
         INSEL* insel = karte->GibInsel(w['z']);
         insel->energieBedarf = 100;
         insel->energieAngebot = 124;
       },
       'z', false, "1......"},
      {"Strom reicht (125 fuer 100)",
       [&](WarnungTest& t, const TESTWELT& w) {
         hq(t, w['h'], 7);
         material(t, w);
         INSEL* insel = karte->GibInsel(w['z']);
         insel->energieBedarf = 100;
         insel->energieAngebot = 125;
       },
       'z', false, "......."},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(f.name);
    auto welt = Baue(INSEL_ZEILEN);
    f.baue(*this, welt);
    uebermacht = f.uebermacht;
    WARNLISTE liste;
    POSITION feld = f.feld == '.' ? POSITION(0, 0, 0) : welt[f.feld];
    EXPECT_EQ(Zustand(liste, feld), f.erwartet);
    objektliste->Leere();
  }
}

// The texts: three lines each; the material warning lists what is missing from its last
// line upward; the headquarters warning tells a missing one from a construction site.
TEST_F(WarnungTest, TexteDerWarnungen) {
  auto welt = Baue(INSEL_ZEILEN);
  WARNLISTE liste;
  std::vector<std::string> zeilen(9, "alt");
  ASSERT_TRUE(liste.Gib(1).Pruefe(welt['z']));
  liste.Gib(1).GibText(zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Mangelhafte Baumaterialindustrie!",
                                              "Es fehlt ein Steinmetz.",
                                              "Es fehlt ein Holzf\xE4ller.",
                                              "Es fehlt ein S\xE4gewerk."}));
  Neu(TYP_HOLZF, welt['a'].x, welt['a'].y);
  Neu(TYP_STEINMTZ, welt['b'].x, welt['b'].y);
  ASSERT_TRUE(liste.Gib(1).Pruefe(welt['z']));
  liste.Gib(1).GibText(zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Mangelhafte Baumaterialindustrie!",
                                              "Es fehlt ein S\xE4gewerk."}));

  ASSERT_TRUE(liste.Gib(4).Pruefe(welt['z']));
  liste.Gib(4).GibText(zeilen);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Kein HQ!", "Baue ein HQ.",
                                              "Sonst kann diese Insel nicht bebaut werden."}));
  HQ(welt['h'])->fertig = false;
  ASSERT_TRUE(liste.Gib(4).Pruefe(welt['z']));
  liste.Gib(4).GibText(zeilen);
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(zeilen[1], "Die HQ-Baustelle braucht noch Baumaterial.");

  const char* titel[] = {"Energienotstand!", nullptr, "Kohlenotstand!", "Urannotstand!",
                         nullptr, "Ung\xFCnstige Machtverh\xE4ltnisse!", "Geldmangel!"};
  for (int i : {0, 2, 3, 5, 6}) {
    liste.Gib(i).GibText(zeilen);
    ASSERT_EQ(zeilen.size(), 3u) << i;
    EXPECT_EQ(zeilen[0], titel[i]);
  }
}

// The signs stand in a row leftwards from the middle of the screen at y 110, 50 apart; the
// pointer on a box (edges included) gives that warning's text.
TEST_F(WarnungTest, ZeichenreiheUndZeigerAufDemZeichen) {
  auto welt = Baue(INSEL_ZEILEN);
  uebermacht = true;
  WARNLISTE liste;
  struct ZEIGER {
    POSITION maus;
    bool darauf;
    const char* titel;
  } zeiger[] = {
      {POSITION(440, 150, 0), true, "Mangelhafte Baumaterialindustrie!"},
      {POSITION(400, 110, 0), true, "Mangelhafte Baumaterialindustrie!"},
      {POSITION(441, 150, 0), false, ""},
      {POSITION(395, 130, 0), false, ""},
      {POSITION(350, 110, 0), true, "Kein HQ!"},
      {POSITION(300, 150, 0), true, "Ung\xFCnstige Machtverh\xE4ltnisse!"},
      {POSITION(290, 130, 0), true, "Geldmangel!"},
  };
  for (const ZEIGER& z : zeiger) {
    std::vector<std::string> zeilen;
    std::vector<WARNZEICHEN> zeichen;
    EXPECT_EQ(liste.Verarbeite(z.maus, welt['z'], 800, zeilen, zeichen), z.darauf);
    ASSERT_EQ(zeichen.size(), 4u);
    EXPECT_EQ(zeichen[0].warnung, 1);
    EXPECT_EQ(zeichen[0].punkt, POSITION(400, 110, 0));
    EXPECT_EQ(zeichen[3].warnung, 6);
    EXPECT_EQ(zeichen[3].punkt, POSITION(250, 110, 0));
    EXPECT_EQ(zeilen.empty() ? std::string() : zeilen[0], z.titel);
  }
}

// New on an island: three blink sequences of ten frames; back after a pause there: one;
// on a second island it is new again; after a reset new everywhere.
TEST_F(WarnungTest, BlinkenNeuWiederkehrUndNachDemZuruecksetzen) {
  auto welt = Baue({
      "...........",
      ".z#h#..y##.",
      "...........",
  });
  WARNLISTE liste;
  WARNUNG& hq = liste.Gib(4);
  auto Zeige = [&](POSITION feld, int mal) {
    std::vector<int32_t> bilder;
    for (int i = 0; i < mal; ++i)
      if (WARNLISTE::VerarbeiteEine(hq, feld)) bilder.push_back(hq.blinktakt);
    return bilder;
  };
  auto bilder = Zeige(welt['z'], 31);
  ASSERT_EQ(bilder.size(), 31u);
  EXPECT_EQ(hq.blinkenUebrig, 0);
  // First check: blinks set to 3 after the timer step; then 1..9, 0 three times.
  std::vector<int32_t> erwartet = {0};
  for (int k = 0; k < 3; ++k) {
    for (int b = 1; b <= 9; ++b) erwartet.push_back(b);
    erwartet.push_back(0);
  }
  EXPECT_EQ(bilder, erwartet);
  EXPECT_EQ(Zeige(welt['z'], 3), (std::vector<int32_t>{0, 0, 0}));

  // A finished headquarters stands: the sign goes; it becomes a site again (as a loaded
  // game may hold): the sign comes back and blinks once.
  HAUPTQ* gebaut = HQ(welt['h']);
  EXPECT_TRUE(Zeige(welt['z'], 1).empty());
  gebaut->fertig = false;
  bilder = Zeige(welt['z'], 12);
  EXPECT_EQ(bilder, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));

  // Another island: new there, three sequences.
  Zeige(welt['y'], 1);
  EXPECT_EQ(hq.blinkenUebrig, 3);
  Zeige(welt['y'], 30);
  EXPECT_EQ(hq.blinkenUebrig, 0);

  liste.Setzezurueck();
  Zeige(welt['z'], 1);
  EXPECT_EQ(hq.blinkenUebrig, 3);
}
