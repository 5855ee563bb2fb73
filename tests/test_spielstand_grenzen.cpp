// Saves of a few kilobytes that would cost gigabytes if they were taken: garrisons that no
// province and no battle names, armies of a thousand battles for one province, a map far
// larger than any world, a map larger than its file and a file that inflates without end.
// Each is refused quickly and within a bounded amount of memory: in play ("l") the running
// game stays as it was, at start-up the pair is moved aside and a new world begins.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "core/basisobjekt.h"
#include "core/basissatz.h"
#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "economy/bahnhof.h"
#include "economy/kata.h"
#include "economy/lhafen.h"
#include "economy/lschiff.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "hilfe/transport.h"
#include "hilfe/welt.h"
#include "hilfe/wirtschaft.h"
#include "platform/zufall.h"
#include "savegame/kompression.h"
#include "savegame/objektsatz.h"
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
    // Memory the allocator holds free within the address space (the tests before left it)
    // would be room as well: the child takes it first, so that `mehr` is all there is.
    malloc_trim(0);
    constexpr std::size_t STUECK = 64 * 1024;
    for (std::size_t frei = mallinfo2().fordblks, n = frei / STUECK + 64; frei > STUECK && n > 0; --n) {
      if (std::malloc(STUECK) == nullptr) break;
      frei = mallinfo2().fordblks;
    }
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

// Whether the line holds the parts of the pattern between its '*' in that order.
bool Passt(const std::string& zeile, const std::string& muster) {
  std::size_t stelle = 0;
  for (std::size_t anfang = 0; anfang <= muster.size();) {
    const std::size_t stern = std::min(muster.find('*', anfang), muster.size());
    stelle = zeile.find(muster.substr(anfang, stern - anfang), stelle);
    if (stelle == std::string::npos) return false;
    stelle += stern - anfang;
    anfang = stern + 1;
  }
  return true;
}

class SpielstandGrenzen : public SpielTest {
 protected:
  // The program started anew with the pair of the case under the game's name: one log
  // line with the reason (a pattern for Passt), the pair moved aside, a new world of the
  // settings that plays on.
  void PruefeNeuesSpielStatt(const std::string& fall, const std::string& grund) {
    SCOPED_TRACE(fall);
    StarteNeu();
    const std::vector<std::string> zeilen = Ladefehlerzeilen();
    ASSERT_EQ(zeilen.size(), 1u) << LiesDatei("Protokoll.log");
    EXPECT_TRUE(Passt(zeilen[0], grund)) << zeilen[0];
    EXPECT_NE(zeilen[0].find("neues Spiel"), std::string::npos) << zeilen[0];
    for (const char* datei : {"Spielstaende/Probe.tsz", "Spielstaende/Probe.tlz"}) {
      EXPECT_FALSE(std::filesystem::exists(datei)) << datei;
      EXPECT_TRUE(std::filesystem::exists(std::string(datei) + ".kaputt")) << datei;
    }
    EXPECT_FALSE(spielstand->wirdGeladen);
    EXPECT_EQ(karte->breite, 50);
    EXPECT_EQ(karte->anzahlEbenen, 3);
    EXPECT_EQ(weltkarte->provinzen.size(), 18u);
    EXPECT_EQ(weltkarte->truppen.size(), 18u);
    Laufe(10, 33);
    EXPECT_FALSE(beenden);
    for (const char* datei : {"Spielstaende/Probe.tsz.kaputt", "Spielstaende/Probe.tlz.kaputt"})
      std::filesystem::remove(datei);
  }
};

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
    PruefeNeuesSpielStatt(fall.name, fall.grund);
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

// ---- what the game never writes ----

// The record of the first object of the type (with `id`, that object's) in the record file.
std::size_t FindeSatz(const SPIELBILD& bild, int32_t typ, int32_t id = 0) {
  const ABSCHNITTE a = Vermiss(bild.saetze);
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    const std::size_t satz = a.Satz(i);
    if (HoleInt32(bild.saetze, satz + 32) == typ && (id == 0 || HoleInt32(bild.saetze, satz) == id)) return satz;
  }
  ADD_FAILURE() << "kein Objekt " << id << " des Typs " << typ;
  return 0;
}

