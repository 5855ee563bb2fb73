// The ground of the island view: one diamond picture per visible field, chosen from the
// field's flags and form. The ground goes through a cache surface that is drawn anew only
// when the map changed, the view moved or another layer is shown; the plain way of a
// window draws the fields straight onto the screen, which gives the same pixels.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/globale.h"
#include "core/karte.h"
#include "display/anzeige.h"
#include "savegame/spielstand.h"

namespace {

// Draws one field with its anchor at (x, y) of the target.
void ZeichneBodenstueck(std::map<int32_t, BILD>& bilder, const FELD& feld, POSITION anker,
                        SDL_Surface* ziel) {
  if (!feld.IstLand()) {
    // A bridge shows its rails; water and sky leave the sky behind visible.
    if (feld.IstStrasse()) bilder[BILD_BAHN].ZeichneAuf(anker, feld.form, ziel);
    return;
  }
  if (feld.IstRand()) bilder[BILD_FELDRAHMEN].ZeichneAuf(anker, 0, ziel);
  bilder[feld.IstUfer() ? BILD_FELDBRUECKE : BILD_FELD].ZeichneAuf(anker, feld.form, ziel);
}

}  // namespace

void ANZEIGE::ZeichneBoden(int32_t ebene) {
  if (!schirm || !karte) return;
  const int32_t w = schirm->w, h = schirm->h;
  bool fenster = !spielstand || spielstand->Fenster != 0;
  // The cache is as large as the view: a screen of another size than it was made for
  // draws straight onto the screen.
  bool cachePasst = stand.bodencache && stand.bodencache->w == w && stand.bodencache->h == h - 100;

  // The visible fields, row by row from the back, each row from the right.
  auto zeichneSichtbare = [&](void (ANZEIGE::*zeichneFeld)(POSITION)) {
    POSITION a = BestimmeFeld(POSITION(0, 100, 0));
    POSITION b = BestimmeFeld(POSITION(w, h + 50, 0));
    POSITION c = BestimmeFeld(POSITION(w + 50, 100, 0));
    POSITION d = BestimmeFeld(POSITION(-50, h + 50, 0));
    for (int32_t y = a.y; y <= b.y; ++y)
      for (int32_t x = c.x; x >= d.x; --x)
        if (karte->IstGueltig(POSITION(x, y, ebene))) (this->*zeichneFeld)(POSITION(x, y, ebene));
  };

  if (!cachePasst || (fenster && stand.schlicht)) {
    zeichneSichtbare(&ANZEIGE::ZeichneFeldDirekt);
    return;
  }
  int32_t sx = stand.bodenansicht.x - ansicht.x, sy = stand.bodenansicht.y - ansicht.y;
  bool bewegt = sx != 0 || sy != 0;
  bool ganz = kartegeaendert || ebene != stand.letzteEbene;
  // A view that moved by less than the cache keeps the cache: its content moves along and
  // only the edges are drawn anew.
  bool schieben = !ganz && bewegt && !stand.schlicht && std::abs(sx) < stand.bodencache->w &&
                  std::abs(sy) < stand.bodencache->h;
  if (schieben) {
    VerschiebeBoden(ebene);
  } else if (ganz || bewegt) {
    stand.neuzeichnen = 0;
    kartegeaendert = false;
    stand.letzteEbene = ebene;
    stand.bodenansicht = ansicht;
    ++stand.bodenneuzeichnungen;
    SDL_FillRect(stand.bodencache, nullptr, SDL_MapRGB(stand.bodencache->format, 255, 0, 255));
    zeichneSichtbare(&ANZEIGE::ZeichneFeld);
  }
  if (stand.schlicht) {
    SDL_Rect wohin{0, 100, 0, 0};
    SDL_BlitSurface(stand.bodencache, nullptr, schirm, &wohin);
  } else {
    KopiereOhneSchluessel(stand.bodencache, schirm, 0, 100);
  }
}

