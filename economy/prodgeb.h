#pragma once
// Production buildings: the base of every producer. Adds to a building the player's on/off
// switch, a working cycle with its progress, the building's own workers and carriers
// (settlers that live in it as counts), and the common rules by which a producer asks the
// headquarters for settlers, fetches its inputs and delivers its output.
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "economy/gebaeude.h"

// A chimney: where a puff of smoke leaves the building's picture, in pixels from its place.
struct RAUCHSTELLE {
  double x;
  double y;
};

// The most carriers, and the most workers, a building keeps at home; a settler coming home
// to a full building is not counted.
constexpr int32_t DAHEIM_MAX = 1000;  // kept by PRODGEB::NimmAuf, the one code that counts one in

class PRODGEB : public GEBAUDE {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;
  explicit PRODGEB(int32_t klasse);
  // The settlers at home come out as settlers without a job that look for work (not while
  // the whole world is being emptied).
  ~PRODGEB() override;

  bool IstAngehalten() override { return angehalten; }
  bool IstInBetrieb() override { return arbeitet; }
  // A building that needs power while its island's supply falls short of the demand.
  bool IstOhneEnergie() override;
  void NimmAuf(ZALP* zalp, bool behalten) override;
  // Spends one of the carriers at home; none without one.
  ZALP* SendeWare(GEBAUDE* ziel, int32_t ware, int32_t menge, const WEG* weg) override;
  void EntferneTraeger(ZALP* zalp) override;
  bool KannSenden(int32_t ware, int32_t menge) const override;

  // Workers and carriers wanted, from the type table.
  virtual int32_t GibArbeiterbedarf() const;
  virtual int32_t GibTraegerbedarf() const;
  // Has an input good brought when less than `gewollt` is stored: first from the
  // producers of that good on the island, else one unit from the headquarters. What a
  // fetch learns of the suppliers is kept for the next ones (LIEFERKENNTNIS).
  virtual void HoleWare(int32_t ware, int32_t gewollt);

  // Asks the headquarters for one settler to walk here by road.
  void FordereZalp(HAUPTQ* hq);
  // Asks for one settler while workers or carriers are missing and none is on its way;
  // true when the workers are complete. False (and no request) while switched off.
  bool FordereZalpe();
  // Sends one unit of the good to the headquarters when more than `behalte` is stored.
  void LiefereAb(int32_t ware, int32_t behalte);
  // LiefereAb(good, 0) for every good in ascending order.
  void LiefereAllesAb();

  // Workers: at home and away on a job; carriers: at home and under way with goods.
  int32_t ZaehleArbeiter() const;
  int32_t ZaehleTraeger() const;

  // The power a running cycle holds, and the supply a running power plant gives, from the
  // type table row of the building's own class (so also right in a base's destructor).
  int32_t GibStrombedarf() const;
  int32_t GibLeistung() const;

  bool angehalten = false;      // the player's switch
  double fortschritt = 0.0;     // work done in the current cycle
  bool arbeitet = false;        // a cycle runs (and holds its power)
  int32_t traegerDaheim = 0;
  int32_t arbeiterDaheim = 0;
  ZALPLISTE arbeiterWeg;   // saved as ids
  ZALPLISTE angefordert;   // saved as ids
  // Dead entries ZALPLISTE::Vergiss left in the two lists; not saved.
  std::size_t arbeiterLiegen = 0;
  std::size_t angefordertLiegen = 0;

 protected:
  // Drops entries of settlers that no longer exist from the three lists.
  void BereinigeListen();
  // Whether fewer workers than wanted are counted (ZaehleArbeiter): the workers away are
  // walked only until enough live ones are found, and dead entries passed are dropped.
  bool FehlenArbeiter();
  // A cycle starts: the working flag is set and the building's demand (a power plant: its
  // supply) booked on the island. Nothing is booked twice.
  void Beginne();
  // A cycle ends (finished, switched off, removed): the flag is cleared and exactly what
  // Beginne booked is taken back.
  void Beende();
  // The island's time factor, and whether its supply covers its demand.
  double Zeitfaktor() { return VerbraucheZeit(0); }
  bool HatEnergie() { return BilanziereEnergie(0, 0); }
  // One puff of smoke from each chimney, thinned out as a locomotive's when the layer
  // is full.
  void Rauche(const RAUCHSTELLE* stellen, int32_t anzahl);
  template <int32_t N>
  void Rauche(const RAUCHSTELLE (&stellen)[N]) {
    Rauche(stellen, N);
  }

 private:
  // A supplier in reach and what is known of its road here (never NEIN: those are dropped).
  struct LIEFERSTELLE {
    VERWEIS<GEBAUDE> lieferant;
    ANBINDUNG anbindung = ANBINDUNG::UNBEKANNT;
  };
  // What the fetches of one good learned: its suppliers within WEGGRENZE steps (rows plus
  // columns) in the order a fetch asks them, less those found without a road here. It holds
  // while no field within WEGGRENZE - 1 steps changed since `kartenstand` (the map's state
  // when it was gathered, or when the chronicle last showed its reach unchanged) and no
  // supplier of the good's types came to an island since (`zugaenge`, their sum): a road
  // path of the search reads no other field, and a supplier without one has none whatever
  // its stock and carriers. Then a fetch asks the kept suppliers alone, with the same
  // questions in the same order, and gets the whole fetch's answer. Not saved: after
  // a load the first fetch gathers it anew, for the cost of the small floods of the
  // suppliers off the road (ErreichtNah).
  struct LIEFERKENNTNIS {
    int32_t ware = 0;
    bool gueltig = false;  // false: gathered while a saved game was loaded, or never
    uint64_t kartenstand = 0;
    uint64_t zugaenge = 0;
    std::vector<LIEFERSTELLE> lieferanten;
  };
  std::vector<LIEFERKENNTNIS> lieferkenntnisse;

  // Sends the good from the first supplier that sends; false when none does.
  bool HoleVonLieferanten(int32_t ware, int32_t gewollt);
  // The good's kept knowledge, gathered anew unless it still holds (asked with the road
  // flood from here); `gemerkt` tells which.
  LIEFERKENNTNIS& Kenntnis(int32_t ware, WEGFLUT& flut, bool& gemerkt);
};

// The frame of an animation strip of `bilder` frames for a clock counting frames.
int32_t Animationsbild(double uhr, int32_t bilder);

// The row of a table of per-class figures that belongs to a type code (rows name their
// class in `klasse`); the first row for a code the table does not name.
template <class ZEILE, int32_t N>
const ZEILE& ZeileDerKlasse(const ZEILE (&tabelle)[N], int32_t klasse) {
  for (const ZEILE& zeile : tabelle)
    if (zeile.klasse == klasse) return zeile;
  return tabelle[0];
}
