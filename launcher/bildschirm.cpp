/*
 * Owns the launcher's window, fonts and pictures from SDL's start to its shutdown. Drawing goes
 * straight to SDL's video surface: zeichneMenue lays down the background, lets the controls add
 * their texts and marks in list order, and flips once at the end. The white and brown boxes are
 * made at first use and kept until Herunterfahren. From then on the flag heruntergefahren turns
 * the drawing methods into no-ops.
 */
#include "launcher/bildschirm.h"

#include <csignal>

#include "core/protokoll.h"
#include "launcher/starter.h"
#include "launcher/tasten.h"
#include "platform/datei.h"
#include "platform/video.h"

namespace Starter {

namespace {

const int BREITE = 640;
const int HOEHE = 480;
const int FARBTIEFE = 16;
const char* const SCHRIFTDATEI = "HATTEN.TTF";

// The three hover lines: x 63, y 13 + 25 per line.
const int HINWEIS_X = 63;
const int HINWEIS_Y = 13;
const int HINWEIS_ZEILE = 25;

}  // namespace

SDL_Surface* ErzeugeKasten(int breite, int hoehe, Uint8 rot, Uint8 gruen, Uint8 blau) {
  SDL_Surface* schirm = SDL_GetVideoSurface();
  if (!schirm) return nullptr;
  const SDL_PixelFormat* f = schirm->format;
  // The box takes the screen's masks and depth, so the colour value mapped with the screen's
  // format below is valid in it too.
  SDL_Surface* kasten = SDL_CreateRGBSurface(SDL_SRCALPHA, breite, hoehe, FARBTIEFE, f->Rmask, f->Gmask,
                                             f->Bmask, f->Amask);
  if (kasten) SDL_FillRect(kasten, nullptr, SDL_MapRGB(f, rot, gruen, blau));
  return kasten;
}

void BlitteAufBildschirm(SDL_Surface* bild, int x, int y) {
  SDL_Surface* schirm = SDL_GetVideoSurface();
  if (!bild || !schirm) return;
  SDL_Rect ziel;
  ziel.x = static_cast<Sint16>(x);
  ziel.y = static_cast<Sint16>(y);
  // SDL reads only x and y of the target; the size comes from the picture.
  ziel.w = 0;
  ziel.h = 0;
  SDL_BlitSurface(bild, nullptr, schirm, &ziel);
}

Bildschirm::Bildschirm() {
  // Should every try fail, setting the mode starts the video once more.
  StarteVideo([](const std::string& zeile) { Protokolliere(zeile); });
  if (SDL_SetVideoMode(BREITE, HOEHE, FARBTIEFE, 0))
    SDL_WM_SetCaption("Trebolandium", nullptr);  // once the window is there
  else
    Protokolliere(std::string("Kein Fenster: ") + SDL_GetError());
  // SDL turns Ctrl+C and the system's request to end a program into a window-close event,
  // which the start screen ignores; without this the launcher could not be stopped.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  if (TTF_Init() != 0) {
    Protokolliere(std::string("SDL_ttf startet nicht: ") + TTF_GetError());
    // Both fonts stay null here, so IstBereit reports false.
    return;
  }
  const std::string schrift = FindeDatei(SCHRIFTDATEI);
  grossSchrift = TTF_OpenFont(schrift.c_str(), 20);
  kleinSchrift = TTF_OpenFont(schrift.c_str(), 14);
  if (!grossSchrift || !kleinSchrift) Protokolliere("Schrift HATTEN.TTF fehlt oder ist nicht lesbar");
}

Bildschirm::~Bildschirm() { Herunterfahren(); }

bool Bildschirm::IstBereit() const {
  return !heruntergefahren && SDL_GetVideoSurface() && grossSchrift && kleinSchrift;
}

void Bildschirm::Herunterfahren() {
  if (heruntergefahren) return;
  // Set before the work, so the destructor finds nothing left to do after an explicit call.
  heruntergefahren = true;
  // What the screen made goes while video is still up: a surface is freed only then.
  for (SDL_Surface** bild : {&hintergrund, &markierung, &abdeckung}) {
    if (*bild) SDL_FreeSurface(*bild);
    *bild = nullptr;
  }
  for (TTF_Font** schrift : {&grossSchrift, &kleinSchrift}) {
    if (*schrift) TTF_CloseFont(*schrift);
    *schrift = nullptr;
  }
  SDL_Quit();
  // TTF_Init may have failed in the constructor, hence the check.
  if (TTF_WasInit()) TTF_Quit();
}

void Bildschirm::zeichneText(const char* text, int x, int y, TTF_Font* schrift) {
  if (!schrift) schrift = grossSchrift;
  if (!text || !*text || !schrift || heruntergefahren) return;
  SDL_Color schwarz = {0, 0, 0, 0};
  // The text is read as Latin-1, the encoding of the menu's texts. A failed rendering gives null,
  // which both lines below allow for.
  SDL_Surface* bild = TTF_RenderText_Blended(schrift, text, schwarz);
  BlitteAufBildschirm(bild, x, y);
  if (bild) SDL_FreeSurface(bild);
}

void Bildschirm::zeichneMarkierung(int x, int y) {
  if (heruntergefahren) return;
  if (!markierung) {
    markierung = ErzeugeKasten(40, 40, 255, 255, 255);
    // 128 of 255 lets about half of the button show through.
    if (markierung) SDL_SetAlpha(markierung, SDL_SRCALPHA, 128);
  }
  BlitteAufBildschirm(markierung, x, y);
}

void Bildschirm::zeichneAbdeckung(int x, int y) {
  if (heruntergefahren) return;
  if (!abdeckung) abdeckung = ErzeugeKasten(34, 34, 66, 25, 0);
  // The offset centres the box: (40 - 34) / 2 = 3, so a button at x 470 is covered from 473 to
  // 506.
  BlitteAufBildschirm(abdeckung, x + 3, y + 3);
}

void Bildschirm::zeichneMenue(int zeigerX, int zeigerY) {
  SDL_Surface* schirm = SDL_GetVideoSurface();
  if (heruntergefahren || !schirm) return;
  if (!hintergrundGelesen) {
    // Set before loading, so a missing picture is looked for once and not in every frame.
    hintergrundGelesen = true;
    hintergrund = SDL_LoadBMP(FindeDatei("Grafik/FE.bmp").c_str());
  }
  if (hintergrund) SDL_BlitSurface(hintergrund, nullptr, schirm, nullptr);
  for (Tasten::Taste* taste : tastenliste) {
    if (const Tasten::Hinweis* hinweis = taste->gibHinweis(zeigerX, zeigerY)) {
      const std::string* zeilen[3] = {&hinweis->ueberschrift, &hinweis->bezeichnung, &hinweis->anmerkung};
      // The lines land at y 13, 38 and 63; an empty one draws nothing but keeps its place.
      for (int i = 0; i < 3; ++i)
        zeichneText(zeilen[i]->c_str(), HINWEIS_X, HINWEIS_Y + HINWEIS_ZEILE * i, grossSchrift);
    }
    taste->zeichnen();
  }
  SDL_Flip(schirm);
}

}  // namespace Starter
