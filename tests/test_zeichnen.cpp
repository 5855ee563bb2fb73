// The frame of the world screen on a small hand-drawn world: ground pictures at their
// fields (window and ground cache alike), the ground cache redrawn only when something
// changed, sky tiles, frame skip, clock text, the status board, view limits and scrolling
// by pushed events.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/globale.h"
#include "core/start/hauptprogramm.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/zeichnen.h"
#include "savegame/spielstand.h"

namespace {

// Each kind of picture gets a colour of its own, so one pixel read back from the screen tells
// which sheet was drawn there.
constexpr uint32_t HIMMEL = 0x7171FF;  // the flat sky
constexpr uint32_t BODEN = 0x104000;   // frame k of the field sheet: green + 8 k
constexpr uint32_t UFER = 0x204080;
constexpr uint32_t SCHIENE = 0x602000;
constexpr uint32_t RAHMEN = 0xC0C000;

// The pointer rests in the middle of the view, where nothing scrolls.
const POSITION MITTE(320, 300, 0);

// Empties SDL's queue through the program's own event handler. Tests that push key presses or
// clicks call it before the next Zeichne, since an event still queued has not moved the view.
void PumpeEreignisse() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) BehandleEreignis(e);
}

// Window or full screen, bits per pixel, screen width and height.
using BODENMODUS = std::tuple<int, int, std::pair<int, int>>;

class Bodenbild : public ZeichnenTest, public ::testing::WithParamInterface<BODENMODUS> {
 protected:
  // Ground pieces of 40 x 40 around the anchor: neighbouring fields do not overlap. The
  // rim under border fields reaches 10 pixels below the piece.
  void SetzeBodenbilder() {
    // A piece covers 20 rows above its anchor and rows 0 to 19 below it. The rim is 30 rows high
    // and starts at the anchor, so only its rows 20 to 29 stick out. The test reads at anchor +
    // 25, where the piece can no longer hide the rim.
    SetzeStreifen(0, 32, 40, 40, 20, 20, BODEN);
    SetzeStreifen(4, 17, 40, 40, 20, 20, UFER);
    SetzeStreifen(3, 2, 40, 40, 20, 20, SCHIENE);
    SetzeStreifen(1, 1, 20, 30, -1, 0, RAHMEN);
  }
};

}  // namespace

// Draws one frame per mode and compares two pixels per field with what the field's own flags and
// form call for.
TEST_P(Bodenbild, JedesFeldZeigtSeinBildAnSeinemAnker) {
  TESTMODUS modus;
  std::pair<int, int> groesse;
  std::tie(modus.fenster, modus.bpp, groesse) = GetParam();
  modus.breite = groesse.first;
  modus.hoehe = groesse.second;
  Baue({"......",
        ".#=u..",
        ".##-#.",
        ".#U...",
        "......"});
  Oeffne(modus);
  SetzeBodenbilder();
  // The view is the world position of the screen's corner, so negative values push the small map
  // right and down, clear of the board and the clock text.
  a->ansicht = POSITION(-100, -250, 0);
  a->Zeichne(MITTE, 30);

  for (int32_t y = 0; y < karte->hoehe; ++y)
    for (int32_t x = 0; x < karte->breite; ++x) {
      const FELD& f = karte->GibFeld(x, y, 0);
      POSITION p = Anker(x, y);
      // The limits suit the 640 x 480 screen and serve for the larger one too. Starting at 150
      // keeps the samples below the board, which is 100 high, and below the text lines at 100 and
      // 120.
      if (p.x < 20 || p.x > 620 || p.y < 150 || p.y > 460) continue;
      SCOPED_TRACE("Feld " + std::to_string(x) + ", " + std::to_string(y));
      // Land is asked first, then road; a field that is neither must show the bare sky. The form
      // picks the frame within the sheet, so a right sheet with a wrong frame fails too.
      uint32_t erwartet = HIMMEL;
      if (f.IstLand())
        erwartet = Streifenfarbe(f.IstUfer() ? UFER : BODEN, f.form);
      else if (f.IstStrasse())
        erwartet = Streifenfarbe(SCHIENE, f.form);
      // The expected colour goes through Schirmfarbe because a 16-bit screen cannot hold every
      // 24-bit colour; a direct comparison would fail there.
      EXPECT_EQ(Farbe(schirm, p.x, p.y), Schirmfarbe(erwartet));
      // The rim shows below the piece of a border field only.
      EXPECT_EQ(Farbe(schirm, p.x, p.y + 25),
                Schirmfarbe(f.IstLand() && f.IstRand() ? RAHMEN : HIMMEL));
    }
  // A road field takes its frame from the road part of the sheet.
  EXPECT_GE(karte->GibFeld(2, 1, 0).form, 16);
}

