#pragma once
// Production buildings: the base of every producer. Adds to a building the player's on/off
// switch, a working cycle with its progress, the building's own workers and carriers
// (settlers that live in it as counts), and the common rules by which a producer asks the
// headquarters for settlers, fetches its inputs and delivers its output.
#include <cstdint>
#include <list>

#include "economy/gebaeude.h"

class PRODGEB : public GEBAUDE {
 public:
  explicit PRODGEB(int32_t klasse);
  // The settlers at home come out as settlers without a job that look for work (not while
  // the whole world is being emptied).
  ~PRODGEB() override;

  bool IstAngehalten() override { return angehalten; }
  bool IstInBetrieb() override { return arbeitet; }
  void NimmAuf(ZALP* zalp, bool behalten) override;
  // Spends one of the carriers at home; none without one.
  ZALP* SendeWare(GEBAUDE* ziel, int32_t ware, int32_t menge, const WEG* weg) override;
  void EntferneTraeger(ZALP* zalp) override;
  bool KannSenden(int32_t ware, int32_t menge) const override;

  // Workers and carriers wanted, from the type table.
  virtual int32_t GibArbeiterbedarf() const;
  virtual int32_t GibTraegerbedarf() const;
  // Has an input good brought when less than `gewollt` is stored: first from the
  // producers of that good on the island, else one unit from the headquarters.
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

  bool angehalten = false;      // the player's switch
  double fortschritt = 0.0;     // work done in the current cycle
  bool arbeitet = false;        // a cycle runs (and holds its power)
  int32_t traegerDaheim = 0;
  int32_t arbeiterDaheim = 0;
  std::list<VERWEIS<ZALP>> arbeiterWeg;   // saved as ids
  std::list<VERWEIS<ZALP>> angefordert;   // saved as ids

 protected:
  // Drops entries of settlers that no longer exist from the three lists.
  void BereinigeListen();
};
