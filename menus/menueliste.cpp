#include "menus/menueliste.h"

void MENULISTE::Oeffne(int32_t, int32_t, int32_t, GEBAUDE*) {}
void MENULISTE::OeffneBaumenue() {}
bool MENULISTE::Klicke(POSITION) { return false; }
bool MENULISTE::Teste(POSITION) { return false; }
bool MENULISTE::SchliesseAlle() { return false; }
