// Chimney smoke against the generated pictures: the first puffs of every working building
// with chimneys, placed on the screen as the island view places them, land on the opening
// of a chimney top of the building's picture as the display draws it, in every graphics
// pack. And a working building's chimneys, like a locomotive's, give off nothing while the
// layer holds its 1000 puffs.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/rauch.h"
#include "display/anzeige.h"
#include "economy/prodgeb.h"
#include "hilfe/anzeige.h"
#include "hilfe/spiel.h"
#include "hilfe/wirtschaft.h"
#include "savegame/spielstand.h"

namespace {

const std::vector<std::string> EILAND = {
    "########",
    "########",
    "########",
    "########",
    "########",
};
const POSITION ORT_DES_BAUS(1, 1, 0);

// The buildings with chimneys and how many each has.
struct SCHORNSTEINBAU {
  int32_t typ;
  size_t schornsteine;
};
constexpr SCHORNSTEINBAU BAUTEN[] = {
    {TYP_BACK, 1},   {TYP_EISENH, 3},  {TYP_MUNZPR, 2},  {TYP_STAHLW, 3},
    {TYP_FABRIK, 4}, {TYP_KOHLEKR, 3}, {TYP_ZEITKR, 2},
};

// The inside of a chimney top as the pictures draw it: dark soot, or the glow of a
// furnace at work.
bool IstSchornsteinoeffnung(uint32_t rgb) {
  auto nahe = [rgb](uint32_t soll) {
    for (int schieben : {16, 8, 0})
      if (std::abs(static_cast<int>((rgb >> schieben) & 0xFF) -
                   static_cast<int>((soll >> schieben) & 0xFF)) > 6)
        return false;
    return true;
  };
  return nahe(0x191411) || nahe(0xFF8C1E);
}

class Schornstein : public WirtschaftTest {
 protected:
  void TearDown() override {
    if (anzeige) ZerstoereTestanzeige();
    WirtschaftTest::TearDown();
  }
  // The display with the generated pictures of the pack.
  ANZEIGE* OeffneAnzeige(const char* paket) {
    if (anzeige) ZerstoereTestanzeige();
    KopiereSpielordner();
    TestSpielstand()->GrafikName = paket;
    return ErzeugeTestanzeige({640, 480, 32, 2, 1});
  }
  // The building alone on a fresh island with its workers at home, every good in stock and
  // power to spare, stepped until it smokes; none when it never does.
  PRODGEB* Rauchend(int32_t typ) {
    objektliste->Leere();
    Baue(EILAND);
    karte->GibInsel(ORT_DES_BAUS)->energieAngebot = 1000;
    auto* bau = dynamic_cast<PRODGEB*>(objektliste->Erzeuge(
        typ, ORT_DES_BAUS.x, ORT_DES_BAUS.y, ORT_DES_BAUS.z, PLATZIERUNG::MARKIEREN));
    if (!bau) return nullptr;
    bau->arbeiterDaheim = bau->GibArbeiterbedarf();
    for (int32_t ware = 1; ware < WARENANZAHL; ++ware) bau->lager[ware] = 50;
    const int bilder = TickeBis([] { return !objektliste->rauch.GibEbene(0).empty(); }, 3000);
    return bilder < 0 ? nullptr : bau;
  }
};

TEST_F(Schornstein, ErsterRauchSteigtAusDenSchornsteinenDesBildes) {
  for (const char* paket : {"Tag", "Nacht", "Winter"}) {
    ANZEIGE* a = OeffneAnzeige(paket);
    for (const SCHORNSTEINBAU& b : BAUTEN) {
      SCOPED_TRACE(std::string(paket) + " " + GibKlassenname(b.typ));
      PRODGEB* bau = Rauchend(b.typ);
      ASSERT_NE(bau, nullptr);
      // The building's anchor at (200, 300) of a white screen, drawn as the island view
      // draws it: its picture and current frame on the projected anchor.
      a->ansicht = POSITION(static_cast<int32_t>(50 * (bau->x + bau->y)) - 200,
                            static_cast<int32_t>(50 * (bau->y - bau->x)) - 300, 0);
      SDL_FillRect(schirm, nullptr, SDL_MapRGB(schirm->format, 255, 255, 255));
      a->bilder[bau->bildId].Zeichne(POSITION(200, 300, 0), bau->GibBild());
      const auto& puffe = objektliste->rauch.GibEbene(0);
      EXPECT_EQ(puffe.size(), b.schornsteine);
      std::vector<POSITION> punkte;
      for (const RAUCHTEILCHEN& puff : puffe) {
        const POSITION p = puff.Projiziere(a->ansicht);
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < schirm->w && p.y < schirm->h) << p.x << "," << p.y;
        EXPECT_TRUE(IstSchornsteinoeffnung(Farbe(schirm, p.x, p.y)))
            << "Rauch bei " << p.x - 200 << "," << p.y - 300 << " vom Anker: Farbe " << std::hex
            << Farbe(schirm, p.x, p.y);
        for (const POSITION& q : punkte)
          EXPECT_GT(std::abs(p.x - q.x) + std::abs(p.y - q.y), 4) << "zwei Puffe aus einem Schornstein";
        punkte.push_back(p);
      }
    }
  }
}

// Smoke is thinned out the same way for every emitter: a full layer takes no puff from a
// working chimney either.
TEST_F(Schornstein, VolleEbeneNimmtKeinenRauchMehr) {
  for (const SCHORNSTEINBAU& b : BAUTEN) {
    SCOPED_TRACE(GibKlassenname(b.typ));
    PRODGEB* bau = Rauchend(b.typ);
    ASSERT_NE(bau, nullptr);
    const RAUCHTEILCHEN alt = objektliste->rauch.GibEbene(0).front();
    while (objektliste->rauch.GibEbene(0).size() < 1000) objektliste->rauch.Fuege(alt);
    Ticke(200);
    EXPECT_EQ(objektliste->rauch.GibEbene(0).size(), 1000u);
    // It still smokes where there is room.
    objektliste->rauch.Leere();
    Ticke(200);
    EXPECT_FALSE(objektliste->rauch.GibEbene(0).empty());
  }
}

}  // namespace