// Where the list of ids named `feld` of that object begins in the list file, and where it
// ends.
std::pair<std::size_t, std::size_t> FindeIdListe(const SPIELBILD& bild, int32_t typ, const char* feld,
                                                 int32_t id = 0) {
  const ABSCHNITTE a = Vermiss(bild.saetze);
  const LISTENSTELLEN stellen = VermissListen(bild.saetze, bild.listen);
  const std::size_t gesucht = FindeSatz(bild, typ, id);
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    if (a.Satz(i) != gesucht) continue;
    const std::size_t anfang = stellen.objekte[static_cast<std::size_t>(i)];
    LISTENLESER liste(bild.listen.data() + anfang, bild.listen.size() - anfang);
    for (const LISTENFELD& f : GibSatzform(typ).Listenfelder()) {
      const std::size_t von = anfang + liste.GibStelle();
      WARENMENGE waren;
      std::vector<uint32_t> ids;
      WEG weg;
      if (f.art == LISTENART::WAREN) liste.LiesWarenmenge(waren);
      if (f.art == LISTENART::IDS) liste.LiesIds(ids);
      if (f.art == LISTENART::WEG) liste.LiesWeg(weg);
      if (std::string(f.name) == feld) return {von, anfang + liste.GibStelle()};
    }
  }
  ADD_FAILURE() << "keine Liste " << feld << " zu Typ " << typ;
  return {0, 0};
}

// The list of ids of the first object of the type (with `id`, that object's) replaced by
// these ids.
std::function<void(SPIELBILD&)> ErsetzeIds(int32_t typ, const char* feld, std::vector<int32_t> ids, int32_t id = 0) {
  return [=](SPIELBILD& bild) {
    const auto [von, bis] = FindeIdListe(bild, typ, feld, id);
    BYTES neu;
    Haenge(neu, {static_cast<int32_t>(ids.size())});
    for (int32_t id : ids) Haenge(neu, {id});
    bild.listen.erase(bild.listen.begin() + static_cast<std::ptrdiff_t>(von),
                      bild.listen.begin() + static_cast<std::ptrdiff_t>(bis));
    bild.listen.insert(bild.listen.begin() + static_cast<std::ptrdiff_t>(von), neu.begin(), neu.end());
  };
}

// `anzahl` ids from `erste` on.
std::vector<int32_t> Ids(int32_t erste, int32_t anzahl) {
  std::vector<int32_t> ids(static_cast<std::size_t>(anzahl));
  std::iota(ids.begin(), ids.end(), erste);
  return ids;
}

// `anzahl` more objects of the type after the save's objects, each a copy of the save's
// first one with a new id and its lists empty; the first new id.
int32_t FuegeKopienEin(SPIELBILD& bild, int32_t typ, int32_t anzahl) {
  const ABSCHNITTE a = Vermiss(bild.saetze);
  const std::size_t nachbarn = VermissListen(bild.saetze, bild.listen).nachbarn;
  BYTES vorlage;
  int32_t hoechsteId = 0;
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    const std::size_t satz = a.Satz(i);
    hoechsteId = std::max(hoechsteId, HoleInt32(bild.saetze, satz));
    if (vorlage.empty() && HoleInt32(bild.saetze, satz + 32) == typ)
      vorlage.assign(bild.saetze.begin() + static_cast<std::ptrdiff_t>(satz),
                     bild.saetze.begin() + static_cast<std::ptrdiff_t>(satz + 216));
  }
  EXPECT_FALSE(vorlage.empty()) << "kein Objekt des Typs " << typ;
  if (vorlage.empty()) return 0;
  BYTES leer;  // the list rows: amounts of 19 zeros, lists of no id
  for (const LISTENFELD& f : GibSatzform(typ).Listenfelder())
    leer.resize(leer.size() + (f.art == LISTENART::WAREN ? 76 : 4), 0);
  BYTES saetze, listen;
  for (int32_t i = 0; i < anzahl; ++i) {
    SetzeInt32(vorlage, 0, hoechsteId + 1 + i);
    saetze.insert(saetze.end(), vorlage.begin(), vorlage.end());
    listen.insert(listen.end(), leer.begin(), leer.end());
  }
  bild.listen.insert(bild.listen.begin() + static_cast<std::ptrdiff_t>(nachbarn), listen.begin(), listen.end());
  bild.saetze.insert(bild.saetze.begin() + static_cast<std::ptrdiff_t>(a.strategie), saetze.begin(), saetze.end());
  SetzeInt32(bild.saetze, a.objekte, a.objektzahl + anzahl);
  return hoechsteId + 1;
}

int32_t ZaehleHaefen(const SPIELBILD& bild) {
  const ABSCHNITTE a = Vermiss(bild.saetze);
  int32_t haefen = 0;
  for (int32_t i = 0; i < a.objektzahl; ++i)
    haefen += HoleInt32(bild.saetze, a.Satz(i) + satzkopf::TYP) == TYP_LHAFEN;
  return haefen;
}

