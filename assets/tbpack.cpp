// tbpack: writes a graphics archive (".tbg") from loose files, the format that
// ARCHIV::Packe unpacks: one gzip stream of members (size, 200-byte name, content).
// Each member is named after the file's own name, without its folder.
//
//   tbpack <archive.tbg> <file>...
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "savegame/archiv.h"

namespace {

bool SchreibeMitglied(gzFile aus, const std::string& pfad) {
  const std::string name = pfad.substr(pfad.find_last_of('/') + 1);
  if (!IstSchlichterMitgliedsname(name) || name.size() >= ARCHIV_NAMENSFELD) {
    std::fprintf(stderr, "tbpack: unzulaessiger Name %s\n", name.c_str());
    return false;
  }
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) {
    std::fprintf(stderr, "tbpack: kann %s nicht lesen\n", pfad.c_str());
    return false;
  }
  std::vector<char> inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (inhalt.size() > INT32_MAX) return false;
  const uint32_t groesse = static_cast<uint32_t>(inhalt.size());
  unsigned char kopf[ARCHIV_KOPFGROESSE + ARCHIV_NAMENSFELD] = {0};
  for (int i = 0; i < 4; ++i) kopf[i] = static_cast<unsigned char>(groesse >> (8 * i));
  std::memcpy(kopf + ARCHIV_KOPFGROESSE, name.data(), name.size());
  if (gzwrite(aus, kopf, sizeof kopf) != static_cast<int>(sizeof kopf)) return false;
  return inhalt.empty() || gzwrite(aus, inhalt.data(), groesse) == static_cast<int>(groesse);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: tbpack <archiv.tbg> <datei>...\n");
    return 2;
  }
  gzFile aus = gzopen(argv[1], "wb9");
  if (!aus) {
    std::fprintf(stderr, "tbpack: kann %s nicht schreiben\n", argv[1]);
    return 1;
  }
  bool gut = true;
  for (int i = 2; i < argc && gut; ++i) gut = SchreibeMitglied(aus, argv[i]);
  if (gzclose(aus) != Z_OK) gut = false;
  if (!gut) std::remove(argv[1]);
  return gut ? 0 : 1;
}
