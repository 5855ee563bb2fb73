// Saving and loading whole games: the round trip on a running world, damaged files that
// must leave the game as it was, and saves that fail or are cut off.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/baum.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "savegame/kompression.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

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
    return LiesGespeichert(name);
  }
};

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
  EXPECT_EQ(a.uhr + 8 + 8, erst.saetze.size()) << "the clock, then the fuel";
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
  PruefeSchaeden(gut, faelle);
  const SPIELBILD vorher = Speichere("Vorher");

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

// The process killed while saving, at varying points: the previous save still loads.
TEST_F(Spielstaende, EinAbgebrochenesSpeichernLaesstDenAltenStandLadbar) {
  MacheBetrieb();
  ASSERT_TRUE(spielstand->SpeichereNach("Probe"));
  for (int warte = 0; warte < 8; ++warte) {
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      for (;;) spielstand->SpeichereNach("Probe");
    }
    usleep(static_cast<useconds_t>(3000 + warte * 7000));
    kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(spielstand->LadeVon("Probe")) << warte;
  }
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
