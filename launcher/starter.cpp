#include "launcher/starter.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

#include "launcher/bildschirm.h"
#include "launcher/konfig.h"
#include "launcher/menue.h"
#include "launcher/spielstandliste.h"
#include "launcher/starten.h"
#include "launcher/tasten.h"

namespace Starter {

Bildschirm* bildschirm = nullptr;
Konfig* konfig = nullptr;
Spielstandliste* spielstandliste = nullptr;
std::list<Tasten::Taste*> tastenliste;
Tasten::Eingabefeld* namensfeld = nullptr;

bool beenden = false;
int32_t zeigerX = 0;
int32_t zeigerY = 0;
bool autoSaveFortsetzen = false;
bool loeschenBereit = false;

UebergabeFunktion uebergabe = UebergibProzess;
bool uebergabeFehlgeschlagen = false;

void ErzeugeStarterObjekte() {
  tastenliste.clear();
  namensfeld = nullptr;
  beenden = autoSaveFortsetzen = loeschenBereit = uebergabeFehlgeschlagen = false;
  zeigerX = zeigerY = 0;
  spielstandliste = new Spielstandliste();
  konfig = new Konfig();
  bildschirm = new Bildschirm();
}

void ZerstoereStarterObjekte() {
  delete bildschirm;
  bildschirm = nullptr;
  delete konfig;
  konfig = nullptr;
  delete spielstandliste;
  spielstandliste = nullptr;
  for (Tasten::Taste* taste : tastenliste) delete taste;
  tastenliste.clear();
  namensfeld = nullptr;
}

namespace {

// Letters, digits and backspace go to the name field, upper case while shift is held.
void BearbeiteTaste(const SDL_keysym& taste) {
  const int sym = taste.sym;
  const bool angenommen = (sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9) || sym == SDLK_BACKSPACE;
  if (!angenommen || !namensfeld) return;
  char c = static_cast<char>(sym);
  if (SDL_GetModState() & (KMOD_LSHIFT | KMOD_RSHIFT)) c = static_cast<char>(std::toupper(sym));
  namensfeld->tippen(c);
}

}  // namespace

void BearbeiteEreignisse() {
  SDL_Event ereignis;
  // After the start button has shut SDL down there is nothing left to poll.
  while (bildschirm && bildschirm->LaeuftNoch() && SDL_PollEvent(&ereignis)) {
    switch (ereignis.type) {
      case SDL_MOUSEMOTION:
        zeigerX = ereignis.motion.x;
        zeigerY = ereignis.motion.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
        zeigerX = ereignis.button.x;
        zeigerY = ereignis.button.y;
        Tasten::verteileKlick(ereignis.button.x, ereignis.button.y);
        break;
      case SDL_KEYDOWN:
        BearbeiteTaste(ereignis.key.keysym);
        break;
      default:  // closing the window among them: the launcher ends by its buttons only
        break;
    }
  }
}

void Ereignisschleife() {
  while (!beenden) {
    bildschirm->zeichneMenue(zeigerX, zeigerY);
    BearbeiteEreignisse();
    // Redrawing as fast as the machine allows buys nothing on a still screen and keeps a
    // core busy; a short rest leaves the name field's blinking and the hover texts smooth.
    if (!beenden) SDL_Delay(10);
  }
}

int StarterHauptprogramm() {
  ErzeugeStarterObjekte();
  int ergebnis = 0;
  if (!bildschirm->IstBereit()) {
    std::fprintf(stderr, "Trebolandium: %s\n",
                 SDL_GetVideoSurface() ? "Schriftart HATTEN.TTF fehlt oder ist unlesbar"
                                       : "Fenster kann nicht geoeffnet werden");
    ergebnis = 1;
  } else {
    baueMenue();
    Ereignisschleife();
    if (uebergabeFehlgeschlagen) ergebnis = 1;
  }
  ZerstoereStarterObjekte();
  return ergebnis;
}

}  // namespace Starter
