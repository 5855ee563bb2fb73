// The building menus of one or two choices, side by side under the building's
// picture: the time monastery, the weapons factory and the sawmill.
#include <cstddef>

#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/fabrik.h"
#include "economy/saege.h"
#include "economy/zkloster.h"
#include "menus/erzeugermenues.h"
#include "menus/menueliste.h"

namespace {

struct WAHL {
  const char* icon;
  const char* titel;
  const char* text;
};

// Icon i at (5 + 50 i, H - 45) with its button of the same place, as button i +
// 1; the mark on icon `markiert` (none when it is no icon's index).
template <size_t N>
void BaueWahlen(MENU_GEBAUDE& panel, const WAHL (&wahlen)[N], int32_t markiert) {
  const int32_t h = panel.rechteck.h;
  for (size_t i = 0; i < N; ++i) {
    const int32_t x = 5 + 50 * static_cast<int32_t>(i);
    panel.MaleBild(wahlen[i].icon, x, h - 45);
    panel.tasten[i + 1] = MENU_TEXT(40, 40, x, h - 45, wahlen[i].titel, wahlen[i].text);
  }
  if (markiert >= 0 && markiert < static_cast<int32_t>(N))
    MaleMarke(panel, 5 + 50 * markiert, h - 45);
}

constexpr WAHL ZEITWAHL[] = {
    {"MenuZeitAuf.bmp", "Zeit aufpsulen", "Verlangsamt die Insel und produziert Zeitspulen"},
    {"MenuZeitAb.bmp", "Zeit abspulen", "Beschleunigt die Insel und verbraucht Zeitspulen"},
};
constexpr WAHL PRODUKTWAHL[] = {
    {"MenuMunition.bmp", "Munitionsproduktion", "Braucht Schwefel und Eisen"},
    {"MenuWaffen.bmp", "Waffenproduktion", "Braucht Stahl"},
};
constexpr WAHL RESERVEWAHL[] = {
    {"MenuHolzBrett.bmp", "Achte auf eine Holzreserve",
     "Verarbeite Holz bis zu einem Holz:Brett-Verh\xE4ltnis von 2:1"},
};

}  // namespace

void MaleMarke(MENU_GRAFIK& panel, int32_t x, int32_t y) {
  panel.MaleBild("Arbeit.png", SDL_Rect{0, 0, 30, 23}, x + MARKE_DX, y + MARKE_DY);
}

// --- time monastery ---

MENU_ZEIT::MENU_ZEIT(int32_t x, int32_t y, ZKLOSTER* kloster)
    : MENU_GEBAUDE(x, y, ANZEIGE::LadeGrafik("Zeitkloster.png"), 2, kloster, 10, 50) {
  BaueWahlen(*this, ZEITWAHL, kloster->richtung ? 0 : 1);
}

void MENU_ZEIT::Reagiere() {
  auto* kloster = static_cast<ZKLOSTER*>(gebaeude);
  if (gewaehlt == 1 || gewaehlt == 2) kloster->SetzeRichtung(gewaehlt == 1);
  menueliste->Schliesse(this);
}

// --- weapons factory ---

// No picture of the building: an empty one 100 wide and 0 high gives the panel
// its width.
MENU_PROD::MENU_PROD(int32_t x, int32_t y, FABRIK* fabrik)
    : MENU_GEBAUDE(x, y, ANZEIGE::ErzeugeFlaeche(100, 0, 0, false), 2, fabrik, 10, 50) {
  BaueWahlen(*this, PRODUKTWAHL, fabrik->produkt == MUNITION ? 0 : 1);
}

void MENU_PROD::Reagiere() {
  auto* fabrik = static_cast<FABRIK*>(gebaeude);
  if (gewaehlt == 1 || gewaehlt == 2) {
    fabrik->produkt = gewaehlt == 1 ? MUNITION : WAFFE;
    fabrik->Setzezurueck();
  }
  menueliste->Schliesse(this);
}

// --- sawmill ---

MENU_SAEGE::MENU_SAEGE(int32_t x, int32_t y, SAEGE* saege)
    : MENU_GEBAUDE(x, y, ANZEIGE::LadeGrafik("Saegewerk.png"), 1, saege, 10, 50) {
  BaueWahlen(*this, RESERVEWAHL, saege->reserve ? 0 : -1);
}

void MENU_SAEGE::Reagiere() {
  auto* saege = static_cast<SAEGE*>(gebaeude);
  if (gewaehlt == 1) saege->reserve = !saege->reserve;
  menueliste->Schliesse(this);
}
