#pragma once
// The settlers (Zalpe): small figures that carry goods between buildings, walk to a
// production building to work there, fell trees and break stone. A settler exists as an
// object only while it is under way; at home it is a count in its building. Its life is
// a job (GibAuftrag) and a small state machine run by every step.
#include <cstdint>

#include "core/bewegtobj.h"
#include "core/ware.h"
#include "economy/zalpliste.h"

class GEBAUDE;
class HAUPTQ;
template <class K>
class SATZTABELLE;

// Job kinds. KUENDIGEN is no job: given as one, the settler quits and looks for work.
enum ZALPAUFTRAG : int32_t {
  AUFTRAG_KEINER = 0,
  AUFTRAG_TRAGEN = 1,     // carry a cargo to a building and walk home
  AUFTRAG_ARBEITEN = 2,   // walk to the home building and join it
  AUFTRAG_FAELLEN = 3,    // fell a tree for the home building
  AUFTRAG_STEINHAUEN = 4, // break stone from a rock for the home building
  AUFTRAG_KUENDIGEN = -1,
};

// States.
enum ZALPZUSTAND : int32_t {
  ZUSTAND_FREI = 0,
  ZUSTAND_TRAGEN = 1,   // carrying to the target
  ZUSTAND_HEIM = 2,     // going home, or to the building it joins
  ZUSTAND_ARBEIT = 3,   // going to or working at a tree or rock
};

// Frames of the icon drawn above the settler ("IconZalpe.png").
enum ZALPSYMBOL : int32_t {
  SYMBOL_KEINES = 0,
  SYMBOL_ZUM_BAUM = 1,
  SYMBOL_HOLZ = 2,
  SYMBOL_STEIN = 3,
  SYMBOL_ZUM_FELS = 4,
};

class ZALP : public BEWEGTOBJ {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;
  ZALP();
  // Its entry in a building's list dies with it.
  ~ZALP() override;

  int32_t GibSymbol() override { return symbol; }
  int32_t GibBilderProRichtung() const override;
  void Ticke() override;

  // Gives the settler a job (kinds above); a cargo given replaces its own first. The path
  // given is walked (a copy), else one is searched: by road to a building, over land to a
  // tree or rock. Any other kind than 1 to 4 quits and looks for work. Returns whether the
  // settler still exists: looking for work it may enter the headquarters at once, or
  // vanish on an island without one.
  bool GibAuftrag(int32_t art, GEBAUDE* heim, BASISOBJEKT* ziel, const WARENMENGE* fracht,
                  const WEG* weg);
  // Quits the job (the home forgets the settler); with sucheArbeit it goes back to the
  // headquarters. Returns whether the settler still exists afterwards.
  bool Kuendige(bool sucheArbeit);
  // Goes back to the island's headquarters: a settler without a job makes it its home. One
  // standing within one field of it enters it at once; on an island without one the
  // settler vanishes with its cargo. Returns whether the settler still exists.
  bool SucheArbeit(bool querfeldein);
  // The island's headquarters, looked up when the cached one is gone; none without one.
  HAUPTQ* SucheHQ();
  // The first tree (rock) of the island within two fields in x and y: it becomes the
  // target and the settler walks there. False when there is none.
  bool SucheBaum();
  bool SucheFels();

  GEBAUDE* GibHeim() const { return heim.Gib(); }
  BASISOBJEKT* GibZiel() const { return ziel.Gib(); }
  const VERWEIS<BASISOBJEKT>& GibZielverweis() const { return ziel; }
  // Every change of the target goes through here: the list that holds the settler's own
  // entry counts it by its target (ZALPLISTE::HatNach).
  void SetzeZiel(const VERWEIS<BASISOBJEKT>& neu);

  VERWEIS<GEBAUDE> heim;        // saved as id
  int32_t auftrag = AUFTRAG_KEINER;
  int32_t zustand = ZUSTAND_FREI;
  int32_t marke = 0;            // -1 after quitting, 0 when a carrier job starts or no
                                // further tree or rock was found; read by nothing but
                                // the save, which takes it back
  int32_t symbol = SYMBOL_KEINES;  // not saved
  WARENMENGE ladung;            // the cargo
  VERWEIS<HAUPTQ> hq;           // cached headquarters, not saved

 private:
  // The way to the home's field: by road, or over land.
  bool GeheHeim(WEGREGEL regel);
  // Work at the tree or rock at the goal; false when the settler is gone.
  bool ArbeiteAmZiel(int32_t typ);
  // The first object of the type within two fields, made the target of the job.
  bool SucheNaechstes(int32_t typ, int32_t art, int32_t zeichen);

  friend class ZALPLISTE;
  friend const SATZTABELLE<ZALP>& ZalpSatz();
  VERWEIS<BASISOBJEKT> ziel;    // saved as id; changed through SetzeZiel only
  // The list holding the settler's own entry, and the entry; none when no list holds it
  // as its own. Kept by ZALPLISTE; not saved (the loader's lists make them anew).
  ZALPLISTE* liste = nullptr;
  ZALPLISTE::EINTRAG eintrag;
};
