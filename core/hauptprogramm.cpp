/*
 * Builds the global objects, shuts SDL down, then destroys those objects.
 */
#include "core/hauptprogramm.h"

#include <SDL.h>

#include "core/globale.h"
#include "core/protokoll.h"

int SpielHauptprogramm() {
  ErzeugeGlobaleObjekte();
  Protokolliere("Beende Programm");
  SDL_Quit();
  ZerstoereGlobaleObjekte();
  return 0;
}
