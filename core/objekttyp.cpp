#include "core/objekttyp.h"

#include "core/bildid.h"
#include "platform/zufall.h"

namespace {

constexpr POSITION KEINE(0, 0, 0);

constexpr POSITION Flaeche(int32_t breite, int32_t hoehe) { return POSITION(breite, hoehe, 0); }

// One row per type code, in code order; row 0 names nothing.
//  name, footprint, tick, workers, carriers, power (supply > 0, demand < 0), cost {Muenze,
//  Holz, Brett, Stein}, picture, second picture. Workers and carriers are what a production
//  building asks for; a village, time power plant, geologist and catapult have the figures
//  but never ask. The headquarters and the free tools cost nothing.
constexpr TYPDATEN TYPEN[TYP_LETZTER + 1] = {
    {"", KEINE, 0, 0, 0, 0, {}, 0, -1},
    {"BAUM", KEINE, 0, 0, 0, 0, {}, BILD_BAUM1, BILD_BAUM2},
    {"FELS", KEINE, 0, 0, 0, 0, {}, BILD_FELS, -1},
    {"HAUPTQ", Flaeche(2, 2), 20, 0, 0, 0, {0, 0, 0, 0}, BILD_HAUPTQ, -1},
    {"ZALP", KEINE, 1, 0, 0, 0, {}, BILD_ZALP, -1},
    {"HOLZF", Flaeche(1, 1), 98, 1, 1, 0, {1, 2, 0, 0}, BILD_HOLZF, -1},
    {"ZEITKR", Flaeche(2, 3), 10, 1, 1, 45, {3, 0, 3, 3}, BILD_ZEITKR, -1},
    {"SAEGE", Flaeche(2, 2), 30, 1, 1, -15, {2, 1, 2, 1}, BILD_SAEGE, -1},
    {"STEINMTZ", Flaeche(1, 1), 98, 1, 1, 0, {1, 1, 1, 2}, BILD_STEINMTZ, -1},
    {"BAHNHOF", Flaeche(1, 1), 99, 0, 0, 0, {4, 1, 4, 3}, BILD_BAHNHOF, -1},
    {"ZUG", KEINE, 1, 0, 0, 0, {}, BILD_ZUG, -1},
    {"MINEL", Flaeche(1, 1), 30, 2, 1, 0, {1, 1, 3, 0}, BILD_MINEL, -1},
    {"EISENH", Flaeche(2, 1), 10, 1, 1, 0, {2, 0, 1, 3}, BILD_EISENH, -1},
    {"KOHLEKR", Flaeche(2, 2), 10, 1, 0, 55, {2, 0, 2, 3}, BILD_KOHLEKR, -1},
    {"GEOFORSCH", Flaeche(1, 1), 42, 1, 1, -15, {1, 1, 1, 1}, BILD_GEOFORSCH, -1},
    {"MUNZPR", Flaeche(2, 2), 10, 1, 1, 0, {3, 1, 2, 3}, BILD_MUNZPR, -1},
    {"MINEM", Flaeche(1, 1), 3, 4, 1, -15, {2, 0, 3, 1}, BILD_MINEM, -1},
    {"DORF", Flaeche(3, 3), 30, 1, 1, -20, {5, 4, 6, 8}, BILD_DORF, -1},
    {"FARM", Flaeche(2, 2), 30, 3, 1, 0, {2, 2, 3, 4}, BILD_FARM, -1},
    {"BACK", Flaeche(1, 1), 10, 1, 1, -10, {2, 0, 2, 3}, BILD_BACK, -1},
    {"MINEG", Flaeche(2, 2), 2, 6, 1, -25, {4, 0, 2, 5}, BILD_MINEG, -1},
    {"STAHLW", Flaeche(2, 2), 10, 1, 1, -20, {3, 1, 2, 3}, BILD_STAHLW, -1},
    {"AUFZUG", Flaeche(2, 1), 19, 0, 0, 0, {2, 5, 7, 5}, BILD_AUFZUG, -1},
    {"LHAFEN", Flaeche(2, 2), 59, 0, 0, 0, {4, 0, 6, 5}, BILD_LHAFEN, -1},
    {"LSCHIFF", KEINE, 1, 0, 0, 0, {}, BILD_LSCHIFF, -1},
    {"BOHRTURM", Flaeche(1, 1), 3, 0, 2, -25, {2, 1, 3, 1}, BILD_BOHRTURM, -1},
    {"ZKLOSTER", Flaeche(2, 2), 30, 1, 1, 0, {3, 0, 2, 5}, BILD_ZKLOSTER, -1},
    {"FABRIK", Flaeche(3, 3), 4, 4, 1, -35, {5, 0, 3, 7}, BILD_FABRIK, -1},
    {"AKW", Flaeche(2, 2), 5, 1, 0, 150, {3, 0, 2, 5}, BILD_AKW, -1},
    {"KASERNE", Flaeche(2, 2), 30, 1, 0, 0, {3, 2, 3, 1}, BILD_KASERNE, -1},
    {"KATA", Flaeche(1, 1), 20, 1, 1, 0, {3, 1, 2, 1}, BILD_KATA, -1},
    {"WAGGON", KEINE, 1, 0, 0, 0, {}, BILD_WAGGON, -1},
};

}  // namespace

bool IstObjekttyp(int32_t typ) { return typ >= TYP_ERSTER && typ <= TYP_LETZTER; }

const TYPDATEN& GibTypdaten(int32_t typ) { return TYPEN[IstObjekttyp(typ) ? typ : TYP_KEINER]; }

const char* GibKlassenname(int32_t typ) { return GibTypdaten(typ).name; }

int32_t WaehleBild(int32_t typ) {
  const TYPDATEN& daten = GibTypdaten(typ);
  if (daten.zweitbild >= 0 && Zufall() % 3 == 0) return daten.zweitbild;
  return daten.bild;
}
