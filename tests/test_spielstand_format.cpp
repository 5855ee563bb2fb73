// The saved game's files byte by byte: what the game writes (every byte no field names is
// 0, the file ends after the clock), and a pair made by hand from the layout of the records,
// without the game's writer, that the game loads and plays on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/baum.h"
#include "economy/hauptq.h"
#include "economy/zalp.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "hilfe/transport.h"
#include "savegame/kompression.h"
#include "savegame/objektsatz.h"
#include "savegame/spielstand.h"
#include "strategy/einheit.h"
#include "strategy/weltkarte.h"

namespace {

class Spielstandformat : public SpielTest {};

// The bytes a record names, as (offset, width), for the classes a new game saves: the head
// (id, x, y, layer, type); a tree adds its work left and its sway counter, a rock its
// stones beside them.
using BYTEBEREICHE = std::vector<std::pair<std::size_t, std::size_t>>;
const std::map<int32_t, BYTEBEREICHE> BENANNT = {
    {TYP_BAUM, {{0, 4}, {8, 8}, {16, 8}, {24, 8}, {32, 4}, {120, 8}, {144, 4}}},
    {TYP_FELS, {{0, 4}, {8, 8}, {16, 8}, {24, 8}, {32, 4}, {120, 8}, {128, 4}, {144, 4}}},
};

// The save of a new game: the island records' reserved words, the field records' padding
// and, in every object record, each byte that no field of the object's class names hold 0
// (bytes 60 to 71 of every tree among them); the strategy map's reserved words are 0; the
// file ends after the clock and the reserved word, whose value comes back with a load.
TEST_F(Spielstandformat, EinNeuesSpielSchreibtNullenWoKeinFeldIst) {
  spielstand->reserviert = 0x5A5A;
  spielstand->spielzeit = 4321;
  ASSERT_TRUE(spielstand->SpeichereNach("Neu"));
  const SPIELBILD bild = LiesGespeichert("Neu");
  const BYTES& s = bild.saetze;
  const int64_t x = HoleInt32(s, 0), y = HoleInt32(s, 4), z = HoleInt32(s, 8);
  const int64_t inseln = HoleInt32(s, 12);
  std::size_t p = 16;
  for (int64_t i = 0; i < inseln; ++i, p += 24)
    for (std::size_t b = 16; b < 24; ++b) ASSERT_EQ(s[p + b], 0) << "Insel " << i << " Byte " << b;
  for (int64_t f = 0; f < x * y * z; ++f, p += 12) ASSERT_EQ(s[p + 3], 0) << "Feld " << f;
  const int64_t objekte = HoleInt32(s, p);
  p += 4;
  int baeume = 0;
  for (int64_t n = 0; n < objekte; ++n, p += 216) {
    const int32_t typ = HoleInt32(s, p + 32);
    ASSERT_EQ(BENANNT.count(typ), 1u) << "Objekt " << n << " (Typ " << typ << ")";
    std::vector<bool> benannt(216, false);
    for (const auto& [offset, breite] : BENANNT.at(typ))
      for (std::size_t b = 0; b < breite; ++b) benannt[offset + b] = true;
    for (std::size_t b = 0; b < 216; ++b)
      if (!benannt[b]) {
        ASSERT_EQ(s[p + b], 0) << "Objekt " << n << " (Typ " << typ << ") Byte " << b;
      }
    if (typ == TYP_BAUM) {
      ++baeume;
      for (std::size_t b = 60; b < 72; ++b) ASSERT_EQ(s[p + b], 0) << "Baum " << n << " Byte " << b;
    }
  }
  EXPECT_GT(baeume, 50);
  for (std::size_t b = 16; b < 24; ++b) EXPECT_EQ(s[p + b], 0) << "Strategiekarte Byte " << b;
  p += 24;
  const int64_t truppen = HoleInt32(s, p);
  p += 4 + 16 * static_cast<std::size_t>(truppen);
  const int64_t provinzen = HoleInt32(s, p);
  p += 4 + 40 * static_cast<std::size_t>(provinzen);
  const int64_t schlachten = HoleInt32(s, p);
  p += 4 + 16 * static_cast<std::size_t>(schlachten);
  EXPECT_EQ(HoleInt32(s, p), 4321);
  EXPECT_EQ(HoleInt32(s, p + 4), 0x5A5A);
  EXPECT_EQ(s.size(), p + 8);
  EXPECT_EQ(truppen, 18);
  EXPECT_EQ(provinzen, 18);
  EXPECT_EQ(schlachten, 0);

  spielstand->reserviert = 0;
  ASSERT_TRUE(spielstand->LadeVon("Neu"));
  EXPECT_EQ(spielstand->reserviert, 0x5A5A);
}

// ---- a saved game put together byte by byte ----

class BAUSTEINE {
 public:
  void Int(int32_t wert) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(wert) >> (8 * i)));
  }
  void Double(double wert) {
    uint64_t u;
    std::memcpy(&u, &wert, 8);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Byte(uint8_t wert) { bytes.push_back(wert); }
  void Waren(std::initializer_list<std::pair<int, int32_t>> mengen) {
    int32_t waren[19] = {};
    for (const auto& [ware, menge] : mengen) waren[ware] = menge;
    for (int32_t menge : waren) Int(menge);
  }
  BYTES bytes;
};

