// Saves of a few kilobytes that would cost gigabytes if they were taken: garrisons that no
// province and no battle names, armies of a thousand battles for one province, a map far
// larger than any world, a map larger than its file and a file that inflates without end.
// Each is refused quickly and within a bounded amount of memory: in play ("l") the running
// game stays as it was, at start-up the pair is moved aside and a new world begins.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "savegame/kompression.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/einheit.h"
#include "strategy/schlacht.h"
#include "strategy/weltkarte.h"

#if defined(__SANITIZE_ADDRESS__)
#define TB_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TB_MIT_ASAN 1
#endif
#endif

namespace {

constexpr std::size_t MB = std::size_t{1} << 20;

void Haenge(BYTES& b, std::initializer_list<int32_t> werte) {
  for (int32_t wert : werte) {
    b.resize(b.size() + 4);
    SetzeInt32(b, b.size() - 4, wert);
  }
}

// `anzahl` garrison records of 20,000 artillery, tanks and infantry each (the most a
// garrison may hold of a class), ids from 1000 on, behind the save's own garrisons; the
// id counter is raised above them.
void FuegeTruppenEin(BYTES& s, int32_t anzahl) {
  const ABSCHNITTE a = Vermiss(s);
  SetzeInt32(s, a.strategie + 8, 1000000);
  const int32_t vorher = HoleInt32(s, a.truppen);
  BYTES neu;
  for (int32_t i = 0; i < anzahl; ++i) Haenge(neu, {20000, 20000, 20000, 1000 + i});
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(a.truppen + 4 + 16 * static_cast<std::size_t>(vorher)),
           neu.begin(), neu.end());
  SetzeInt32(s, a.truppen, vorher + anzahl);
}

// Each of those garrisons made the army of a battle for the first province of the save.
void FuegeSchlachtenEin(BYTES& s, int32_t anzahl) {
  FuegeTruppenEin(s, anzahl);
  const ABSCHNITTE a = Vermiss(s);
  const int32_t provinz = HoleInt32(s, a.provinzen + 4 + 36);
  const int32_t garnison = HoleInt32(s, a.provinzen + 4 + 32);
  BYTES neu;
  for (int32_t i = 0; i < anzahl; ++i) Haenge(neu, {provinz, 1000 + i, garnison, 1});
  const int32_t vorher = HoleInt32(s, a.schlachten);
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(a.schlachten + 4 + 16 * static_cast<std::size_t>(vorher)),
           neu.begin(), neu.end());
  SetzeInt32(s, a.schlachten, vorher + anzahl);
}

// The save of an empty world of the size: each layer one island (id 0) of sky fields, no
// object, and the strategy map of `gut`. The record file goes to `aus` in pieces of at
// most a megabyte, so that even a huge one is never whole in memory.
BYTES SchreibeLeereWelt(const SPIELBILD& gut, int32_t breite, int32_t hoehe, int32_t ebenen,
                        const std::function<void(const BYTES&)>& aus) {
  BYTES kopf;
  Haenge(kopf, {breite, hoehe, ebenen, ebenen});
  for (int32_t z = 0; z < ebenen; ++z) Haenge(kopf, {0, z, 0, 0, 0, 0});
  aus(kopf);
  const int64_t flaeche = int64_t{breite} * hoehe * ebenen;
  uint64_t felder = flaeche > 0 && breite > 0 ? 12 * static_cast<uint64_t>(flaeche) : 0;
  const BYTES nullen(MB, 0);
  for (; felder >= MB; felder -= MB) aus(nullen);
  aus(BYTES(felder, 0));
  BYTES rest;
  Haenge(rest, {0});  // no object
  rest.insert(rest.end(), gut.saetze.begin() + static_cast<std::ptrdiff_t>(Vermiss(gut.saetze).strategie),
              gut.saetze.end());
  aus(rest);
  BYTES listen(static_cast<std::size_t>(ebenen) * 6 * 19 * 4, 0);  // the islands' reserves
  const std::size_t nachbarn = VermissListen(gut.saetze, gut.listen).nachbarn;
  listen.insert(listen.end(), gut.listen.begin() + static_cast<std::ptrdiff_t>(nachbarn), gut.listen.end());
  return listen;
}

SPIELBILD LeereWelt(const SPIELBILD& gut, int32_t breite, int32_t hoehe, int32_t ebenen) {
  SPIELBILD bild;
  bild.listen = SchreibeLeereWelt(gut, breite, hoehe, ebenen, [&bild](const BYTES& stueck) {
    bild.saetze.insert(bild.saetze.end(), stueck.begin(), stueck.end());
  });
  return bild;
}

