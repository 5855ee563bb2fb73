// The text renderer: text with its shadow, the number cache, tooltip boxes.
#include "display/anzeige.h"
#include "display/schrift.h"
#include "hilfe/anzeige.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

// Checks rendered text, cached numbers and tooltip boxes pixel by pixel on SDL surfaces, without
// stored reference images. The fixture sets up a test font and screen and a fresh SCHRIFT for each
// test. Expected sizes and colours come from rendering the same strings separately, either
// directly through SDL_ttf or through RendereText, and comparing the results. PruefeZeilen does
// this for the box tests, which pass it the line height they worked out themselves.
const uint32_t MAGENTA = 0xFF00FF, DUNKEL = 0x050505, GRAU = 0xA4A4A4;
const uint32_t RAHMEN = 0x80C480, FELD = 0x608060;

class Schrift : public LeererOrdnerTest {
 protected:
  // The order matters: the test font is written before SCHRIFT is constructed, and a fatal failure
  // here keeps the test body from running.
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_TRUE(SchreibeTestschrift());
    ASSERT_NE(OeffneTestschirm(), nullptr);
    schrift = std::make_unique<SCHRIFT>();
    ASSERT_NE(schrift->schrift, nullptr);
  }
  void TearDown() override {
    // Released while SDL is still up, as SDL_Quit follows below.
    schrift.reset();
    ZerstoereTestspielstand();
    SDL_Quit();
    LeererOrdnerTest::TearDown();
  }
  std::unique_ptr<SCHRIFT> schrift;
};

TEST_F(Schrift, TextMitSchatten) {
  EXPECT_EQ(schrift->RendereText(""), nullptr);
  SDL_Color weiss{255, 255, 255, 0};
  // The bare glyph is the reference: a solid render is an 8-bit surface whose background is
  // palette index 0, so any other value is a glyph pixel.
  SDL_Surface* glyphe = TTF_RenderText_Solid(schrift->schrift, "A", weiss);
  SDL_Surface* text = schrift->RendereText("A");
  ASSERT_NE(text, nullptr);
  // The shadow is offset by two pixels, so the surface grows by two each way.
  EXPECT_EQ(text->w, glyphe->w + 2);
  EXPECT_EQ(text->h, glyphe->h + 2);
  EXPECT_TRUE(text->flags & SDL_SRCCOLORKEY);
  // Every glyph pixel is dark at its place; where the place two pixels down and right is
  // not itself dark, it shows the grey shadow.
  int dunkel = 0;
  for (int y = 0; y < glyphe->h; ++y)
    for (int x = 0; x < glyphe->w; ++x) {
      SDL_LockSurface(glyphe);
      bool gesetzt = LesePixel(glyphe, x, y) != 0;
      SDL_UnlockSurface(glyphe);
      if (!gesetzt) continue;
      ++dunkel;
      EXPECT_EQ(Farbe(text, x, y), DUNKEL);
      uint32_t schatten = Farbe(text, x + 2, y + 2);
      EXPECT_TRUE(schatten == GRAU || schatten == DUNKEL);
    }
  EXPECT_GT(dunkel, 10);
  // The bottom left corner stays key colour: the glyph ends two rows above it and the shadow
  // starts two columns to its right.
  EXPECT_EQ(Farbe(text, 0, text->h - 1), MAGENTA);
  SDL_FreeSurface(glyphe);
  SDL_FreeSurface(text);
}

TEST_F(Schrift, ZahlenAusDemVorrat) {
  EXPECT_EQ(schrift->ZaehleSpeicher(), 0);
  ASSERT_TRUE(schrift->ErzeugeZahlen());
  struct FALL {
    int32_t n;
    const char* text;
    // Index into zahlen: n + 1000, so -999 gives 1 and 999 gives 1999. Entries 0 and 2000 hold the
    // texts for numbers beyond either end.
    int eintrag;
  };
  const FALL faelle[] = {{-999, "-999", 1},   {0, "0", 1000},        {999, "999", 1999},
                         {-1000, "<-999", 0}, {1000, ">999", 2000},  {123456, ">999", 2000},
                         {INT32_MIN, "<-999", 0}};
  for (const FALL& f : faelle) {
    SDL_Surface* zahl = schrift->HoleZahl(f.n);
    ASSERT_NE(zahl, nullptr);
    // Compares pointers, not pixels: the cached surface itself is handed out, so only the
    // comparison render is freed here.
    EXPECT_EQ(zahl, schrift->zahlen[f.eintrag]) << f.n;
    SDL_Surface* vergleich = schrift->RendereText(f.text);
    EXPECT_EQ(zahl->w, vergleich->w) << f.n;
    SDL_FreeSurface(vergleich);
  }
  int32_t summe = 0;
  // The expected sum leaves out the two overflow entries, 0 and 2000.
  for (int i = 1; i <= 1999; ++i)
    summe += schrift->zahlen[i]->w * schrift->zahlen[i]->h * schrift->zahlen[i]->format->BytesPerPixel;
  EXPECT_EQ(schrift->ZaehleSpeicher(), summe);
}

