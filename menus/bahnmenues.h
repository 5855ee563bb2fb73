#pragma once
// The menus of the stations: the station menu leads to the bridge menu (a bridge with a
// new station to another island of the layer) and to the transport settings, where the
// player sets per good whether a station, lift or airship port imports or exports it.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menus/gebaeudemenue.h"

class BAHNHOF;

// Two buttons under the station's picture: the bridge menu and the transport settings,
// each opened at (200, 200) for the same station while the station menu closes.
class MENU_BAHN : public MENU_GEBAUDE {
 public:
  MENU_BAHN(int32_t x, int32_t y, BAHNHOF* bahnhof);
  void Reagiere() override;
};

// One button per direction (north, east, south, west) in which a bridge can be built from
// the station when the panel opens; a click builds it, links the two stations both ways
// and closes the panel.
class MENU_BRUECKE : public MENU_GEBAUDE {
 public:
  MENU_BRUECKE(int32_t x, int32_t y, BAHNHOF* bahnhof);
  // A direction acts only when its button was drawn and the map still allows the bridge.
  void Reagiere() override;

  // The directions drawn, one bit each in the order north, east, south, west.
  int32_t gezeigt = 0;

 private:
  BAHNHOF* Bahnhof() const;
};

// The 18 goods of a station as a grid of five columns of four cells: the good's icon, the
// icon of its transport mode and the station's stock. A click on a cell steps the good to
// its next mode (the single partner gets the opposite one). An airship port shows the
// airships' fuel as it was when the panel opened.
class MENU_TRANS_LAGER : public MENU_HAUPT {
 public:
  static constexpr int32_t SCHLIESSEN = 0;     // the close box
  static constexpr int32_t FREI = 19;          // a slot never set
  static constexpr int32_t TREIBSTOFF = 20;    // the fuel gauge, airship ports only
  static constexpr int32_t ZELLE_BREITE = 40;  // a good's cell
  static constexpr int32_t ZELLE_HOEHE = 64;
  static constexpr int32_t ANZEIGE_BREITE = 47;  // the fuel gauge, each half of its picture
  static constexpr int32_t ANZEIGE_HOEHE = 79;

  MENU_TRANS_LAGER(int32_t x, int32_t y, BAHNHOF* station);
  ~MENU_TRANS_LAGER() override;

  // Composes the background once, then the picture anew from it with the current modes and
  // stocks, and sets the goods' buttons with their modes' lines.
  void ZeichneWaren();
  void Reagiere() override;
  const BASISOBJEKT* GibGebaeude() const override;

  // The corner of good g's cell on the panel.
  static int32_t ZelleX(int32_t ware) { return ZELLE_BREITE * ((ware - 1) / 4); }
  static int32_t ZelleY(int32_t ware) { return ZELLE_HOEHE * ((ware - 1) % 4); }
  // Rows of the fuel gauge drawn from its empty half, from the top: 0 to 79.
  static int32_t LeereZeilen(double treibstoff);

  SDL_Surface* hintergrund = nullptr;  // owned; what stays while the panel is open
  BAHNHOF* const station;              // not owned

 private:
  void ZeichneHintergrund();
  void ZeichneTreibstoff(double treibstoff);
};

// The tooltip line of a transport mode; empty for a value that is no mode.
std::string ModusText(int32_t modus);