// One hostile pair: how it is written from a save of the running game, a part of the log
// line that refuses it, how much more memory than the game holds its refusal may take, and
// in how many seconds (loose bounds, for a refusal that takes milliseconds).
struct FALL {
  const char* name;
  std::function<void(const SPIELBILD& gut, const std::string& stamm)> schreibe;
  const char* grund;
  std::size_t speicher;
  double sekunden = 1.0;
};

// Writes `gut` with its record file changed.
std::function<void(const SPIELBILD&, const std::string&)> Geaendert(std::function<void(BYTES&)> aendere) {
  return [aendere](const SPIELBILD& gut, const std::string& stamm) {
    SPIELBILD bild = gut;
    aendere(bild.saetze);
    ASSERT_TRUE(SchreibeBildAlsPaar(bild, stamm));
  };
}

const std::vector<FALL>& Faelle() {
  static const std::vector<FALL> faelle = {
      {"Streuner1000", Geaendert([](BYTES& s) { FuegeTruppenEin(s, 1000); }),
       "Truppen 1000 ohne Provinz und Schlacht", 50 * MB},
      {"Streuner10000", Geaendert([](BYTES& s) { FuegeTruppenEin(s, 10000); }),
       "Truppen 1000 ohne Provinz und Schlacht", 50 * MB},
      {"Schlachten1000", Geaendert([](BYTES& s) { FuegeSchlachtenEin(s, 1000); }), "Schlacht um",
       50 * MB},
      // 384 MB of fields in a file of well under a megabyte.
      {"Riesenkarte",
       [](const SPIELBILD& gut, const std::string& stamm) {
         GZIPSTROM strom;
         const BYTES listen = SchreibeLeereWelt(gut, 4096, 4096, 2, [&strom](const BYTES& stueck) {
           strom.Fuege(stueck.data(), stueck.size());
         });
         BYTES gepackt;
         ASSERT_TRUE(strom.Beende(gepackt));
         ASSERT_LT(gepackt.size(), MB);
         SchreibeRoh(stamm + ".tsz", gepackt);
         std::string fehler;
         ASSERT_TRUE(SchreibeKomprimiert(stamm + ".tlz", listen, fehler)) << fehler;
       },
       "Gr\xF6\xDF" "e 4096x4096x2 ung\xFCltig", 50 * MB},
      // 300 x 300 fields are allowed, but the file holds the fields of a smaller world.
      {"ZuKurz",
       Geaendert([](BYTES& s) {
         SetzeInt32(s, 0, 300);
         SetzeInt32(s, 4, 300);
       }),
       "Datei endet zu fr\xFCh", 50 * MB},
      // A whole save followed by 100 MB of zeros: refused while it is inflated, once it
      // holds more than any save can.
      {"Bombe", Geaendert([](BYTES& s) { s.resize(s.size() + 100 * MB, 0); }), "zu gro\xDF", 160 * MB,
       10.0},
  };
  return faelle;
}

