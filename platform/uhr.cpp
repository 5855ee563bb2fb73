/*
 * Serves the time and the sleep from SDL or from a settable counter, as one flag decides.
 */
#include "platform/uhr.h"

#include <SDL.h>

namespace {
bool kuenstlich = false;
uint32_t kuenstlicheZeit = 0;
std::vector<uint32_t> schlaefe;
}  // namespace

uint32_t Jetzt() { return kuenstlich ? kuenstlicheZeit : SDL_GetTicks(); }

void Schlafe(uint32_t millisekunden) {
  if (kuenstlich) {
    schlaefe.push_back(millisekunden);
    kuenstlicheZeit += millisekunden;
    return;
  }
  SDL_Delay(millisekunden);
}

void SetzeKuenstlicheUhr(uint32_t start) {
  kuenstlich = true;
  kuenstlicheZeit = start;
  schlaefe.clear();
}

// On the real clock this does not show in Jetzt, and the next SetzeKuenstlicheUhr overwrites it.
void StelleUhrVor(uint32_t millisekunden) { kuenstlicheZeit += millisekunden; }

const std::vector<uint32_t>& KuenstlicheSchlaefe() { return schlaefe; }

void SetzeEchteUhr() { kuenstlich = false; }
