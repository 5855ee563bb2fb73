// The type table: one row per type code, read by the factory, the display and the loader.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <algorithm>
#include <iterator>
#include <utility>

#include "core/bildid.h"
#include "core/objekttyp.h"
#include "platform/zufall.h"

namespace {

TEST(WaehleBild, BildNachObjekttyp) {
  const std::pair<int32_t, int32_t> faelle[] = {
      {2, 10},  {3, 15},  {4, 40},  {5, 16},  {6, 17},  {7, 18},  {8, 19},  {9, 20},
      {10, 41}, {11, 21}, {12, 22}, {13, 23}, {14, 24}, {15, 25}, {16, 26}, {17, 27},
      {18, 28}, {19, 29}, {20, 30}, {21, 31}, {22, 32}, {23, 33}, {24, 42}, {25, 34},
      {26, 35}, {27, 36}, {28, 37}, {29, 38}, {30, 39}, {31, 43}, {0, 0},   {32, 0},
      {-1, 0},  {INT32_MIN, 0},
  };
  for (auto [typ, bild] : faelle) EXPECT_EQ(WaehleBild(typ), bild) << typ;
}

TEST(WaehleBild, JederDritteBaumIstDieZweiteArt) {
  int zweite = 0;
  for (int i = 0; i < 3000; ++i) {
    SetzeZufall(static_cast<unsigned int>(i));
    int erwartet = Zufall() % 3 == 0 ? 9 : 8;  // one draw per tree
    SetzeZufall(static_cast<unsigned int>(i));
    int32_t bild = WaehleBild(1);
    EXPECT_EQ(bild, erwartet);
    zweite += bild == 9;
  }
  EXPECT_NEAR(zweite, 1000, 100);
}

// Every building has a footprint and a tick, the movers tick every frame, trees and rocks
// never; every building but the free headquarters has a price; pictures stay in the table.
TEST(Typtabelle, ZeilenPassenZuIhrerArt) {
  const int32_t beweger[] = {TYP_ZALP, TYP_ZUG, TYP_LSCHIFF, TYP_WAGGON};
  for (int32_t typ = TYP_ERSTER; typ <= TYP_LETZTER; ++typ) {
    const TYPDATEN& d = GibTypdaten(typ);
    SCOPED_TRACE(d.name);
    EXPECT_GT(std::strlen(d.name), 0u);
    EXPECT_GE(d.bild, 0);
    EXPECT_LT(d.bild, BILDER_ANZAHL);
    const bool bewegt = std::find(std::begin(beweger), std::end(beweger), typ) != std::end(beweger);
    const bool gebaeude = typ != TYP_BAUM && typ != TYP_FELS && !bewegt;
    EXPECT_EQ(d.groesse.x > 0 && d.groesse.y > 0, gebaeude);
    EXPECT_EQ(d.groesse.z, 0);
    if (bewegt) { EXPECT_EQ(d.takt, 1); }
    if (gebaeude) { EXPECT_GT(d.takt, 0); }
    const BAUKOSTEN& k = d.kosten;
    EXPECT_EQ(k.muenze + k.holz + k.brett + k.stein > 0, gebaeude && typ != TYP_HAUPTQ);
  }
  EXPECT_STREQ(GibTypdaten(0).name, "");
  EXPECT_STREQ(GibTypdaten(32).name, "");
  EXPECT_STREQ(GibKlassenname(TYP_STEINMTZ), "STEINMTZ");
  EXPECT_EQ(GibTypdaten(TYP_DORF).groesse, POSITION(3, 3, 0));
  EXPECT_EQ(GibTypdaten(TYP_ZEITKR).groesse, POSITION(2, 3, 0));
}

}  // namespace
