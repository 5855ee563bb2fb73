// The saved record of a world object: its bytes, the record tables that write, read and
// check it, the ids of one save, and trees and rocks going through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/objektliste.h"
#include "economy/baum.h"
#include "hilfe/objekte.h"
#include "savegame/objektsatz.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

std::vector<uint8_t> Bytes(const OBJEKTSATZ& satz, std::size_t offset, std::size_t n) {
  return std::vector<uint8_t>(satz.bytes.begin() + offset, satz.bytes.begin() + offset + n);
}

// Trees, rocks and the probes below have no list-file data.
LISTENSCHREIBER keineListe;
LISTENLESER leereListe(nullptr, 0);

const double NAN_ = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

// The record of an object in a save of its own.
OBJEKTSATZ Gespeichert(BASISOBJEKT* objekt) {
  speicherids.Leere();
  OBJEKTSATZ satz;
  objekt->Speichere(satz, keineListe);
  return satz;
}

}  // namespace

TEST(Objektsatz, HatZweihundertsechzehnBytesUndSchreibtLittleEndian) {
  OBJEKTSATZ satz;
  EXPECT_EQ(sizeof(OBJEKTSATZ), 216u);
  EXPECT_EQ(satz.bytes.size(), 216u);
  for (uint8_t b : satz.bytes) ASSERT_EQ(b, 0);  // an empty record is all zero

  satz.SchreibeInt32(0, 0x01020304);
  satz.SchreibeInt32(4, -2);
  satz.SchreibeDouble(8, 0.1);  // 0x3FB999999999999A
  satz.SchreibeUint8(16, 1);
  satz.SchreibeInt32(212, 7);  // the last four bytes
  EXPECT_EQ(Bytes(satz, 0, 4), (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(Bytes(satz, 4, 4), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(satz, 8, 8),
            (std::vector<uint8_t>{0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}));
  EXPECT_EQ(Bytes(satz, 16, 2), (std::vector<uint8_t>{0x01, 0x00}));
  EXPECT_EQ(satz.LiesInt32(0), 0x01020304);
  EXPECT_EQ(satz.LiesInt32(4), -2);
  EXPECT_EQ(satz.LiesDouble(8), 0.1);
  EXPECT_EQ(satz.LiesUint8(16), 1);
  EXPECT_EQ(satz.LiesInt32(212), 7);
  EXPECT_THROW(satz.LiesInt32(213), std::out_of_range);
}

// A tree's and a rock's record in a save file the game's writer made, field by field:
// little-endian at the fixed offsets.
TEST_F(WeltobjektTest, SatzEinesBaumsUndEinesFelsensLiegtAnDenFestenStellen) {
  Baue({"####", "####"});
  auto* baum = static_cast<BAUM*>(Neu(TYP_BAUM, 3.0, 0.5));
  auto* fels = static_cast<FELS*>(Neu(TYP_FELS, 2.5, 1.0));
  fels->holz = 0.1;
  fels->steine = 2;
  fels->wiegen = 0x29;

  // The records as the game's writer puts them into the save file.
  weltkarte = new STRATMOD::WELTKARTE();
  spielstand = new SPIELSTAND();
  const SPIELBILD bild = SchreibeSpiel();
  delete spielstand;
  spielstand = nullptr;
  delete weltkarte;
  weltkarte = nullptr;
  auto satzIm = [&bild](int32_t typ, double x, double y) {
    OBJEKTSATZ satz;
    for (std::size_t o = 0; o + satz.bytes.size() <= bild.saetze.size(); ++o) {
      std::copy_n(bild.saetze.begin() + o, satz.bytes.size(), satz.bytes.begin());
      if (satz.LiesInt32(32) == typ && satz.LiesDouble(8) == x && satz.LiesDouble(16) == y)
        return satz;
    }
    ADD_FAILURE() << "kein Satz des Typs " << typ;
    return OBJEKTSATZ();
  };
  const OBJEKTSATZ baumsatz = satzIm(TYP_BAUM, 3.0, 0.5);
  const OBJEKTSATZ felssatz = satzIm(TYP_FELS, 2.5, 1.0);
  // The ids are given out per save: the two objects have 1 and 2.
  const int32_t ids[] = {baumsatz.LiesInt32(0), felssatz.LiesInt32(0)};
  EXPECT_EQ(std::min(ids[0], ids[1]), 1);
  EXPECT_EQ(std::max(ids[0], ids[1]), 2);

  struct FELD {
    std::size_t offset;
    std::vector<uint8_t> bytes;
  };
  const std::vector<FELD> felder = {
      {8, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40}},  // x 2.5
      {16, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}}, // y 1.0
      {24, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}, // layer 0.0
      {32, {0x02, 0x00, 0x00, 0x00}},                         // type FELS
      {120, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F}},// work left 0.1
      {128, {0x02, 0x00, 0x00, 0x00}},                        // stones left
      {144, {0x29, 0x00, 0x00, 0x00}},                        // picture counter
  };
  for (const FELD& f : felder)
    EXPECT_EQ(Bytes(felssatz, f.offset, f.bytes.size()), f.bytes) << "Byte " << f.offset;

  // The tree: its work left and its sway counter.
  EXPECT_EQ(baumsatz.LiesInt32(32), TYP_BAUM);
  EXPECT_EQ(baumsatz.LiesDouble(120), 300.0);
  EXPECT_EQ(baumsatz.LiesInt32(144), baum->wiegen);
}

