/*
 * Stores and checks the fixed-size records of world objects and carries their references through
 * saving and loading. LiesFeld and SchreibeFeld pass every field as a double, so one range test in
 * Pruefe serves all three types. PruefeListe moves the list reader on past one record's data, so
 * records must be checked in the order they were written; it only collects ids, for the caller to
 * look up. In saving, speicherids numbers the objects; in loading, ladeids holds the ids read
 * until the objects they name can be linked.
 */
#include "savegame/objektsatz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

static_assert(std::numeric_limits<double>::is_iec559, "doubles werden als IEEE 754 gespeichert");

IDTABELLE speicherids;
LADEIDS ladeids;

namespace {

// Bytes are reached with at(), so an offset past the record throws std::out_of_range instead of
// reading beyond it.
uint64_t LiesLe(const std::array<uint8_t, OBJEKTSATZ_GROESSE>& bytes, std::size_t offset,
                std::size_t breite) {
  uint64_t wert = 0;
  for (std::size_t i = 0; i < breite; ++i)
    wert |= static_cast<uint64_t>(bytes.at(offset + i)) << (8 * i);
  return wert;
}

void SchreibeLe(std::array<uint8_t, OBJEKTSATZ_GROESSE>& bytes, std::size_t offset,
                std::size_t breite, uint64_t wert) {
  for (std::size_t i = 0; i < breite; ++i)
    bytes.at(offset + i) = static_cast<uint8_t>(wert >> (8 * i));
}

std::string Zahl(double wert) {
  char text[40];
  // 17 significant digits tell any two doubles apart, so a value just outside its range does not
  // look rounded into it in the log.
  std::snprintf(text, sizeof text, "%.17g", wert);
  return text;
}

}  // namespace

int32_t OBJEKTSATZ::LiesInt32(std::size_t offset) const {
  return static_cast<int32_t>(static_cast<uint32_t>(LiesLe(bytes, offset, 4)));
}

uint8_t OBJEKTSATZ::LiesUint8(std::size_t offset) const { return bytes.at(offset); }

double OBJEKTSATZ::LiesDouble(std::size_t offset) const {
  uint64_t muster = LiesLe(bytes, offset, 8);
  double wert;
  // Copies the bit pattern; a cast would convert the number, and reading through a double pointer
  // would break the aliasing rules.
  std::memcpy(&wert, &muster, sizeof wert);
  return wert;
}

void OBJEKTSATZ::SchreibeInt32(std::size_t offset, int32_t wert) {
  SchreibeLe(bytes, offset, 4, static_cast<uint32_t>(wert));
}

void OBJEKTSATZ::SchreibeUint8(std::size_t offset, uint8_t wert) { bytes.at(offset) = wert; }

void OBJEKTSATZ::SchreibeDouble(std::size_t offset, double wert) {
  uint64_t muster;
  std::memcpy(&muster, &wert, sizeof muster);
  SchreibeLe(bytes, offset, 8, muster);
}

std::size_t GibBreite(SATZTYP typ) {
  switch (typ) {
    case SATZTYP::INT32: return 4;
    case SATZTYP::FLAG: return 1;
    case SATZTYP::DOUBLE: return 8;
  }
  return 0;
}

double LiesFeld(const OBJEKTSATZ& satz, const SATZFELD& feld) {
  switch (feld.typ) {
    case SATZTYP::INT32: return satz.LiesInt32(feld.offset);
    case SATZTYP::FLAG: return satz.LiesUint8(feld.offset);
    case SATZTYP::DOUBLE: return satz.LiesDouble(feld.offset);
  }
  return 0.0;
}

// For INT32 the value must fit an int32, as the cast is undefined outside that range, and a
// fraction is cut off. A flag is normalised: any value but 0 is stored as 1.
void SchreibeFeld(OBJEKTSATZ& satz, const SATZFELD& feld, double wert) {
  switch (feld.typ) {
    case SATZTYP::INT32: satz.SchreibeInt32(feld.offset, static_cast<int32_t>(wert)); break;
    case SATZTYP::FLAG: satz.SchreibeUint8(feld.offset, wert != 0.0 ? 1 : 0); break;
    case SATZTYP::DOUBLE: satz.SchreibeDouble(feld.offset, wert); break;
  }
}