// One 216-byte object record: the fields by offset, every other byte 0.
struct OBJEKT {
  uint8_t b[216] = {};
  OBJEKT(int32_t id, int32_t typ, double x, double y, double z) {
    Int(0, id);
    Double(8, x);
    Double(16, y);
    Double(24, z);
    Int(32, typ);
  }
  void Int(std::size_t o, int32_t w) { for (int i = 0; i < 4; ++i) b[o + i] = static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i)); }
  void Double(std::size_t o, double w) { std::memcpy(&b[o], &w, 8); }
};

// The provinces of a new game: picture position, owner, production, garrison of artillery,
// tanks and infantry, neighbours.
struct PROVINZDATEN {
  int32_t x, y, besitzer;
  double produktion;
  int32_t artillerie, panzer, infanterie;
  std::vector<int32_t> nachbarn;
};
const PROVINZDATEN PROVINZEN[18] = {
    {77, 94, 1, 0.1, 3, 10, 40, {1}},          {155, 79, 0, 0.15, 0, 0, 15, {0, 2, 3}},
    {323, 84, 0, 0.25, 1, 0, 25, {1, 3, 4, 5}}, {237, 177, 0, 0.25, 0, 2, 23, {1, 6, 7}},
    {461, 57, 0, 0.25, 2, 0, 30, {2, 5, 8}},    {436, 147, 0, 0.3, 2, 2, 35, {2, 4, 6, 8, 9}},
    {365, 187, 0, 0.4, 1, 5, 35, {3, 5, 9, 10}}, {194, 225, 0, 0.37, 4, 1, 30, {3, 11, 12}},
    {564, 141, 0, 0.3, 0, 4, 40, {4, 5, 9}},    {495, 190, 0, 0.45, 1, 3, 40, {5, 6, 8, 13}},
    {333, 267, 0, 0.4, 1, 3, 45, {6, 12, 13}},  {140, 288, 0, 0.4, 3, 0, 45, {7, 12, 17}},
    {240, 274, 0, 0.4, 3, 1, 43, {7, 10, 11}},  {480, 298, 0, 0.5, 4, 2, 45, {9, 10, 14}},
    {455, 351, -1, 0.55, 6, 5, 50, {13, 15, 16}}, {385, 390, -1, 0.55, 8, 10, 50, {14}},
    {524, 366, -1, 0.55, 10, 6, 50, {14}},      {59, 315, 0, 0.55, 3, 3, 30, {11}},
};

