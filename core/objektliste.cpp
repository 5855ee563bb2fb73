#include "core/objektliste.h"

void OBJEKTLISTE::SetzeEbenen(int32_t) {}
void OBJEKTLISTE::Ticke() {}
