#pragma once
// The classes the factory (OBJEKTLISTE::Erzeuge) makes for the type codes. The world
// model knows no class above it: the start of the program enters a maker for each code
// (see core/start/klassen.cpp); a code without one makes nothing.
#include <cstdint>

#include "core/objekttyp.h"

class BASISOBJEKT;

// Makes a new object of one class with its start values (not yet placed or indexed).
using OBJEKTERZEUGER = BASISOBJEKT* (*)();

// How the factory puts a new object down.
enum class PLATZIERUNG {
  KEINE,      // only made and indexed (trees, settlers, vehicles, the bridge's far station)
  BAUEN,      // a building set down by the player (or loaded): placement rules and payment
  MARKIEREN,  // marked on its fields without any test (the lower half of a lift)
};

// The maker of a type code, or none.
OBJEKTERZEUGER GibErzeuger(int32_t typ);
// Puts a maker in place of a type code's and returns the previous one. The start of the
// program enters the game's classes; tests put stand-ins in.
OBJEKTERZEUGER SetzeErzeuger(int32_t typ, OBJEKTERZEUGER erzeuger);

// A maker for a class with a default constructor.
template <class KLASSE>
BASISOBJEKT* Neu() {
  return new KLASSE();
}
