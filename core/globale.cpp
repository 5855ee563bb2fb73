#include "core/globale.h"

#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "display/musik.h"
#include "menus/menueliste.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

SPIELSTAND* spielstand = nullptr;
STRATMOD::WELTKARTE* weltkarte = nullptr;
ANZEIGE* anzeige = nullptr;
KARTE* karte = nullptr;
OBJEKTLISTE* objektliste = nullptr;
MENULISTE* menueliste = nullptr;
MUSIK* musik = nullptr;
POSITION maus;

bool beenden = false;
bool spielende = false;
bool zumStarter = false;
bool pause = false;

void ErzeugeGlobaleObjekte() {
  spielstand = new SPIELSTAND();
  weltkarte = new STRATMOD::WELTKARTE();
  anzeige = new ANZEIGE();
  karte = new KARTE();
  objektliste = new OBJEKTLISTE();
  menueliste = new MENULISTE();
  musik = new MUSIK();
  maus = POSITION(0, 0, 0);
}

void ZerstoereGlobaleObjekte() {
  delete musik;
  musik = nullptr;
  delete menueliste;
  menueliste = nullptr;
  delete objektliste;
  objektliste = nullptr;
  delete karte;
  karte = nullptr;
  delete anzeige;
  anzeige = nullptr;
  delete weltkarte;
  weltkarte = nullptr;
  delete spielstand;
  spielstand = nullptr;
}
