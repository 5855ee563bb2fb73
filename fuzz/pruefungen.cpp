/*
 * Turns raw bytes into files on disk, lets the game's or launcher's own reader open them, and then
 * compares the resulting objects and the folder tree with what is allowed. Findings are appended
 * to one string, so a single run can report several broken rules, and an empty string means none.
 * All paths are relative and the names fixed, so two checks must not run in the same folder at
 * once. The save check also works on the game's globals: it builds a small base game once, loads
 * over it, and puts it back after a load that succeeded.
 */
#include "fuzz/pruefungen.h"

#include <strings.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/start/aufbau.h"
#include "display/musik.h"
#include "launcher/konfig.h"
#include "launcher/spielstandliste.h"
#include "platform/datei.h"
#include "platform/zufall.h"
#include "savegame/archiv.h"
#include "savegame/kompression.h"
#include "savegame/konfigdatei.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace fs = std::filesystem;

// PruefeSpielstand has two overloads; the PRUEFUNG type of the field selects the one without the
// geladen argument.
const FUZZZIEL FUZZZIELE[6] = {
    {"konfig_spiel", PruefeKonfigSpiel},       {"konfig_starter", PruefeKonfigStarter},
    {"spielstandliste", PruefeSpielstandliste}, {"archiv", PruefeArchiv},
    {"musikliste", PruefeMusikliste},           {"spielstand", PruefeSpielstand},
};

