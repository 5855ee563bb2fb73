/*
 * Puts in place what display code needs in a test and reads back what it drew. The graphics and
 * font go into the working folder under relative paths, so that folder must be set before they are
 * written. The set-up functions work on the globals spielstand, anzeige and schirm, which the
 * tear-down functions release again. The pixel readers at the end work on finished surfaces; the
 * comparison with a picture file needs schirm to be open.
 */
#include "hilfe/anzeige.h"

#include <filesystem>

#include "core/globale.h"
#include "display/anzeige.h"
#include "display/bild.h"
#include "savegame/spielstand.h"

// Each entry gives the picture's number, its file and how many single pictures lie side by side in
// it.
const std::vector<TESTBILD> TABELLENBILDER = {
    {1, "FeldRahmen.bmp", 1},     {2, "FeldWahl.png", 3},        {3, "BahnNS.bmp", 1},
    {5, "Wolke.png", 5},          {6, "Rauch.png", 1},           {8, "Baum1.png", 6},
    {9, "Baum2.png", 6},          {10, "Fels.png", 3},           {11, "MausZeiger.png", 1},
    {12, "IconZalpe.png", 5},     {13, "Arbeit.png", 10},        {14, "Warnung.png", 10},
    {15, "HauptQ.png", 2},        {16, "Holzfaeller.png", 1},    {17, "Zeitkraftwerk.png", 1},
    {18, "Saegewerk.png", 1},     {19, "Steinmetz.png", 1},      {20, "Bahnhof.png", 1},
    {21, "BergwerkKlein.png", 1}, {22, "Eisenhuette.png", 2},    {23, "Kohlekraftwerk.png", 1},
    {24, "Geoforscher.png", 1},   {25, "Munzprag.png", 2},       {26, "BergwerkMittel.png", 6},
    {27, "Dorf.png", 1},          {28, "Bauernhof.png", 1},      {29, "Backerei.png", 6},
    {30, "BergwerkGross.png", 10}, {31, "Stahlwerk.png", 2},     {32, "Aufzug.png", 14},
    {33, "Luftschiffhafen.png", 12}, {34, "Bohrturm.png", 6},    {35, "Zeitkloster.png", 1},
    {36, "Fabrik.png", 2},        {37, "Atomkraftwerk.png", 7},  {38, "Kaserne.png", 10},
    {39, "Katapult.png", 7},      {40, "Zalp.png", 25},          {41, "Zug.png", 4},
    {42, "Luftschiff.png", 24},   {43, "Waggon.png", 4},         {45, "StratFahne.bmp", 3},
    {46, "Schlacht.png", 10},
};

void SchreibeTestgrafiken() {
  for (const TESTBILD& b : TABELLENBILDER) {
    std::string pfad = std::string("Grafik/") + b.datei;
    // The pictures of a file share one row, so Baum1.png with 6 pictures is 6 * TESTBILDBREITE
    // wide.
    int breite = b.bilder * TESTBILDBREITE;
    // A colour of its own per picture; PNGs get a half-transparent last row.
    uint32_t farbe = 0x203040u + static_cast<uint32_t>(b.id) * 0x050301u;
    if (pfad.size() > 4 && pfad.compare(pfad.size() - 4, 4, ".png") == 0) {
      // PNG pixels hold the alpha in the lowest byte: id 8 gives the colour 0x484848 and so the
      // pixel 0x484848FF.
      std::vector<uint32_t> pixel(breite * TESTBILDHOEHE, (farbe << 8) | 0xFF);
      for (int x = 0; x < breite; ++x) pixel[(TESTBILDHOEHE - 1) * breite + x] = (farbe << 8) | 150;
      SchreibePNG(pfad, breite, TESTBILDHOEHE, pixel);
    } else {
      SchreibeEinfarbigBMP(pfad, breite, TESTBILDHOEHE, farbe);
    }
  }
  SchreibeEinfarbigBMP("Grafik/Feld.bmp", TESTFELD, TESTFELD, 0x00A000);
  SchreibeEinfarbigBMP("Grafik/FeldBruecke.bmp", TESTFELD, TESTFELD, 0x808080);
  SchreibeEinfarbigBMP("Grafik/BahnOW.bmp", TESTBILDBREITE, TESTBILDHOEHE, 0x604020);
  // Rims and road arms: one opaque pixel each in a place of its own, the rest transparent.
  const char* stuecke[] = {"RandNord.png",    "RandOst.png",    "RandSud.png",
                           "RandWest.png",    "Strasse.png",    "StrasseNord.png",
                           "StrasseOst.png",  "StrasseSud.png", "StrasseWest.png"};
  for (int i = 0; i < 9; ++i) {
    std::vector<uint32_t> pixel(TESTFELD * TESTFELD, 0);
    // Index and red value both rise with i: RandNord.png has 0x102030FF at index 0,
    // StrasseWest.png 0x902030FF at index 8. A drawn pixel thus tells which piece it came from.
    pixel[i] = 0x10203000u + static_cast<uint32_t>(i) * 0x10000000u + 0xFF;
    SchreibePNG(std::string("Grafik/") + stuecke[i], TESTFELD, TESTFELD, pixel);
  }
  // The strategy screen: the map at half of 640 x 480 and its four icons.
  SchreibeEinfarbigBMP("Grafik/StratKarte.bmp", 320, 240, 0x305020);
  SchreibeEinfarbigPNG("Grafik/StratInsel.png", 100, 100, 0x8080FFFFu);
  SchreibeEinfarbigPNG("Grafik/StratMuni.png", 50, 50, 0xC0C000FFu);
  SchreibeEinfarbigPNG("Grafik/StratWaffe.png", 50, 50, 0x808080FFu);
  SchreibeEinfarbigBMP("Grafik/StratAusbild.bmp", 40, 40, 0x604000);
  SchreibeEinfarbigBMP("Grafik/Icon.bmp", 32, 32, 0x3060C0);
  SchreibeEinfarbigBMP("Grafik/Lade.bmp", 64, 48, 0x402010);
}

