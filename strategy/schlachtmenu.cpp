/*
 * Builds the order panel's picture and buttons and turns its clicks into changed counts, a
 * bombardment or a march. Baue composes the fixed layout once into vorlage and afterwards only
 * copies it and writes the current numbers on the copy. Reagiere reads the chosen button from
 * gewaehlt; arrows and catapult lead back to Baue, so the numbers follow each click. Confirming
 * hands the counts to the map and destroys the panel.
 */
#include "strategy/schlachtmenu.h"

#include <string>

#include "core/globale.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "display/anzeige.h"

namespace STRATMOD {

namespace {

// Positions in tasten: the twelve arrows fill 1 to 12 between these two, and Reagiere relies on
// that numbering.
constexpr int32_t BESTAETIGEN = 0;
constexpr int32_t KATAPULT = 13;

// The four arrows of a row: change, x, frame of "Pfeile.png" (-10, +10, -1, +1 side by side).
struct PFEIL {
  int32_t schritt, x, rahmen;
};
// Ordered from left to right on the panel, while the frames follow the picture file: the first
// arrow, -1, uses frame 2, cut out from pixel 54.
constexpr PFEIL PFEILE[4] = {{-1, 60, 2}, {-10, 90, 0}, {10, 260, 1}, {1, 290, 3}};

bool IstFremd(const PROVINZ* provinz) { return provinz->Besitzer != 1; }

// Pastes a picture file whole, or the part given, at (x, y).
SDL_Surface* Klebe(SDL_Surface* ziel, const char* datei, int32_t x, int32_t y,
                   SDL_Rect* quelle = nullptr) {
  return ANZEIGE::KlebeFlaeche(ziel, ANZEIGE::LadeGrafik(datei), x, y, false, false, quelle);
}

constexpr int32_t W = 364, H = 354;  // the panel with its frame

}  // namespace

SCHLACHTMENU::SCHLACHTMENU(WELTKARTE& karte_, PROVINZ* quelle, PROVINZ* ziel)
    : MENU_HAUPT(200, 100, 360, 350, false),
      quellprovinz(quelle),
      zielprovinz(ziel),
      karte(karte_) {
  Baue();
}

SCHLACHTMENU::~SCHLACHTMENU() {
  // The surface is freed only while SDL's video part is still running, as the panel may outlive it
  // at shutdown.
  if (vorlage && SDL_WasInit(SDL_INIT_VIDEO)) SDL_FreeSurface(vorlage);
}

void SCHLACHTMENU::Baue() {
  // An empty button list marks the first build; once filled, buttons and layout are not made
  // again.
  const bool ersterBau = tasten.empty();
  if (ersterBau) {
    const bool zug = quellprovinz->Besitzer == zielprovinz->Besitzer;
    const std::string vor = zug ? " zur zweitgew\xE4hlten Provinz versenden" : " in den Angriff";
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // of the next part is one.
    const std::string zurueck = zug ? " zur erstgew\xE4hlten Provinz versenden" : " zur\xFC" "ckstellen";
    tasten.resize(IstFremd(zielprovinz) ? 14 : 13);
    tasten[BESTAETIGEN] = MENU_TEXT(10, 10, W - 15, H - 15, "Schliessen und Befehle", "best\xE4tigen");
    for (int32_t reihe = 0; reihe < 3; ++reihe) {
      for (int32_t i = 0; i < 4; ++i) {
        const PFEIL& pfeil = PFEILE[i];
        const std::string menge = (pfeil.schritt == 1 || pfeil.schritt == -1) ? "1 Einheit "
                                                                                : "10 Einheiten ";
        // Row by row, four to a row: the +10 arrow for tanks is 1 + 4 * 1 + 2 = 7.
        tasten[1 + 4 * reihe + i] =
            MENU_TEXT(27, 30, pfeil.x, 100 + 100 * reihe, menge + (pfeil.schritt > 0 ? vor : zurueck));
      }
    }
    if (tasten.size() == 14)
      tasten[KATAPULT] = MENU_TEXT(40, 40, 267, 10, "Provinz beschiessen",
                                   "Ein Katapult nimmt sich die gegnerischen Truppen vor");

    if (bild) {
      // The base picture becomes the layout, so bild is let go here without being freed; the end
      // of Baue sets a new one.
      vorlage = ANZEIGE::OptimiereFlaeche(bild, false, false, false);
      bild = nullptr;
      // The flags stand side by side, 27 pixels wide, from enemy to player: owner 1 starts at
      // pixel 54.
      SDL_Rect fahne{static_cast<Sint16>(27 * (quellprovinz->Besitzer + 1)), 0, 27, 30};
      vorlage = Klebe(vorlage, "StratFahne.bmp", 17, 10, &fahne);
      fahne.x = static_cast<Sint16>(27 * (zielprovinz->Besitzer + 1));
      vorlage = Klebe(vorlage, "StratFahne.bmp", 317, 10, &fahne);
      vorlage = Klebe(vorlage, "StratArtillerie.png", 130, 50);
      vorlage = Klebe(vorlage, "StratPanzer.png", 130, 150);
      vorlage = Klebe(vorlage, "StratInfanterist.png", 130, 250);
      vorlage = Klebe(vorlage, "MenuAus.bmp", W - 15, H - 15);
      if (tasten.size() == 14) vorlage = Klebe(vorlage, "MenuKatapult.bmp", 267, 10);
      for (int32_t reihe = 0; reihe < 3; ++reihe)
        for (const PFEIL& pfeil : PFEILE) {
          SDL_Rect rahmen{static_cast<Sint16>(27 * pfeil.rahmen), 0, 27, 30};
          vorlage = Klebe(vorlage, "Pfeile.png", pfeil.x, 100 + 100 * reihe, &rahmen);
        }
      for (int32_t x : {15, 155, 315})
        for (int32_t y : {100, 200, 300}) vorlage = Klebe(vorlage, "MenuSchlacht.bmp", x, y);
    }
  }

  const EINHEITEN& quelle = karte.GarnisonVon(*quellprovinz).Einheiten;
  const EINHEITEN& ziel = karte.GarnisonVon(*zielprovinz).Einheiten;
  const int32_t quellzahl[3] = {Zaehle<ARTILLERIE>(quelle), Zaehle<PANZER>(quelle),
                                Zaehle<INFANTERIE>(quelle)};
  int32_t zielzahl[3] = {Zaehle<ARTILLERIE>(ziel), Zaehle<PANZER>(ziel), Zaehle<INFANTERIE>(ziel)};
  // Counts of a province that is not the player's go through Schaetze at every build, so each
  // arrow click asks for them again.
  for (int32_t& n : zielzahl)
    if (IstFremd(zielprovinz)) n = karte.Schaetze(n);
  const int32_t befehl[3] = {anzahlArtillerie, anzahlPanzer, anzahlInfanterie};
  for (int32_t i = 0; i < 3; ++i) {
    gezeigt[0][i] = quellzahl[i];
    gezeigt[1][i] = befehl[i];
    gezeigt[2][i] = zielzahl[i];
  }
  // Loaded catapults are shown only when the object list yields a catapult; otherwise the panel
  // shows 0.
  const bool katapultDa =
      objektliste &&
      objektliste->FindeInBereich(TYP_KATA, KEIN_KASTEN, ORT(), nullptr, false);
  gezeigteKatapulte = katapultDa ? geladenekatapulte : 0;

  // The numbers are already stored in gezeigt at this point, so they are current even when nothing
  // can be drawn.
  if (!vorlage || !anzeige) return;
  // The picture of the previous build is released before its replacement; vorlage must survive,
  // since the next build copies it again.
  if (bild) SDL_FreeSurface(bild);
  bild = ANZEIGE::OptimiereFlaeche(vorlage, false, false, true);
  const int16_t spaltenX[3] = {20, 160, 320};  // source, order, target
  for (int32_t spalte = 0; spalte < 3; ++spalte)
    for (int32_t reihe = 0; reihe < 3; ++reihe)
      anzeige->SchreibeText(std::to_string(gezeigt[spalte][reihe]), spaltenX[spalte],
                            static_cast<int16_t>(100 + 100 * reihe), bild);
  anzeige->SchreibeText(std::to_string(gezeigteKatapulte), 277, 15, bild);
}

void SCHLACHTMENU::Reagiere() {
  if (gewaehlt >= 1 && gewaehlt <= 12) {
    // Reverses the numbering from Baue: button 7 gives row 6 / 4 = 1, tanks, and arrow 6 % 4 = 2,
    // a change of +10.
    const int32_t reihe = (gewaehlt - 1) / 4;
    const int32_t schritt = PFEILE[(gewaehlt - 1) % 4].schritt;
    int32_t* anzahl[3] = {&anzahlArtillerie, &anzahlPanzer, &anzahlInfanterie};
    *anzahl[reihe] += schritt;
    Baue();
    return;
  }
  if (gewaehlt == KATAPULT) {
    karte.Beschiesse(*zielprovinz);
    Baue();
    return;
  }
  // Reached by any choice that is neither arrow nor catapult, which includes the confirm button at
  // 0.
  karte.Marschiere(karte.GarnisonVon(*quellprovinz), *zielprovinz, anzahlArtillerie, anzahlPanzer,
                   anzahlInfanterie);
  // The map's pointer is cleared first so that it does not keep a deleted panel. After the delete
  // no member may be touched, here or in the callers within this object.
  karte.schlachtmenu = nullptr;
  delete this;
}

}  // namespace STRATMOD
