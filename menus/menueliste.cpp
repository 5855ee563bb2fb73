#include "menus/menueliste.h"

#include <map>
#include <memory>

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/protokoll.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "menus/menu.h"
#include "strategy/weltkarte.h"

namespace {

bool KarteGezeigt() { return weltkarte && weltkarte->angezeigt; }

}  // namespace

void SetzeBaucursorZurueck() {
  std::map<int32_t, int32_t> keine;
  if (anzeige) {
    anzeige->SetzeBaucursor(POSITION(0, 0, 0), false, keine, false, false, false, false, false);
  } else if (objektliste) {
    objektliste->kosten = ErstelleKosten(0, 0, 0, 0);
  }
}

MENULISTE::~MENULISTE() {
  Protokolliere("Men\xFCliste l\xF6schen");
  SchliesseAllesMitHauptmenue();
}

void MENULISTE::SchliesseAllesMitHauptmenue() {
  for (MENU* menu : menues) delete menu;
  menues.clear();
  hauptmenue = nullptr;
}

void MENULISTE::Nimm(MENU* menu) {
  if (!menu) return;
  std::unique_ptr<MENU> neu(menu);  // released again when the list cannot take it
  menues.push_back(neu.get());
  neu.release();
}

void MENULISTE::OeffneBaumenue() {
  if (spielende || KarteGezeigt()) return;
  Oeffne(MENUTYP_BAU, 100, 100, nullptr);
}

bool MENULISTE::Klicke(POSITION zeiger) {
  if (spielende) return false;
  if (KarteGezeigt()) {
    weltkarte->Klicke(zeiger);
    return false;
  }
  // From the top down. A panel that takes the click may have closed itself or opened
  // another one: the list is not touched again.
  for (auto eintrag = menues.rbegin(); eintrag != menues.rend(); ++eintrag) {
    if ((*eintrag)->Klicke(zeiger)) return true;
  }
  if (!anzeige || !karte) return false;
  POSITION feld = anzeige->BestimmeFeld(zeiger);
  if (!karte->IstGueltig(feld)) return false;
  BASISOBJEKT* objekt = karte->GibFeld(feld).objekt;
  if (!objekt) return false;
  return OeffneGebaeudemenue(objekt);
}

void MENULISTE::Zeichne() {
  if (KarteGezeigt()) return;
  for (MENU* menu : menues) {
    if (auto* grafik = dynamic_cast<MENU_GRAFIK*>(menu)) grafik->Zeichne();
  }
}

bool MENULISTE::Teste(POSITION zeiger) {
  if (spielende) return false;
  for (MENU* menu : menues) {
    if (menu->Teste(zeiger)) return true;
  }
  return false;
}

void MENULISTE::Beschreibe(POSITION zeiger, std::vector<std::string>& zeilen) {
  if (spielende) return;
  for (MENU* menu : menues) {
    if (menu->Teste(zeiger)) {
      menu->Beschreibe(zeiger, zeilen);
      return;
    }
  }
}

void MENULISTE::Entferne(std::list<MENU*>::iterator eintrag) {
  MENU* menu = *eintrag;
  menues.erase(eintrag);
  if (menu == hauptmenue) hauptmenue = nullptr;
  delete menu;
  SetzeBaucursorZurueck();
}

void MENULISTE::Schliesse(MENU* menu) {
  for (auto eintrag = menues.begin(); eintrag != menues.end(); ++eintrag) {
    if (*eintrag == menu) {
      Entferne(eintrag);
      return;
    }
  }
}

bool MENULISTE::SchliesseAlle() {
  bool geschlossen = false;
  for (auto eintrag = menues.begin(); eintrag != menues.end();) {
    if (*eintrag == hauptmenue) {
      ++eintrag;
      continue;
    }
    Entferne(eintrag++);
    geschlossen = true;
  }
  return geschlossen;
}

void MENULISTE::SchliesseFuer(const BASISOBJEKT* objekt) {
  if (!objekt) return;
  for (auto eintrag = menues.begin(); eintrag != menues.end();) {
    auto* panel = dynamic_cast<MENU_HAUPT*>(*eintrag);
    if (panel && panel->GibGebaeude() == objekt) {
      Entferne(eintrag++);
    } else {
      ++eintrag;
    }
  }
}
