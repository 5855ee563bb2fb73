/*
 * Answers each placement question by a fresh lookup in the global map or object list and keeps no
 * state, so both must exist before a call.
 */
#include "core/bauregeln.h"

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"

BASISOBJEKT* GibHauptquartier(POSITION feld) {
  return objektliste->FindeAufInsel(feld, TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr);
}

bool IstHauptquartierFrei(POSITION feld) { return GibHauptquartier(feld) == nullptr; }

bool IstBrueckenstandort(POSITION feld) { return karte->SucheBrueckenziele(feld) != 0; }

bool IstAufzugstandort(POSITION feld) { return karte->KannAufzugBauen(feld); }

// Asked before the new port counts: at 999 the answer is yes and the port makes 1000, at 1000 it
// is no.
bool IstHafenErlaubt() { return objektliste->ZaehleTyp(TYP_LHAFEN) < LHAFEN_MAX; }

bool IstHafenFrei(POSITION feld) {
  if (objektliste->FindeAufInsel(feld, TYP_LHAFEN, KEIN_KASTEN, ORT(), nullptr)) return false;
  BASISOBJEKT* hq = GibHauptquartier(feld);
  return hq == nullptr || !hq->IstFertig();
}

bool KannBezahlen(POSITION feld, BASISOBJEKT* hq) { return objektliste->IstBezahlbar(feld, hq); }
