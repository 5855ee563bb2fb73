#include "display/musik.h"

void MUSIK::Aktualisiere() {}
