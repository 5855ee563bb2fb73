/*
 * Defines the world pointers, null until set, and the main loop's flags.
 */
#include "core/globale.h"

SPIELSTAND* spielstand = nullptr;
KARTE* karte = nullptr;
OBJEKTLISTE* objektliste = nullptr;
POSITION maus;

bool beenden = false;
bool spielende = false;
bool zumStarter = false;
bool spielpause = false;

int32_t scrolltempo = 10;
