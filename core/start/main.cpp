/*
 * Hands control straight to SpielHauptprogramm and returns its result as exit code.
 */
#include <SDL.h>

#include "core/start/hauptprogramm.h"

int main(int, char**) { return SpielHauptprogramm(); }