// A world of 6 by 6 fields on 3 layers: on layer 0 an island of the 4 by 4 fields from
// (1, 1) with roads on its row y = 2, a tree at (1, 1), a rock at (4, 1), a finished
// headquarters at (2, 3) with 20 boards and a settler at (4, 2) carrying 5 boards along the
// road to it; layers 1 and 2 all sky. The strategy map of a new game, the clock at one hour.
SPIELBILD BaueVonHand() {
  BAUSTEINE s, l;
  s.Int(6);
  s.Int(6);
  s.Int(3);
  // Islands: the sky island of each layer (ids 1, 3, 4) and the land island 2.
  s.Int(4);
  const int32_t inseln[4][2] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}};  // id, layer
  for (const auto& [id, ebene] : inseln) {
    for (int schicht = 0; schicht < 3; ++schicht) {
      if (id == 2 && schicht == 0) {
        l.Waren({{3, 40}, {15, 12}});  // reserves: coal and stone
        l.Waren({{3, 50}, {15, 12}});  // initial reserves
      } else {
        l.Waren({});
        l.Waren({});
      }
    }
    s.Int(id);
    s.Int(ebene);
    s.Int(0);  // energy supply
    s.Int(0);  // energy demand
    s.Int(0);
    s.Int(0);
  }
  // Fields: x outermost, y, the layer innermost.
  for (int32_t x = 0; x < 6; ++x)
    for (int32_t y = 0; y < 6; ++y)
      for (int32_t z = 0; z < 3; ++z) {
        const bool land = z == 0 && x >= 1 && x <= 4 && y >= 1 && y <= 4;
        s.Byte(land);
        s.Byte(0);                     // shore extension
        s.Byte(land && y == 2);        // road
        s.Byte(0);
        s.Int(land ? 2 : z == 0 ? 1 : z == 1 ? 3 : 4);
        s.Int(0);                      // form: worked out anew for land
      }
  // Objects.
  std::vector<OBJEKT> objekte;
  OBJEKT baum(10, 1, 1.0, 1.0, 0.0);
  baum.Double(120, 250.0);  // work left
  baum.Int(144, 5);         // picture counter
  objekte.push_back(baum);
  OBJEKT fels(11, 2, 4.0, 1.0, 0.0);
  fels.Int(128, 2);         // units left
  objekte.push_back(fels);
  OBJEKT hq(12, 3, 2.0, 3.0, 0.0);
  hq.b[192] = 1;            // finished
  objekte.push_back(hq);
  OBJEKT zalp(13, 4, 4.0, 2.0, 0.0);
  zalp.Int(60, 3);          // the waypoint ahead: (3, 2, 0)
  zalp.Int(64, 2);
  zalp.Int(68, 0);
  zalp.b[72] = 1;           // roads only
  zalp.Int(92, 4);          // frames per direction
  zalp.Int(172, 12);        // home: the headquarters
  zalp.Int(176, 12);        // target: the headquarters
  zalp.Int(180, 1);         // job: carry
  zalp.Int(184, 1);         // state: carrying to the target
  objekte.push_back(zalp);
  s.Int(static_cast<int32_t>(objekte.size()));
  for (const OBJEKT& o : objekte) s.bytes.insert(s.bytes.end(), o.b, o.b + 216);
  // The list file in the order of the records: the headquarters' stock and its settlers
  // under way; the settler's path after the waypoint, then its cargo.
  l.Waren({{2, 20}});
  l.Int(1);
  l.Int(13);
  l.Int(1);
  l.Int(2);
  l.Int(2);
  l.Int(0);
  l.Waren({{2, 5}});
  // The strategy map: weapons, ammunition, next garrison id, province speed, two reserved
  // words; the garrisons 0 to 17, one per province; the provinces; no battle.
  s.Int(10);
  s.Int(100);
  s.Int(18);
  s.Int(15);
  s.Int(0);
  s.Int(0);
  s.Int(18);
  for (int32_t id = 0; id < 18; ++id) {
    s.Int(PROVINZEN[id].artillerie);
    s.Int(PROVINZEN[id].panzer);
    s.Int(PROVINZEN[id].infanterie);
    s.Int(id);
  }
  s.Int(18);
  for (int32_t id = 0; id < 18; ++id) {
    const PROVINZDATEN& p = PROVINZEN[id];
    s.Double(p.produktion);
    s.Double(1.5);  // material
    s.Int(p.x);
    s.Int(p.y);
    s.Int(0);
    s.Int(p.besitzer);
    s.Int(id);  // garrison
    s.Int(id);
    l.Int(static_cast<int32_t>(p.nachbarn.size()));
    for (int32_t n : p.nachbarn) l.Int(n);
  }
  s.Int(0);
  s.Int(3600000);  // the clock
  s.Int(7);        // the reserved word
  return {s.bytes, l.bytes};
}

