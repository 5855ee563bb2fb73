// Saving and loading whole games: the round trip on a running world, damaged files that
// must leave the game as it was, and saves that fail or are cut off.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/baum.h"
#include "hilfe/spiel.h"
#include "hilfe/wirtschaft.h"
#include "savegame/kompression.h"
#include "savegame/spieldatei.h"
#include "savegame/spielpaar.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

using BYTES = std::vector<uint8_t>;

BYTES Entpacke(const std::string& pfad) {
  BYTES daten;
  std::string fehler;
  EXPECT_TRUE(LiesKomprimiert(pfad, daten, fehler)) << pfad << ": " << fehler;
  return daten;
}

BYTES LiesRoh(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return BYTES(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void SchreibeRoh(const std::string& pfad, const BYTES& daten) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
}

void SetzeInt32(BYTES& b, std::size_t stelle, int32_t wert) {
  for (int i = 0; i < 4; ++i) b[stelle + i] = static_cast<uint8_t>(static_cast<uint32_t>(wert) >> (8 * i));
}
int32_t HoleInt32(const BYTES& b, std::size_t stelle) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[stelle + i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// Where the sections of a record file begin.
struct ABSCHNITTE {
  std::size_t inseln, felder, objekte, strategie, truppen, provinzen, schlachten, uhr;
  int32_t inselzahl, objektzahl;
};
ABSCHNITTE Vermiss(const BYTES& s) {
  ABSCHNITTE a{};
  const int64_t felder = int64_t{HoleInt32(s, 0)} * HoleInt32(s, 4) * HoleInt32(s, 8);
  a.inseln = 12;
  a.inselzahl = HoleInt32(s, a.inseln);
  a.felder = a.inseln + 4 + 24 * static_cast<std::size_t>(a.inselzahl);
  a.objekte = a.felder + 12 * static_cast<std::size_t>(felder);
  a.objektzahl = HoleInt32(s, a.objekte);
  a.strategie = a.objekte + 4 + 216 * static_cast<std::size_t>(a.objektzahl);
  a.truppen = a.strategie + 24;
  a.provinzen = a.truppen + 4 + 16 * static_cast<std::size_t>(HoleInt32(s, a.truppen));
  a.schlachten = a.provinzen + 4 + 40 * static_cast<std::size_t>(HoleInt32(s, a.provinzen));
  a.uhr = a.schlachten + 4 + 16 * static_cast<std::size_t>(HoleInt32(s, a.schlachten));
  return a;
}

class Spielstaende : public SpielTest {
 protected:
  // A world with work in it: the generated islands with trees and rocks, a battle on the
  // strategy map, stocks and the clock moved on.
  void MacheBetrieb() {
    Laufe(20, 33);
    using namespace STRATMOD;
    for (auto& [id, provinz] : weltkarte->provinzen) {
      if (provinz->Besitzer != 1) continue;
      for (int32_t n : provinz->Nachbarn) {
        PROVINZ* ziel = weltkarte->GibProvinz(n);
        if (ziel && ziel->Besitzer != 1 &&
            weltkarte->StarteAngriff(weltkarte->GarnisonVon(*provinz), *ziel, 1, 1, 1, 5))
          break;
      }
      if (!weltkarte->schlachten.empty()) break;
    }
    ASSERT_FALSE(weltkarte->schlachten.empty());
    weltkarte->Waffenvorrat = 37;
    weltkarte->provinzen.begin()->second->Material = 12.75;
    spielstand->spielzeit = 123456;
    Laufe(3, 33);
  }

  SPIELBILD Speichere(const std::string& name) {
    EXPECT_TRUE(spielstand->SpeichereNach(name));
    return {Entpacke("Spielstaende/" + name + ".tsz"), Entpacke("Spielstaende/" + name + ".tlz")};
  }
};

// The bytes of rows that a class writes but does not take back (a rock's work left and
// picture counter) are set to 0, so two saves can be compared.
void BlendeAus(BYTES& s) {
  const ABSCHNITTE a = Vermiss(s);
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    const std::size_t satz = a.objekte + 4 + 216 * static_cast<std::size_t>(i);
    if (HoleInt32(s, satz + 32) != TYP_FELS) continue;
    for (const SATZFELD& feld : FelsSatz().Felder())
      if (!feld.geladen && feld.offset >= 36)
        std::fill_n(s.begin() + static_cast<std::ptrdiff_t>(satz + feld.offset), GibBreite(feld.typ), 0);
  }
}

TEST_F(Spielstaende, SpeichernLadenSpeichernGibtDieselbenBytes) {
  MacheBetrieb();
  SPIELBILD erst = Speichere("Rund");
  const std::size_t objekte = objektliste->GibAnzahl();
  const std::size_t schlachten = weltkarte->schlachten.size();
  ASSERT_TRUE(spielstand->LadeVon("Rund"));
  EXPECT_FALSE(spielstand->wirdGeladen);
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);
  EXPECT_EQ(weltkarte->schlachten.size(), schlachten);
  EXPECT_EQ(weltkarte->Waffenvorrat, 37);
  EXPECT_EQ(spielstand->spielzeit, 123456);
  SPIELBILD zweit = Speichere("Rund2");
  BlendeAus(erst.saetze);
  BlendeAus(zweit.saetze);
  EXPECT_EQ(erst.saetze, zweit.saetze);
  EXPECT_EQ(erst.listen, zweit.listen);

  // The sizes of the sections add up as the format says, and ids run from 1.
  const ABSCHNITTE a = Vermiss(erst.saetze);
  EXPECT_EQ(a.uhr + 8, erst.saetze.size());
  EXPECT_EQ(HoleInt32(erst.saetze, a.provinzen), 18);
  EXPECT_EQ(HoleInt32(erst.saetze, a.objekte + 4), 1) << "the first object's saved id";
  EXPECT_GT(erst.listen.size(), static_cast<std::size_t>(a.inselzahl) * 6 * 76)
      << "six goods tables per island, then the neighbour lists";
  // The game plays on after the load and saves again.
  Laufe(30, 33);
  EXPECT_TRUE(spielstand->SpeichereNach("Rund3"));
}