// Two window modes, two depths and two sizes give 8 runs.
INSTANTIATE_TEST_SUITE_P(
    AlleModi, Bodenbild,
    ::testing::Combine(::testing::Values(1, 0), ::testing::Values(16, 32),
                       ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 768))));

TEST_F(ZeichnenTest, BodencacheWirdNurNachAenderungNeuGezeichnet) {
  BaueEbenen({{"....", ".##.", ".##.", "...."}, {"....", "....", "....", "...."}});
  TESTMODUS vollbild;
  vollbild.fenster = 0;
  Oeffne(vollbild);
  a->ansicht = POSITION(-100, -250, 0);
  struct SCHRITT {
    const char* was;
    std::function<void()> tue;
    // Ground redraws that the one frame after the step must add: 1 if the cache went stale,
    // otherwise 0.
    int zuwachs;
  };
  // The steps run in this order on one display, each starting from the view the last one left. The
  // right click hits the exact middle of 640 x 480, so it moves the view by nothing and must not
  // cost a redraw.
  std::vector<SCHRITT> schritte = {
      {"erstes Bild", [] {}, 1},
      {"ruhendes Bild", [] {}, 0},
      {"Karte geaendert", [] { kartegeaendert = true; }, 1},
      {"Pfeiltaste", [&] { a->Scrolle(POSITION(-1, 0, 0), POSITION(10, 0, 0)); }, 1},
      {"Rechtsklick in die Mitte", [&] { a->Klicke(POSITION(320, 240, 0)); }, 0},
      {"andere Ebene", [&] { a->Scrolle(POSITION(-1, 0, 0), POSITION(0, 0, 1)); }, 1},
      {"ruhendes Bild", [] {}, 0},
  };
  int32_t vorher = Stand(a).bodenneuzeichnungen;
  for (const SCHRITT& s : schritte) {
    s.tue();
    a->Zeichne(MITTE, 30);
    EXPECT_EQ(Stand(a).bodenneuzeichnungen - vorher, s.zuwachs) << s.was;
    // Drawing has to take the flag back; left set, it would force a redraw in each later frame and
    // spoil the resting rows.
    EXPECT_FALSE(kartegeaendert) << s.was;
    vorher = Stand(a).bodenneuzeichnungen;
  }
}

TEST_F(ZeichnenTest, ImFensterGehtDerBodenDurchDenCacheDerSchlichteWegDirekt) {
  Baue({"....", ".##.", ".##.", "...."});
  Oeffne();
  for (int i = 0; i < 3; ++i) a->Zeichne(MITTE, 30);
  EXPECT_EQ(Stand(a).bodenneuzeichnungen, 1) << "drawn once into the cache, then kept";
  a->SetzeSchlicht(true);
  // With the cache in use this scroll would force a redraw, as the arrow key step in the test
  // above shows. The count staying at 1 therefore proves that the cache is bypassed.
  a->Scrolle(POSITION(-1, 0, 0), POSITION(10, 0, 0));
  for (int i = 0; i < 3; ++i) a->Zeichne(MITTE, 30);
  EXPECT_EQ(Stand(a).bodenneuzeichnungen, 1) << "the plain way draws onto the screen";
}

