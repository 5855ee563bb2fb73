/*
 * Starts SDL's video in a bounded retry loop that reports each failure and pauses through Schlafe,
 * so the pauses take no real time on the artificial clock.
 */
#include "platform/video.h"

#include <SDL.h>

#include "platform/uhr.h"

namespace {
int scheitern = 0;  // tries still to fail (tests)
}  // namespace

bool StarteVideo(const std::function<void(const std::string&)>& melde) {
  for (int versuch = 1;; ++versuch) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (scheitern > 0) {
      --scheitern;
      SDL_SetError("Kein Bildschirm antwortet (Probe)");
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      return true;
    }
    melde("Video startet nicht (Versuch " + std::to_string(versuch) + " von " +
          std::to_string(VIDEOSTART_VERSUCHE) + "): " + SDL_GetError());
    // Checked before the pause: four failed tries sleep three times, 750 ms together.
    if (versuch == VIDEOSTART_VERSUCHE) return false;
    Schlafe(VIDEOSTART_PAUSE);
  }
}

void LasseVideostartScheitern(int anzahl) { scheitern = anzahl; }
