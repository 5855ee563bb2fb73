// The minimaps: one pixel per field scaled to 100 x 100 with the colours of the field
// kinds, the frame, the viewport marker built once per map width and drawn at the field
// of the screen's top-left corner, and the rebuild every 100th drawn world frame.
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/zeichnen.h"

namespace {

const POSITION MITTE(320, 300, 0);

// A 50 x 50 map of three layers, sky but for a few fields of layer 0.
std::vector<std::vector<std::string>> Karte50() {
  std::vector<std::string> himmel(50, std::string(50, '.'));
  std::vector<std::string> unten = himmel;
  unten[3].replace(2, 5, "#=uoO");  // land, road, shore, occupied, occupied road at x 2 to 6
  unten[3][8] = '-';                // bridge
  unten[10].replace(10, 3, "###");
  return {unten, himmel, himmel};
}

class Minikarte : public ZeichnenTest {
 protected:
  void SetUp() override {
    ZeichnenTest::SetUp();
    BaueEbenen(Karte50());
    Oeffne();
    a->ErzeugeMinikarten(3);
    for (int32_t z = 0; z < 3; ++z) a->ZeichneMinikarte(z);
  }
};

}  // namespace

TEST_F(Minikarte, FeldartenInIhrenFarbenZweifachVergroessert) {
  EXPECT_DOUBLE_EQ(Stand(a).faktorx, 2.0);
  EXPECT_DOUBLE_EQ(Stand(a).faktory, 2.0);
  SDL_Surface* m = Stand(a).minikarten[0];
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->w, 100);
  EXPECT_EQ(m->h, 100);
  EXPECT_FALSE(m->flags & SDL_SRCCOLORKEY) << "opaque, sky included";
  struct FALL {
    int x, y;
    uint32_t farbe;
  };
  for (FALL f : {FALL{2, 3, 0x00FF00}, FALL{3, 3, 0x804000}, FALL{4, 3, 0x008000},
                 FALL{5, 3, 0xFF0000}, FALL{6, 3, 0xFF0000}, FALL{8, 3, 0x808080},
                 FALL{7, 3, 0x0080FF}, FALL{11, 10, 0x00FF00}, FALL{20, 20, 0x0080FF}}) {
    SCOPED_TRACE(std::to_string(f.x) + ", " + std::to_string(f.y));
    EXPECT_EQ(Farbe(m, 2 * f.x, 2 * f.y), f.farbe);
    EXPECT_EQ(Farbe(m, 2 * f.x + 1, 2 * f.y + 1), f.farbe);
  }
  // The green frame along the edge.
  for (POSITION p : {POSITION(0, 0, 0), POSITION(99, 99, 0), POSITION(0, 50, 0), POSITION(50, 99, 0)})
    EXPECT_EQ(Farbe(m, p.x, p.y), 0x00FF00u);
  EXPECT_EQ(Farbe(Stand(a).minikarten[1], 50, 50), 0x0080FFu);
}

TEST_F(Minikarte, AusschnittEinmalJeKartenbreite) {
  ASSERT_NE(Stand(a).ausschnitt.streifen, nullptr);
  SDL_Surface* marke = Stand(a).ausschnitt.streifen;
  // 24 x 24 turned by 45 degrees: about 34 pixels square; the hotspot a quarter of it.
  EXPECT_GE(marke->w, 33);
  EXPECT_LE(marke->w, 36);
  EXPECT_EQ(Stand(a).ausschnitt.hotX, marke->w / 4);
  EXPECT_EQ(Stand(a).ausschnitt.hotY, marke->h / 4);
  EXPECT_EQ(Stand(a).letzteKartenbreite, 50);
  // Its outline is dark and opaque, the inside clear.
  int dunkel = 0;
  for (int y = 0; y < marke->h; ++y)
    for (int x = 0; x < marke->w; ++x) {
      Uint8 r, g, b, al;
      LiesFarbe(marke, x, y, r, g, b, al);
      if (al > 64 && r < 64 && g < 64 && b < 64) ++dunkel;
    }
  EXPECT_GT(dunkel, 60) << "a smoothed outline all round";
  Uint8 r, g, b, al;
  LiesFarbe(marke, marke->w / 2, marke->h / 2, r, g, b, al);
  EXPECT_LT(al, 64) << "clear inside";
  // A layer number beyond the top rebuilds the top layer and keeps the marker.
  SDL_Surface* oben = Stand(a).minikarten[2];
  a->ZeichneMinikarte(5);
  EXPECT_NE(Stand(a).minikarten[2], oben);
  EXPECT_EQ(Stand(a).ausschnitt.streifen, marke);
}

TEST_F(Minikarte, AusschnittLiegtAufDemFeldDerOberenLinkenEcke) {
  // A plain 3 x 3 marker with its hotspot at the top-left corner.
  SDL_Surface* s = ErzeugeSchirmflaeche(3, 3, SDL_SWSURFACE);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0xEE, 0x11, 0x77));
  Stand(a).ausschnitt.Setze(s, 0, 0, 1);
  a->ansicht = POSITION(500, 0, 0);  // top-left corner on field (5, 5)
  ASSERT_EQ(a->BestimmeFeld(POSITION(0, 0, 0)), POSITION(5, 5, 0));
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(Farbe(schirm, 10, 10), 0xEE1177u);
  EXPECT_EQ(Farbe(schirm, 12, 12), 0xEE1177u);
  EXPECT_NE(Farbe(schirm, 9, 10), 0xEE1177u);
  EXPECT_NE(Farbe(schirm, 13, 12), 0xEE1177u);
  // The minimap of the layer shown lies under it.
  EXPECT_EQ(Farbe(schirm, 4, 6), 0x00FF00u);
}

TEST_F(Minikarte, JedesHundertsteBildBautDieKarteNeu) {
  a->ansicht = POSITION(0, 0, 0);
  karte->GibFeld(20, 20, 0).SetzeLand(true);
  for (int i = 1; i < 100; ++i) a->Zeichne(MITTE, 30);
  EXPECT_EQ(Farbe(schirm, 40, 40), 0x0080FFu) << "still the old minimap";
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(Farbe(schirm, 40, 40), 0x00FF00u) << "rebuilt before it is shown";
}

TEST_F(Minikarte, RechtsklickAufDieMinikarteZeigtDiesesFeldInDerMitte) {
  for (POSITION feld : {POSITION(20, 30, 0), POSITION(3, 45, 0), POSITION(49, 0, 0)}) {
    a->Klicke(POSITION(static_cast<int32_t>(feld.x * Stand(a).faktorx),
                       static_cast<int32_t>(feld.y * Stand(a).faktory), 0));
    a->Zeichne(MITTE, 30);
    feld.z = a->ansicht.z;
    EXPECT_EQ(a->BestimmeFeld(POSITION(320, 240, 0)), feld) << feld.x << ", " << feld.y;
  }
}
