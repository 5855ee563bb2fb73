#pragma once
// The panel classes every in-game menu is built from.
//
//   MENU         a rectangle with a hit test and three virtual operations: Teste (is the
//                point over you), Klicke (take this left click), Beschreibe (tooltip lines).
//   MENU_TEXT    a button: a MENU whose rectangle is relative to its panel's top-left
//                corner, with its tooltip lines. It draws nothing and does nothing itself.
//   MENU_GRAFIK  a panel with its own picture `bild`, built as a framed background of
//                (w + 4) x (h + 4) pixels; Zeichne blits it at the panel's corner.
//   MENU_HAUPT   a MENU_GRAFIK with buttons `tasten` and the index `gewaehlt` of the button
//                last hit. Klicke finds the first button (lowest index) under the point,
//                stores its index in `gewaehlt` and calls Reagiere; Beschreibe copies that
//                button's lines.
//
// A concrete menu derives from MENU_HAUPT and, in its constructor, paints its icons into
// `bild` (LadeGrafik + KlebeFlaeche, which hands back the new picture) and fills `tasten`;
// it acts on `gewaehlt` in its own Reagiere. Example:
//
//   class MEINMENU : public MENU_HAUPT {
//    public:
//     MEINMENU(int32_t x, int32_t y) : MENU_HAUPT(x, y, 100, 50, false) {
//       MaleBild("MenuAus.bmp", 85, 35);              // the close box
//       tasten.assign(1, MENU_TEXT(10, 10, 85, 35, "Schliessen"));
//     }
//     void Reagiere() override { if (gewaehlt == 0) ... close yourself ...; }
//   };
//
// Panels are deleted through MENU pointers (the destructor is virtual); a panel deleted
// after SDL's video has been shut down leaves its surface alone. A panel may delete itself
// from inside Reagiere (a close box): Klicke touches nothing of it after Reagiere returns.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/position.h"

class BASISOBJEKT;

class MENU {
 public:
  // Size first, then position; each value is kept in 16 bits.
  MENU(int32_t w, int32_t h, int32_t x, int32_t y);
  virtual ~MENU();

  // x <= p.x <= x + w and y <= p.y <= y + h: both edges count as inside; z plays no part.
  bool Pruefe(const POSITION& p) const;

  // Is the point over this object.
  virtual bool Teste(const POSITION& p);
  // A left click: true when taken. MENU's own takes a click inside and does nothing.
  virtual bool Klicke(const POSITION& p);
  // Tooltip lines for the point; MENU's own leaves them as they are.
  virtual void Beschreibe(const POSITION& p, std::vector<std::string>& zeilen);

  // A panel's area on the screen; a button's area relative to its panel.
  SDL_Rect rechteck{0, 0, 0, 0};
};

class MENU_TEXT : public MENU {
 public:
  MENU_TEXT() : MENU(0, 0, 0, 0) {}  // an empty slot: no area, no lines
  MENU_TEXT(int32_t w, int32_t h, int32_t x, int32_t y) : MENU(w, h, x, y) {}
  MENU_TEXT(int32_t w, int32_t h, int32_t x, int32_t y, const std::string& titel);
  MENU_TEXT(int32_t w, int32_t h, int32_t x, int32_t y, const std::string& titel,
            const std::string& text);

  // Teste and Klicke are MENU's, with the point relative to the panel.
  std::vector<std::string> zeilen;  // the title first, then the description
};

class MENU_GRAFIK : public MENU {
 public:
  // Content size w x h at (x, y): the panel covers (x, y, w + 4, h + 4).
  MENU_GRAFIK(int32_t w, int32_t h, int32_t x, int32_t y);
  ~MENU_GRAFIK() override;
  MENU_GRAFIK(const MENU_GRAFIK&) = delete;
  MENU_GRAFIK& operator=(const MENU_GRAFIK&) = delete;

  // Blits the whole picture at the panel's corner.
  virtual void Zeichne();

  // Pastes a picture file onto `bild` at (x, y) relative to the panel (magenta is
  // transparent); a missing file pastes nothing.
  void MaleBild(const std::string& datei, int32_t x, int32_t y);
  // Only the part `quelle` of the picture file, its corner at (x, y).
  void MaleBild(const std::string& datei, SDL_Rect quelle, int32_t x, int32_t y);
  // The same for a surface the caller made; the panel frees it.
  void MaleFlaeche(SDL_Surface* flaeche, int32_t x, int32_t y);
  // Only the part `quelle` of that surface.
  void MaleFlaeche(SDL_Surface* flaeche, int32_t x, int32_t y, SDL_Rect quelle);

  SDL_Surface* bild = nullptr;  // owned; none without a screen
};

class MENU_HAUPT : public MENU_GRAFIK {
 public:
  static constexpr int32_t KEINE_TASTE = -1;  // `gewaehlt` before any button was hit

  // Position first, then content size. With `hauptmenue` the panel becomes the game's
  // main menu (its four icons and buttons, and the menu list's `hauptmenue`).
  MENU_HAUPT(int32_t x, int32_t y, int32_t w, int32_t h, bool hauptmenue);

  // The first button under the point takes the click: `gewaehlt` is set and Reagiere runs.
  // False when the point lies outside the panel or on no button.
  bool Klicke(const POSITION& p) override;
  // The lines of the first button under the point replace `zeilen`; none: unchanged.
  void Beschreibe(const POSITION& p, std::vector<std::string>& zeilen) override;
  // Acts on `gewaehlt`. MENU_HAUPT's own carries the main menu's four actions and does
  // nothing for any other panel; every menu overrides it.
  virtual void Reagiere();
  // The world object this panel acts on, if any: a panel that holds one is closed when the
  // object is removed from the world.
  virtual const BASISOBJEKT* GibGebaeude() const { return nullptr; }

  std::vector<MENU_TEXT> tasten;
  int32_t gewaehlt = KEINE_TASTE;

 private:
  void BaueHauptmenue();
  void ReagiereHauptmenue();
};