// Each object is saved, then made again the way the loader makes it (by the factory, with
// the saved type at the saved place) and loaded. A tree takes back its work left and
// sway counter; a rock only its stones, its work left and counter stay as made.
TEST_F(WeltobjektTest, BaumUndFelsKommenAusIhremSatzZurueck) {
  Baue({"####", "####"});
  struct FALL {
    const char* name;
    int32_t typ;
    double holz;
    int32_t wiegen;
    int32_t steine;
    bool holzUndWiegenZurueck;
  };
  const FALL faelle[] = {
      {"Baum halb gef\xE4llt", TYP_BAUM, 123.25, 17, 0, true},
      {"Baum unber\xFChrt", TYP_BAUM, 300.0, 41, 0, true},
      {"Baum beim Fallen", TYP_BAUM, -0.5, 0, 0, true},
      {"Fels mit einem Stein", TYP_FELS, 12.5, 5, 1, false},
      {"Fels mit zwei Steinen", TYP_FELS, 299.0, 30, 2, false},
      {"Fels beim letzten Span", TYP_FELS, 0.25, 12, 0, false},
  };
  for (const FALL& fall : faelle) {
    SCOPED_TRACE(fall.name);
    auto* alt = static_cast<BAUM*>(Neu(fall.typ, 2.5, 1.75));
    alt->holz = fall.holz;
    alt->wiegen = fall.wiegen;
    if (fall.typ == TYP_FELS) static_cast<FELS*>(alt)->steine = fall.steine;
    const OBJEKTSATZ satz = Gespeichert(alt);
    const SATZFORM& form =
        fall.typ == TYP_BAUM ? static_cast<const SATZFORM&>(BaumSatz()) : FelsSatz();
    EXPECT_FALSE(form.Pruefe(satz).has_value());  // what the game writes passes the check

    const SATZKOPF kopf = LeseKopf(satz);
    EXPECT_EQ(kopf.id, 1u);
    EXPECT_EQ(kopf.typ, fall.typ);
    EXPECT_EQ(kopf.ort.x, 2.5);
    EXPECT_EQ(kopf.ort.y, 1.75);
    EXPECT_EQ(kopf.ort.z, 0.0);

    auto* neu = static_cast<BAUM*>(Neu(kopf.typ, kopf.ort.x, kopf.ort.y, kopf.ort.z));
    ASSERT_NE(neu, nullptr);
    const int32_t wiegenNeu = neu->wiegen;
    neu->Lade(satz, leereListe);
    if (fall.holzUndWiegenZurueck) {
      EXPECT_EQ(neu->holz, fall.holz);
      EXPECT_EQ(neu->wiegen, fall.wiegen);
    } else {
      EXPECT_EQ(neu->holz, 300.0);
      EXPECT_EQ(neu->wiegen, wiegenNeu);
      EXPECT_EQ(static_cast<FELS*>(neu)->steine, fall.steine);
      EXPECT_EQ(neu->GibBild(), fall.steine);
    }
    EXPECT_EQ(neu->GibOrt().x, 2.5);
    EXPECT_EQ(neu->GibOrt().y, 1.75);
    objektliste->Entferne(alt);
    objektliste->Entferne(neu);
  }
}

