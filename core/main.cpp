/*
 * Runs SpielHauptprogramm and returns its result; SDL.h may rename main on some platforms.
 */
#include <SDL.h>

#include "core/hauptprogramm.h"

int main(int, char**) { return SpielHauptprogramm(); }