// A world with its transport under way: two islands joined by a bridge with a station at
// each end and an airship port by each headquarters; a loaded train out of station a, a
// loaded airship out of port A, and carriers walking between the headquarters and the
// stations.
class Ablehnungen : public SpielstandGrenzen {
 protected:
  void SetUp() override {
    SPIELEINSTELLUNGEN e;
    e.saat = 4711;
    Starte(e);
    Treibstoff = 95.0;
    paar = BaueInselpaar(true);
    ASSERT_NE(paar.strecke.a, nullptr);
    ASSERT_NE(paar.hafenA, nullptr);
    paar.strecke.b->SetzeModus(HOLZ, MODUS_IMMER_IMPORT, true);
    paar.hafenB->SetzeModus(KOHLE, MODUS_IMMER_IMPORT, true);
    paar.strecke.a->lager[HOLZ] = 10;
    paar.hafenA->lager[KOHLE] = 10;
    for (int bild = 0; bild < 4000 && (!zug || !schiff || !traeger); ++bild) {
      Laufe(1, 20);
      zug = schiff = nullptr;
      for (ZUG* z : AlleZuege())
        if (z->beladen && z->GibTyp() == TYP_ZUG) zug = z;
        else if (z->beladen) schiff = dynamic_cast<LSCHIFF*>(z);
      traeger = nullptr;
      for (GEBAUDE* g : AlleVon<GEBAUDE>())
        for (const VERWEIS<ZALP>& v : g->traegerUnterwegs)
          if (v.Gib()) traeger = g;
    }
    ASSERT_NE(zug, nullptr);
    ASSERT_NE(schiff, nullptr);
    ASSERT_NE(traeger, nullptr);
    ASSERT_EQ(zug->quelle.Gib(), paar.strecke.a);
    ASSERT_EQ(schiff->quelle.Gib(), paar.hafenA);
  }

  // The save of the world as it is after `aendere`, which gives back what undoes it.
  static SPIELBILD SpeichereVeraendert(const std::function<std::function<void()>()>& aendere) {
    const std::function<void()> zurueck = aendere();
    SPIELBILD bild = SchreibeSpiel();
    zurueck();
    return bild;
  }

  // An object appended to a list of references, for one save.
  template <class LISTE, class T>
  static std::function<void(SPIELBILD&)> MitEintrag(LISTE& liste, T* objekt) {
    return [&liste, objekt](SPIELBILD& bild) {
      bild = SpeichereVeraendert([&] {
        liste.emplace_back(objekt);
        return [&liste] { liste.pop_back(); };
      });
    };
  }

  // A list of references emptied, for one save.
  template <class T>
  static std::function<void(SPIELBILD&)> OhneEintraege(std::list<VERWEIS<T>>& liste) {
    return [&liste](SPIELBILD& bild) {
      bild = SpeichereVeraendert([&] {
        std::list<VERWEIS<T>> vorher;
        vorher.swap(liste);
        return [&liste, vorher]() mutable { liste.swap(vorher); };
      });
    };
  }

  // The enemy's speed set to `tempo` for one save.
  static std::function<void(SPIELBILD&)> MitProvGeschw(int32_t tempo) {
    return [tempo](SPIELBILD& bild) {
      bild = SpeichereVeraendert([tempo] {
        const int32_t vorher = spielstand->ProvGeschw;
        spielstand->ProvGeschw = tempo;
        return [vorher] { spielstand->ProvGeschw = vorher; };
      });
    };
  }

  INSELPAAR paar;
  ZUG* zug = nullptr;
  LSCHIFF* schiff = nullptr;
  GEBAUDE* traeger = nullptr;  // a building with a carrier under way
};

// One save the game never writes: how it is made from the game's own save (given), and
// the reason the refusal gives (a pattern for Passt).
struct ABLEHNUNG {
  const char* name;
  std::function<void(SPIELBILD&)> mache;
  const char* grund;
};

