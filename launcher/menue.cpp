/*
 * Builds the start screen from one constant table. A row joins a function pointer, made by Baue
 * for one control class, with that control's place, size and three hover texts. baueMenue walks
 * the rows in order, has each build its control and appends the result to tastenliste, which the
 * screen later draws from front to back. Moving a row therefore changes what is painted over what,
 * and a new control needs a row here and a class with the same constructor parameters.
 */
#include "launcher/menue.h"

#include "launcher/optionen.h"
#include "launcher/sondertasten.h"
#include "launcher/starten.h"
#include "launcher/starter.h"

namespace Starter {

namespace {

using namespace Tasten;

// One row of the table. It is an aggregate of plain values, so the rows can be written as brace
// lists.
struct Zeile {
  // Gets the very row it stands in, so that one signature serves all control classes.
  Taste* (*baue)(const Zeile&);
  // Top left corner and size in pixels. Loeschen at y 114 with height 40 ends where
  // BestaetigeLoeschen begins: 114 + 40 = 154.
  int32_t x, y, breite, hoehe;
  const char* ueberschrift;
  const char* bezeichnung;
  const char* anmerkung;
};

// Turns a class into a plain function whose address fits the table. The constructor wants the
// texts first and the numbers after them, the reverse of the row's order. The control comes from
// new and is handed over as a raw pointer.
template <class T>
Taste* Baue(const Zeile& z) {
  return new T(z.ueberschrift, z.bezeichnung, z.anmerkung, z.x, z.y, z.breite, z.hoehe);
}

// The start screen, in creation order: the order of drawing and of offering a click.
// Texts are Latin-1.
const Zeile ZEILEN[] = {
    {Baue<Eingabefeld>, 230, 173, 172, 17, "", "", ""},
    {Baue<HimmelAus>, 420, 220, 40, 40, "Grafik", "Keine Himmel", ""},
    {Baue<HimmelMittel>, 420, 260, 40, 40, "Grafik", "Einfacher Himmel", ""},
    {Baue<HimmelVoll>, 420, 300, 40, 40, "Grafik", "Sch\xF6ner Himmel", ""},
    {Baue<Tag>, 470, 260, 40, 40, "Grafikpaket", "Tag", ""},
    {Baue<Nacht>, 510, 260, 40, 40, "Grafikpaket", "Nacht", ""},
    {Baue<Winter>, 550, 260, 40, 40, "Grafikpaket", "Winter", ""},
    {Baue<BestaetigeLoeschen>, 65, 154, 40, 40, "Spiel l\xF6schen", "Bitte best\xE4tigen!", ""},
    {Baue<AutoSave>, 116, 114, 40, 40, "Spielstandauswahl", "Autospeicherung unter diesem Namen fortsetzen",
     "Ersetzt den alten Spielstand dieses Namens!"},
    {Baue<Starten>, 531, 114, 40, 40, "Spielstandauswahl Spiel", "Spiel starten", ""},
    {Baue<Loeschen>, 65, 114, 40, 40, "Spielstandauswahl Spiel", "Spielstand entfernen", "Achtung!"},
    {Baue<FeindLeicht>, 257, 352, 40, 40, "Neues Spiel", "Einfache Gegner", ""},
    {Baue<FeindNormal>, 257, 392, 40, 40, "Neues Spiel", "Normale Gegner", ""},
    {Baue<FeindSchwer>, 257, 432, 40, 40, "Neues Spiel", "Schwere Gegner", ""},
    {Baue<RohstoffWenig>, 339, 352, 40, 40, "Neues Spiel", "Wenig Rohstoffe", ""},
    {Baue<RohstoffMittel>, 339, 392, 40, 40, "Neues Spiel", "Normale Rohstoffmengen", ""},
    {Baue<RohstoffViel>, 339, 432, 40, 40, "Neues Spiel", "Viele Rohstoffe",
     "B\xE4ume k\xF6nnten wertvollen Bauplatz verdecken!"},
    {Baue<InselKlein>, 168, 352, 40, 40, "Neues Spiel", "Kleine Inseln", ""},
    {Baue<InselMittel>, 168, 392, 40, 40, "Neues Spiel", "Normale Inseln", ""},
    {Baue<InselGross>, 168, 432, 40, 40, "Neues Spiel", "Gro\xDF" "e Inseln", ""},
    {Baue<KarteKlein>, 79, 352, 40, 40, "Neues Spiel", "Kleine Spielwelt", ""},
    {Baue<KarteMittel>, 79, 392, 40, 40, "Neues Spiel", "Normale Spielwelt", ""},
    {Baue<KarteGross>, 79, 432, 40, 40, "Neues Spiel", "Gro\xDF" "e Spielwelt", ""},
    {Baue<Fenster>, 340, 260, 40, 40, "Grafik", "Fenstermodus", ""},
    {Baue<Vollbild>, 340, 220, 40, 40, "Grafik", "Vollbildmodus", ""},
    {Baue<AuflNiedrig>, 79, 220, 40, 40, "Grafik", "Niedrige Aufl\xF6sung", "640*480"},
    {Baue<AuflMittel>, 79, 260, 40, 40, "Grafik", "Mittlere Aufl\xF6sung", "800*600"},
    {Baue<AuflHoch>, 79, 300, 40, 40, "Grafik", "Hohe Aufl\xF6sung", "1024*768"},
    {Baue<AlphaAus>, 168, 220, 40, 40, "Grafik", "Keine Transparenz", ""},
    {Baue<AlphaMittel>, 168, 260, 40, 40, "Grafik", "Eingeschr\xE4nkte Transparenz", ""},
    {Baue<AlphaVoll>, 168, 300, 40, 40, "Grafik", "Volle Transparenz", "Fenstermodus empfohlen!"},
    {Baue<Farb16>, 257, 220, 40, 40, "Grafik", "Niedrige Farbtiefe", "16 Bit"},
    {Baue<Farb32>, 257, 260, 40, 40, "Grafik", "Hohe Farbtiefe", "32 Bit"},
    {Baue<Schliessen>, 598, 437, 40, 40, "Beenden", "", ""},
    {Baue<Vor>, 343, 114, 40, 40, "Spielstandauswahl", "N\xE4" "chster Spielstand", ""},
    {Baue<Ende>, 383, 114, 40, 40, "Spielstandauswahl", "Zu dem letzten Spielstand", ""},
    {Baue<Zurueck>, 254, 114, 40, 40, "Spielstandauswahl", "Vorheriger Spielstand", ""},
    {Baue<Anfang>, 214, 114, 40, 40, "Spielstandauswahl", "Zu dem ersten Spielstand", ""},
};

}  // namespace

// Meant to run once: a second call would append a second set of controls behind the first.
void baueMenue() {
  for (const Zeile& zeile : ZEILEN) {
    Taste* taste = zeile.baue(zeile);
    // The cast gives null for other classes, so the first Eingabefeld is kept. As it stands in the
    // first row, the later rows skip the cast.
    if (!namensfeld) namensfeld = dynamic_cast<Eingabefeld*>(taste);
    tastenliste.push_back(taste);
  }
}

}  // namespace Starter
