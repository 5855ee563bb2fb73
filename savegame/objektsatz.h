#pragma once
// The record of one world object in a saved game: 216 bytes, the same layout for every
// class; each class fills only its own fields, the rest stays zero. Every class describes
// its fields as one table of rows (offset, type, member); the writer, the reader and the
// check all walk that table, so the format is read off the table and the three cannot
// drift apart. A class's table is its base class's table with its own rows added:
//
//   const SATZTABELLE<BAUM>& BaumSatz() {
//     static const SATZTABELLE<BAUM> tabelle(BasisSatz(), {
//         {120, SATZTYP::DOUBLE, &BAUM::holz, "Arbeit", GELADEN, -UNBEGRENZT, 300.0},
//     });
//     return tabelle;
//   }
//
// Tables are kept in function-local statics, so a derived class's table never sees its
// base's before it is built. Variable data (paths, goods, lists of objects) goes to the
// list file (savegame/listendatei.h): a table's list rows, written by Speichere right
// after the record's fields and read back by Lade in the same order:
//
//   static const SATZTABELLE<GEBAUDE> tabelle(BasisSatz(), {}, {
//       {&GEBAUDE::lager, "Lager"},
//       {&GEBAUDE::traegerUnterwegs, "Tr\xE4ger", Typmaske({TYP_ZALP})},
//   });
//
// A reference to another object is saved as that object's id (a record row on a VERWEIS
// member, or a list row on a list of them) with the type codes it may name. Lade keeps
// the ids read (LADEIDS) until Verknuepfe turns them back into objects; the loader checks
// every id against the saved objects' types before anything is loaded.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/basisobjekt.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "core/wegsuche.h"
#include "savegame/listendatei.h"

constexpr std::size_t OBJEKTSATZ_GROESSE = 216;

// The 216 bytes of one record; all zero when made. Numbers are little-endian whatever the
// machine: int32 in two's complement, doubles as IEEE 754 bit patterns.
class OBJEKTSATZ {
 public:
  int32_t LiesInt32(std::size_t offset) const;
  uint8_t LiesUint8(std::size_t offset) const;
  double LiesDouble(std::size_t offset) const;
  void SchreibeInt32(std::size_t offset, int32_t wert);
  void SchreibeUint8(std::size_t offset, uint8_t wert);
  void SchreibeDouble(std::size_t offset, double wert);

  std::array<uint8_t, OBJEKTSATZ_GROESSE> bytes{};
};
static_assert(sizeof(OBJEKTSATZ) == OBJEKTSATZ_GROESSE, "ein Objektsatz hat 216 Bytes");

// Where every record starts: the fields BASISOBJEKT writes. The loader reads them before
// the object exists, to make it with the saved type at the saved place.
namespace satzkopf {
constexpr std::size_t ID = 0;     // int32, the object's saved id, never 0
constexpr std::size_t X = 8;      // double
constexpr std::size_t Y = 16;     // double
constexpr std::size_t EBENE = 24; // double
constexpr std::size_t TYP = 32;   // int32, OBJEKTTYP
}  // namespace satzkopf

// The three kinds of field: a flag is one byte, 0 or 1.
enum class SATZTYP : uint8_t { INT32, FLAG, DOUBLE };
std::size_t GibBreite(SATZTYP typ);

// Whether Lade takes a field back. Fields only written keep the value the object got when
// the loader made it (the loader itself reads id, place and type).
enum SATZLADEN { GELADEN, NUR_GESPEICHERT };

inline constexpr double UNBEGRENZT = std::numeric_limits<double>::infinity();

// The type codes a saved reference may name, one bit per code (bit 1 for code 1 and so on).
using TYPMASKE = uint32_t;
constexpr TYPMASKE MASKE_KEINE = 0;        // the row is no reference
constexpr TYPMASKE MASKE_ALLE = 0xFFFFFFFEu;  // any object
constexpr TYPMASKE Typmaske(std::initializer_list<int32_t> typen) {
  TYPMASKE maske = 0;
  for (int32_t typ : typen) maske |= TYPMASKE{1} << typ;
  return maske;
}
constexpr bool PasstZu(TYPMASKE maske, int32_t typ) {
  return typ >= TYP_ERSTER && typ <= TYP_LETZTER && (maske >> typ & 1u) != 0;
}
// Every building's type code (the types with a footprint).
TYPMASKE TypmaskeGebaeude();