// BASISOBJEKT's Lade takes nothing back: id, place and type are the loader's.
TEST_F(WeltobjektTest, BasisobjektLaedtNichtsZurueck) {
  Baue({"####"});
  BASISOBJEKT* fels = Neu(TYP_FELS, 1.0, 0.0);
  OBJEKTSATZ satz = Gespeichert(fels);
  satz.SchreibeDouble(satzkopf::X, 3.0);
  satz.SchreibeInt32(satzkopf::TYP, TYP_BAUM);
  fels->BASISOBJEKT::Lade(satz, leereListe);
  fels->Lade(satz, leereListe);
  EXPECT_EQ(fels->GibOrt().x, 1.0);
  EXPECT_EQ(fels->GibTyp(), TYP_FELS);
}

TEST_F(WeltobjektTest, IdsWerdenJeSpeicherungAbEinsVergeben) {
  Baue({"####"});
  BASISOBJEKT* a = Neu(TYP_BAUM, 0.0, 0.0);
  BASISOBJEKT* b = Neu(TYP_FELS, 1.0, 0.0);
  BASISOBJEKT* c = Neu(TYP_BAUM, 2.0, 0.0);

  speicherids.Leere();
  EXPECT_EQ(speicherids.GibId(nullptr), 0u);
  EXPECT_EQ(speicherids.GibId(c), 1u);  // named by a record before its own is written
  std::vector<int32_t> ids;
  for (BASISOBJEKT* o : {a, b, c}) {
    OBJEKTSATZ satz;
    o->Speichere(satz, keineListe);
    ids.push_back(satz.LiesInt32(satzkopf::ID));
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(speicherids.GibAnzahl(), 3u);

  // The next save starts again at 1.
  speicherids.Leere();
  OBJEKTSATZ satz;
  b->Speichere(satz, keineListe);
  EXPECT_EQ(satz.LiesInt32(satzkopf::ID), 1);
}

TEST_F(WeltobjektTest, GespeicherteIdsFuehrenZuGeladenenObjekten) {
  Baue({"####"});
  BASISOBJEKT* baum = Neu(TYP_BAUM, 0.0, 0.0);
  ladetabelle.clear();
  ladetabelle[7] = baum;
  EXPECT_EQ(AusLadetabelle(7), baum);
  EXPECT_EQ(AusLadetabelle(0), nullptr);  // none saved
  EXPECT_EQ(AusLadetabelle(8), nullptr);  // not in this game
  ladetabelle.clear();
}

// Records as they might come from a damaged file: the check names the first bad field
// of the class's table and leaves alone bytes the class does not use.
TEST_F(WeltobjektTest, PruefungFindetBeschaedigteSaetze) {
  Baue({"####"});
  auto* baum = static_cast<BAUM*>(Neu(TYP_BAUM, 1.0, 0.0));
  baum->holz = 100.0;
  auto* fels = static_cast<FELS*>(Neu(TYP_FELS, 2.0, 0.0));
  const OBJEKTSATZ baumsatz = Gespeichert(baum);
  const OBJEKTSATZ felssatz = Gespeichert(fels);

  struct FALL {
    const char* name;
    bool fels;
    std::function<void(OBJEKTSATZ&)> schaden;
    std::optional<std::size_t> offset;  // of the field reported, none when the record is good
    SATZFEHLER::ART art;
  };
  using S = OBJEKTSATZ;
  const auto Int32 = [](std::size_t o, int32_t w) { return [=](S& s) { s.SchreibeInt32(o, w); }; };
  const auto Double = [](std::size_t o, double w) { return [=](S& s) { s.SchreibeDouble(o, w); }; };
  const auto BEREICH = SATZFEHLER::AUSSER_BEREICH;
  const auto ENDLOS = SATZFEHLER::NICHT_ENDLICH;
  const std::nullopt_t GUT = std::nullopt;
  const FALL faelle[] = {
      {"unversehrt", false, [](S&) {}, GUT, {}},
      {"M\xFCll in Reserve und fremden Feldern", false,
       [](S& s) {
         for (std::size_t i : {4, 5, 36, 100, 128, 129, 215}) s.bytes[i] = 0xFF;
         s.SchreibeDouble(40, NAN_);
       },
       GUT, {}},
      {"Id 0", false, Int32(0, 0), 0, BEREICH},
      {"Id negativ", false, Int32(0, -5), 0, BEREICH},
      {"x unendlich", false, Double(8, INF), 8, ENDLOS},
      {"Ebene NaN", true, Double(24, NAN_), 24, ENDLOS},
      {"Typ 0", false, Int32(32, 0), 32, BEREICH},
      {"Typ 32", true, Int32(32, 32), 32, BEREICH},
      {"Arbeit NaN", false, Double(120, NAN_), 120, ENDLOS},
      {"Arbeit -unendlich", false, Double(120, -INF), 120, ENDLOS},
      {"Arbeit \xFC" "ber 300", false, Double(120, 300.5), 120, BEREICH},
      // Only written for a rock, but a broken value still tells of a broken file.
      {"Fels: Arbeit NaN", true, Double(120, NAN_), 120, ENDLOS},
      {"Bildz\xE4hler 42", false, Int32(144, 42), 144, BEREICH},
      {"Bildz\xE4hler -1", true, Int32(144, -1), 144, BEREICH},
      {"Fels: 3 Steine", true, Int32(128, 3), 128, BEREICH},
      {"Fels: -1 Steine", true, Int32(128, -1), 128, BEREICH},
      {"Fels: 0 Steine", true, Int32(128, 0), GUT, {}},
      // Two faults: the first in table order is named.
      {"Typ und Arbeit", false,
       [](S& s) {
         s.SchreibeDouble(120, NAN_);
         s.SchreibeInt32(32, 99);
       },
       32, BEREICH},
  };
  for (const FALL& fall : faelle) {
    SCOPED_TRACE(fall.name);
    OBJEKTSATZ satz = fall.fels ? felssatz : baumsatz;
    fall.schaden(satz);
    const SATZFORM& form = fall.fels ? static_cast<const SATZFORM&>(FelsSatz()) : BaumSatz();
    const std::optional<SATZFEHLER> fehler = form.Pruefe(satz);
    ASSERT_EQ(fehler.has_value(), fall.offset.has_value());
    if (!fehler) continue;
    EXPECT_EQ(fehler->offset, *fall.offset);
    EXPECT_EQ(fehler->art, fall.art);
    EXPECT_NE(fehler->Text().find("Byte " + std::to_string(*fall.offset) + " ("), std::string::npos)
        << fehler->Text();
  }
}

namespace {

// A small class family standing in for the buildings to come: a base with every kind of
// field and a derived class adding rows and loading one inherited row no more.
enum class ZUSTAND : int32_t { RUHT = 0, LAEUFT = 1 };
struct PROBE {
  int32_t zahl = 0;
  bool an = false;
  uint8_t oben = 0;
  double uhr = 0.0;
  ZUSTAND zustand = ZUSTAND::RUHT;
  int32_t nurGemerkt = 0;  // written through a function, never taken back
};
struct PROBEKIND : PROBE {
  double vorrat = 0.0;
};

const SATZTABELLE<PROBE>& ProbeSatz() {
  static const SATZTABELLE<PROBE> tabelle{
      {52, SATZTYP::INT32, &PROBE::zahl, "Zahl", GELADEN, 0, 9},
      {36, SATZTYP::FLAG, &PROBE::an, "An"},
      {48, SATZTYP::FLAG, &PROBE::oben, "Oben"},
      {40, SATZTYP::DOUBLE, &PROBE::uhr, "Uhr"},
      {184, SATZTYP::INT32, &PROBE::zustand, "Zustand", GELADEN, 0, 1},
      {188, SATZTYP::INT32, "Gemerkt", [](const PROBE& p) { return p.nurGemerkt * 2.0; }, nullptr,
       NUR_GESPEICHERT},
  };
  return tabelle;
}

const SATZTABELLE<PROBEKIND>& ProbekindSatz() {
  static const SATZTABELLE<PROBEKIND> tabelle(ProbeSatz(), {40}, {
      {136, SATZTYP::DOUBLE, &PROBEKIND::vorrat, "Vorrat", GELADEN, 0.0, 100.0},
  });
  return tabelle;
}

}  // namespace

TEST(Satztabelle, SchreibtLiestUndPrueftJedeArtVonFeld) {
  PROBEKIND alt;
  alt.zahl = 7;
  alt.an = true;
  alt.oben = 1;
  alt.uhr = 2.75;
  alt.zustand = ZUSTAND::LAEUFT;
  alt.nurGemerkt = 21;
  alt.vorrat = 55.5;
  OBJEKTSATZ satz;
  ProbekindSatz().Schreibe(alt, satz, keineListe);
  EXPECT_EQ(satz.LiesInt32(52), 7);
  EXPECT_EQ(satz.LiesUint8(36), 1);
  EXPECT_EQ(satz.LiesUint8(48), 1);
  EXPECT_EQ(satz.LiesDouble(40), 2.75);
  EXPECT_EQ(satz.LiesInt32(184), 1);
  EXPECT_EQ(satz.LiesInt32(188), 42);
  EXPECT_EQ(satz.LiesDouble(136), 55.5);
  EXPECT_FALSE(ProbekindSatz().Pruefe(satz).has_value());

  PROBEKIND neu;
  neu.uhr = 9.0;
  ProbekindSatz().Lies(neu, satz, leereListe);
  EXPECT_EQ(neu.zahl, 7);
  EXPECT_TRUE(neu.an);
  EXPECT_EQ(neu.oben, 1);
  EXPECT_EQ(neu.zustand, ZUSTAND::LAEUFT);
  EXPECT_EQ(neu.vorrat, 55.5);
  EXPECT_EQ(neu.uhr, 9.0);       // the derived class no longer takes it back
  EXPECT_EQ(neu.nurGemerkt, 0);  // only written
  PROBE basis;
  ProbeSatz().Lies(basis, satz, leereListe);
  EXPECT_EQ(basis.uhr, 2.75);  // the base class still does

  // A flag byte other than 0 or 1, in either flag row.
  for (std::size_t offset : {36, 48}) {
    OBJEKTSATZ kaputt = satz;
    kaputt.SchreibeUint8(offset, 2);
    auto fehler = ProbekindSatz().Pruefe(kaputt);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->art, SATZFEHLER::KEIN_SCHALTER);
    EXPECT_EQ(fehler->offset, offset);
  }
  OBJEKTSATZ kaputt = satz;
  kaputt.SchreibeDouble(136, 100.5);
  auto fehler = ProbekindSatz().Pruefe(kaputt);
  ASSERT_TRUE(fehler.has_value());
  EXPECT_EQ(fehler->offset, 136u);
  EXPECT_FALSE(ProbeSatz().Pruefe(kaputt).has_value());  // not a field of the base
}

