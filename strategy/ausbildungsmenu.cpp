#include "strategy/ausbildungsmenu.h"

#include "display/anzeige.h"
#include "strategy/tafel.h"

namespace STRATMOD {

namespace {
constexpr int32_t SCHLIESSEN = 0;
}

AUSBILDUNGSMENU::AUSBILDUNGSMENU(WELTKARTE& karte_, TRUPPEN* garnison_)
    : TAFEL(150, 100, 154, 69), garnison(garnison_), karte(karte_) {
  tasten.resize(4);
  tasten[SCHLIESSEN] = {BREITE - 15, HOEHE - 15, 15, 15, {"Schliessen"}};
  tasten[1] = {5, 5, 50, 50, {"Artillerie ausbilden", "Schiesst weit und stark"}};
  tasten[2] = {55, 5, 50, 50, {"Panzertruppe ausbilden", "Schnell und robust"}};
  tasten[3] = {105, 5, 50, 50, {"Infanteristen ausbilden", "Billiges Kanonenfutter"}};
  if (!schirm) return;
  bild = ErzeugeTafel(150, 65);
  bild = Klebe(bild, "MenuAus.bmp", BREITE - 15, HOEHE - 15);
  bild = Klebe(bild, "MenuArtillerie.bmp", 5, 5);
  bild = Klebe(bild, "MenuPanzer.bmp", 55, 5);
  bild = Klebe(bild, "MenuInfant.bmp", 105, 5);
}

void AUSBILDUNGSMENU::Reagiere() {
  switch (gewaehlt) {
    case 1: karte.BildeAusWaffen(*garnison, 1, 0, 0); break;
    case 2: karte.BildeAusWaffen(*garnison, 0, 1, 0); break;
    case 3: karte.BildeAusWaffen(*garnison, 0, 0, 1); break;
    default:
      karte.ausbildungsmenu = nullptr;
      delete this;
      break;
  }
}

}  // namespace STRATMOD
