// Where the view is and how it moves: edge scrolling, keys, layer changes, right-click
// centring and minimap clicks; and the mapping from a screen point to a field.
//
// Field (i, j) of a layer has its anchor, the centre of its diamond, at the world pixel
// (50 (i + j), 50 (j - i)); the world pixel `ansicht` (x, y) lies at the screen's top-left
// corner.
#include "core/globale.h"
#include "core/karte.h"
#include "display/anzeige.h"
#include "menus/menueliste.h"
#include "savegame/spielstand.h"

int32_t randzaehler = 0;

namespace {

// The screen size of the settings.
void Schirmmasse(int32_t& w, int32_t& h) {
  w = 640;
  h = 480;
  if (spielstand && spielstand->AufloesungX > 0 && spielstand->AufloesungY > 0) {
    w = spielstand->AufloesungX;
    h = spielstand->AufloesungY;
  } else if (schirm) {
    w = schirm->w;
    h = schirm->h;
  }
}

// The map's columns, rows and layers, each at least 1, so that every point maps to a
// field. Without a map the view keeps the three layers of play.
void Kartenmasse(int32_t& breite, int32_t& hoehe, int32_t& ebenen) {
  breite = karte ? karte->breite : 1;
  hoehe = karte ? karte->hoehe : 1;
  ebenen = karte ? karte->anzahlEbenen : 3;
  if (breite < 1) breite = 1;
  if (hoehe < 1) hoehe = 1;
  if (ebenen < 1) ebenen = 1;
}

bool AufMinikarte(const POSITION& p) { return p.x <= 99 && p.y <= 99; }

}  // namespace

POSITION BildschirmZuFeld(int32_t ansichtX, int32_t ansichtY, int32_t px, int32_t py,
                          int32_t breite, int32_t hoehe) {
  // 0.01 in single precision, a hair below 0.01: a point exactly halfway between two
  // columns goes to the lower one.
  const double c = static_cast<double>(0.01f);
  double a = static_cast<double>(ansichtX) + px;
  double b = static_cast<double>(ansichtY) + py;
  int32_t spalte = static_cast<int32_t>(a * c - b * c + 0.5);
  int32_t zeile = static_cast<int32_t>(spalte + 2.0 * py * c + 2.0 * ansichtY * c + 0.5);
  if (spalte < 0) spalte = 0;
  if (spalte >= breite) spalte = breite - 1;
  if (zeile < 0) zeile = 0;
  if (zeile >= hoehe) zeile = hoehe - 1;
  return POSITION(spalte, zeile, 0);
}

POSITION ANZEIGE::BestimmeFeld(POSITION punkt) {
  int32_t breite, hoehe, ebenen;
  Kartenmasse(breite, hoehe, ebenen);
  POSITION feld = BildschirmZuFeld(ansicht.x, ansicht.y, punkt.x, punkt.y, breite, hoehe);
  feld.z = ansicht.z;
  return feld;
}

void ANZEIGE::Scrolle(POSITION punkt, POSITION schritt) {
  stand.neuzeichnen = 1;
  zeiger = punkt;
  int32_t w, h;
  Schirmmasse(w, h);
  int32_t dx = 0, dy = 0;
  if ((menueliste && menueliste->Teste(punkt)) || AufMinikarte(punkt)) {
    randzaehler = 0;
  } else if (++randzaehler >= 5) {
    if (punkt.x < w / 10)
      dx = -scrolltempo;
    else if (punkt.x > w - w / 10)
      dx = scrolltempo;
    if (punkt.y < h / 14)
      dy = -scrolltempo;
    else if (punkt.y > h - h / 14)
      dy = scrolltempo;
  }
  ansicht.x += schritt.x + dx;
  ansicht.y += schritt.y + dy;
  ansicht.z += schritt.z;
  int32_t breite, hoehe, ebenen;
  Kartenmasse(breite, hoehe, ebenen);
  if (ansicht.z < 0) ansicht.z = 0;
  if (ansicht.z >= ebenen) ansicht.z = ebenen - 1;
}

void ANZEIGE::Zentriere(POSITION punkt) {
  int32_t w, h;
  Schirmmasse(w, h);
  zeiger = punkt;
  ansicht.x += punkt.x - w / 2;
  ansicht.y += punkt.y - h / 2;
  ansicht.z += punkt.z;
}

void ANZEIGE::Klicke(POSITION punkt) {
  stand.neuzeichnen = 1;
  if (!AufMinikarte(punkt)) {
    Zentriere(punkt);
    return;
  }
  int32_t w, h;
  Schirmmasse(w, h);
  // Before the minimaps exist the scale is 0: the click stands for field (0, 0).
  int32_t i = stand.faktorx > 0.0 ? static_cast<int32_t>(punkt.x / stand.faktorx) : 0;
  int32_t j = stand.faktory > 0.0 ? static_cast<int32_t>(punkt.y * (1.0 / stand.faktory)) : 0;
  ansicht.x = 50 * (i + j) - w / 2;
  ansicht.y = 50 * (j - i) - h / 2;
}