TEST_F(Spielstaende, SpeichernLaesstKeineArbeitsdateienZurueck) {
  spielstand->Speichere(false);
  spielstand->Speichere(true);
  std::vector<std::string> namen;
  for (const auto& eintrag : std::filesystem::directory_iterator("Spielstaende"))
    namen.push_back(eintrag.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"Autosave.tlz", "Autosave.tsz", "Probe.tlz", "Probe.tsz"}));
}

TEST_F(Spielstaende, EinSpielnameDerKeinerIstWirdNichtGespeichert) {
  for (const char* name : {"", "../weg", "a\\b"}) {
    spielstand->SpielName = name;
    EntferneProtokoll();
    spielstand->Speichere(false);
    EXPECT_EQ(ProtokollZeilen().size(), 1u) << name;
    EXPECT_TRUE(std::filesystem::is_empty("Spielstaende")) << name;
  }
}

// One damaged pair per case; the load must refuse it with one log line and leave the
// running game exactly as it was.
struct SCHADEN {
  const char* name;
  std::function<void(BYTES& saetze, BYTES& listen)> mache;
};

TEST_F(Spielstaende, BeschaedigteDateienLassenDasSpielUnveraendert) {
  MacheBetrieb();
  const SPIELBILD gut = Speichere("Gut");
  const ABSCHNITTE a = Vermiss(gut.saetze);
  const std::size_t objekt = a.objekte + 4;  // the first object record
  const std::size_t provinz = a.provinzen + 4;
  const std::size_t nachbarn = static_cast<std::size_t>(a.inselzahl) * 6 * 76;
  auto Kuerze = [](std::size_t laenge) { return [laenge](BYTES& s, BYTES&) { s.resize(laenge); }; };
  auto Int = [](std::size_t stelle, int32_t wert) {
    return [stelle, wert](BYTES& s, BYTES&) { SetzeInt32(s, stelle, wert); };
  };
  auto Double = [](std::size_t stelle, double wert) {
    return [stelle, wert](BYTES& s, BYTES&) { std::memcpy(&s[stelle], &wert, 8); };
  };
  const std::vector<SCHADEN> faelle = {
      {"leer", Kuerze(0)},
      {"nach der Groesse", Kuerze(a.inseln)},
      {"nach den Inseln", Kuerze(a.felder)},
      {"mitten in den Feldern", Kuerze(a.felder + 100)},
      {"nach den Feldern", Kuerze(a.objekte)},
      {"mitten im Objekt", Kuerze(objekt + 100)},
      {"nach den Objekten", Kuerze(a.strategie)},
      {"nach den Truppen", Kuerze(a.provinzen)},
      {"nach den Provinzen", Kuerze(a.schlachten)},
      {"vor der Uhr", Kuerze(a.uhr)},
      {"mitten in der Uhr", Kuerze(a.uhr + 5)},
      {"Listendatei leer", [](BYTES&, BYTES& l) { l.clear(); }},
      {"Listendatei halb", [](BYTES&, BYTES& l) { l.resize(l.size() / 2); }},
      {"Karte 0 breit", Int(0, 0)},
      {"Inselzahl -1", Int(a.inseln, -1)},
      {"Objektzahl -1", Int(a.objekte, -1)},
      {"Truppenzahl -1", Int(a.truppen, -1)},
      {"Inselebene 7", Int(a.inseln + 4 + 4, 7)},
      {"unbekannte Insel", Int(a.felder + 4, 99999)},
      {"Typ 0", Int(objekt + 32, 0)},
      {"Typ 32", Int(objekt + 32, 32)},
      {"Id 0", Int(objekt, 0)},
      {"Position NaN", Double(objekt + 8, std::nan(""))},
      {"ausserhalb der Karte", Double(objekt + 16, 5000.0)},
      {"17 Provinzen", Int(a.provinzen, 17)},
      {"Besitzer 2", Int(provinz + 28, 2)},
      {"fehlende Garnison", Int(provinz + 32, 999)},
      {"naechsteId 0", Int(a.strategie + 8, 0)},
      {"leere Nachbarliste", [nachbarn](BYTES&, BYTES& l) { SetzeInt32(l, nachbarn, 0); }},
      {"Nachbar unbekannt", [nachbarn](BYTES&, BYTES& l) { SetzeInt32(l, nachbarn + 4, 77); }},
      {"Schlacht ohne Angreifer", Int(a.schlachten + 4 + 4, 999)},
      {"Spielzeit negativ", Int(a.uhr, -5)},
  };
  const SPIELBILD vorher = Speichere("Vorher");
  for (const SCHADEN& fall : faelle) {
    SPIELBILD bild = gut;
    fall.mache(bild.saetze, bild.listen);
    std::string fehler;
    ASSERT_TRUE(SchreibeKomprimiert("Spielstaende/Kaputt.tsz", bild.saetze, fehler));
    ASSERT_TRUE(SchreibeKomprimiert("Spielstaende/Kaputt.tlz", bild.listen, fehler));
    EntferneProtokoll();
    EXPECT_FALSE(spielstand->LadeVon("Kaputt")) << fall.name;
    const auto zeilen = ProtokollZeilen();
    ASSERT_EQ(zeilen.size(), 1u) << fall.name;
    EXPECT_NE(zeilen[0].find("Spielstaende/Kaputt"), std::string::npos) << zeilen[0];
    const SPIELBILD nachher = Speichere("Nachher");
    EXPECT_TRUE(nachher.saetze == vorher.saetze && nachher.listen == vorher.listen) << fall.name;
  }

  // Damage to the compressed files themselves.
  const BYTES gz = LiesRoh("Spielstaende/Gut.tsz");
  const std::vector<std::pair<const char*, BYTES>> gzfaelle = {
      {"gzip gekuerzt", BYTES(gz.begin(), gz.begin() + static_cast<std::ptrdiff_t>(gz.size() / 2))},
      {"gzip ohne Ende", BYTES(gz.begin(), gz.end() - 4)},
      {"Pruefsumme falsch", [&] { BYTES b = gz; b.at(b.size() - 6) ^= 0x55; return b; }()},
      {"Byte gekippt", [&] { BYTES b = gz; b.at(b.size() / 2) ^= 0x10; return b; }()},
      {"kein gzip", gut.saetze},
  };
  std::filesystem::copy_file("Spielstaende/Gut.tlz", "Spielstaende/Kaputt.tlz",
                             std::filesystem::copy_options::overwrite_existing);
  for (const auto& [name, bytes] : gzfaelle) {
    SchreibeRoh("Spielstaende/Kaputt.tsz", bytes);
    EntferneProtokoll();
    EXPECT_FALSE(spielstand->LadeVon("Kaputt")) << name;
    EXPECT_EQ(ProtokollZeilen().size(), 1u) << name;
    const SPIELBILD nachher = Speichere("Nachher");
    EXPECT_TRUE(nachher.saetze == vorher.saetze && nachher.listen == vorher.listen) << name;
  }
  std::filesystem::remove("Spielstaende/Kaputt.tlz");
  SchreibeRoh("Spielstaende/Kaputt.tsz", gz);
  EntferneProtokoll();
  EXPECT_FALSE(spielstand->LadeVon("Kaputt")) << "list file missing";
  EXPECT_EQ(ProtokollZeilen().size(), 1u);
}

