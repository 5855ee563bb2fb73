#pragma once
// The root of every world object (trees, rocks, buildings, vehicles, settlers) and the
// registry of live objects. Objects are made only by OBJEKTLISTE::Erzeuge and deleted only
// by OBJEKTLISTE::Entferne and OBJEKTLISTE::Leere; the object list keeps the index entries.
#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>

#include "core/objekttyp.h"
#include "core/position.h"

class BASISOBJEKT;
class TICKOBJ;
class OBJEKTLISTE;
class WARENMENGE;
class OBJEKTSATZ;
class LISTENSCHREIBER;
class LISTENLESER;

// The largest value of a picture clock (a double that picks the frame once cut to int32).
constexpr double UHR_MAX = 2147483647.0;
// The clock moved on by schritt; a clock that would pass UHR_MAX goes on from 0 with the
// rest, so that it can always be cut to int32 and saved.
double StelleUhr(double uhr, double schritt);

// One list of object pointers; islands keep pointers to their lists, which never move.
using OBJEKTZEIGERLISTE = std::list<BASISOBJEKT*>;
// The 32 per-type lists of one island, indexed by type code (index 0 stays empty).
using TYPLISTEN = std::array<OBJEKTZEIGERLISTE, TYP_LETZTER + 1>;

class SORTIERLISTE;
// Where an object stands in one of the two ordered lists of its layer (core/sortierliste.h).
struct LISTENPLATZ {
  OBJEKTZEIGERLISTE::iterator eintrag;
  SORTIERLISTE* liste = nullptr;
  int32_t lage = 0;     // the key the entry was put in place by
  int32_t bewegt = -1;  // index among the list's moved objects, -1: not moved since
  int64_t rang = 0;     // grows along a run of equal lage: the entry's place in its run
  bool amEnde = false;  // appended behind the ordered part since the last sort
};

// A place in the world in field units: x, y and the layer as doubles. The field under it is
// found by cutting each value toward zero.
struct ORT {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  ORT() = default;
  ORT(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  POSITION Feld() const {
    return POSITION(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z));
  }
};

class BASISOBJEKT {
 public:
  BASISOBJEKT();
  BASISOBJEKT(const BASISOBJEKT&) = delete;
  BASISOBJEKT& operator=(const BASISOBJEKT&) = delete;
  virtual ~BASISOBJEKT();

