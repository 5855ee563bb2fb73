/*
 * Builds a small world around one station and then links that station step by step with simulated
 * clicks and key presses. BaueSternwelt comes first: it replaces the objects and the map, sets the
 * view that Punkt calculates with and places the station. VerbindeSternbahnhof then walks the step
 * table, whose functions find the open menus and press their buttons. Each click is followed by a
 * pass of the main loop, so the menus and the map can be read right after it. Progress is kept
 * nowhere but in the station's own links, so a partly linked star can be continued.
 */
#include "hilfe/bahnhofstern.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/start/hauptprogramm.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/bahnhof.h"
#include "economy/hauptq.h"
#include "hilfe/welt.h"
#include "menus/bahnmenues.h"
#include "menus/baumenue.h"
#include "menus/menueliste.h"
#include "platform/uhr.h"
#include "testhilfe.h"

namespace {

constexpr int32_t SEITE = 50;
// The land around S, relative to S's field (x east, y south).
struct FLECK {
  int32_t dx, dy;
};
constexpr FLECK LAND[] = {
    {0, 0},                                                      // S
    {-1, -4}, {0, -4}, {1, -4}, {-1, -3}, {0, -3}, {1, -3},      // A, its headquarters
    {-1, -2}, {0, -2}, {1, -2}, {-1, -1},  // A: the far station north, the field north-west of S
    {2, 0}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1},              // B
    {-3, 0}, {-2, 0},                                            // C
    {0, 2}, {-1, 3}, {0, 3}, {1, 3},                             // D
};
constexpr FLECK HAUPTQUARTIERE[] = {{0, -4}, {3, 0}};  // on A and B
constexpr int32_t BAUWAREN_JE_HQ = 10;  // a shore extension costs 2 Stein
constexpr int32_t NORDEN = 0, OSTEN = 1, SUEDEN = 2, WESTEN = 3;

// Map field of an offset: {0, -4} gives (3, 6, 2). S stands at x = 3, so C's {-3, 0} already lies
// on the map's edge at x = 0, and a smaller dx would index outside the rows.
POSITION Feld(FLECK f) { return STERNBAHNHOF + POSITION(f.dx, f.dy, 0); }

void Durchlaufe() {
  StelleUhrVor(33);
  Durchlauf();
}

// The screen point over the anchor of a field of the shown layer.
POSITION Punkt(POSITION feld) {
  return POSITION(50 * (feld.x + feld.y) - anzeige->ansicht.x,
                  50 * (feld.y - feld.x) - anzeige->ansicht.y, 0);
}

void Klicke(POSITION p, int knopf = SDL_BUTTON_LEFT) {
  KlickeMaus(p.x, p.y, knopf);
  Durchlaufe();
}

// The first open menu of the class or of one derived from it; nullptr when none is open.
template <class KLASSE>
KLASSE* Offen() {
  for (MENU* m : menueliste->GibMenues())
    if (auto* k = dynamic_cast<KLASSE*>(m)) return k;
  return nullptr;
}

// Button rectangles are relative to their panel, so the panel's corner is added before half the
// button's size gives its centre. An index without a button throws.
void KlickeTaste(MENU_HAUPT* panel, size_t i) {
  const SDL_Rect t = panel->tasten.at(i).rechteck;
  Klicke(POSITION(panel->rechteck.x + t.x + t.w / 2, panel->rechteck.y + t.y + t.h / 2, 0));
}

// With only the main menu left, the right click would move the view instead of closing something.
void SchliesseAlles() {
  if (menueliste->GibMenues().size() > 1) Klicke(POSITION(700, 500, 0), SDL_BUTTON_RIGHT);
}

// A click on S, "Brueckenbau", then the direction's button.
bool Bruecke(int32_t richtung) {
  Klicke(Punkt(STERNBAHNHOF));
  MENU_BAHN* bahn = Offen<MENU_BAHN>();
  if (bahn == nullptr) return false;
  KlickeTaste(bahn, 1);
  MENU_BRUECKE* bruecke = Offen<MENU_BRUECKE>();
  // `gezeigt` holds one bit per direction: west (3) is tested with 8. A direction that is not
  // offered closes the panels, so that the next attempt starts clean.
  if (bruecke == nullptr || (bruecke->gezeigt & (1 << richtung)) == 0) {
    SchliesseAlles();
    return false;
  }
  // The direction buttons start at index 1, so west is button 4.
  KlickeTaste(bruecke, richtung + 1);
  // Success here means only that the bridge menu has closed; whether a link came of it shows in
  // the count VerbindeSternbahnhof reads next.
  return Offen<MENU_BRUECKE>() == nullptr;
}

