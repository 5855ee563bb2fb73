// The frame: one call of Zeichne per pass of the main loop composes the screen and shows
// it. From the bottom: status board, then inside the view rectangle sky, ground, build
// markers, objects and smoke; then minimap and viewport marker, warnings, menus, tooltip,
// the sign of a failed save, the drawn pointer and build-cost label, frame rate and clock.
#include <cstdio>
#include <string>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "menus/menueliste.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

Uint8 (*Anwendungszustand)() = SDL_GetAppState;

namespace {

bool Vollbild() { return spielstand && spielstand->Fenster == 0; }

// Blits a text rendered by the display's font at (x, y) and frees it.
void ZeigeText(SCHRIFT& schrift, const std::string& text, int16_t x, int16_t y) {
  SDL_Surface* flaeche = schrift.RendereText(text);
  if (!flaeche) return;
  SDL_Rect wohin{x, y, 0, 0};
  SDL_BlitSurface(flaeche, nullptr, schirm, &wohin);
  SDL_FreeSurface(flaeche);
}

}  // namespace

void ANZEIGE::Zeichne(POSITION punkt, int32_t fps) {
  if (!schirm) return;
  if (spielende) {
    // The end screen runs here alone once the war is decided.
    ZeichneEnde(nullptr);
    return;
  }

  // Edge scrolling on every call, drawn or not. In a window the pointer outside it does
  // not scroll: the view is moved as by a key, with the pointer kept for the markers.
  bool imFenster = Vollbild() || (Anwendungszustand() & SDL_APPMOUSEFOCUS);
  if (imFenster) {
    Scrolle(punkt, POSITION(0, 0, 0));
  } else {
    Scrolle(POSITION(-1, 0, 0), POSITION(0, 0, 0));
    zeiger = punkt;
  }
  BegrenzeAnsicht();
  stand.letztefps = fps;

  int32_t rest = stand.zeichenzaehler % (bildsprung + 1);
  ++stand.zeichenzaehler;
  if (rest != 0) return;

  // In full screen the game draws its own pointer; the system's stays hidden.
  if (Vollbild() && SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE) SDL_ShowCursor(SDL_DISABLE);

  if (weltkarte && weltkarte->angezeigt) {
    bilder[BILD_STRATEGIE].ZeichneGanz();
    weltkarte->Zeichne();
  } else {
    ZeichneWelt();
  }
  AktualisiereHinweis();
  ZeichneSpeicherschild();

  if (Vollbild()) {
    bilder[BILD_MAUSZEIGER].Zeichne(punkt, 0);
    baucursor.kostenschild.Zeichne(punkt, 0);
  }

  char zeile[32];
  std::snprintf(zeile, sizeof zeile, "FPS: %d", fps);
  ZeigeText(schrift, zeile, 0, 100);
  ZeigeText(schrift, FormatiereSpielzeit(), 0, 120);
  SDL_Flip(schirm);
}

void ANZEIGE::ZeichneWelt() {
  ZeichneLeiste();
  SDL_SetClipRect(schirm, &sichtfeld);
  // Under ground that covers it the sky is not drawn: it waits for the ground's copy.
  stand.himmelZumBoden = BodenNimmtHimmel();
  ZeichneHimmel();
  stand.himmelZumBoden = false;
  ZeichneEbene(ansicht.z);
  ZeichneWartendenHimmel();  // nothing left to draw once the ground took it
  SDL_SetClipRect(schirm, nullptr);

  ++stand.minikartentakt;
  if (stand.minikartentakt % 100 == 0) ZeichneMinikarte(ansicht.z);
  if (ansicht.z >= 0 && ansicht.z < static_cast<int32_t>(stand.minikarten.size()) &&
      stand.minikarten[ansicht.z]) {
    SDL_Rect oben{0, 0, 0, 0};
    SDL_BlitSurface(stand.minikarten[ansicht.z], nullptr, schirm, &oben);
  }
  POSITION ecke = BestimmeFeld(POSITION(0, 0, 0));
  stand.ausschnitt.Zeichne(POSITION(static_cast<int32_t>(ecke.x * stand.faktorx),
                              static_cast<int32_t>(ecke.y * stand.faktory), 0),
                     0);
  ZeichneWarnungen();
  if (menueliste) menueliste->Zeichne();
  // One step of the smoke: the puffs rise, drift and fade.
  if (objektliste) objektliste->rauch.Bewege();
}

std::string ANZEIGE::FormatiereSpielzeit() {
  uint32_t uhr = spielstand ? static_cast<uint32_t>(spielstand->spielzeit) : 0;
  uint32_t sekunden = uhr / 1000;
  uint32_t minuten = sekunden / 60;
  char text[48];
  std::snprintf(text, sizeof text, "%d : %d : %d", static_cast<int>(minuten / 60),
                static_cast<int>(minuten % 60), static_cast<int>(sekunden % 60));
  return text;
}

void ANZEIGE::BegrenzeAnsicht() {
  // The map's anchors span x 0 .. 50 (X + Y) and y -50 X .. 50 Y; the view may leave the
  // map by one screen on every side, no further, so every drawn point stays well within
  // the 16-bit coordinates of a blit rectangle.
  if (!karte || !schirm) return;
  int32_t breite = karte->breite, hoehe = karte->hoehe;
  int32_t minX = -schirm->w, maxX = 50 * (breite + hoehe);
  int32_t minY = -50 * breite - schirm->h, maxY = 50 * hoehe;
  if (ansicht.x < minX) ansicht.x = minX;
  if (ansicht.x > maxX) ansicht.x = maxX;
  if (ansicht.y < minY) ansicht.y = minY;
  if (ansicht.y > maxY) ansicht.y = maxY;
}

