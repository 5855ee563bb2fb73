// Writes a saved game with large battles for scripts/grosse_schlacht.sh: starts the whole
// game headless in the given folder (a 50 x 50 world), and for the first `schlachten`
// provinces by id fills the province's garrison with N units of each class and sends an
// army of N of each class against it. Saves as "Spielstaende/<name>.tsz/.tlz", loads the
// pair back with the game's own loader and checks that every battle came back with its
// sides at N of each class. With "pruefe" in place of the count it only loads the pair
// "Spielstaende/<name>" of the folder (as the game wrote it) and prints its battles.
//
//   tb_schlachtstand <folder> <name> <battles 1..18> [N, default EINHEITEN_MAX]
//   tb_schlachtstand <folder> <name> pruefe
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/globale.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "hilfe/schlachten.h"
#include "hilfe/spiel.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"
#include "strategy/einheit.h"
#include "strategy/schlacht.h"
#include "strategy/weltkarte.h"

namespace {

using namespace STRATMOD;

int Fehler(const std::string& text) {
  std::fprintf(stderr, "FEHLER: %s\n", text.c_str());
  Herunterfahren();
  ZerstoereGlobaleObjekte();
  return 1;
}

// N of each class: the count of every class in the list is n.
bool JeKlasse(const TRUPPEN& truppen, int32_t n) {
  return Zaehle<ARTILLERIE>(truppen.Einheiten) == n && Zaehle<PANZER>(truppen.Einheiten) == n &&
         Zaehle<INFANTERIE>(truppen.Einheiten) == n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "Aufruf: tb_schlachtstand <Ordner> <Name> <Schlachten 1..18 | pruefe> [N]\n");
    return 2;
  }
  const std::string name = argv[2];
  const bool pruefen = std::string(argv[3]) == "pruefe";
  const int32_t anzahl = pruefen ? 1 : std::atoi(argv[3]);
  const int32_t n = argc > 4 ? std::atoi(argv[4]) : EINHEITEN_MAX;
  if (anzahl < 1 || anzahl > 18 || n < 1 || n > EINHEITEN_MAX) {
    std::fprintf(stderr, "Schlachten 1..18, N 1..%d\n", EINHEITEN_MAX);
    return 2;
  }
  if (!StarteSpielIn(argv[1], 4711)) return 2;
  if (pruefen) {
    if (!spielstand->LadeVon(name)) return Fehler("nicht geladen");
    for (const SCHLACHT* schlacht : weltkarte->schlachten) {
      if (!schlacht->Angreifer || !schlacht->Verteidiger) return Fehler("Schlacht ohne Seite");
      const EINHEITEN& a = schlacht->Angreifer->Einheiten;
      const EINHEITEN& v = schlacht->Verteidiger->Einheiten;
      std::printf("Schlacht um %d: Angreifer %d/%d/%d, Verteidiger %d/%d/%d\n", schlacht->Provinz->Id,
                  Zaehle<ARTILLERIE>(a), Zaehle<PANZER>(a), Zaehle<INFANTERIE>(a),
                  Zaehle<ARTILLERIE>(v), Zaehle<PANZER>(v), Zaehle<INFANTERIE>(v));
    }
    std::printf("geladen: %zu Schlachten\n", weltkarte->schlachten.size());
    Herunterfahren();
    ZerstoereGlobaleObjekte();
    return 0;
  }
  if (!weltkarte || weltkarte->provinzen.size() < static_cast<size_t>(anzahl))
    return Fehler("keine Strategiekarte mit " + std::to_string(anzahl) + " Provinzen");

  int32_t gefuellt = 0;
  for (auto& [id, provinz] : weltkarte->provinzen) {
    if (gefuellt == anzahl) break;
    ++gefuellt;
    if (!GreifeMitVollenHeerenAn(*weltkarte, *provinz, n))
      return Fehler("Provinz " + std::to_string(id) + ": kein Angriff");
    std::printf("Provinz %d (Besitzer %d): Schlacht, je Seite %d je Klasse\n", id,
                provinz->Besitzer, n);
  }
  if (!spielstand->SpeichereNach(name)) return Fehler("nicht gespeichert");

  // The pair must load in the game.
  weltkarte->BaueNeu();
  if (!spielstand->LadeVon(name)) return Fehler("nicht geladen");
  if (weltkarte->schlachten.size() != static_cast<size_t>(anzahl))
    return Fehler(std::to_string(weltkarte->schlachten.size()) + " Schlachten geladen");
  for (const SCHLACHT* schlacht : weltkarte->schlachten)
    if (!schlacht->Angreifer || !schlacht->Verteidiger || !JeKlasse(*schlacht->Angreifer, n) ||
        !JeKlasse(*schlacht->Verteidiger, n))
      return Fehler("Schlacht um " + std::to_string(schlacht->Provinz->Id) + " nicht vollst\xE4ndig");
  for (const char* endung : {".tsz", ".tlz"}) {
    const std::string pfad = "Spielstaende/" + name + endung;
    std::printf("%s/%s: %ju Bytes\n", argv[1], pfad.c_str(),
                static_cast<uintmax_t>(std::filesystem::file_size(pfad)));
  }
  std::printf("geladen: %zu Schlachten, je Seite %d je Klasse\n", weltkarte->schlachten.size(), n);
  Herunterfahren();
  ZerstoereGlobaleObjekte();
  return 0;
}