// Every such save refused: in play ("l") with one log line giving the reason and the
// running game unchanged, at start-up with the pair moved aside whole and a new world. The
// game's own save of that world loads.
TEST_F(Ablehnungen, WasDasSpielNieSchreibtWirdAbgelehnt) {
  BAHNHOF* a = paar.strecke.a;
  BAHNHOF* b = paar.strecke.b;
  ZALP* z = nullptr;
  for (const VERWEIS<ZALP>& v : traeger->traegerUnterwegs)
    if (v.Gib()) z = v.Gib();
  std::vector<int32_t>& nachbarn = weltkarte->provinzen.begin()->second->Nachbarn;
  const std::string zuViele = "verbundene Bahnh\xF6" "fe: " + std::to_string(BRUECKEN_MAX + 1) +
                              " Eintr\xE4ge, h\xF6" "chstens " + std::to_string(BRUECKEN_MAX);
  const std::vector<ABLEHNUNG> faelle = {
      {"Traeger doppelt", MitEintrag(traeger->traegerUnterwegs, z), "Tr\xE4ger unterwegs: * doppelt"},
      {"Traeger in zwei Listen", MitEintrag(traeger == a ? b->traegerUnterwegs : a->traegerUnterwegs, z),
       "Tr\xE4ger unterwegs * steht schon in der Liste von Objekt"},
      {"Zug in zwei Listen", MitEintrag(b->zuege, zug), "Z\xFCge * steht schon in der Liste von Objekt"},
      {"Verbindung doppelt", MitEintrag(a->verbunden, b), "verbundene Bahnh\xF6" "fe: * doppelt"},
      {"eine Verbindung zu viel", ErsetzeIds(TYP_BAHNHOF, "verbundene Bahnh\xF6" "fe", Ids(1, BRUECKEN_MAX + 1)),
       zuViele.c_str()},
      {"zwei Zuege", ErsetzeIds(TYP_BAHNHOF, "Z\xFCge", {1, 2}), "Z\xFCge: 2 Eintr\xE4ge, h\xF6" "chstens 1"},
      {"zwei angeforderte Siedler",
       [a](SPIELBILD& bild) {
         bild = SpeichereVeraendert([a] {
           BASISOBJEKT* farm = objektliste->Erzeuge(TYP_FARM, a->x, a->y, a->z, PLATZIERUNG::KEINE);
           return [farm] { objektliste->Entferne(farm); };
         });
         ErsetzeIds(TYP_FARM, "angefordert", {1, 2})(bild);
       },
       "angefordert: 2 Eintr\xE4ge, h\xF6" "chstens 1"},
      {"vier Luftschiffe", ErsetzeIds(TYP_LHAFEN, "Luftschiffe", {1, 2, 3, 4}),
       "Luftschiffe: 4 Eintr\xE4ge, h\xF6" "chstens 3"},
      {"Zug nicht in der Liste seines Bahnhofs", OhneEintraege(a->zuege), "fehlt in der Liste seiner Quelle"},
      {"Luftschiff nicht in der Liste seines Hafens", OhneEintraege(paar.hafenA->luftschiffe),
       "fehlt in der Liste seiner Quelle"},
      {"Nachbar doppelt",
       [&nachbarn](SPIELBILD& bild) {
         bild = SpeichereVeraendert([&] {
           nachbarn.push_back(nachbarn.front());
           return [&] { nachbarn.pop_back(); };
         });
       },
       "Strategiekarte: Provinz *: Nachbar * doppelt"},
      {"ProvGeschw 4", MitProvGeschw(4), "Strategiekarte: ProvGeschw 4 ung\xFCltig"},
      {"ProvGeschw 41", MitProvGeschw(41), "ProvGeschw 41 ung\xFCltig"},
      {"ProvGeschw 4000", MitProvGeschw(4000), "ProvGeschw 4000 ung\xFCltig"},
      {"ein Luftschiffhafen zu viel", [](SPIELBILD& bild) { FuegeKopienEin(bild, TYP_LHAFEN, LHAFEN_MAX + 1 - ZaehleHaefen(bild)); },
       "Objekte: * Luftschiffh\xE4" "fen, h\xF6" "chstens *"},
      // A copy of the first headquarters, on its field: the check of islands comes first.
      {"zweites Hauptquartier auf einer Insel", [](SPIELBILD& bild) { FuegeKopienEin(bild, TYP_HAUPTQ, 1); },
       "Objekte: Objekt *: zweites Hauptquartier auf Insel *"},
      // The first tree's (rock's) field holds one already.
      {"ein Baum zu viel auf einem Feld", [](SPIELBILD& bild) { FuegeKopienEin(bild, TYP_BAUM, BAEUME_JE_FELD_MAX); },
       "Objekte: Objekt *: mehr als 3 B\xE4ume auf Feld *"},
      {"ein Fels zu viel auf einem Feld", [](SPIELBILD& bild) { FuegeKopienEin(bild, TYP_FELS, FELSEN_JE_FELD_MAX); },
       "Objekte: Objekt *: mehr als 1 Felsen auf Feld *"},
  };
  const SPIELBILD gut = SchreibeSpiel();
  std::vector<SPIELBILD> bilder;
  for (const ABLEHNUNG& fall : faelle) {
    bilder.push_back(gut);
    fall.mache(bilder.back());
    ASSERT_FALSE(HasFatalFailure()) << fall.name;
    const SPIELBILD danach = SchreibeSpiel();
    ASSERT_TRUE(danach.saetze == gut.saetze && danach.listen == gut.listen) << fall.name;
  }
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    SCOPED_TRACE(faelle[i].name);
    ASSERT_TRUE(SchreibeBildAlsPaar(bilder[i], "Spielstaende/Probe"));
    EntferneProtokoll();
    spielstand->Lade();
    const std::vector<std::string> zeilen = Ladefehlerzeilen();
    EXPECT_EQ(zeilen.size(), 1u) << LiesDatei("Protokoll.log");
    EXPECT_TRUE(zeilen.size() == 1 && Passt(zeilen[0], faelle[i].grund)) << LiesDatei("Protokoll.log");
    const SPIELBILD jetzt = SchreibeSpiel();
    EXPECT_TRUE(jetzt.saetze == gut.saetze && jetzt.listen == gut.listen) << "Spiel ver\xE4ndert";
    EXPECT_TRUE(std::filesystem::exists("Spielstaende/Probe.tsz"));
  }
  ASSERT_TRUE(SchreibeBildAlsPaar(gut, "Spielstaende/Probe"));
  ASSERT_TRUE(spielstand->LadeVon("Probe")) << LiesDatei("Protokoll.log");
  Laufe(10, 33);
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    ASSERT_TRUE(SchreibeBildAlsPaar(bilder[i], "Spielstaende/Probe"));
    PruefeNeuesSpielStatt(faelle[i].name, faelle[i].grund);
  }
}