namespace {

// How far the ground pictures reach from their anchors: to the left, right, up and down.
struct REICHWEITE {
  int32_t links = 0, rechts = 0, oben = 0, unten = 0;
  void Nimm(const BILD& bild) {
    if (!bild.streifen) return;
    links = std::max(links, bild.hotX);
    rechts = std::max(rechts, bild.bild.w - bild.hotX);
    oben = std::max(oben, bild.hotY);
    unten = std::max(unten, bild.bild.h - bild.hotY);
  }
};

// Moves the pixels of the surface by (sx, sy); what moves out is lost, what comes in is
// left as it was.
void Verschiebe(SDL_Surface* s, int32_t sx, int32_t sy) {
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  const int bpp = s->format->BytesPerPixel;
  const int breite = (s->w - std::abs(sx)) * bpp;
  Uint8* pixel = static_cast<Uint8*>(s->pixels);
  const int von = sx < 0 ? -sx * bpp : 0, nach = sx > 0 ? sx * bpp : 0;
  auto zeile = [&](int j) {
    std::memmove(pixel + j * s->pitch + nach, pixel + (j - sy) * s->pitch + von, breite);
  };
  // Rows are taken from above (sy > 0) or below; walk away from where they come.
  if (sy > 0)
    for (int j = s->h - 1; j >= sy; --j) zeile(j);
  else
    for (int j = 0; j < s->h + sy; ++j) zeile(j);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

}  // namespace

void ANZEIGE::VerschiebeBoden(int32_t ebene) {
  SDL_Surface* cache = stand.bodencache;
  const int32_t sx = stand.bodenansicht.x - ansicht.x, sy = stand.bodenansicht.y - ansicht.y;
  stand.neuzeichnen = 0;
  stand.bodenansicht = ansicht;
  ++stand.bodenneuzeichnungen;
  ++stand.bodenteilzeichnungen;
  Verschiebe(cache, sx, sy);

  // A pixel far enough from the edges shows the same fields whatever the view: every field
  // whose picture covers it has its anchor inside the view, and the loops of the visible
  // fields take all of those (with 50 pixels to spare for their rounding). Near the edges
  // the loops decide, so there (before and after the move) and where the move uncovered
  // the cache the ground is drawn anew. A picture reaching far down from its anchor makes
  // the band at the top wide, and so on.
  REICHWEITE weite;
  for (int32_t id : {BILD_FELD, BILD_FELDRAHMEN, BILD_FELDBRUECKE, BILD_BAHN}) weite.Nimm(bilder[id]);
  const int32_t reserve = 50;
  const int32_t w = cache->w, h = cache->h;
  auto band = [](int32_t x, int32_t y, int32_t bw, int32_t bh) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y),
                    static_cast<Uint16>(std::max(bw, 0)), static_cast<Uint16>(std::max(bh, 0))};
  };
  const int32_t links = std::min(w, weite.rechts + reserve + std::max(sx, 0));
  const int32_t rechts = std::min(w, weite.links + reserve + std::max(-sx, 0));
  const int32_t oben = std::min(h, weite.unten + reserve + std::max(sy, 0));
  const int32_t unten = std::min(h, weite.oben + reserve + std::max(-sy, 0));
  const SDL_Rect baender[4] = {
      band(0, 0, w, oben), band(0, h - unten, w, unten),
      band(0, oben, links, h - oben - unten), band(w - rechts, oben, rechts, h - oben - unten)};

  POSITION a = BestimmeFeld(POSITION(0, 100, 0));
  POSITION b = BestimmeFeld(POSITION(schirm->w, schirm->h + 50, 0));
  POSITION c = BestimmeFeld(POSITION(schirm->w + 50, 100, 0));
  POSITION d = BestimmeFeld(POSITION(-50, schirm->h + 50, 0));
  const Uint32 magenta = SDL_MapRGB(cache->format, 255, 0, 255);
  for (const SDL_Rect& r : baender) {
    if (r.w == 0 || r.h == 0) continue;
    SDL_SetClipRect(cache, &r);
    SDL_FillRect(cache, nullptr, magenta);  // fills the clip rectangle
    // The same fields in the same order as a whole redraw, those far from the band left out.
    for (int32_t y = a.y; y <= b.y; ++y)
      for (int32_t x = c.x; x >= d.x; --x) {
        int32_t ax = 50 * (x + y) - ansicht.x, ay = 50 * (y - x) - ansicht.y - 100;
        if (ax + weite.rechts <= r.x || ax - weite.links >= r.x + r.w ||
            ay + weite.unten <= r.y || ay - weite.oben >= r.y + r.h)
          continue;
        if (karte->IstGueltig(POSITION(x, y, ebene))) ZeichneFeld(POSITION(x, y, ebene));
      }
  }
  SDL_SetClipRect(cache, nullptr);
}

void ANZEIGE::ZeichneFeld(POSITION p) {
  if (!karte || !stand.bodencache || !karte->IstGueltig(p)) return;
  POSITION anker(50 * (p.x + p.y) - ansicht.x, 50 * (p.y - p.x) - ansicht.y - 100, 0);
  ZeichneBodenstueck(bilder, karte->GibFeld(p), anker, stand.bodencache);
}

void ANZEIGE::ZeichneFeldDirekt(POSITION p) {
  if (!karte || !schirm || !karte->IstGueltig(p)) return;
  POSITION anker(50 * (p.x + p.y) - ansicht.x, 50 * (p.y - p.x) - ansicht.y, 0);
  ZeichneBodenstueck(bilder, karte->GibFeld(p), anker, schirm);
}
