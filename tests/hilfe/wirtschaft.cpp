#include "hilfe/wirtschaft.h"

#include "core/globale.h"
#include "core/karte.h"
#include "core/start/aufbau.h"

void WirtschaftTest::SetUp() {
  LeererOrdnerTest::SetUp();
  MeldeKlassenAn();
  objektliste = new OBJEKTLISTE();
}

void WirtschaftTest::TearDown() {
  delete objektliste;
  objektliste = nullptr;
  delete karte;
  karte = nullptr;
  EXPECT_EQ(ZaehleLebendige(), 0u) << "Objekte ueberleben die Objektliste";
}

TESTWELT WirtschaftTest::Baue(const std::vector<std::string>& zeilen) {
  objektliste->SetzeEbenen(3);
  return BaueTestwelt(zeilen);
}

BASISOBJEKT* WirtschaftTest::Setze(int32_t typ, POSITION feld) {
  objektliste->kosten.clear();
  return objektliste->Erzeuge(typ, feld.x, feld.y, feld.z, PLATZIERUNG::BAUEN);
}

BASISOBJEKT* WirtschaftTest::Neu(int32_t typ, double x, double y, double z) {
  return objektliste->Erzeuge(typ, x, y, z, PLATZIERUNG::KEINE);
}

ZALP* WirtschaftTest::NeuerZalp(POSITION feld) {
  return dynamic_cast<ZALP*>(Neu(TYP_ZALP, feld.x, feld.y, feld.z));
}

void WirtschaftTest::Ticke(int n) {
  for (int i = 0; i < n; ++i) objektliste->Ticke();
}

int WirtschaftTest::ZaehleZalpe() {
  int n = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) n += o->GibTyp() == TYP_ZALP ? 1 : 0;
  return n;
}
