/*
 * Runs object tests in a small world of their own, with probe classes entered in the object
 * factory in place of some types. A probe's constructor copies the static defaults, so a test sets
 * those before it creates the object. Each setup restores the defaults and empties the shared step
 * trace.
 */
#include "hilfe/objekte.h"

#include <algorithm>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"

std::vector<TICKSPUR> tickspur;
int32_t PROBETICKER::vorgabeTakt = 1;
POSITION PROBEGEBAEUDE::vorgabeGroesse(1, 1, 0);

PROBETICKER::PROBETICKER() : takt(vorgabeTakt) {}

PROBETICKER::~PROBETICKER() {
  if (beimLoeschen) beimLoeschen(this);
}

void PROBETICKER::Ticke() {
  ++schritte;
  // The entry is written before the hook runs, so steps that the hook itself sets off follow it.
  tickspur.push_back({name, objektliste->GibTaktzaehler()});
  if (beimTicken) beimTicken(this);
}

PROBEGEBAEUDE::PROBEGEBAEUDE() : groesse(vorgabeGroesse) {}


void WeltobjektTest::SetUp() {
  LeererOrdnerTest::SetUp();
  tickspur.clear();
  MeldeKlassenAn();
  PROBETICKER::vorgabeTakt = 1;
  PROBEGEBAEUDE::vorgabeGroesse = POSITION(1, 1, 0);
  for (int32_t typ : {TYP_HAUPTQ, TYP_HOLZF, TYP_SAEGE, TYP_BAHNHOF, TYP_AUFZUG, TYP_LHAFEN})
    SetzeErzeuger(typ, ::Neu<PROBEGEBAEUDE>);
  SetzeErzeuger(TYP_ZALP, ::Neu<PROBELAEUFER>);
  SetzeErzeuger(TYP_KOHLEKR, ::Neu<PROBETICKER>);
  objektliste = new OBJEKTLISTE();
}

void WeltobjektTest::TearDown() {
  delete objektliste;
  objektliste = nullptr;
  delete karte;
  karte = nullptr;
  // Counted only after the list is gone, since deleting the list is what should free its objects.
  EXPECT_EQ(ZaehleLebendige(), 0u) << "Objekte ueberleben die Objektliste";
  LeererOrdnerTest::TearDown();
}

TESTWELT WeltobjektTest::BaueEbenen(const std::vector<std::vector<std::string>>& ebenen) {
  // One drawn layer still gives 3, five give 5.
  objektliste->SetzeEbenen(std::max<int32_t>(3, static_cast<int32_t>(ebenen.size())));
  return BaueTestebenen(ebenen);
}

TESTWELT WeltobjektTest::Baue(const std::vector<std::string>& zeilen) {
  return BaueEbenen({zeilen});
}

BASISOBJEKT* WeltobjektTest::Neu(int32_t typ, double x, double y, double z) {
  return objektliste->Erzeuge(typ, x, y, z, PLATZIERUNG::KEINE);
}

PROBETICKER* WeltobjektTest::NeuerTicker(int32_t takt, const std::string& name, double x, double y) {
  // Must precede the creation, and stays in force for later tickers made through Neu.
  PROBETICKER::vorgabeTakt = takt;
  auto* t = static_cast<PROBETICKER*>(Neu(TYP_KOHLEKR, x, y));
  t->name = name;
  return t;
}

std::vector<BASISOBJEKT*> WeltobjektTest::Alle(const OBJEKTZEIGERLISTE& liste) {
  return std::vector<BASISOBJEKT*>(liste.begin(), liste.end());
}
