// The factory: the only way a world object comes into being, and the placement rules for
// the buildings the player sets down.
#include "core/objektfabrik.h"

#include <algorithm>

#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/protokoll.h"

namespace {

// One maker per type code, entered by the start of the program; index 0 stays empty.
OBJEKTERZEUGER erzeuger[TYP_LETZTER + 1] = {};

// A station needs a direction in which a bridge reaches another island, a lift its site
// one layer below.
bool IstStandortFuer(int32_t typ, POSITION anker) {
  if (typ == TYP_BAHNHOF) return IstBrueckenstandort(anker);
  if (typ == TYP_AUFZUG) return IstAufzugstandort(anker);
  return true;
}

}  // namespace

OBJEKTERZEUGER GibErzeuger(int32_t typ) { return IstObjekttyp(typ) ? erzeuger[typ] : nullptr; }

OBJEKTERZEUGER SetzeErzeuger(int32_t typ, OBJEKTERZEUGER neu) {
  if (!IstObjekttyp(typ)) return nullptr;
  OBJEKTERZEUGER alt = erzeuger[typ];
  erzeuger[typ] = neu;
  return alt;
}

// The site tests of a building the player places, in their order; the first that fails
// refuses it. hq is the island's headquarters, or none.
static bool IstBauplatz(OBJEKTLISTE& liste, BASISOBJEKT* gebaeude, int32_t typ, ORT ort,
                        bool zahlen, BASISOBJEKT* hq) {
  POSITION anker = ort.Feld();
  POSITION groesse = gebaeude->GibGroesse();
  if (zahlen && !KannBezahlen(anker, hq)) return false;
  if (!karte->IstFrei(anker, groesse)) return false;
  if (karte->GibFeld(anker).IstStrasse()) return false;
  if (!IstStandortFuer(typ, anker)) return false;
  const ORT unten = Kastenecke(ORT(ort.x + std::min(groesse.x, 0), ort.y + std::min(groesse.y, 0), ort.z));
  ORT oben(ort.x + std::max(groesse.x, 0) - 0.1, ort.y + std::max(groesse.y, 0) - 0.1, ort.z);
  return liste.FindeAufInsel(anker, -1, unten, oben, nullptr) == nullptr;
}

BASISOBJEKT* OBJEKTLISTE::Erzeuge(int32_t typ, double x, double y, double ebene,
                                  PLATZIERUNG platzierung) {
  ORT ort(x, y, ebene);
  POSITION anker = ort.Feld();
  OBJEKTERZEUGER macher = GibErzeuger(typ);
  if (macher == nullptr) return nullptr;
  // Callers keep their positions inside the map; one that does not makes nothing.
  if (!karte->IstGueltig(anker) || anker.z >= GibEbenen() || x < 0.0 || y < 0.0 ||
      ebene < 0.0) {
    Protokolliere("Objekt ausserhalb der Karte nicht erzeugt");
    return nullptr;
  }
  bool laden = WirdGeladen();
  bool zahlen = true;
  if (!laden && typ == TYP_HAUPTQ) {
    if (!IstHauptquartierFrei(anker)) return nullptr;  // one headquarters per island
    zahlen = false;
  } else if (!laden && typ == TYP_LHAFEN) {
    // Refused before it is made: a port links itself with every other when it is made.
    if (!IstHafenErlaubt()) return nullptr;
    if (IstHafenFrei(anker)) zahlen = false;
  }

  BASISOBJEKT* objekt = macher();
  if (platzierung == PLATZIERUNG::BAUEN && objekt->IstGebaeude()) {
    if (!laden) {
      BASISOBJEKT* hq = GibHauptquartier(anker);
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
  } else if (platzierung == PLATZIERUNG::MARKIEREN) {
    if (!karte->SetzeObjekt(anker, objekt, objekt->GibGroesse())) {
      Loesche(objekt);
      return nullptr;
    }
  }
  objekt->typ = typ;
  objekt->bildId = WaehleBild(typ);  // one draw for a tree
  Verzeichne(objekt, anker);
  objekt->Versetze(x, y, ebene);
  return objekt;
}