// Returns false when neither font could be copied, so the caller can tell that there is no text to
// draw with.
bool SchreibeTestschrift() {
  for (const char* quelle : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
    std::error_code fehler;
    // With the error code passed in, a missing source gives false instead of an exception, and the
    // loop tries the next font.
    if (std::filesystem::copy_file(quelle, "HATTEN.TTF",
                                   std::filesystem::copy_options::overwrite_existing, fehler))
      return true;
  }
  return false;
}

// Creates the object on first use only. The global keeps ownership, so callers must not delete the
// result.
SPIELSTAND* TestSpielstand() {
  if (!spielstand) spielstand = new SPIELSTAND();
  return spielstand;
}

bool& TestBeenden() { return beenden; }

void ZerstoereTestspielstand() {
  delete spielstand;
  spielstand = nullptr;
}

// The mode goes into spielstand first because the constructor takes no arguments. An existing
// spielstand is reused and keeps its other settings. Call ZerstoereTestanzeige before the next
// call, since the old pointer is overwritten without a delete.
ANZEIGE* ErzeugeTestanzeige(const TESTMODUS& modus) {
  TestSpielstand();
  spielstand->AufloesungX = modus.breite;
  spielstand->AufloesungY = modus.hoehe;
  spielstand->AufloesungBPP = modus.bpp;
  spielstand->Alpha = modus.alpha;
  spielstand->Fenster = modus.fenster;
  anzeige = new ANZEIGE();
  return anzeige;
}

// Also deletes spielstand, so settings made through TestSpielstand do not outlast the display.
void ZerstoereTestanzeige() {
  delete anzeige;
  anzeige = nullptr;
  delete spielstand;
  spielstand = nullptr;
  SDL_Quit();
}

// Opens a screen without an ANZEIGE. SDL owns the surface, so it must not be freed by the caller;
// the result is null if the mode cannot be set.
SDL_Surface* OeffneTestschirm(int breite, int hoehe, int bpp) {
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  schirm = SDL_SetVideoMode(breite, hoehe, bpp, SDL_SWSURFACE);
  return schirm;
}

// Returns the number of differing pixels, 0 for an equal picture, or -1 if the file cannot be
// loaded or converted or its size is not the screen's.
int AbweichungVomSchirm(const std::string& bmp) {
  SDL_Surface* foto = SDL_LoadBMP(bmp.c_str());
  if (!foto) return -1;
  // Raw pixel values can only be compared once both surfaces have the same format.
  SDL_Surface* vergleich = SDL_ConvertSurface(foto, schirm->format, SDL_SWSURFACE);
  SDL_FreeSurface(foto);
  int abweichend = -1;
  if (vergleich && vergleich->w == schirm->w && vergleich->h == schirm->h) {
    abweichend = 0;
    // The colour channels only: the spare byte of a 32-bit screen is no part of the
    // picture (blits leave what they like in it) and a picture file does not keep it.
    const SDL_PixelFormat* f = schirm->format;
    // A palette screen has no channel masks; they would give 0 and make every pixel equal, so the
    // whole index byte is compared instead.
    const Uint32 farbe = f->BytesPerPixel == 1 ? 0xFFu : f->Rmask | f->Gmask | f->Bmask;
    SDL_LockSurface(schirm);
    for (int y = 0; y < schirm->h; ++y)
      for (int x = 0; x < schirm->w; ++x)
        abweichend += (LesePixel(vergleich, x, y) & farbe) != (LesePixel(schirm, x, y) & farbe);
    SDL_UnlockSurface(schirm);
  }
  if (vergleich) SDL_FreeSurface(vergleich);
  return abweichend;
}

// For a surface without an alpha channel SDL reports a as 255.
void LiesFarbe(SDL_Surface* flaeche, int x, int y, Uint8& r, Uint8& g, Uint8& b, Uint8& a) {
  SDL_LockSurface(flaeche);
  SDL_GetRGBA(LesePixel(flaeche, x, y), flaeche->format, &r, &g, &b, &a);
  SDL_UnlockSurface(flaeche);
}

// Leaves out the alpha and packs the rest as 0xRRGGBB, the form of the colours given to
// SchreibeEinfarbigBMP.
uint32_t Farbe(SDL_Surface* flaeche, int x, int y) {
  Uint8 r, g, b, a;
  LiesFarbe(flaeche, x, y, r, g, b, a);
  return (r << 16) | (g << 8) | b;
}

// Hands out a reference, so a test can change the state as well as read it.
ZEICHENSTAND& ANZEIGE_PRUEFZUGANG::Stand(ANZEIGE* anzeige) { return anzeige->stand; }
