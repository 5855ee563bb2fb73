// The main menu: the panel that stands at the top of the island screen the whole game,
// four icons clockwise from the top left: build, on/off, strategy map, save.
#include "core/globale.h"
#include "display/anzeige.h"
#include "menus/menu.h"
#include "menus/menueliste.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

struct HAUPTTASTE {
  int32_t x, y;
  const char* bild;
  const char* titel;
  const char* text;
};

// In the order of their indices; the icons are pasted at the buttons' corners.
const HAUPTTASTE HAUPTTASTEN[] = {
    {5, 5, "MenuBau.bmp", "Baumen\xFC", "Geb\xE4ude bauen"},
    {55, 5, "MenuAnAus.bmp", "Betriebe an- bzw. ausschalten",
     "Zur Regelung des Material- und Stromverbrauches"},
    {55, 55, "MenuStrat.bmp", "Auf die Weltkarte schalten", "Truppen befehligen"},
    {5, 55, "MenuSpeichern.bmp", "Spielstand speichern",
     "Optional \xFC"
     "ber die [S]-Taste"},
};

}  // namespace

void MENU_HAUPT::BaueHauptmenue() {
  if (menueliste) menueliste->hauptmenue = this;
  // The picture keeps the content size only: the frame's edge strips are cut off, while
  // the panel's rectangle stays 4 pixels larger.
  const int32_t w = rechteck.w - 4, h = rechteck.h - 4;
  SDL_Surface* gerahmt = bild;
  bild = ANZEIGE::ErzeugeFlaeche(w, h, SDL_HWSURFACE, false);
  MaleFlaeche(gerahmt, 0, 0);
  for (const HAUPTTASTE& t : HAUPTTASTEN) MaleBild(t.bild, t.x, t.y);
  for (const HAUPTTASTE& t : HAUPTTASTEN) tasten.emplace_back(40, 40, t.x, t.y, t.titel, t.text);
}

void MENU_HAUPT::ReagiereHauptmenue() {
  // Only the main menu acts here; a panel that keeps this reaction does nothing.
  if (!menueliste || menueliste->hauptmenue != this) return;
  switch (gewaehlt) {
    case 0:
      menueliste->Oeffne(MENUTYP_BAU, 100, 100, nullptr);
      break;
    case 1:
      menueliste->Oeffne(MENUTYP_ANAUS, 100, 100, nullptr);
      break;
    case 2:
      if (weltkarte) weltkarte->angezeigt = true;
      break;
    case 3:
      if (spielstand && !spielende && !spielstand->Speichere(false) && anzeige)
        anzeige->MeldeSpeicherfehler();
      break;
    default:
      break;
  }
}
