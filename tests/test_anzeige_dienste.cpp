// Small display services: numbers and text drawn at a point.
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

// Each test draws through the display onto a black surface and compares the result, pixel by
// pixel, with what the display's own font renders for the expected string.
class Dienste : public LeererOrdnerTest {
 protected:
  void SetUp() override {
    LeererOrdnerTest::SetUp();
    // The font must be in the folder before the display is built, which otherwise asks the game to
    // end.
    ASSERT_TRUE(SchreibeTestschrift());
    a = ErzeugeTestanzeige();
  }
  void TearDown() override {
    ZerstoereTestanzeige();
    LeererOrdnerTest::TearDown();
  }
  // The screen's block at (x, y) equals the surface, where the surface is not magenta.
  void ErwarteAbbild(SDL_Surface* ziel, SDL_Surface* s, int x0, int y0) {
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        uint32_t f = Farbe(s, x, y);
        // Magenta counts as see-through, so the target must be filled with 0 beforehand.
        ASSERT_EQ(Farbe(ziel, x0 + x, y0 + y), f == 0xFF00FF ? 0u : f) << x << "," << y;
      }
  }
  ANZEIGE* a = nullptr;
};

TEST_F(Dienste, ZahlenZeigenIhrenWertOderDieMarke) {
  // 999 is the largest magnitude written out: -999 stays a number, -1000 becomes "<-999".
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
  // The literal is split because "e" is a hex digit and would join the \xDF escape.
  a->SchreibeText("Stra\xDF" "enbau", 5, 6, ziel);
  SDL_Surface* erwartet = a->schrift.RendereText("Stra\xDF" "enbau");
  ErwarteAbbild(ziel, erwartet, 5, 6);
  EXPECT_EQ(Farbe(schirm, 10, 10), 0u);  // the screen stays untouched
  // Empty text must simply return; without a target, the screen is drawn on.
  a->SchreibeText("", 5, 6);
  a->SchreibeText("Holz", 100, 200);
  SDL_FreeSurface(erwartet);
  erwartet = a->schrift.RendereText("Holz");
  ErwarteAbbild(schirm, erwartet, 100, 200);
  SDL_FreeSurface(erwartet);
  SDL_FreeSurface(ziel);
}

}  // namespace