// SDL has to decode a run-length encoded surface before its pixels can be changed and encode it
// again for the next blit, which is wasteful for surfaces that are painted again and again.
TEST_F(ZeichnenTest, KeineFlaecheDieBemaltWirdIstLauflaengenkodiert) {
  Baue({"....", ".##.", ".##.", "...."});
  TESTMODUS vollbild;
  vollbild.fenster = 0;
  Oeffne(vollbild);
  // The small maps are created before one is drawn, so that entry 0 exists for the checks below.
  a->ErzeugeMinikarten(3);
  a->ZeichneMinikarte(0);
  a->Zeichne(MITTE, 30);
  EXPECT_FALSE(Stand(a).bodencache->flags & SDL_RLEACCEL);
  ASSERT_NE(Stand(a).minikarten[0], nullptr);
  EXPECT_FALSE(Stand(a).minikarten[0]->flags & (SDL_RLEACCEL | SDL_SRCCOLORKEY));
  ASSERT_NE(a->bilder[7].streifen, nullptr);
  EXPECT_FALSE(a->bilder[7].streifen->flags & SDL_SRCCOLORKEY);
}

// Sky tiles of 256 x 256: each frame its own colour with a white left column and top row,
// so the tile corners can be found on the screen.
class Himmelbild : public ZeichnenTest {
 protected:
  // Builds one strip of five tiles. If asked, frames 1 and 3 are filled with the key colour and
  // keep only their white left column, so the layer beneath shows through while the position of
  // the upper one can still be measured.
  void SetzeWolken(bool zweiteDurchsichtig) {
    SDL_Surface* s = ErzeugeSchirmflaeche(5 * 256, 256, SDL_SWSURFACE);
    ASSERT_NE(s, nullptr);
    Uint32 weiss = SDL_MapRGB(s->format, 255, 255, 255);
    for (int k = 0; k < 5; ++k) {
      uint32_t f = Streifenfarbe(0x300060, k);
      SDL_Rect r{static_cast<Sint16>(256 * k), 0, 256, 256};
      bool leer = zweiteDurchsichtig && (k == 1 || k == 3);
      SDL_FillRect(s, &r, leer ? SDL_MapRGB(s->format, 255, 0, 255)
                               : SDL_MapRGB(s->format, f >> 16, (f >> 8) & 0xFF, f & 0xFF));
      SDL_Rect spalte{static_cast<Sint16>(256 * k), 0, 1, 256};
      SDL_FillRect(s, &spalte, weiss);
      // No white top row for a see-through tile: it would cover the lower layer along a whole
      // line.
      if (leer) continue;
      SDL_Rect zeile{static_cast<Sint16>(256 * k), 0, 256, 1};
      SDL_FillRect(s, &zeile, weiss);
    }
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 255, 0, 255));
    a->bilder[5].Setze(s, 0, 0, 5);
  }
};

TEST_F(Himmelbild, EineWolkenschichtZiehtMitHalberGeschwindigkeit) {
  BaueEbenen({{"...."}, {"...."}, {"...."}});
  Oeffne(TESTMODUS(), 1);
  SetzeWolken(false);
  a->ansicht = POSITION(100, 0, 2);
  // ZeichneHimmel is called here without the surrounding frame, so the test sets the clipping to
  // the view itself and lifts it before reading pixels.
  SDL_SetClipRect(schirm, &a->sichtfeld);
  a->ZeichneHimmel();
  SDL_SetClipRect(schirm, nullptr);
  // x0 = -50: tiles start at x -306, -50, 206, 462; rows at -156, 100, 356.
  const uint32_t bild2 = Streifenfarbe(0x300060, 2);
  // View x 100 at half speed gives -50, and -50 + 256 = 206 is the next white column; one pixel
  // further the tile's own colour begins.
  EXPECT_EQ(Farbe(schirm, 206, 200), 0xFFFFFFu);
  EXPECT_EQ(Farbe(schirm, 207, 200), bild2);
  EXPECT_EQ(Farbe(schirm, 300, 100), 0xFFFFFFu);
  EXPECT_EQ(Farbe(schirm, 300, 356), 0xFFFFFFu);
  EXPECT_EQ(Farbe(schirm, 300, 357), bild2);
  // With a single layer the drift counter stands still.
  EXPECT_EQ(Stand(a).wolkenversatz, 0);
}

