// The island view of one layer: ground, build-footprint markers under the pointer, the
// world objects of the visible area in drawing order with their symbol and status icons,
// and the smoke of the layer.
#include <algorithm>

#include "core/basisobjekt.h"
#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "display/anzeige.h"

namespace {

// Marker frames of "FeldWahl.png".
constexpr int32_t FREI = 0;
constexpr int32_t BELEGT = 1;
constexpr int32_t ZU_TEUER = 2;

// Status frames of "Arbeit.png" beyond the working animation 0 to 7.
constexpr int32_t OHNE_ENERGIE = 8;
constexpr int32_t ANGEHALTEN = 9;

// The screen point of a place given in field units, truncated toward zero.
POSITION Projiziere(double x, double y, const POSITION& ansicht) {
  return POSITION(static_cast<int32_t>(50.0 * (x + y) - ansicht.x),
                  static_cast<int32_t>(50.0 * (y - x) - ansicht.y), 0);
}

ORT Ecke(const POSITION& p) { return Kastenecke(ORT(p.x, p.y, p.z)); }

}  // namespace

void ANZEIGE::ZeichneEbene(int32_t ebene) {
  if (!schirm || !karte) return;
  const int32_t w = schirm->w, h = schirm->h;
  stand.arbeitstakt = (stand.arbeitstakt + 1) % 8;

  // Visible box, with margins for tall pictures standing right, left or below the view.
  POSITION a = BestimmeFeld(POSITION(0, 100, 0));
  POSITION b = BestimmeFeld(POSITION(w, h + 200, 0));
  POSITION c = BestimmeFeld(POSITION(w + 200, 100, 0));
  POSITION d = BestimmeFeld(POSITION(-200, h + 200, 0));
  const int32_t ymin = a.y, ymax = b.y, xmin = d.x, xmax = c.x;

  ZeichneBoden(ebene);

  // Footprint of the build cursor from the field under the pointer toward growing x, y.
  if (baucursor.groesse.x != 0) {
    POSITION f = BestimmeFeld(zeiger);
    int32_t fx0 = f.x + std::min(baucursor.groesse.x, 0), fx1 = f.x + std::max(baucursor.groesse.x - 1, 0);
    int32_t fy0 = f.y + std::min(baucursor.groesse.y, 0), fy1 = f.y + std::max(baucursor.groesse.y - 1, 0);
    for (int32_t y = ymin; y <= ymax; ++y)
      for (int32_t x = xmax; x >= xmin; --x) {
        if (x < fx0 || x > fx1 || y < fy0 || y > fy1) continue;
        POSITION feld(x, y, ebene);
        if (!karte->IstGueltig(feld)) continue;
        if (karte->GibFeld(feld).IstLand() || baucursor.pruefeUfer) ZeichneBaumarke(feld);
      }
  }

  // Objects of the draw list inside the box: the ones further back first.
  if (objektliste) {
    BILD& symbole = bilder[BILD_ICONZALPE];
    BILD& zustand = bilder[BILD_ARBEIT];
    const ORT unten = Kastenecke(ORT(xmin, ymin, ebene)), oben(xmax, ymax, ebene);
    // The objects that one search after the other in draw order finds, gathered at once
    // (the plain way searches one after the other).
    sichtbare.clear();
    if (stand.schlicht) {
      for (BASISOBJEKT* o = objektliste->FindeInBereich(-1, unten, oben, nullptr, true); o;
           o = objektliste->FindeInBereich(-1, unten, oben, o, true))
        sichtbare.push_back(o);
    } else {
      objektliste->SammleZeichenfolge(unten, oben, sichtbare);
    }
    stand.objekteImBild = static_cast<int32_t>(sichtbare.size());
    for (BASISOBJEKT* o : sichtbare) {
      POSITION anker = Projiziere(o->x, o->y, ansicht);
      BILD& bild = bilder[o->bildId];
      bild.Zeichne(anker, o->GibBild());
      int32_t symbol = o->GibSymbol();
      if (symbol != 0) {
        anker.y -= 30;
        symbole.Zeichne(anker, symbol);
      }
      int32_t status = -1;
      if (o->IstAngehalten())
        status = ANGEHALTEN;
      else if (o->IstOhneEnergie())
        status = OHNE_ENERGIE;
      else if (o->IstInBetrieb())
        status = stand.arbeitstakt;
      if (status < 0) continue;
      zustand.Zeichne(POSITION(anker.x + bild.bild.w / 3 - bild.hotX,
                               anker.y + bild.bild.h / 2 - bild.hotY - 10, 0),
                      status);
    }
  }

  // Smoke of the layer, oldest puff first.
  if (objektliste) {
    BILD& puff = bilder[BILD_RAUCH];
    for (const RAUCHTEILCHEN& teil : objektliste->rauch.GibEbene(ebene))
      puff.Zeichne(teil.Projiziere(ansicht), 0);
  }
}

void ANZEIGE::ZeichneBaumarke(POSITION feld) {
  if (!karte || !karte->IstGueltig(feld)) return;
  FELD& f = karte->GibFeld(feld);
  int32_t marke = FREI;

  if (f.IstBelegt() || f.IstStrasse() || (!baucursor.werkzeug && karte->IstVorgemerkt(feld))) {
    marke = BELEGT;
  } else if (!baucursor.werkzeug) {
    // A settler, vehicle or other object standing on the field.
    ORT unten = Ecke(feld), oben(feld.x + 0.9, feld.y + 0.9, feld.z);
    if (objektliste->FindeInBereich(-1, unten, oben, nullptr, false)) marke = BELEGT;
  }
  if (baucursor.pruefeBruecke && !IstBrueckenstandort(feld)) marke = BELEGT;
  if (baucursor.pruefeAufzug && !IstAufzugstandort(feld)) marke = BELEGT;
  if (baucursor.freierHafen && !IstHafenErlaubt()) marke = BELEGT;
  if (marke == FREI && !baucursor.werkzeug && !baucursor.einzelHQ && !KannBezahlen(feld))
    marke = ZU_TEUER;
  if (baucursor.pruefeUfer) {
    POSITION land;
    if (!karte->SucheUferfeld(feld, land))
      marke = BELEGT;
    else
      marke = KannBezahlen(land) ? FREI : ZU_TEUER;
  }
  if (baucursor.einzelHQ && marke == FREI && !IstHauptquartierFrei(feld)) marke = BELEGT;
  if (baucursor.freierHafen && marke == ZU_TEUER && IstHafenFrei(feld)) marke = FREI;
  bilder[BILD_FELDWAHL].Zeichne(POSITION(50 * (feld.x + feld.y) - ansicht.x,
                             50 * (feld.y - feld.x) - ansicht.y, 0),
                    marke);
}
