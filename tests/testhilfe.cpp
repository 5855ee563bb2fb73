#include "testhilfe.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string WechsleInLeerenOrdner() {
  std::string muster = (std::filesystem::temp_directory_path() / "tbtest-XXXXXX").string();
  char* name = mkdtemp(muster.data());
  if (!name) std::abort();
  if (chdir(name) != 0) std::abort();
  return name;
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
  std::filesystem::path p(pfad);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream aus(pfad, std::ios::binary);
  aus << inhalt;
}

std::string LiesDatei(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}
