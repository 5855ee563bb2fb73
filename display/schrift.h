#pragma once
// The text renderer: lines of text with a shadow, tooltip boxes, and a cache of the
// numbers -999 to 999 that the status board and the counters show every frame.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

class SCHRIFT {
 public:
  static constexpr int ZAHLEN = 2001;  // "<-999", -999 .. 999, ">999"

  SCHRIFT();
  ~SCHRIFT();
  SCHRIFT(const SCHRIFT&) = delete;
  SCHRIFT& operator=(const SCHRIFT&) = delete;

  TTF_Font* schrift = nullptr;        // "HATTEN.TTF" at 16 points; none when it is missing
  SDL_Surface* zahlen[ZAHLEN] = {};   // entry n + 1000 holds n; 0 and 2000 the two marks
  bool bereit = false;                // the number cache is filled

  // Dark text over a light shadow on a new magenta-keyed surface (the caller frees it);
  // none for an empty text or without a font.
  SDL_Surface* RendereText(const std::string& text);
  // Fills the number cache.
  bool ErzeugeZahlen();
  // Empties it: the pictures are freed while video runs, else only forgotten.
  void GibZahlenFrei();
  // The cached surface of n (not to be freed); the marks beyond -999 and 999.
  SDL_Surface* HoleZahl(int32_t n);
  // Bytes held by the cached numbers -999 to 999.
  int32_t ZaehleSpeicher();
  // A tooltip box of the lines (the caller frees it); none for an empty list. An empty
  // line is a blank line of the font's height.
  SDL_Surface* ErzeugeHinweis(const std::vector<std::string>& zeilen);
};
