#pragma once
// A picture kept for our own blit onto a 32-bit surface of the same colour layout, with an
// alpha channel or a colour key. It gives the very pixels SDL's run-length encoded blit
// gives: a clear pixel (alpha 0, or the key) leaves the target as it is, an opaque one is
// copied whole, a translucent one is blended by SDL's formula (and its spare byte becomes
// 0). But it walks each row only over the columns the frame covers there, and eight pixels
// at a time where the processor can, where SDL's encoded blit reads a run header for every
// short run of a tree's crown or a field's edge.
#include <SDL.h>

#include <cstdint>
#include <vector>

class MISCHBILD {
 public:
  // Copies the strip of frames of the given width, if its layout fits: 4 bytes per pixel,
  // blended with alpha in the top byte, or keyed without alpha. Else the record stays empty.
  void Baue(SDL_Surface* streifen, int32_t bildbreite, int32_t bilder);
  void Leere();
  bool Leer() const { return pixel.empty(); }
  // A target of 4 bytes per pixel, without alpha, with the picture's colour layout, and the
  // strip still drawn as it was copied (blended, or keyed with the same key) and marked
  // for SDL's encoded blit.
  bool Passt(const SDL_Surface* streifen, const SDL_Surface* ziel) const;
  // Draws frame k with its top-left corner at (x, y) of a target that fits, clipped to the
  // target's clip rectangle, as SDL_UpperBlit clips. Returns -1 when the target cannot be
  // locked.
  int Zeichne(int32_t k, int x, int y, SDL_Surface* ziel) const;

  // Eight pixels at a time where the processor has the instructions (the default), or one
  // at a time: both give the same pixels. For tests.
  static void ErlaubeVektoren(bool an);

  // The frames Zeichne has drawn since start, by the way their rows went: blended eight
  // pixels at a time, blended one at a time, keyed. A frame wholly outside the clip
  // rectangle is not drawn and not counted. Tests read it to know that this blit drew.
  struct ZEICHNUNGEN {
    uint64_t vektoren = 0, einzeln = 0, geschluesselt = 0;
  };
  static ZEICHNUNGEN Gezeichnet();
  // The counts back to 0, as at the start of the program (for tests).
  static void SetzeGezeichnetZurueck();

 private:
  std::vector<Uint32> pixel;        // the strip, row by row
  std::vector<int16_t> von, bis;    // per frame and row: the columns with any colour
  int32_t breite = 0, hoehe = 0;    // of the strip
  int32_t bildbreite = 0, bilder = 0;
  Uint32 rmaske = 0, gmaske = 0, bmaske = 0;
  bool geschluesselt = false;       // keyed rather than blended
  Uint32 schluessel = 0;
};
