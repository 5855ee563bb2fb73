/*
 * Turns numbers, id lists, goods and paths into bytes and back. The writer puts everything through
 * SchreibeInt32, four bytes a value. The reader moves stelle over the same bytes: Reicht or
 * LiesAnzahl first makes sure that enough are left, then Nimm takes them. The first failure fills
 * fehler, which blocks every later read and keeps its message. The bytes carry no type marks, so
 * reads must follow the order of the writes.
 */
#include "savegame/listendatei.h"

LISTENLESER::LISTENLESER(const uint8_t* daten_, std::size_t laenge_)
    : daten(daten_), laenge(laenge_) {}

LISTENLESER::LISTENLESER(const std::vector<uint8_t>& d) : LISTENLESER(d.data(), d.size()) {}

void LISTENSCHREIBER::SchreibeInt32(int32_t wert) {
  const uint32_t bits = static_cast<uint32_t>(wert);
  // Lowest byte first; -2 is written as FE FF FF FF.
  for (int i = 0; i < 4; ++i) daten.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void LISTENSCHREIBER::SchreibeIds(const std::vector<uint32_t>& ids) {
  SchreibeInt32(static_cast<int32_t>(ids.size()));
  for (uint32_t id : ids) SchreibeInt32(static_cast<int32_t>(id));
}

void LISTENSCHREIBER::SchreibeWaren(const WARENZAHLEN& waren) {
  for (int32_t menge : waren) SchreibeInt32(menge);
}

void LISTENSCHREIBER::SchreibeWarenmenge(const WARENMENGE& waren) { SchreibeWaren(waren.menge); }

void LISTENSCHREIBER::SchreibeWeg(const WEG& weg) {
  SchreibeInt32(static_cast<int32_t>(weg.size()));
  for (const POSITION& zelle : weg) {
    SchreibeInt32(zelle.x);
    SchreibeInt32(zelle.y);
    SchreibeInt32(zelle.z);
  }
}

bool LISTENLESER::Reicht(std::size_t n, const char* was) {
  if (!fehler.empty()) return false;
  // Compared with the rest instead of adding n to stelle, so a huge n cannot wrap around.
  if (n <= GibRest()) return true;
  fehler = std::string(was) + " bei Byte " + std::to_string(stelle) + ": " + std::to_string(n) +
           " Bytes verlangt, " + std::to_string(GibRest()) + " \xFC" "brig";
  return false;
}

// Does no bounds check: the caller must already have made sure of four bytes.
int32_t LISTENLESER::Nimm() {
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(daten[stelle++]) << (8 * i);
  return static_cast<int32_t>(bits);
}

bool LISTENLESER::LiesInt32(int32_t& wert) {
  if (!Reicht(4, "Zahl")) return false;
  wert = Nimm();
  return true;
}

bool LISTENLESER::LiesAnzahl(int32_t& anzahl, std::size_t eintragBytes) {
  if (!Reicht(4, "Anzahl")) return false;
  const std::size_t vorher = stelle;
  const int32_t gelesen = Nimm();
  if (gelesen < 0) {
    stelle = vorher;
    fehler = "Anzahl bei Byte " + std::to_string(vorher) + ": " + std::to_string(gelesen) +
             " ist negativ";
    return false;
  }
  // Compared by division, so a huge count cannot overflow the product.
  if (eintragBytes > 0 && static_cast<std::size_t>(gelesen) > GibRest() / eintragBytes) {
    // Stepping back makes the failed call consume nothing; GibRest() then includes the count's own
    // four bytes, hence the - 4 in the message.
    stelle = vorher;
    fehler = "Anzahl bei Byte " + std::to_string(vorher) + ": " + std::to_string(gelesen) +
             " Eintr\xE4ge zu " + std::to_string(eintragBytes) + " Bytes, " +
             std::to_string(GibRest() - 4) + " Bytes \xFC" "brig";
    return false;
  }
  anzahl = gelesen;
  return true;
}

bool LISTENLESER::LiesIds(std::vector<uint32_t>& ids) {
  int32_t anzahl = 0;
  if (!LiesAnzahl(anzahl, 4)) return false;
  // Emptied only after the count has passed, so a failed read leaves the caller's list as it was.
  ids.clear();
  for (int32_t i = 0; i < anzahl; ++i) ids.push_back(static_cast<uint32_t>(Nimm()));
  return true;
}

bool LISTENLESER::LiesWaren(WARENZAHLEN& waren) {
  if (!Reicht(4 * waren.size(), "Warenmenge")) return false;
  for (int32_t& menge : waren) menge = Nimm();
  return true;
}

bool LISTENLESER::LiesWarenmenge(WARENMENGE& waren) { return LiesWaren(waren.menge); }

bool LISTENLESER::LiesWeg(WEG& weg) {
  int32_t anzahl = 0;
  if (!LiesAnzahl(anzahl, 12)) return false;
  weg.clear();
  for (int32_t i = 0; i < anzahl; ++i) {
    // x and y are read in statements of their own, because C++ does not fix the order in which a
    // call's arguments are evaluated.
    const int32_t x = Nimm();
    const int32_t y = Nimm();
    weg.push_back(POSITION(x, y, Nimm()));
  }
  return true;
}
