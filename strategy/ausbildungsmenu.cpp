/*
 * Panel for training three kinds of troops from weapons for one garrison: the constructor lays
 * pictures and buttons over the same spots, and Reagiere passes the chosen button's index on to
 * the map as an order for one unit.
 */
#include "strategy/ausbildungsmenu.h"

namespace STRATMOD {

namespace {
constexpr int32_t SCHLIESSEN = 0;
constexpr int32_t W = 154, H = 69;  // the panel with its frame
}  // namespace

AUSBILDUNGSMENU::AUSBILDUNGSMENU(WELTKARTE& karte_, TRUPPEN* garnison_)
    : MENU_HAUPT(150, 100, 150, 65, false), garnison(garnison_), karte(karte_) {
  MaleBild("MenuAus.bmp", W - 15, H - 15);
  MaleBild("MenuArtillerie.bmp", 5, 5);
  MaleBild("MenuPanzer.bmp", 55, 5);
  MaleBild("MenuInfant.bmp", 105, 5);
  tasten.resize(4);
  tasten[SCHLIESSEN] = MENU_TEXT(15, 15, W - 15, H - 15, "Schliessen");
  // The indices 1 to 3 must match the cases in Reagiere.
  tasten[1] = MENU_TEXT(50, 50, 5, 5, "Artillerie ausbilden", "Schiesst weit und stark");
  tasten[2] = MENU_TEXT(50, 50, 55, 5, "Panzertruppe ausbilden", "Schnell und robust");
  tasten[3] = MENU_TEXT(50, 50, 105, 5, "Infanteristen ausbilden", "Billiges Kanonenfutter");
}

void AUSBILDUNGSMENU::Reagiere() {
  switch (gewaehlt) {
    case 1: karte.BildeAusWaffen(*garnison, 1, 0, 0); break;
    case 2: karte.BildeAusWaffen(*garnison, 0, 1, 0); break;
    case 3: karte.BildeAusWaffen(*garnison, 0, 0, 1); break;
    default:
      // Cleared before the delete, as karte is reached through this object and the map would
      // otherwise keep a dangling pointer.
      karte.ausbildungsmenu = nullptr;
      delete this;  // nothing of the panel is touched after this
      break;
  }
}

}  // namespace STRATMOD
