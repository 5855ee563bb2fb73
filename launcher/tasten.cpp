/*
 * Routes clicks and typed characters to the start screen's controls and draws what they show. A
 * click walks Starter::tastenliste until one control's klicken accepts it, which for a KlickTaste
 * means that ausfuehren has run. Typing and the blinking box both depend on the saved-game list
 * standing on its new-game entry.
 */
#include "launcher/tasten.h"

#include <SDL.h>

#include "launcher/bildschirm.h"
#include "launcher/spielstandliste.h"
#include "launcher/starter.h"

namespace Tasten {

using Starter::bildschirm;
using Starter::spielstandliste;

namespace {

const std::size_t NAME_LAENGE = 25;  // longest name the field takes
const char RUECKTASTE = 8;

// The name field's blinking box: fixed place and size, half-transparent white.
const int KASTEN_X = 227;
const int KASTEN_Y = 173;
const int KASTEN_BREITE = 179;
const int KASTEN_HOEHE = 17;
// Made by the first zeichnen that needs it and reused by later frames; while it is null, each such
// draw tries again.
SDL_Surface* namenskasten = nullptr;

}  // namespace

Taste::Taste(const std::string& ueberschrift, const std::string& bezeichnung, const std::string& anmerkung,
             int32_t x, int32_t y, int32_t breite, int32_t hoehe)
    : hinweis{ueberschrift, bezeichnung, anmerkung}, x(x), y(y), breite(breite), hoehe(hoehe) {}

bool Taste::enthaelt(int px, int py) const {
  // With both edges included, x = 5 and breite = 40 accept 5 through 45, which is 41 columns.
  return x <= px && px <= x + breite && y <= py && py <= y + hoehe;
}

const Hinweis* Taste::gibHinweis(int px, int py) { return enthaelt(px, py) ? &hinweis : nullptr; }

bool KlickTaste::klicken(int px, int py) {
  if (!enthaelt(px, py)) return false;
  ausfuehren();
  return true;
}

void KlickTaste::zeichnen() {
  if (istGewaehlt() && bildschirm) bildschirm->zeichneMarkierung(x, y);
}

bool Eingabefeld::tippen(char c) {
  if (!spielstandliste || !spielstandliste->istNeuesSpiel()) return true;
  // A full name still takes the backspace, so the player can correct it.
  if (c == RUECKTASTE) {
    // pop_back on an empty string is undefined, hence the check.
    if (!name.empty()) name.pop_back();
  } else if (name.size() < NAME_LAENGE) {
    name += c;
  }
  return true;
}

void Eingabefeld::zeichnen() {
  if (!bildschirm || !spielstandliste) return;
  const bool neu = spielstandliste->istNeuesSpiel();
  if (neu) {
    if (!namenskasten) {
      namenskasten = Starter::ErzeugeKasten(KASTEN_BREITE, KASTEN_HOEHE, 255, 255, 255);
      if (namenskasten) SDL_SetAlpha(namenskasten, SDL_SRCALPHA, 128);
    }
    // One second on, one second off: 2500 ms gives 2 and draws, 1500 ms gives 1 and does not.
    if ((SDL_GetTicks() / 1000) % 2 == 0) Starter::BlitteAufBildschirm(namenskasten, KASTEN_X, KASTEN_Y);
  }
  const std::string& text = (!name.empty() && neu) ? name : spielstandliste->gibName();
  bildschirm->zeichneText(text.c_str(), x + 2, y - 5);
}

void verteileKlick(int px, int py) {
  for (Taste* taste : Starter::tastenliste)
    if (taste->klicken(px, py)) return;
}

}  // namespace Tasten
