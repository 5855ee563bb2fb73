/*
 * Finds the folder with the game's pictures and makes it the working directory; one named by
 * TB_SPIELORDNER is taken without looking for Grafik.
 */
#include "gemeinsam/spielordner.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string Spielordner() {
  if (const char* ordner = std::getenv("TB_SPIELORDNER")) return ordner;
  std::error_code fehler;
  // If canonical fails, hier is empty and the candidates are relative to the working directory.
  fs::path hier = fs::canonical("/proc/self/exe", fehler).parent_path();
  for (fs::path p : {hier / ".." / "spiel", hier / "spiel", fs::path("build/spiel")})
    if (fs::exists(p / "Grafik", fehler)) return p.string();
  return "";
}

bool BetreteSpielordner() {
  std::string ordner = Spielordner();
  if (ordner.empty() || chdir(ordner.c_str()) != 0) return false;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}
