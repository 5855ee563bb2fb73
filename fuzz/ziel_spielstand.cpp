// Fuzz target: see PruefeSpielstand in fuzz/pruefungen.h.
#include "fuzz/ziel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  return Fuzze(PruefeSpielstand, daten, groesse);
}