// The upper layer moves at 0.75 of the view and gains one pixel of drift per call. The three calls
// build on each other, so their order matters.
TEST_F(Himmelbild, ZweiteSchichtLiegtGeschluesseltDarueberUndTreibt) {
  BaueEbenen({{"...."}, {"...."}, {"...."}});
  Oeffne(TESTMODUS(), 2);
  SetzeWolken(true);
  a->ansicht = POSITION(100, 0, 2);
  a->ZeichneHimmel();
  // Second layer: x0 = (int)(1 - 75) = -74, its white columns at -74, 182, 438.
  EXPECT_EQ(Farbe(schirm, 182, 200), 0xFFFFFFu);
  // Just right of the upper layer's white column its tile is see-through, so the lower layer's
  // frame 2 must appear.
  EXPECT_EQ(Farbe(schirm, 183, 200), Streifenfarbe(0x300060, 2));
  EXPECT_EQ(Farbe(schirm, 206, 200), 0xFFFFFFu);
  EXPECT_EQ(Stand(a).wolkenversatz, 1);
  EXPECT_FALSE(a->bilder[5].streifen->flags & SDL_SRCCOLORKEY);
  // The drift is now 2: 2 - 75 = -73, and -73 + 256 = 183, so the white column has moved onto the
  // pixel that was clear before.
  a->ZeichneHimmel();
  EXPECT_EQ(Farbe(schirm, 183, 200), 0xFFFFFFu) << "one pixel of drift per drawn frame";
  // Layer 0 draws frame 0 under frame 1 at factors 0.3 and 0.75.
  a->ansicht.z = 0;
  a->ZeichneHimmel();
  // x = 300 is clear of the white columns of both layers: the lower has one at -30 + 256 = 226,
  // the upper at 3 - 75 + 256 = 184.
  EXPECT_EQ(Farbe(schirm, 300, 200), Streifenfarbe(0x300060, 0));
}

// A skip of n draws one call in n + 1, starting with the first: with 2 and seven calls, calls 1, 4
// and 7 are drawn, which makes 3.
TEST_F(ZeichnenTest, BildsprungLaesstAufrufeAusUndZaehltWeiter) {
  Baue({"...."});
  Oeffne();
  struct FALL {
    int32_t sprung, aufrufe, gezeichnet;
  };
  for (FALL f : {FALL{0, 5, 5}, FALL{1, 6, 3}, FALL{2, 7, 3}}) {
    a->bildsprung = f.sprung;
    // The display lives on through all rows, so both counters start again at 0. The small map's
    // counter advances on drawn frames only and thus serves to count them.
    Stand(a).zeichenzaehler = 0;
    Stand(a).minikartentakt = 0;
    for (int32_t i = 0; i < f.aufrufe; ++i) a->Zeichne(MITTE, 17 + i);
    EXPECT_EQ(Stand(a).minikartentakt, f.gezeichnet) << "Bildsprung " << f.sprung;
    EXPECT_EQ(Stand(a).zeichenzaehler, f.aufrufe);
    EXPECT_EQ(Stand(a).letztefps, 17 + f.aufrufe - 1) << "kept on skipped calls too";
  }
}

// Whether the text, rendered as the frame renders it, lies at (x, y) of the screen.
bool TextGezeigt(ANZEIGE* a, const std::string& text, int x, int y) {
  SDL_Surface* t = a->schrift.RendereText(text);
  if (!t) return false;
  bool gleich = true;
  for (int j = 0; j < t->h && gleich; ++j)
    for (int i = 0; i < t->w && gleich; ++i) {
      uint32_t farbe = Farbe(t, i, j);
      // Magenta is the text's background and is passed over, so whatever lies behind the letters
      // does not matter. All other pixels must match exactly.
      if (farbe != 0xFF00FF) gleich = Farbe(schirm, x + i, y + j) == farbe;
    }
  SDL_FreeSurface(t);
  return gleich;
}

TEST_F(ZeichnenTest, BildrateUndUhrLinksUnterDerMinikarte) {
  Baue({"...."});
  Oeffne();
  // 3725000 ms are 3725 s, that is 3600 + 2 * 60 + 5.
  spielstand->spielzeit = 3725000;
  a->Zeichne(MITTE, 42);
  EXPECT_TRUE(TextGezeigt(a, "FPS: 42", 0, 100));
  EXPECT_TRUE(TextGezeigt(a, "1 : 2 : 5", 0, 120));
  // Shows that the comparison can fail: one different digit at the same place is enough.
  EXPECT_FALSE(TextGezeigt(a, "FPS: 43", 0, 100));
}