// A value that is a place on the map: checked against the map's size when it is read.
enum class KARTENACHSE : int8_t { KEINE = -1, X = 0, Y = 1, EBENE = 2 };

// The size of the map a saved game holds, for the checks of places.
struct KARTENMASS {
  int32_t breite = 0;
  int32_t hoehe = 0;
  int32_t ebenen = 0;
  bool Enthaelt(int32_t x, int32_t y, int32_t z) const {
    return x >= 0 && x < breite && y >= 0 && y < hoehe && z >= 0 && z < ebenen;
  }
};

// One row of a table without its member: what the check needs to know.
struct SATZFELD {
  std::size_t offset;
  SATZTYP typ;
  const char* name;
  bool geladen;
  double kleinster;  // the range the check allows, both ends included
  double groesster;
  TYPMASKE ziele = MASKE_KEINE;  // a saved id: the types it may name (0 for none)
  KARTENACHSE achse = KARTENACHSE::KEINE;  // a place: below the map's size on that axis
  bool besitzer = false;  // a saved id whose object keeps this one in a list of its own
};

// The kinds of list-file row: an amount of goods (19 int32), a list of ids (count, ids),
// a path (count, then cells of three int32 x, y, layer).
enum class LISTENART : uint8_t { WAREN, IDS, WEG };

struct LISTENFELD {
  LISTENART art;
  const char* name;
  TYPMASKE ziele;  // IDS: the types the ids may name
  int32_t kleinster = -WARENGRENZE;  // WAREN: the range of each of the 19 numbers
  int32_t groesster = WARENGRENZE;
  // IDS: the most entries the game ever saves in the list (-1: no such bound), and whether
  // the objects in it belong to this object alone (each stands in no other such list).
  int32_t hoechstens = -1;
  bool eigen = false;
};

// A saved id met by the check, to be looked up once all records are read.
struct SATZVERWEIS {
  uint32_t id;
  TYPMASKE ziele;
  const char* feld;
  bool imSatz;  // a record field, where 0 stands for none; else an entry of a list
  bool eigen = false;     // an entry of a list of objects that belong to this one alone
  bool besitzer = false;  // a record field naming the object that keeps this one so
};

// A field's value as a double (int32 and flags fit exactly), and the way back.
double LiesFeld(const OBJEKTSATZ& satz, const SATZFELD& feld);
void SchreibeFeld(OBJEKTSATZ& satz, const SATZFELD& feld, double wert);

// What the check found wrong with a record: the first bad field in table order.
struct SATZFEHLER {
  enum ART { NICHT_ENDLICH, KEIN_SCHALTER, AUSSER_BEREICH, AUSSER_KARTE };
  ART art;
  std::size_t offset;
  const char* feld;
  double wert;
  // One line for the log, Latin-1.
  std::string Text() const;
};

// The rows of a table as the check sees them. Building a table checks the rows against
// each other: a row reaching past the record or into another row is a mistake in the code
// and throws std::logic_error.
class SATZFORM {
 public:
  virtual ~SATZFORM() = default;
  const std::vector<SATZFELD>& Felder() const { return felder; }
  const std::vector<LISTENFELD>& Listenfelder() const { return listenfelder; }
  // Checks a record read from a file before it is used: doubles finite, flags 0 or 1,
  // every value inside its row's range, places on the map when its size is given. Bytes
  // no row names are not looked at.
  std::optional<SATZFEHLER> Pruefe(const OBJEKTSATZ& satz, const KARTENMASS* karte = nullptr) const;
  // Reads and checks the record's list-file data: every count against the bytes left,
  // amounts of goods within +-WARENGRENZE, path cells on the map, no id twice in one list
  // and no list longer than its row allows. The ids of the record and of its lists are
  // added to `verweise` for the caller to look up. False with the reason in `fehler` at
  // the first fault.
  bool PruefeListe(const OBJEKTSATZ& satz, LISTENLESER& liste, const KARTENMASS& karte,
                   std::vector<SATZVERWEIS>& verweise, std::string& fehler) const;

