#include "core/objektliste.h"

void OBJEKTLISTE::SetzeEbenen(int32_t) {}
OBJEKTZEIGERLISTE* OBJEKTLISTE::NeueInselliste() { return &insellisten.emplace_back(); }
TYPLISTEN* OBJEKTLISTE::NeueTyplisten() { return &typlisten.emplace_back(); }
BASISOBJEKT* OBJEKTLISTE::Erzeuge(int32_t, double, double, double, bool, bool) { return nullptr; }
void OBJEKTLISTE::Ticke() {}
