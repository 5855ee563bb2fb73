/*
 * Defines the shared stores and starts both function pointers at stubs answering false, so callers
 * need no null check.
 */
#include "core/kriegslager.h"

WARENMENGE depotlager;
WARENMENGE andieFront;
int32_t geladenekatapulte = 0;

namespace {
bool KeinKatapult(BASISOBJEKT*) { return false; }
bool KeineUebermacht() { return false; }
}  // namespace

bool (*FeuereKatapult)(BASISOBJEKT* katapult) = KeinKatapult;
bool (*PruefeUebermacht)() = KeineUebermacht;
