// The strategy screen: flags, open panels, stock numbers and battles drawn over the
// strategy picture; the left clicks that pick provinces and open the panels; tooltips.
#include <cmath>

#include "display/anzeige.h"
#include "strategy/ausbildungsmenu.h"
#include "strategy/schlachtmenu.h"
#include "strategy/weltkarte.h"

namespace STRATMOD {

// Each pointer is cleared after its delete because Zeichne, Klicke and Beschreibe take a non-null
// pointer for an open panel.
void WELTKARTE::SchliesseMenus() {
  delete schlachtmenu;
  schlachtmenu = nullptr;
  delete ausbildungsmenu;
  ausbildungsmenu = nullptr;
}

// Compares squared distances, which rank the same as real ones and need no root. Nearness to a
// flag is not required: a click far from the flags still yields the closest province. The result
// is -1 when there are no provinces.
int32_t WELTKARTE::SucheProvinz(POSITION punkt) const {
  int32_t besteDistanz = 1000000000;
  int32_t beste = -1;
  for (const auto& eintrag : provinzen) {
    const POSITION& p = eintrag.second->Position;
    const int32_t dx = punkt.x - p.x, dy = punkt.y - p.y;
    const int32_t d = dx * dx + dy * dy;
    // On a tie the entry met later wins, because an equal distance also replaces the best one.
    if (d <= besteDistanz) {
      besteDistanz = d;
      beste = eintrag.first;
    }
  }
  return beste;
}

void WELTKARTE::Zeichne() {
  if (!anzeige) return;
  for (const auto& eintrag : provinzen) {
    const PROVINZ* provinz = eintrag.second;
    const bool gewaehlt = provinz == erstgewaehlt || provinz == zweitgewaehlt;
    // Owner -1, 0 or 1 becomes flag picture 0, 1 or 2.
    anzeige->ZeichneFahne(provinz->Position, provinz->Besitzer + 1, gewaehlt);
  }
  if (schlachtmenu) schlachtmenu->Zeichne();
  if (ausbildungsmenu) ausbildungsmenu->Zeichne();
  anzeige->SchreibeZahl(Munitionsvorrat, static_cast<int16_t>(breite - 50), 35);
  anzeige->SchreibeZahl(Waffenvorrat, static_cast<int16_t>(breite - 50), 85);
  for (const SCHLACHT* schlacht : schlachten) anzeige->ZeichneSchlacht(schlacht->Provinz->Position);
}

// The back button is asked first, then an open panel, then the map. An open panel takes the click,
// so the selection cannot change beneath it.
void WELTKARTE::Klicke(POSITION punkt) {
  if (tasten[ZURUECK].Teste(punkt)) {
    angezeigt = false;
    return;
  }
  if (schlachtmenu) {
    schlachtmenu->Klicke(punkt);
    // The order panel may have deleted itself during its Klicke, so from here on only the map's
    // own fields are read.
    if (ausbildungsmenu) ausbildungsmenu->Klicke(punkt);
    return;
  }
  if (ausbildungsmenu) {
    ausbildungsmenu->Klicke(punkt);
    return;
  }
  PROVINZ* provinz = GibProvinz(SucheProvinz(punkt));
  if (!provinz) return;
  if (!erstgewaehlt) {
    // Only the player's own province can be the first choice; other clicks leave the selection
    // empty.
    if (provinz->Besitzer == 1) erstgewaehlt = provinz;
    return;
  }
  if (provinz == erstgewaehlt) {
    erstgewaehlt = nullptr;
    zweitgewaehlt = nullptr;
    return;
  }
  if (tasten[AUSBILDEN].Teste(punkt)) {
    // The selection is kept here, while opening the order panel clears it.
    ausbildungsmenu = new AUSBILDUNGSMENU(*this, &GarnisonVon(*erstgewaehlt));
    return;
  }
  if (erstgewaehlt->PruefeNachbar(*provinz)) {
    zweitgewaehlt = provinz;
    schlachtmenu = new SCHLACHTMENU(*this, erstgewaehlt, zweitgewaehlt);
    // The panel holds its own pointers to both provinces, so the selection can start afresh once
    // it closes.
    erstgewaehlt = nullptr;
    zweitgewaehlt = nullptr;
  }
}

// Follows the same precedence of panels over the map as Klicke. Where nothing is hit on the map,
// the caller's lines stay as they were.
void WELTKARTE::Beschreibe(POSITION punkt, std::vector<std::string>& zeilen) {
  if (schlachtmenu) {
    schlachtmenu->Beschreibe(punkt, zeilen);
    return;
  }
  if (ausbildungsmenu) {
    ausbildungsmenu->Beschreibe(punkt, zeilen);
    return;
  }
  for (MENU_TEXT& taste : tasten) {
    if (taste.Teste(punkt)) {
      zeilen = taste.zeilen;
      return;
    }
  }
  const PROVINZ* provinz = GibProvinz(SucheProvinz(punkt));
  if (!provinz) return;
  const double dx = punkt.x - provinz->Position.x, dy = punkt.y - provinz->Position.y;
  const int32_t d = static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
  // The radius is a whole number: a width of 1200 gives 8, so a distance of 7.9, cut to 7, still
  // counts and 8.0 does not.
  if (d < breite / 150) provinz->Beschreibe(zeilen, erstgewaehlt);
}

void PROVINZ::Beschreibe(std::vector<std::string>& zeilen, const PROVINZ* erstgewaehlt) const {
  const bool meine = Besitzer == 1;
  zeilen.clear();
  if (meine) zeilen.push_back("Diese Provinz geh\xF6rt dir");
  else if (Besitzer == 0) zeilen.push_back("Diese Provinz ist neutral");
  else zeilen.push_back("Diese Provinz geh\xF6rt dem Gegner");

  if (!erstgewaehlt)
    zeilen.push_back(meine ? "Anklicken um anzuw\xE4hlen" : "nicht anw\xE4hlbar");
  else if (erstgewaehlt == this)
    zeilen.push_back("Nochmal anklicken um abzuw\xE4hlen");
  else if (!PruefeNachbar(*erstgewaehlt))
    zeilen.push_back("Nicht benachbart - kann nicht angew\xE4hlt werden");
  else
    zeilen.push_back(meine ? "Anklicken um Truppen zu verschieben" : "Anklicken um anzugreifen");

  if (meine) zeilen.push_back(BeschreibeMaterial());
}

std::string PROVINZ::BeschreibeMaterial() const {
  // The limits fall to the outer texts: exactly 0.3 still reads as little, exactly 0.5 already as
  // much.
  if (Material <= 0.3) return "Diese Provinz produziert wenig Material";
  if (Material < 0.5) return "Diese Provinz produziert einiges Material";
  return "Diese Provinz produziert viel Material";
}

}  // namespace STRATMOD
