#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/datei.h"
#include "savegame/archiv.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

// One member as the archive holds it: size, 200-byte name field, content.
std::string Mitglied(const std::string& name, const std::string& inhalt, int32_t groesse) {
  std::string daten;
  for (int i = 0; i < 4; ++i) daten += static_cast<char>(static_cast<uint32_t>(groesse) >> (8 * i));
  std::string feld = name.substr(0, ARCHIV_NAMENSFELD);
  feld.resize(ARCHIV_NAMENSFELD, '\0');
  return daten + feld + inhalt;
}
std::string Mitglied(const std::string& name, const std::string& inhalt) {
  return Mitglied(name, inhalt, static_cast<int32_t>(inhalt.size()));
}

// Bytes that do not compress, so a cut stream still holds the first members.
std::string Rauschen(int anzahl) {
  std::string daten;
  uint32_t zustand = 12345;
  for (int i = 0; i < anzahl; ++i) {
    zustand = zustand * 1103515245u + 12345u;
    daten += static_cast<char>(zustand >> 24);
  }
  return daten;
}

// Writes decompressed archive data as one gzip stream.
void SchreibeArchiv(const std::string& pfad, const std::string& daten) {
  std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
  gzFile aus = gzopen(pfad.c_str(), "wb");
  ASSERT_NE(aus, nullptr);
  if (!daten.empty()) gzwrite(aus, daten.data(), static_cast<unsigned>(daten.size()));
  gzclose(aus);
}

std::vector<std::string> Liste(const ARCHIV& archiv) {
  return std::vector<std::string>(archiv.dateien.begin(), archiv.dateien.end());
}

