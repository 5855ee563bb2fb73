/*
 * Turns rows of characters into the global map and draws that map back as rows, so that a test can
 * compare a path by eye. BaueTestebenen does the building and BaueTestwelt wraps it for one layer;
 * ZeichneWeg reads whatever map is current. The map and the object list are globals that outlive
 * these calls, and WeltTest deletes both after each test.
 */
#include "hilfe/welt.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"

BASISOBJEKT* Platzhalterobjekt() {
  // Only the address matters: each call gives the same one, and nothing may be read through it as
  // an object.
  static char platz;
  return reinterpret_cast<BASISOBJEKT*>(&platz);
}

TESTWELT BaueTestebenen(const std::vector<std::vector<std::string>>& ebenen) {
  TESTWELT welt;
  const int32_t hoehe = ebenen.empty() ? 0 : static_cast<int32_t>(ebenen[0].size());
  const int32_t breite = hoehe == 0 ? 0 : static_cast<int32_t>(ebenen[0][0].size());
  delete karte;
  karte = new KARTE();
  // Islands keep their object lists in the object list: a world needs one.
  if (!objektliste) {
    objektliste = new OBJEKTLISTE();
    // One drawn layer still gives three in the list, five give five. A list that already exists
    // keeps its size.
    objektliste->SetzeEbenen(std::max<int32_t>(3, static_cast<int32_t>(ebenen.size())));
  }
  karte->ErstelleLeer(breite, hoehe, static_cast<int32_t>(ebenen.size()));
  for (int32_t z = 0; z < static_cast<int32_t>(ebenen.size()); ++z) {
    // By now the old map is gone, so a throw here or below leaves a partly filled one in karte.
    if (static_cast<int32_t>(ebenen[z].size()) != hoehe)
      throw std::invalid_argument("Testwelt: Ebenen ungleich hoch");
    for (int32_t y = 0; y < hoehe; ++y) {
      const std::string& zeile = ebenen[z][y];
      if (static_cast<int32_t>(zeile.size()) != breite)
        throw std::invalid_argument("Testwelt: Zeilen ungleich lang");
      for (int32_t x = 0; x < breite; ++x) {
        FELD& f = karte->GibFeld(x, y, z);
        const char c = zeile[x];
        switch (c) {
          case '.': break;
          case '#': f.flags = FELD_LAND; break;
          case '=': f.flags = FELD_LAND | FELD_STRASSE; break;
          case '-': f.flags = FELD_STRASSE; f.form = 1; break;
          case '|': f.flags = FELD_STRASSE; f.form = 0; break;
          case 'u': f.flags = FELD_LAND | FELD_UFER; break;
          case 'U': f.flags = FELD_LAND | FELD_UFER | FELD_STRASSE; break;
          case 'o': f.flags = FELD_LAND; f.objekt = Platzhalterobjekt(); break;
          case 'O': f.flags = FELD_LAND | FELD_STRASSE; f.objekt = Platzhalterobjekt(); break;
          default:
            // The letters u, U, o and O are taken by the cases above and cannot name a field. The
            // cast is needed because isalpha is undefined for negative char values.
            if (!std::isalpha(static_cast<unsigned char>(c)))
              throw std::invalid_argument(std::string("Testwelt: unbekanntes Zeichen ") + c);
            f.flags = std::isupper(static_cast<unsigned char>(c)) ? FELD_LAND | FELD_STRASSE : FELD_LAND;
            // emplace keeps the first entry when a letter appears again; 'a' and 'A' are separate
            // names.
            welt.orte.emplace(c, POSITION(x, y, z));
        }
      }
    }
    // Has to wait until all rows of the layer are filled, since the islands are formed from its
    // land.
    karte->ebenen[z]->BildeInseln();
    karte->ebenen[z]->MarkiereRaender();
  }
  return welt;
}

TESTWELT BaueTestwelt(const std::vector<std::string>& zeilen) { return BaueTestebenen({zeilen}); }

std::vector<std::string> ZeichneWeg(const std::deque<POSITION>& weg, int z) {
  std::vector<std::string> zeilen(karte->hoehe, std::string(karte->breite, '.'));
  for (int32_t y = 0; y < karte->hoehe; ++y)
    for (int32_t x = 0; x < karte->breite; ++x) {
      const FELD& f = karte->GibFeld(x, y, z);
      if (f.IstLand())
        zeilen[y][x] = f.IstBelegt() ? (f.IstStrasse() ? 'O' : 'o') : (f.IstStrasse() ? '=' : '#');
      else
        zeilen[y][x] = f.IstStrasse() ? '-' : '.';
    }
  for (const POSITION& p : weg)
    if (p.z == z && karte->IstGueltig(p)) zeilen[p.y][p.x] = '*';
  return zeilen;
}

void WeltTest::TearDown() {
  delete objektliste;
  // Cleared so that the next BaueTestebenen makes a new list instead of using a deleted one.
  objektliste = nullptr;
  delete karte;
  karte = nullptr;
  LeererOrdnerTest::TearDown();
}