  // The same as the object's own Speichere, Lade and Verknuepfe, for an object of the
  // table's class (a test compares them; the loader's check uses the rows only).
  virtual void SchreibeObjekt(const BASISOBJEKT& objekt, OBJEKTSATZ& satz,
                              LISTENSCHREIBER& liste) const = 0;

 protected:
  void Fuege(const SATZFELD& feld);
  // The index of the row at that offset; throws when there is none.
  std::size_t Suche(std::size_t offset) const;
  std::vector<SATZFELD> felder;
  std::vector<LISTENFELD> listenfelder;
};

// The saved ids of one save: object -> number, given out from 1 in the order the objects
// are first asked for (by their own record or by a record that refers to them), so an
// object keeps one id wherever it is named. The save store empties it before each save;
// objects must not be deleted while a save runs, as a freed address could come back.
class IDTABELLE {
 public:
  // The object's id, a new one on first asking; 0 for none.
  uint32_t GibId(const BASISOBJEKT* objekt);
  void Leere();
  std::size_t GibAnzahl() const { return ids.size(); }

 private:
  std::unordered_map<const BASISOBJEKT*, uint32_t> ids;
};

// The ids of the save being written.
extern IDTABELLE speicherids;

// The ids Lade read, per object in the order of its table's reference rows, until its
// Verknuepfe takes them. The loader empties it once every object is relinked.
class LADEIDS {
 public:
  void Lege(const BASISOBJEKT* objekt, std::vector<uint32_t> ids);
  // The next ids the object's Lade left; none when there are no more.
  std::vector<uint32_t> Nimm(const BASISOBJEKT* objekt);
  void Leere() { offen.clear(); }
  bool IstLeer() const { return offen.empty(); }

 private:
  std::unordered_map<const BASISOBJEKT*, std::deque<std::vector<uint32_t>>> offen;
};
extern LADEIDS ladeids;

// The object loaded for a saved id (ladetabelle); none for id 0 and for ids not loaded.
BASISOBJEKT* AusLadetabelle(uint32_t id);

// The largest saved id.
constexpr double ID_MAX = 2147483647.0;

// A row with its member: a pointer to a data member of K or of a base of K (int32_t or an
// enum of int32 for INT32, bool or uint8_t for FLAG, double for DOUBLE), two small
// functions for a value that is not a plain member, or a reference (VERWEIS) saved as the
// id of its object.
template <class K>
struct SATZZEILE {
  using GEBER = std::function<double(const K&)>;
  using NEHMER = std::function<void(K&, double)>;
  using VERKNUEPFER = std::function<void(K&, const std::vector<uint32_t>&)>;

  template <class T, class B>
  SATZZEILE(std::size_t offset, SATZTYP typ, T B::*member, const char* name,
            SATZLADEN laden = GELADEN, double kleinster = -UNBEGRENZT,
            double groesster = UNBEGRENZT)
      : feld{offset, typ, name, laden == GELADEN, kleinster, groesster} {
    static_assert(std::is_base_of<B, K>::value, "das Feld gehoert nicht zur Klasse");
    if (typ != TypVon<T>())
      throw std::logic_error(std::string("Satzfeld ") + name + ": falscher Typ");
    gib = [member](const K& o) { return static_cast<double>(Roh(o.*member)); };
    nimm = [member](K& o, double w) { o.*member = static_cast<T>(static_cast<RohTyp<T>>(w)); };
  }

  SATZZEILE(std::size_t offset, SATZTYP typ, const char* name, GEBER geber, NEHMER nehmer,
            SATZLADEN laden, double kleinster = -UNBEGRENZT, double groesster = UNBEGRENZT)
      : feld{offset, typ, name, laden == GELADEN, kleinster, groesster},
        gib(std::move(geber)),
        nimm(std::move(nehmer)) {}

  // A reference to an object of one of the types of `ziele`, saved as its id (0: none).
  // Lade keeps the id; Verknuepfe sets the member to the object loaded for it.
  template <class T, class B>
  SATZZEILE(std::size_t offset, VERWEIS<T> B::*member, const char* name, TYPMASKE ziele)
      : feld{offset, SATZTYP::INT32, name, true, 0.0, ID_MAX, ziele} {
    static_assert(std::is_base_of<B, K>::value, "das Feld gehoert nicht zur Klasse");
    gib = [member](const K& o) { return static_cast<double>(speicherids.GibId((o.*member).Gib())); };
    nimm = [](K& o, double w) { ladeids.Lege(&o, {static_cast<uint32_t>(w)}); };
    verknuepfe = [member](K& o, const std::vector<uint32_t>& ids) {
      o.*member = VERWEIS<T>(dynamic_cast<T*>(AusLadetabelle(ids.empty() ? 0 : ids.front())));
    };
  }

