#pragma once
// The launcher's screen: a fixed window of 640 by 480 pixels at 16 bits, the font
// "HATTEN.TTF" at 20 and 14 points, and the few things the launcher draws over its
// background picture: black texts, the white selection mark and the brown cover box.
#include <SDL.h>
#include <SDL_ttf.h>

namespace Starter {

class Bildschirm {
 public:
  // Starts SDL's video, opens the window with the caption "Trebolandium" and the fonts.
  Bildschirm();
  // Shuts SDL and SDL_ttf down (once; see Herunterfahren).
  ~Bildschirm();

  // True when the window and both fonts are open.
  bool IstBereit() const;
  // Closes the fonts and frees the pictures, then shuts SDL and SDL_ttf down; a second
  // call does nothing. Called before the hand-over.
  void Herunterfahren();
  bool LaeuftNoch() const { return !heruntergefahren; }

  // A text in black with its top left corner at (x, y); nothing for a null or empty
  // text. Without a font the 20-point font is used.
  void zeichneText(const char* text, int x, int y, TTF_Font* schrift = nullptr);
  // The half-transparent white 40 by 40 box at (x, y).
  void zeichneMarkierung(int x, int y);
  // The opaque brown 34 by 34 box at (x + 3, y + 3), inside a 40 by 40 button at (x, y).
  void zeichneAbdeckung(int x, int y);
  // One whole frame: background, the hover texts of every control under the pointer,
  // each control's own marks, then the flip.
  void zeichneMenue(int zeigerX, int zeigerY);

  TTF_Font* grossSchrift = nullptr;
  TTF_Font* kleinSchrift = nullptr;

 private:
  SDL_Surface* hintergrund = nullptr;
  bool hintergrundGelesen = false;
  SDL_Surface* markierung = nullptr;
  SDL_Surface* abdeckung = nullptr;
  bool heruntergefahren = false;
};

// A 16-bit box in the screen's format, filled with one colour; null without a screen.
SDL_Surface* ErzeugeKasten(int breite, int hoehe, Uint8 rot, Uint8 gruen, Uint8 blau);
// Blits a whole surface onto the screen at (x, y); nothing when either is missing.
void BlitteAufBildschirm(SDL_Surface* bild, int x, int y);

}  // namespace Starter
