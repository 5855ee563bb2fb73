// The build cursor: footprint, placement rules and the cost label that follows the
// pointer while a building or a map tool is chosen.
#include <array>

#include "core/globale.h"
#include "core/objektliste.h"
#include "core/ware.h"
#include "display/anzeige.h"

namespace {

constexpr int32_t SCHILD_BREITE = 90;
constexpr int32_t SCHILD_HOEHE = 60;
constexpr int32_t ICON = 15;
constexpr int32_t ICONABSTAND = 10;  // icons of a row overlap by 5 pixels

// The four goods the label shows, one row each, and their cells in "BauKosten.png".
constexpr std::array<int32_t, 4> SCHILDWAREN = {MUENZE, HOLZ, BRETT, STEIN};

// The label for a cost map: rows of goods icons on a transparent ground. Black, the
// ground and any black pixel of the icons, becomes transparent. None without a screen.
SDL_Surface* BaueKostenschild(std::map<int32_t, int32_t>& kosten) {
  SDL_Surface* schild = ErzeugeSchirmflaeche(SCHILD_BREITE, SCHILD_HOEHE, SDL_HWSURFACE);
  if (!schild) return nullptr;
  const Uint32 schwarz = SDL_MapRGB(schild->format, 0, 0, 0);
  const Uint32 magenta = SDL_MapRGB(schild->format, 255, 0, 255);
  SDL_FillRect(schild, nullptr, schwarz);

  SDL_Surface* icons = ANZEIGE::LadeGrafik("BauKosten.png");
  if (icons && icons->format->Amask == 0)
    SDL_SetColorKey(icons, SDL_SRCCOLORKEY, SDL_MapRGB(icons->format, 255, 0, 255));
  for (int32_t zeile = 0; zeile < static_cast<int32_t>(SCHILDWAREN.size()); ++zeile) {
    const int32_t anzahl = kosten[SCHILDWAREN[zeile]];
    for (int32_t i = 0; icons && i < anzahl && i * ICONABSTAND < SCHILD_BREITE; ++i) {
      SDL_Rect teil{static_cast<Sint16>(ICON * zeile), 0, ICON, ICON};
      SDL_Rect wohin{static_cast<Sint16>(ICONABSTAND * i), static_cast<Sint16>(ICON * zeile), 0, 0};
      SDL_BlitSurface(icons, &teil, schild, &wohin);
    }
  }
  if (icons) SDL_FreeSurface(icons);

  if (SDL_LockSurface(schild) == 0) {
    for (int x = 0; x < schild->w; ++x)
      for (int y = 0; y < schild->h; ++y)
        if (LesePixel(schild, x, y) == schwarz) SetzePixel(schild, x, y, magenta);
    SDL_UnlockSurface(schild);
  }
  SDL_SetColorKey(schild, SDL_SRCCOLORKEY, magenta);
  return schild;
}

}  // namespace

void ANZEIGE::SetzeBaucursor(const POSITION& groesse, bool pruefeBruecke,
                             std::map<int32_t, int32_t>& kosten, bool pruefeAufzug,
                             bool werkzeug, bool einzelHQ, bool freierHafen, bool pruefeUfer) {
  baucursor.groesse = groesse;
  baucursor.pruefeBruecke = pruefeBruecke;
  baucursor.pruefeAufzug = pruefeAufzug;
  baucursor.werkzeug = werkzeug;
  baucursor.einzelHQ = einzelHQ;
  baucursor.freierHafen = freierHafen;
  baucursor.pruefeUfer = pruefeUfer;
  for (int32_t ware : SCHILDWAREN) kosten[ware];  // the four shown goods are always there
  baucursor.kostenschild.Setze(BaueKostenschild(kosten), 0, -20, 1);
  // Choosing a building sets the price that placing it will cost.
  if (objektliste) objektliste->kosten = kosten;
}