namespace {

// Replaces an existing file completely and creates missing parent folders first, so callers can
// name "Ton/Tag.txt" in an empty folder. A bare name such as "Konfig.cfg" has no parent, hence the
// test for an empty path.
void SchreibeBytes(const std::string& pfad, const void* daten, std::size_t groesse) {
  const fs::path ordner = fs::path(pfad).parent_path();
  if (!ordner.empty()) fs::create_directories(ordner);
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(static_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
}

// A file that cannot be opened reads as "", the same as an empty one. The archive and log checks
// build on this: a deleted archive differs from its remembered content, and a log that was never
// written simply holds no messages.
std::string LiesBytes(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// Everything below the current folder, files and folders, relative and sorted.
std::vector<std::string> Baum() {
  std::vector<std::string> namen;
  for (const auto& eintrag : fs::recursive_directory_iterator("."))
    namen.push_back(fs::relative(eintrag.path(), ".").string() + (eintrag.is_directory() ? "/" : ""));
  // Directory iteration has no fixed order; sorting lets callers compare two snapshots, or a
  // snapshot and a literal list, with a plain ==.
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The lines of a file as every reader cuts them: at '\n', a '\r' before it dropped.
std::vector<std::string> Zeilen(const uint8_t* daten, std::size_t groesse) {
  // Starting with one line means even empty input yields one empty line, and a final newline
  // leaves an empty last one: "a\r\nb\n" becomes "a", "b" and "".
  std::vector<std::string> zeilen(1);
  for (std::size_t i = 0; i < groesse; ++i) {
    if (daten[i] == '\n')
      zeilen.emplace_back();
    else
      zeilen.back() += static_cast<char>(daten[i]);
  }
  // Just one '\r' goes per line, so "a\r\r\n" keeps one and becomes "a\r". The last line is
  // treated alike even when no newline ends it.
  for (std::string& zeile : zeilen)
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeilen;
}

std::string OhneWagenruecklauf(std::string text) {
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

// A name as the readers promise it: no longer than a reader takes, on one line.
std::string PruefeName(const char* was, const std::string& name) {
  // The length counts bytes and may equal the limit. A name that is too long is reported for that
  // alone, without looking for a newline.
  if (name.size() > KONFIGDATEI::NAME_LAENGE) return std::string(was) + " hat " + std::to_string(name.size()) + " Zeichen";
  if (name.find('\n') != std::string::npos) return std::string(was) + " enth\xE4lt ein Zeilenende";
  return "";
}

void Entferne(std::initializer_list<const char*> pfade) {
  // The error code overload keeps cleanup from throwing; a path that does not exist, such as a log
  // nobody wrote, is no error. Folders go with their contents.
  std::error_code egal;
  for (const char* pfad : pfade) fs::remove_all(pfad, egal);
}

}  // namespace

std::string PruefeKonfigSpiel(const uint8_t* daten, std::size_t groesse) {
  SchreibeBytes("Konfig.cfg", daten, groesse);
  std::string fehler;
  {
    SPIELSTAND s;
    // Names are tested before PruefeEinstellungen as well as after it, because a fallback put in
    // by that call could hide an overlong or two-line name from the reader.
    fehler = PruefeName("SpielName", s.SpielName) + PruefeName("GrafikName", s.GrafikName);
    s.PruefeEinstellungen();
    // What the launcher can write; the game takes nothing else.
    const struct {
      const char* name;
      int32_t wert, kleinster, groesster;
    } bereiche[] = {
        {"AufloesungX", s.AufloesungX, 640, 8192}, {"AufloesungY", s.AufloesungY, 480, 8192},
        {"Alpha", s.Alpha, 0, 2},                  {"KarteX", s.KarteX, 50, 150},
        {"KarteY", s.KarteY, 50, 150},             {"Insel", s.Insel, 200, 600},
        {"Rohstoffe", s.Rohstoffe, 50, 150},       {"ProvGeschw", s.ProvGeschw, 5, 40},
        {"Himmel", s.Himmel, 0, 2},
    };
    // Both bounds are allowed values: an AufloesungX of 640 passes, while 639 adds
    // "AufloesungX=639 " to the findings.
    for (const auto& b : bereiche)
      if (b.wert < b.kleinster || b.wert > b.groesster) fehler += std::string(b.name) + "=" + std::to_string(b.wert) + " ";
    // The colour depth has two separate valid values, so it does not fit the range table above.
    if (s.AufloesungBPP != 16 && s.AufloesungBPP != 32) fehler += "AufloesungBPP=" + std::to_string(s.AufloesungBPP) + " ";
    // An empty SpielName is not reported as such, whereas GrafikName must be non-empty.
    if (s.SpielName.size() > KONFIGDATEI::NAME_LAENGE || !BleibtImOrdner(s.SpielName)) fehler += "SpielName=" + s.SpielName + " ";
    if (s.GrafikName.empty() || s.GrafikName.size() > KONFIGDATEI::NAME_LAENGE || !BleibtImOrdner(s.GrafikName))
      fehler += "GrafikName=" + s.GrafikName + " ";
  }
  Entferne({"Konfig.cfg", "Protokoll.log"});
  return fehler;
}

std::string PruefeKonfigStarter(const uint8_t* daten, std::size_t groesse) {
  SchreibeBytes("Konfig.cfg", daten, groesse);
  std::string fehler;
  {
    Starter::Konfig gelesen;
    fehler = PruefeName("SpielName", gelesen.SpielName) + PruefeName("GrafikName", gelesen.GrafikName);
    // What the launcher writes back reads the same in the launcher and in the game.
    if (!gelesen.schreiben()) fehler += "Konfig.cfg nicht geschrieben ";
    // Both readers are built only after schreiben, so they see the rewritten file and not the
    // input bytes.
    Starter::Konfig wieder;
    SPIELSTAND spiel;
    for (const char* schluessel : KONFIGDATEI::ZAHLSCHLUESSEL) {
      // The lookups are dereferenced untested, so a key added to ZAHLSCHLUESSEL needs a field in
      // both Starter::Konfig and SPIELSTAND.
      const int32_t wert = *gelesen.sucheFeld(schluessel);
      if (*wieder.sucheFeld(schluessel) != wert || *spiel.FindeKonfigFeld(schluessel) != wert)
        fehler += std::string(schluessel) + " kommt anders zur\xFC" "ck ";
    }
    // A name can keep a '\r' when its line ended in two of them. Written back, that '\r' stands
    // before the newline and is dropped on reading, so "Tag\r" is expected to return as "Tag".
    const std::string grafik = OhneWagenruecklauf(gelesen.GrafikName);
    if (wieder.GrafikName != grafik || spiel.GrafikName != grafik) fehler += "GrafikName kommt anders zur\xFC" "ck ";
  }
  Entferne({"Konfig.cfg", "Protokoll.log"});
  return fehler;
}

std::string PruefeSpielstandliste(const uint8_t* daten, std::size_t groesse) {
  // The set includes a save with the new-game entry's shown name and one with its key, which has a
  // leading space, so a list naming them tests for mix-ups with that entry.
  for (const char* spiel : {"a", "B", "ab", "Autosave", "Neues Spiel", " Neues Spiel", "x y"})
    SchreibeBytes("Spielstaende/" + std::string(spiel) + ".tsz", "s", 1);
  // This game has a .tlz but no .tsz, for lists that name half a pair.
  SchreibeBytes("Spielstaende/nurlang.tlz", "s", 1);
  SchreibeBytes("Spielstaende/liste.sav", daten, groesse);
  const std::vector<std::string> vorher = Baum();
  const std::vector<std::string> zeilen = Zeilen(daten, groesse);
  // A set suffices because order and duplicates in the list file do not matter here, only whether
  // a shown name occurs as a whole line.
  const std::set<std::string> imListenfile(zeilen.begin(), zeilen.end());
  std::string fehler;
  {
    Starter::Spielstandliste liste;
    if (!liste.istNeuesSpiel() || liste.gibName() != "Neues Spiel") fehler += "nicht beim neuen Spiel ";
    if (liste.eintraege.begin()->first != " Neues Spiel") fehler += "neues Spiel nicht zuerst ";
    for (const auto& [schluessel, name] : liste.eintraege) {
      if (schluessel == " Neues Spiel") continue;
      if (schluessel != name) fehler += "Schl\xFCssel " + schluessel + " zeigt " + name + " ";
      if (!Starter::IstSichererName(name)) fehler += "unsicherer Name " + name + " ";
      if (!Starter::Spielstandliste::spielstandVorhanden(name)) fehler += "ohne Datei: " + name + " ";
      if (!imListenfile.count(name)) fehler += "nicht in liste.sav: " + name + " ";
    }
    // Stepping forward from the last entry must stay there, and stepping back from the first must
    // stay on the new game, with no wrap-around.
    liste.geheEnde();
    liste.geheVor();
    if (liste.gibName() != std::prev(liste.eintraege.end())->second) fehler += "Ende verlassen ";
    liste.geheAnfang();
    liste.geheZurueck();
    if (!liste.istNeuesSpiel()) fehler += "Anfang verlassen ";
  }
  std::vector<std::string> nachher = Baum();
  // The log may appear during the check, so it is ignored here. The earlier snapshot is not
  // filtered, so the folder must hold no log at the start.
  nachher.erase(std::remove(nachher.begin(), nachher.end(), "Protokoll.log"), nachher.end());
  if (nachher != vorher) fehler += "Dateien ver\xE4ndert ";
  Entferne({"Spielstaende", "Protokoll.log"});
  return fehler;
}

std::string PruefeArchiv(const uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) return "";
  fs::create_directories("Grafik");
  // The lowest bit of the first byte picks the form. Raw bytes reach damaged gzip headers and
  // streams; the other branch wraps the data in a valid stream, so that it gets past decompression
  // to the archive parser.
  if (daten[0] & 1) {
    SchreibeBytes("Grafik/Tag.tbg", daten + 1, groesse - 1);
  } else {
    gzFile aus = gzopen("Grafik/Tag.tbg", "wb1");
    if (groesse > 1) gzwrite(aus, daten + 1, static_cast<unsigned>(groesse - 1));
    gzclose(aus);
  }
  SchreibeBytes("Grafik/Allgemein.tbg", "allgemein", 9);  // stands for the common archive
  SchreibeBytes("Grafik/lose.bmp", "lose", 4);            // a loose picture
  // Read back from disk because in the gzip case the file differs from the input bytes.
  const std::string tag = LiesBytes("Grafik/Tag.tbg");
  const std::set<std::string> vorher = {"Grafik/", "Grafik/Allgemein.tbg", "Grafik/Tag.tbg", "Grafik/lose.bmp"};
  std::string fehler;
  std::vector<std::string> liste;
  // The comparison ignores case, since a listed path may be spelled differently from the file
  // found on disk.
  auto gelistet = [&liste](const std::string& pfad) {
    return std::any_of(liste.begin(), liste.end(),
                       [&](const std::string& p) { return strcasecmp(p.c_str(), pfad.c_str()) == 0; });
  };
  auto archiveHeil = [&]() {
    std::string f;
    if (LiesBytes("Grafik/Tag.tbg") != tag) f += "Tag.tbg ver\xE4ndert ";
    if (LiesBytes("Grafik/Allgemein.tbg") != "allgemein") f += "Allgemein.tbg ver\xE4ndert ";
    return f;
  };
  {
    ARCHIV archiv("Grafik/");
    try {
      archiv.Packe("Tag.tbg");
    } catch (const std::string& text) {
      fehler += "Packe wirft " + text + " ";
    }
    // The copy outlives the archive object; the test for lose.bmp after closing still needs to
    // know what was listed.
    liste.assign(archiv.dateien.begin(), archiv.dateien.end());
    for (const std::string& pfad : liste) {
      // "Grafik/" has 7 characters. The min keeps substr from throwing on a shorter path, which
      // then gives an empty name and is reported.
      const std::string name = pfad.substr(std::min(pfad.size(), std::size_t(7)));
      if (pfad.compare(0, 7, "Grafik/") != 0 || name.empty() || name.find('/') != std::string::npos ||
          name.find('\\') != std::string::npos || name == "." || name == ".." || IstArchivname(name))
        fehler += "unzul\xE4ssiger Pfad " + pfad + " ";
      else if (!DateiExistiert(pfad))
        fehler += "gelistet, aber nicht da: " + pfad + " ";
    }
    // While the archive is open, a file that was not there before is accepted only if the archive
    // lists it.
    for (const std::string& pfad : Baum())
      if (pfad != "Protokoll.log" && !vorher.count(pfad) && !gelistet(pfad)) fehler += "fremde Datei " + pfad + " ";
    fehler += archiveHeil();
  }
  // The archive object is destroyed by now, so its unpacked files must be gone and only the
  // prepared ones and the log may remain.
  for (const std::string& pfad : Baum()) {
    if (pfad == "Protokoll.log" || pfad == "Grafik/Allgemein.tbg" || pfad == "Grafik/Tag.tbg" || pfad == "Grafik/" ||
        pfad == "Grafik/lose.bmp")
      continue;
    fehler += "bleibt liegen: " + pfad + " ";
  }
  // The loose picture may vanish only if the archive listed the same path, as an unpacked file
  // would then have taken its place.
  if (!fs::exists("Grafik/lose.bmp") && !gelistet("Grafik/lose.bmp")) fehler += "lose.bmp verschwunden ";
  fehler += archiveHeil();
  Entferne({"Grafik", "Protokoll.log"});
  return fehler;
}

std::string PruefeMusikliste(const uint8_t* daten, std::size_t groesse) {
  SchreibeBytes("Ton/Tag.txt", daten, groesse);
  const std::vector<std::string> zeilen = Zeilen(daten, groesse);
  std::string fehler;
  {
    SPIELSTAND eigener;
    eigener.GrafikName = "Tag";
    SPIELSTAND* vorher = spielstand;
    // The global points at a local object with the wanted GrafikName, so it must be set back
    // before the block ends and that object dies.
    spielstand = &eigener;
    MUSIK musik{std::unique_ptr<SPIELER>()};
    // The pick is random; sixteen fixed seeds try several picks and still give the same result for
    // the same input.
    for (unsigned saat = 0; saat < 16; ++saat) {
      SetzeZufall(saat);
      const std::string stueck = musik.WaehleStueck();
      if (stueck.empty()) continue;
      const std::string name = stueck.substr(std::min(stueck.size(), std::size_t(4)));
      // A prefix match is enough because a long line may be cut: from a line of 120 characters,
      // its first 99 after "Ton/" pass.
      if (stueck.compare(0, 4, "Ton/") != 0 || name.size() > 99 ||
          std::none_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.compare(0, name.size(), name) == 0; }))
        fehler += "Wahl " + stueck + " ";
    }
    spielstand = vorher;
  }
  Entferne({"Ton", "Protokoll.log"});
  return fehler;
}

namespace {

// The globals of the game the saves are loaded into: a small generated world with the
// strategy map of a new game. Only what is missing is built.
void BaueGrundwelt() {
  // The settings are assigned on every call, even to an existing SPIELSTAND, while the other
  // globals are left alone if present.
  if (!spielstand) spielstand = new SPIELSTAND();
  spielstand->wirdGeladen = false;
  spielstand->Insel = 200;
  spielstand->Rohstoffe = 100;
  spielstand->ProvGeschw = 15;
  if (!objektliste) {
    objektliste = new OBJEKTLISTE();
    objektliste->SetzeEbenen(3);
  }
  if (!karte) {
    karte = new KARTE();
    // A fixed seed right before generation makes the map repeatable, so a stored input meets the
    // same world in each run.
    SetzeZufall(1);
    karte->Erstelle(16, 16, 3);
  }
  if (!weltkarte) weltkarte = new STRATMOD::WELTKARTE();
}

// That game, made once, and its checked save, which brings it back after a load that took.
// Where the check runs among other tests in one process, a test may have taken the globals
// down or emptied the factory since: they are built again and given the same game.
const SPIELDATEN& Grundspiel() {
  static const SPIELDATEN grund = [] {
    BaueGrundwelt();
    MeldeKlassenAn();
    SPIELDATEN daten;
    std::string fehler;
    // If the untouched base game cannot be read back, no later result would mean anything, so the
    // process stops.
    if (!LiesSpiel(SchreibeSpiel(), daten, fehler)) std::abort();
    return daten;
  }();
  MeldeKlassenAn();
  if (!spielstand || !objektliste || !karte || !weltkarte) {
    BaueGrundwelt();
    // BaueGrundwelt clears this flag, so it is set only afterwards and stays on just while the
    // stored game is taken over.
    spielstand->wirdGeladen = true;
    UebernimmSpiel(grund);
    spielstand->wirdGeladen = false;
  }
  return grund;
}

// Expects spielstand to exist already, which PruefeSpielstand ensures by calling Grundspiel before
// it loads.
void StelleGrundspielHer() {
  spielstand->wirdGeladen = true;
  UebernimmSpiel(Grundspiel());
  spielstand->wirdGeladen = false;
}

}  // namespace

std::string PruefeSpielstand(const uint8_t* daten, std::size_t groesse) {
  bool geladen = false;
  return PruefeSpielstand(daten, groesse, geladen);
}

std::string PruefeSpielstand(const uint8_t* daten, std::size_t groesse, bool& geladen) {
  geladen = false;
  if (groesse < 3) return "";
  Grundspiel();
  // Bytes 5 and 1 mean 5 + 256 = 261; with 103 input bytes the length is cut to the 100 left, and
  // the list part is empty.
  const std::size_t laenge = std::min<std::size_t>(daten[1] | daten[2] << 8, groesse - 3);
  const std::vector<uint8_t> satz(daten + 3, daten + 3 + laenge);
  const std::vector<uint8_t> liste(daten + 3 + laenge, daten + groesse);
  std::string fehler;
  if (daten[0] & 1) {
    SchreibeBytes("Spielstaende/F.tsz", satz.data(), satz.size());
    SchreibeBytes("Spielstaende/F.tlz", liste.data(), liste.size());
  } else {
    fs::create_directories("Spielstaende");
    // A failure here is returned at once under its own label, to keep it apart from faults of the
    // loader.
    if (!SchreibeKomprimiert("Spielstaende/F.tsz", satz, fehler) ||
        !SchreibeKomprimiert("Spielstaende/F.tlz", liste, fehler))
      return "Vorbereitung: " + fehler;
  }
  const std::string tsz = LiesBytes("Spielstaende/F.tsz");
  const std::string tlz = LiesBytes("Spielstaende/F.tlz");
  const SPIELBILD vorher = SchreibeSpiel();
  // An older log would add its messages to the count below.
  Entferne({"Protokoll.log"});
  geladen = spielstand->LadeVon("F");
  if (geladen) {
    // What was loaded saves into a pair that reads back whole.
    SPIELDATEN wieder;
    std::string grund;
    if (!LiesSpiel(SchreibeSpiel(), wieder, grund)) fehler += "geladen, aber nicht wieder lesbar: " + grund + " ";
    // Without this the next input would start from the loaded game, and results would depend on
    // the order of inputs.
    StelleGrundspielHer();
  } else {
    const SPIELBILD nachher = SchreibeSpiel();
    // Comparing the two saved forms covers whatever a save records, without knowing the single
    // objects.
    if (nachher.saetze != vorher.saetze || nachher.listen != vorher.listen) fehler += "Spiel ver\xE4ndert ";
    const std::string protokoll = LiesBytes("Protokoll.log");
    const std::vector<std::string> zeilen =
        Zeilen(reinterpret_cast<const uint8_t*>(protokoll.data()), protokoll.size());
    const auto meldungen = std::count_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
      return z.find("nicht geladen") != std::string::npos;
    });
    // Silence after a failed load counts as a fault just like a doubled message.
    if (meldungen != 1) fehler += std::to_string(meldungen) + " Meldungen ";
  }
  if (LiesBytes("Spielstaende/F.tsz") != tsz || LiesBytes("Spielstaende/F.tlz") != tlz) fehler += "Paar ver\xE4ndert ";
  std::vector<std::string> dateien = Baum();
  dateien.erase(std::remove(dateien.begin(), dateien.end(), "Protokoll.log"), dateien.end());
  // The expected list has to be in sorted order, with the folder first and "F.tlz" before "F.tsz".
  if (dateien != std::vector<std::string>{"Spielstaende/", "Spielstaende/F.tlz", "Spielstaende/F.tsz"})
    fehler += "Dateien liegen herum ";
  Entferne({"Spielstaende", "Protokoll.log"});
  return fehler;
}
