#pragma once
// The headquarters: the store of its island. Building costs are paid from its stock,
// producers deliver to it and fetch from it what no producer of the island supplies, and
// it sends stored settlers to producers that lack workers or carriers. The first one of a
// world stands finished with a start stock; every later one is a construction site that
// owes building material until the stations of its island have brought it.
#include <cstdint>

#include "economy/gebaeude.h"

class HAUPTQ : public GEBAUDE {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  HAUPTQ();

  // Frame 1 while a construction site, 0 when finished.
  int32_t GibBild() override;
  bool IstFertig() const override { return fertig; }
  bool IstGeschuetzt() const override { return fertig; }
  // A construction site takes deliveries but sends nothing.
  ZALP* SendeWare(GEBAUDE* ziel, int32_t ware, int32_t menge, const WEG* weg) override;
  ZALP* SendeZalp(GEBAUDE* ziel, const WEG* weg) override;
  bool KannSenden(int32_t ware, int32_t menge) const override;
  // Whether SendeZalp would send a settler, asked before a path is searched for it.
  bool KannZalpSenden() const;
  // A site is finished on the first step on which it owes nothing; until then it asks
  // each station of its island it reaches by road for one unit of material.
  void Ticke() override;
  // Asks the station for one unit of the first owed good it holds (Holz, Brett, Stein,
  // Muenze).
  void FordereBaumaterial(GEBAUDE* bahnhof, const WEG& weg);
  // Whether the stock still owes one of the four building goods.
  bool SchuldetMaterial() const;
  // The road paths the search (WEGGRENZE rounds) finds from here to a field and from the
  // field to here, empty where it finds none; answered for every building of the island
  // from one flood of this road, kept until the map changes, so that a building out of
  // reach asks on every step at the cost of a lookup.
  bool Erreicht(POSITION feld) { return strassen.Erreicht(GibFeld(), feld); }
  WEG WegNach(POSITION feld) { return strassen.WegNach(GibFeld(), feld); }
  WEG WegVon(POSITION feld) { return strassen.WegVon(GibFeld(), feld); }

  bool fertig = false;  // saved

 private:
  WEGBAUM strassen{WEGREGEL::STRASSE, WEGGRENZE};  // not saved
};

// The stock a headquarters starts with, finished (the first of the world) or as a site.
WARENMENGE Startlager(bool fertig);
