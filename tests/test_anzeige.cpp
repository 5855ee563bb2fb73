// The display's set-up: every mode the launcher can write opens and loads the whole
// picture table; the ground sheets; the loading screen and its bar; missing files.
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>

#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "platform/uhr.h"
#include "platform/video.h"
#include "hilfe/spiel.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

bool IstPNG(const std::string& datei) { return datei.find(".png") != std::string::npos; }

// Whether a PNG of the table keeps its alpha channel at the transparency setting.
bool BehaeltAlpha(const std::string& datei, int alpha) {
  if (!IstPNG(datei)) return false;
  if (datei == "Wolke.png" || datei == "Warnung.png") return false;
  if (datei == "Zalp.png" || datei == "Schlacht.png") return true;
  if (datei == "MausZeiger.png") return alpha == 0;
  return alpha == 2;
}

int32_t ErwarteteBilder(const TESTBILD& b) {
  if (b.id == 3) return 2;  // "BahnOW.bmp" joins as frame 1
  return b.bilder;
}

using MODUSWAHL = std::tuple<std::pair<int, int>, int, int, int>;  // size, bits, window, alpha

class AlleModi : public LeererOrdnerTest, public ::testing::WithParamInterface<MODUSWAHL> {};

TEST_P(AlleModi, OeffnetUndLaedtDieGanzeBildtabelle) {
  auto [groesse, bpp, fenster, alpha] = GetParam();
  SchreibeTestgrafiken();
  ASSERT_TRUE(SchreibeTestschrift());
  ANZEIGE* a = ErzeugeTestanzeige({groesse.first, groesse.second, bpp, alpha, fenster});

  ASSERT_NE(schirm, nullptr);
  EXPECT_EQ(schirm->w, groesse.first);
  EXPECT_EQ(schirm->h, groesse.second);
  EXPECT_EQ(schirm->format->BitsPerPixel, bpp);
  EXPECT_EQ((schirm->flags & SDL_FULLSCREEN) != 0, fenster == 0);
  EXPECT_FALSE(TestBeenden());

  for (const TESTBILD& b : TABELLENBILDER) {
    SCOPED_TRACE(b.datei);
    const BILD& bild = a->bilder[b.id];
    ASSERT_NE(bild.streifen, nullptr);
    EXPECT_EQ(bild.anzahl, ErwarteteBilder(b));
    EXPECT_EQ(bild.bild.w, TESTBILDBREITE);
    EXPECT_EQ(bild.bild.h, TESTBILDHOEHE);
    EXPECT_EQ(bild.streifen->format->Amask != 0, BehaeltAlpha(b.datei, alpha));
    if (bild.streifen->format->Amask == 0) { EXPECT_TRUE(bild.streifen->flags & SDL_SRCCOLORKEY); }
  }
  EXPECT_EQ(a->bilder[0].anzahl, 32);
  EXPECT_EQ(a->bilder[4].anzahl, 17);
  EXPECT_EQ(a->bilder[7].streifen, nullptr);
  EXPECT_EQ(a->sichtfeld.y, 100);
  EXPECT_EQ(a->sichtfeld.h, groesse.second - 100);
  ASSERT_NE(Stand(a).bodencache, nullptr);
  EXPECT_EQ(Stand(a).bodencache->h, groesse.second - 100);
  EXPECT_EQ(a->ansicht, POSITION(0, 0, 2));

  std::string protokoll = LiesDatei("Protokoll.log");
  char zeile[96];
  std::snprintf(zeile, sizeof zeile, "Versuche, Bildschirm einzustellen(%s%d * %d * %d)\n",
                fenster == 0 ? "Vollbild " : "Fenster ", groesse.first, groesse.second, bpp);
  EXPECT_NE(protokoll.find(zeile), std::string::npos);
  EXPECT_NE(protokoll.find("Bildschirm eingestellt\nDekomprimiere Grafiken\n"), std::string::npos);
  EXPECT_NE(protokoll.find("Lade Grafiken\n"), std::string::npos);
  EXPECT_NE(protokoll.find("Speicherverbrauch: "), std::string::npos);
  EXPECT_EQ(protokoll.find("Grafik fehlt"), std::string::npos) << protokoll;
  ZerstoereTestanzeige();
}

