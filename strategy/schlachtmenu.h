#pragma once
// The order panel: how many artillery, tanks and infantry march from the player's first
// province to the neighbour picked second; a move onto his own province, an attack on any
// other, where a catapult may also fire. It closes only by its confirm button, which
// carries the order out.
#include <SDL.h>

#include <cstdint>

#include "menus/menu.h"
#include "strategy/weltkarte.h"

namespace STRATMOD {

class SCHLACHTMENU : public MENU_HAUPT {
 public:
  // At (200, 100), 364 x 354; built at once.
  SCHLACHTMENU(WELTKARTE& karte, PROVINZ* quellprovinz, PROVINZ* zielprovinz);
  ~SCHLACHTMENU() override;

  int32_t anzahlArtillerie = 0;  // no bounds: may fall below 0 or pass what is there
  int32_t anzahlPanzer = 0;
  int32_t anzahlInfanterie = 0;
  PROVINZ* quellprovinz;
  PROVINZ* zielprovinz;
  // The numbers of the last build, as shown: source, order, target (artillery, tanks,
  // infantry) and the loaded catapults.
  int32_t gezeigt[3][3] = {};
  int32_t gezeigteKatapulte = 0;

  // Composes the fixed layout at the first call; every call writes the numbers anew.
  void Baue();
  void Reagiere() override;

 private:
  WELTKARTE& karte;
  SDL_Surface* vorlage = nullptr;  // the fixed layout, composed at the first build
};

}  // namespace STRATMOD