// A save that cannot be completed leaves the last good pair as it was and no working file.
TEST_F(Spielstaende, EinMisslungenesSpeichernLaesstDenAltenStand) {
  const SPIELBILD alt = Speichere("Probe");
  const BYTES altSatz = LiesRoh("Spielstaende/Probe.tsz");
  const BYTES altListe = LiesRoh("Spielstaende/Probe.tlz");
  Laufe(10, 33);
  spielstand->spielzeit += 1000;
  // The record file cannot be created (its name is taken by a folder), then the list file
  // meets a full disk.
  for (int fall = 0; fall < 2; ++fall) {
    if (fall == 0) std::filesystem::create_directory("Spielstaende/Probe.tsz.neu");
    else std::filesystem::create_symlink("/dev/full", "Spielstaende/Probe.tlz.neu");
    EntferneProtokoll();
    EXPECT_FALSE(spielstand->SpeichereNach("Probe")) << fall;
    const auto zeilen = ProtokollZeilen();  // the progress texts, then the one failure
    ASSERT_FALSE(zeilen.empty());
    EXPECT_NE(zeilen.back().find("Spielstaende/Probe.t"), std::string::npos) << zeilen.back();
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                            [](const std::string& z) { return z.find("nicht gespeichert") != std::string::npos; }),
              1) << fall;
    EXPECT_EQ(LiesRoh("Spielstaende/Probe.tsz"), altSatz) << fall;
    EXPECT_EQ(LiesRoh("Spielstaende/Probe.tlz"), altListe) << fall;
    std::filesystem::remove("Spielstaende/Probe.tsz.neu");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("Spielstaende/Probe.tlz.neu")));
  }
}