  SATZFELD feld;
  GEBER gib;
  NEHMER nimm;  // may be empty for a row only written
  VERKNUEPFER verknuepfe;  // only for a reference

 private:
  template <class T>
  using RohTyp = typename std::conditional_t<std::is_enum<T>::value, std::underlying_type<T>,
                                             std::common_type<T>>::type;
  template <class T>
  static RohTyp<T> Roh(T wert) { return static_cast<RohTyp<T>>(wert); }
  template <class T>
  static constexpr SATZTYP TypVon() {
    using R = RohTyp<T>;
    static_assert(std::is_same<R, double>::value || std::is_same<R, int32_t>::value ||
                      std::is_same<R, bool>::value || std::is_same<R, uint8_t>::value,
                  "ein Satzfeld ist int32, bool/uint8 oder double");
    if (std::is_same<R, double>::value) return SATZTYP::DOUBLE;
    if (std::is_same<R, int32_t>::value) return SATZTYP::INT32;
    return SATZTYP::FLAG;
  }
};

// A row whose value is a place: checked against the map's size on that axis.
template <class K>
SATZZEILE<K> AufKarte(KARTENACHSE achse, SATZZEILE<K> zeile) {
  zeile.feld.achse = achse;
  return zeile;
}

// A reference whose object keeps this one in a list of objects of its own (a row made with
// Eigene): the check takes a saved id there only when that object's list holds this one.
template <class K>
SATZZEILE<K> Besitzer(SATZZEILE<K> zeile) {
  zeile.feld.besitzer = true;
  return zeile;
}

// A row of the list file with its member: an amount of goods, a path (read back by
// appending to the member), or a list of references (VERWEIS) saved as the ids of the
// objects still alive.
template <class K>
struct LISTENZEILE {
  using SCHREIBER = std::function<void(const K&, LISTENSCHREIBER&)>;
  using LESER = std::function<void(K&, LISTENLESER&)>;
  using VERKNUEPFER = typename SATZZEILE<K>::VERKNUEPFER;

  template <class B>
  LISTENZEILE(WARENMENGE B::*member, const char* name) : feld{LISTENART::WAREN, name, MASKE_KEINE} {
    static_assert(std::is_base_of<B, K>::value, "das Feld gehoert nicht zur Klasse");
    schreibe = [member](const K& o, LISTENSCHREIBER& l) { l.SchreibeWarenmenge(o.*member); };
    lies = [member](K& o, LISTENLESER& l) {
      WARENMENGE waren;
      if (l.LiesWarenmenge(waren)) o.*member = waren;
    };
  }

  // One number per good (a station's transport modes), written as an amount of goods; the
  // check takes only numbers from kleinster to groesster.
  template <class B>
  LISTENZEILE(std::vector<int32_t> B::*member, const char* name, int32_t kleinster,
              int32_t groesster)
      : feld{LISTENART::WAREN, name, MASKE_KEINE, kleinster, groesster} {
    static_assert(std::is_base_of<B, K>::value, "das Feld gehoert nicht zur Klasse");
    schreibe = [member](const K& o, LISTENSCHREIBER& l) {
      WARENMENGE werte;
      const std::vector<int32_t>& v = o.*member;
      for (std::size_t i = 0; i < v.size() && i < static_cast<std::size_t>(WARENANZAHL); ++i)
        werte[static_cast<int32_t>(i)] = v[i];
      l.SchreibeWarenmenge(werte);
    };
    lies = [member](K& o, LISTENLESER& l) {
      WARENMENGE werte;
      if (!l.LiesWarenmenge(werte)) return;
      std::vector<int32_t>& v = o.*member;
      v.resize(WARENANZAHL);
      for (int32_t i = 0; i < WARENANZAHL; ++i) v[static_cast<std::size_t>(i)] = werte[i];
    };
  }

