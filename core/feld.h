#pragma once
// One field of a layer: its flags, its tile form, its island and the building on it.
#include <cstdint>

class BASISOBJEKT;
class INSEL;
class KARTE;

// Field flag bits.
constexpr uint8_t FELD_LAND = 1 << 0;
constexpr uint8_t FELD_RAND = 1 << 1;     // the display adds the rim picture
constexpr uint8_t FELD_STRASSE = 1 << 2;  // on land a road, on sky a bridge
constexpr uint8_t FELD_FREI3 = 1 << 3;    // reserved, stays clear
constexpr uint8_t FELD_UFER = 1 << 4;     // land made by building a shore

class FELD {
 public:
  INSEL* insel = nullptr;         // none until an island takes the field
  KARTE* karte = nullptr;
  BASISOBJEKT* objekt = nullptr;  // the building whose footprint covers the field
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t form = 0;       // frame of the ground picture
  int32_t suchmarke = 0;  // number of the last path search that reached the field
  uint8_t flags = 0;

  bool IstLand() const { return flags & FELD_LAND; }
  bool IstRand() const { return flags & FELD_RAND; }
  bool IstStrasse() const { return flags & FELD_STRASSE; }
  bool IstUfer() const { return flags & FELD_UFER; }
  bool IstBruecke() const { return IstStrasse() && !IstLand(); }
  bool IstBelegt() const { return objekt != nullptr; }

  void SetzeLand(bool an) { SetzeBit(FELD_LAND, an); }
  void SetzeRand(bool an) { SetzeBit(FELD_RAND, an); }
  void SetzeUfer(bool an) { SetzeBit(FELD_UFER, an); }

  // The change marks of a field changed during play: the change counter of the field's
  // island and the map's (kartenstand) go up by one, the field is entered in the
  // chronicle under the new kartenstand and the display redraws the ground.
  // Every change of the land, road or shore mark, the island or the object of a field
  // outside loading comes with a call, before or after it (a building's footprint with
  // one on its anchor field: KARTE::SetzeObjekt enters the others in the chronicle).
  void MeldeAenderung();

  // Sets or clears the road bit; unless a saved game is being loaded, recomputes the form.
  void SetzeStrasse(bool strasse, bool nachbarnAuffrischen);
  // Recomputes the form of a land field (and, when asked, its neighbours' forms, one
  // level deep, with their change marks). Fields that are not land keep their form.
  void Aktualisiere(bool nachbarnAuffrischen);

 private:
  void SetzeBit(uint8_t bit, bool an) { flags = an ? (flags | bit) : (flags & ~bit); }
};