TEST_F(ZeichnenTest, SpielzeitInStundenMinutenSekunden) {
  Baue({"...."});
  Oeffne();
  struct FALL {
    uint32_t ms;
    const char* text;
  };
  // Parts of a second are cut off, not rounded, and hours run on past 24. The largest value is
  // 4294967 s: 1193 hours take 4294800, and the remaining 167 s are 2 minutes 47.
  for (FALL f : {FALL{3725000, "1 : 2 : 5"}, FALL{0, "0 : 0 : 0"}, FALL{999, "0 : 0 : 0"},
                 FALL{59999, "0 : 0 : 59"}, FALL{90000000, "25 : 0 : 0"},
                 FALL{360000000, "100 : 0 : 0"}, FALL{4294967295u, "1193 : 2 : 47"}}) {
    // The field is filled as a signed number, so the last row stores -1; the formatting has to
    // read it as unsigned to reach 1193 hours.
    spielstand->spielzeit = static_cast<int32_t>(f.ms);
    EXPECT_EQ(a->FormatiereSpielzeit(), f.text) << f.ms;
  }
}

// The board from stand-in wood and icons; the headquarters' stock beside the icons.
TEST_F(ZeichnenTest, LeisteZeigtDenVorratDesHauptquartiersUnterDemZeiger) {
  Baue({"......", ".####.", ".####.", "......"});
  Oeffne();
  // Both pictures must be on disk before the first frame below, whose board is checked against
  // their colours.
  SchreibeEinfarbigBMP("Grafik/Brett.bmp", 100, 100, 0x805020);
  // Eighteen icons side by side, in the byte order red, green, blue, alpha. Red is 10 k, so icon 1
  // is 0A4080 and icon 18, with red 180, is B44080; a swapped icon would show at once.
  std::vector<uint32_t> icons(540 * 30);
  for (int k = 1; k <= 18; ++k)
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) icons[y * 540 + 30 * (k - 1) + x] = (k * 10u << 24) | 0x4080FFu;
  SchreibePNG("Grafik/Baumaterial.png", 540, 30, icons);

  auto* hq = static_cast<PROBEGEBAEUDE*>(Neu(3, 2.5, 1.5));
  hq->lager[1] = 5;
  hq->lager[6] = 1000;
  hq->lager[15] = -1000;
  hq->lager[18] = -7;
  a->ansicht = POSITION(-100, -250, 0);

  // Compares the number's picture with the screen pixel by pixel. Pixels in the key colour are
  // skipped only while the key is switched on. The rest are compared as colours, not raw values,
  // since the two surfaces may differ in format.
  auto zahlGezeigt = [&](int32_t menge, int x, int y) {
    SDL_Surface* z = a->schrift.HoleZahl(menge);
    if (!z) return false;
    Uint32 schluessel = z->format->colorkey;
    for (int j = 0; j < z->h; ++j)
      for (int i = 0; i < z->w; ++i) {
        SDL_LockSurface(z);
        Uint32 p = LesePixel(z, i, j);
        SDL_UnlockSurface(z);
        if ((z->flags & SDL_SRCCOLORKEY) && p == schluessel) continue;
        if (Farbe(schirm, x + i, y + j) != Farbe(z, i, j)) return false;
      }
    return true;
  };

  // The pointer is set on a field of the headquarters' island, because the board follows the
  // island under the pointer.
  a->Zeichne(Anker(2, 1), 30);
  ASSERT_NE(a->bilder[7].streifen, nullptr);
  EXPECT_EQ(a->bilder[7].streifen->w, 440);
  EXPECT_EQ(a->bilder[7].streifen->h, 100);
  EXPECT_EQ(Farbe(schirm, 201, 1), 0x805020u) << "wood";
  // Opaque icons are blended, which may be off by one in a channel.
  auto nahe = [](uint32_t ist, uint32_t soll) {
    // Each channel is compared by itself and may differ by up to 2; a difference of the whole
    // values would weigh red far more than blue.
    for (int s = 0; s < 24; s += 8)
      if (std::abs(int((ist >> s) & 0xFF) - int((soll >> s) & 0xFF)) > 2) return false;
    return true;
  };
  EXPECT_TRUE(nahe(Farbe(schirm, 205 + 15, 5 + 15), 0x0A4080u)) << "icon of Holz";
  EXPECT_TRUE(nahe(Farbe(schirm, 455 + 15, 65 + 15), 0xB44080u)) << "icon of Munition";
  // The icon is 30 wide and ends at 284, the number starts at 290; x = 287 lies in the gap.
  EXPECT_EQ(Farbe(schirm, 255 + 32, 35 + 15), 0x805020u) << "wood between the icons";
  // Goods fill columns of three, 50 apart, in rows 30 apart. Number 6 is in the second column,
  // third row: 240 + 50 = 290 and 20 + 60 = 80. Number 18 is in the sixth column: 240 + 250 = 490.
  EXPECT_TRUE(zahlGezeigt(5, 240, 20)) << "Holz";
  EXPECT_TRUE(zahlGezeigt(1000, 290, 80)) << "Muenze shows >999";
  EXPECT_TRUE(zahlGezeigt(-1000, 440, 80)) << "Stein shows <-999";
  EXPECT_TRUE(zahlGezeigt(-7, 490, 80)) << "Munition";

  // Over the sky every amount is 0.
  a->Zeichne(Anker(0, 3), 30);
  EXPECT_TRUE(zahlGezeigt(0, 240, 20));
  EXPECT_TRUE(zahlGezeigt(0, 490, 80));
}