INSTANTIATE_TEST_SUITE_P(
    Startermodi, AlleModi,
    ::testing::Combine(::testing::Values(std::make_pair(640, 480), std::make_pair(800, 600),
                                         std::make_pair(1024, 768)),
                       ::testing::Values(16, 32), ::testing::Values(0, 1),
                       ::testing::Values(0, 1, 2)));

class Anzeige : public LeererOrdnerTest {
 protected:
  ANZEIGE* Baue(TESTMODUS modus = TESTMODUS()) {
    SchreibeTestgrafiken();
    EXPECT_TRUE(SchreibeTestschrift());
    return ErzeugeTestanzeige(modus);
  }
  void TearDown() override {
    ZerstoereTestanzeige();
    LeererOrdnerTest::TearDown();
  }
};

// The rims, the road centre and the road arms each set one pixel of their own in row 0:
// RandNord x 0, RandOst 1, RandSud 2, RandWest 3, Strasse 4, StrasseNord 5, StrasseOst 6,
// StrasseSud 7, StrasseWest 8.
uint32_t Stueckfarbe(int i) { return 0x102030u + static_cast<uint32_t>(i) * 0x100000u; }

// SDL blends an opaque pixel onto a 24-bit surface (the raw field under the first road
// piece) one step off: colours are compared per channel within 2.
bool Nahe(uint32_t a, uint32_t b) {
  for (int verschiebung : {0, 8, 16})
    if (std::abs(static_cast<int>((a >> verschiebung) & 0xFF) - static_cast<int>((b >> verschiebung) & 0xFF)) > 2)
      return false;
  return true;
}

TEST_F(Anzeige, BodenboegenTragenRaenderUndStrassenIhrerSeiten) {
  ANZEIGE* a = Baue();
  const uint32_t gruen = 0x00A000, grau = 0x808080;
  struct FALL {
    int bild, frame;
    uint32_t grund;
    std::set<int> stuecke;
  };
  const FALL faelle[] = {
      {0, 0, gruen, {}},            {0, 5, gruen, {0, 2}},           {0, 15, gruen, {0, 1, 2, 3}},
      {0, 16, gruen, {4}},          {0, 21, gruen, {4, 5, 7}},       {0, 26, gruen, {4, 6, 8}},
      {4, 0, grau, {}},             {4, 1, grau, {4}},               {4, 6, grau, {4, 5, 7}},
      {4, 16, grau, {4, 5, 6, 7, 8}},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Bild " << f.bild << " Frame " << f.frame);
    SDL_Surface* s = a->bilder[f.bild].streifen;
    int x0 = f.frame * TESTFELD;
    for (int i = 0; i < 9; ++i)
      EXPECT_TRUE(Nahe(Farbe(s, x0 + i, 0), f.stuecke.count(i) ? Stueckfarbe(i) : f.grund)) << i;
    EXPECT_EQ(Farbe(s, x0 + 5, 5), f.grund);
  }
}

TEST_F(Anzeige, BahnOstWestIstFrameEinsDerSchiene) {
  ANZEIGE* a = Baue();
  const BILD& bahn = a->bilder[3];
  EXPECT_EQ(Farbe(bahn.streifen, 1, 1), 0x203040u + 3 * 0x050301u);
  EXPECT_EQ(Farbe(bahn.streifen, TESTBILDBREITE + 1, 1), 0x604020u);
  EXPECT_EQ(bahn.hotX, 50);
}

TEST_F(Anzeige, LadebildFuelltDenSchirmAuchBeiKrummemFaktor) {
  ANZEIGE* a = Baue({800, 600, 32, 2, 1});
  std::vector<uint32_t> pixel(64 * 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) pixel[y * 64 + x] = x < 32 ? 0xC00000 : 0x0000C0;
  SchreibeBMP("Grafik/Lade.bmp", 64, 48, pixel);
  SDL_FillRect(schirm, nullptr, 0);
  a->ZeigeLadebild();
  // 800 / 64 is 12.5: the picture reaches the right and bottom edges.
  EXPECT_EQ(Farbe(schirm, 5, 5), 0xC00000u);
  EXPECT_EQ(Farbe(schirm, 390, 300), 0xC00000u);
  EXPECT_EQ(Farbe(schirm, 410, 300), 0x0000C0u);
  EXPECT_EQ(Farbe(schirm, 795, 595), 0x0000C0u);
}