TEST_F(Spielstandformat, EinVonHandGebauterSpielstandLaedt) {
  const SPIELBILD bild = BaueVonHand();
  EXPECT_EQ(bild.saetze.size(), 12u + 4 + 24 * 4 + 12 * 6 * 6 * 3 + 4 + 216 * 4 + 16 + 8 + 4 + 16 * 18 + 4 + 40 * 18 + 4 + 8);
  std::string fehler;
  ASSERT_TRUE(SchreibeBildAlsPaar(bild, "Spielstaende/Hand", &fehler)) << fehler;
  EntferneProtokoll();
  ASSERT_TRUE(spielstand->LadeVon("Hand")) << LiesDatei("Protokoll.log");

  EXPECT_EQ(karte->breite, 6);
  EXPECT_EQ(karte->hoehe, 6);
  EXPECT_EQ(karte->anzahlEbenen, 3);
  INSEL* insel = karte->GibInsel(POSITION(2, 2, 0));
  ASSERT_NE(insel, nullptr);
  EXPECT_EQ(insel->felder.size(), 16u);
  EXPECT_EQ(insel->vorrat[0][KOHLE], 40);
  EXPECT_EQ(insel->anfangsvorrat[0][KOHLE], 50);
  EXPECT_TRUE(karte->GibFeld(3, 2, 0).IstStrasse());
  EXPECT_FALSE(karte->GibFeld(0, 0, 0).IstLand());

  const std::vector<BAUM*> baeume = AlleVon<BAUM>();  // the rock is a tree too
  ASSERT_EQ(baeume.size(), 2u);
  const std::vector<FELS*> felsen = AlleVon<FELS>();
  ASSERT_EQ(felsen.size(), 1u);
  EXPECT_EQ(felsen[0]->GibFeld(), POSITION(4, 1, 0));
  EXPECT_EQ(felsen[0]->steine, 2);
  BAUM* baum = baeume[0] == felsen[0] ? baeume[1] : baeume[0];
  EXPECT_EQ(baum->GibFeld(), POSITION(1, 1, 0));
  EXPECT_EQ(baum->holz, 250.0);
  const std::vector<HAUPTQ*> hqs = AlleVon<HAUPTQ>();
  ASSERT_EQ(hqs.size(), 1u);
  HAUPTQ* hq = hqs[0];
  EXPECT_TRUE(hq->IstFertig());
  EXPECT_EQ(hq->lager[BRETT], 20);
  const std::vector<ZALP*> zalpe = AlleVon<ZALP>();
  ASSERT_EQ(zalpe.size(), 1u);
  ZALP* zalp = zalpe[0];
  EXPECT_EQ(zalp->GibHeim(), hq);
  EXPECT_EQ(zalp->GibZiel(), hq);
  EXPECT_EQ(zalp->ladung[BRETT], 5);
  ASSERT_EQ(zalp->weg.size(), 1u);
  EXPECT_EQ(zalp->weg.front(), POSITION(2, 2, 0));
  ASSERT_EQ(hq->traegerUnterwegs.size(), 1u);
  EXPECT_EQ(hq->traegerUnterwegs.front().Gib(), zalp);

  EXPECT_EQ(weltkarte->Waffenvorrat, 10);
  EXPECT_EQ(weltkarte->Munitionsvorrat, 100);
  EXPECT_EQ(weltkarte->naechsteId, 18);
  EXPECT_EQ(spielstand->ProvGeschw, 15);
  ASSERT_EQ(weltkarte->provinzen.size(), 18u);
  for (int32_t id = 0; id < 18; ++id) {
    const PROVINZDATEN& p = PROVINZEN[id];
    const STRATMOD::PROVINZ& provinz = *weltkarte->provinzen.at(id);
    EXPECT_EQ(provinz.Besitzer, p.besitzer) << id;
    EXPECT_EQ(provinz.Produktion, p.produktion) << id;
    EXPECT_EQ(provinz.Material, 1.5) << id;
    EXPECT_EQ(provinz.Position.x, std::lround(p.x * weltkarte->skalaX)) << id;
    EXPECT_EQ(provinz.Position.y, std::lround(p.y * weltkarte->skalaY)) << id;
    EXPECT_EQ(provinz.Nachbarn, p.nachbarn) << id;
    const STRATMOD::TRUPPEN& garnison = weltkarte->GarnisonVon(provinz);
    EXPECT_EQ(STRATMOD::Zaehle<ARTILLERIE>(garnison.Einheiten), p.artillerie) << id;
    EXPECT_EQ(STRATMOD::Zaehle<PANZER>(garnison.Einheiten), p.panzer) << id;
    EXPECT_EQ(STRATMOD::Zaehle<INFANTERIE>(garnison.Einheiten), p.infanterie) << id;
  }
  EXPECT_TRUE(weltkarte->schlachten.empty());
  EXPECT_EQ(spielstand->spielzeit, 3600000);
  EXPECT_EQ(spielstand->reserviert, 7);

  // It plays: the settler brings its boards in; and what it saves loads again.
  for (int bild = 0; bild < 600 && hq->lager[BRETT] < 25; ++bild) Laufe(1, 20);
  EXPECT_EQ(hq->lager[BRETT], 25);
  ASSERT_TRUE(spielstand->SpeichereNach("Wieder"));
  EXPECT_TRUE(spielstand->LadeVon("Wieder"));
}

}  // namespace
