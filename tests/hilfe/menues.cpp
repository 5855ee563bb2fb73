#include "hilfe/menues.h"

#include <cstdlib>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "hilfe/objekte.h"
#include "menus/menueliste.h"
#include "testhilfe.h"

namespace {

// BaueWelt sets the view to these values and Punkt subtracts them, so its pixels hold only while
// the view stays there.
constexpr int32_t ANSICHT_X = -200, ANSICHT_Y = -320;

// A stand-in with the footprint its type has in the type table.
template <int32_t TYP>
BASISOBJEKT* Stellvertreter() {
  // A creator takes no arguments, so the type comes in as a template parameter, one function per
  // type.
  auto* g = new PROBEGEBAEUDE();
  g->groesse = GibTypdaten(TYP).groesse;
  return g;
}

struct STELLVERTRETER {
  int32_t typ;
  OBJEKTERZEUGER macher;
};
#define SV(T) \
  { T, Stellvertreter<T> }
const STELLVERTRETER STELLVERTRETERLISTE[] = {
    SV(TYP_HAUPTQ),   SV(TYP_HOLZF),  SV(TYP_ZEITKR), SV(TYP_SAEGE),   SV(TYP_STEINMTZ),
    SV(TYP_BAHNHOF),  SV(TYP_MINEL),  SV(TYP_EISENH), SV(TYP_KOHLEKR), SV(TYP_GEOFORSCH),
    SV(TYP_MUNZPR),   SV(TYP_MINEM),  SV(TYP_DORF),   SV(TYP_FARM),    SV(TYP_BACK),
    SV(TYP_MINEG),    SV(TYP_STAHLW), SV(TYP_AUFZUG), SV(TYP_LHAFEN),  SV(TYP_BOHRTURM),
    SV(TYP_ZKLOSTER), SV(TYP_FABRIK), SV(TYP_AKW),    SV(TYP_KASERNE), SV(TYP_KATA),
};
#undef SV

}  // namespace

bool ZeigtBild(SDL_Surface* bild, const std::string& datei, SDL_Rect quelle, int32_t x,
               int32_t y) {
  SDL_Surface* bildchen = ANZEIGE::LadeGrafik(datei);
  if (!bildchen || !bild) {
    if (bildchen) SDL_FreeSurface(bildchen);
    return false;
  }
  // With an alpha channel only fully opaque pixels count; without one, pure magenta marks the
  // transparent ones.
  const bool alpha = bildchen->format->Amask != 0;
  int gleich = 0, deckend = 0;
  for (int j = 0; j < quelle.h; ++j) {
    for (int i = 0; i < quelle.w; ++i) {
      Uint8 r, g, b, a;
      LiesFarbe(bildchen, quelle.x + i, quelle.y + j, r, g, b, a);
      const bool magenta = r == 255 && g == 0 && b == 255;
      if (alpha ? a != 255 : magenta) continue;
      ++deckend;
      Uint8 r2, g2, b2, a2;
      LiesFarbe(bild, x + i, y + j, r2, g2, b2, a2);
      // Each channel may differ by up to 8.
      if (std::abs(r - r2) <= 8 && std::abs(g - g2) <= 8 && std::abs(b - b2) <= 8) ++gleich;
    }
  }
  SDL_FreeSurface(bildchen);
  // One differing pixel fails the match, and so does a source area with nothing opaque in it.
  return deckend > 0 && gleich == deckend;
}

void MenuSpielTest::SetUp() { SpielTest::SetUp(); }

void MenuSpielTest::TearDown() {
  for (auto& [typ, macher] : vorher) SetzeErzeuger(typ, macher);
  SpielTest::TearDown();
}

// Without `alle`, a type that already has a creator keeps it. What SetzeErzeuger returns is stored
// for TearDown to set again.
void MenuSpielTest::SetzeStellvertreter(bool alle) {
  for (const STELLVERTRETER& s : STELLVERTRETERLISTE) {
    if (!alle && GibErzeuger(s.typ)) continue;
    vorher.emplace_back(s.typ, SetzeErzeuger(s.typ, s.macher));
  }
}

