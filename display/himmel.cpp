// The sky behind the islands: a flat colour, or tiles of "Wolke.png" that move slower than
// the islands, with a second, faster cloud layer that also drifts by itself.
#include "core/globale.h"
#include "display/anzeige.h"
#include "savegame/spielstand.h"

namespace {

constexpr int32_t KACHEL = 256;  // the sky tiles are 256 x 256

// Factor and frame of the two cloud layers by the world layer shown.
struct WOLKENSCHICHT {
  double faktor;
  int32_t bild;
};

WOLKENSCHICHT ErsteSchicht(int32_t ebene) {
  if (ebene == 0) return {0.3, 0};
  if (ebene == 1) return {0.3, 4};
  return {0.5, 2};
}

WOLKENSCHICHT ZweiteSchicht(int32_t ebene) { return {0.75, ebene == 0 ? 1 : 3}; }

}  // namespace

void ANZEIGE::ZeichneHimmel() {
  if (!schirm) return;
  int32_t himmel = spielstand ? spielstand->Himmel : 0;
  BILD& wolke = bilder[BILD_WOLKE];
  // Without the cloud picture the sky stays flat.
  if (himmel == 0 || !wolke.streifen) {
    const Uint32 farbe = SDL_MapRGB(schirm->format, 113, 113, 255);
    if (stand.himmelZumBoden) {
      stand.himmelwartet = 1;
      stand.himmelfarbe = farbe;
      return;
    }
    SDL_FillRect(schirm, nullptr, farbe);
    return;
  }
  WOLKENSCHICHT erste = ErsteSchicht(ansicht.z);
  // Once the first layer is drawn without its key (from the second two-layer frame on),
  // both layers go through one composed tile: every pixel of the view is written once.
  bool kachel = himmel != 1 && !stand.schlicht && !(wolke.streifen->flags & SDL_SRCCOLORKEY) &&
                wolke.bild.w == KACHEL && wolke.bild.h == KACHEL &&
                wolke.streifen->format->BytesPerPixel >= 2;  // a palette would be mapped anew
  if (!kachel) ZeichneWolken(erste.faktor, 0, 0, erste.bild);
  if (himmel == 1) return;
  // The second layer is keyed over the first, which is drawn whole from then on. Switching
  // the key of one strip on and off every frame would encode and decode it each time, so
  // the second layer is drawn from a keyed copy made once.
  if (stand.wolkenquelle != wolke.streifen) {
    stand.wolkenquelle = wolke.streifen;
    SDL_Surface* kopie = SDL_ConvertSurface(wolke.streifen, wolke.streifen->format,
                                            wolke.streifen->flags & ~SDL_RLEACCEL);
    stand.wolkenschicht.Setze(kopie, wolke.hotX, wolke.hotY, wolke.anzahl);
    stand.wolkenschicht.SetzeFarbschluessel(true);
  }
  wolke.SetzeFarbschluessel(false);
  ++stand.wolkenversatz;
  WOLKENSCHICHT zweite = ZweiteSchicht(ansicht.z);
  if (kachel)
    ZeichneHimmelskachel(erste.faktor, erste.bild, zweite.faktor, zweite.bild);
  else
    ZeichneWolken(zweite.faktor, stand.wolkenversatz, 0, zweite.bild, stand.wolkenschicht);
}

namespace {

// Where the tiles of a layer start (x, y), as ZeichneWolken places them.
POSITION Kachelanfang(double faktor, uint8_t versatzX, const POSITION& ansicht) {
  int32_t x0 = static_cast<int32_t>(versatzX + (-ansicht.x) * faktor);
  int32_t y0 = static_cast<int32_t>(0 + (-ansicht.y) * faktor);
  return POSITION(x0 % KACHEL - KACHEL, y0 % KACHEL - (KACHEL - 100), 0);
}

}  // namespace

void ANZEIGE::ZeichneHimmelskachel(double faktor1, int32_t bild1, double faktor2,
                                   int32_t bild2) {
  BILD& wolke = bilder[BILD_WOLKE];
  SDL_Surface*& flaeche = stand.himmelkachel.streifen;
  if (!flaeche) {
    const SDL_PixelFormat* f = wolke.streifen->format;
    stand.himmelkachel.Setze(SDL_CreateRGBSurface(SDL_SWSURFACE, KACHEL, KACHEL, f->BitsPerPixel,
                                                  f->Rmask, f->Gmask, f->Bmask, f->Amask),
                             0, 0, 1);
    if (!flaeche) return;
  }
  // The tile holds the first layer from one of its tile corners on, with the second layer
  // keyed over it where it lies relative to that corner; tiled like the first layer, it
  // gives every pixel of the two layers drawn one after the other.
  POSITION erste = Kachelanfang(faktor1, 0, ansicht);
  POSITION zweite = Kachelanfang(faktor2, stand.wolkenversatz, ansicht);
  int32_t dx = ((zweite.x - erste.x) % KACHEL + KACHEL) % KACHEL;
  int32_t dy = ((zweite.y - erste.y) % KACHEL + KACHEL) % KACHEL;
  wolke.ZeichneAuf(POSITION(0, 0, 0), bild1, flaeche);
  for (int32_t x : {dx - KACHEL, dx})
    for (int32_t y : {dy - KACHEL, dy})
      stand.wolkenschicht.ZeichneAuf(POSITION(x, y, 0), bild2, flaeche);
  if (stand.himmelZumBoden) {
    // Tiled like the first layer from its corner on, by the ground's copy.
    stand.himmelwartet = 2;
    stand.himmelanfang = erste;
    return;
  }
  ZeichneWolken(faktor1, 0, 0, 0, stand.himmelkachel);
}

void ANZEIGE::ZeichneWartendenHimmel() {
  const int32_t wartet = stand.himmelwartet;
  stand.himmelwartet = 0;
  if (wartet == 1) {
    SDL_FillRect(schirm, nullptr, stand.himmelfarbe);
  } else if (wartet == 2) {
    const POSITION& a = stand.himmelanfang;
    for (int32_t x = a.x; x < schirm->w; x += KACHEL)
      for (int32_t y = a.y; y < schirm->h; y += KACHEL) stand.himmelkachel.Zeichne(POSITION(x, y, 0), 0);
  }
}

void ANZEIGE::ZeichneWolken(double faktor, uint8_t versatzX, uint8_t versatzY,
                            int32_t bildnummer) {
  ZeichneWolken(faktor, versatzX, versatzY, bildnummer, bilder[BILD_WOLKE]);
}

void ANZEIGE::ZeichneWolken(double faktor, uint8_t versatzX, uint8_t versatzY,
                            int32_t bildnummer, BILD& wolke) {
  if (!schirm) return;
  int32_t x0 = static_cast<int32_t>(versatzX + (-ansicht.x) * faktor);
  int32_t y0 = static_cast<int32_t>(versatzY + (-ansicht.y) * faktor);
  // The remainder keeps the sign of the offset: the first tile starts between -511 and -1
  // (rows phased from the top of the view at row 100).
  for (int32_t x = x0 % KACHEL - KACHEL; x < schirm->w; x += KACHEL)
    for (int32_t y = y0 % KACHEL - (KACHEL - 100); y < schirm->h; y += KACHEL)
      wolke.Zeichne(POSITION(x, y, 0), bildnummer);
}
