// Transport in the whole game: two islands of a generated world (fixed seed) joined by a
// bridge, the first with the world's headquarters, the second with a headquarters site.
// The first island's station exports the building goods; trains carry them over the bridge
// and the site is finished from them. Run frame by frame through the main loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "core/karte.h"
#include "core/start/hauptprogramm.h"
#include "hilfe/spiel.h"
#include "economy/lschiff.h"
#include "economy/waggon.h"
#include "hilfe/transport.h"

namespace {

class TransportSzenario : public SpielTest {
 protected:
  void SetUp() override {
    SPIELEINSTELLUNGEN e;
    e.saat = 4711;
    Starte(e);
    Treibstoff = 100.0;
    paar = BaueInselpaar(true);
    ASSERT_NE(paar.strecke.a, nullptr) << "kein Inselpaar mit Bruecke";
    ASSERT_NE(paar.hafenA, nullptr);
    ASSERT_NE(paar.hafenB, nullptr);
  }
  INSELPAAR paar;
};

// Trains between each pair of stations; never more than one.
int32_t HoechsteZugzahlJePaar() {
  std::map<std::pair<const BAHNHOF*, const BAHNHOF*>, int32_t> paare;
  int32_t hoechste = 0;
  for (ZUG* zug : AlleZuege()) {
    const BAHNHOF* q = zug->quelle.GibAdresse();
    const BAHNHOF* z = zug->ziel.GibAdresse();
    hoechste = std::max(hoechste, ++paare[q < z ? std::make_pair(q, z) : std::make_pair(z, q)]);
  }
  return hoechste;
}

}  // namespace

TEST_F(TransportSzenario, BaustelleWirdAusDenWarenDerAnderenInselFertig) {
  const STRECKE& s = paar.strecke;
  ASSERT_TRUE(s.hqA->IstFertig());
  ASSERT_FALSE(s.hqB->IstFertig());
  EXPECT_NE(karte->GibInsel(s.a->GibFeld()), karte->GibInsel(s.b->GibFeld()));
  EXPECT_EQ(s.b->GibVerbundene(), std::vector<BAHNHOF*>{s.a});
  EXPECT_EQ(s.a->GibVerbundene(), std::vector<BAHNHOF*>{s.b});
  for (const POSITION& p : s.bruecke) ASSERT_TRUE(karte->GibFeld(p).IstBruecke());
  // B imports the building goods; the mirror makes A export them.
  for (int32_t ware : {HOLZ, BRETT, MUENZE, STEIN}) {
    s.b->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
    ASSERT_EQ(s.a->GibModus(ware), MODUS_IMMER_EXPORT);
  }
  const WARENMENGE summe = ZaehleAlleWaren();
  bool zugAufDerBruecke = false, waggonAufDerBruecke = false;
  int32_t zuege = 0;
  VERWEIS<ZUG> letzter;
  int bild = 0;
  for (; bild < 12000 && !s.hqB->IstFertig(); ++bild) {
    Laufe(1, 20);
    // Goods conserved at every frame across both headquarters, both stations, the trains
    // and the carriers.
    ASSERT_EQ(ZaehleAlleWaren(), summe) << "Bild " << bild;
    ASSERT_LE(HoechsteZugzahlJePaar(), 1) << "Bild " << bild;
    ASSERT_LE(s.a->zuege.size() + s.b->zuege.size(), 1u) << "Bild " << bild;
    for (ZUG* zug : AlleZuege()) {
      if (letzter.GibAdresse() != zug || !letzter.IstLebendig()) {
        letzter = zug;
        ++zuege;
      }
      zugAufDerBruecke |= karte->GibFeld(zug->GibFeld()).IstBruecke();
      if (WAGGON* w = zug->waggon.Gib()) waggonAufDerBruecke |= karte->GibFeld(w->GibFeld()).IstBruecke();
    }
  }
  EXPECT_TRUE(s.hqB->IstFertig()) << "nach " << bild << " Bildern";
  for (int32_t ware : {HOLZ, BRETT, MUENZE, STEIN}) EXPECT_GE(s.hqB->lager[ware], 0) << ware;
  EXPECT_TRUE(zugAufDerBruecke);
  EXPECT_TRUE(waggonAufDerBruecke);
  EXPECT_GE(zuege, 2);
  // All of it came from A's headquarters.
  const WARENMENGE start = Startlager(true);
  EXPECT_LT(s.hqA->lager[STEIN], start[STEIN]);
  // Finished, it sends and is protected.
  EXPECT_TRUE(s.hqB->IstGeschuetzt());
}

// The airship ports of the two islands: B's port asks for Kohle and Brot, A's port sends
// airships with them, and A's port, low on fuel, has Öl brought from its headquarters and
// burns it. Goods but the Öl are conserved at every frame; at most three airships fly.
TEST_F(TransportSzenario, LuftschiffeFliegenFrachtUndTankenOel) {
  LHAFEN* a = paar.hafenA;
  LHAFEN* b = paar.hafenB;
  EXPECT_EQ(a->GibPartner(), std::vector<LHAFEN*>{b});
  for (int32_t ware : {KOHLE, BROT}) {
    b->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
    ASSERT_EQ(a->GibModus(ware), MODUS_IMMER_EXPORT);
  }
  HAUPTQ* hqA = paar.strecke.hqA;
  HAUPTQ* hqB = paar.strecke.hqB;
  hqA->lager[OEL] = 3;
  Treibstoff = 60.0;
  const WARENMENGE summe = ZaehleAlleWarenAusser(OEL);
  int32_t imFlug = 0, hoechstensZugleich = 0;
  int32_t nachgetankt = 0;
  int bild = 0;
  for (; bild < 8000 && (hqB->lager[KOHLE] < 10 || hqB->lager[BROT] < 5); ++bild) {
    const double vorher = Treibstoff;
    Laufe(1, 20);
    nachgetankt += Treibstoff > vorher ? 1 : 0;
    ASSERT_EQ(ZaehleAlleWarenAusser(OEL), summe) << "Bild " << bild;
    int32_t jetzt = 0;
    for (ZUG* zug : AlleZuege()) {
      if (zug->GibTyp() != TYP_LSCHIFF) continue;
      ++jetzt;
      imFlug += karte->GibFeld(zug->GibFeld()).IstLand() ? 0 : 1;
    }
    hoechstensZugleich = std::max(hoechstensZugleich, jetzt);
    ASSERT_LE(a->ZaehleLuftschiffe(), 3) << "Bild " << bild;
  }
  EXPECT_GE(hqB->lager[KOHLE], 10) << "nach " << bild << " Bildern";
  EXPECT_GE(hqB->lager[BROT], 5);
  EXPECT_GT(imFlug, 0);
  EXPECT_GE(hoechstensZugleich, 1);
  EXPECT_LE(hoechstensZugleich, 3);
  // Refuelled from the Öl of A's headquarters, one unit at a time.
  EXPECT_GE(nachgetankt, 1);
  EXPECT_EQ(ZaehleAlleWaren()[OEL], 3 - nachgetankt);
}
