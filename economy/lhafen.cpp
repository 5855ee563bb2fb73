#include "economy/lhafen.h"

#include <array>

#include "core/aufwand.h"
#include "core/basissatz.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "economy/lschiff.h"

double Treibstoff = TREIBSTOFF_VOLL;

namespace {

// Ports deleted since the program started: a port whose list was clean at the count seen
// now holds no link to a deleted one.
uint64_t geloeschteHaefen = 0;

// The figures of the airship port: tick interval 59 frames and a footprint of 2 by 2
// fields come from the type table (TYP_LHAFEN).
constexpr double NACHTANKEN_AB = 90.0;  // fuel at most this: one Öl is burnt
constexpr double JE_OEL = 10.0;         // percentage points of fuel per unit of Öl
constexpr int32_t HOECHSTENS_UNTERWEGS = 3;  // kept by KannSenden, asked before Disponiere sends one
constexpr int32_t BILDER = 12;
constexpr int32_t ZAEHLER_JE_BILD = 3;

// The ports of the object list in the order in which a walk over the sorted lists of all
// layers finds them (the walk of FindeInBereich without a box: layer by layer, each up to
// the first object whose key lies beyond the map's last). The walk is kept for the next
// port: while the sorted lists only had objects entered at their ends (as while a saved
// game is loaded), it goes on from where it ended. A port it found leaves the sorted lists
// before it is deleted (OBJEKTLISTE::Loese), which counts as a change of their order; a
// port deleted without having stood in them (a building the loader drops on a field
// taken, or one refused where it was placed) was never found, and the walk goes on.
struct HAFENSUCHE {
  struct EBENE {
    const OBJEKTZEIGERLISTE* liste = nullptr;
    OBJEKTZEIGERLISTE::const_iterator letzter;  // the last entry looked at
    bool begonnen = false;                       // an entry was looked at
    bool angehalten = false;                     // ended at a key beyond the map's last
    std::vector<LHAFEN*> haefen;
  };

  void Gehe() {
    const int32_t grenze =
        karte->GibSortierschluessel(POSITION(karte->breite, karte->hoehe, karte->anzahlEbenen));
    if (!IstAktuell(grenze)) {
      ebenen.assign(static_cast<size_t>(objektliste->GibEbenen()), EBENE());
      for (size_t z = 0; z < ebenen.size(); ++z)
        ebenen[z].liste = &objektliste->GibSortierteListe(static_cast<int32_t>(z));
      schranke = grenze;
    }
    // A walk cut short (out of memory) is not gone on from.
    gueltig = false;
    for (EBENE& ebene : ebenen) GeheWeiter(ebene);
    umordnungen = OBJEKTLISTE::GibUmordnungen();
    gueltig = true;
  }

  bool IstAktuell(int32_t grenze) const {
    if (!gueltig || umordnungen != OBJEKTLISTE::GibUmordnungen() || schranke != grenze ||
        ebenen.size() != static_cast<size_t>(objektliste->GibEbenen()))
      return false;
    for (size_t z = 0; z < ebenen.size(); ++z)
      if (ebenen[z].liste != &objektliste->GibSortierteListe(static_cast<int32_t>(z))) return false;
    return true;
  }

  void GeheWeiter(EBENE& ebene) const {
    if (ebene.angehalten) return;
    auto it = ebene.begonnen ? std::next(ebene.letzter) : ebene.liste->begin();
    for (; it != ebene.liste->end(); ++it) {
      ++aufwand.listenschritte;
      ebene.letzter = it;
      ebene.begonnen = true;
      BASISOBJEKT* o = *it;
      if (o->sortierschluessel > schranke) {
        ebene.angehalten = true;
        return;
      }
      if (o->GibTyp() != TYP_LHAFEN) continue;
      if (auto* hafen = dynamic_cast<LHAFEN*>(o)) ebene.haefen.push_back(hafen);
    }
  }

  std::vector<EBENE> ebenen;
  uint64_t umordnungen = 0;
  int32_t schranke = 0;
  bool gueltig = false;
};

HAFENSUCHE hafensuche;

// The entries of a wish above 0. A partner's offer for the wish (GibAngebot) holds
// something exactly when the partner exports one of those goods and has it in stock;
// entry 0 is taken over as it is.
class WUNSCHLISTE {
 public:
  explicit WUNSCHLISTE(const WARENMENGE& wunsch) {
    for (int32_t w = 0; w < WARENANZAHL; ++w)
      if (wunsch[w] > 0) waren[anzahl++] = w;
  }
  bool WirdAngeboten(const BAHNHOF& anderer) const {
    for (int32_t i = 0; i < anzahl; ++i) {
      const int32_t w = waren[i];
      if (w == 0) return true;
      if (anderer.lager[w] <= 0) continue;
      const int32_t modus = anderer.GibModus(w);
      if (modus == MODUS_BEDARF_EXPORT || modus == MODUS_IMMER_EXPORT) return true;
    }
    return false;
  }

 private:
  std::array<int32_t, WARENANZAHL> waren{};
  int32_t anzahl = 0;
};

}  // namespace

bool HAFENLINK::IstLebendig() const { return ::IstLebendig(hafen, nummer); }

