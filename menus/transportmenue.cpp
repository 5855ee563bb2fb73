// The transport settings of a station, lift or airship port.
#include <cmath>
#include <cstdio>

#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/bahnhof.h"
#include "economy/lhafen.h"
#include "menus/bahnmenues.h"
#include "menus/menueliste.h"

namespace {

constexpr int32_t BREITE = 300, HOEHE = 256;  // content; the panel is 4 pixels larger each way
constexpr int32_t W = BREITE + 4, H = HOEHE + 4;
constexpr int32_t GUETER = WARENANZAHL - 1;  // goods 1 to 18, a cell each
constexpr int32_t TASTEN = GUETER + 2;       // the close box, the goods and the spare slot
constexpr int32_t MODUS_BREITE = 11, MODUS_HOEHE = 20;  // a cell of "LagerBefehl.png"
constexpr int32_t ANZEIGE_X = W - 55, ANZEIGE_Y = H - 130;

const char* const MODUSTEXTE[MODUS_ANZAHL] = {
    "Ware wird immer importiert",       "Ware wird nach Bedarf importiert", "Ware wird ignoriert",
    "Ware wird nach Bedarf exportiert", "Ware wird immer exportiert",
};

bool IstLuftschiffhafen(const BAHNHOF* station) {
  return dynamic_cast<const LHAFEN*>(station) != nullptr;
}

}  // namespace

std::string ModusText(int32_t modus) {
  return modus >= 0 && modus < MODUS_ANZAHL ? MODUSTEXTE[modus] : "";
}

MENU_TRANS_LAGER::MENU_TRANS_LAGER(int32_t x, int32_t y, BAHNHOF* station_)
    : MENU_HAUPT(x, y, BREITE, HOEHE, false), station(station_) {
  tasten.resize(IstLuftschiffhafen(station) ? TASTEN + 1 : TASTEN);
  ZeichneWaren();
  tasten[SCHLIESSEN] = MENU_TEXT(10, 10, W - 15, H - 15, "Schliessen");
}

MENU_TRANS_LAGER::~MENU_TRANS_LAGER() {
  if (hintergrund && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeSurface(hintergrund);
}

const BASISOBJEKT* MENU_TRANS_LAGER::GibGebaeude() const { return station; }

int32_t MENU_TRANS_LAGER::LeereZeilen(double treibstoff) {
  // A level that is no number counts as empty.
  const double anteil = !(treibstoff >= 0.0) ? 0.0 : treibstoff > 100.0 ? 1.0 : treibstoff * 0.01;
  return static_cast<int32_t>((1.0 - anteil) * ANZEIGE_HOEHE);
}

void MENU_TRANS_LAGER::ZeichneHintergrund() {
  MaleBild("MenuAus.bmp", W - 15, H - 15);
  for (int32_t g = 1; g <= GUETER; ++g) {
    const int32_t x = ZelleX(g), y = ZelleY(g);
    MaleBild("MenuLager.bmp", x, y);
    MaleBild("MenuSchlacht.bmp", x + 1, y + 40);
    MaleBild("Baumaterial.png", SDL_Rect{static_cast<Sint16>((g - 1) * 30), 0, 30, 30}, x + 5,
             y + 5);
  }
  if (IstLuftschiffhafen(station)) {
    tasten[TREIBSTOFF] =
        MENU_TEXT(ANZEIGE_BREITE, ANZEIGE_HOEHE, ANZEIGE_X, ANZEIGE_Y, "Treibstoffanzeige",
                  "Ohne Treibstoff fliegen Luftschiffe \xE4usserst langsam");
    ZeichneTreibstoff(Treibstoff);
  }
  hintergrund = bild ? ANZEIGE::OptimiereFlaeche(bild, false, false, true) : nullptr;
}

// The empty half's top rows, then the full half from there down: the fill rises from the
// bottom with the level.
void MENU_TRANS_LAGER::ZeichneTreibstoff(double treibstoff) {
  const int32_t leer = LeereZeilen(treibstoff);
  if (leer > 0)
    MaleBild("Treibstoff.png", SDL_Rect{0, 0, ANZEIGE_BREITE, static_cast<Uint16>(leer)}, ANZEIGE_X,
             ANZEIGE_Y);
  if (leer < ANZEIGE_HOEHE)
    MaleBild("Treibstoff.png",
             SDL_Rect{ANZEIGE_BREITE, static_cast<Sint16>(leer), ANZEIGE_BREITE,
                      static_cast<Uint16>(ANZEIGE_HOEHE - leer)},
             ANZEIGE_X, ANZEIGE_Y + leer);
}

void MENU_TRANS_LAGER::ZeichneWaren() {
  // The parts that stay are composed once; every drawing starts from a copy of them.
  if (!hintergrund) ZeichneHintergrund();
  if (hintergrund) {
    if (bild) SDL_FreeSurface(bild);
    bild = ANZEIGE::OptimiereFlaeche(hintergrund, false, false, true);
  }
  // One strip per drawing, copied for each cell: a paste takes up what it pastes.
  SDL_Surface* streifen =
      bild ? ANZEIGE::OptimiereFlaeche(ANZEIGE::LadeGrafik("LagerBefehl.png"), false, true, false)
           : nullptr;
  for (int32_t g = 1; g <= GUETER; ++g) {
    const int32_t x = ZelleX(g), y = ZelleY(g);
    const int32_t modus = station ? station->GibModus(g) : MODUS_IGNORIERT;
    tasten[g] = MENU_TEXT(30, 30, x + 5, y + 5, ModusText(modus));
    if (!bild) continue;
    if (streifen) {
      SDL_Rect quelle{static_cast<Sint16>(MODUS_BREITE * modus), 0, MODUS_BREITE, MODUS_HOEHE};
      MaleFlaeche(ANZEIGE::OptimiereFlaeche(streifen, false, false, true), x + 5, y + 5, quelle);
    }
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%d", station ? station->lager[g] : 0);
    if (anzeige && bild)
      anzeige->SchreibeText(zahl, static_cast<int16_t>(x + 6), static_cast<int16_t>(y + 40), bild);
  }
  if (streifen) SDL_FreeSurface(streifen);
}

void MENU_TRANS_LAGER::Reagiere() {
  if (gewaehlt == SCHLIESSEN) {
    menueliste->Schliesse(this);
    return;
  }
  if (gewaehlt < 1 || gewaehlt > GUETER || !station) return;  // the spare slot, the gauge
  station->SetzeModus(gewaehlt, (station->GibModus(gewaehlt) + 1) % MODUS_ANZAHL, true);
  ZeichneWaren();
}
