// The factory: the only way a world object comes into being, and the placement rules for
// the buildings the player sets down.
#include "core/objektfabrik.h"

#include <algorithm>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "economy/baum.h"

namespace {

template <class KLASSE>
BASISOBJEKT* Neu() {
  return new KLASSE();
}

struct OBJEKTKLASSE {
  const char* name;
  OBJEKTERZEUGER erzeuger;  // none until the class exists
};

// One line per type code. Footprint, tick interval and picture belong to each class.
OBJEKTKLASSE klassen[TYP_LETZTER + 1] = {
    {"", nullptr},
    {"BAUM", Neu<BAUM>},
    {"FELS", Neu<FELS>},
    {"HAUPTQ", nullptr},
    {"ZALP", nullptr},
    {"HOLZF", nullptr},
    {"ZEITKR", nullptr},
    {"SAEGE", nullptr},
    {"STEINMTZ", nullptr},
    {"BAHNHOF", nullptr},
    {"ZUG", nullptr},
    {"MINEL", nullptr},
    {"EISENH", nullptr},
    {"KOHLEKR", nullptr},
    {"GEOFORSCH", nullptr},
    {"MUNZPR", nullptr},
    {"MINEM", nullptr},
    {"DORF", nullptr},
    {"FARM", nullptr},
    {"BACK", nullptr},
    {"MINEG", nullptr},
    {"STAHLW", nullptr},
    {"AUFZUG", nullptr},
    {"LHAFEN", nullptr},
    {"LSCHIFF", nullptr},
    {"BOHRTURM", nullptr},
    {"ZKLOSTER", nullptr},
    {"FABRIK", nullptr},
    {"AKW", nullptr},
    {"KASERNE", nullptr},
    {"KATA", nullptr},
    {"WAGGON", nullptr},
};

bool IstTyp(int32_t typ) { return typ >= TYP_ERSTER && typ <= TYP_LETZTER; }

const ORT KEIN_KASTEN(-1.0, 0.0, 0.0);

// A station needs a direction in which a bridge reaches another island, a lift its site
// one layer below.
bool IstStandortFuer(int32_t typ, POSITION anker) {
  if (typ == TYP_BAHNHOF) return karte->SucheBrueckenziele(anker) != 0;
  if (typ == TYP_AUFZUG) return karte->KannAufzugBauen(anker);
  return true;
}

}  // namespace

const char* GibKlassenname(int32_t typ) { return IstTyp(typ) ? klassen[typ].name : ""; }

OBJEKTERZEUGER GibErzeuger(int32_t typ) { return IstTyp(typ) ? klassen[typ].erzeuger : nullptr; }

OBJEKTERZEUGER SetzeErzeuger(int32_t typ, OBJEKTERZEUGER erzeuger) {
  if (!IstTyp(typ)) return nullptr;
  OBJEKTERZEUGER alt = klassen[typ].erzeuger;
  klassen[typ].erzeuger = erzeuger;
  return alt;
}

// The site tests of a building the player places, in their order; the first that fails
// refuses it. hq is the island's headquarters, or none.
static bool IstBauplatz(OBJEKTLISTE& liste, BASISOBJEKT* gebaeude, int32_t typ, ORT ort,
                        bool zahlen, BASISOBJEKT* hq) {
  POSITION anker = ort.Feld();
  POSITION groesse = gebaeude->GibGroesse();
  if (zahlen && (hq == nullptr || !liste.IstBezahlbar(anker, hq))) return false;
  if (!karte->IstFrei(anker, groesse)) return false;
  if (karte->GibFeld(anker).IstStrasse()) return false;
  if (!IstStandortFuer(typ, anker)) return false;
  ORT unten(ort.x + std::min(groesse.x, 0), ort.y + std::min(groesse.y, 0), ort.z);
  ORT oben(ort.x + std::max(groesse.x, 0) - 0.1, ort.y + std::max(groesse.y, 0) - 0.1, ort.z);
  return liste.FindeAufInsel(anker, -1, unten, oben, nullptr) == nullptr;
}

BASISOBJEKT* OBJEKTLISTE::Erzeuge(int32_t typ, double x, double y, double ebene,
                                  bool platziereGebaeude, bool platziereAndere) {
  ORT ort(x, y, ebene);
  POSITION anker = ort.Feld();
  OBJEKTERZEUGER erzeuger = GibErzeuger(typ);
  if (erzeuger == nullptr) return nullptr;
  // Callers keep their positions inside the map; one that does not makes nothing.
  if (karte == nullptr || !karte->IstGueltig(anker) || anker.z >= GibEbenen() || x < 0.0 ||
      y < 0.0 || ebene < 0.0) {
    Protokolliere("Objekt ausserhalb der Karte nicht erzeugt");
    return nullptr;
  }
  bool laden = WirdGeladen();
  bool zahlen = true;
  BASISOBJEKT* hq = nullptr;
  if (!laden && (typ == TYP_HAUPTQ || typ == TYP_LHAFEN)) {
    hq = FindeAufInsel(anker, TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr);
    if (typ == TYP_HAUPTQ) {
      if (hq != nullptr) return nullptr;  // one headquarters per island
      zahlen = false;
    } else {
      BASISOBJEKT* hafen = FindeAufInsel(anker, TYP_LHAFEN, KEIN_KASTEN, ORT(), nullptr);
      if (hafen == nullptr && (hq == nullptr || !hq->IstFertig())) zahlen = false;
    }
  }

  BASISOBJEKT* objekt = erzeuger();
  if (platziereGebaeude && objekt->IstGebaeude()) {
    if (!laden) {
      hq = FindeAufInsel(anker, TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr);
      if (!IstBauplatz(*this, objekt, typ, ort, zahlen, hq)) {
        Loesche(objekt);
        return nullptr;
      }
      if (zahlen) Bezahle(anker, hq);
      karte->GibFeld(anker).MeldeAenderung();
      karte->GibFeld(anker).SetzeStrasse(true, true);
    }
    if (!karte->SetzeObjekt(anker, objekt, objekt->GibGroesse())) {
      Loesche(objekt);  // a saved game with two buildings on one field
      return nullptr;
    }
  } else if (platziereAndere && !platziereGebaeude) {
    if (!karte->SetzeObjekt(anker, objekt, objekt->GibGroesse())) {
      Loesche(objekt);
      return nullptr;
    }
  }
  objekt->typ = typ;
  objekt->bildId = ANZEIGE::WaehleBild(typ);  // one draw for a tree
  Verzeichne(objekt, anker);
  objekt->Versetze(x, y, ebene);
  return objekt;
}