// The bounds are the game's own: a station with two bridges a direction, a port with three
// airships under way, the enemy's speeds the launcher offers and a world of as many ports
// as placement builds
// pass the check.
TEST_F(Ablehnungen, WasDasSpielSchreibtGehtDurch) {
  const SPIELBILD gut = SchreibeSpiel();
  const std::vector<std::pair<const char*, std::function<void(SPIELBILD&)>>> faelle = {
      {"so viele Verbindungen wie erlaubt",
       [](SPIELBILD& bild) {
         const int32_t id = FuegeKopienEin(bild, TYP_BAHNHOF, BRUECKEN_MAX);
         ErsetzeIds(TYP_BAHNHOF, "verbundene Bahnh\xF6" "fe", Ids(id, BRUECKEN_MAX))(bild);
       }},
      {"drei Luftschiffe",
       [](SPIELBILD& bild) {
         const std::size_t schiff = FindeSatz(bild, TYP_LSCHIFF);
         const int32_t erstes = HoleInt32(bild.saetze, schiff);
         const int32_t hafen = HoleInt32(bild.saetze, schiff + 100);
         const int32_t id = FuegeKopienEin(bild, TYP_LSCHIFF, 2);
         ErsetzeIds(TYP_LHAFEN, "Luftschiffe", {erstes, id, id + 1}, hafen)(bild);
       }},
      {"ProvGeschw 5", MitProvGeschw(5)},
      {"ProvGeschw 40", MitProvGeschw(40)},
      {"so viele Luftschiffhaefen, wie das Spiel baut", [](SPIELBILD& bild) { FuegeKopienEin(bild, TYP_LHAFEN, LHAFEN_MAX - ZaehleHaefen(bild)); }},
  };
  for (const auto& [name, mache] : faelle) {
    SPIELBILD bild = gut;
    mache(bild);
    SPIELDATEN daten;
    std::string fehler;
    EXPECT_TRUE(LiesSpiel(bild, daten, fehler)) << name << ": " << fehler;
  }
}

