// Small services of the display: the screenshot (F9), a line of text or a number drawn at
// a point, and the picture of a world object's type.
#include "display/anzeige.h"
#include "platform/datei.h"
#include "platform/zufall.h"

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

int32_t ANZEIGE::WaehleBild(int32_t objekttyp) {
  // Buildings take the ids 15 to 39 in type order, the movers (Zalp, train, airship,
  // wagon) 40 to 43.
  if (objekttyp == 1) return Zufall() % 3 == 0 ? 9 : 8;  // one tree in three is the second kind
  if (objekttyp == 2) return 10;
  if (objekttyp == 3) return 15;
  if (objekttyp == 4) return 40;
  if (objekttyp >= 5 && objekttyp <= 9) return objekttyp + 11;
  if (objekttyp == 10) return 41;
  if (objekttyp >= 11 && objekttyp <= 23) return objekttyp + 10;
  if (objekttyp == 24) return 42;
  if (objekttyp >= 25 && objekttyp <= 30) return objekttyp + 9;
  if (objekttyp == 31) return 43;
  return 0;
}
