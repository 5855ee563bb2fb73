// Picture files for tests: a small PNG writer (RGBA, through zlib) and 24-bit BMPs.
// Kept apart from the game's globals: zlib brings in unistd.h.
#include <zlib.h>

#include <filesystem>

#include "display/anzeige.h"
#include "hilfe/anzeige.h"
#include "testhilfe.h"

namespace {

// Writes the highest byte first: 0x11223344 becomes 11 22 33 44. PNG needs this order for lengths
// and checksums, and it also turns a 0xRRGGBBAA pixel into the bytes R, G, B, A.
void HaengeAn32(std::string& s, uint32_t wert) {
  for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
    s.push_back(static_cast<char>((wert >> verschiebung) & 0xFF));
}

// The length counts only the data, while the checksum covers type and data together, so both are
// joined in `block` first. `typ` must have four characters.
void HaengeBlockAn(std::string& datei, const char* typ, const std::string& daten) {
  HaengeAn32(datei, static_cast<uint32_t>(daten.size()));
  std::string block = std::string(typ, 4) + daten;
  datei += block;
  HaengeAn32(datei, static_cast<uint32_t>(
                        crc32(0, reinterpret_cast<const Bytef*>(block.data()), block.size())));
}

}  // namespace

void SchreibePNG(const std::string& pfad, int breite, int hoehe, const std::vector<uint32_t>& pixel) {
  std::string roh;
  for (int y = 0; y < hoehe; ++y) {
    roh.push_back(0);  // no filter
    for (int x = 0; x < breite; ++x) HaengeAn32(roh, pixel[y * breite + x]);
  }
  // compressBound gives the largest size the packed data can reach. compress2 then overwrites
  // `laenge` with the real size, and the resize cuts off the unused tail.
  uLongf laenge = compressBound(roh.size());
  std::string gepackt(laenge, '\0');
  compress2(reinterpret_cast<Bytef*>(gepackt.data()), &laenge,
            reinterpret_cast<const Bytef*>(roh.data()), roh.size(), 6);
  gepackt.resize(laenge);
  std::string kopf;
  HaengeAn32(kopf, breite);
  HaengeAn32(kopf, hoehe);
  // The explicit length keeps the three zero bytes; without it the text would end at the first of
  // them.
  kopf += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  std::string datei("\x89PNG\r\n\x1a\n", 8);
  HaengeBlockAn(datei, "IHDR", kopf);
  HaengeBlockAn(datei, "IDAT", gepackt);
  HaengeBlockAn(datei, "IEND", "");
  SchreibeDatei(pfad, datei);
}

void SchreibeBMP(const std::string& pfad, int breite, int hoehe, const std::vector<uint32_t>& pixel) {
  // With these masks a 0xRRGGBB value is already the surface's own pixel value.
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, breite, hoehe, 24, 0xFF0000, 0x00FF00,
                                        0x0000FF, 0);
  SDL_LockSurface(s);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) SetzePixel(s, x, y, pixel[y * breite + x]);
  SDL_UnlockSurface(s);
  std::filesystem::path p(pfad);
  // SDL_SaveBMP creates no folders, so they must exist before it runs.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  SDL_SaveBMP(s, pfad.c_str());
  SDL_FreeSurface(s);
}

void SchreibeEinfarbigPNG(const std::string& pfad, int breite, int hoehe, uint32_t rgba) {
  SchreibePNG(pfad, breite, hoehe, std::vector<uint32_t>(breite * hoehe, rgba));
}

void SchreibeEinfarbigBMP(const std::string& pfad, int breite, int hoehe, uint32_t rgb) {
  SchreibeBMP(pfad, breite, hoehe, std::vector<uint32_t>(breite * hoehe, rgb));
}