// A world at the bound of airship ports saves and loads with every port. The factory makes
// no port beyond it outside a load; one more, made as a load would make it, is not saved:
// one log line, the pair on the disk as it was, the sign shown.
TEST_F(SpielstandGrenzen, HaefenBisZurGrenzeWerdenGespeichertUndGeladen) {
  // Land on the lowest layer with a site two fields apart for each port.
  int32_t seite = 2;
  while ((seite / 2) * (seite / 2) <= LHAFEN_MAX) seite += 2;
  objektliste->Leere();
  const std::vector<std::string> land(seite, std::string(seite, '#')), himmel(seite, std::string(seite, '.'));
  BaueTestebenen({land, himmel, himmel});
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  const BYTES satz = LiesRoh("Spielstaende/Probe.tsz");
  const BYTES liste = LiesRoh("Spielstaende/Probe.tlz");
  int32_t platz = 0;
  const auto Neu = [&] {
    const int32_t x = 2 * (platz % (seite / 2)), y = 2 * (platz / (seite / 2));
    ++platz;
    return dynamic_cast<LHAFEN*>(objektliste->Erzeuge(TYP_LHAFEN, x, y, 0, PLATZIERUNG::KEINE));
  };
  for (int32_t i = 0; i < LHAFEN_MAX; ++i) ASSERT_NE(Neu(), nullptr);
  ASSERT_EQ(Neu(), nullptr);
  spielstand->wirdGeladen = true;
  LHAFEN* zuviel = Neu();
  spielstand->wirdGeladen = false;
  ASSERT_EQ(AlleVon<LHAFEN>().size(), static_cast<std::size_t>(LHAFEN_MAX + 1));
  EntferneProtokoll();
  DrueckeTaste(SDLK_s);
  Laufe(1);
  std::vector<std::string> zeilen;
  for (const std::string& z : ProtokollZeilen())
    if (z.find("Spielstand") != std::string::npos) zeilen.push_back(z);
  ASSERT_EQ(zeilen.size(), 1u) << LiesDatei("Protokoll.log");
  EXPECT_EQ(zeilen[0], "Spielstand nicht gespeichert: Spielstaende/Probe: " + std::to_string(LHAFEN_MAX + 1) +
                           " Luftschiffh\xE4" "fen, h\xF6" "chstens " + std::to_string(LHAFEN_MAX));
  EXPECT_TRUE(LiesRoh("Spielstaende/Probe.tsz") == satz);
  EXPECT_TRUE(LiesRoh("Spielstaende/Probe.tlz") == liste);
  SpieleBild();
  EXPECT_NE(anzeige->GibZeichenstand().speicherschild.w, 0);
  // Each port's partners go with it, so that the ports are removed without a walk of
  // every pair (here and at the end).
  const auto OhnePartner = [] {
    for (LHAFEN* hafen : AlleVon<LHAFEN>()) hafen->partner.clear();
  };
  OhnePartner();
  objektliste->Entferne(zuviel);
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  ASSERT_TRUE(spielstand->LadeVon("Probe")) << LiesDatei("Protokoll.log");
  EXPECT_EQ(AlleVon<LHAFEN>().size(), static_cast<std::size_t>(LHAFEN_MAX));
  EXPECT_EQ(objektliste->ZaehleTyp(TYP_LHAFEN), LHAFEN_MAX);
  OhnePartner();
}

// ---- memory running out while the checked save's world is built ----

// Where the load's fault hook makes the memory run out, and what it found there.
LADESCHRITT stoerschritt = LADESCHRITT::KARTE;
std::size_t stoernummer = 0;
bool gestoert = false;
const unsigned int NEUE_SAAT = SPIELEINSTELLUNGEN().saat;  // the seed of the test's start without a save

// An object with its serial number, which tells it from a later one at the same address.
using LEBENDES = std::pair<const BASISOBJEKT*, uint64_t>;

std::vector<LEBENDES> AlleObjekte() {
  std::vector<LEBENDES> alle;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (const BASISOBJEKT* o : objektliste->GibSortierteListe(z)) alle.emplace_back(o, o->GibSeriennummer());
  return alle;
}

// What the load had built of the save when the memory ran out (the old world is gone by then).
std::vector<LEBENDES> halbGebaut;

bool Stoere(LADESCHRITT schritt, std::size_t nummer) {
  if (schritt != stoerschritt || nummer != stoernummer) return false;
  gestoert = true;
  halbGebaut = AlleObjekte();
  // The new world draws its map from where the test's start without a save drew it.
  SetzeZufall(NEUE_SAAT);
  return true;
}

std::string Pruefsumme(const uint8_t* anfang, const uint8_t* ende) {
  uint64_t h = 14695981039346656037ull;
  for (const uint8_t* p = anfang; p < ende; ++p) h = (h ^ *p) * 1099511628211ull;
  char text[40];
  std::snprintf(text, sizeof text, "%zu Bytes, %016llx", static_cast<std::size_t>(ende - anfang),
                static_cast<unsigned long long>(h));
  return text;
}

std::string Text(const WARENMENGE& waren) {
  std::string text;
  for (int32_t w = 0; w < WARENANZAHL; ++w) text += std::to_string(waren[w]) + " ";
  return text;
}

