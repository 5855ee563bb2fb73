// The generated pictures in the built game folder: every file the game and the launcher
// read is there after unpacking each pack, and the pictures keep the sizes, frames and
// transparency the drawing code relies on. The look as a player sees it: no colour-key
// fringes, no chequered soft edges, nothing cut off at a frame's edge, no seams between
// ground fields, text readable over the sky.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "core/globale.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "savegame/archiv.h"
#include "savegame/spielstand.h"
#include "testhilfe.h"

namespace {

const std::string SPIELORDNER = std::string(TB_BAUORDNER) + "/spiel/Grafik/";
const char* const PAKETE[] = {"Tag", "Nacht", "Winter"};

// Every picture read from "Grafik/" after unpacking, with its frame count (the strip's
// width must divide by it) and, where the game cuts fixed pieces, its exact size.
struct Bild {
  const char* name;
  int bilder;
  int breite = 0;  // 0: free
  int hoehe = 0;
};
const Bild BILDER[] = {
    // picture table, ids 0 to 46, and the ground pieces
    {"Feld.bmp", 1, 100, 100}, {"FeldRahmen.bmp", 1}, {"FeldWahl.png", 3}, {"BahnNS.bmp", 1, 100, 100},
    {"BahnOW.bmp", 1, 100, 100}, {"FeldBruecke.bmp", 1, 100, 100}, {"Wolke.png", 5, 1280, 256},
    {"Rauch.png", 1}, {"Baum1.png", 6}, {"Baum2.png", 6}, {"Fels.png", 3}, {"MausZeiger.png", 1},
    {"IconZalpe.png", 5}, {"Arbeit.png", 10, 300, 23}, {"Warnung.png", 10, 400, 40}, {"HauptQ.png", 2},
    {"Holzfaeller.png", 1}, {"Zeitkraftwerk.png", 1}, {"Saegewerk.png", 1}, {"Steinmetz.png", 1},
    {"Bahnhof.png", 1}, {"BergwerkKlein.png", 1}, {"Eisenhuette.png", 2}, {"Kohlekraftwerk.png", 1},
    {"Geoforscher.png", 1}, {"Munzprag.png", 2}, {"BergwerkMittel.png", 6}, {"Dorf.png", 1},
    {"Bauernhof.png", 1}, {"Backerei.png", 6}, {"BergwerkGross.png", 10}, {"Stahlwerk.png", 2},
    {"Aufzug.png", 14}, {"Luftschiffhafen.png", 12}, {"Bohrturm.png", 6}, {"Zeitkloster.png", 1},
    {"Fabrik.png", 2}, {"Atomkraftwerk.png", 7}, {"Kaserne.png", 10}, {"Katapult.png", 7}, {"Zalp.png", 25},
    {"Zug.png", 4}, {"Luftschiff.png", 24}, {"Waggon.png", 4}, {"StratFahne.bmp", 3, 81, 30},
    {"Schlacht.png", 10}, {"RandNord.png", 1, 100, 100}, {"RandOst.png", 1, 100, 100},
    {"RandSud.png", 1, 100, 100}, {"RandWest.png", 1, 100, 100}, {"Strasse.png", 1, 100, 100},
    {"StrasseNord.png", 1, 100, 100}, {"StrasseOst.png", 1, 100, 100}, {"StrasseSud.png", 1, 100, 100},
    {"StrasseWest.png", 1, 100, 100},
    // other display pictures
    {"Icon.bmp", 1}, {"Brett.bmp", 1}, {"Baumaterial.png", 18, 540, 30}, {"BauKosten.png", 4, 60, 15},
    {"Bau.png", 1}, {"KeinHQ.png", 1}, {"StratKarte.bmp", 1, 640, 480}, {"StratInsel.png", 1},
    {"StratMuni.png", 1}, {"StratWaffe.png", 1}, {"StratAusbild.bmp", 1, 40, 40}, {"Gewonnen.bmp", 1},
    {"Versagt.bmp", 1},
    // menus
    {"MenuHaupt.bmp", 1, 96, 96}, {"MenuVert.bmp", 1, 4, 96}, {"MenuHoriz.bmp", 1, 96, 4},
    {"MenuAus.bmp", 1, 10, 10}, {"MenuBau.bmp", 1, 40, 40}, {"MenuAnAus.bmp", 1, 40, 40},
    {"MenuStrat.bmp", 1, 40, 40}, {"MenuSpeichern.bmp", 1, 40, 40}, {"MenuTsteStrabauJa.bmp", 1, 40, 40},
    {"MenuUfer.bmp", 1, 40, 40}, {"MenuAbriss.bmp", 1, 40, 40}, {"MenuKraft.bmp", 1, 40, 40},
    {"MenuBaumat.bmp", 1, 40, 40}, {"MenuMontan.bmp", 1, 40, 40}, {"MenuIndustrie.bmp", 1, 40, 40},
    {"MenuAgrar.bmp", 1, 40, 40}, {"MenuInfra.bmp", 1, 40, 40}, {"MenuDivers.bmp", 1, 40, 40},
    {"MenuZuruck.bmp", 1, 40, 40}, {"MenuZeitkr.bmp", 1, 40, 40}, {"MenuKohle.bmp", 1, 40, 40},
    {"MenuAKW.bmp", 1, 40, 40}, {"MenuMineKlein.bmp", 1, 40, 40}, {"MenuMineMittel.bmp", 1, 40, 40},
    {"MenuMineGross.bmp", 1, 40, 40}, {"MenuBohr.bmp", 1, 40, 40}, {"MenuEisen.bmp", 1, 40, 40},
    {"MenuMunz.bmp", 1, 40, 40}, {"MenuStahl.bmp", 1, 40, 40}, {"MenuFabrik.bmp", 1, 40, 40},
    {"MenuHolzf.bmp", 1, 40, 40}, {"MenuSaege.bmp", 1, 40, 40}, {"MenuStein.bmp", 1, 40, 40},
    {"MenuBahn.bmp", 1, 40, 40}, {"MenuAufzug.bmp", 1, 40, 40}, {"MenuHafen.bmp", 1, 40, 40},
    {"MenuHQ.bmp", 1, 40, 40}, {"MenuGeoFr.bmp", 1, 40, 40}, {"MenuKloster.bmp", 1, 40, 40},
    {"MenuKaserne.bmp", 1, 40, 40}, {"MenuKatapult.bmp", 1, 40, 40}, {"MenuDorf.bmp", 1, 40, 40},
    {"MenuFarm.bmp", 1, 40, 40}, {"MenuBack.bmp", 1, 40, 40}, {"MenuBruecke.bmp", 1, 40, 40},
    {"MenuTrans.bmp", 1, 40, 40}, {"MenuNord.bmp", 1, 40, 40}, {"MenuOst.bmp", 1, 40, 40},
    {"MenuSued.bmp", 1, 40, 40}, {"MenuWest.bmp", 1, 40, 40}, {"MenuZeitAuf.bmp", 1, 40, 40},
    {"MenuZeitAb.bmp", 1, 40, 40}, {"MenuMunition.bmp", 1, 40, 40}, {"MenuWaffen.bmp", 1, 40, 40},
    {"MenuHolzBrett.bmp", 1, 40, 40}, {"MenuArtillerie.bmp", 1, 50, 50}, {"MenuPanzer.bmp", 1, 50, 50},
    {"MenuInfant.bmp", 1, 50, 50}, {"MenuLager.bmp", 1, 40, 40}, {"MenuSchlacht.bmp", 1},
    {"LagerBefehl.png", 5, 55, 20}, {"Treibstoff.png", 2, 94, 79}, {"Geomenu.png", 1, 290, 200},
    {"Pflanze.png", 3, 99, 50}, {"StratArtillerie.png", 1}, {"StratPanzer.png", 1},
    {"StratInfanterist.png", 1}, {"Pfeile.png", 4, 108, 30},
};

// Pictures that are drawn with no colour key: magenta in them would show as magenta.
const char* const OHNE_SCHLUESSEL[] = {"Brett.bmp", "StratKarte.bmp", "StratAusbild.bmp", "Gewonnen.bmp",
                                       "Versagt.bmp", "Icon.bmp"};

// Where the game lets smoke rise from a building (picture pixels of each frame): a
// chimney's top must stand there.
struct Schornsteine {
  const char* name;
  std::vector<std::pair<int, int>> oeffnungen;
};
const Schornsteine SCHORNSTEINE[] = {
    {"Zeitkraftwerk.png", {{207, 65}, {200, 71}}},
    {"Eisenhuette.png", {{53, 54}, {70, 7}, {92, 23}}},
    {"Kohlekraftwerk.png", {{68, 26}, {86, 10}, {169, 47}}},
    {"Munzprag.png", {{21, 50}, {143, 63}}},
    {"Backerei.png", {{60, 8}}},
    {"Stahlwerk.png", {{50, 48}, {75, 62}, {97, 75}}},
    {"Fabrik.png", {{161, 11}, {189, 33}, {218, 58}, {219, 98}}},
};

// Pictures the game always draws with the colour key (soft alpha would turn into a
// chequer): the sky and clouds, the warning sign, the pointer, the cost and warning icons.
const char* const MIT_SCHLUESSEL[] = {"Wolke.png", "Warnung.png", "MausZeiger.png", "BauKosten.png",
                                      "Bau.png", "KeinHQ.png"};

// Pictures that stand in the island view (trees, rocks, buildings, settlers, vehicles,
// icons over them, smoke, battles): cut off at a frame's edge they would show a straight
// line where the drawing stops.
const char* const FIGUREN[] = {
    "Rauch.png", "Baum1.png", "Baum2.png", "Fels.png", "IconZalpe.png", "Arbeit.png", "HauptQ.png",
    "Holzfaeller.png", "Zeitkraftwerk.png", "Saegewerk.png", "Steinmetz.png", "Bahnhof.png",
    "BergwerkKlein.png", "Eisenhuette.png", "Kohlekraftwerk.png", "Geoforscher.png", "Munzprag.png",
    "BergwerkMittel.png", "Dorf.png", "Bauernhof.png", "Backerei.png", "BergwerkGross.png",
    "Stahlwerk.png", "Aufzug.png", "Luftschiffhafen.png", "Bohrturm.png", "Zeitkloster.png", "Fabrik.png",
    "Atomkraftwerk.png", "Kaserne.png", "Katapult.png", "Zalp.png", "Zug.png", "Luftschiff.png",
    "Waggon.png", "Schlacht.png"};

struct Pixel {
  Uint8 r, g, b, a;
  bool Magenta() const { return r == 255 && g == 0 && b == 255; }
  // A colour between the key and something else: an edge blended with magenta, which
  // the key no longer removes and which shows as a pink fringe.
  bool NaheMagenta() const {
    return !Magenta() && r >= 120 && b >= 120 && g <= 100 && g + 80 <= std::min(r, b);
  }
  // Relative luminance of the colour on screen, 0 to 1.
  double Leuchtdichte() const {
    auto linear = [](Uint8 c) {
      double x = c / 255.0;
      return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  }
};

Pixel LiesPixel(SDL_Surface* bild, int x, int y) {
  const Uint8* p = static_cast<const Uint8*>(bild->pixels) + y * bild->pitch + x * bild->format->BytesPerPixel;
  Uint32 wert = 0;
  switch (bild->format->BytesPerPixel) {
    case 1: wert = *p; break;
    case 2: wert = *reinterpret_cast<const Uint16*>(p); break;
    case 3: wert = p[0] | p[1] << 8 | p[2] << 16; break;
    default: wert = *reinterpret_cast<const Uint32*>(p); break;
  }
  Pixel farbe;
  SDL_GetRGBA(wert, bild->format, &farbe.r, &farbe.g, &farbe.b, &farbe.a);
  if (!bild->format->Amask && bild->format->BytesPerPixel > 1) farbe.a = 255;
  return farbe;
}

int Bildzahl(const std::string& name) {
  for (const Bild& b : BILDER)
    if (name == b.name) return b.bilder;
  return 1;
}

class Bilddatei {
 public:
  explicit Bilddatei(const std::string& pfad) : bild(IMG_Load(pfad.c_str())) {}
  ~Bilddatei() {
    if (bild) SDL_FreeSurface(bild);
  }
  SDL_Surface* bild;
};

// Unpacks a pack and the common archive as the game does, into a fresh "Grafik/".
class BilderDesPakets : public LeererOrdnerTest {
 protected:
  void Entpacke(const std::string& paket) {
    std::filesystem::create_directories("Grafik");
    for (const std::string& archiv : {paket + ".tbg", std::string("Allgemein.tbg")}) {
      ASSERT_TRUE(std::filesystem::exists(SPIELORDNER + archiv)) << SPIELORDNER + archiv;
      std::filesystem::copy_file(SPIELORDNER + archiv, "Grafik/" + archiv);
    }
    spielstand.GrafikName = paket;
    spielstand.OeffneArchive();
  }
  // Runs `pruefe` once for each pack, with it and the common archive unpacked.
  void JedesPaket(const std::function<void(const std::string& paket)>& pruefe) {
    for (const char* paket : PAKETE) {
      SCOPED_TRACE(paket);
      std::filesystem::remove_all("Grafik");
      Entpacke(paket);
      pruefe(paket);
      spielstand.SchliesseArchive();
    }
  }
  SPIELSTAND spielstand;
};

// Pixels of the rectangle (x0, y0, w, h) for which `zaehlt` holds.
int Zaehle(SDL_Surface* bild, int x0, int y0, int w, int h, const std::function<bool(const Pixel&)>& zaehlt) {
  int anzahl = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) anzahl += zaehlt(LiesPixel(bild, x, y));
  return anzahl;
}

// The mean colour (r, g, b) and the mean luminance of the opaque pixels of a rectangle.
struct Mittel {
  double r = 0, g = 0, b = 0, hell = 0;
};
Mittel Mittelwert(SDL_Surface* bild, int x0, int y0, int w, int h) {
  Mittel m;
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      Pixel p = LiesPixel(bild, x, y);
      if (p.a < 200) continue;
      m.r += p.r;
      m.g += p.g;
      m.b += p.b;
      m.hell += p.Leuchtdichte();
      ++n;
    }
  if (n) m = {m.r / n, m.g / n, m.b / n, m.hell / n};
  return m;
}

}  // namespace

