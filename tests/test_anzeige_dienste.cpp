// Small display services: the picture of an object type, numbers and text drawn at a point.
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "platform/zufall.h"
#include "testhilfe.h"

namespace {

TEST(WaehleBild, BildNachObjekttyp) {
  const std::pair<int32_t, int32_t> faelle[] = {
      {2, 10},  {3, 15},  {4, 40},  {5, 16},  {6, 17},  {7, 18},  {8, 19},  {9, 20},
      {10, 41}, {11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}, {16, 26}, {17, 27},
      {18, 28}, {19, 29}, {20, 30}, {21, 31}, {22, 32}, {23, 33}, {24, 42}, {25, 34},
      {26, 35}, {27, 36}, {28, 37}, {29, 38}, {30, 39}, {31, 43}, {0, 0},   {32, 0},
      {-1, 0},  {INT32_MIN, 0},
  };
  for (auto [typ, bild] : faelle) EXPECT_EQ(ANZEIGE::WaehleBild(typ), bild) << typ;
}

TEST(WaehleBild, JederDritteBaumIstDieZweiteArt) {
  int zweite = 0;
  for (int i = 0; i < 3000; ++i) {
    SetzeZufall(static_cast<unsigned int>(i));
    int erwartet = Zufall() % 3 == 0 ? 9 : 8;  // one draw per tree
    SetzeZufall(static_cast<unsigned int>(i));
    int32_t bild = ANZEIGE::WaehleBild(1);
    EXPECT_EQ(bild, erwartet);
    zweite += bild == 9;
  }
  EXPECT_NEAR(zweite, 1000, 100);
}

class Dienste : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    ASSERT_TRUE(SchreibeTestschrift());
    a = ErzeugeTestanzeige();
  }
  void TearDown() override { ZerstoereTestanzeige(); }
  // The screen's block at (x, y) equals the surface, where the surface is not magenta.
  void ErwarteAbbild(SDL_Surface* ziel, SDL_Surface* s, int x0, int y0) {
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        uint32_t f = Farbe(s, x, y);
        ASSERT_EQ(Farbe(ziel, x0 + x, y0 + y), f == 0xFF00FF ? 0u : f) << x << "," << y;
      }
  }
  ANZEIGE* a = nullptr;
};

TEST_F(Dienste, ZahlenZeigenIhrenWertOderDieMarke) {
  const std::pair<int32_t, const char*> faelle[] = {
      {1000, ">999"}, {-1000, "<-999"}, {-999, "-999"}, {42, "42"}};
  for (auto [wert, text] : faelle) {
    SDL_FillRect(schirm, nullptr, 0);
    a->SchreibeZahl(wert, 30, 40);
    SDL_Surface* erwartet = a->schrift.RendereText(text);
    ErwarteAbbild(schirm, erwartet, 30, 40);
    SDL_FreeSurface(erwartet);
  }
}

TEST_F(Dienste, TextAufSchirmOderZiel) {
  SDL_Surface* ziel = ErzeugeSchirmflaeche(200, 50, 0);
  SDL_FillRect(ziel, nullptr, 0);
  SDL_FillRect(schirm, nullptr, 0);
  a->SchreibeText("Stra\xDF" "enbau", 5, 6, ziel);
  SDL_Surface* erwartet = a->schrift.RendereText("Stra\xDF" "enbau");
  ErwarteAbbild(ziel, erwartet, 5, 6);
  EXPECT_EQ(Farbe(schirm, 10, 10), 0u);  // the screen stays untouched
  a->SchreibeText("", 5, 6);
  a->SchreibeText("Holz", 100, 200);
  SDL_FreeSurface(erwartet);
  erwartet = a->schrift.RendereText("Holz");
  ErwarteAbbild(schirm, erwartet, 100, 200);
  SDL_FreeSurface(erwartet);
  SDL_FreeSurface(ziel);
}

}  // namespace