std::string SATZFEHLER::Text() const {
  std::string ort = "Byte " + std::to_string(offset) + " (" + feld + "): ";
  switch (art) {
    case NICHT_ENDLICH: return ort + Zahl(wert) + " ist keine endliche Zahl";
    case KEIN_SCHALTER: return ort + Zahl(wert) + " ist weder 0 noch 1";
    case AUSSER_BEREICH: return ort + Zahl(wert) + " liegt au\xDF" "erhalb des Erlaubten";
    case AUSSER_KARTE: return ort + Zahl(wert) + " liegt au\xDF" "erhalb der Karte";
  }
  return ort;
}

std::optional<SATZFEHLER> SATZFORM::Pruefe(const OBJEKTSATZ& satz, const KARTENMASS* karte) const {
  for (const SATZFELD& feld : felder) {
    double wert = LiesFeld(satz, feld);
    // Must come before the range test: every comparison with NaN is false, so NaN would pass both
    // limits there.
    if (feld.typ == SATZTYP::DOUBLE && !std::isfinite(wert))
      return SATZFEHLER{SATZFEHLER::NICHT_ENDLICH, feld.offset, feld.name, wert};
    // LiesUint8 hands over the raw byte, so a stored 2 is still seen here.
    if (feld.typ == SATZTYP::FLAG && wert > 1.0)
      return SATZFEHLER{SATZFEHLER::KEIN_SCHALTER, feld.offset, feld.name, wert};
    if (wert < feld.kleinster || wert > feld.groesster)
      return SATZFEHLER{SATZFEHLER::AUSSER_BEREICH, feld.offset, feld.name, wert};
    if (karte && feld.achse != KARTENACHSE::KEINE) {
      // The order must match the values of KARTENACHSE, which serve as the index. Only the upper
      // end is tested: on a map 300 wide, 299.5 passes and 300 does not. The lower end rests on
      // the row's kleinster.
      const int32_t masse[3] = {karte->breite, karte->hoehe, karte->ebenen};
      if (wert >= masse[static_cast<int>(feld.achse)])
        return SATZFEHLER{SATZFEHLER::AUSSER_KARTE, feld.offset, feld.name, wert};
    }
  }
  return std::nullopt;
}

// On false the reader may stand in the middle of the record's data and verweise may already hold
// some of its ids, so neither fits a further record.
bool SATZFORM::PruefeListe(const OBJEKTSATZ& satz, LISTENLESER& liste, const KARTENMASS& karte,
                           std::vector<SATZVERWEIS>& verweise, std::string& fehler) const {
  // These ids are collected before any list is read and without a test for 0; the flag imSatz lets
  // the caller take 0 as no object.
  for (const SATZFELD& feld : felder)
    if (feld.ziele != MASKE_KEINE)
      verweise.push_back({static_cast<uint32_t>(satz.LiesInt32(feld.offset)), feld.ziele, feld.name, true,
                          false, feld.besitzer});
  for (const LISTENFELD& feld : listenfelder) {
    const std::string name = std::string(feld.name) + ": ";
    switch (feld.art) {
      case LISTENART::WAREN: {
        WARENMENGE waren;
        // The comma expression sets fehler and then returns false.
        if (!liste.LiesWarenmenge(waren)) return fehler = name + liste.Fehler(), false;
        for (int32_t ware = 0; ware < WARENANZAHL; ++ware)
          if (waren[ware] < feld.kleinster || waren[ware] > feld.groesster)
            return fehler = name + "Wert " + std::to_string(waren[ware]) + " zu Ware " +
                            std::to_string(ware) + " ung\xFCltig",
                   false;
        break;
      }
      case LISTENART::IDS: {
        std::vector<uint32_t> ids;
        if (!liste.LiesIds(ids)) return fehler = name + liste.Fehler(), false;
        // The game lists an object once and drops the entries of objects gone: a list grows
        // only by the object just made (GEBAUDE::SendeWare, HOLZF::SendeArbeiter,
        // PRODGEB::FordereZalp, BAHNHOF::SendeZug, LHAFEN::Disponiere; a bridge's far end is
        // a new station, KARTE::BaueBruecke), and LISTENZEILE's writer skips the gone.
        if (feld.hoechstens >= 0 && ids.size() > static_cast<std::size_t>(feld.hoechstens))
          return fehler = name + std::to_string(ids.size()) + " Eintr\xE4ge, h\xF6" "chstens " +
                          std::to_string(feld.hoechstens),
                 false;
        // Sorting brings equal ids together, 5 2 5 becoming 2 5 5. It is done on a copy, so the
        // ids go into verweise in the order of the file.
        std::vector<uint32_t> sortiert = ids;
        std::sort(sortiert.begin(), sortiert.end());
        const auto doppelt = std::adjacent_find(sortiert.begin(), sortiert.end());
        if (doppelt != sortiert.end()) return fehler = name + std::to_string(*doppelt) + " doppelt", false;
        for (uint32_t id : ids) verweise.push_back({id, feld.ziele, feld.name, false, feld.eigen, false});
        break;
      }
      case LISTENART::WEG: {
        WEG weg;
        if (!liste.LiesWeg(weg)) return fehler = name + liste.Fehler(), false;
        for (const POSITION& zelle : weg)
          if (!karte.Enthaelt(zelle.x, zelle.y, zelle.z))
            return fehler = name + "Wegpunkt " + std::to_string(zelle.x) + "," +
                            std::to_string(zelle.y) + "," + std::to_string(zelle.z) +
                            " au\xDF" "erhalb der Karte",
                   false;
        break;
      }
    }
  }
  return true;
}