// `oben` becomes layer 2, which Auf and Insel read, and must have at least one row, as its first
// row gives the width of the sky. An empty `unten` makes layer 1 sky too.
TESTWELT MenuSpielTest::BaueWelt(const std::vector<std::string>& oben,
                                 const std::vector<std::string>& unten) {
  objektliste->Leere();
  const std::vector<std::string> himmel(oben.size(), std::string(oben[0].size(), '.'));
  TESTWELT welt = BaueTestebenen({himmel, unten.empty() ? himmel : unten, oben});
  anzeige->ansicht = POSITION(ANSICHT_X, ANSICHT_Y, 2);
  anzeige->MeldeBodenAenderung();
  Laufe(1, 33);
  return welt;
}

// Field (0, 0) lies at pixel (200, 320), field (3, 2) at (450, 270).
POSITION MenuSpielTest::Punkt(int32_t x, int32_t y) {
  return POSITION(50 * (x + y) - ANSICHT_X, 50 * (y - x) - ANSICHT_Y, 0);
}

void MenuSpielTest::Klick(POSITION p, int knopf) {
  KlickeMaus(p.x, p.y, knopf);
  Laufe(1, 33);
}

void MenuSpielTest::Taste(SDLKey taste) {
  DrueckeTaste(taste);
  Laufe(1, 33);
}

// A type not in the table leaves it at the click on the build button.
void MenuSpielTest::OeffneKategorie(int32_t menutyp) {
  struct KNOPF {
    int32_t typ, x, y;
  };
  const KNOPF knoepfe[] = {{MENUTYP_BAU_KRAFT, 155, 5},  {MENUTYP_BAU_BAU, 5, 55},
                           {MENUTYP_BAU_MONTAN, 55, 55}, {MENUTYP_BAU_INDUST, 105, 55},
                           {MENUTYP_BAU_AGRAR, 155, 55}, {MENUTYP_BAU_INFRA, 5, 105},
                           {MENUTYP_BAU_DIV, 55, 105}};
  KlickTaste(100, 0, 5, 5);  // the main menu's build button
  for (const KNOPF& k : knoepfe)
    if (k.typ == menutyp) KlickTaste(100, 100, k.x, k.y);
}

// `k` counts from 0 and skips the first cell of a grid five cells wide: k = 6 is cell 7, clicked
// at (105, 55). The category must be open already.
void MenuSpielTest::WaehleGebaeude(int32_t k) {
  const int32_t zelle = k + 1;
  KlickTaste(100, 100, 5 + 50 * (zelle % 5), 5 + 50 * (zelle / 5));
}

BASISOBJEKT* MenuSpielTest::Auf(int32_t x, int32_t y) { return karte->GibFeld(x, y, 2).objekt; }

INSEL* MenuSpielTest::Insel(int32_t x, int32_t y) { return karte->GibFeld(x, y, 2).insel; }

// The costs are set before the building is placed and stay so afterwards. When Erzeuge gives null,
// nothing is filled and null is returned.
BASISOBJEKT* MenuSpielTest::SetzeHauptquartier(int32_t x, int32_t y, int32_t je) {
  objektliste->kosten = ErstelleKosten(0, 0, 0, 0);
  BASISOBJEKT* hq = objektliste->Erzeuge(TYP_HAUPTQ, x, y, 2, PLATZIERUNG::BAUEN);
  if (hq) FuelleLager(hq, je);
  return hq;
}

// Sets the four amounts rather than adding to them; other goods stay as they are.
void MenuSpielTest::FuelleLager(BASISOBJEKT* hq, int32_t je) {
  for (int32_t ware : {MUENZE, HOLZ, BRETT, STEIN}) (*hq->GibLager())[ware] = je;
}

// The order is that of FuelleLager: MUENZE, HOLZ, BRETT, STEIN.
std::vector<int32_t> MenuSpielTest::Baustoffe(BASISOBJEKT* hq) {
  const WARENMENGE& lager = *hq->GibLager();
  return {lager[MUENZE], lager[HOLZ], lager[BRETT], lager[STEIN]};
}

size_t MenuSpielTest::OffeneMenues() const { return menueliste->GibMenues().size(); }
