// The list of saved games on the start screen: which names count, their order, moving
// through them, deleting one and taking the autosave over.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "hilfe/starter.h"
#include "launcher/spielstandliste.h"
#include "testhilfe.h"

using Starter::Spielstandliste;

namespace {

// The displayed names in list order, the selected one in brackets.
std::string Liste(Spielstandliste& l) {
  std::string text;
  const std::string gewaehlt = l.gibName();
  for (const auto& [schluessel, name] : l.eintraege) {
    if (!text.empty()) text += ",";
    text += name == gewaehlt ? "[" + name + "]" : name;
  }
  return text;
}

}  // namespace

class Spielstandliste_ : public LeererOrdnerTest {};

TEST_F(Spielstandliste_, ListetVorhandeneSpieleSortiert) {
  const std::string lang29(29, 'L');
  const std::string zeile29 = lang29 + "\n";
  struct Fall {
    const char* name;
    const char* liste;  // null: no list file
    std::vector<std::string> dateien;
    std::string erwartet;
  } faelle[] = {
      {"keine Liste", nullptr, {"a"}, "[Neues Spiel]"},
      {"fehlende und doppelte Namen", "b\na\nb\nc\n", {"b", "c"}, "[Neues Spiel],b,c"},
      {"Bytereihenfolge", "acker\nZug\n9\n", {"acker", "Zug", "9"}, "[Neues Spiel],9,Zug,acker"},
      {"Vorsilbe zuerst", "Abc\nAb\n", {"Abc", "Ab"}, "[Neues Spiel],Ab,Abc"},
      {"letzte Zeile ohne Zeilenende", "a\nb", {"a", "b"}, "[Neues Spiel],a,b"},
      {"Windows-Zeilenenden", "a\r\nb\r\n", {"a", "b"}, "[Neues Spiel],a,b"},
      {"Gross- und Kleinschreibung der Dateien egal", "abc\n", {"ABC"}, "[Neues Spiel],abc"},
      {"29 Zeichen", zeile29.c_str(), {lang29}, "[Neues Spiel]," + lang29},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all("Spielstaende");
    std::filesystem::create_directory("Spielstaende");
    if (f.liste) SchreibeDatei("Spielstaende/liste.sav", f.liste);
    for (const std::string& d : f.dateien) LegeSpielAn(d);
    Spielstandliste l;
    EXPECT_EQ(Liste(l), f.erwartet);
    EXPECT_TRUE(l.istNeuesSpiel());
  }
}

// Names that would reach outside "Spielstaende/" or that the game cannot read back are
// never listed, even when a file answers to them.
TEST_F(Spielstandliste_, UebergehtFeindlicheNamen) {
  std::filesystem::create_directories("Spielstaende/unter");
  SchreibeDatei("aussen.tsz", "x");
  SchreibeDatei("Spielstaende/unter/x.tsz", "x");
  SchreibeDatei("Spielstaende/.versteckt.tsz", "x");
  SchreibeDatei("Spielstaende/.tsz", "x");
  SchreibeDatei("Spielstaende/a\\b.tsz", "x");
  SchreibeDatei("Spielstaende/a\tb.tsz", "x");
  const std::string lang30(30, 'L');
  SchreibeDatei("Spielstaende/" + lang30 + ".tsz", "x");
  LegeSpielAn("gut");
  LegeSpielAn(" A");  // would come before the new-game entry
  SchreibeDatei("Spielstaende/liste.sav", "../aussen\nunter/x\n.versteckt\n\na\\b\na\tb\n" + lang30 + "\n" +
                                              std::string(150, 'z') + "\n A\ngut\n");
  Spielstandliste l;
  EXPECT_EQ(Liste(l), "[Neues Spiel],gut");
  l.geheAnfang();
  EXPECT_TRUE(l.istNeuesSpiel());
}

TEST_F(Spielstandliste_, BlaettertOhneUmlauf) {
  LegeSpielAn("a");
  LegeSpielAn("b");
  SchreibeDatei("Spielstaende/liste.sav", "a\nb\n");
  Spielstandliste l;
  l.geheZurueck();
  EXPECT_EQ(Liste(l), "[Neues Spiel],a,b");
  l.geheVor();
  EXPECT_EQ(Liste(l), "Neues Spiel,[a],b");
  l.geheEnde();
  l.geheVor();
  EXPECT_EQ(Liste(l), "Neues Spiel,a,[b]");
  l.geheZurueck();
  EXPECT_EQ(Liste(l), "Neues Spiel,[a],b");
  l.geheAnfang();
  EXPECT_TRUE(l.istNeuesSpiel());

  std::filesystem::remove("Spielstaende/liste.sav");
  Spielstandliste leer;
  leer.geheVor();
  leer.geheEnde();
  leer.geheZurueck();
  leer.loescheAktuellen();
  EXPECT_EQ(Liste(leer), "[Neues Spiel]");
}