TEST_F(ZeichnenTest, AnsichtBleibtImBereichSechzehnBitGrosserRechtecke) {
  Baue({"....", ".##.", ".##.", "...."});
  Oeffne();
  // Two thousand million still fits into 32 bits when the view is added, so the sum does not
  // overflow before it is limited.
  a->Scrolle(POSITION(-1, 0, 0), POSITION(2000000000, -2000000000, 0));
  a->Zeichne(MITTE, 30);
  // The view stops where the map has just left the screen: 50 * (4 + 4) = 400 to the right, -200 -
  // 480 = -680 upwards, and after the second scroll -640 and 200.
  EXPECT_EQ(a->ansicht.x, 50 * (4 + 4));
  EXPECT_EQ(a->ansicht.y, -50 * 4 - 480);
  a->Scrolle(POSITION(-1, 0, 0), POSITION(-2000000000, 2000000000, 0));
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(a->ansicht.x, -640);
  EXPECT_EQ(a->ansicht.y, 50 * 4);
  // Inside the limits the view is left alone, even off the map.
  a->ansicht = POSITION(-300, 150, 0);
  a->Zeichne(MITTE, 30);
  EXPECT_EQ(a->ansicht, POSITION(-300, 150, 0));
}

// Moves the view through real events, each row starting where the row before ended. The wheel runs
// against the page keys: wheel up lowers the level, page up would raise it. At the top level and
// at level 0 the view stays.
TEST_F(ZeichnenTest, TastenRadUndRechtsklickBewegenDieAnsicht) {
  const std::vector<std::string> himmel = {"....", "....", "....", "...."};
  BaueEbenen({{"....", ".##.", ".##.", "...."}, himmel, himmel});
  Oeffne();
  a->ansicht = POSITION(0, 0, 2);
  struct FALL {
    const char* was;
    std::function<void()> ereignis;
    POSITION ansicht;
  };
  // The click at (420, 250) lies 100 right of and 10 below the middle (320, 240), and the view
  // moves by just that much.
  std::vector<FALL> faelle = {
      {"rechts", [] { DrueckeTaste(SDLK_RIGHT); }, POSITION(10, 0, 2)},
      {"runter", [] { DrueckeTaste(SDLK_DOWN); }, POSITION(10, 10, 2)},
      {"links", [] { DrueckeTaste(SDLK_LEFT); }, POSITION(0, 10, 2)},
      {"hoch", [] { DrueckeTaste(SDLK_UP); }, POSITION(0, 0, 2)},
      {"Bild hoch auf der obersten Ebene", [] { DrueckeTaste(SDLK_PAGEUP); }, POSITION(0, 0, 2)},
      {"Bild runter", [] { DrueckeTaste(SDLK_PAGEDOWN); }, POSITION(0, 0, 1)},
      {"Rad hoch", [] { KlickeMaus(320, 300, SDL_BUTTON_WHEELUP); }, POSITION(0, 0, 0)},
      {"Rad hoch auf Ebene 0", [] { KlickeMaus(320, 300, SDL_BUTTON_WHEELUP); }, POSITION(0, 0, 0)},
      {"Rad runter", [] { KlickeMaus(320, 300, SDL_BUTTON_WHEELDOWN); }, POSITION(0, 0, 1)},
      {"Rechtsklick rechts der Mitte", [] { KlickeMaus(420, 250, SDL_BUTTON_RIGHT); },
       POSITION(100, 10, 1)},
  };
  for (const FALL& f : faelle) {
    f.ereignis();
    PumpeEreignisse();
    // Until a mouse event has set the pointer, the middle stands in for it; a pointer at 0, 0
    // would lie on the rim and could scroll the view as well.
    a->Zeichne(maus.x > 0 ? maus : MITTE, 30);
    EXPECT_EQ(a->ansicht, f.ansicht) << f.was;
  }
}

