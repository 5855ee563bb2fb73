#include "menus/menu.h"

#include "display/anzeige.h"

namespace {

constexpr int32_t KACHEL = 96;  // grid of the background tile and the edge strips
constexpr int32_t RAND = 4;     // width of the right and bottom edge strips

}  // namespace

// --- MENU ---

MENU::MENU(int32_t w, int32_t h, int32_t x, int32_t y)
    : rechteck{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
               static_cast<Uint16>(h)} {}

MENU::~MENU() = default;

bool MENU::Pruefe(const POSITION& p) const {
  const int32_t x = rechteck.x, y = rechteck.y;
  const int32_t w = rechteck.w, h = rechteck.h;
  return x <= p.x && p.x <= x + w && y <= p.y && p.y <= y + h;
}

bool MENU::Teste(const POSITION& p) { return Pruefe(p); }
bool MENU::Klicke(const POSITION& p) { return Pruefe(p); }
void MENU::Beschreibe(const POSITION&, std::vector<std::string>&) {}

// --- MENU_TEXT ---

MENU_TEXT::MENU_TEXT(int32_t w, int32_t h, int32_t x, int32_t y, const std::string& titel)
    : MENU(w, h, x, y), zeilen{titel} {}

MENU_TEXT::MENU_TEXT(int32_t w, int32_t h, int32_t x, int32_t y, const std::string& titel,
                     const std::string& text)
    : MENU(w, h, x, y), zeilen{titel, text} {}

// --- MENU_GRAFIK ---

MENU_GRAFIK::MENU_GRAFIK(int32_t w, int32_t h, int32_t x, int32_t y)
    : MENU(w + RAND, h + RAND, x, y) {
  // The background tile over the content area, on a 96-pixel grid from the corner.
  SDL_Surface* grund = ANZEIGE::ErzeugeFlaeche(w, h, 0, false);
  if (!grund) return;  // no screen: a panel without a picture
  for (int32_t tx = 0; tx < w + KACHEL; tx += KACHEL)
    for (int32_t ty = 0; ty < h + KACHEL; ty += KACHEL)
      grund = ANZEIGE::KlebeFlaeche(grund, ANZEIGE::LadeGrafik("MenuHaupt.bmp"), tx, ty, false,
                                    false, nullptr);
  bild = ANZEIGE::ErzeugeFlaeche(w + RAND, h + RAND, SDL_HWSURFACE, false);
  MaleFlaeche(grund, 0, 0);
  // The right edge, then the bottom edge over it in the corner.
  for (int32_t ty = 0; ty < h + RAND + 100; ty += KACHEL) MaleBild("MenuVert.bmp", w, ty);
  for (int32_t tx = 0; tx < w + RAND + 100; tx += KACHEL) MaleBild("MenuHoriz.bmp", tx, h);
}

MENU_GRAFIK::~MENU_GRAFIK() {
  // At the program's end SDL is shut down before the open panels go.
  if (bild && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeSurface(bild);
}

void MENU_GRAFIK::Zeichne() { ANZEIGE::ZeigeFlaeche(bild, rechteck); }

void MENU_GRAFIK::MaleBild(const std::string& datei, int32_t x, int32_t y) {
  if (!bild) return;
  MaleFlaeche(ANZEIGE::LadeGrafik(datei), x, y);
}

void MENU_GRAFIK::MaleBild(const std::string& datei, SDL_Rect quelle, int32_t x, int32_t y) {
  if (!bild) return;
  MaleFlaeche(ANZEIGE::LadeGrafik(datei), x, y, quelle);
}

void MENU_GRAFIK::MaleFlaeche(SDL_Surface* flaeche, int32_t x, int32_t y) {
  if (!flaeche) return;  // nothing to paste; the picture stays as it is
  bild = ANZEIGE::KlebeFlaeche(bild, flaeche, x, y, false, false, nullptr);
}

void MENU_GRAFIK::MaleFlaeche(SDL_Surface* flaeche, int32_t x, int32_t y, SDL_Rect quelle) {
  if (!flaeche) return;
  bild = ANZEIGE::KlebeFlaeche(bild, flaeche, x, y, false, false, &quelle);
}

// --- MENU_HAUPT ---

MENU_HAUPT::MENU_HAUPT(int32_t x, int32_t y, int32_t w, int32_t h, bool hauptmenue)
    : MENU_GRAFIK(w, h, x, y) {
  if (hauptmenue) BaueHauptmenue();
}

bool MENU_HAUPT::Klicke(const POSITION& p) {
  if (!Pruefe(p)) return false;
  const POSITION q(p.x - rechteck.x, p.y - rechteck.y, 0);
  for (size_t i = 0; i < tasten.size(); ++i) {
    if (tasten[i].Klicke(q)) {
      gewaehlt = static_cast<int32_t>(i);
      Reagiere();  // may close, and so delete, this panel
      return true;
    }
  }
  return false;
}

void MENU_HAUPT::Beschreibe(const POSITION& p, std::vector<std::string>& zeilen) {
  const POSITION q(p.x - rechteck.x, p.y - rechteck.y, 0);
  for (MENU_TEXT& taste : tasten) {
    if (taste.Teste(q)) {
      zeilen = taste.zeilen;
      return;
    }
  }
}

void MENU_HAUPT::Reagiere() { ReagiereHauptmenue(); }