// Each line of the box shows its rendered text at (3, 3 + i * line height).
void PruefeZeilen(SCHRIFT& schrift, SDL_Surface* kasten, const std::vector<std::string>& zeilen,
                  int zeilenhoehe) {
  for (size_t i = 0; i < zeilen.size(); ++i) {
    SDL_Surface* zeile = schrift.RendereText(zeilen[i]);
    // An empty string renders to null and has no pixels to compare.
    if (!zeile) continue;
    int treffer = 0;
    for (int y = 0; y < zeile->h; ++y)
      for (int x = 0; x < zeile->w; ++x) {
        uint32_t f = Farbe(zeile, x, y);
        // Key-coloured pixels are transparent, so the box shows its own colour there.
        if (f == MAGENTA) continue;
        ++treffer;
        EXPECT_EQ(Farbe(kasten, 3 + x, 3 + static_cast<int>(i) * zeilenhoehe + y), f);
      }
    EXPECT_GT(treffer, 0);
    SDL_FreeSurface(zeile);
  }
}

TEST_F(Schrift, HinweiskastenNachZeilenBemessen) {
  EXPECT_EQ(schrift->ErzeugeHinweis({}), nullptr);
  std::vector<std::string> zeilen = {"Kohlekraftwerk", "Braucht Kohle", "M\xFCnze"};
  SDL_Surface* erste = schrift->RendereText(zeilen[0]);
  // The first line sets the height for all lines, plus a gap of 5.
  int zeilenhoehe = erste->h + 5;
  int breite = 0;
  for (const std::string& z : zeilen) {
    SDL_Surface* s = schrift->RendereText(z);
    breite = std::max(breite, s->w);
    SDL_FreeSurface(s);
  }
  SDL_Surface* kasten = schrift->ErzeugeHinweis(zeilen);
  ASSERT_NE(kasten, nullptr);
  EXPECT_EQ(kasten->w, breite + 6);
  EXPECT_EQ(kasten->h, 3 * zeilenhoehe + 6);
  EXPECT_EQ(Farbe(kasten, 0, 0), RAHMEN);
  EXPECT_EQ(Farbe(kasten, kasten->w - 1, kasten->h - 1), RAHMEN);
  // The frame is four pixels thick here: column 3 and row h - 4 still belong to it, while one
  // pixel further in is field.
  EXPECT_EQ(Farbe(kasten, 3, kasten->h - 4), RAHMEN);
  EXPECT_EQ(Farbe(kasten, 4, kasten->h - 5), FELD);
  PruefeZeilen(*schrift, kasten, zeilen, zeilenhoehe);
  SDL_FreeSurface(kasten);
  SDL_FreeSurface(erste);
}

TEST_F(Schrift, LeereZeileIstEineLeerzeileInSchrifthoehe) {
  int leer = TTF_FontHeight(schrift->schrift) + 2;
  struct FALL {
    std::vector<std::string> zeilen;
    int leerzeile;  // index of the empty line
  };
  // In the second case the first line is empty, so the line height must come from the font height
  // instead of a rendered surface.
  for (const FALL& f : {FALL{{"Holz", "", "Brett"}, 1}, FALL{{"", "Holz"}, 0}}) {
    SDL_Surface* kasten = schrift->ErzeugeHinweis(f.zeilen);
    ASSERT_NE(kasten, nullptr);
    SDL_Surface* erste = schrift->RendereText(f.zeilen[0]);
    int zeilenhoehe = (erste ? erste->h : leer) + 5;
    EXPECT_EQ(kasten->h, static_cast<int>(f.zeilen.size()) * zeilenhoehe + 6);
    // The empty line's band is plain field colour.
    for (int y = 0; y < leer; ++y)
      for (int x = 4; x < kasten->w - 4; ++x)
        ASSERT_EQ(Farbe(kasten, x, 3 + f.leerzeile * zeilenhoehe + y + 1), FELD) << x << "," << y;
    PruefeZeilen(*schrift, kasten, f.zeilen, zeilenhoehe);
    if (erste) SDL_FreeSurface(erste);
    SDL_FreeSurface(kasten);
  }
}

TEST_F(Schrift, HinweiskastenDurchscheinendNachAlphaEinstellung) {
  for (int alpha : {0, 1, 2}) {
    TestSpielstand()->Alpha = alpha;
    SDL_Surface* kasten = schrift->ErzeugeHinweis({"Holz"});
    ASSERT_NE(kasten, nullptr);
    // Settings 1 and 2 give the same translucency; 0 leaves the box opaque.
    EXPECT_EQ((kasten->flags & SDL_SRCALPHA) != 0, alpha > 0) << alpha;
    if (alpha > 0) { EXPECT_EQ(kasten->format->alpha, 196); }
    SDL_FreeSurface(kasten);
  }
}

}  // namespace