// The game as a load sets it and as a start without a save leaves it: the save it would
// write, section by section (map and islands, fields, objects, strategy map with its
// stocks and ids, clock and the enemy's speed), and what lies beside it.
std::vector<std::pair<std::string, std::string>> Zustand() {
  const SPIELBILD bild = SchreibeSpiel();
  const ABSCHNITTE a = Vermiss(bild.saetze);
  const uint8_t* s = bild.saetze.data();
  const STRATMOD::WELTKARTE& w = *weltkarte;
  return {
      {"Karte und Inseln", Pruefsumme(s, s + a.felder)},
      {"Felder", Pruefsumme(s + a.felder, s + a.objekte)},
      {"Objekte", std::to_string(a.objektzahl) + " Objekte, " + Pruefsumme(s + a.objekte, s + a.strategie)},
      {"Strategiekarte", Pruefsumme(s + a.strategie, s + a.uhr)},
      {"Spielzeit", Pruefsumme(s + a.uhr, s + bild.saetze.size())},
      {"Listendatei", Pruefsumme(bild.listen.data(), bild.listen.data() + bild.listen.size())},
      {"Waffenvorrat", std::to_string(w.Waffenvorrat)},
      {"Munitionsvorrat", std::to_string(w.Munitionsvorrat)},
      {"naechsteId", std::to_string(w.naechsteId)},
      {"reserviert1/2", std::to_string(w.reserviert1) + " " + std::to_string(w.reserviert2)},
      {"Schlachten", std::to_string(w.schlachten.size())},
      {"Auswahl und Menues", std::to_string(w.erstgewaehlt != nullptr) + std::to_string(w.zweitgewaehlt != nullptr) +
                                 std::to_string(w.schlachtmenu != nullptr) + std::to_string(w.ausbildungsmenu != nullptr)},
      {"provinztakt", std::to_string(STRATMOD::provinztakt)},
      {"ProvGeschw", std::to_string(spielstand->ProvGeschw)},
      {"spielzeit, reserviert", std::to_string(spielstand->spielzeit) + " " + std::to_string(spielstand->reserviert)},
      {"wirdGeladen", std::to_string(spielstand->wirdGeladen)},
      {"Treibstoff", std::to_string(Treibstoff)},
      {"depotlager", Text(depotlager)},
      {"andieFront", Text(andieFront)},
      {"geladenekatapulte", std::to_string(geladenekatapulte)},
      {"Ladetabellen", std::to_string(ladetabelle.size()) + " " + std::to_string(ladeids.IstLeer())},
  };
}

// Stocks, counters and ids apart from those of a new game, in the running game.
void SetzeAlleWerte(int32_t wert) {
  weltkarte->Waffenvorrat = wert;
  weltkarte->Munitionsvorrat = wert + 1;
  weltkarte->reserviert1 = wert + 2;
  weltkarte->erstgewaehlt = weltkarte->provinzen.begin()->second;
  STRATMOD::provinztakt = wert + 3;
  spielstand->ProvGeschw = 5 + wert / 100 * 3;
  spielstand->spielzeit = wert + 4;
  spielstand->reserviert = wert + 5;
  Treibstoff = wert % 90;
  depotlager[WAFFE] = wert + 6;
  andieFront[MUNITION] = wert + 7;
}

