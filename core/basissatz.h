#pragma once
// The part of the saved record that every world object writes (id, place, type), what the
// loader reads of it before the object exists, and the way back from saved ids to objects.
#include <cstdint>

#include "core/basisobjekt.h"
#include "savegame/objektsatz.h"

// BASISOBJEKT's rows; every class's table starts with them. They are only written: the
// loader makes the object with the saved type at the saved place. The loader checks them
// with BasisSatz().Pruefe before it knows the class, then the whole record with the
// class's table.
const SATZTABELLE<BASISOBJEKT>& BasisSatz();

// The first fields of a record, for the loader.
struct SATZKOPF {
  uint32_t id = 0;
  ORT ort;
  int32_t typ = 0;
};
SATZKOPF LeseKopf(const OBJEKTSATZ& satz);

// The object loaded for a saved id (ladetabelle); none for id 0 and for ids not loaded.
BASISOBJEKT* AusLadetabelle(uint32_t id);
