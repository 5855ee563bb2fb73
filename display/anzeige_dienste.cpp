// Small services of the display: the screenshot (F9), a line of text or a number drawn at
// a point.
#include "display/anzeige.h"
#include "platform/datei.h"

void ANZEIGE::SpeichereBildschirm() {
  if (!schirm) return;
  SDL_RWops* datei = SDL_RWFromFile(FindeDatei("Bildschirm.bmp").c_str(), "wb");
  if (datei) SDL_SaveBMP_RW(schirm, datei, 1);
}

void ANZEIGE::SchreibeText(const std::string& text, int16_t x, int16_t y, SDL_Surface* ziel) {
  if (!ziel) ziel = schirm;
  SDL_Surface* zeile = schrift.RendereText(text);
  if (!zeile) return;
  SDL_Rect wohin{x, y, 0, 0};
  if (ziel) SDL_BlitSurface(zeile, nullptr, ziel, &wohin);
  SDL_FreeSurface(zeile);
}

void ANZEIGE::SchreibeZahl(int32_t wert, int16_t x, int16_t y, SDL_Surface* ziel) {
  if (!ziel) ziel = schirm;
  SDL_Surface* zahl = schrift.bereit ? schrift.HoleZahl(wert) : nullptr;
  if (!zahl || !ziel) return;
  SDL_Rect wohin{x, y, 0, 0};
  SDL_BlitSurface(zahl, nullptr, ziel, &wohin);
}