// The memory runs out while the checked save's world is built, when the running world is
// replaced already: at every step of the build that it can reach, in play ("l") and at
// start-up. Each time: one log line, the pair moved aside whole, and a new game that is the
// game of a start without a save (the same seed) in every section of its save and in every
// value beside it. No object of the refused save, nor of the game before it, is left. The
// new game plays on and saves.
TEST_F(SpielstandGrenzen, ZuWenigSpeicherBeimAufbauGibtEinNeuesSpiel) {
  const auto neu = Zustand();
  // A save that sets everything a load can: a settlement with its settlers and roads, a
  // loaded catapult, a battle, stocks and counters of its own.
  const SIEDLUNG siedlung = BaueSiedlung();
  ASSERT_NE(siedlung.hq, nullptr);
  const POSITION platz = SucheBauplatz(siedlung.hq->GibFeld(), GibTypdaten(TYP_KATA).groesse);
  ASSERT_GE(platz.x, 0);
  auto* katapult = dynamic_cast<KATA*>(objektliste->Erzeuge(TYP_KATA, platz.x, platz.y, platz.z, PLATZIERUNG::KEINE));
  ASSERT_NE(katapult, nullptr);
  katapult->ladung = LADUNG_MAX;
  geladenekatapulte += 1;
  Laufe(10, 33);
  STRATMOD::PROVINZ& angreifer = *weltkarte->provinzen.at(0);
  ASSERT_TRUE(weltkarte->StarteAngriff(weltkarte->GarnisonVon(angreifer), *weltkarte->provinzen.at(angreifer.Nachbarn[0]),
                                       1, 0, 0, 5));
  SetzeAlleWerte(700);
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  const SPIELBILD gespeichert = LiesGespeichert("Probe");
  SPIELDATEN d;
  std::string fehler;
  ASSERT_TRUE(LiesSpiel(gespeichert, d, fehler)) << fehler;
  ASSERT_EQ(d.schlachten.size(), 1u);
  std::size_t nachKatapult = 0;
  while (nachKatapult < d.objekte.size() && LeseKopf(d.objekte[nachKatapult]).typ != TYP_KATA) ++nachKatapult;
  ASSERT_LT(++nachKatapult, d.objekte.size());

  struct STELLE {
    const char* name;
    LADESCHRITT schritt;
    std::size_t nummer;
  } stellen[] = {
      {"Karte", LADESCHRITT::KARTE, 0},
      {"Inseln", LADESCHRITT::INSEL, d.inseln.size() - 1},
      {"Felder", LADESCHRITT::FELD, d.felder.size() / 2},
      {"Objekt nach dem geladenen Katapult", LADESCHRITT::OBJEKTDATEN, nachKatapult},
      {"letztes Objekt", LADESCHRITT::OBJEKT, d.objekte.size() - 1},
      {"Verknuepfungen", LADESCHRITT::VERKNUEPFUNG, d.objekte.size() / 2},
      {"Truppen", LADESCHRITT::TRUPPEN, d.truppen.size() - 1},
      {"Provinzen", LADESCHRITT::PROVINZ, d.provinzen.size() - 1},
      {"Schlacht", LADESCHRITT::SCHLACHT, 0},
  };
  const char* grund = "Spielstand Spielstaende/Probe nicht geladen: zu wenig Speicher beim Aufbau der Welt; neues Spiel";
  for (const bool beimStart : {false, true})
    for (const STELLE& stelle : stellen) {
      SCOPED_TRACE(std::string(beimStart ? "beim Start, " : "im Spiel, ") + stelle.name);
      ASSERT_TRUE(SchreibeBildAlsPaar(gespeichert, "Spielstaende/Probe"));
      stoerschritt = stelle.schritt;
      stoernummer = stelle.nummer;
      gestoert = false;
      halbGebaut.clear();
      ladeStoerung = Stoere;
      std::vector<LEBENDES> alt;
      if (beimStart) {
        StarteNeu();
      } else {
        SetzeAlleWerte(300);
        alt = AlleObjekte();
        EntferneProtokoll();
        spielstand->Lade();
      }
      ladeStoerung = nullptr;
      ASSERT_TRUE(gestoert);
      const std::vector<std::string> zeilen = Ladefehlerzeilen();
      ASSERT_EQ(zeilen.size(), 1u) << LiesDatei("Protokoll.log");
      EXPECT_EQ(zeilen[0], grund);
      EXPECT_FALSE(std::filesystem::exists("Spielstaende/Probe.tsz"));
      for (const char* datei : {"Spielstaende/Probe.tsz.kaputt", "Spielstaende/Probe.tlz.kaputt"}) {
        EXPECT_TRUE(std::filesystem::exists(datei)) << datei;
        std::filesystem::remove(datei);
      }
      const auto jetzt = Zustand();
      ASSERT_EQ(jetzt.size(), neu.size());
      for (std::size_t i = 0; i < neu.size(); ++i) EXPECT_EQ(jetzt[i].second, neu[i].second) << jetzt[i].first;
      if (stelle.schritt >= LADESCHRITT::OBJEKTDATEN) EXPECT_GT(halbGebaut.size(), nachKatapult);
      for (const std::vector<LEBENDES>* objekte : {&halbGebaut, &alt}) {
        std::size_t uebrig = 0;
        for (const auto& [objekt, nummer] : *objekte) uebrig += IstLebendig(objekt, nummer);
        EXPECT_EQ(uebrig, 0u) << (objekte == &alt ? "aus dem Spiel davor" : "aus dem abgelehnten Spielstand");
      }
      Laufe(10, 33);
      EXPECT_FALSE(beenden);
      ASSERT_TRUE(spielstand->SpeichereNach("Neu"));
      EXPECT_TRUE(spielstand->LadeVon("Neu")) << LiesDatei("Protokoll.log");
    }
}

}  // namespace
