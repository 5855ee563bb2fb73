#pragma once
// Helpers for tests that need the display: small pictures written as PNG or BMP, the
// stand-in pictures of every file the picture table reads, the font, and a display built
// in the current folder with a chosen mode.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

class ANZEIGE;
class SPIELSTAND;

// Pixels row by row: 0xRRGGBBAA for PNG (with alpha channel), 0xRRGGBB for BMP (24 bits).
void SchreibePNG(const std::string& pfad, int breite, int hoehe, const std::vector<uint32_t>& pixel);
void SchreibeBMP(const std::string& pfad, int breite, int hoehe, const std::vector<uint32_t>& pixel);
// One colour everywhere.
void SchreibeEinfarbigPNG(const std::string& pfad, int breite, int hoehe, uint32_t rgba);
void SchreibeEinfarbigBMP(const std::string& pfad, int breite, int hoehe, uint32_t rgb);

// A picture file of the table: its id, file name and number of frames as the game reads it.
struct TESTBILD {
  int32_t id;
  const char* datei;
  int32_t bilder;
};
extern const std::vector<TESTBILD> TABELLENBILDER;
// Frames of a test picture: TESTBILDBREITE x TESTBILDHOEHE each.
constexpr int TESTBILDBREITE = 8;
constexpr int TESTBILDHOEHE = 6;
// The ground pieces (field, bridge, rims, roads) are TESTFELD x TESTFELD.
constexpr int TESTFELD = 10;

// Writes plain stand-ins into "Grafik/" for every picture the display reads at start:
// the table, the ground pieces, "BahnOW.bmp", "Icon.bmp" and "Lade.bmp".
void SchreibeTestgrafiken();
// Copies a free Debian font as "HATTEN.TTF" into the current folder; false when none is there.
bool SchreibeTestschrift();

struct TESTMODUS {
  int breite = 640, hoehe = 480, bpp = 32, alpha = 2, fenster = 1;
};
// Builds the save store (when there is none) with the mode's settings, then the display.
ANZEIGE* ErzeugeTestanzeige(const TESTMODUS& modus = TESTMODUS());
// The save store of the run (built when there is none) and the quit flag.
SPIELSTAND* TestSpielstand();
bool& TestBeenden();
void ZerstoereTestspielstand();
// Deletes the display and the save store and shuts SDL down.
void ZerstoereTestanzeige();

// Opens a bare screen of the given mode as `schirm` (no display object): enough for
// pictures, text and surface operations. Closed by SDL_Quit.
SDL_Surface* OeffneTestschirm(int breite = 64, int hoehe = 48, int bpp = 32);

// Pixels whose colour in the BMP file differs from the screen's (in the screen's format); -1 when
// the file does not load or has another size.
int AbweichungVomSchirm(const std::string& bmp);

// The colour of a surface's pixel (locks the surface).
void LiesFarbe(SDL_Surface* flaeche, int x, int y, Uint8& r, Uint8& g, Uint8& b, Uint8& a);
// 0xRRGGBB of a pixel.
uint32_t Farbe(SDL_Surface* flaeche, int x, int y);

// A look into the display's caches, for tests that check or prepare them.
struct ZEICHENSTAND;
struct ANZEIGE_PRUEFZUGANG {
  static ZEICHENSTAND& Stand(ANZEIGE* anzeige);
};
inline ZEICHENSTAND& Stand(ANZEIGE* anzeige) { return ANZEIGE_PRUEFZUGANG::Stand(anzeige); }
