/*
 * Renders text with SDL_ttf into surfaces for repeated blitting. RendereText is the base:
 * ErzeugeZahlen fills the number cache with it, and ErzeugeHinweis stacks its lines in a framed
 * box. The cache stays with the object and HoleZahl lends from it once ErzeugeZahlen has run,
 * while texts and boxes pass to the caller. Without the font each rendering gives null.
 */
#include "display/schrift.h"

#include <algorithm>
#include <cstdio>

#include "core/globale.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "platform/datei.h"
#include "savegame/spielstand.h"

SCHRIFT::SCHRIFT() {
  TTF_Init();  // counted: each TTF_Init is matched by the TTF_Quit of the destructor
  schrift = TTF_OpenFont(FindeDatei("HATTEN.TTF").c_str(), 16);
  if (!schrift) Protokolliere("Schrift HATTEN.TTF fehlt oder ist nicht lesbar");
}

SCHRIFT::~SCHRIFT() {
  // The font must be closed before TTF_Quit shuts the library down.
  GibZahlenFrei();
  if (schrift) TTF_CloseFont(schrift);
  schrift = nullptr;
  TTF_Quit();
}

void SCHRIFT::GibZahlenFrei() {
  const bool video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  for (SDL_Surface*& zahl : zahlen) {
    if (zahl && video) SDL_FreeSurface(zahl);
    zahl = nullptr;
  }
  bereit = false;
}

SDL_Surface* SCHRIFT::RendereText(const std::string& text) {
  if (text.empty() || !schrift) return nullptr;
  SDL_Color grau{164, 164, 164, 0};
  SDL_Surface* text8 = TTF_RenderText_Solid(schrift, text.c_str(), grau);
  if (!text8) return nullptr;
  SDL_Surface* ziel = ANZEIGE::ErzeugeFlaeche(text8->w + 2, text8->h + 2, 0, false);
  if (ziel) {
    SDL_Rect schatten{2, 2, 0, 0};
    SDL_BlitSurface(text8, nullptr, ziel, &schatten);
    SDL_Color dunkel{5, 5, 5, 0};
    // A solid rendering has palette entry 0 for the clear ground and 1 for the letters.
    // Recolouring entry 1 lets one surface serve twice, the shadow first so that the dark text
    // covers it.
    SDL_SetColors(text8, &dunkel, 1, 1);
    SDL_Rect vorn{0, 0, 0, 0};
    SDL_BlitSurface(text8, nullptr, ziel, &vorn);
  }
  SDL_FreeSurface(text8);
  return ziel;
}

bool SCHRIFT::ErzeugeZahlen() {
  char puffer[16];
  for (int n = -999; n <= 999; ++n) {
    std::snprintf(puffer, sizeof puffer, "%d", n);
    zahlen[n + 1000] = RendereText(puffer);
  }
  zahlen[0] = RendereText("<-999");
  zahlen[2000] = RendereText(">999");
  bereit = true;
  return true;
}

SDL_Surface* SCHRIFT::HoleZahl(int32_t n) {
  if (n < -999) return zahlen[0];
  if (n > 999) return zahlen[2000];
  // -5 is entry 995, 999 is entry 1999.
  return zahlen[n + 1000];
}

int32_t SCHRIFT::ZaehleSpeicher() {
  if (!bereit) return 0;
  int32_t summe = 0;
  // Leaves out the two marks and any row padding: a picture of 20 by 18 at 4 bytes adds 1440.
  for (int i = 1; i <= 1999; ++i)
    if (zahlen[i]) summe += zahlen[i]->w * zahlen[i]->h * zahlen[i]->format->BytesPerPixel;
  return summe;
}

SDL_Surface* SCHRIFT::ErzeugeHinweis(const std::vector<std::string>& zeilen) {
  if (zeilen.empty() || !schrift) return nullptr;
  // An empty line has no rendered surface: it stands for a blank line of the font's height.
  int leerhoehe = TTF_FontHeight(schrift) + 2;
  std::vector<SDL_Surface*> gerendert;
  int breite = 0;
  for (const std::string& zeile : zeilen) {
    SDL_Surface* s = RendereText(zeile);
    gerendert.push_back(s);
    if (s) breite = std::max(breite, s->w);
  }
  // The first line sets the step for all: at 20 pixels high the step is 25, so three lines sit at
  // 3, 28 and 53 in a box 81 high.
  int zeilenhoehe = (gerendert[0] ? gerendert[0]->h : leerhoehe) + 5;
  int n = static_cast<int>(zeilen.size());
  SDL_Surface* kasten = ANZEIGE::ErzeugeFlaeche(breite + 6, n * zeilenhoehe + 6, 0, false);
  if (kasten) {
    SDL_FillRect(kasten, nullptr, SDL_MapRGB(kasten->format, 128, 196, 128));
    SDL_Rect innen{4, 4, static_cast<Uint16>(kasten->w - 8), static_cast<Uint16>(kasten->h - 8)};
    SDL_FillRect(kasten, &innen, SDL_MapRGB(kasten->format, 96, 128, 96));
  }
  for (int i = 0; i < n; ++i) {
    if (!gerendert[i]) continue;
    // Without a box the text is freed here; otherwise it goes to KlebeFlaeche, whose result takes
    // the box's place.
    if (kasten)
      kasten = ANZEIGE::KlebeFlaeche(kasten, gerendert[i], 3, 3 + i * zeilenhoehe, false, false,
                                     nullptr);
    else
      SDL_FreeSurface(gerendert[i]);
  }
  if (kasten && spielstand && spielstand->Alpha > 0)
    SDL_SetAlpha(kasten, SDL_SRCALPHA | SDL_RLEACCEL, 196);
  return kasten;
}
