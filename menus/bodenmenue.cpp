// The geologist's menu: a bar per raw material and stratum of the hut's island,
// the oil of the bottom stratum, and the soil quality as one of three plants.
#include <string>

#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/geoforsch.h"
#include "menus/erzeugermenues.h"

namespace {

struct VORRATSSPALTE {
  int32_t ware;
  const char* titel;
};
// Columns 0 to 5 show every stratum, column 6 (oil) the bottom one only.
constexpr VORRATSSPALTE SPALTEN[] = {
    {KOHLE, "Vorrat an Kohle"}, {EISENERZ, "Vorrat an Eisenerz"}, {STEIN, "Vorrat an Stein"},
    {GOLD, "Vorrat an Gold"},   {SCHWEFEL, "Vorrat an Schwefel"}, {URAN, "Vorrat an Uran"},
    {OEL, "Vorrat an \xD6l"},
};
constexpr int32_t OELSPALTE = 6;
const char* const SCHICHTZEILEN[] = {"in der obersten Schicht", "in der mittlere Schicht",
                                     "in der untersten Schicht"};

constexpr int32_t BALKENBREITE = 15;
constexpr int32_t VOLL = 15;  // pixels of a full bar

struct BODENSTUFE {
  const char* text;
  int32_t zelle;  // of "Pflanze.png", 33 x 50 each
};

BODENSTUFE StufeDesBodens(double q) {
  if (!(q >= 0.83)) return {"Schlechte Bodenqualit\xE4t", 0};  // a value that is no number too
  if (!(q > 1.16)) return {"Normale Bodenqualit\xE4t", 1};
  return {"Gute Bodenqualit\xE4t", 2};
}

}  // namespace

VORRATSBALKEN BemesseVorrat(int32_t n, bool versorgt) {
  if (!versorgt) return {VOLL, 0x0000FF};
  const double anteil = n > 399 ? 1.0 : n <= 0 ? 0.0 : n * 0.0025;
  const auto hoehe = static_cast<int32_t>(VOLL * anteil);
  const uint32_t farbe = anteil >= 0.75 ? 0x00FF00 : anteil >= 0.3 ? 0xFFFF00 : 0xFF0000;
  return {hoehe, farbe};
}

MENU_BODEN::MENU_BODEN(int32_t x, int32_t y, GEOFORSCH* hut)
    : MENU_GEBAUDE(x, y, ANZEIGE::LadeGrafik("Geomenu.png"), 20, hut, 0, 5) {
  const bool versorgt = !hut->IstOhneEnergie() && !hut->IstAngehalten();
  for (int32_t k = 0; k <= OELSPALTE; ++k) ZeichneVorrat(k, SPALTEN[k].ware, versorgt);

  // Asking with 0 takes nothing from the island.
  INSEL* insel = Insel();
  const BODENSTUFE stufe = StufeDesBodens(insel ? insel->VerbraucheBoden(0) : 0.0);
  const int32_t h = rechteck.h;
  tasten[20] = MENU_TEXT(33, 50, 20, h - 55, stufe.text);
  MaleBild("Pflanze.png", SDL_Rect{static_cast<Sint16>(33 * stufe.zelle), 0, 33, 50}, 20, h - 55);
}

INSEL* MENU_BODEN::Insel() const {
  if (!karte) return nullptr;
  const POSITION feld = gebaeude->GibFeld();
  return karte->IstGueltig(feld) ? karte->GibInsel(feld) : nullptr;
}

void MENU_BODEN::ZeichneVorrat(int32_t spalte, int32_t ware, bool versorgt) {
  INSEL* insel = Insel();
  std::string titel;
  for (const VORRATSSPALTE& s : SPALTEN)
    if (s.ware == ware) titel = s.titel;
  const bool oel = spalte == OELSPALTE;
  for (int32_t s = oel ? 2 : 0; s <= 2; ++s) {
    const int32_t n = insel ? insel->vorrat[s][ware] : 0;
    const VORRATSBALKEN balken = BemesseVorrat(n, versorgt);
    const int32_t x = oel ? 264 : 83 + 30 * spalte;
    const int32_t unten = oel ? 192 : 72 + 41 * s;
    std::string zeile1 = titel, zeile2 = SCHICHTZEILEN[s];
    if (!versorgt) {
      zeile1 = "Strom-";
      zeile2 = "ausfall";
    }
    if (bild && balken.hoehe > 0) {
      SDL_Rect r{static_cast<Sint16>(x), static_cast<Sint16>(unten - balken.hoehe), BALKENBREITE,
                 static_cast<Uint16>(balken.hoehe)};
      SDL_FillRect(bild, &r,
                   SDL_MapRGB(bild->format, (balken.farbe >> 16) & 0xFF, (balken.farbe >> 8) & 0xFF,
                              balken.farbe & 0xFF));
    }
    if (oel) {
      tasten[19] = MENU_TEXT(BALKENBREITE, BALKENBREITE, x, unten - 15, zeile1);
    } else {
      tasten[3 * spalte + s + 1] =
          MENU_TEXT(BALKENBREITE, BALKENBREITE, x, unten - 15, zeile1, zeile2);
    }
  }
}