// What the running game's address space takes now.
std::size_t Adressraum() {
  std::ifstream statm("/proc/self/statm");
  std::size_t seiten = 0;
  statm >> seiten;
  return seiten * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Runs `arbeit` in a child process whose address space may grow by `mehr` bytes at most,
// and returns what it found ("" when all was well). Under AddressSanitizer, whose shadow
// memory no such limit leaves room for, it runs here without a limit.
std::string MitSpeichergrenze(std::size_t mehr, const std::function<std::string()>& arbeit) {
#if defined(TB_MIT_ASAN)
  (void)mehr;
  return arbeit();
#else
  const int code = ImKindprozess([&]() {
    const std::size_t hoechstens = Adressraum() + mehr;
    const rlimit grenze{hoechstens, hoechstens};
    std::string befund = "setrlimit";
    // Nothing may leave the child but its exit: it would go on with the tests.
    try {
      if (setrlimit(RLIMIT_AS, &grenze) == 0) befund = arbeit();
    } catch (const std::exception& ausnahme) {
      befund = std::string("Ausnahme ") + ausnahme.what();
    }
    SchreibeDatei("befund.txt", befund);
    return 0;
  });
  if (code != 0) return "Kindprozess endete mit " + std::to_string(code);
  return LiesDatei("befund.txt");
#endif
}

// The descriptors the process holds open.
std::size_t OffeneDateien() {
  std::size_t anzahl = 0;
  for (auto eintrag = std::filesystem::directory_iterator("/proc/self/fd");
       eintrag != std::filesystem::directory_iterator(); ++eintrag)
    ++anzahl;
  return anzahl;
}

class SpielstandGrenzen : public SpielTest {};

// "l" with the pair of the case written under its name, in a child process whose memory
// the case bounds; what went wrong ("" when nothing did), a file the refusal left open
// included.
std::string LadeImSpiel(const FALL& fall, const SPIELBILD& gut) {
  spielstand->SpielName = fall.name;
  return MitSpeichergrenze(fall.speicher, [&]() {
    EntferneProtokoll();
    const std::size_t offen = OffeneDateien();
    const auto anfang = std::chrono::steady_clock::now();
    spielstand->Lade();
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - anfang;
    std::string fehler;
    if (OffeneDateien() != offen)
      fehler += "Dateien offen: " + std::to_string(offen) + " vorher, " + std::to_string(OffeneDateien()) + " nachher; ";
    if (dauer.count() > fall.sekunden) fehler += "dauerte " + std::to_string(dauer.count()) + " s; ";
    const std::vector<std::string> zeilen = Ladefehlerzeilen();
    if (zeilen.size() != 1 || zeilen[0].find(fall.grund) == std::string::npos)
      fehler += "Protokoll: " + LiesDatei("Protokoll.log") + "; ";
    const SPIELBILD jetzt = SchreibeSpiel();
    if (jetzt.saetze != gut.saetze || jetzt.listen != gut.listen) fehler += "Spiel ver\xE4ndert; ";
    if (!std::filesystem::exists(std::string("Spielstaende/") + fall.name + ".tsz"))
      fehler += "Datei nicht mehr da; ";
    return fehler;
  });
}

// "l" in play with each hostile pair under the game's name: refused within the time and
// memory of the case with one log line that gives the reason, the running game as it was,
// the pair left where it is and no file left open.
TEST_F(SpielstandGrenzen, FeindlicheDateienWerdenImSpielAbgelehnt) {
  Laufe(10, 33);
  const SPIELBILD gut = SchreibeSpiel();
  for (const FALL& fall : Faelle()) {
    fall.schreibe(gut, std::string("Spielstaende/") + fall.name);
    ASSERT_FALSE(HasFatalFailure()) << fall.name;
    EXPECT_EQ(LadeImSpiel(fall, gut), "") << fall.name;
    std::filesystem::remove(std::string("Spielstaende/") + fall.name + ".tsz");
    std::filesystem::remove(std::string("Spielstaende/") + fall.name + ".tlz");
  }
  Laufe(10, 33);
  EXPECT_FALSE(beenden);
}

// A save whose reading runs out of memory (40 MB of bytes after its end, which a load
// reads past, with room for 16 MB more) is refused like a damaged one, the running game
// kept and the file it was reading closed; with the memory there it loads.
TEST_F(SpielstandGrenzen, ZuWenigSpeicherIstEineAblehnung) {
#if defined(TB_MIT_ASAN)
  GTEST_SKIP() << "no address-space limit under AddressSanitizer";
#endif
  const SPIELBILD gut = SchreibeSpiel();
  const FALL fall{"Lang", Geaendert([](BYTES& s) { s.resize(s.size() + 40 * MB, 0); }),
                  "zu wenig Speicher", 16 * MB, 10.0};
  fall.schreibe(gut, "Spielstaende/Lang");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LadeImSpiel(fall, gut), "");
  EXPECT_TRUE(spielstand->LadeVon("Lang")) << LiesDatei("Protokoll.log");
}

// The same pairs as the game named in "Konfig.cfg" at start-up: one log line, the pair
// moved aside, a new world of the settings that plays on.
TEST_F(SpielstandGrenzen, BeimStartBeiseitegelegtUndNeuesSpiel) {
  const SPIELBILD gut = SchreibeSpiel();
  for (const FALL& fall : Faelle()) {
    fall.schreibe(gut, "Spielstaende/Probe");
    ASSERT_FALSE(HasFatalFailure()) << fall.name;
    StarteNeu();
    const std::vector<std::string> zeilen = Ladefehlerzeilen();
    ASSERT_EQ(zeilen.size(), 1u) << fall.name;
    EXPECT_NE(zeilen[0].find(fall.grund), std::string::npos) << zeilen[0];
    EXPECT_NE(zeilen[0].find("neues Spiel"), std::string::npos) << zeilen[0];
    EXPECT_FALSE(std::filesystem::exists("Spielstaende/Probe.tsz")) << fall.name;
    EXPECT_TRUE(std::filesystem::exists("Spielstaende/Probe.tsz.kaputt")) << fall.name;
    EXPECT_FALSE(spielstand->wirdGeladen) << fall.name;
    EXPECT_EQ(karte->breite, 50) << fall.name;
    EXPECT_EQ(karte->anzahlEbenen, 3) << fall.name;
    EXPECT_EQ(weltkarte->provinzen.size(), 18u) << fall.name;
    EXPECT_EQ(weltkarte->truppen.size(), 18u) << fall.name;
    Laufe(10, 33);
    EXPECT_FALSE(beenden) << fall.name;
    for (const char* datei : {"Spielstaende/Probe.tsz.kaputt", "Spielstaende/Probe.tlz.kaputt"})
      std::filesystem::remove(datei);
  }
}

