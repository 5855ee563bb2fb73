#pragma once
// The list of open in-game menus. (Placeholder until the menus land.)
#include <cstdint>

#include "core/position.h"

class GEBAUDE;

class MENULISTE {
 public:
  void Oeffne(int32_t menutyp, int32_t x, int32_t y, GEBAUDE* gebaeude);
  void OeffneBaumenue();
  bool Klicke(POSITION zeiger);
  // True when the point lies over an open menu.
  bool Teste(POSITION zeiger);
  // Closes every menu but the main menu; true when it closed one.
  bool SchliesseAlle();
};

// The open menus; built with the game's other global objects.
extern MENULISTE* menueliste;
