#include "economy/aufzug.h"

#include "core/basissatz.h"
#include "core/feld.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "platform/zufall.h"

namespace {

// The figures of the lift: tick interval 19 frames and a footprint of 2 by 1 fields come
// from the type table (TYP_AUFZUG).
constexpr int32_t BILDER_OBEN = 7;     // the upper lift's run of frames starts here
constexpr int32_t ANIMATION_ENDE = 20; // the wheel rests again after this count
constexpr int32_t ZAEHLER_JE_BILD = 3;
constexpr int32_t ANLAUF = 100;        // the wheel starts with chance 1 in this

}  // namespace

AUFZUG::AUFZUG() : BAHNHOF(TYP_AUFZUG) {}

int32_t AUFZUG::GibBild() {
  if (animation == 0) {
    if (Zufall() % ANLAUF < 1) animation = 1;
  } else if (++animation > ANIMATION_ENDE) {
    animation = 0;
  }
  return animation / ZAEHLER_JE_BILD + (oben ? BILDER_OBEN : 0);
}

void AUFZUG::Ticke() {
  if (oben && partner.IstLeer()) {
    auto* unten = dynamic_cast<AUFZUG*>(
        objektliste->Erzeuge(TYP_AUFZUG, x, y, z - 1.0, PLATZIERUNG::MARKIEREN));
    if (unten != nullptr) {
      unten->oben = false;
      unten->partner = this;
      partner = unten;
      FELD& f = karte->GibFeld(unten->GibFeld());
      f.MeldeAenderung();
      f.SetzeStrasse(true, true);
    }
  }
  Tausche();
  Disponiere();  // may remove the lift
}

void AUFZUG::Disponiere() {
  WARENMENGE wunsch = Bedarf();
  AUFZUG* anderer = partner.Gib();
  if (anderer == nullptr) {
    objektliste->Entferne(this);
    return;
  }
  WARENMENGE angebot = wunsch;
  anderer->GibAngebot(angebot);
  if (!IstEtwas(angebot) || !(anderer->lager >= angebot)) return;
  anderer->lager - angebot;
  lager.Lege(angebot);
}

void AUFZUG::SetzeModus(int32_t ware, int32_t modus, bool spiegeln) {
  BAHNHOF::SetzeModus(ware, modus, false);
  if (!spiegeln) return;
  if (AUFZUG* anderer = partner.Gib()) anderer->SetzeModus(ware, 4 - GibModus(ware), false);
}

const SATZTABELLE<AUFZUG>& AufzugSatz() {
  static const SATZTABELLE<AUFZUG> tabelle(BahnhofSatz(), {
      // offset, type or member, name, the types a saved id may name
      {192, SATZTYP::FLAG, &AUFZUG::oben, "oben"},
      {196, &AUFZUG::partner, "Partner", Typmaske({TYP_AUFZUG})},
  });
  return tabelle;
}

void AUFZUG::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  AufzugSatz().Schreibe(*this, satz, liste);
}
void AUFZUG::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) { AufzugSatz().Lies(*this, satz, liste); }
void AUFZUG::Verknuepfe() { AufzugSatz().Verknuepfe(*this); }