TEST_F(Anzeige, FortschrittsbalkenUndText) {
  ANZEIGE* a = Baue({800, 600, 32, 2, 1});
  const uint32_t rot = 0x800A0A, gruen = 0x0A800A;
  struct FALL {
    double anteil;
    int x;
    uint32_t farbe;
  };
  const FALL faelle[] = {{0.0, 200, rot},   {0.0, 599, rot},    {0.25, 200, gruen},
                         {0.25, 299, gruen}, {0.25, 300, rot},  {1.0, 599, gruen}};
  for (const FALL& f : faelle) {
    SDL_FillRect(schirm, nullptr, 0);
    a->ZeigeFortschritt(f.anteil, "");
    EXPECT_EQ(Farbe(schirm, f.x, 539), f.farbe) << f.anteil << " " << f.x;
    EXPECT_EQ(Farbe(schirm, f.x, 480), f.farbe) << f.anteil << " " << f.x;
    EXPECT_EQ(Farbe(schirm, 199, 500), 0u);
    EXPECT_EQ(Farbe(schirm, 300, 541), 0u);
  }
  // The text sits at (210, 490), dark over the bar.
  SDL_FillRect(schirm, nullptr, 0);
  a->ZeigeFortschritt(0.0, "Lade Grafiken");
  int dunkel = 0;
  for (int y = 490; y < 512; ++y)
    for (int x = 210; x < 330; ++x) dunkel += Farbe(schirm, x, y) == 0x050505;
  EXPECT_GT(dunkel, 20);
  for (int y = 480; y < 490; ++y) EXPECT_EQ(Farbe(schirm, 215, y), rot);
  std::string protokoll = LiesDatei("Protokoll.log");
  size_t erst = protokoll.rfind("Lade Grafiken\n");
  EXPECT_NE(protokoll.rfind("Lade Grafiken\n", erst - 1), std::string::npos);
}

TEST_F(Anzeige, BildschirmfotoGleichtDemSchirmPixelFuerPixel) {
  for (int bpp : {16, 32}) {
    SCOPED_TRACE(bpp);
    ANZEIGE* a = Baue({640, 480, bpp, 2, 1});
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
      // A different picture each time: the later one replaces the file.
      for (int i = 0; i < 40; ++i) {
        SDL_Rect r{static_cast<Sint16>((i * 37 + durchgang * 11) % 600),
                   static_cast<Sint16>((i * 53) % 440), 40, 40};
        SDL_FillRect(schirm, &r, SDL_MapRGB(schirm->format, i * 6, 255 - i * 5, durchgang * 100 + i));
      }
      a->bilder[15].Zeichne(POSITION(300, 200, 0), 1);
      a->SpeichereBildschirm();
      EXPECT_EQ(AbweichungVomSchirm("Bildschirm.bmp"), 0);
    }
    ZerstoereTestanzeige();
  }
}

TEST_F(Anzeige, FlaechenDieBemaltWerdenSindNichtLauflaengenkodiert) {
  ANZEIGE* a = Baue();
  SDL_Surface* leer = ANZEIGE::ErzeugeFlaeche(50, 50, 0, false);
  for (SDL_Surface* s : {Stand(a).bodencache, leer}) {
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_FALSE(s->flags & (SDL_RLEACCEL | SDL_RLEACCELOK));
    // Blitting from it and then into it keeps it plain.
    SDL_BlitSurface(s, nullptr, schirm, nullptr);
    SDL_Rect r{0, 0, 10, 10};
    SDL_FillRect(s, &r, 0);
    EXPECT_FALSE(s->flags & SDL_RLEACCEL);
  }
  SDL_FreeSurface(leer);
}

