#include "economy/lhafen.h"

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/lschiff.h"

double Treibstoff = TREIBSTOFF_VOLL;

namespace {

// The figures of the airship port: tick interval 59 frames and a footprint of 2 by 2
// fields come from the type table (TYP_LHAFEN).
constexpr double NACHTANKEN_AB = 90.0;  // fuel at most this: one Öl is burnt
constexpr double JE_OEL = 10.0;         // percentage points of fuel per unit of Öl
constexpr int32_t HOECHSTENS_UNTERWEGS = 3;
constexpr int32_t BILDER = 12;
constexpr int32_t ZAEHLER_JE_BILD = 3;

const ORT KEIN_KASTEN(-1.0, 0.0, 0.0);

}  // namespace

LHAFEN::LHAFEN() : BAHNHOF(TYP_LHAFEN) {
  // This port is not in the object list yet: every one found is another.
  for (BASISOBJEKT* o = objektliste->FindeInBereich(TYP_LHAFEN, KEIN_KASTEN, ORT(), nullptr, false);
       o != nullptr; o = objektliste->FindeInBereich(TYP_LHAFEN, KEIN_KASTEN, ORT(), o, false)) {
    auto* anderer = dynamic_cast<LHAFEN*>(o);
    if (anderer == nullptr) continue;
    partner.emplace_back(anderer);
    anderer->partner.emplace_back(this);
  }
}

LHAFEN::~LHAFEN() {
  for (LHAFEN* anderer : GibPartner()) anderer->Trenne(this);
}

// The counter runs round with the twelve frames, so it never overflows.
int32_t LHAFEN::GibBild() {
  animation = (animation + 1) % (BILDER * ZAEHLER_JE_BILD);
  return animation / ZAEHLER_JE_BILD;
}

void LHAFEN::Trenne(const LHAFEN* hafen) { StreicheVerweis(partner, hafen); }

std::vector<LHAFEN*> LHAFEN::GibPartner() const {
  std::vector<LHAFEN*> lebende;
  for (const VERWEIS<LHAFEN>& v : partner)
    if (LHAFEN* h = v.Gib()) lebende.push_back(h);
  return lebende;
}

int32_t LHAFEN::ZaehleLuftschiffe() const {
  int32_t n = 0;
  for (const VERWEIS<LSCHIFF>& v : luftschiffe) n += v.IstLebendig() ? 1 : 0;
  return n;
}

bool LHAFEN::HatLuftschiffNach(const LHAFEN* ziel) const {
  for (const VERWEIS<LSCHIFF>& v : luftschiffe) {
    const LSCHIFF* schiff = v.Gib();
    if (schiff != nullptr && schiff->ziel.GibAdresse() == ziel && schiff->ziel.IstLebendig())
      return true;
  }
  return false;
}

void LHAFEN::StreicheLuftschiff(const LSCHIFF* schiff) { StreicheVerweis(luftschiffe, schiff); }

void LHAFEN::SetzeModus(int32_t ware, int32_t modus, bool spiegeln) {
  BAHNHOF::SetzeModus(ware, modus, false);
  if (!spiegeln) return;
  const std::vector<LHAFEN*> andere = GibPartner();
  if (andere.size() == 1) andere.front()->SetzeModus(ware, 4 - GibModus(ware), false);
}

void LHAFEN::Ticke() {
  if (Treibstoff <= NACHTANKEN_AB) {
    if (lager[OEL] < 1) {
      Belade(OEL);
    } else {
      Treibstoff += JE_OEL;
      lager[OEL] -= 1;
    }
  }
  Tausche();
  Disponiere();
}

void LHAFEN::Disponiere() {
  WARENMENGE wunsch = Bedarf();
  // Ports that no longer exist leave the list.
  partner.remove_if([](const VERWEIS<LHAFEN>& v) { return !v.IstLebendig(); });
  for (LHAFEN* anderer : GibPartner()) {
    WARENMENGE angebot = wunsch;
    anderer->GibAngebot(angebot);
    if (IstEtwas(angebot) && !anderer->HatLuftschiffNach(this) && Treibstoff > 0.0 &&
        anderer->lager >= angebot && anderer->ZaehleLuftschiffe() < HOECHSTENS_UNTERWEGS) {
      auto* schiff = dynamic_cast<LSCHIFF*>(objektliste->Erzeuge(
          TYP_LSCHIFF, anderer->x, anderer->y, anderer->z, PLATZIERUNG::KEINE));
      if (schiff != nullptr) {
        schiff->Sende(anderer, this, angebot);
        anderer->luftschiffe.emplace_back(schiff);
        anderer->lager - angebot;
        wunsch - angebot;
      }
    }
    if (!IstEtwas(wunsch)) break;
  }
}

void LHAFEN::EmpfangeLuftschiff(LSCHIFF* schiff) {
  if (!NimmLadung(*schiff)) return;
  StreicheLuftschiff(schiff);
  objektliste->Entferne(schiff);
}

const SATZTABELLE<LHAFEN>& LhafenSatz() {
  static const SATZTABELLE<LHAFEN> tabelle(BahnhofSatz(), {}, {}, {
      Eigene(Hoechstens<LHAFEN>(HOECHSTENS_UNTERWEGS, {&LHAFEN::luftschiffe, "Luftschiffe", Typmaske({TYP_LSCHIFF})})),
  });
  return tabelle;
}

void LHAFEN::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  LhafenSatz().Schreibe(*this, satz, liste);
}
void LHAFEN::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) { LhafenSatz().Lies(*this, satz, liste); }
void LHAFEN::Verknuepfe() { LhafenSatz().Verknuepfe(*this); }
