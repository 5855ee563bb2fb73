#include "core/karte.h"

void KARTE::Erstelle(int32_t, int32_t, int32_t) {}
