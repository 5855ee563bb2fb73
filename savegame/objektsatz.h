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
// list file (savegame/listendatei.h), written right after the record in the same order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

class BASISOBJEKT;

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

// One row of a table without its member: what the check needs to know.
struct SATZFELD {
  std::size_t offset;
  SATZTYP typ;
  const char* name;
  bool geladen;
  double kleinster;  // the range the check allows, both ends included
  double groesster;
};

// A field's value as a double (int32 and flags fit exactly), and the way back.
double LiesFeld(const OBJEKTSATZ& satz, const SATZFELD& feld);
void SchreibeFeld(OBJEKTSATZ& satz, const SATZFELD& feld, double wert);

// What the check found wrong with a record: the first bad field in table order.
struct SATZFEHLER {
  enum ART { NICHT_ENDLICH, KEIN_SCHALTER, AUSSER_BEREICH };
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
  const std::vector<SATZFELD>& Felder() const { return felder; }
  // Checks a record read from a file before it is used: doubles finite, flags 0 or 1,
  // every value inside its row's range. Bytes no row names are not looked at.
  std::optional<SATZFEHLER> Pruefe(const OBJEKTSATZ& satz) const;

 protected:
  void Fuege(const SATZFELD& feld);
  // The index of the row at that offset; throws when there is none.
  std::size_t Suche(std::size_t offset) const;
  std::vector<SATZFELD> felder;
};

// A row with its member: a pointer to a data member of K or of a base of K (int32_t or an
// enum of int32 for INT32, bool or uint8_t for FLAG, double for DOUBLE), or two small
// functions for a value that is not a plain member (the saved id).
template <class K>
struct SATZZEILE {
  using GEBER = std::function<double(const K&)>;
  using NEHMER = std::function<void(K&, double)>;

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

  SATZFELD feld;
  GEBER gib;
  NEHMER nimm;  // may be empty for a row only written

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

// The whole record of class K: the writer, the reader and the check in one table.
template <class K>
class SATZTABELLE : public SATZFORM {
 public:
  // The root table (BASISOBJEKT's).
  SATZTABELLE(std::initializer_list<SATZZEILE<K>> zeilen) { Dazu(zeilen); }

  // A derived class's table: the base class's rows, then its own.
  template <class B>
  SATZTABELLE(const SATZTABELLE<B>& basis, std::initializer_list<SATZZEILE<K>> eigene)
      : SATZTABELLE(basis, {}, eigene) {}

  // The same, where the derived class's Lade does not take back some of the rows its base
  // loads (given by offset).
  template <class B>
  SATZTABELLE(const SATZTABELLE<B>& basis, std::initializer_list<std::size_t> nurGespeichert,
              std::initializer_list<SATZZEILE<K>> eigene) {
    static_assert(std::is_base_of<B, K>::value, "die Basistabelle gehoert nicht zur Klasse");
    for (std::size_t i = 0; i < basis.Felder().size(); ++i) {
      Fuege(basis.Felder()[i]);
      geber.push_back(basis.Geber(i));
      nehmer.push_back(basis.Nehmer(i) ? NEHMER(basis.Nehmer(i)) : NEHMER());
    }
    for (std::size_t offset : nurGespeichert) felder[Suche(offset)].geladen = false;
    Dazu(eigene);
  }

  // Fills the record's fields from the object.
  void Schreibe(const K& objekt, OBJEKTSATZ& satz) const {
    for (std::size_t i = 0; i < felder.size(); ++i) SchreibeFeld(satz, felder[i], geber[i](objekt));
  }
  // Takes the loaded fields back into the object.
  void Lies(K& objekt, const OBJEKTSATZ& satz) const {
    for (std::size_t i = 0; i < felder.size(); ++i)
      if (felder[i].geladen) nehmer[i](objekt, LiesFeld(satz, felder[i]));
  }

  const typename SATZZEILE<K>::GEBER& Geber(std::size_t i) const { return geber[i]; }
  const typename SATZZEILE<K>::NEHMER& Nehmer(std::size_t i) const { return nehmer[i]; }

 private:
  using NEHMER = typename SATZZEILE<K>::NEHMER;
  void Dazu(std::initializer_list<SATZZEILE<K>> zeilen) {
    for (const SATZZEILE<K>& zeile : zeilen) {
      if (!zeile.gib || (zeile.feld.geladen && !zeile.nimm))
        throw std::logic_error(std::string("Satzfeld ") + zeile.feld.name + " ohne Zugriff");
      Fuege(zeile.feld);
      geber.push_back(zeile.gib);
      nehmer.push_back(zeile.nimm);
    }
  }
  std::vector<typename SATZZEILE<K>::GEBER> geber;
  std::vector<NEHMER> nehmer;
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
