/*
 * Decides which warnings apply to the island under a field and drives their blinking and tooltips.
 * Verarbeite runs through the list, and VerarbeiteEine calls Pruefe and updates the per-island
 * memory. Some warnings keep findings from Pruefe in members that GibText reads, so GibText must
 * follow a Pruefe that returned true for the same field. The blink counters belong to the warning
 * itself and are shared by the islands, while the two maps are kept per island.
 */
#include "economy/warnung.h"

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "economy/hauptq.h"

namespace {

bool IstLand(POSITION feld) {
  // The order matters: the map may be null, and the field is read only once it is known to be
  // valid. The Pruefe methods rely on this test before they use karte.
  return karte && karte->IstGueltig(feld) && karte->GibFeld(feld).IstLand();
}

HAUPTQ* Hauptquartier(POSITION feld) {
  // The cast also turns a search without a result into null, so callers have to test for it.
  return dynamic_cast<HAUPTQ*>(
      objektliste->FindeAufInsel(feld, TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr));
}

// A warning whose text is always the same three lines.
class DREIZEILER : public WARNUNG {
 public:
  DREIZEILER(const char* a, const char* b, const char* c, WARNSYMBOL s)
      : zeilen_{a, b, c}, symbol_(s) {}
  void GibText(std::vector<std::string>& zeilen) override { zeilen = zeilen_; }
  WARNSYMBOL GibSymbol() const override { return symbol_; }

 private:
  std::vector<std::string> zeilen_;
  WARNSYMBOL symbol_;
};

class ENERGIENOT : public DREIZEILER {
 public:
  ENERGIENOT()
      : DREIZEILER("Energienotstand!", "Die Energiereserven dieser Inseln sind knapp.",
                   "Betreibe mehr Kraftwerke.", {"Arbeit.png", 240, 0, 30, 23}) {}
  bool Pruefe(POSITION feld) override {
    return IstLand(feld) && karte->GibInsel(feld)->IstEnergieKnapp();
  }
};

class BAUMATNOT : public WARNUNG {
 public:
  bool Pruefe(POSITION feld) override {
    if (!IstLand(feld)) return false;
    zeilenzahl = 1;
    ohneHolzf = objektliste->ZaehleAufInsel(feld, TYP_HOLZF) == 0;
    ohneSteinmtz = objektliste->ZaehleAufInsel(feld, TYP_STEINMTZ) == 0;
    ohneSaege = objektliste->ZaehleAufInsel(feld, TYP_SAEGE) == 0;
    // Each flag adds 0 or 1 to the heading's line. With the sawmill and the mason missing the
    // count is 3, and with nothing missing it stays 1 and the warning does not apply.
    zeilenzahl += ohneHolzf + ohneSteinmtz + ohneSaege;
    return zeilenzahl > 1;
  }
  void GibText(std::vector<std::string>& zeilen) override {
    zeilen.assign(zeilenzahl, std::string());
    zeilen[0] = "Mangelhafte Baumaterialindustrie!";
    // The missing kinds fill the lines from the last one upward.
    int32_t zeile = zeilenzahl;
    if (ohneSaege) zeilen[--zeile] = "Es fehlt ein S\xE4gewerk.";
    if (ohneHolzf) zeilen[--zeile] = "Es fehlt ein Holzf\xE4ller.";
    if (ohneSteinmtz) zeilen[--zeile] = "Es fehlt ein Steinmetz.";
  }
  WARNSYMBOL GibSymbol() const override { return {"Bau.png", 0, 0, 0, 0}; }

  bool ohneSaege = false, ohneHolzf = false, ohneSteinmtz = false;
  int32_t zeilenzahl = 1;
};

// Too little fuel in the headquarters for the island's power plants of one kind: fewer
// than four units per plant, or no headquarters at all.
class KOHLENOT : public DREIZEILER {
 public:
  KOHLENOT()
      : KOHLENOT("Kohlenotstand!", "Die Kohlereserven dieser Inseln sind knapp.",
                 "F\xF6rdere mehr Kohle.", {"Baumaterial.png", 60, 0, 30, 30}) {}
  bool Pruefe(POSITION feld) override {
    if (!IstLand(feld)) return false;
    int32_t kraftwerke = objektliste->ZaehleAufInsel(feld, GibVerbraucher());
    // Without a consuming plant there is no shortage, even if the headquarters is missing as well.
    if (kraftwerke <= 0) return false;
    HAUPTQ* hq = Hauptquartier(feld);
    // Three plants need 12 units: a stock of 11 warns, 12 does not.
    return !hq || (*hq->GibLager())[GibWare()] < 4 * kraftwerke;
  }
  // These two choose the good and the plant type that Pruefe compares, so a derived warning
  // changes them and keeps the test.
  virtual int32_t GibWare() const { return KOHLE; }
  virtual int32_t GibVerbraucher() const { return TYP_KOHLEKR; }

