/*
 * Checks the descriptions of the wares and the arithmetic on amounts of them. BeschreibeWare
 * replaces the content of the caller's list with three lines of Latin-1 text for wares 1 to 18 and
 * leaves it empty for other numbers. WARENMENGE starts at zero, compares index by index, and its
 * subtraction may take an entry below zero.
 */
#include <gtest/gtest.h>

#include "core/ware.h"

TEST(Ware, BeschreibtJedeWareMitDreiZeilen) {
  struct FALL {
    int32_t ware;
    std::vector<std::string> texte;
  };
  // "B\xE4" "ckerei" is split because a hex escape takes in every hex digit that follows, and the
  // c would count as one.
  const FALL faelle[] = {
      {HOLZ, {"Holz", "Hersteller: Holzf\xE4ller", "Verbraucher: Baustellen, S\xE4gewerk"}},
      {EISEN, {"Eisen", "Hersteller: Eisenh\xFCtte", "Verbraucher: Stahlwerk, Fabrik (Munition)"}},
      {MUENZE, {"M\xFCnze", "Hersteller: M\xFCnzpr\xE4gerei, Dorf(Steuern)", "Verbraucher: Baustellen"}},
      {ZALP_WARE, {"Zalp", "Hersteller: Dorf", "Arbeitspl\xE4tze: Diverse"}},
      {BROT, {"Brot", "Hersteller: B\xE4" "ckerei", "Verbraucher: Dorf"}},
      {OEL, {"\xD6l", "Hersteller: Bohrturm", "Verbraucher: Luftschiffe"}},
      {SCHWEFEL, {"Schwefel", "Hersteller: Mine", "Verbraucher: Fabrik(Munition)"}},
      {MUNITION, {"Munition", "Hersteller: Fabrik", "Verbraucher: Depot"}},
  };
  for (const FALL& f : faelle) {
    std::vector<std::string> texte;
    BeschreibeWare(texte, f.ware);
    EXPECT_EQ(texte, f.texte) << "Ware " << f.ware;
  }
  for (int32_t ware = 1; ware <= 18; ++ware) {
    std::vector<std::string> texte;
    BeschreibeWare(texte, ware);
    ASSERT_EQ(texte.size(), 3u) << "Ware " << ware;
    // Latin-1 umlauts lie at 0xC0 and above, while UTF-8 continuation bytes fill 0x80 to 0xBF:
    // \xF6 passes, but its UTF-8 form C3 B6 fails on B6.
    for (const std::string& t : texte)
      for (unsigned char c : t) EXPECT_FALSE(c >= 0x80 && c < 0xC0) << "UTF-8 in Ware " << ware;
  }
}

TEST(Ware, UnbekannteWareLeertDieListe) {
  for (int32_t ware : {0, 19, -1, 1000}) {
    // Filled beforehand, so a call that returns without clearing the list fails.
    std::vector<std::string> texte{"alt", "alt"};
    BeschreibeWare(texte, ware);
    EXPECT_TRUE(texte.empty()) << "Ware " << ware;
  }
}

TEST(Warenmenge, DecktEintragFuerEintrag) {
  WARENMENGE lager, fuenfHolz, sechsHolz, nichts;
  lager[HOLZ] = 5;
  fuenfHolz[HOLZ] = 5;
  sechsHolz[HOLZ] = 6;
  EXPECT_TRUE(lager >= fuenfHolz);
  EXPECT_FALSE(lager >= sechsHolz);
  EXPECT_TRUE(lager >= nichts);

  // Not lexicographic: more of an earlier good does not make up for a later one.
  WARENMENGE reich;
  reich[HOLZ] = 100;
  WARENMENGE stein;
  stein[STEIN] = 1;
  EXPECT_FALSE(reich >= stein);

  // A debt covers nothing that asks 0 or more at its index, index 0 included.
  WARENMENGE schulden;
  schulden[BRETT] = -1;
  EXPECT_FALSE(schulden >= nichts);
  WARENMENGE eintragNull;
  eintragNull[0] = 1;
  EXPECT_FALSE(nichts >= eintragNull);
}

TEST(Warenmenge, AbzugAendertDenLinkenWert) {
  WARENMENGE lager, ladung;
  lager[KOHLE] = 10;
  ladung[KOHLE] = 4;
  ladung[STAHL] = 3;
  // The minus works like -=: lager itself becomes 10 - 4 = 6 and 0 - 3 = -3, and the result equals
  // it.
  const WARENMENGE ergebnis = lager - ladung;
  EXPECT_EQ(lager[KOHLE], 6);
  EXPECT_EQ(lager[STAHL], -3);
  EXPECT_EQ(ergebnis, lager);
  EXPECT_EQ(ladung[KOHLE], 4);
  EXPECT_EQ(ladung[STAHL], 3);

  WARENMENGE kopie = lager;  // a value: the copy does not follow later changes
  lager[KOHLE] = 0;
  EXPECT_EQ(kopie[KOHLE], 6);
}
