// The warning signs over the island view, the tooltip box beside the pointer and the sign
// of a failed save in the middle of the view.
#include <string>
#include <vector>

#include "core/basisobjekt.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/ware.h"
#include "display/anzeige.h"
#include "economy/gebaeude.h"
#include "economy/warnung.h"
#include "menus/menueliste.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

// ZeichneWarnungen leaves in ueberwarnung and warntext whether the pointer is on a sign and what
// that sign says. AktualisiereHinweis reads both, so it has to run afterwards to match the current
// pointer position. hinweiszaehler carries the tooltip's delay from call to call.
// MeldeSpeicherfehler only records a failure and its time; ZeichneSpeicherschild draws the sign
// until SPEICHERSCHILD_DAUER has passed.
int32_t hinweiszaehler = 30;

namespace {
// The building the field holds; a field that holds nothing alive holds none.
GEBAUDE* GebaeudeUnter(POSITION feld) {
  if (!karte || !karte->IstGueltig(feld)) return nullptr;
  BASISOBJEKT* objekt = karte->GibFeld(feld).objekt;
  // The registry is asked first because dynamic_cast reads the object and must not be given a
  // deleted one.
  return IstRegistriert(objekt) ? dynamic_cast<GEBAUDE*>(objekt) : nullptr;
}
}  // namespace

SDL_Surface* ANZEIGE::Warnsymbol(int32_t warnung) {
  if (warnung < 0 || !warnliste || warnung >= warnliste->GibAnzahl()) return nullptr;
  // Both lists grow together, so one size check covers the two of them.
  if (static_cast<int32_t>(warnsymbole.size()) <= warnung) {
    warnsymbole.resize(warnung + 1, nullptr);
    warnsymbolVersucht.resize(warnung + 1, false);
  }
  // The flag, not the pointer, marks a finished attempt: a picture that failed to load stays null
  // and is not loaded again at every drawing.
  if (warnsymbolVersucht[warnung]) return warnsymbole[warnung];
  warnsymbolVersucht[warnung] = true;
  const WARNSYMBOL s = warnliste->Gib(warnung).GibSymbol();
  // A missing picture is logged by the loader once and then left out: the sign shows
  // without its icon.
  SDL_Surface* bild = OptimiereFlaeche(LadeGrafik(s.datei), false, true, false);
  // A width of 0 or less means the whole picture is the icon; otherwise the icon is cut out of a
  // larger one.
  if (bild && s.breite > 0) {
    SDL_Rect quelle{static_cast<Sint16>(s.x), static_cast<Sint16>(s.y),
                    static_cast<Uint16>(s.breite), static_cast<Uint16>(s.hoehe)};
    bild = KlebeFlaeche(ErzeugeFlaeche(s.breite, s.hoehe, SDL_SWSURFACE, false), bild, 0, 0,
                        false, true, &quelle);
  }
  warnsymbole[warnung] = bild;
  return bild;
}

void ANZEIGE::ZeichneWarnung(SDL_Surface* symbol, int32_t k, const POSITION& punkt) {
  if (!schirm) return;
  BILD& zeichen = bilder[BILD_WARNUNG];
  // The frames lie side by side, so k = 2 at a width of 40 starts at x = 80.
  if (zeichen.streifen) {
    SDL_Rect quelle{static_cast<Sint16>(zeichen.bild.w * k), zeichen.bild.y, zeichen.bild.w,
                    zeichen.bild.h};
    SDL_Rect ziel{static_cast<Sint16>(punkt.x - zeichen.hotX),
                  static_cast<Sint16>(punkt.y - zeichen.hotY), 0, 0};
    SDL_BlitSurface(zeichen.streifen, &quelle, schirm, &ziel);
  }
  if (!symbol) return;
  // Centred on a point 20 pixels right of and below punkt: an icon 24 wide at x = 100 starts at
  // 108.
  SDL_Rect ziel{static_cast<Sint16>(punkt.x - symbol->w / 2 + 20),
                static_cast<Sint16>(punkt.y - symbol->h / 2 + 20), 0, 0};
  SDL_BlitSurface(symbol, nullptr, schirm, &ziel);
}

void ANZEIGE::ZeichneWarnungen() {
  // Cleared before the early return, so that no sign of an earlier frame still counts as pointed
  // at.
  ueberwarnung = 0;
  if (!warnliste || !karte || karte->ebenen.empty()) return;
  std::vector<WARNZEICHEN> zeichen;
  int32_t breite = spielstand ? spielstand->AufloesungX : (schirm ? schirm->w : 0);
  ueberwarnung = warnliste->Verarbeite(zeiger, BestimmeFeld(zeiger), breite, warntext, zeichen);
  for (const WARNZEICHEN& z : zeichen) ZeichneWarnung(Warnsymbol(z.warnung), z.bild, z.punkt);
}