TEST_F(Anzeige, NachSDLQuitGibtDerAbbauNichtsFrei) {
  // What the display makes here is left to the end of the process on purpose: the leak
  // checker is told so.
  LeckpruefungAus();
  ANZEIGE* a = Baue();
  std::size_t pixel = Stand(a).bodencache->pitch * Stand(a).bodencache->h;
  for (const auto& [id, bild] : a->bilder)
    if (bild.streifen) pixel += bild.streifen->pitch * bild.streifen->h;
  SDL_Quit();
  // The destructor must not touch surfaces that went with the video subsystem: their
  // pixels stay on the heap.
  const auto vorher = static_cast<long long>(BelegterSpeicher());
  ZerstoereTestanzeige();
  EXPECT_LT(vorher - static_cast<long long>(BelegterSpeicher()), static_cast<long long>(pixel / 2))
      << pixel;
  LeckpruefungAn();
}

TEST_F(Anzeige, FehlendeBilderWerdenProtokolliertUndZeichnenNichts) {
  ASSERT_TRUE(SchreibeTestschrift());
  ANZEIGE* a = ErzeugeTestanzeige();
  EXPECT_FALSE(TestBeenden());
  for (int id = 0; id < ANZEIGE::BILDER; ++id) EXPECT_EQ(a->bilder[id].streifen, nullptr) << id;
  EXPECT_EQ(a->bilder[8].Zeichne(POSITION(100, 100, 0), 0), -1);
  std::string protokoll = LiesDatei("Protokoll.log");
  for (const char* datei : {"Grafik/Lade.bmp", "Grafik/Icon.bmp", "Grafik/Feld.bmp",
                            "Grafik/Zalp.png", "Grafik/BahnOW.bmp", "Grafik/RandNord.png"})
    EXPECT_NE(protokoll.find(std::string("Grafik fehlt oder ist nicht lesbar: ") + datei),
              std::string::npos)
        << datei;
  a->Zeichne(POSITION(300, 300, 0), 30);
}

// A display that does not answer at once: after one failed try the video starts on the
// next; after all four failed, setting the mode starts it once more. Either way the window
// opens and carries the game's name.
TEST_F(Anzeige, FensterNachGescheitertemVideostartMitTitel) {
  for (int scheitern : {1, 4}) {
    SCOPED_TRACE(scheitern);
    SetzeKuenstlicheUhr(0);
    LasseVideostartScheitern(scheitern);
    Baue();
    EXPECT_NE(schirm, nullptr);
    EXPECT_FALSE(TestBeenden());
    EXPECT_EQ(Fenstertitel(), "Trebolandium");
    ZerstoereTestanzeige();
  }
  SetzeEchteUhr();
}

TEST_F(Anzeige, OhneBildschirmEndetDasSpielGeordnet) {
  setenv("SDL_VIDEODRIVER", "gibtsnicht", 1);
  ANZEIGE* a = Baue();
  EXPECT_EQ(schirm, nullptr);
  EXPECT_TRUE(TestBeenden());
  a->ZeigeFortschritt(0.5, "Lade Grafiken");
  a->Zeichne(POSITION(5, 5, 0), 30);
  a->SpeichereBildschirm();
  a->ErzeugeMinikarten(3);
  a->SchreibeZahl(7, 0, 0);
  EXPECT_EQ(ANZEIGE::ErzeugeFlaeche(10, 10, 0, false), nullptr);
  EXPECT_NE(LiesDatei("Protokoll.log").find("Kein Bildschirm"), std::string::npos);
  TestBeenden() = false;
}

TEST_F(Anzeige, OhneSchriftEndetDasSpielGeordnet) {
  SchreibeTestgrafiken();
  ANZEIGE* a = ErzeugeTestanzeige();
  EXPECT_TRUE(TestBeenden());
  EXPECT_EQ(a->schrift.RendereText("Holz"), nullptr);
  EXPECT_EQ(a->schrift.ErzeugeHinweis({"Holz", "Brett"}), nullptr);
  a->SchreibeZahl(5, 10, 10);
  a->SchreibeText("Holz", 10, 10);
  a->ZeigeFortschritt(0.5, "Lade Grafiken");
  std::string protokoll = LiesDatei("Protokoll.log");
  EXPECT_NE(protokoll.find("Schrift HATTEN.TTF fehlt"), std::string::npos);
  EXPECT_NE(protokoll.find("es wird beendet"), std::string::npos);
  // The pictures are there all the same.
  EXPECT_NE(a->bilder[40].streifen, nullptr);
  TestBeenden() = false;
}

}  // namespace
