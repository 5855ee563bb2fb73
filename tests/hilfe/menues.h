#pragma once
// The whole game with a hand-drawn world for the menus: layer 2 (shown) holds the island
// the tests build on, layer 1 an island under part of it (for lifts). Clicks go through
// the real event handling and one pass of the main loop each.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/objektfabrik.h"
#include "core/position.h"
#include "hilfe/spiel.h"
#include "hilfe/welt.h"
#include "menus/menu.h"
#include "menus/menueliste.h"

class BASISOBJEKT;
class INSEL;
class WARENMENGE;

// Whether the part `quelle` of the picture file stands on `bild` with its corner at (x, y):
// every opaque pixel of it in its colour (8 steps per channel allowed).
bool ZeigtBild(SDL_Surface* bild, const std::string& datei, SDL_Rect quelle, int32_t x,
               int32_t y);

class MenuSpielTest : public SpielTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the generated world by layer 1 and 2 drawn as rows (layer 0 stays sky) and
  // shows layer 2 with field (0, 0)'s anchor at screen point (200, 320); the named fields.
  TESTWELT BaueWelt(const std::vector<std::string>& oben,
                    const std::vector<std::string>& unten = {});
  // Makes classes that are still to come as stand-in buildings with their footprint from
  // the type table (all building types when `alle`, else only those without a class).
  void SetzeStellvertreter(bool alle);

  // The screen point over the anchor of field (x, y) of the shown layer.
  static POSITION Punkt(int32_t x, int32_t y);
  // A click of the button through the main loop (one pass).
  void Klick(POSITION p, int knopf = SDL_BUTTON_LEFT);
  void Klick(int32_t x, int32_t y, int knopf = SDL_BUTTON_LEFT) { Klick(POSITION(x, y, 0), knopf); }
  void Taste(SDLKey taste);
  // A click on field (x, y) of the shown layer.
  void KlickFeld(int32_t x, int32_t y) { Klick(Punkt(x, y)); }
  // A button of an open panel: its index and the panel's corner.
  void KlickTaste(int32_t panelX, int32_t panelY, int32_t tasteX, int32_t tasteY) {
    Klick(panelX + tasteX + 10, panelY + tasteY + 10);
  }

  // Menu navigation by clicks: the build menu from the main menu, then a category.
  void OeffneKategorie(int32_t menutyp);
  // Chooses building k of the open catalogue panel at (100, 100).
  void WaehleGebaeude(int32_t k);

  // The open panel of the class, none when there is none.
  template <class KLASSE>
  static KLASSE* Offen() {
    for (MENU* m : menueliste->GibMenues())
      if (auto* k = dynamic_cast<KLASSE*>(m)) return k;
    return nullptr;
  }
  // A click in the middle of button i of the panel.
  void KlickeTaste(MENU_HAUPT* panel, size_t i) {
    const SDL_Rect t = panel->tasten.at(i).rechteck;
    Klick(panel->rechteck.x + t.x + t.w / 2, panel->rechteck.y + t.y + t.h / 2);
  }

  BASISOBJEKT* Auf(int32_t x, int32_t y);
  INSEL* Insel(int32_t x, int32_t y);
  // A headquarters placed directly (not by clicks), with a stock of `je` of each building good.
  BASISOBJEKT* SetzeHauptquartier(int32_t x, int32_t y, int32_t je);
  static void FuelleLager(BASISOBJEKT* hq, int32_t je);
  static std::vector<int32_t> Baustoffe(BASISOBJEKT* hq);  // Münze, Holz, Brett, Stein
  size_t OffeneMenues() const;

 private:
  std::vector<std::pair<int32_t, OBJEKTERZEUGER>> vorher;
};