void SATZFORM::Fuege(const SATZFELD& neu) {
  // One past the row's last byte: an INT32 at 212 ends at 216 and just fits, a DOUBLE there would
  // end at 220 and throws.
  const std::size_t ende = neu.offset + GibBreite(neu.typ);
  if (ende > OBJEKTSATZ_GROESSE)
    throw std::logic_error(std::string("Satzfeld ") + neu.name +
                           " reicht \xFC" "ber den Satz hinaus");
  for (const SATZFELD& feld : felder) {
    // Two rows overlap when each starts before the other ends. After a DOUBLE at 120, a row at 128
    // is accepted and one at 124 throws.
    if (neu.offset < feld.offset + GibBreite(feld.typ) && feld.offset < ende)
      throw std::logic_error(std::string("Satzfeld ") + neu.name + " \xFC" "berdeckt " + feld.name);
  }
  felder.push_back(neu);
}

std::size_t SATZFORM::Suche(std::size_t offset) const {
  for (std::size_t i = 0; i < felder.size(); ++i)
    if (felder[i].offset == offset) return i;
  throw std::logic_error("kein Satzfeld bei Byte " + std::to_string(offset));
}

uint32_t IDTABELLE::GibId(const BASISOBJEKT* objekt) {
  if (objekt == nullptr) return 0;
  // emplace leaves a known object's entry alone and returns it, so the number offered is used only
  // for a new object and the ids have no gaps. Asking for A, B, A gives 1, 2, 1.
  auto eintrag = ids.emplace(objekt, static_cast<uint32_t>(ids.size() + 1));
  return eintrag.first->second;
}

void IDTABELLE::Leere() { ids.clear(); }

void LADEIDS::Lege(const BASISOBJEKT* objekt, std::vector<uint32_t> ids) {
  // Queued behind the object's earlier entries. Nimm takes from the front, so linking must ask in
  // the same order as reading; an empty list is queued too and keeps its place.
  offen[objekt].push_back(std::move(ids));
}

std::vector<uint32_t> LADEIDS::Nimm(const BASISOBJEKT* objekt) {
  auto eintrag = offen.find(objekt);
  // A reference row takes the empty result as id 0, and a list row adds nothing.
  if (eintrag == offen.end() || eintrag->second.empty()) return {};
  // Moved out before pop_front destroys the entry.
  std::vector<uint32_t> ids = std::move(eintrag->second.front());
  eintrag->second.pop_front();
  // Without this, IstLeer would stay false after the last ids were taken.
  if (eintrag->second.empty()) offen.erase(eintrag);
  return ids;
}

BASISOBJEKT* AusLadetabelle(uint32_t id) {
  if (id == 0) return nullptr;
  auto eintrag = ladetabelle.find(id);
  // An unknown id gives nullptr just as 0 does, so a caller cannot tell the two apart.
  return eintrag == ladetabelle.end() ? nullptr : eintrag->second;
}

TYPMASKE TypmaskeGebaeude() {
  TYPMASKE maske = MASKE_KEINE;
  // A type counts as a building when its footprint's x is not 0. The mask has 32 bits, so
  // TYP_LETZTER must stay below 32 for the shift to be defined.
  for (int32_t typ = TYP_ERSTER; typ <= TYP_LETZTER; ++typ)
    if (GibTypdaten(typ).groesse.x != 0) maske |= TYPMASKE{1} << typ;
  return maske;
}
