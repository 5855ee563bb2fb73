#pragma once
// The body of every fuzz target: runs one check in a scratch folder of its own (made under
// the temporary folder, $TMPDIR where set, at the first input, so paths handed to the target
// must be absolute, and removed when the run ends) and stops the run with the check's
// finding, so libFuzzer keeps the input.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/pruefungen.h"

inline int Fuzze(PRUEFUNG pruefe, const uint8_t* daten, std::size_t groesse) {
  static std::string ordner =
      (std::filesystem::temp_directory_path() / "tb-fuzz-XXXXXX").string();
  static bool bereit = [] {
    if (!mkdtemp(ordner.data()) || chdir(ordner.c_str()) != 0) return false;
    std::atexit([] {
      std::error_code fehler;
      std::filesystem::remove_all(ordner, fehler);
    });
    return true;
  }();
  if (!bereit) std::abort();
  const std::string fehler = pruefe(daten, groesse);
  if (!fehler.empty()) {
    std::fprintf(stderr, "Versprechen gebrochen: %s\n", fehler.c_str());
    std::abort();
  }
  return 0;
}
