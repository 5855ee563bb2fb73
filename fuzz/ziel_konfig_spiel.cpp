// Fuzz target: see PruefeKonfigSpiel in fuzz/pruefungen.h.
#include "fuzz/ziel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  return Fuzze(PruefeKonfigSpiel, daten, groesse);
}
