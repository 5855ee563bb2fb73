#pragma once
// The type codes of the world objects and the classes the factory makes for them
// (OBJEKTLISTE::Erzeuge). Each class of the economy enters its maker in the table in
// objektfabrik.cpp; a code whose class is not there yet makes nothing.
#include <cstdint>

class BASISOBJEKT;

// OBJEKTTYP: type codes 1 to 31, one per class.
enum OBJEKTTYP : int32_t {
  TYP_BAUM = 1,
  TYP_FELS = 2,
  TYP_HAUPTQ = 3,
  TYP_ZALP = 4,
  TYP_HOLZF = 5,
  TYP_ZEITKR = 6,
  TYP_SAEGE = 7,
  TYP_STEINMTZ = 8,
  TYP_BAHNHOF = 9,
  TYP_ZUG = 10,
  TYP_MINEL = 11,
  TYP_EISENH = 12,
  TYP_KOHLEKR = 13,
  TYP_GEOFORSCH = 14,
  TYP_MUNZPR = 15,
  TYP_MINEM = 16,
  TYP_DORF = 17,
  TYP_FARM = 18,
  TYP_BACK = 19,
  TYP_MINEG = 20,
  TYP_STAHLW = 21,
  TYP_AUFZUG = 22,
  TYP_LHAFEN = 23,
  TYP_LSCHIFF = 24,
  TYP_BOHRTURM = 25,
  TYP_ZKLOSTER = 26,
  TYP_FABRIK = 27,
  TYP_AKW = 28,
  TYP_KASERNE = 29,
  TYP_KATA = 30,
  TYP_WAGGON = 31,
};

constexpr int32_t TYP_ERSTER = 1;
constexpr int32_t TYP_LETZTER = 31;

// Makes a new object of one class with its start values (not yet placed or indexed).
using OBJEKTERZEUGER = BASISOBJEKT* (*)();

// Class name of a type code, "" for codes without a class.
const char* GibKlassenname(int32_t typ);
// The maker of a type code, or none.
OBJEKTERZEUGER GibErzeuger(int32_t typ);
// Puts another maker in place of a type code's (tests use it to stand in for classes that
// come later) and returns the previous one.
OBJEKTERZEUGER SetzeErzeuger(int32_t typ, OBJEKTERZEUGER erzeuger);