TEST_F(Spielstandliste_, LoeschtDasGewaehlteSpiel) {
  LegeSpielAn("b");
  LegeSpielAn("c");
  SchreibeDatei("Spielstaende/liste.sav", "b\nc\n");
  Spielstandliste l;
  l.loescheAktuellen();  // the new-game entry: nothing happens
  EXPECT_TRUE(Gibt("Spielstaende/b.tsz") && Gibt("Spielstaende/c.tsz"));

  l.geheVor();
  l.loescheAktuellen();
  EXPECT_EQ(Liste(l), "[Neues Spiel],c");
  EXPECT_FALSE(Gibt("Spielstaende/b.tsz"));
  EXPECT_FALSE(Gibt("Spielstaende/b.tlz"));
  EXPECT_TRUE(Gibt("Spielstaende/c.tlz"));
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "b\nc\n");
  EXPECT_EQ(Liste(*std::make_unique<Spielstandliste>()), "[Neues Spiel],c");
}

// The game writes its autosave as "Autosave"; the launcher finds it in any spelling. Only
// a whole autosave is taken over; when it is not, or cannot be moved, the takeover says so
// and every file stays as it was.
TEST_F(Spielstandliste_, UebernimmtDieAutospeicherung) {
  enum HAELFTE { FEHLT, GANZ, ABGESCHNITTEN, KEIN_GZIP };
  struct Fall {
    const char* name;
    HAELFTE tsz, tlz;              // the autosave's files
    const char* ziel;              // the name it is taken over under
    std::set<std::string> stoerung;  // operations the system refuses
    bool ergebnis;                 // what the takeover reports
    bool uebernommen;              // the target holds the autosave afterwards
  } faelle[] = {
      {"beide Dateien", GANZ, GANZ, "b", {}, true, true},
      {"neuer Name", GANZ, GANZ, "neu", {}, true, true},
      {"ohne zweite Dateinamen: kopiert", GANZ, GANZ, "b", {"Verknuepfen"}, true, true},
      {"keine Autospeicherung", FEHLT, FEHLT, "b", {}, true, false},
      {"nur .tsz", GANZ, FEHLT, "b", {}, true, false},
      {"nur .tlz", FEHLT, GANZ, "b", {}, true, false},
      {"der eigene Name", GANZ, GANZ, "Autosave", {}, true, false},
      {"der eigene Name anders geschrieben", GANZ, GANZ, "AUTOSAVE", {}, true, false},
      {"Name ausserhalb des Ordners", GANZ, GANZ, "../b", {}, false, false},
      {".tsz abgeschnitten", ABGESCHNITTEN, GANZ, "b", {}, false, false},
      {".tlz kein gzip", GANZ, KEIN_GZIP, "b", {}, false, false},
      {"nichts umzubenennen", GANZ, GANZ, "b", {"Umbenennen"}, false, false},
      {"nichts umzubenennen, ohne zweite Dateinamen", GANZ, GANZ, "b", {"Umbenennen", "Verknuepfen"}, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove_all("Spielstaende");
    LegeGanzesSpielAn("b", "alt");
    LegeGanzesSpielAn("Autosave", "auto");
    for (const auto& [endung, haelfte] : {std::make_pair(".tsz", f.tsz), std::make_pair(".tlz", f.tlz)}) {
      const std::string pfad = std::string("Spielstaende/Autosave") + endung;
      if (haelfte == FEHLT) std::filesystem::remove(pfad);
      if (haelfte == ABGESCHNITTEN) std::filesystem::resize_file(pfad, std::filesystem::file_size(pfad) - 4);
      if (haelfte == KEIN_GZIP) SchreibeDatei(pfad, std::string("auto") + endung);
    }
    EXPECT_EQ(Spielstandliste::autoSaveVorhanden(), f.tsz != FEHLT && f.tlz != FEHLT);
    const auto vorher = Spielstaende();

    bool ergebnis = false;
    {
      PaarStoerung stoerung(f.stoerung);
      ergebnis = Spielstandliste::uebernimmAutoSave(f.ziel);
    }
    EXPECT_EQ(ergebnis, f.ergebnis);
    const std::string ziel = std::string("Spielstaende/") + f.ziel;
    if (f.uebernommen) {
      EXPECT_EQ(Entpackt(ziel + ".tsz"), "auto.tsz");
      EXPECT_EQ(Entpackt(ziel + ".tlz"), "auto.tlz");
      EXPECT_FALSE(Gibt("Spielstaende/Autosave.tsz"));
      EXPECT_FALSE(Gibt("Spielstaende/Autosave.tlz"));
    } else {
      EXPECT_EQ(Spielstaende(), vorher);
    }
  }
}
