#pragma once
// The part of the saved record that every world object writes (id, place, type), what the
// loader reads of it before the object exists, the moving objects' part, and which table
// belongs to which type code.
#include <cstdint>

#include "core/basisobjekt.h"
#include "savegame/objektsatz.h"

// BASISOBJEKT's rows; every class's table starts with them. They are only written: the
// loader makes the object with the saved type at the saved place. The loader checks them
// with BasisSatz().Pruefe before it knows the class, then the whole record with the
// class's table.
const SATZTABELLE<BASISOBJEKT>& BasisSatz();

class BEWEGTOBJ;
// The moving objects' rows: waypoint, roads-only flag, animation counter, first frame,
// frames per direction, at-goal flag; in the list file the path ahead.
const SATZTABELLE<BEWEGTOBJ>& BewegtSatz();

// The table of each type code, entered by the start of the program beside the class's
// maker (core/start/aufbau.cpp); the loader checks a record and its list-file data with
// it before any object is made. A code without one gets BASISOBJEKT's.
void SetzeSatzform(int32_t typ, const SATZFORM& form);
const SATZFORM& GibSatzform(int32_t typ);

// The first fields of a record, for the loader.
struct SATZKOPF {
  uint32_t id = 0;
  ORT ort;
  int32_t typ = 0;
};
SATZKOPF LeseKopf(const OBJEKTSATZ& satz);