// The build menu ("b"), its shore tool, a click on the bridge's first field.
bool Ufer(int32_t richtung) {
  DrueckeTaste(SDLK_b);
  Durchlaufe();
  MENU_INFRABAU* bau = Offen<MENU_INFRABAU>();
  if (bau == nullptr) return false;
  KlickeTaste(bau, MENU_INFRABAU::UFER);
  const POSITION feld = STERNBAHNHOF + RICHTUNGEN[richtung];
  Klicke(Punkt(feld));
  SchliesseAlles();
  return karte->GibFeld(feld).IstLand() && karte->GibFeld(feld).IstStrasse();
}

// A step runs when S has `vorher` links.
struct SCHRITT {
  const char* name;
  bool (*tue)(int32_t);
  int32_t richtung, vorher;
};
// A shore step adds no link, so it shares its `vorher` with the bridge step after it. The order
// matters, because each near bridge needs its shore.
const SCHRITT SCHRITTE[] = {
    {"Bruecke Nord", Bruecke, NORDEN, 0},        {"Bruecke Ost", Bruecke, OSTEN, 1},
    {"Bruecke West", Bruecke, WESTEN, 2},        {"Ufer Nord", Ufer, NORDEN, 3},
    {"zweite Bruecke Nord", Bruecke, NORDEN, 3}, {"Ufer Ost", Ufer, OSTEN, 4},
    {"zweite Bruecke Ost", Bruecke, OSTEN, 4},   {"Ufer West", Ufer, WESTEN, 5},
    {"zweite Bruecke West", Bruecke, WESTEN, 5}, {"Bruecke Sued", Bruecke, SUEDEN, 6},
};

// Without a station the count is -1, below every `vorher`, so the first step reports a failure.
int32_t Verbindungen() {
  BAHNHOF* bahnhof = Sternbahnhof();
  return bahnhof ? static_cast<int32_t>(bahnhof->GibVerbundene().size()) : -1;
}

}  // namespace

void BaueSternwelt() {
  objektliste->Leere();
  const std::vector<std::string> himmel(SEITE, std::string(SEITE, '.'));
  std::vector<std::string> stern = himmel;
  // Rows are strings, so y selects the row and x the character in it.
  for (const FLECK& f : LAND) stern[Feld(f).y][Feld(f).x] = '#';
  BaueTestebenen({himmel, himmel, stern});
  anzeige->ansicht = POSITION(0, 0, STERNBAHNHOF.z);
  anzeige->MeldeBodenAenderung();
  objektliste->kosten = ErstelleKosten(0, 0, 0, 0);
  for (const FLECK& f : HAUPTQUARTIERE) {
    const POSITION p = Feld(f);
    auto* hq = dynamic_cast<HAUPTQ*>(
        objektliste->Erzeuge(TYP_HAUPTQ, p.x, p.y, p.z, PLATZIERUNG::BAUEN));
    if (hq == nullptr) continue;
    hq->fertig = true;
    for (int32_t ware : {MUENZE, HOLZ, BRETT, STEIN}) (*hq->GibLager())[ware] = BAUWAREN_JE_HQ;
  }
  objektliste->Erzeuge(TYP_BAHNHOF, STERNBAHNHOF.x, STERNBAHNHOF.y, STERNBAHNHOF.z,
                       PLATZIERUNG::MARKIEREN);
  Durchlaufe();
}

bool VerbindeSternbahnhof(int32_t verbindungen) {
  // From 3 links to a target of 5, the first three steps are skipped, shore and second bridge
  // north give 4, those in the east give 5, and the loop breaks. A target below the present count
  // breaks at once and returns false.
  for (const SCHRITT& s : SCHRITTE) {
    if (Verbindungen() >= verbindungen) break;
    if (Verbindungen() > s.vorher) continue;
    if (Verbindungen() < s.vorher || !s.tue(s.richtung)) {
      std::fprintf(stderr, "Bahnhofstern: %s misslungen (%d Verbindungen)\n", s.name,
                   Verbindungen());
      return false;
    }
  }
  return Verbindungen() == verbindungen;
}

BAHNHOF* Sternbahnhof() {
  // A missing map or one too small for the field also gives nullptr.
  if (karte == nullptr || !karte->IstGueltig(STERNBAHNHOF)) return nullptr;
  return dynamic_cast<BAHNHOF*>(karte->GibFeld(STERNBAHNHOF).objekt);
}