TEST_F(ZeichnenTest, RandscrollenErstNachFuenfBildernUndNurMitZeigerImFenster) {
  Baue({"....", ".##.", ".##.", "...."});
  Oeffne();
  a->ansicht = POSITION(0, 0, 0);
  const POSITION links(5, 300, 0);
  // The pointer is 5 pixels from the left edge. Four frames there must not move the view; the
  // fifth moves it by 10.
  for (int i = 0; i < 4; ++i) a->Zeichne(links, 30);
  EXPECT_EQ(a->ansicht.x, 0);
  a->Zeichne(links, 30);
  EXPECT_EQ(a->ansicht.x, -10);

  // The pointer has left the window: the view stays, the pointer is still noted.
  Anwendungszustand = [] { return static_cast<Uint8>(SDL_APPACTIVE | SDL_APPINPUTFOCUS); };
  // Without mouse focus even ten frames, twice the waiting time, must not scroll.
  for (int i = 0; i < 10; ++i) a->Zeichne(links, 30);
  EXPECT_EQ(a->ansicht.x, -10);
  EXPECT_EQ(a->zeiger, links);
  // Back in the window it counts five frames again.
  Anwendungszustand = [] { return static_cast<Uint8>(SDL_APPACTIVE | SDL_APPMOUSEFOCUS); };
  // Exactly five frames give one step. Had the frames outside been counted, the view would have
  // moved sooner and further.
  for (int i = 0; i < 5; ++i) a->Zeichne(links, 30);
  EXPECT_EQ(a->ansicht.x, -20);
  // The query is a global hook and has to be put back, or later tests would run with the faked
  // focus.
  Anwendungszustand = SDL_GetAppState;
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "a window keeps the system pointer";
}

TEST_F(ZeichnenTest, VollbildVerbirgtDenSystemzeigerUndZeichntDenEigenen) {
  Baue({"....", ".##.", ".##.", "...."});
  TESTMODUS vollbild;
  vollbild.fenster = 0;
  Oeffne(vollbild);
  // The game's pointer is not affected by the focus: full screen has no outside.
  Anwendungszustand = [] { return static_cast<Uint8>(0); };
  // The picture is 12 x 12 with its anchor 22 rows down, so at (400, 300) it covers x 400 to 411
  // and y 278 to 289. The pixel checked below, (405, 285), lies inside.
  SetzeStreifen(11, 1, 12, 12, 0, 22, 0xE01020);
  a->ansicht = POSITION(0, 0, 0);
  a->Zeichne(POSITION(400, 300, 0), 30);
  Anwendungszustand = SDL_GetAppState;
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(Farbe(schirm, 405, 285), 0xE01020u);
}
