#pragma once
// The warnings: seven signs in a row over the island view, each tested every frame for
// the island of the field under the pointer. A sign new to an island blinks three times,
// one that comes back there blinks once; pointing at a sign gives its explanation. The
// economy decides what applies and how it blinks; the display draws the signs it is given.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/position.h"

class INSEL;

// The icon of a warning: a piece of a picture file, or (breite 0) the whole picture.
struct WARNSYMBOL {
  const char* datei;
  int32_t x, y, breite, hoehe;
};

class WARNUNG {
 public:
  virtual ~WARNUNG() = default;
  // The warning applies for this field's island.
  virtual bool Pruefe(POSITION feld) = 0;
  // Replaces the tooltip's lines with the warning's text.
  virtual void GibText(std::vector<std::string>& zeilen) = 0;
  virtual WARNSYMBOL GibSymbol() const = 0;

  int32_t blinkenUebrig = 0;             // blink sequences still to show
  std::map<INSEL*, bool> angezeigt;      // applied at the last check on that island
  std::map<INSEL*, int32_t> gesehen;     // checks on which it applied there
  int32_t blinktakt = 0;                 // frame 0 to 9 of the sign now drawn
};

// A sign to be drawn this frame: which warning (its place in the list), the frame of the
// sign picture and its top-left corner.
struct WARNZEICHEN {
  int32_t warnung;
  int32_t bild;
  POSITION punkt;
};

// The seven warnings in their fixed order (energy, building material, coal, uranium,
// headquarters, enemy strength, money).
class WARNLISTE {
 public:
  WARNLISTE();
  // Tests every warning for the island of `feld`; the signs that apply go into `zeichen`
  // in a row leftwards from (breite / 2, 110), 50 pixels apart. When the pointer `maus`
  // rests on a sign (its 40 x 40 box, edges included) its text goes into `zeilen` and the
  // answer is true.
  bool Verarbeite(POSITION maus, POSITION feld, int32_t breite, std::vector<std::string>& zeilen,
                  std::vector<WARNZEICHEN>& zeichen);
  // Tests one warning; when it applies the blinking advances and the answer is true.
  static bool VerarbeiteEine(WARNUNG& warnung, POSITION feld);
  // Every warning counts as new on every island again (after a game was loaded).
  void Setzezurueck();

  int32_t GibAnzahl() const { return static_cast<int32_t>(warnungen.size()); }
  WARNUNG& Gib(int32_t i) { return *warnungen[i]; }

 private:
  std::vector<std::unique_ptr<WARNUNG>> warnungen;
};

// The warnings; built with the display.
extern WARNLISTE* warnliste;
