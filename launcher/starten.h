#pragma once
// The start button: records a new game's name, takes the autosave over when asked,
// writes "Konfig.cfg", shuts the screen down and hands the process over to the game.
#include "launcher/tasten.h"

namespace Tasten {

class Starten : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  void ausfuehren() override;
};

}  // namespace Tasten

namespace Starter {

// The notes that replace the start button's third hover line when it refuses to start.
extern const char* const HINWEIS_KEIN_NAME;
extern const char* const HINWEIS_AUTOSAVE_NAME;
extern const char* const HINWEIS_KONFIG_FEHLER;
extern const char* const HINWEIS_AUTOSAVE_FEHLER;

// The name the game starts with: the typed one at the new-game entry, else the
// selected saved game's.
std::string GibSpielName();

// The shared hand-over (replaces the process with "./<programm>"); returns only when
// that failed, after logging it.
void UebergibProzess(const char* programm);

}  // namespace Starter