TEST_F(BilderDesPakets, JedesPaketEnthaeltJedesBild) {
  for (const char* paket : PAKETE) {
    SCOPED_TRACE(paket);
    std::filesystem::remove_all("Grafik");
    Entpacke(paket);
    std::vector<std::string> fehlend;
    for (const Bild& b : BILDER)
      if (!std::filesystem::exists(std::string("Grafik/") + b.name)) fehlend.push_back(b.name);
    EXPECT_EQ(fehlend, std::vector<std::string>{});
    // the loose pictures are never members: they would be removed at the end of a run
    for (const ARCHIV* archiv : {spielstand.paketarchiv, spielstand.allgemeinarchiv}) {
      for (const std::string& pfad : archiv->dateien) {
        EXPECT_NE(pfad, "Grafik/Lade.bmp");
        EXPECT_NE(pfad, "Grafik/FE.bmp");
      }
    }
    spielstand.SchliesseArchive();
  }
}

TEST(LoseBilder, KontaktbogenJeArchiv) {
  for (const char* archiv : {"Tag", "Nacht", "Winter", "Allgemein"}) {
    Bilddatei bogen(std::string(TB_BAUORDNER) + "/kontaktbogen/" + archiv + ".png");
    EXPECT_NE(bogen.bild, nullptr) << archiv;
  }
}

