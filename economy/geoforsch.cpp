/*
 * Holds its power demand while switched on; halting or destruction ends it.
 */
#include "economy/geoforsch.h"

GEOFORSCH::GEOFORSCH() : PRODGEB(TYP_GEOFORSCH) {}

GEOFORSCH::~GEOFORSCH() { Beende(); }

void GEOFORSCH::Ticke() {
  if (IstAngehalten())
    Beende();
  else
    Beginne();
}
