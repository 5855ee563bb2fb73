#include "strategy/weltkarte.h"

#include "core/protokoll.h"

namespace STRATMOD {

WELTKARTE::WELTKARTE() { Protokolliere("Strategiemodul wird initialisiert"); }
void WELTKARTE::Ticke() {}
void WELTKARTE::Klicke(POSITION) {}

}  // namespace STRATMOD
