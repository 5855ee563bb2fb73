#include "economy/hauptq.h"

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"

namespace {

// The start stock of the first headquarters of a world.
constexpr struct {
  int32_t ware;
  int32_t menge;
} STARTLAGER[] = {
    {HOLZ, 10}, {BRETT, 20}, {KOHLE, 15}, {MUENZE, 25},
    {ZALP_WARE, 40}, {BROT, 10}, {STEIN, 10}, {WAFFE, 5},
};

// What a later headquarters owes as a construction site, in the order it asks for it.
constexpr struct {
  int32_t ware;
  int32_t menge;
} BAUMATERIAL[] = {{HOLZ, 2}, {BRETT, 4}, {STEIN, 6}, {MUENZE, 5}};

}  // namespace

WARENMENGE Startlager(bool fertig) {
  WARENMENGE lager;
  if (fertig) {
    for (const auto& e : STARTLAGER) lager[e.ware] = e.menge;
  } else {
    for (const auto& e : BAUMATERIAL) lager[e.ware] = -e.menge;
  }
  return lager;
}

HAUPTQ::HAUPTQ() : GEBAUDE(TYP_HAUPTQ) {
  if (WirdGeladen()) return;  // the saved record brings stock and flag
  // The new one is not in the object list yet: any found is an earlier one.
  fertig = objektliste->FindeInBereich(TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr, false) == nullptr;
  lager = Startlager(fertig);
}

int32_t HAUPTQ::GibBild() { return fertig ? 0 : 1; }

bool HAUPTQ::KannSenden(int32_t ware, int32_t menge) const {
  return fertig && GEBAUDE::KannSenden(ware, menge);
}

bool HAUPTQ::KannZalpSenden() const { return fertig && lager[ZALP_WARE] >= 1; }

ZALP* HAUPTQ::SendeWare(GEBAUDE* ziel, int32_t ware, int32_t menge, const WEG* weg) {
  return fertig ? GEBAUDE::SendeWare(ziel, ware, menge, weg) : nullptr;
}

ZALP* HAUPTQ::SendeZalp(GEBAUDE* ziel, const WEG* weg) {
  return fertig ? GEBAUDE::SendeZalp(ziel, weg) : nullptr;
}

bool HAUPTQ::SchuldetMaterial() const {
  for (const auto& e : BAUMATERIAL)
    if (lager[e.ware] < 0) return true;
  return false;
}

void HAUPTQ::Ticke() {
  if (fertig) return;
  if (!SchuldetMaterial()) {
    fertig = true;
    return;
  }
  const POSITION feld = GibFeld();
  // Which stations have a road here (a road path leads both ways), and the path the search
  // from each would find: one flood of this road for all of them, which no search spoils.
  WEGFLUT flut(feld, WEGREGEL::STRASSE, WEGGRENZE);
  for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, TYP_BAHNHOF, KEIN_KASTEN, ORT(), nullptr);
       o != nullptr; o = objektliste->FindeAufInsel(feld, TYP_BAHNHOF, KEIN_KASTEN, ORT(), o)) {
    ++aufwand.listenschritte;
    auto* bahnhof = dynamic_cast<GEBAUDE*>(o);
    if (bahnhof == nullptr) continue;
    // A station holding none of the owed goods is not worth a path search.
    bool hatEtwas = false;
    for (const auto& e : BAUMATERIAL)
      hatEtwas = hatEtwas || (lager[e.ware] < 0 && bahnhof->KannSenden(e.ware, 1));
    if (!hatEtwas) continue;
    WEG weg = flut.WegVon(bahnhof->GibFeld());
    if (!weg.empty()) FordereBaumaterial(bahnhof, weg);
  }
}

void HAUPTQ::FordereBaumaterial(GEBAUDE* bahnhof, const WEG& weg) {
  for (const auto& e : BAUMATERIAL) {
    if (lager[e.ware] >= 0) continue;
    if (bahnhof->SendeWare(this, e.ware, 1, &weg) != nullptr) return;
  }
}