  template <class B>
  LISTENZEILE(WEG B::*member, const char* name) : feld{LISTENART::WEG, name, MASKE_KEINE} {
    static_assert(std::is_base_of<B, K>::value, "das Feld gehoert nicht zur Klasse");
    schreibe = [member](const K& o, LISTENSCHREIBER& l) { l.SchreibeWeg(o.*member); };
    lies = [member](K& o, LISTENLESER& l) {
      WEG weg;
      if (l.LiesWeg(weg)) (o.*member).insert((o.*member).end(), weg.begin(), weg.end());
    };
  }

  // C: a container of VERWEIS<T> with push_back.
  template <class C, class B>
  LISTENZEILE(C B::*member, const char* name, TYPMASKE ziele) : feld{LISTENART::IDS, name, ziele} {
    static_assert(std::is_base_of<B, K>::value, "das Feld gehoert nicht zur Klasse");
    using V = typename C::value_type;
    using T = std::remove_pointer_t<decltype(std::declval<const V&>().Gib())>;
    schreibe = [member](const K& o, LISTENSCHREIBER& l) {
      std::vector<uint32_t> ids;
      for (const V& verweis : o.*member)
        if (const T* objekt = verweis.Gib()) ids.push_back(speicherids.GibId(objekt));
      l.SchreibeIds(ids);
    };
    lies = [](K& o, LISTENLESER& l) {
      std::vector<uint32_t> ids;
      if (!l.LiesIds(ids)) ids.clear();
      ladeids.Lege(&o, std::move(ids));
    };
    verknuepfe = [member](K& o, const std::vector<uint32_t>& ids) {
      for (uint32_t id : ids)
        if (T* objekt = dynamic_cast<T*>(AusLadetabelle(id))) (o.*member).push_back(V(objekt));
    };
  }

  LISTENFELD feld;
  SCHREIBER schreibe;
  LESER lies;
  VERKNUEPFER verknuepfe;  // only for a list of references
};

// A list of references that the game never lets grow past `hoechstens` entries: the check
// refuses a longer one.
template <class K>
LISTENZEILE<K> Hoechstens(int32_t hoechstens, LISTENZEILE<K> zeile) {
  zeile.feld.hoechstens = hoechstens;
  return zeile;
}

// A list of references to objects that belong to this one alone (the carriers it sent,
// the trains under way): the check refuses an object that stands in two such lists.
template <class K>
LISTENZEILE<K> Eigene(LISTENZEILE<K> zeile) {
  zeile.feld.eigen = true;
  return zeile;
}

// The whole record of class K with its list-file data: the writer, the reader, the
// relinking and the check in one table.
template <class K>
class SATZTABELLE : public SATZFORM {
 public:
  // The root table (BASISOBJEKT's).
  SATZTABELLE(std::initializer_list<SATZZEILE<K>> zeilen) { Dazu(zeilen, {}); }

  // A derived class's table: the base class's rows, then its own.
  template <class B>
  SATZTABELLE(const SATZTABELLE<B>& basis, std::initializer_list<SATZZEILE<K>> eigene)
      : SATZTABELLE(basis, {}, eigene, {}) {}

  // The same, where the derived class's Lade does not take back some of the rows its base
  // loads (given by offset), and with list rows of its own after the base's.
  template <class B>
  SATZTABELLE(const SATZTABELLE<B>& basis, std::initializer_list<std::size_t> nurGespeichert,
              std::initializer_list<SATZZEILE<K>> eigene,
              std::initializer_list<LISTENZEILE<K>> eigeneListen = {}) {
    static_assert(std::is_base_of<B, K>::value, "die Basistabelle gehoert nicht zur Klasse");
    for (std::size_t i = 0; i < basis.Felder().size(); ++i) {
      Fuege(basis.Felder()[i]);
      geber.push_back(basis.Geber(i));
      nehmer.push_back(basis.Nehmer(i) ? NEHMER(basis.Nehmer(i)) : NEHMER());
      verknuepfer.push_back(basis.Verknuepfer(i) ? VERKNUEPFER(basis.Verknuepfer(i)) : VERKNUEPFER());
    }
    for (std::size_t i = 0; i < basis.Listenfelder().size(); ++i) {
      listenfelder.push_back(basis.Listenfelder()[i]);
      listenschreiber.push_back(basis.Listenschreiber(i));
      listenleser.push_back(basis.Listenleser(i));
      const auto& v = basis.Listenverknuepfer(i);
      listenverknuepfer.push_back(v ? VERKNUEPFER(v) : VERKNUEPFER());
    }
    for (std::size_t offset : nurGespeichert) felder[Suche(offset)].geladen = false;
    Dazu(eigene, eigeneListen);
  }

