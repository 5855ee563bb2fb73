// Shows a building's menu in the game's real window for a screenshot: builds
// the game in the current folder (a game folder with "Konfig.cfg"), sets a
// headquarters and the chosen building down on the generated world, centres the
// view on the building, opens its menu by a left click through the main loop,
// pauses and keeps drawing for a few seconds. Prints "bereit" when the picture
// stands. Used by scripts/bildschirmfoto_gebaeudemenues.sh.
//
// The stations stand on two islands joined by a bridge (an airship port on each for
// "luftschiffhafen"); the bridge menu's station stands where bridges can go in the most
// directions. The bridge menu and a station's transport settings are reached by a second
// click, on the station menu's button.
//
//   tb_menuebild mine|geologe|kloster|fabrik|saege|bahnhof|bruecke|transport|luftschiffhafen
//                [seconds]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "economy/lhafen.h"
#include "hilfe/transport.h"
#include "hilfe/wirtschaft.h"
#include "menus/menu.h"
#include "menus/menueliste.h"
#include "platform/uhr.h"
#include "testhilfe.h"

namespace {

enum class STATION { KEINE, BAHNHOF, BRUECKE, TRANSPORT, HAFEN };

struct ART {
  const char* name;
  int32_t typ;
  bool strom;  // the island gets power to spare
  STATION station;
};
constexpr ART ARTEN[] = {
    {"mine", TYP_MINEL, false, STATION::KEINE},
    {"geologe", TYP_GEOFORSCH, true, STATION::KEINE},
    {"geologe_ohne_strom", TYP_GEOFORSCH, false, STATION::KEINE},
    {"kloster", TYP_ZKLOSTER, false, STATION::KEINE},
    {"fabrik", TYP_FABRIK, false, STATION::KEINE},
    {"saege", TYP_SAEGE, false, STATION::KEINE},
    {"bahnhof", TYP_BAHNHOF, false, STATION::BAHNHOF},
    {"bruecke", TYP_BAHNHOF, false, STATION::BRUECKE},
    {"transport", TYP_BAHNHOF, false, STATION::TRANSPORT},
    {"luftschiffhafen", TYP_LHAFEN, false, STATION::HAFEN},
};

int32_t ZaehleBits(int32_t maske) {
  int32_t n = 0;
  for (; maske != 0; maske &= maske - 1) ++n;
  return n;
}

// A station on the free land field from which bridges go in the most directions.
BASISOBJEKT* SetzeBrueckenbahnhof() {
  POSITION beste(-1, 0, 0);
  int32_t besteZahl = 0;
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
    for (int32_t y = 0; y < karte->hoehe; ++y)
      for (int32_t x = 0; x < karte->breite; ++x) {
        const POSITION p(x, y, z);
        if (!karte->GibFeld(p).IstLand() || !IstBauplatz(p, POSITION(1, 1, 0))) continue;
        const int32_t zahl = ZaehleBits(karte->SucheBrueckenziele(p));
        if (zahl > besteZahl) {
          beste = p;
          besteZahl = zahl;
        }
      }
  if (besteZahl == 0) return nullptr;
  objektliste->kosten.clear();
  BASISOBJEKT* bahnhof =
      objektliste->Erzeuge(TYP_BAHNHOF, beste.x, beste.y, beste.z, PLATZIERUNG::MARKIEREN);
  karte->GibFeld(beste).SetzeStrasse(true, true);
  return bahnhof;
}

// A few modes and stocks to show: exports and imports mirrored at the partner.
void StelleStationEin(BAHNHOF* station) {
  const int32_t modi[][2] = {{HOLZ, MODUS_IMMER_EXPORT}, {BRETT, MODUS_BEDARF_EXPORT},
                             {KOHLE, MODUS_IMMER_IMPORT}, {BROT, MODUS_BEDARF_IMPORT},
                             {STAHL, MODUS_IMMER_EXPORT}};
  for (const auto& m : modi) station->SetzeModus(m[0], m[1], true);
  const int32_t bestand[][2] = {{HOLZ, 24}, {BRETT, 7}, {STEIN, 3}, {STAHL, 12}, {ZALP_WARE, 1}};
  for (const auto& b : bestand) station->lager[b[0]] = b[1];
}

// The building whose menu is shown, set down for the kind; none when no place fits.
BASISOBJEKT* SetzeStation(STATION art) {
  if (art == STATION::BRUECKE) return SetzeBrueckenbahnhof();
  INSELPAAR paar = BaueInselpaar(art == STATION::HAFEN);
  if (art == STATION::HAFEN) return paar.hafenA;
  return paar.strecke.a;
}

// Set down near the road's end, trees and rocks cleared there; none when it does not fit.
BASISOBJEKT* Setze(int32_t typ, const SIEDLUNG& s) {
  if (!s.hq || s.strasse.empty() || SetzeWerkhof(s.hq, s.strasse.back(), {typ}, 12) == 0)
    return nullptr;
  const int32_t z = s.hq->GibFeld().z;
  for (int32_t y = 0; y < karte->hoehe; ++y)
    for (int32_t x = 0; x < karte->breite; ++x)
      if (BASISOBJEKT* o = karte->GibFeld(POSITION(x, y, z)).objekt)
        if (o->GibTyp() == typ) return o;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const ART* art = nullptr;
  for (const ART& a : ARTEN)
    if (argc > 1 && std::strcmp(argv[1], a.name) == 0) art = &a;
  const int sekunden = argc > 2 ? std::atoi(argv[2]) : 8;
  if (!art) {
    std::puts("unbekannte Art");
    return 2;
  }
  const int32_t typ = art->typ;
  const bool strom = art->strom;
  StarteSchaubild();
  BASISOBJEKT* bau = nullptr;
  if (art->station == STATION::KEINE) {
    SIEDLUNG s = BaueSiedlung();
    bau = Setze(typ, s);
  } else {
    bau = SetzeStation(art->station);
  }
  if (!bau) return GibAuf("kein Platz");
  if (strom) karte->GibInsel(bau->GibFeld())->energieAngebot += 1000;
  for (int i = 0; i < 60; ++i) {
    StelleUhrVor(33);
    Durchlauf();
  }
  if (art->station == STATION::TRANSPORT || art->station == STATION::HAFEN)
    StelleStationEin(static_cast<BAHNHOF*>(bau));
  if (art->station == STATION::HAFEN) Treibstoff = 60;
  // The building's anchor field at screen point (600, 500), clear of the panel
  // at (150, 150).
  const POSITION feld = bau->GibFeld();
  anzeige->ansicht = POSITION(50 * (feld.x + feld.y) - 600, 50 * (feld.y - feld.x) - 500, feld.z);
  Durchlauf();
  KlickeMaus(600, 500, SDL_BUTTON_LEFT);
  StelleUhrVor(33);
  Durchlauf();
  // The station menu's button: the bridge menu (1) or the transport settings (2).
  const int32_t taste = art->station == STATION::BRUECKE     ? 1
                        : art->station == STATION::TRANSPORT ? 2
                                                             : 0;
  if (taste != 0 && !menueliste->GibMenues().empty()) {
    const SDL_Rect panel = menueliste->GibMenues().back()->rechteck;
    KlickeMaus(panel.x + 5 + 50 * (taste - 1) + 20, panel.y + panel.h - 45 + 20,
               SDL_BUTTON_LEFT);
    StelleUhrVor(33);
    Durchlauf();
  }
  maus = POSITION(600, 500, 0);
  const std::string offen =
      ": " + std::to_string(menueliste->GibMenues().size()) + " Men\xFCs offen";
  return ZeigeStehendesBild(taste != 0 ? 63 : 62, sekunden, offen);
}