// The files of a folder tree, relative to it, sorted.
std::vector<std::string> DateienUnter(const std::string& ordner) {
  std::vector<std::string> namen;
  if (!std::filesystem::exists(ordner)) return namen;
  for (const auto& eintrag : std::filesystem::recursive_directory_iterator(ordner))
    if (!eintrag.is_directory()) namen.push_back(std::filesystem::relative(eintrag.path(), ordner).string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

}  // namespace

class Archiv : public LeererOrdnerTest {};

// The packer of the asset build writes what the game unpacks, byte for byte, and the
// archive takes its files away again when it is closed.
TEST_F(Archiv, PackerUndPackeGebenDieDateienUnveraendertZurueck) {
  std::string gross;
  for (uint32_t i = 0; i < 300000; ++i) gross += static_cast<char>((i * 7919u) >> 3);
  const std::vector<std::pair<std::string, std::string>> dateien = {
      {"Feld.bmp", std::string("BM\0\x01\xFF", 5) + gross}, {"Leer.png", ""}, {"Zalp.png", "zalp"}};
  std::string aufruf = std::string(TB_BAUORDNER) + "/assets/tbpack quelle/Tag.tbg";
  for (const auto& [name, inhalt] : dateien) {
    SchreibeDatei("quelle/" + name, inhalt);
    aufruf += " quelle/" + name;
  }
  ASSERT_EQ(std::system(aufruf.c_str()), 0);
  std::filesystem::create_directories("Grafik");
  std::filesystem::copy_file("quelle/Tag.tbg", "Grafik/Tag.tbg");
  {
    ARCHIV archiv("Grafik/");
    archiv.Packe("Tag.tbg");
    EXPECT_EQ(Liste(archiv), (std::vector<std::string>{"Grafik/Feld.bmp", "Grafik/Leer.png", "Grafik/Zalp.png"}));
    for (const auto& [name, inhalt] : dateien) EXPECT_EQ(LiesDatei("Grafik/" + name), inhalt) << name;
  }
  EXPECT_EQ(DateienUnter("Grafik"), std::vector<std::string>{"Tag.tbg"});
}

TEST_F(Archiv, PackerWeistPfadeUndArchivnamenZurueck) {
  for (const char* name : {"a..b", "innen.TBG"}) {
    SchreibeDatei(name, "x");
    std::string aufruf = std::string(TB_BAUORDNER) + "/assets/tbpack t.tbg " + name + " 2>/dev/null";
    EXPECT_NE(std::system(aufruf.c_str()), 0) << name;
    EXPECT_FALSE(std::filesystem::exists("t.tbg")) << name;
  }
}

// Damaged and hostile archives: nothing is written outside "Grafik/", a damaged stream
// ends the unpacking without a crash, and only files really made are listed.
TEST_F(Archiv, FeindlicheArchiveBleibenInIhremOrdner) {
  const std::string langerName(ARCHIV_NAMENSFELD, 'a');
  struct Fall {
    const char* was;
    std::string daten;
    int art;  // 0 raw bytes, 1 one gzip stream, 2 a gzip stream cut short
    std::vector<std::string> erwartet;  // files in Grafik/ besides the archive, also the list
    bool protokolliert = true;          // a refused member or a damaged stream logs a line
  } faelle[] = {
      {"leer", "", 1, {}, false},
      {"Schraegstrich", Mitglied("../boese.bmp", "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"Unterordner", Mitglied("sub/x.bmp", "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"Rueckstrich", Mitglied("..\\boese.bmp", "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"Punktpunkt", Mitglied("..", "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"absolut", Mitglied("/tmp/tb-boese", "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"Steuerzeichen", Mitglied("a\nb.bmp", "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"leerer Name", Mitglied("", "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"ohne Ende", Mitglied(langerName, "x") + Mitglied("ok.bmp", "1"), 1, {"ok.bmp"}},
      {"Groesse null", Mitglied("null.bmp", "", 0) + Mitglied("ok.bmp", "1"), 1, {"null.bmp", "ok.bmp"}, false},
      {"Groesse negativ", Mitglied("neg.bmp", "", -5) + Mitglied("ok.bmp", "1"), 1, {"neg.bmp", "ok.bmp"}, false},
      {"Kopf kurz", Mitglied("ok.bmp", "1") + std::string("\x05\x00", 2), 1, {"ok.bmp"}},
      {"Name kurz", Mitglied("ok.bmp", "1") + Mitglied("b.bmp", "").substr(0, 50), 1, {"ok.bmp"}},
      {"Inhalt kurz", Mitglied("ok.bmp", "1") + Mitglied("kurz.bmp", "abc", 1000000), 1, {"kurz.bmp", "ok.bmp"}},
      {"riesig", Mitglied("riesig.bmp", "abc", INT32_MAX), 1, {"riesig.bmp"}},
      {"kein gzip", "\x1f\x8b\x08\x00kaputt", 0, {}},
      {"abgeschnitten", Mitglied("ok.bmp", "1") + Mitglied("weg.bmp", Rauschen(5000)), 2, {"ok.bmp", "weg.bmp"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::filesystem::remove_all("Grafik");
    std::filesystem::remove("Protokoll.log");
    if (f.art) {
      SchreibeArchiv("Grafik/P.tbg", f.daten);
      if (f.art == 2) std::filesystem::resize_file("Grafik/P.tbg", 2000);
    } else {
      SchreibeDatei("Grafik/P.tbg", f.daten);
    }
    std::vector<std::string> liste;
    {
      ARCHIV archiv("Grafik/");
      archiv.Packe("P.tbg");
      liste = Liste(archiv);
      std::vector<std::string> dateien = DateienUnter("Grafik");
      dateien.erase(std::find(dateien.begin(), dateien.end(), "P.tbg"));
      EXPECT_EQ(dateien, f.erwartet);
    }
    std::vector<std::string> erwarteteListe;
    for (const std::string& name : f.erwartet) erwarteteListe.push_back("Grafik/" + name);
    std::sort(liste.begin(), liste.end());
    EXPECT_EQ(liste, erwarteteListe);
    EXPECT_EQ(DateienUnter("Grafik"), std::vector<std::string>{"P.tbg"});
    EXPECT_EQ(std::filesystem::exists("Protokoll.log"), f.protokolliert);
    std::filesystem::remove("Protokoll.log");
    EXPECT_EQ(DateienUnter("."), std::vector<std::string>{"Grafik/P.tbg"});
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/tb-boese"));
}

TEST_F(Archiv, NamenDieDoppeltVorkommenGeltenMitDemLetztenInhalt) {
  SchreibeArchiv("Grafik/P.tbg", Mitglied("a.bmp", "erst") + Mitglied("a.bmp", "zweit"));
  SchreibeDatei("Grafik/a.bmp", "lose");
  ARCHIV archiv("Grafik/");
  archiv.Packe("P.tbg");
  EXPECT_EQ(LiesDatei("Grafik/a.bmp"), "zweit");
  EXPECT_EQ(Liste(archiv), (std::vector<std::string>{"Grafik/a.bmp", "Grafik/a.bmp"}));
}

TEST_F(Archiv, PackeWirftBeiFehlendemOderLeeremNamen) {
  ARCHIV archiv("Grafik/");
  EXPECT_THROW(
      try { archiv.Packe(""); } catch (const std::string& text) {
        EXPECT_EQ(text, "Packe(): ArchivName ung\xFCltig!");
        throw;
      },
      std::string);
  EXPECT_THROW(
      try { archiv.Packe("Fehlt.tbg"); } catch (const std::string& text) {
        EXPECT_EQ(text, "Packe(): Kein Lesezugriff auf Archiv!");
        throw;
      },
      std::string);
  EXPECT_TRUE(archiv.dateien.empty());
}

// The save store unpacks the pack, then the common archive (which wins on shared names);
// a missing pack keeps the common archive packed; closing removes what was unpacked,
// except a file made read-only meanwhile.
TEST_F(Archiv, SpielstandOeffnetUndSchliesstBeideArchive) {
  SchreibeArchiv("Grafik/Nacht.tbg", Mitglied("Feld.bmp", "nacht") + Mitglied("Brett.bmp", "nacht"));
  SchreibeArchiv("Grafik/Allgemein.tbg", Mitglied("Brett.bmp", "allgemein") + Mitglied("Icon.bmp", "i"));
  SPIELSTAND spielstand;
  spielstand.GrafikName = "Nacht";
  spielstand.OeffneArchive();
  EXPECT_EQ(LiesDatei("Grafik/Feld.bmp"), "nacht");
  EXPECT_EQ(LiesDatei("Grafik/Brett.bmp"), "allgemein");
  EXPECT_EQ(LiesDatei("Grafik/Icon.bmp"), "i");
  chmod("Grafik/Icon.bmp", 0444);
  std::vector<std::string> bleibt = {"Allgemein.tbg", "Nacht.tbg"};
  if (access("Grafik/Icon.bmp", W_OK) != 0) bleibt.insert(bleibt.begin() + 1, "Icon.bmp");  // root may write anyway
  spielstand.SchliesseArchive();
  spielstand.SchliesseArchive();
  EXPECT_EQ(DateienUnter("Grafik"), bleibt);
  chmod("Grafik/Icon.bmp", 0644);

  for (const char* paket : {"", "Fehlt"}) {
    std::filesystem::remove("Grafik/Icon.bmp");
    spielstand.GrafikName = paket;
    spielstand.OeffneArchive();
    EXPECT_EQ(DateienUnter("Grafik"), (std::vector<std::string>{"Allgemein.tbg", "Nacht.tbg"})) << paket;
    spielstand.SchliesseArchive();
  }
}

// A member named like an archive would replace that archive while unpacking, and closing
// would delete it for good: such a member is refused with one log line, in any case, and
// every archive on disk stays as it was.
TEST_F(Archiv, MitgliedMitArchivnamenWirdAbgewiesen) {
  const char* faelle[] = {"Tag.tbg", "Allgemein.tbg", "Nacht.tbg", "tag.TBG", "ALLGEMEIN.Tbg", "Fremd.tbg", ".tbg"};
  for (const char* name : faelle) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all("Grafik");
    EntferneProtokoll();
    SchreibeArchiv("Grafik/Tag.tbg", Mitglied(name, "ueberschrieben") + Mitglied("Feld.bmp", "tag"));
    SchreibeArchiv("Grafik/Allgemein.tbg", Mitglied("Icon.bmp", "i"));
    SchreibeArchiv("Grafik/Nacht.tbg", Mitglied("Feld.bmp", "nacht"));
    const std::vector<std::string> archive = {"Allgemein.tbg", "Nacht.tbg", "Tag.tbg"};
    std::vector<std::string> vorher;
    for (const std::string& a : archive) vorher.push_back(LiesDatei("Grafik/" + a));

    SPIELSTAND spielstand;
    spielstand.GrafikName = "Tag";
    spielstand.OeffneArchive();
    EXPECT_EQ(DateienUnter("Grafik"),
              (std::vector<std::string>{"Allgemein.tbg", "Feld.bmp", "Icon.bmp", "Nacht.tbg", "Tag.tbg"}));
    spielstand.SchliesseArchive();
    EXPECT_EQ(DateienUnter("Grafik"), archive);
    for (std::size_t i = 0; i < archive.size(); ++i) EXPECT_EQ(LiesDatei("Grafik/" + archive[i]), vorher[i]) << archive[i];
    const std::vector<std::string> zeilen = ProtokollZeilen();
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                            [](const std::string& z) { return z.find("Namen eines Archivs") != std::string::npos; }),
              1);
  }
}

TEST(Archivname, EndungTbgInJederSchreibung) {
  for (const char* name : {"Tag.tbg", "tag.TBG", "x.Tbg", ".tbg", "a.b.tbg"}) EXPECT_TRUE(IstArchivname(name)) << name;
  for (const char* name : {"Tag.tbg.bmp", "tbg", "Tag_tbg", "Tag.tb", "Feld.bmp", ""})
    EXPECT_FALSE(IstArchivname(name)) << name;
}