  // Fills the record's fields from the object and appends its list-file data.
  void Schreibe(const K& objekt, OBJEKTSATZ& satz, LISTENSCHREIBER& liste) const {
    for (std::size_t i = 0; i < felder.size(); ++i) SchreibeFeld(satz, felder[i], geber[i](objekt));
    for (const auto& schreibe : listenschreiber) schreibe(objekt, liste);
  }
  // Takes the loaded fields back into the object and reads its list-file data; the ids
  // read wait in `ladeids` for Verknuepfe.
  void Lies(K& objekt, const OBJEKTSATZ& satz, LISTENLESER& liste) const {
    for (std::size_t i = 0; i < felder.size(); ++i)
      if (felder[i].geladen) nehmer[i](objekt, LiesFeld(satz, felder[i]));
    for (const auto& lies : listenleser) lies(objekt, liste);
  }
  // Turns the ids Lies kept into objects, the record's references first.
  void Verknuepfe(K& objekt) const {
    for (std::size_t i = 0; i < felder.size(); ++i)
      if (verknuepfer[i] && felder[i].geladen) verknuepfer[i](objekt, ladeids.Nimm(&objekt));
    for (const auto& v : listenverknuepfer)
      if (v) v(objekt, ladeids.Nimm(&objekt));
  }

  void SchreibeObjekt(const BASISOBJEKT& objekt, OBJEKTSATZ& satz,
                      LISTENSCHREIBER& liste) const override {
    Schreibe(dynamic_cast<const K&>(objekt), satz, liste);
  }

  const typename SATZZEILE<K>::GEBER& Geber(std::size_t i) const { return geber[i]; }
  const typename SATZZEILE<K>::NEHMER& Nehmer(std::size_t i) const { return nehmer[i]; }
  const typename SATZZEILE<K>::VERKNUEPFER& Verknuepfer(std::size_t i) const { return verknuepfer[i]; }
  const typename LISTENZEILE<K>::SCHREIBER& Listenschreiber(std::size_t i) const { return listenschreiber[i]; }
  const typename LISTENZEILE<K>::LESER& Listenleser(std::size_t i) const { return listenleser[i]; }
  const typename LISTENZEILE<K>::VERKNUEPFER& Listenverknuepfer(std::size_t i) const {
    return listenverknuepfer[i];
  }

 private:
  using NEHMER = typename SATZZEILE<K>::NEHMER;
  using VERKNUEPFER = typename SATZZEILE<K>::VERKNUEPFER;
  void Dazu(std::initializer_list<SATZZEILE<K>> zeilen, std::initializer_list<LISTENZEILE<K>> listen) {
    for (const SATZZEILE<K>& zeile : zeilen) {
      if (!zeile.gib || (zeile.feld.geladen && !zeile.nimm))
        throw std::logic_error(std::string("Satzfeld ") + zeile.feld.name + " ohne Zugriff");
      Fuege(zeile.feld);
      geber.push_back(zeile.gib);
      nehmer.push_back(zeile.nimm);
      verknuepfer.push_back(zeile.verknuepfe);
    }
    for (const LISTENZEILE<K>& zeile : listen) {
      listenfelder.push_back(zeile.feld);
      listenschreiber.push_back(zeile.schreibe);
      listenleser.push_back(zeile.lies);
      listenverknuepfer.push_back(zeile.verknuepfe);
    }
  }
  std::vector<typename SATZZEILE<K>::GEBER> geber;
  std::vector<NEHMER> nehmer;
  std::vector<VERKNUEPFER> verknuepfer;
  std::vector<typename LISTENZEILE<K>::SCHREIBER> listenschreiber;
  std::vector<typename LISTENZEILE<K>::LESER> listenleser;
  std::vector<VERKNUEPFER> listenverknuepfer;
};
