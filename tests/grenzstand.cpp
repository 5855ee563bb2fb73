// Writes a saved game of one of the shapes at the edge of what the loader takes
// (hilfe/grenzfaelle.h) for the benchmarks and the real game: starts the whole game
// headless in the given folder and writes the pair "Spielstaende/<name>.tsz/.tlz" with the
// shape at size n. With "pruefe" in place of the shape it loads the pair of the folder
// with the game's own loader and prints whether it was taken, or the log's reason. The
// shape "bahnhofstern" is no copy: the game's station with n links built by clicks
// (hilfe/bahnhofstern.h), saved.
//
//   tb_grenzstand <folder> <name> <shape> <n>
//   tb_grenzstand <folder> <name> pruefe

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globale.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "hilfe/bahnhofstern.h"
#include "hilfe/grenzfaelle.h"
#include "hilfe/spiel.h"
#include "savegame/spielstand.h"

namespace {

// The station built by clicks: its links, the most play gives (1 to 7), and the count of
// the fault report.
constexpr const char* STERN = "bahnhofstern";
constexpr int32_t STERN_BIS = 7, STERN_IM_BERICHT = 5;

int Ende(int code) {
  Herunterfahren();
  ZerstoereGlobaleObjekte();
  return code;
}

int Aufruf() {
  std::fprintf(stderr, "Aufruf: tb_grenzstand <Ordner> <Name> <Form> <n> | <Ordner> <Name> pruefe\nFormen:\n");
  for (const GRENZFALLDATEN& fall : Grenzfaelle())
    std::fprintf(stderr, "  %-24s n: %s (im Bericht %d, geladen %d..%d)\n", fall.name, fall.was,
                 fall.imBericht, fall.geladenAb, fall.geladenBis);
  std::fprintf(stderr, "  %-24s n: %s (im Bericht %d, geladen 1..%d)\n", STERN,
               "Verbindungen, mit Klicks gebaut", STERN_IM_BERICHT, STERN_BIS);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Aufruf();
  const std::string name = argv[2];
  const bool pruefen = std::string(argv[3]) == "pruefe";
  const bool stern = std::string(argv[3]) == STERN;
  GRENZFALL fall = GRENZFALL::HAEFEN;
  if (!pruefen && (argc < 5 || (!stern && !SucheGrenzfall(argv[3], fall)))) return Aufruf();
  if (!StarteSpielIn(argv[1], 4711)) return 2;
  const auto anfang = std::chrono::steady_clock::now();
  const auto Sekunden = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  };
  if (pruefen) {
    if (!spielstand->LadeVon(name)) {
      for (const std::string& zeile : Ladefehlerzeilen()) std::printf("%s\n", zeile.c_str());
      std::printf("nicht geladen nach %.1f s\n", Sekunden());
      return Ende(1);
    }
    int32_t objekte = 0;
    for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
      objekte += static_cast<int32_t>(objektliste->GibSortierteListe(z).size());
    std::printf("geladen: %d Objekte in %.1f s\n", objekte, Sekunden());
    return Ende(0);
  }
  const int32_t n = std::atoi(argv[4]);
  if (stern) {
    BaueSternwelt();
    if (n < 1 || n > STERN_BIS || !VerbindeSternbahnhof(n) || !spielstand->SpeichereNach(name)) {
      std::fprintf(stderr, "FEHLER: kein Bahnhof mit %d Verbindungen gespeichert\n", n);
      return Ende(1);
    }
    std::printf("%s %d: mit Klicks gebaut in %.1f s; zu laden\n", STERN, n, Sekunden());
  } else {
    std::string fehler;
    GRENZFALLBILD bild;
    if (!SchreibeGrenzfall(".", name, fall, n, fehler, &bild)) {
      std::fprintf(stderr, "FEHLER: %s\n", fehler.c_str());
      return Ende(1);
    }
    std::printf("%s %d: Karte %dx%d, %d Objekte, entpackt %zu + %zu Bytes, in %.1f s; %s\n",
                GibGrenzfall(fall).name, n, bild.breite, bild.hoehe, bild.objekte, bild.saetze,
                bild.listen, Sekunden(), WirdAbgelehnt(fall, n) ? "abzulehnen" : "zu laden");
  }
  for (const char* endung : {".tsz", ".tlz"}) {
    const std::string pfad = "Spielstaende/" + name + endung;
    std::printf("%s/%s: %ju Bytes\n", argv[1], pfad.c_str(),
                static_cast<uintmax_t>(std::filesystem::file_size(pfad)));
  }
  return Ende(0);
}