 protected:
  using DREIZEILER::DREIZEILER;
};

class URANNOT : public KOHLENOT {
 public:
  URANNOT()
      : KOHLENOT("Urannotstand!", "Die Uranreserven dieser Inseln sind knapp.",
                 "F\xF6rdere mehr Uran.", {"Baumaterial.png", 360, 0, 30, 30}) {}
  int32_t GibWare() const override { return URAN; }
  int32_t GibVerbraucher() const override { return TYP_AKW; }
};

class HQNOT : public WARNUNG {
 public:
  bool Pruefe(POSITION feld) override {
    // Cleared first so that no result from another field survives; GibText uses it to tell a
    // missing headquarters from an unfinished one.
    keinHQ = false;
    if (!IstLand(feld)) return false;
    HAUPTQ* hq = Hauptquartier(feld);
    keinHQ = hq == nullptr;
    return keinHQ || !hq->IstFertig();
  }
  void GibText(std::vector<std::string>& zeilen) override {
    if (keinHQ)
      zeilen = {"Kein HQ!", "Baue ein HQ.", "Sonst kann diese Insel nicht bebaut werden."};
    else
      zeilen = {"Kein HQ!", "Die HQ-Baustelle braucht noch Baumaterial.",
                "Schaffe Baumaterial \xFC" "ber Schienen, Aufz\xFCge oder Luftschiffe heran."};
  }
  WARNSYMBOL GibSymbol() const override { return {"KeinHQ.png", 0, 0, 0, 0}; }

  bool keinHQ = false;
};

class MACHTNOT : public DREIZEILER {
 public:
  MACHTNOT()
      : DREIZEILER("Ung\xFCnstige Machtverh\xE4ltnisse!",
                   "Die feindlichen Truppen sind in der \xDC" "bermacht.",
                   "Bilde mehr Soldaten in den Provinzen aus.",
                   {"Baumaterial.png", 480, 0, 30, 30}) {}
  // Over any field, land or not.
  bool Pruefe(POSITION) override { return PruefeUebermacht(); }
};

class GELDNOT : public DREIZEILER {
 public:
  GELDNOT()
      : DREIZEILER("Geldmangel!", "Wir haben kaum Geld und keine Einnahmequellen!",
                   "Betreibe ein Dorf oder eine M\xFCnzpr\xE4gerei.",
                   {"Baumaterial.png", 150, 0, 30, 30}) {}
  bool Pruefe(POSITION feld) override {
    if (!IstLand(feld)) return false;
    HAUPTQ* hq = Hauptquartier(feld);
    if (!hq) return true;
    // All three conditions must hold: at most 6 coins, no village and no mint. A single building
    // of either kind silences the warning, however low the stock.
    return (*hq->GibLager())[MUENZE] <= 6 && objektliste->ZaehleAufInsel(feld, TYP_DORF) == 0 &&
           objektliste->ZaehleAufInsel(feld, TYP_MUNZPR) == 0;
  }
};

}  // namespace

WARNLISTE::WARNLISTE() {
  // The position in this list is the number that Verarbeite puts into WARNZEICHEN, so a changed
  // order changes what the numbers refer to.
  warnungen.emplace_back(new ENERGIENOT());
  warnungen.emplace_back(new BAUMATNOT());
  warnungen.emplace_back(new KOHLENOT());
  warnungen.emplace_back(new URANNOT());
  warnungen.emplace_back(new HQNOT());
  warnungen.emplace_back(new MACHTNOT());
  warnungen.emplace_back(new GELDNOT());
}

bool WARNLISTE::VerarbeiteEine(WARNUNG& w, POSITION feld) {
  // Outside the map the island is null, and null then serves as a map key of its own. The enemy
  // strength warning can apply there too.
  INSEL* insel = karte && karte->IstGueltig(feld) ? karte->GibInsel(feld) : nullptr;
  if (!w.Pruefe(feld)) {
    // Only the shown mark is cleared. The count in gesehen stays, so a return blinks once and not
    // three times.
    w.angezeigt[insel] = false;
    return false;
  }
  // One sequence takes ten calls: the first sets the frame to 1, the next eight lead to 9, and the
  // tenth returns it to 0 and uses up one sequence. Three sequences therefore last 30 calls. They
  // start on the call after the one that ordered them, because the order is given further down.
  if (w.blinktakt == 0) {
    if (w.blinkenUebrig > 0) w.blinktakt = 1;
  } else if (++w.blinktakt >= 10) {
    w.blinktakt = 0;
    --w.blinkenUebrig;
  }
  int32_t mal = ++w.gesehen[insel];
  if (mal == 1)
    w.blinkenUebrig = 3;
  else if (!w.angezeigt[insel])
    w.blinkenUebrig = 1;
  w.angezeigt[insel] = true;
  return true;
}

bool WARNLISTE::Verarbeite(POSITION maus, POSITION feld, int32_t breite,
                           std::vector<std::string>& zeilen, std::vector<WARNZEICHEN>& zeichen) {
  POSITION punkt(breite / 2, 110, 0);
  bool darauf = false;
  for (int32_t i = 0; i < GibAnzahl(); ++i) {
    WARNUNG& w = *warnungen[i];
    if (!VerarbeiteEine(w, feld)) continue;
    zeichen.push_back({i, w.blinktakt, punkt});
    if (maus.x >= punkt.x && maus.x <= punkt.x + 40 && maus.y >= punkt.y &&
        maus.y <= punkt.y + 40) {
      w.GibText(zeilen);
      darauf = true;
    }
    // Only signs that apply move the point, so the row has no gaps. At a width of 800 they start
    // at x 400, 350, 300 and so on; boxes 40 wide cannot overlap at this spacing, so at most one
    // text is chosen.
    punkt.x -= 50;
  }
  return darauf;
}

void WARNLISTE::Setzezurueck() {
  for (auto& w : warnungen) {
    w->angezeigt.clear();
    w->gesehen.clear();
  }
}