// Mistakes in a table are found when it is built, before any record goes through it.
TEST(Satztabelle, FalscheZeilenSindFehlerImCode) {
  using ZEILEN = std::initializer_list<SATZZEILE<PROBE>>;
  const std::function<void()> bauten[] = {
      // overlapping another row
      [] {
        SATZTABELLE<PROBE>(ZEILEN{{40, SATZTYP::DOUBLE, &PROBE::uhr, "Uhr"},
                                  {44, SATZTYP::INT32, &PROBE::zahl, "Zahl"}});
      },
      [] {
        SATZTABELLE<PROBE>(ZEILEN{{36, SATZTYP::FLAG, &PROBE::an, "An"},
                                  {36, SATZTYP::FLAG, &PROBE::oben, "Oben"}});
      },
      // reaching past the record
      [] {
        SATZTABELLE<PROBE>(ZEILEN{{209, SATZTYP::DOUBLE, &PROBE::uhr, "Uhr"}});
      },
      [] {
        SATZTABELLE<PROBE>(ZEILEN{{216, SATZTYP::FLAG, &PROBE::an, "An"}});
      },
      // a type that is not the member's
      [] {
        SATZTABELLE<PROBE>(ZEILEN{{40, SATZTYP::INT32, &PROBE::uhr, "Uhr"}});
      },
      [] {
        SATZTABELLE<PROBE>(ZEILEN{{40, SATZTYP::FLAG, &PROBE::zahl, "Zahl"}});
      },
      // loaded, but nothing to take the value
      [] {
        SATZTABELLE<PROBE>(
            ZEILEN{{40, SATZTYP::INT32, "Zahl", [](const PROBE& p) { return double(p.zahl); },
                    nullptr, GELADEN}});
      },
      // a derived row over an inherited one, and an inherited row that is not there
      [] {
        SATZTABELLE<PROBEKIND>(ProbeSatz(), {{44, SATZTYP::DOUBLE, &PROBEKIND::vorrat, "V"}});
      },
      [] { SATZTABELLE<PROBEKIND>(ProbeSatz(), {44}, {}); },
  };
  for (std::size_t i = 0; i < std::size(bauten); ++i)
    EXPECT_THROW(bauten[i](), std::logic_error) << "Tabelle " << i;
}
