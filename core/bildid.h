#pragma once
// The ids of the display's picture table, 0 to 46. The display loads a file for each (or
// composes it); world objects name theirs through the type table, drawing code by these
// names instead of bare numbers.
#include <cstdint>

enum BILDID : int32_t {
  BILD_FELD = 0,              // "Feld.bmp": ground, edges and road arms
  BILD_FELDRAHMEN = 1,        // "FeldRahmen.bmp": the island's underside
  BILD_FELDWAHL = 2,          // "FeldWahl.png": build-footprint markers
  BILD_BAHN = 3,              // "BahnNS.bmp" and "BahnOW.bmp": rail across a bridge
  BILD_FELDBRUECKE = 4,       // "FeldBruecke.bmp": bridge fields
  BILD_WOLKE = 5,             // "Wolke.png": the sky
  BILD_RAUCH = 6,             // "Rauch.png": one smoke puff
  BILD_LEISTE = 7,            // the status board, composed at run time
  BILD_BAUM1 = 8,             // "Baum1.png"
  BILD_BAUM2 = 9,             // "Baum2.png"
  BILD_FELS = 10,             // "Fels.png"
  BILD_MAUSZEIGER = 11,       // "MausZeiger.png"
  BILD_ICONZALPE = 12,        // "IconZalpe.png": settler icons above buildings
  BILD_ARBEIT = 13,           // "Arbeit.png": working animation and status icons
  BILD_WARNUNG = 14,          // "Warnung.png"
  BILD_HAUPTQ = 15,           // "HauptQ.png"
  BILD_HOLZF = 16,            // "Holzfaeller.png"
  BILD_ZEITKR = 17,           // "Zeitkraftwerk.png"
  BILD_SAEGE = 18,            // "Saegewerk.png"
  BILD_STEINMTZ = 19,         // "Steinmetz.png"
  BILD_BAHNHOF = 20,          // "Bahnhof.png"
  BILD_MINEL = 21,            // "BergwerkKlein.png"
  BILD_EISENH = 22,           // "Eisenhuette.png"
  BILD_KOHLEKR = 23,          // "Kohlekraftwerk.png"
  BILD_GEOFORSCH = 24,        // "Geoforscher.png"
  BILD_MUNZPR = 25,           // "Munzprag.png"
  BILD_MINEM = 26,            // "BergwerkMittel.png"
  BILD_DORF = 27,             // "Dorf.png"
  BILD_FARM = 28,             // "Bauernhof.png"
  BILD_BACK = 29,             // "Backerei.png"
  BILD_MINEG = 30,            // "BergwerkGross.png"
  BILD_STAHLW = 31,           // "Stahlwerk.png"
  BILD_AUFZUG = 32,           // "Aufzug.png"
  BILD_LHAFEN = 33,           // "Luftschiffhafen.png"
  BILD_BOHRTURM = 34,         // "Bohrturm.png"
  BILD_ZKLOSTER = 35,         // "Zeitkloster.png"
  BILD_FABRIK = 36,           // "Fabrik.png"
  BILD_AKW = 37,              // "Atomkraftwerk.png"
  BILD_KASERNE = 38,          // "Kaserne.png"
  BILD_KATA = 39,             // "Katapult.png"
  BILD_ZALP = 40,             // "Zalp.png"
  BILD_ZUG = 41,              // "Zug.png"
  BILD_LSCHIFF = 42,          // "Luftschiff.png"
  BILD_WAGGON = 43,           // "Waggon.png"
  BILD_STRATEGIE = 44,        // the strategy screen, composed at run time
  BILD_STRATFAHNE = 45,       // "StratFahne.bmp"
  BILD_SCHLACHT = 46,         // "Schlacht.png"
};

constexpr int32_t BILDER_ANZAHL = 47;
