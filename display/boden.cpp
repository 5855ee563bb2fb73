// The ground of the island view: one diamond picture per visible field, chosen from the
// field's flags and form. The ground goes through a cache surface that is drawn anew only
// when the map changed, the view moved or another layer is shown; the plain way of a
// window draws the fields straight onto the screen, which gives the same pixels.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// The fields the ground of a view takes: rows ymin to ymax, columns xmin to xmax, from the
// fields under four points just outside the view (the pictures of fields beyond reach
// into it). Every field of the box is drawn, row by row from the back, each row from the
// right.
struct FELDKASTEN {
  int32_t xmin, xmax, ymin, ymax;
  bool Enthaelt(int32_t x, int32_t y) const { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; }
};

FELDKASTEN Feldkasten(const POSITION& ansicht, int32_t w, int32_t h) {
  const int32_t breite = std::max(karte->breite, 1), hoehe = std::max(karte->hoehe, 1);
  auto feld = [&](int32_t px, int32_t py) {
    return BildschirmZuFeld(ansicht.x, ansicht.y, px, py, breite, hoehe);
  };
  return FELDKASTEN{feld(-50, h + 50).x, feld(w + 50, 100).x, feld(0, 100).y, feld(w, h + 50).y};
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
    const FELDKASTEN k = Feldkasten(ansicht, w, h);
    for (int32_t y = k.ymin; y <= k.ymax; ++y)
      for (int32_t x = k.xmax; x >= k.xmin; --x)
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
    return;
  }
  // The sky that waits goes where the ground leaves the view free.
  if (stand.himmelwartet != 0) {
    const POSITION& a = stand.himmelanfang;
    if (KopiereUeberHimmel(stand.bodencache, schirm, 0, 100,
                           stand.himmelwartet == 2 ? stand.himmelkachel.streifen : nullptr, a.x, a.y,
                           stand.himmelfarbe)) {
      stand.himmelwartet = 0;
      return;
    }
    ZeichneWartendenHimmel();
  }
  KopiereOhneSchluessel(stand.bodencache, schirm, 0, 100);
}

bool ANZEIGE::BodenNimmtHimmel() const {
  // As ZeichneBoden decides: the quick way through a cache as large as the view, which
  // is also the clip rectangle.
  if (!schirm || !karte || stand.schlicht || !stand.bodencache) return false;
  const SDL_Rect& clip = schirm->clip_rect;
  return stand.bodencache->w == schirm->w && stand.bodencache->h == schirm->h - 100 &&
         clip.x == 0 && clip.y == 100 && clip.w == schirm->w && clip.h == schirm->h - 100;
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
  const FELDKASTEN alt = Feldkasten(stand.bodenansicht, schirm->w, schirm->h);
  const FELDKASTEN neu = Feldkasten(ansicht, schirm->w, schirm->h);
  stand.neuzeichnen = 0;
  stand.bodenansicht = ansicht;
  ++stand.bodenneuzeichnungen;
  ++stand.bodenteilzeichnungen;
  Verschiebe(cache, sx, sy);

  // A pixel of the shifted cache shows what a whole redraw gives unless a field whose
  // picture reaches it is in the one view's box of fields and not in the other's: those
  // fields' pictures, and the edges the move uncovered, are drawn anew. The boxes differ
  // along their sides, which cross the view only near its corners.
  REICHWEITE weite;
  for (int32_t id : {BILD_FELD, BILD_FELDRAHMEN, BILD_FELDBRUECKE, BILD_BAHN}) weite.Nimm(bilder[id]);
  const int32_t w = cache->w, h = cache->h;
  std::vector<SDL_Rect> stellen;
  auto nimm = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w);
    y1 = std::min(y1, h);
    if (x0 < x1 && y0 < y1)
      stellen.push_back(SDL_Rect{static_cast<Sint16>(x0), static_cast<Sint16>(y0),
                                 static_cast<Uint16>(x1 - x0), static_cast<Uint16>(y1 - y0)});
  };
  if (sx > 0) nimm(0, 0, sx, h);
  if (sx < 0) nimm(w + sx, 0, w, h);
  if (sy > 0) nimm(0, 0, w, sy);
  if (sy < 0) nimm(0, h + sy, w, h);
  auto anker = [&](int32_t x, int32_t y) {
    return POSITION(50 * (x + y) - ansicht.x, 50 * (y - x) - ansicht.y - 100, 0);
  };
  for (int32_t y = std::min(alt.ymin, neu.ymin); y <= std::max(alt.ymax, neu.ymax); ++y)
    for (int32_t x = std::min(alt.xmin, neu.xmin); x <= std::max(alt.xmax, neu.xmax); ++x) {
      if (alt.Enthaelt(x, y) == neu.Enthaelt(x, y) || !karte->IstGueltig(POSITION(x, y, ebene)))
        continue;
      const POSITION a = anker(x, y);
      nimm(a.x - weite.links, a.y - weite.oben, a.x + weite.rechts, a.y + weite.unten);
    }

  const Uint32 magenta = SDL_MapRGB(cache->format, 255, 0, 255);
  for (const SDL_Rect& r : stellen) {
    SDL_SetClipRect(cache, &r);
    SDL_FillRect(cache, nullptr, magenta);  // fills the clip rectangle
    // The same fields in the same order as a whole redraw, those that miss the place left
    // out.
    for (int32_t y = neu.ymin; y <= neu.ymax; ++y)
      for (int32_t x = neu.xmax; x >= neu.xmin; --x) {
        const POSITION a = anker(x, y);
        if (a.x + weite.rechts <= r.x || a.x - weite.links >= r.x + r.w ||
            a.y + weite.unten <= r.y || a.y - weite.oben >= r.y + r.h)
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