TEST(LoseBilder, StartbildUndLadebildLiegenNebenDenArchiven) {
  SDL_Surface* start = SDL_LoadBMP((SPIELORDNER + "FE.bmp").c_str());
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->w, 640);
  EXPECT_EQ(start->h, 480);
  SDL_FreeSurface(start);
  Bilddatei lade(SPIELORDNER + "Lade.bmp");
  ASSERT_NE(lade.bild, nullptr);
  for (int y = 0; y < lade.bild->h; ++y)
    for (int x = 0; x < lade.bild->w; ++x) ASSERT_FALSE(LiesPixel(lade.bild, x, y).Magenta()) << x << "," << y;
}

TEST_F(BilderDesPakets, MasseBilderUndTransparenzStimmen) {
  for (const char* paket : PAKETE) {
    SCOPED_TRACE(paket);
    std::filesystem::remove_all("Grafik");
    Entpacke(paket);
    for (const Bild& b : BILDER) {
      Bilddatei datei(std::string("Grafik/") + b.name);
      ASSERT_NE(datei.bild, nullptr) << b.name;
      EXPECT_EQ(datei.bild->w % b.bilder, 0) << b.name;
      if (b.breite) {
        EXPECT_EQ(datei.bild->w, b.breite) << b.name;
      }
      if (b.hoehe) {
        EXPECT_EQ(datei.bild->h, b.hoehe) << b.name;
      }
    }
    // ground pieces: the 100 x 100 diamond around (50, 50), keyed outside
    for (const char* boden : {"Feld.bmp", "FeldBruecke.bmp"}) {
      Bilddatei feld(std::string("Grafik/") + boden);
      for (auto [x, y] : {std::pair{50, 50}, {50, 1}, {1, 50}, {98, 50}, {50, 98}, {26, 26}, {74, 74}})
        EXPECT_FALSE(LiesPixel(feld.bild, x, y).Magenta()) << boden << " " << x << "," << y;
      for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}, {20, 20}, {80, 80}})
        EXPECT_TRUE(LiesPixel(feld.bild, x, y).Magenta()) << boden << " " << x << "," << y;
    }
    // sky tiles 0, 2 and 4 are drawn unkeyed: fully opaque
    Bilddatei wolke("Grafik/Wolke.png");
    for (int bild : {0, 2, 4})
      for (int y = 0; y < 256; y += 3)
        for (int x = 0; x < 256; x += 3) ASSERT_EQ(LiesPixel(wolke.bild, 256 * bild + x, y).a, 255) << bild;
    // cost icons: pure black turns transparent on the label
    Bilddatei kosten("Grafik/BauKosten.png");
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 60; ++x) {
        Pixel p = LiesPixel(kosten.bild, x, y);
        EXPECT_FALSE(p.a > 0 && p.r == 0 && p.g == 0 && p.b == 0) << x << "," << y;
      }
    for (const char* name : OHNE_SCHLUESSEL) {
      Bilddatei datei(std::string("Grafik/") + name);
      for (int y = 0; y < datei.bild->h; ++y)
        for (int x = 0; x < datei.bild->w; ++x) ASSERT_FALSE(LiesPixel(datei.bild, x, y).Magenta()) << name;
    }
    // the geologist's panel leaves its bottom-right corner to the close box
    Bilddatei geo("Grafik/Geomenu.png");
    for (int y = geo.bild->h - 11; y < geo.bild->h; ++y)
      for (int x = geo.bild->w - 16; x < geo.bild->w; ++x) EXPECT_LT(LiesPixel(geo.bild, x, y).a, 100);
    for (const Schornsteine& s : SCHORNSTEINE) {
      Bilddatei datei(std::string("Grafik/") + s.name);
      const Bild& b = *std::find_if(std::begin(BILDER), std::end(BILDER),
                                    [&](const Bild& b) { return std::string(b.name) == s.name; });
      const int breite = datei.bild->w / b.bilder;
      for (int k = 0; k < b.bilder; ++k)
        for (auto [x, y] : s.oeffnungen)
          EXPECT_GE(LiesPixel(datei.bild, k * breite + x, y + 1).a, 200) << s.name << " " << k << ": " << x << "," << y;
    }
    // building-menu panels: wide enough for the close box, small enough for 640 x 480
    Bilddatei bahnhof("Grafik/Bahnhof.png"), mine("Grafik/BergwerkKlein.png"), bahn("Grafik/BahnNS.bmp");
    EXPECT_GE(bahnhof.bild->w, 97);
    EXPECT_GE(mine.bild->w, 87);
    EXPECT_LE(mine.bild->h, 231);
    EXPECT_LE(bahn.bild->h, 176);
    spielstand.SchliesseArchive();
  }
}

