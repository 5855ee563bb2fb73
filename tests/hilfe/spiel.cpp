/*
 * Starts the whole game in a prepared folder and drives it one main-loop pass at a time. Both ways
 * of starting put the pictures, font and configuration in place first, then set the artificial
 * clock, build the global objects and start the game. The fixture also resets the loop and its
 * flags, because these are globals that outlive a single test.
 */
#include "hilfe/spiel.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's allocator (its header does not come with gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __lsan_disable();
extern "C" void __lsan_enable();
#endif

#include "core/globale.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "platform/uhr.h"

namespace {

// The generated game folder of the build (pictures, archives, font).
const std::filesystem::path SPIELORDNER = std::filesystem::path(TB_BAUORDNER) / "spiel";

}  // namespace

std::size_t BelegterSpeicher() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  // Blocks that malloc maps separately are not part of uordblks, so hblkhd is added for the large
  // ones.
  const struct mallinfo2 stand = mallinfo2();
  return stand.uordblks + stand.hblkhd;
#endif
}

void LeckpruefungAus() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer counts these calls, so each one needs its matching enable.
  __lsan_disable();
#endif
}

void LeckpruefungAn() {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

void KopiereSpielordner() {
  namespace fs = std::filesystem;
  fs::create_directories("Grafik");
  fs::create_directories("Spielstaende");
  // Takes only the plain files directly in the folder. Overwriting lets the copy be repeated in a
  // folder already filled.
  for (const auto& eintrag : fs::directory_iterator(SPIELORDNER / "Grafik"))
    if (eintrag.is_regular_file())
      fs::copy_file(eintrag.path(), fs::path("Grafik") / eintrag.path().filename(),
                    fs::copy_options::overwrite_existing);
  fs::copy_file(SPIELORDNER / "HATTEN.TTF", "HATTEN.TTF", fs::copy_options::overwrite_existing);
}

bool StarteSpielIn(const std::string& ordner, unsigned int saat,
                   const SPIELEINSTELLUNGEN& einstellungen) {
  std::error_code fehler;
  std::filesystem::create_directories(ordner, fehler);
  // This call overwrites the error of the one before, so only the move into the folder decides.
  // All later paths are relative to it.
  std::filesystem::current_path(ordner, fehler);
  if (fehler) {
    std::fprintf(stderr, "%s: %s\n", ordner.c_str(), fehler.message().c_str());
    return false;
  }
  KopiereSpielordner();
  SchreibeKonfig(einstellungen);
  SetzeKuenstlicheUhr(10000);
  ErzeugeGlobaleObjekte();
  StarteSpiel(saat);
  return true;
}

void SchreibeKonfig(const SPIELEINSTELLUNGEN& e) {
  SchreibeDatei("Konfig.cfg",
                "AufloesungY:" + std::to_string(e.hoehe) + "\nAufloesungBPP:32\nAlpha:2\n" +
                    "AufloesungX:" + std::to_string(e.breite) + "\nKarteX:" +
                    std::to_string(e.karteX) + "\nKarteY:" + std::to_string(e.karteY) +
                    "\nInsel:" + std::to_string(e.insel) + "\nRohstoffe:" +
                    std::to_string(e.rohstoffe) + "\nProvGeschw:15\nFenster:" +
                    std::to_string(e.fenster) + "\nHimmel:2\nSpielName:Probe\nGrafikName:Tag\n");
}

void SpielTest::Starte(const SPIELEINSTELLUNGEN& e) {
  LeererOrdnerTest::SetUp();
  KopiereSpielordner();
  SchreibeKonfig(e);
  SetzeKuenstlicheUhr(10000);
  SetzeHauptschleifeZurueck();
  beenden = spielende = zumStarter = spielpause = false;
  ErzeugeGlobaleObjekte();
  // Set before the game starts, so that TearDown destroys the globals even if the start breaks
  // off. Where Starte never ran, it stays false and they are left alone.
  gestartet = true;
  StarteSpiel(e.saat);
}

void SpielTest::Laufe(int durchlaeufe, uint32_t arbeit) {
  for (int i = 0; i < durchlaeufe; ++i) {
    // The time passes before the pass that is to see it: 10 passes with 40 ms add 400 ms, fewer if
    // the loop ends early.
    StelleUhrVor(arbeit);
    if (!Durchlauf()) return;
  }
}

void SpielTest::StarteNeu() {
  ZerstoereGlobaleObjekte();
  SDL_Quit();
  SetzeHauptschleifeZurueck();
  // Comes after the old game is destroyed, so lines logged while it ended are gone too.
  EntferneProtokoll();
  ErzeugeGlobaleObjekte();
  // The seed is 99 whatever the first start used, so the new world need not match the old one.
  StarteSpiel(99);
}

std::vector<std::string> Ladefehlerzeilen() {
  std::vector<std::string> zeilen;
  for (const std::string& zeile : ProtokollZeilen())
    if (zeile.find("nicht geladen") != std::string::npos) zeilen.push_back(zeile);
  return zeilen;
}

void SpielTest::TearDown() {
  if (gestartet) ZerstoereGlobaleObjekte();
  SDL_Quit();
  LeererOrdnerTest::TearDown();
}
