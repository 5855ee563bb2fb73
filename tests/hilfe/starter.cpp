/*
 * Prepares a folder for the launcher and plays its user through SDL events. The setup puts the
 * font in place and installs a hand-over that only records program names, but does not build the
 * launcher yet, so a test can add saved games or a background before it calls Starte. Pushed
 * clicks wait in the queue until the events are handled.
 */
#include "hilfe/starter.h"

#include <filesystem>
#include <iterator>

#include "hilfe/speicherbild.h"
#include "launcher/menue.h"
#include "launcher/starter.h"
#include "launcher/tasten.h"
#include "savegame/kompression.h"

std::vector<std::string> gestarteteProgramme;

void MerkeUebergabe(const char* programm) { gestarteteProgramme.push_back(programm); }

void LegeSchriftAb() {
  // Needs this font installed on the system; copy_file throws when it is missing.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "HATTEN.TTF",
                             std::filesystem::copy_options::overwrite_existing);
}

void LegeHintergrundAb(Uint8 rot, Uint8 gruen, Uint8 blau) {
  std::filesystem::create_directories("Grafik");
  SDL_Surface* bild = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
  SDL_FillRect(bild, nullptr, SDL_MapRGB(bild->format, rot, gruen, blau));
  SDL_SaveBMP(bild, "Grafik/FE.bmp");
  SDL_FreeSurface(bild);
}

void Klicke(int x, int y) { KlickeMaus(x, y, SDL_BUTTON_LEFT); }

void TippeTaste(SDLKey taste, bool umschalt) {
  DrueckeTaste(taste);
  // The shift state is global in SDL and not part of the pushed event. It must be set before the
  // handling and cleared after it, or later keys would count as shifted too. Events already
  // waiting are handled here as well.
  SDL_SetModState(umschalt ? KMOD_LSHIFT : KMOD_NONE);
  Starter::BearbeiteEreignisse();
  SDL_SetModState(KMOD_NONE);
}

void LegeSpielAn(const std::string& name, const std::string& inhalt) {
  // Plain text, not compressed. The ending is part of the content, so swapped halves show: "x.tsz"
  // against "x.tlz".
  SchreibeDatei("Spielstaende/" + name + ".tsz", inhalt + ".tsz");
  SchreibeDatei("Spielstaende/" + name + ".tlz", inhalt + ".tlz");
}

void LegeGanzesSpielAn(const std::string& name, const std::string& inhalt) {
  std::filesystem::create_directories("Spielstaende");
  for (const char* endung : {".tsz", ".tlz"}) {
    const std::string text = inhalt + endung;
    std::string fehler;
    EXPECT_TRUE(SchreibeKomprimiert("Spielstaende/" + name + endung, std::vector<uint8_t>(text.begin(), text.end()), fehler))
        << fehler;
  }
}

std::string Entpackt(const std::string& pfad) {
  const BYTES daten = Entpacke(pfad);
  return std::string(daten.begin(), daten.end());
}

std::map<std::string, std::string> Spielstaende() {
  std::map<std::string, std::string> dateien;
  for (const auto& datei : std::filesystem::directory_iterator("Spielstaende"))
    if (datei.is_regular_file()) dateien[datei.path().filename().string()] = LiesDatei(datei.path().string());
  return dateien;
}

bool Gibt(const std::string& pfad) { return std::filesystem::exists(pfad); }

SDL_Color Bildpunkt(int x, int y) {
  SDL_Surface* s = SDL_GetVideoSurface();
  SDL_Color farbe{0, 0, 0, 0};
  // Without a screen the answer is black.
  if (!s) return farbe;
  SDL_LockSurface(s);
  // Rows are pitch bytes apart, which can be more than the width needs, so the row is found in
  // bytes and only then indexed by pixel. The point must lie on the screen, as nothing checks it.
  const Uint8* zeile = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 wert = 0;
  switch (s->format->BytesPerPixel) {
    case 2: wert = reinterpret_cast<const Uint16*>(zeile)[x]; break;
    case 4: wert = reinterpret_cast<const Uint32*>(zeile)[x]; break;
    default: break;
  }
  SDL_UnlockSurface(s);
  SDL_GetRGB(wert, s->format, &farbe.r, &farbe.g, &farbe.b);
  return farbe;
}

void StarterTest::SetUp() {
  LeererOrdnerTest::SetUp();
  LegeSchriftAb();
  gestarteteProgramme.clear();
  Starter::uebergabe = MerkeUebergabe;
}

void StarterTest::TearDown() {
  Starter::ZerstoereStarterObjekte();
  LeererOrdnerTest::TearDown();
}

void StarterTest::Starte() {
  Starter::ErzeugeStarterObjekte();
  Starter::baueMenue();
}

void StarterTest::Laufe() { Starter::BearbeiteEreignisse(); }

// Rows count from 1, so Nr(1) is the first control in the list; n must not exceed the list's
// length.
Tasten::Taste* StarterTest::Nr(int n) { return *std::next(Starter::tastenliste.begin(), n - 1); }