// No picture holds a colour half-way between the colour key and another: such a pixel
// is an edge blended with magenta, which the key no longer removes.
TEST_F(BilderDesPakets, KeinPixelNaheDerSchluesselfarbe) {
  JedesPaket([](const std::string&) {
    for (const Bild& b : BILDER) {
      Bilddatei datei(std::string("Grafik/") + b.name);
      ASSERT_NE(datei.bild, nullptr) << b.name;
      EXPECT_EQ(Zaehle(datei.bild, 0, 0, datei.bild->w, datei.bild->h,
                       [](const Pixel& p) { return p.a >= 100 && p.NaheMagenta(); }),
                0)
          << b.name;
    }
  });
}

// Pictures drawn with the colour key have no soft alpha: the game would turn each soft
// edge into a 50 % chequer.
TEST_F(BilderDesPakets, MitSchluesselGezeichneteBilderOhneHalbdurchsichtigePixel) {
  JedesPaket([](const std::string&) {
    for (const char* name : MIT_SCHLUESSEL) {
      Bilddatei datei(std::string("Grafik/") + name);
      ASSERT_NE(datei.bild, nullptr) << name;
      EXPECT_EQ(Zaehle(datei.bild, 0, 0, datei.bild->w, datei.bild->h,
                       [](const Pixel& p) { return p.a != 0 && p.a != 255; }),
                0)
          << name;
    }
  });
}