void ANZEIGE::AktualisiereHinweis() {
  std::vector<std::string> zeilen;
  enum { KEINE, STRATEGIE, WARNUNG_, MENUE, GEBAEUDE_, WARE_ } quelle = KEINE;
  GEBAUDE* gebaeude = nullptr;
  int32_t spalte = (zeiger.x - 205) / 50, reihe = (zeiger.y - 5) / 30;
  // The first match wins, so a sign hides the building beneath it.
  if (weltkarte && weltkarte->angezeigt) {
    quelle = STRATEGIE;
  } else if (ueberwarnung) {
    quelle = WARNUNG_;
  } else if (menueliste && menueliste->Teste(zeiger)) {
    quelle = MENUE;
  } else if (zeiger.y >= 96 && (gebaeude = GebaeudeUnter(BestimmeFeld(zeiger)))) {
    quelle = GEBAEUDE_;
  } else if (spalte >= 0 && spalte <= 5 && reihe >= 0 && reihe <= 2) {
    quelle = WARE_;
  }
  if (quelle == KEINE) {
    hinweiszaehler = stand.letztefps;
    return;
  }
  // Counts down only while the pointer is on something: from 30, the 31st call is the first to
  // show the box. Moving straight to another source does not restart the wait.
  if (--hinweiszaehler >= 0) return;
  switch (quelle) {
    case STRATEGIE: weltkarte->Beschreibe(zeiger, zeilen); break;
    case WARNUNG_: zeilen = warntext; break;
    case MENUE: menueliste->Beschreibe(zeiger, zeilen); break;
    case GEBAEUDE_: gebaeude->GibInfotext(zeilen); break;
    // Goods are numbered down the columns: pointer (310, 70) gives column 2, row 2 and good 9; the
    // last cell is 18.
    case WARE_: BeschreibeWare(zeilen, 3 * spalte + reihe + 1); break;
    case KEINE: break;
  }
  ZeichneHinweis(zeilen);
}

void ANZEIGE::ZeichneHinweis(const std::vector<std::string>& zeilen) {
  if (!schirm) return;
  SDL_Surface* kasten = schrift.ErzeugeHinweis(zeilen);
  if (!kasten) return;
  int32_t hoehe = spielstand ? spielstand->AufloesungY : schirm->h;
  int32_t x = zeiger.x - kasten->w - 30;
  if (x <= 15) x = 15;
  int32_t y = hoehe - kasten->h - 15;
  // The box stays 15 pixels off the bottom: at height 600, a box 80 high and pointer y 550 give
  // 505, not 560.
  if (y > zeiger.y + 10) y = zeiger.y + 10;
  SDL_Rect ziel{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
  SDL_BlitSurface(kasten, nullptr, schirm, &ziel);
  SDL_FreeSurface(kasten);
}

void ANZEIGE::MeldeSpeicherfehler() {
  // A further failure while the sign is up starts its time afresh.
  speicherfehler = true;
  speicherfehlerSeit = Jetzt();
}

void ANZEIGE::ZeichneSpeicherschild() {
  // Emptied first, so a hidden sign leaves no rectangle behind.
  stand.speicherschild = SDL_Rect{0, 0, 0, 0};
  // Elapsed time, so that the tick counter's wrap does not keep the sign.
  if (speicherfehler && Jetzt() - speicherfehlerSeit >= SPEICHERSCHILD_DAUER) speicherfehler = false;
  if (!speicherfehler || !schirm) return;
  // The tooltip's box, but opaque: the player has to read it over a busy view.
  SDL_Surface* kasten =
      schrift.ErzeugeHinweis({"Speichern fehlgeschlagen!", "Das Spiel l\xE4uft weiter."});
  if (!kasten) return;
  SDL_SetAlpha(kasten, 0, SDL_ALPHA_OPAQUE);
  // Centred below the top 100 pixels: height 600 and a box 60 high give y = 320.
  SDL_Rect ziel{static_cast<Sint16>((schirm->w - kasten->w) / 2),
                static_cast<Sint16>(100 + (schirm->h - 100 - kasten->h) / 2),
                static_cast<Uint16>(kasten->w), static_cast<Uint16>(kasten->h)};
  // Stored before the blit, because SDL writes the clipped rectangle back into ziel.
  stand.speicherschild = ziel;
  SDL_BlitSurface(kasten, nullptr, schirm, &ziel);
  SDL_FreeSurface(kasten);
}
