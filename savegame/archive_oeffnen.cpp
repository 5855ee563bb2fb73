#include "savegame/spielstand.h"

// Opening and closing the two graphics archives of a run. (Placeholder until the archives land.)
void SPIELSTAND::OeffneArchive() {}
void SPIELSTAND::SchliesseArchive() {}