// Nothing opaque on the edge of a frame of the pictures standing in the island view: it
// would be cut off there in a straight line.
TEST_F(BilderDesPakets, NichtsDeckendesAmRandEinesBildes) {
  JedesPaket([](const std::string&) {
    for (const char* name : FIGUREN) {
      Bilddatei datei(std::string("Grafik/") + name);
      ASSERT_NE(datei.bild, nullptr) << name;
      const int bilder = Bildzahl(name), breite = datei.bild->w / bilder, hoehe = datei.bild->h;
      auto deckend = [](const Pixel& p) { return p.a >= 200; };
      for (int k = 0; k < bilder; ++k) {
        const int x0 = k * breite;
        EXPECT_EQ(Zaehle(datei.bild, x0, 0, breite, 1, deckend) + Zaehle(datei.bild, x0, hoehe - 1, breite, 1, deckend) +
                      Zaehle(datei.bild, x0, 0, 1, hoehe, deckend) +
                      Zaehle(datei.bild, x0 + breite - 1, 0, 1, hoehe, deckend),
                  0)
            << name << " Bild " << k;
      }
    }
  });
}

// The frame rate and the clock are written in (5, 5, 5) over the sky tiles: a contrast
// of at least 3 to 1 everywhere on them, in every pack.
TEST_F(BilderDesPakets, SchriftLesbarVorDemHimmel) {
  JedesPaket([](const std::string&) {
    const double text = Pixel{5, 5, 5, 255}.Leuchtdichte();
    Bilddatei wolke("Grafik/Wolke.png");
    ASSERT_NE(wolke.bild, nullptr);
    for (int bild : {0, 2, 4})
      EXPECT_EQ(Zaehle(wolke.bild, 256 * bild, 0, 256, 256,
                       [&](const Pixel& p) { return (p.Leuchtdichte() + 0.05) / (text + 0.05) < 3.0; }),
                0)
          << "Himmel " << bild;
  });
}

