// The one line reader behind every text file the programs read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "platform/zeilen.h"

namespace {

// Every line as the reader hands it out, a cut one marked with "~", and "|" at the end
// when the file was empty or ended right after a line end.
std::string Zeilen(const std::string& inhalt, std::size_t grenze) {
  std::istringstream ein(inhalt);
  ZEILENLESER leser(ein, grenze);
  std::string text, zeile;
  while (leser.Lies(zeile)) text += "[" + zeile + (leser.Abgeschnitten() ? "~" : "") + "]";
  EXPECT_TRUE(zeile.empty());
  return text + (leser.LeererRest() ? "|" : "");
}

// A file of one line of `laenge` characters followed by "\nweiter\n", made up as it is
// read, so that no test needs the memory of the line itself.
class LANGEZEILE : public std::streambuf {
 public:
  explicit LANGEZEILE(std::size_t laenge) : rest(laenge) { block.assign(4096, 'x'); }

 protected:
  int_type underflow() override {
    if (rest > 0) {
      std::size_t n = std::min(rest, block.size());
      rest -= n;
      setg(&block[0], &block[0], &block[0] + n);
      return traits_type::to_int_type(block[0]);
    }
    if (!schluss) {
      schluss = true;
      ende = "\nweiter\n";
      setg(&ende[0], &ende[0], &ende[0] + ende.size());
      return traits_type::to_int_type(ende[0]);
    }
    return traits_type::eof();
  }

 private:
  std::size_t rest;
  std::string block, ende;
  bool schluss = false;
};

}  // namespace

TEST(Zeilenleser, ZerlegtDateienInZeilen) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::size_t grenze;
    std::string erwartet;
  } faelle[] = {
      {"leere Datei", "", 5, "|"},
      {"ohne letztes Zeilenende", "ab\ncd", 5, "[ab][cd]"},
      {"mit letztem Zeilenende", "ab\ncd\n", 5, "[ab][cd]|"},
      {"Leerzeilen", "\n\nab\n\n", 5, "[][][ab][]|"},
      {"Windows-Zeilenenden", "ab\r\ncd\r\n", 5, "[ab][cd]|"},
      {"Wagenruecklauf mitten in der Zeile bleibt", "a\rb\n", 5, "[a\rb]|"},
      {"nur der letzte Wagenruecklauf geht", "ab\r\r\n", 5, "[ab\r]|"},
      {"genau an der Grenze", "abcde\nf", 5, "[abcde][f]"},
      {"an der Grenze mit Wagenruecklauf", "abcde\r\nf", 5, "[abcde][f]"},
      {"ein Zeichen zu lang", "abcdef\nf", 5, "[abcde~][f]"},
      {"zu lang mit Wagenruecklauf", "abcdefgh\r\nf\n", 5, "[abcde~][f]|"},
      {"zu lange letzte Zeile", "ab\nabcdefgh", 5, "[ab][abcde~]"},
      {"Grenze null", "ab\n\n", 0, "[~][]|"},
      {"Nullbytes gehoeren zur Zeile", std::string("a\0b\n", 4), 5, std::string("[a\0b]|", 6)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Zeilen(f.inhalt, f.grenze), f.erwartet);
  }
}

// A missing file and a folder opened as a file give no line; neither throws.
TEST(Zeilenleser, OhneDateiKeineZeile) {
  for (const char* pfad : {"gibt/es/nicht.txt", "."}) {
    SCOPED_TRACE(pfad);
    std::ifstream ein(pfad);
    ZEILENLESER leser(ein, 10);
    std::string zeile = "alt";
    EXPECT_FALSE(leser.Lies(zeile));
    EXPECT_EQ(zeile, "");
  }
  std::ifstream fehlt("gibt/es/nicht.txt");
  EXPECT_FALSE(ZEILENLESER(fehlt, 10).LeererRest());  // a missing file has no empty rest
}

// A line of 16 MB is read past: what is kept never grows beyond the limit, and the line
// after it is read normally.
TEST(Zeilenleser, LangeZeileBrauchtKeinenSpeicher) {
  LANGEZEILE quelle(16u << 20);
  std::istream ein(&quelle);
  ZEILENLESER leser(ein, 99);
  std::string zeile;
  ASSERT_TRUE(leser.Lies(zeile));
  EXPECT_EQ(zeile, std::string(99, 'x'));
  EXPECT_TRUE(leser.Abgeschnitten());
  EXPECT_LT(zeile.capacity(), 1024u);
  ASSERT_TRUE(leser.Lies(zeile));
  EXPECT_EQ(zeile, "weiter");
  EXPECT_FALSE(leser.Abgeschnitten());
  EXPECT_FALSE(leser.Lies(zeile));
  EXPECT_TRUE(leser.LeererRest());
}