  // Frame of the object's picture strip; called once per drawn frame.
  virtual int32_t GibBild();
  // Frame of the settler icon drawn above the object, 0 for none.
  virtual int32_t GibSymbol();
  virtual bool IstOhneEnergie();
  virtual bool IstAngehalten();
  virtual int32_t GibTyp() const;
  // The building works (working animation).
  virtual bool IstInBetrieb();
  // Fills the object's record of a saved game and appends its list-file data; Lade takes
  // them back into an object the loader made with the saved type at the saved place,
  // reading the list-file data in the order Speichere wrote it. Each class walks its record
  // table (core/basissatz.h); BASISOBJEKT's Lade takes nothing back.
  virtual void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste);
  virtual void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste);
  // Turns the saved ids Lade read back into objects, once every object of the save exists.
  virtual void Verknuepfe();

  // What the factory and the map ask of buildings; the buildings answer for themselves.
  virtual bool IstGebaeude() const;
  // Footprint (width, height, 0) marked on the map; none for anything but a building.
  virtual POSITION GibGroesse() const;
  // The goods stock of a building, none for other objects.
  virtual WARENMENGE* GibLager();
  // False while a building is a construction site.
  virtual bool IstFertig() const;
  // True while the building holds the fields one layer below its footprint for a part of
  // itself that it makes there at its first tick (the upper lift for the lower one).
  virtual bool HaeltFelderDarunter() const;

  // Moves the object: new keys, index entries moved to the new island and layer.
  void Versetze(double nx, double ny, double nz);
  // Time factor and soil quality of the island under the object; n is added to the reserve.
  double VerbraucheZeit(int32_t n);
  double VerbraucheBoden(int32_t n);
  // Changes the energy demand and supply of the island under the object by the two
  // numbers; true when the supply covers the demand afterwards. (0, 0) only asks.
  bool BilanziereEnergie(int32_t bedarf, int32_t angebot);

  ORT GibOrt() const { return ORT(x, y, z); }
  POSITION GibFeld() const { return GibOrt().Feld(); }
  // Never reused during a run: a pointer together with this number names one object.
  uint64_t GibSeriennummer() const { return seriennummer; }

  int32_t bildId = 0;             // entry of the picture table
  int32_t typ = 0;                // OBJEKTTYP 1 to 31
  int32_t sortierschluessel = 0;  // row-major key of the position
  int32_t zeichenschluessel = 0;  // drawing order key of the position
  double x = 0.0;                 // position in field units; changed only through Versetze
  double y = 0.0;
  double z = 0.0;

 private:
  friend class OBJEKTLISTE;
  friend class SORTIERLISTE;
  friend class ORTSINDEX;
  // Where the object stands in the index. The two island entries are kept together with
  // the lists that hold them, so a field that changes island cannot mislead the unlinking.
  LISTENPLATZ sortiertPlatz;
  LISTENPLATZ zeichenPlatz;
  OBJEKTZEIGERLISTE::iterator inselEintrag;
  OBJEKTZEIGERLISTE::iterator typEintrag;
  OBJEKTZEIGERLISTE* inselListe = nullptr;
  OBJEKTZEIGERLISTE* typListe = nullptr;
  // Grows each time the object enters the end of a type list (made, or moved to another
  // island's), so that in a type list the order of the entries is that of their numbers.
  uint64_t listennummer = 0;
  // The cell of the object list's ORTSINDEX that holds the object (-1: none), and its place
  // in the cell's list.
  int64_t ortsZelle = -1;
  size_t ortsPlatz = 0;
  uint64_t seriennummer;
};

// An object stepped every n-th frame, n being its GibTakt.
class TICKOBJ : public BASISOBJEKT {
 public:
  virtual void Ticke() = 0;
  virtual int32_t GibTakt() const;

 private:
  friend class OBJEKTLISTE;
  std::list<TICKOBJ*>* taktgruppe = nullptr;
  std::list<TICKOBJ*>::iterator taktEintrag;
};

// Registry of live objects: every object enters itself when made and leaves when deleted.
void Registriere(BASISOBJEKT* objekt, bool lebendig);
// True when the object the pointer was taken from still exists. The serial number decides:
// a new object made at a freed address has a different one.
bool IstLebendig(const BASISOBJEKT* objekt, uint64_t seriennummer);
// True when the pointer is that of an object alive now (whichever was made there).
bool IstRegistriert(const BASISOBJEKT* objekt);
// Number of registered objects.
size_t ZaehleLebendige();

// A pointer to another world object that knows whether its object still exists.
template <class T>
class VERWEIS {
 public:
  VERWEIS() = default;
  VERWEIS(T* objekt) : zeiger(objekt), nummer(objekt ? objekt->GibSeriennummer() : 0) {}
  // The object, or none when it was deleted meanwhile.
  T* Gib() const { return ::IstLebendig(zeiger, nummer) ? zeiger : nullptr; }
  bool IstLebendig() const { return ::IstLebendig(zeiger, nummer); }
  bool IstLeer() const { return zeiger == nullptr; }
  // The pointer as it was taken, for comparisons only; never follow it.
  const T* GibAdresse() const { return zeiger; }
  // The serial number of the object it was taken from, 0 for none.
  uint64_t GibNummer() const { return nummer; }
  bool operator==(const VERWEIS& o) const { return zeiger == o.zeiger && nummer == o.nummer; }
  bool operator!=(const VERWEIS& o) const { return !(*this == o); }

 private:
  T* zeiger = nullptr;
  uint64_t nummer = 0;
};

// Saved id -> object made from that record, filled while a saved game is loaded.
extern std::map<uint32_t, BASISOBJEKT*> ladetabelle;