LHAFEN::LHAFEN() : BAHNHOF(TYP_LHAFEN), bereinigt(geloeschteHaefen) {
  // This port is not in the object list yet: every one found is another.
  try {
    hafensuche.Gehe();
    for (const HAFENSUCHE::EBENE& ebene : hafensuche.ebenen)
      for (LHAFEN* anderer : ebene.haefen) Verlinke(anderer);
  } catch (...) {
    // No destructor follows a constructor that throws: the links made go at once.
    LoeseLinks();
    ++geloeschteHaefen;
    throw;
  }
}

LHAFEN::~LHAFEN() {
  LoeseLinks();
  ++geloeschteHaefen;
}

void LHAFEN::Verlinke(LHAFEN* anderer) {
  folgeGilt = false;
  anderer->folgeGilt = false;
  auto hier = partner.insert(partner.end(), HAFENLINK{anderer, anderer->GibSeriennummer(), {}});
  try {
    hier->gegenstueck = anderer->partner.insert(
        anderer->partner.end(), HAFENLINK{this, GibSeriennummer(), hier});
  } catch (...) {
    partner.erase(hier);
    throw;
  }
}

void LHAFEN::LoeseLinks() {
  const bool sauber = IstSauber();
  aufwand.listenschritte += partner.size();
  for (const HAFENLINK& link : partner) {
    if (!sauber && !link.IstLebendig()) continue;
    link.hafen->partner.erase(link.gegenstueck);
    link.hafen->folgeGilt = false;
  }
  partner.clear();
  folgeGilt = false;
}

bool LHAFEN::IstSauber() const { return bereinigt == geloeschteHaefen; }

void LHAFEN::Bereinige() {
  if (IstSauber()) return;
  aufwand.listenschritte += partner.size();
  partner.remove_if([](const HAFENLINK& link) { return !link.IstLebendig(); });
  bereinigt = geloeschteHaefen;
  folgeGilt = false;
}

const std::vector<LHAFEN*>& LHAFEN::GibFolge() {
  if (folgeGilt) return folge;
  folge.clear();
  folge.reserve(partner.size());
  aufwand.listenschritte += partner.size();
  for (const HAFENLINK& link : partner) folge.push_back(link.hafen);
  folgeGilt = true;
  return folge;
}

// The counter runs round with the twelve frames, so it never overflows.
int32_t LHAFEN::GibBild() {
  animation = (animation + 1) % (BILDER * ZAEHLER_JE_BILD);
  return animation / ZAEHLER_JE_BILD;
}

std::vector<LHAFEN*> LHAFEN::GibPartner() const {
  const bool sauber = IstSauber();
  std::vector<LHAFEN*> lebende;
  lebende.reserve(partner.size());
  aufwand.listenschritte += partner.size();
  for (const HAFENLINK& link : partner)
    if (sauber || link.IstLebendig()) lebende.push_back(link.hafen);
  return lebende;
}

int32_t LHAFEN::ZaehleLuftschiffe() const {
  int32_t n = 0;
  aufwand.listenschritte += luftschiffe.size();
  for (const VERWEIS<LSCHIFF>& v : luftschiffe) n += v.IstLebendig() ? 1 : 0;
  return n;
}

bool LHAFEN::KannSenden() {
  int32_t n = 0;
  for (auto it = luftschiffe.begin(); it != luftschiffe.end();) {
    ++aufwand.listenschritte;
    if (!it->IstLebendig()) {
      it = luftschiffe.erase(it);
    } else if (++n >= HOECHSTENS_UNTERWEGS) {
      return false;
    } else {
      ++it;
    }
  }
  return true;
}

bool LHAFEN::HatLuftschiffNach(const LHAFEN* ziel) const {
  for (const VERWEIS<LSCHIFF>& v : luftschiffe) {
    ++aufwand.listenschritte;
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
  // Ports that no longer exist leave the list; then every link is live. Sending an airship
  // deletes no port, so the list stays so during the walk.
  Bereinige();
  // Nothing wanted or no fuel: no partner sends, and the walk has no other effect.
  if (!IstEtwas(wunsch) || Treibstoff <= 0.0) return;
  WUNSCHLISTE gewuenscht(wunsch);
  for (LHAFEN* anderer : GibFolge()) {
    ++aufwand.listenschritte;
    if (!gewuenscht.WirdAngeboten(*anderer)) continue;
    WARENMENGE angebot = wunsch;
    anderer->GibAngebot(angebot);
    // The tests have no effects: the cheap ones come first.
    if (IstEtwas(angebot) && Treibstoff > 0.0 && anderer->lager >= angebot &&
        anderer->KannSenden() && !anderer->HatLuftschiffNach(this)) {
      auto* schiff = dynamic_cast<LSCHIFF*>(objektliste->Erzeuge(
          TYP_LSCHIFF, anderer->x, anderer->y, anderer->z, PLATZIERUNG::KEINE));
      if (schiff != nullptr) {
        schiff->Sende(anderer, this, angebot);
        anderer->luftschiffe.emplace_back(schiff);
        anderer->lager - angebot;
        wunsch - angebot;
        gewuenscht = WUNSCHLISTE(wunsch);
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
