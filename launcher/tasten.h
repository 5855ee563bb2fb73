#pragma once
// The controls of the start screen. Every control is a rectangle with three hover
// texts; a KlickTaste runs its action on a click inside and shows the selection mark
// while its choice is in force; the Eingabefeld takes the name of a new game.
#include <cstdint>
#include <string>

namespace Tasten {

// The three hover lines, in the order the screen draws them.
struct Hinweis {
  std::string ueberschrift;
  std::string bezeichnung;
  std::string anmerkung;
};

class Taste {
 public:
  Taste(const std::string& ueberschrift, const std::string& bezeichnung, const std::string& anmerkung,
        int32_t x, int32_t y, int32_t breite, int32_t hoehe);
  virtual ~Taste() = default;

  // Takes a click at (x, y) or not.
  virtual bool klicken(int x, int y) = 0;
  // Takes a key or not.
  virtual bool tippen(char c) = 0;
  // The three texts while (x, y) lies in the rectangle, else null.
  virtual const Hinweis* gibHinweis(int x, int y);
  // Draws what the control itself shows over the background.
  virtual void zeichnen() = 0;

  // Both edges belong to the rectangle.
  bool enthaelt(int px, int py) const;

  Hinweis hinweis;
  int32_t x, y, breite, hoehe;
};

class KlickTaste : public Taste {
 public:
  using Taste::Taste;
  bool klicken(int x, int y) override;
  bool tippen(char) override { return false; }
  void zeichnen() override;
  virtual bool istGewaehlt() { return false; }
  virtual void ausfuehren() {}
};

class Eingabefeld : public Taste {
 public:
  using Taste::Taste;
  bool klicken(int, int) override { return false; }
  // Letters, digits and backspace (8) edit the name while the new-game entry is
  // selected; at most 25 characters. Always true.
  bool tippen(char c) override;
  // The blinking box while the new-game entry is selected, then the name.
  void zeichnen() override;

  std::string name;  // the name typed for a new game
};

// Offers a click to the controls in list order until one takes it.
void verteileKlick(int x, int y);

}  // namespace Tasten
