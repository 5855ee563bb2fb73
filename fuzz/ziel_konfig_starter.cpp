// Fuzz target: see PruefeKonfigStarter in fuzz/pruefungen.h.
#include "fuzz/ziel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  return Fuzze(PruefeKonfigStarter, daten, groesse);
}
