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
#include "economy/satztabellen.h"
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

// The maker of a type code and the record table its class saves with, entered together so
// the loader checks a record with the rows the class reads.
template <class KLASSE>
void Melde(int32_t typ, const SATZFORM& satz) {
  SetzeErzeuger(typ, Neu<KLASSE>);
  SetzeSatzform(typ, satz);
}
}  // namespace

void MeldeKlassenAn() {
  Melde<BAUM>(TYP_BAUM, BaumSatz());
  Melde<FELS>(TYP_FELS, FelsSatz());
  Melde<HAUPTQ>(TYP_HAUPTQ, HauptquartierSatz());
  Melde<ZALP>(TYP_ZALP, ZalpSatz());
  Melde<HOLZF>(TYP_HOLZF, ProduktionSatz());
  Melde<STEINMTZ>(TYP_STEINMTZ, ProduktionSatz());
  Melde<BAHNHOF>(TYP_BAHNHOF, BahnhofSatz());
  Melde<ZUG>(TYP_ZUG, ZugSatz());
  Melde<AUFZUG>(TYP_AUFZUG, AufzugSatz());
  Melde<LHAFEN>(TYP_LHAFEN, LhafenSatz());
  Melde<LSCHIFF>(TYP_LSCHIFF, LschiffSatz());
  Melde<WAGGON>(TYP_WAGGON, WaggonSatz());
  Melde<ZEITKR>(TYP_ZEITKR, ProduktionSatz());
  Melde<SAEGE>(TYP_SAEGE, SaegewerkSatz());
  Melde<MINEL>(TYP_MINEL, MinenSatz());
  Melde<EISENH>(TYP_EISENH, ProduktionSatz());
  Melde<KOHLEKR>(TYP_KOHLEKR, KraftwerkSatz());
  Melde<GEOFORSCH>(TYP_GEOFORSCH, ProduktionSatz());
  Melde<MUNZPR>(TYP_MUNZPR, ProduktionSatz());
  Melde<MINEM>(TYP_MINEM, MinenSatz());
  Melde<DORF>(TYP_DORF, DorfSatz());
  Melde<FARM>(TYP_FARM, ProduktionSatz());
  Melde<BACK>(TYP_BACK, BaeckereiSatz());
  Melde<MINEG>(TYP_MINEG, MinenSatz());
  Melde<STAHLW>(TYP_STAHLW, ProduktionSatz());
  Melde<BOHRTURM>(TYP_BOHRTURM, MinenSatz());
  Melde<ZKLOSTER>(TYP_ZKLOSTER, KlosterSatz());
  Melde<FABRIK>(TYP_FABRIK, FabrikSatz());
  Melde<AKW>(TYP_AKW, KraftwerkSatz());
  Melde<KASERNE>(TYP_KASERNE, ProduktionSatz());
  Melde<KATA>(TYP_KATA, KatapultSatz());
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
