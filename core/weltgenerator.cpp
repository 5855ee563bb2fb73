// The world generator: islands grown by random walks, trees and rocks, reserves.
// The order of the random draws is part of the world a seed gives.
#include <cstdint>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

void ZeigeFortschritt(const KARTE* karte, double anteil, const char* text) {
  if (karte && karte->fortschritt) karte->fortschritt(anteil, text);
}

int32_t Inselgroesse() { return spielstand->Insel; }
int32_t Rohstoffreichtum() { return spielstand->Rohstoffe; }

// Number of walks of one batch from a seed: t to 2 * Insel, t = two thirds of Insel.
int64_t ZieheWanderungen() {
  const int64_t insel = Inselgroesse();
  const int64_t t = static_cast<int64_t>(insel * 2.0 / 3.0);
  const int64_t spanne = 2 * insel - t + 1;
  const int64_t r = Zufall();
  if (spanne <= 0) return 0;
  return r % spanne + t;
}

constexpr double KEIN = -1.0;  // the good does not occur in this stratum or layer

// The share of a good in a stratum of an island on a layer: base = Rohstoffe * 0.01 *
// factor, times the stratum and layer factors, times the good's own multiplier, plus
// (rand() % modulo) * 0.01 - abzug.
struct ROHSTOFFANTEIL {
  WARE ware;
  double faktor;
  double schicht[SCHICHTEN];
  double ebene[3];
  double vielfaches;
  int32_t modulo;
  double abzug;
};

const ROHSTOFFANTEIL ROHSTOFFANTEILE[] = {
    {KOHLE, 0.75, {2, 1, 0.5}, {1, 2, 1}, 1.0, 71, 0.35},
    {EISENERZ, 0.35, {0.5, 1, 2}, {0.5, 1, 2}, 1.0, 101, 0.5},
    {STEIN, 1.0, {0.5, 1, 2}, {0.5, 1, 2}, 1.0, 101, 0.5},
    {GOLD, 0.17, {0.5, 2, 2}, {0.5, 2, 1}, 1.5, 101, 0.5},
    {URAN, 0.1495, {KEIN, 0.5, 1}, {KEIN, 0.5, 1}, 1.0, 101, 0.5},
    {SCHWEFEL, 0.21, {KEIN, 1, 0.5}, {0.5, 1, 1}, 1.0, 101, 0.5},
    {OEL, 0.75, {KEIN, KEIN, 1}, {0.5, 1, 1}, 1.25, 101, 0.5},
};

double Anteil(const ROHSTOFFANTEIL& a, int32_t schicht, int32_t ebene) {
  const double sf = a.schicht[schicht];
  const double ef = (ebene >= 0 && ebene < 3) ? a.ebene[ebene] : KEIN;
  if (sf == KEIN || ef == KEIN) return 0.0;
  const double basis = Rohstoffreichtum() * 0.01 * a.faktor * sf * ef;
  return basis * a.vielfaches + (Zufall() % a.modulo) * 0.01 - a.abzug;
}

}  // namespace

void KARTE::Erstelle(int32_t breite_, int32_t hoehe_, int32_t ebenen_) {
  ZeigeFortschritt(this, 0.4, "Erstelle Karte");
  LegeEbenenAn(breite_, hoehe_, ebenen_);
  for (int32_t z = 0; z < anzahlEbenen; ++z) ebenen[z]->Erstelle(breite, hoehe, z, this);
  kartegeaendert = true;
}

void EBENE::Erstelle(int32_t breite_, int32_t hoehe_, int32_t z_, KARTE* karte_) {
  ZeigeFortschritt(karte_, 0.5 + 0.15 * z_, "Erstelle Ebenen");
  ErstelleRaster(breite_, hoehe_, z_, karte_);
  if (WirdGeladen()) return;
  NeueInsel();  // the sky island

  const int32_t keime = (breite * hoehe) / 750;
  for (int32_t k = 0; k < keime; ++k) {
    const int32_t x = Zufall() % (breite + 1);
    const int32_t y = Zufall() % (hoehe + 1);
    auto schub = [&] {
      const int64_t wanderungen = ZieheWanderungen();
      for (int64_t w = 0; w < wanderungen; ++w) {
        const int32_t halten = Zufall() % 26 + 75;
        const int32_t gemieden = Zufall() % 5;
        const int32_t schritte = Zufall() % 101 + 200;
        Wachse(POSITION(x, y, z), schritte, gemieden, halten);
      }
    };
    schub();
    // Above the lowest layer, half the seeds grow a second batch.
    const bool nochmal = Zufall() % 100 < 50;
    if (nochmal && z > 0) schub();
  }

  BildeInseln();
  MarkiereRaender();

  const int32_t rohstoffe = Rohstoffreichtum();
  const int32_t baumchance = static_cast<int32_t>(rohstoffe * 0.01 * 30.0);
  const int32_t felschance = static_cast<int32_t>(rohstoffe * 0.01 * 10.0);
  for (int32_t x = 0; x < breite; ++x)
    for (int32_t y = 0; y < hoehe; ++y) {
      if (!Feld(x, y).IstLand()) continue;
      // At most BAEUME_JE_FELD_MAX trees and FELSEN_JE_FELD_MAX rocks a field, each on
      // the field (its place less than a field beyond the field's corner).
      if (Zufall() % 100 < baumchance) {
        const int32_t anzahl = Zufall() % BAEUME_JE_FELD_MAX + 1;
        for (int32_t i = 0; i < anzahl; ++i) {
          const double bx = x + (Zufall() % 6) * 0.1;
          const double by = y + (Zufall() % 6) * 0.1;
          objektliste->Erzeuge(TYP_BAUM, bx, by, z, PLATZIERUNG::KEINE);
        }
      }
      if (Zufall() % 100 < felschance) {
        const double fx = x + (Zufall() % 3) * 0.1;
        const double fy = y + (Zufall() % 3) * 0.1;
        objektliste->Erzeuge(TYP_FELS, fx, fy, z, PLATZIERUNG::KEINE);
      }
    }

  for (auto& insel : inseln) insel->VerteileRohstoffe();
}

void EBENE::Wachse(POSITION p, int32_t schritte, int32_t gemieden, int32_t halten) {
  for (;;) {
    if (p.x < 0 || p.x >= breite || p.y < 0 || p.y >= hoehe) return;
    FELD& f = Feld(p.x, p.y);
    if (!f.IstLand()) {
      f.SetzeLand(true);
      return;
    }
    if (schritte == 0) return;
    int32_t r = Zufall();
    while (r % 5 == gemieden && Zufall() % 100 < halten) r = Zufall();
    const int32_t d = r % 5;
    if (d == 4) return;
    p += RICHTUNGEN[d];
    --schritte;
  }
}

void INSEL::VerteileRohstoffe() {
  const double guete = (Zufall() % 11) * 0.1 + 0.5;
  const int32_t korn = static_cast<int32_t>(anfangsvorrat[0][KORN] * guete);
  vorrat[0][KORN] = korn;
  anfangsvorrat[0][KORN] = korn;
  const double massstab = (2.0 - guete) * 0.75;
  const double n = static_cast<double>(felder.size());
  for (int32_t s = 0; s < SCHICHTEN; ++s)
    for (const ROHSTOFFANTEIL& a : ROHSTOFFANTEILE)
      anfangsvorrat[s][a.ware] = static_cast<int32_t>(n * massstab * Anteil(a, s, z));
  for (int32_t s = 0; s < SCHICHTEN; ++s) vorrat[s] = anfangsvorrat[s];
}