// The process killed while saving, at 100 random points over the length of a save on a
// busy world (a settlement at work, a battle under way): after the clean-up that every
// start does, no working file is left, and the pair loads whole as the previous save or
// the new one. Each save marks both of its files with one number (the game clock in the
// record file, a sky island's stock in the list file), so a pair of two saves shows.
TEST_F(Spielstaende, EinAbgebrochenesSpeichernLaesstDenAltenStandLadbar) {
  MacheBetrieb();
  ASSERT_TRUE(BaueSiedlung().hq);
  Laufe(200, 33);
  const auto markiere = [](int32_t zahl) {
    spielstand->spielzeit = zahl;
    karte->ebenen[0]->Himmel()->vorrat[0].menge[1] = zahl;
  };
  // The longest of a few saves.
  int64_t dauer = 0;
  for (int32_t n = 3; n >= 1; --n) {
    markiere(n);
    const auto anfang = std::chrono::steady_clock::now();
    ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
    dauer = std::max<int64_t>(dauer, std::chrono::duration_cast<std::chrono::microseconds>(
                                         std::chrono::steady_clock::now() - anfang).count());
  }
  std::minstd_rand zufall(4711);
  int32_t vorige = 1;
  int neue = 0;
  for (int runde = 1; runde <= 100; ++runde) {
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      close(rohr[0]);
      for (int32_t n = 1;; ++n) {
        markiere(runde * 1000 + n);
        if (n == 1 && write(rohr[1], "s", 1) != 1) _exit(1);
        spielstand->SpeichereNach("Probe");
      }
    }
    // Anywhere in the first two saves of the child.
    close(rohr[1]);
    char zeichen = 0;
    ASSERT_EQ(read(rohr[0], &zeichen, 1), 1);
    close(rohr[0]);
    usleep(static_cast<useconds_t>(zufall() % static_cast<unsigned>(2 * dauer + 1)));
    kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);

    VollendeAllePaare("Spielstaende/");
    for (const auto& datei : std::filesystem::directory_iterator("Spielstaende")) {
      const std::string name = datei.path().filename().string();
      EXPECT_TRUE(name == "Probe.tsz" || name == "Probe.tlz") << runde << ": " << name;
    }
    ASSERT_TRUE(spielstand->LadeVon("Probe")) << runde;
    const int32_t zahl = spielstand->spielzeit;
    ASSERT_EQ(karte->ebenen[0]->Himmel()->vorrat[0].menge[1], zahl) << runde;
    EXPECT_TRUE(zahl == vorige || zahl / 1000 == runde) << runde << ": " << zahl;
    neue += zahl != vorige;
    vorige = zahl;
  }
  // Both sides of the race were met: some kills came before the new pair was in place.
  EXPECT_GT(neue, 0);
  EXPECT_LT(neue, 100);
}

}  // namespace

namespace {

// "s" saves under the game's name and "l" brings that state back, after the world moved on.
TEST_F(Spielstaende, TastenSpeichernUndLaden) {
  Laufe(5, 33);
  spielstand->spielzeit = 5000;
  DrueckeTaste(SDLK_s);
  Laufe(1, 33);
  ASSERT_TRUE(std::filesystem::exists("Spielstaende/Probe.tsz"));
  const std::size_t objekte = objektliste->GibAnzahl();
  weltkarte->Waffenvorrat = 999;
  spielstand->spielzeit = 90000;
  DrueckeTaste(SDLK_l);
  Laufe(1, 0);
  EXPECT_EQ(weltkarte->Waffenvorrat, 10);
  EXPECT_LT(spielstand->spielzeit, 90000);
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);
  EXPECT_FALSE(spielstand->wirdGeladen);
}

}  // namespace