// The maps a save may hold: three layers, sides from 1 to 300 fields. The largest loads.
TEST_F(SpielstandGrenzen, KartengroessenDieEinSpielstandHaelt) {
  const SPIELBILD gut = SchreibeSpiel();
  struct GROESSE {
    int32_t breite, hoehe, ebenen;
    bool gut;
  } groessen[] = {
      {300, 300, 3, true}, {1, 1, 3, true},     {301, 300, 3, false}, {300, 301, 3, false},
      {150, 150, 2, false}, {150, 150, 4, false}, {0, 150, 3, false},  {150, -1, 3, false},
  };
  for (const GROESSE& g : groessen) {
    const std::string name = std::to_string(g.breite) + "x" + std::to_string(g.hoehe) + "x" + std::to_string(g.ebenen);
    SPIELDATEN daten;
    std::string fehler;
    EXPECT_EQ(LiesSpiel(LeereWelt(gut, g.breite, g.hoehe, g.ebenen), daten, fehler), g.gut) << name << ": " << fehler;
    if (!g.gut) {
      EXPECT_NE(fehler.find("Karte: Gr\xF6\xDF" "e " + name), std::string::npos) << fehler;
    }
  }
  ASSERT_TRUE(SchreibeBildAlsPaar(LeereWelt(gut, 300, 300, 3), "Spielstaende/Gross"));
  ASSERT_TRUE(spielstand->LadeVon("Gross"));
  EXPECT_EQ(karte->breite, 300);
  EXPECT_EQ(karte->hoehe, 300);
  Laufe(5, 33);
  EXPECT_FALSE(beenden);
}

// A battle that ended in the last step waits in the list for the next, while its army has
// already left the garrison table: the save written then holds only garrisons that a
// province or a running battle names, and it loads.
TEST_F(SpielstandGrenzen, EinSpielstandNachEinerSchlachtLaedt) {
  using namespace STRATMOD;
  PROVINZ* eigene = nullptr;
  PROVINZ* ziel = nullptr;
  for (auto& [id, provinz] : weltkarte->provinzen)
    if (provinz->Besitzer == 1 && !eigene) eigene = provinz;
  ASSERT_NE(eigene, nullptr);
  for (int32_t id : eigene->Nachbarn)
    if (weltkarte->provinzen.at(id)->Besitzer != 1) ziel = weltkarte->provinzen.at(id);
  ASSERT_NE(ziel, nullptr);
  TRUPPEN& garnison = weltkarte->GarnisonVon(*eigene);
  Verlege(garnison, garnison, 0, 300, 0);
  weltkarte->Munitionsvorrat = 100000;
  ASSERT_TRUE(weltkarte->StarteAngriff(garnison, *ziel, 1, 0, 300, 0));
  const SCHLACHT* schlacht = weltkarte->schlachten.back();
  const int32_t umkaempft = ziel->Id;
  ASSERT_EQ(weltkarte->truppen.size(), 19u);
  // Other battles the enemy starts meanwhile run on; each has its army in the table.
  for (int schritt = 0; schritt < 200000 && !schlacht->beendet; ++schritt) weltkarte->Ticke();
  ASSERT_TRUE(schlacht->beendet);
  std::size_t laufend = 0;
  for (const SCHLACHT* s : weltkarte->schlachten) laufend += !s->beendet;
  EXPECT_EQ(weltkarte->truppen.size(), 18u + laufend);
  ASSERT_TRUE(spielstand->SpeichereNach("Sieg"));
  ASSERT_TRUE(spielstand->LadeVon("Sieg")) << LiesDatei("Protokoll.log");
  EXPECT_EQ(weltkarte->truppen.size(), 18u + laufend);
  EXPECT_EQ(weltkarte->schlachten.size(), laufend);
  EXPECT_EQ(weltkarte->provinzen.at(umkaempft)->Besitzer, 1);
}

}  // namespace
