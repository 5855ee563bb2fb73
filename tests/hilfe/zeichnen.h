#pragma once
// A display over a small hand-drawn world for pixel checks of the frame: pictures replaced
// by plain coloured strips whose every frame has a colour of its own, and a world object
// whose picture, icons and state the test sets.
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "core/basisobjekt.h"
#include "hilfe/anzeige.h"
#include "hilfe/objekte.h"

// A world object whose answers the test sets.
class PROBEBILDOBJEKT : public BASISOBJEKT {
 public:
  int32_t GibBild() override { return bild; }
  int32_t GibSymbol() override { return symbol; }
  bool IstOhneEnergie() override { return ohneEnergie; }
  bool IstAngehalten() override { return angehalten; }
  bool IstInBetrieb() override { return inBetrieb; }
  int32_t GibTyp() const override { return typ; }

  int32_t bild = 0, symbol = 0;
  bool ohneEnergie = false, angehalten = false, inBetrieb = false;
};

// The colour of frame k of a test strip with base colour rgb: the green channel counts
// the frame up by 8.
uint32_t Streifenfarbe(uint32_t rgb, int32_t k);

// The colour as the screen's pixel format keeps it (16-bit modes drop the low bits).
uint32_t Schirmfarbe(uint32_t rgb);

class ZeichnenTest : public WeltobjektTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the display (window unless the mode says otherwise) with stand-in pictures.
  ANZEIGE* Oeffne(TESTMODUS modus = TESTMODUS(), int32_t himmel = 0);
  // Replaces picture id by a strip of frames of w x h, each filled with its frame colour.
  void SetzeStreifen(int32_t id, int32_t bilder, int w, int h, int32_t hx, int32_t hy,
                     uint32_t rgb);
  // A stand-in object at (x, y, z) with the picture id; the draw lists are sorted after.
  PROBEBILDOBJEKT* Objekt(double x, double y, double z, int32_t bildId);
  // Runs the object list's step until every layer's draw list is in order.
  void SortiereListen();
  // Screen anchor of field (x, y) for the current view.
  POSITION Anker(int32_t x, int32_t y) const;

  ANZEIGE* a = nullptr;
};