// The pictures of the island view with an alpha channel, prepared as the display loads
// them under full transparency and run-length encoded where it does that, give the same
// colours on the screen as the same pictures drawn without the encoding: over noise and
// over the flat sky, in 16 and 32 bits, in every pack.
TEST_F(BilderDesPakets, FigurenMitLauflaengeGebenDieselbenFarben) {
  JedesPaket([](const std::string&) {
    for (int bpp : {16, 32}) {
      SCOPED_TRACE(bpp);
      SDL_Surface* ziel = OeffneTestschirm(320, 240, bpp);
      ASSERT_NE(ziel, nullptr);
      SDL_Surface* grund = SDL_DisplayFormat(ziel);
      ASSERT_NE(grund, nullptr);
      for (const char* name : FIGUREN) {
        SDL_Surface* schlicht =
            ANZEIGE::OptimiereFlaeche(IMG_Load((std::string("Grafik/") + name).c_str()), false, false, false);
        SDL_Surface* kodiert =
            ANZEIGE::OptimiereFlaeche(IMG_Load((std::string("Grafik/") + name).c_str()), false, false, false);
        ASSERT_TRUE(schlicht && kodiert) << name;
        ANZEIGE::BeschleunigeAlpha(kodiert);
        for (int art = 0; art < 2; ++art) {
          // The background: noise in every byte, or the flat sky.
          SDL_LockSurface(grund);
          for (int y = 0; y < grund->h; ++y)
            for (int x = 0; x < grund->w * grund->format->BytesPerPixel; ++x)
              static_cast<Uint8*>(grund->pixels)[y * grund->pitch + x] =
                  static_cast<Uint8>((x * 131 + y * 71 + (x * y) % 97) & 0xFF);
          SDL_UnlockSurface(grund);
          if (art == 1) SDL_FillRect(grund, nullptr, SDL_MapRGB(grund->format, 113, 113, 255));
          std::vector<uint32_t> farben[2];
          for (int k = 0; k < 2; ++k) {
            SDL_BlitSurface(grund, nullptr, ziel, nullptr);
            SDL_Rect wohin{7, 3, 0, 0};
            SDL_BlitSurface(k == 0 ? schlicht : kodiert, nullptr, ziel, &wohin);
            for (int y = 0; y < ziel->h; ++y)
              for (int x = 0; x < ziel->w; ++x) farben[k].push_back(Farbe(ziel, x, y));
          }
          size_t anders = 0;
          for (size_t i = 0; i < farben[0].size(); ++i) anders += farben[0][i] != farben[1][i];
          EXPECT_EQ(anders, 0u) << name << (art == 0 ? " ueber Rauschen" : " ueber dem Himmel");
        }
        SDL_FreeSurface(schlicht);
        SDL_FreeSurface(kodiert);
      }
      SDL_FreeSurface(grund);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  });
}

// Our own blit puts every byte where SDL's encoded blit puts it, eight pixels at a time and
// one at a time: every frame of every figure over noise in every byte, whole and cut by
// each edge and corner of a clip rectangle that does not start at 0; keyed pictures; and a
// made-up strip with every alpha value over many colours, where the blend's carries vary.
// Every frame that reaches into the clip rectangle must have gone through our blit, on the
// way asked for: a blit that left its pictures to SDL would compare SDL with itself.
namespace {

// Whether the processor has AVX2, which our blit needs to blend eight pixels at a time.
bool HatAVX2() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// Frames our blit drew between two readings: eight pixels at a time, one at a time, keyed.
std::array<uint64_t, 3> Differenz(const MISCHBILD::ZEICHNUNGEN& vorher, const MISCHBILD::ZEICHNUNGEN& nachher) {
  return {nachher.vektoren - vorher.vektoren, nachher.einzeln - vorher.einzeln,
          nachher.geschluesselt - vorher.geschluesselt};
}

void VergleicheMitSDL(BILD& bild, SDL_Surface* ziel, const std::string& name, bool geschluesselt = false) {
  const SDL_Rect clip{5, 7, 300, 220};
  const int w = bild.bild.w, h = bild.bild.h;
  // Top-left corners: inside, across each edge and corner, wholly outside.
  std::vector<std::pair<int, int>> orte;
  for (int x : {clip.x - w / 2, clip.x + 3, clip.x + clip.w - w / 3, clip.x - w - 1, clip.x + clip.w})
    for (int y : {clip.y - h / 2, clip.y + 2, clip.y + clip.h - h / 3})
      orte.push_back({x, y});
  std::vector<Uint8> rauschen(ziel->pitch * ziel->h);
  for (int j = 0; j < ziel->h; ++j)
    for (int i = 0; i < ziel->pitch; ++i)
      rauschen[j * ziel->pitch + i] = static_cast<Uint8>((i * 131 + j * 71 + (i * j) % 97) & 0xFF);
  for (bool vektoren : {true, false}) {
    // Blended frames without AVX2 go one at a time either way (the test says so once).
    if (vektoren && !geschluesselt && !HatAVX2()) continue;
    MISCHBILD::ErlaubeVektoren(vektoren);
    for (int k = 0; k < bild.anzahl; ++k)
      for (auto [x, y] : orte) {
        std::vector<Uint8> bytes[2];
        int ergebnis[2];
        std::array<uint64_t, 3> gezeichnet[2];
        for (int eigen = 0; eigen < 2; ++eigen) {
          SDL_LockSurface(ziel);
          std::copy(rauschen.begin(), rauschen.end(), static_cast<Uint8*>(ziel->pixels));
          SDL_UnlockSurface(ziel);
          SDL_SetClipRect(ziel, &clip);
          BILD::SetzeEigeneMischung(eigen == 1);
          const MISCHBILD::ZEICHNUNGEN vorher = MISCHBILD::Gezeichnet();
          ergebnis[eigen] = bild.ZeichneAuf(POSITION(x + bild.hotX, y + bild.hotY, 0), k, ziel);
          gezeichnet[eigen] = Differenz(vorher, MISCHBILD::Gezeichnet());
          SDL_LockSurface(ziel);
          const Uint8* p = static_cast<const Uint8*>(ziel->pixels);
          bytes[eigen].assign(p, p + ziel->pitch * ziel->h);
          SDL_UnlockSurface(ziel);
        }
        EXPECT_EQ(ergebnis[0], ergebnis[1]) << name;
        // The frame reaches into the clip rectangle: our blit draws it, on the asked way.
        const uint64_t trifft = x < clip.x + clip.w && x + w > clip.x && y < clip.y + clip.h && y + h > clip.y;
        const std::array<uint64_t, 3> erwartet =
            geschluesselt ? std::array<uint64_t, 3>{0, 0, trifft}
                          : vektoren ? std::array<uint64_t, 3>{trifft, 0, 0} : std::array<uint64_t, 3>{0, trifft, 0};
        EXPECT_EQ(gezeichnet[1], erwartet) << name << " Bild " << k << " bei " << x << ", " << y
                                           << " (vektoren, einzeln, geschluesselt)";
        EXPECT_EQ(gezeichnet[0], (std::array<uint64_t, 3>{0, 0, 0})) << name << ": SDL's blit alone";
        size_t anders = 0;
        if (bytes[0] != bytes[1])
          for (size_t i = 0; i < bytes[0].size(); ++i) anders += bytes[0][i] != bytes[1][i];
        EXPECT_EQ(anders, 0u) << name << " Bild " << k << " bei " << x << ", " << y
                              << (vektoren ? " mit Vektoren" : " einzeln");
      }
  }
  MISCHBILD::ErlaubeVektoren(true);
  BILD::SetzeEigeneMischung(true);
  SDL_SetClipRect(ziel, nullptr);
}

// A picture loaded as the display loads its table under full transparency, blended or
// keyed.
void LadeWieDieAnzeige(BILD& bild, SDL_Surface* flaeche, int bilder, bool schluessel = false) {
  bild.Setze(ANZEIGE::OptimiereFlaeche(flaeche, false, schluessel, false), -1, -1, bilder);
  bild.BereiteMischungVor();
  ANZEIGE::BeschleunigeAlpha(bild.streifen);
}

}  // namespace

TEST_F(BilderDesPakets, EigeneMischungGleichtSDLsKodiertemBlit) {
  if (!HatAVX2()) std::cout << "Ohne AVX2: die Mischung acht Pixel auf einmal bleibt ungeprueft.\n";
  SDL_Surface* ziel = OeffneTestschirm(320, 240, 32);
  ASSERT_NE(ziel, nullptr);
  {
    SDL_Surface* verlauf = SDL_CreateRGBSurface(SDL_SWSURFACE, 2 * 256, 40, 32, 0xff0000, 0xff00, 0xff,
                                                0xff000000u);
    ASSERT_NE(verlauf, nullptr);
    SDL_LockSurface(verlauf);
    for (int y = 0; y < verlauf->h; ++y)
      for (int x = 0; x < verlauf->w; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(verlauf->pixels) + y * verlauf->pitch)[x] =
            static_cast<Uint32>(x % 256) << 24 | ((x * 2654435761u + y * 40503u) & 0xffffff);
    SDL_UnlockSurface(verlauf);
    BILD bild;
    LadeWieDieAnzeige(bild, verlauf, 2);
    ASSERT_NE(bild.streifen, nullptr);
    EXPECT_TRUE(bild.streifen->flags & SDL_RLEACCELOK);
    VergleicheMitSDL(bild, ziel, "Verlauf");
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  JedesPaket([](const std::string&) {
    SDL_Surface* ziel = OeffneTestschirm(320, 240, 32);
    ASSERT_NE(ziel, nullptr);
    for (const char* name : FIGUREN) {
      BILD bild;
      LadeWieDieAnzeige(bild, IMG_Load((std::string("Grafik/") + name).c_str()), Bildzahl(name));
      ASSERT_NE(bild.streifen, nullptr) << name;
      VergleicheMitSDL(bild, ziel, name);
    }
    // Keyed: the ground pieces the cache is drawn from, and pictures always keyed.
    for (const char* name : {"Feld.bmp", "FeldRahmen.bmp", "FeldBruecke.bmp", "BahnNS.bmp", "Warnung.png",
                             "MausZeiger.png", "Baum1.png"}) {
      BILD bild;
      LadeWieDieAnzeige(bild, IMG_Load((std::string("Grafik/") + name).c_str()), Bildzahl(name), true);
      ASSERT_NE(bild.streifen, nullptr) << name;
      ASSERT_TRUE(bild.streifen->flags & SDL_SRCCOLORKEY) << name;
      VergleicheMitSDL(bild, ziel, name, true);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  });
}

// The ground as the game composes it: the field with its rims and roads pasted on, in 16
// and 32 bits. Every pixel is the key or a colour of its own, never a blend with the key;
// and plain fields laid side by side meet without a visible seam.
class ZusammengesetzterBoden : public LeererOrdnerTest {
 protected:
  ANZEIGE* Oeffne(const char* paket, int bpp) {
    std::filesystem::create_directories("Grafik");
    for (const std::string& archiv : {std::string(paket) + ".tbg", std::string("Allgemein.tbg")})
      std::filesystem::copy_file(SPIELORDNER + archiv, "Grafik/" + archiv,
                                 std::filesystem::copy_options::overwrite_existing);
    TestSpielstand()->GrafikName = paket;
    return ErzeugeTestanzeige({640, 480, bpp, 2, 1});
  }
  void TearDown() override {
    ZerstoereTestanzeige();
    LeererOrdnerTest::TearDown();
  }
};

TEST_F(ZusammengesetzterBoden, KeinMagentaSaumAnRandUndStrasse) {
  for (const char* paket : PAKETE) {
    for (int bpp : {16, 32}) {
      SCOPED_TRACE(std::string(paket) + " " + std::to_string(bpp));
      ANZEIGE* a = Oeffne(paket, bpp);
      ASSERT_NE(schirm, nullptr);
      for (auto [id, bilder] : {std::pair{BILD_FELD, 32}, {BILD_FELDBRUECKE, 17}}) {
        SDL_Surface* streifen = a->bilder[id].streifen;
        ASSERT_NE(streifen, nullptr);
        ASSERT_EQ(a->bilder[id].anzahl, bilder);
        const Uint32 magenta = SDL_MapRGB(streifen->format, 255, 0, 255);
        SDL_LockSurface(streifen);
        for (int k = 0; k < bilder; ++k) {
          int saum = 0;
          for (int y = 0; y < a->bilder[id].bild.h; ++y)
            for (int x = 0; x < a->bilder[id].bild.w; ++x) {
              const int px = k * a->bilder[id].bild.w + x;
              if (LesePixel(streifen, px, y) == magenta) continue;
              saum += LiesPixel(streifen, px, y).NaheMagenta();
            }
          EXPECT_EQ(saum, 0) << "Bodenbild " << id << " Bild " << k;
        }
        SDL_UnlockSurface(streifen);
      }
      ZerstoereTestanzeige();
    }
  }
}

// A plain land field as the game draws it. Where one side of a field is lighter than the
// opposite side, each side meets the neighbour's opposite one in a step of brightness, and
// the steps line up into light and dark bands along every row of fields. The bands along
// the sides (12 pixels wide) must be equally bright on average.
TEST_F(ZusammengesetzterBoden, FelderStossenOhneNahtAneinander) {
  for (const char* paket : PAKETE) {
    SCOPED_TRACE(paket);
    ANZEIGE* a = Oeffne(paket, 32);
    ASSERT_NE(schirm, nullptr);
    SDL_Surface* feld = a->bilder[BILD_FELD].streifen;
    ASSERT_NE(feld, nullptr);
    SDL_LockSurface(feld);
    double summe[4] = {}, anzahl[4] = {};
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        if (std::abs(2 * x - 99) + std::abs(2 * y - 99) > 88) continue;  // inside the diamond
        const double hell = LiesPixel(feld, x, y).Leuchtdichte() * 255.0;
        const int seite[4] = {x + y < 62, x - y > 38, x + y > 136, y - x > 38};  // N, E, S, W
        for (int s = 0; s < 4; ++s)
          if (seite[s]) {
            summe[s] += hell;
            anzahl[s] += 1;
          }
      }
    SDL_UnlockSurface(feld);
    EXPECT_LT(std::abs(summe[0] / anzahl[0] - summe[2] / anzahl[2]), 3.0) << "Nord gegen S\xFC" "d";
    EXPECT_LT(std::abs(summe[1] / anzahl[1] - summe[3] / anzahl[3]), 3.0) << "Ost gegen West";
    ZerstoereTestanzeige();
  }
}

// What a player must tell at a glance: the airship port shows its airship (its frames
// move more than a blinking light), the ironworks and the steelworks differ in colour
// (red brick against blue-grey steel; the night tint greys every hue, so by day and in
// winter), and the goods icons on the status board: the plank stands out from the
// board's wood, gold is golden, the oil drum is no blue box.
TEST_F(BilderDesPakets, GebaeudeUndWarenErkennbar) {
  JedesPaket([](const std::string& paket) {
    Bilddatei hafen("Grafik/Luftschiffhafen.png");
    ASSERT_NE(hafen.bild, nullptr);
    const int breite = hafen.bild->w / 12;
    int bewegt = 0;
    for (int y = 0; y < hafen.bild->h; ++y)
      for (int x = 0; x < breite; ++x) {
        Pixel a = LiesPixel(hafen.bild, x, y), b = LiesPixel(hafen.bild, 3 * breite + x, y);
        bewegt += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 40;
      }
    EXPECT_GE(bewegt, 400) << "Luftschiffhafen";

    Bilddatei eisen("Grafik/Eisenhuette.png"), stahl("Grafik/Stahlwerk.png");
    ASSERT_NE(eisen.bild, nullptr);
    ASSERT_NE(stahl.bild, nullptr);
    Mittel e = Mittelwert(eisen.bild, 0, 0, eisen.bild->w / 2, eisen.bild->h);
    Mittel s = Mittelwert(stahl.bild, 0, 0, stahl.bild->w / 2, stahl.bild->h);
    if (paket != "Nacht") {
      EXPECT_GE(std::abs(e.r - s.r) + std::abs(e.g - s.g) + std::abs(e.b - s.b), 50.0);
    }

    Bilddatei brett("Grafik/Brett.bmp"), waren("Grafik/Baumaterial.png");
    ASSERT_NE(brett.bild, nullptr);
    ASSERT_NE(waren.bild, nullptr);
    const double holz = Mittelwert(brett.bild, 0, 0, brett.bild->w, brett.bild->h).hell;
    // plank (good 2, the second icon): at least half its pixels stand 2 to 1 apart from the board
    const int deckend = Zaehle(waren.bild, 30, 0, 30, 30, [](const Pixel& p) { return p.a >= 200; });
    const int abgesetzt = Zaehle(waren.bild, 30, 0, 30, 30, [&](const Pixel& p) {
      const double l = p.Leuchtdichte();
      return p.a >= 200 && std::max(l + 0.05, holz + 0.05) / std::min(l + 0.05, holz + 0.05) >= 2.0;
    });
    EXPECT_GE(2 * abgesetzt, deckend) << "Brett";
    Mittel gold = Mittelwert(waren.bild, 30 * 7, 0, 30, 30), oel = Mittelwert(waren.bild, 30 * 10, 0, 30, 30);
    EXPECT_TRUE(gold.r >= 200 && gold.b <= 60 && gold.r - gold.b >= 150) << "Gold " << gold.r << "," << gold.g << "," << gold.b;
    EXPECT_LT(oel.b, oel.r) << "\xD6l";
  });
}
