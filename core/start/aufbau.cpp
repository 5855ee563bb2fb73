#include "core/start/aufbau.h"

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "display/musik.h"
#include "core/kriegslager.h"
#include "economy/aufzug.h"
#include "economy/back.h"
#include "economy/bahnhof.h"
#include "economy/baum.h"
#include "economy/dorf.h"
#include "economy/eisenh.h"
#include "economy/fabrik.h"
#include "economy/farm.h"
#include "economy/geoforsch.h"
#include "economy/hauptq.h"
#include "economy/holzf.h"
#include "economy/kaserne.h"
#include "economy/kata.h"
#include "economy/kohlekr.h"
#include "economy/lhafen.h"
#include "economy/lschiff.h"
#include "economy/minel.h"
#include "economy/saege.h"
#include "economy/waggon.h"
#include "economy/warnung.h"
#include "economy/zalp.h"
#include "economy/zeitkr.h"
#include "economy/zkloster.h"
#include "economy/zug.h"
#include "menus/menueliste.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

STRATMOD::WELTKARTE* weltkarte = nullptr;
ANZEIGE* anzeige = nullptr;
WARNLISTE* warnliste = nullptr;
MENULISTE* menueliste = nullptr;
MUSIK* musik = nullptr;

namespace {
template <typename T>
void Zerstoere(T*& objekt) {
  delete objekt;
  objekt = nullptr;
}

void ZeigeFortschritt(double anteil, const char* text) {
  if (anzeige) anzeige->ZeigeFortschritt(anteil, text);
}
}  // namespace

void MeldeKlassenAn() {
  SetzeErzeuger(TYP_BAUM, Neu<BAUM>);
  SetzeErzeuger(TYP_FELS, Neu<FELS>);
  SetzeErzeuger(TYP_HAUPTQ, Neu<HAUPTQ>);
  SetzeErzeuger(TYP_ZALP, Neu<ZALP>);
  SetzeErzeuger(TYP_HOLZF, Neu<HOLZF>);
  SetzeErzeuger(TYP_STEINMTZ, Neu<STEINMTZ>);
  SetzeErzeuger(TYP_BAHNHOF, Neu<BAHNHOF>);
  SetzeErzeuger(TYP_ZUG, Neu<ZUG>);
  SetzeErzeuger(TYP_AUFZUG, Neu<AUFZUG>);
  SetzeErzeuger(TYP_LHAFEN, Neu<LHAFEN>);
  SetzeErzeuger(TYP_LSCHIFF, Neu<LSCHIFF>);
  SetzeErzeuger(TYP_WAGGON, Neu<WAGGON>);
  SetzeErzeuger(TYP_ZEITKR, Neu<ZEITKR>);
  SetzeErzeuger(TYP_SAEGE, Neu<SAEGE>);
  SetzeErzeuger(TYP_MINEL, Neu<MINEL>);
  SetzeErzeuger(TYP_EISENH, Neu<EISENH>);
  SetzeErzeuger(TYP_KOHLEKR, Neu<KOHLEKR>);
  SetzeErzeuger(TYP_GEOFORSCH, Neu<GEOFORSCH>);
  SetzeErzeuger(TYP_MUNZPR, Neu<MUNZPR>);
  SetzeErzeuger(TYP_MINEM, Neu<MINEM>);
  SetzeErzeuger(TYP_DORF, Neu<DORF>);
  SetzeErzeuger(TYP_FARM, Neu<FARM>);
  SetzeErzeuger(TYP_BACK, Neu<BACK>);
  SetzeErzeuger(TYP_MINEG, Neu<MINEG>);
  SetzeErzeuger(TYP_STAHLW, Neu<STAHLW>);
  SetzeErzeuger(TYP_BOHRTURM, Neu<BOHRTURM>);
  SetzeErzeuger(TYP_ZKLOSTER, Neu<ZKLOSTER>);
  SetzeErzeuger(TYP_FABRIK, Neu<FABRIK>);
  SetzeErzeuger(TYP_AKW, Neu<AKW>);
  SetzeErzeuger(TYP_KASERNE, Neu<KASERNE>);
  SetzeErzeuger(TYP_KATA, Neu<KATA>);
  // The strategy map fires the catapults through this hook.
  FeuereKatapult = KATA::Feuere;
}

void ErzeugeGlobaleObjekte() {
  spielstand = new SPIELSTAND();
  spielstand->PruefeEinstellungen();  // before anyone reads the settings
  weltkarte = new STRATMOD::WELTKARTE();
  anzeige = new ANZEIGE();
  warnliste = new WARNLISTE();
  // The enemy-strength warning asks the strategy map.
  PruefeUebermacht = [] { return weltkarte && weltkarte->PruefeUebermacht(); };
  // The registry of live objects and the load table (saved id -> object) come next in
  // this order; they are plain containers that live with the world objects' files.
  karte = new KARTE();
  karte->fortschritt = ZeigeFortschritt;
  MeldeKlassenAn();
  objektliste = new OBJEKTLISTE();
  menueliste = new MENULISTE();
  // A menu never outlives the building it acts on.
  objektliste->beimEntfernen = [](BASISOBJEKT* objekt) {
    if (menueliste) menueliste->SchliesseFuer(objekt);
  };
  musik = new MUSIK();  // opens the sound device (44100 Hz); it is closed first at the end
  maus = POSITION(0, 0, 0);
}

void ZerstoereGlobaleObjekte() {
  Zerstoere(musik);
  Zerstoere(menueliste);
  Zerstoere(objektliste);
  Zerstoere(karte);
  Zerstoere(warnliste);
  Zerstoere(anzeige);
  Zerstoere(weltkarte);
  Zerstoere(spielstand);
}
