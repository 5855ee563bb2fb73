// The saved records of buildings, producers and settlers: each class's fields at their
// offsets and back through Lade, the table the loader checks a type with, and a settler's
// list-file data and references going out as ids and coming back as the loaded objects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/basissatz.h"
#include "core/objektfabrik.h"
#include "core/kriegslager.h"
#include "economy/back.h"
#include "economy/dorf.h"
#include "economy/fabrik.h"
#include "economy/hauptq.h"
#include "economy/holzf.h"
#include "economy/kata.h"
#include "economy/kohlekr.h"
#include "economy/minel.h"
#include "economy/saege.h"
#include "economy/zalp.h"
#include "economy/zkloster.h"
#include "hilfe/wirtschaft.h"
#include "savegame/listendatei.h"
#include "savegame/objektsatz.h"

namespace {

// One field of one class: set on an object, found at its offset, taken back by Lade.
struct KLASSENFELD {
  int32_t typ;
  std::size_t offset;
  double wert;
  std::function<void(BASISOBJEKT*, double)> setze;
  std::function<double(BASISOBJEKT*)> lies;
};

template <class K, class T>
KLASSENFELD Feld(int32_t typ, std::size_t offset, T K::*member, double wert) {
  return {typ, offset, wert,
          [member](BASISOBJEKT* o, double w) { dynamic_cast<K*>(o)->*member = static_cast<T>(w); },
          [member](BASISOBJEKT* o) { return static_cast<double>(dynamic_cast<K*>(o)->*member); }};
}

// The object's record and list-file data in a save of its own.
struct GESPEICHERT {
  OBJEKTSATZ satz;
  std::vector<uint8_t> liste;
};
GESPEICHERT Speichere(BASISOBJEKT* o) {
  GESPEICHERT g;
  LISTENSCHREIBER liste;
  o->Speichere(g.satz, liste);
  g.liste = liste.GibDaten();
  return g;
}
void Lade(BASISOBJEKT* o, const GESPEICHERT& g) {
  LISTENLESER liste(g.liste);
  o->Lade(g.satz, liste);
  EXPECT_TRUE(liste.IstFehlerfrei()) << liste.Fehler();
  EXPECT_EQ(liste.GibRest(), 0u) << "Lade liest, was Speichere schrieb";
}

class Wirtschaftssaetze : public WirtschaftTest {
 protected:
  void SetUp() override {
    WirtschaftTest::SetUp();
    welt = Baue({
        "=============",
        "#h###########",
        "#############",
        "#############",
    });
    ASSERT_NE(SetzeHQ(welt['h']), nullptr);
    speicherids.Leere();
    ladeids.Leere();
    ladetabelle.clear();
    geladenekatapulte = 0;
  }
  void TearDown() override {
    speicherids.Leere();
    ladeids.Leere();
    ladetabelle.clear();
    WirtschaftTest::TearDown();
    geladenekatapulte = 0;
  }
  TESTWELT welt;
};

}  // namespace

// Every field a class adds, per class: written at its offset, named there by the table
// the loader checks that type with, inside that table's range, and taken back by the
// Lade of a new object of the type.
TEST_F(Wirtschaftssaetze, JedesKlassenfeldLiegtAnSeinerStelleUndKommtZurueck) {
  const std::vector<KLASSENFELD> felder = {
      Feld(TYP_HAUPTQ, 192, &HAUPTQ::fertig, 1),
      Feld(TYP_HOLZF, 36, &PRODGEB::angehalten, 1),
      Feld(TYP_HOLZF, 40, &PRODGEB::fortschritt, 37.25),
      Feld(TYP_STEINMTZ, 48, &PRODGEB::arbeitet, 1),
      Feld(TYP_FARM, 52, &PRODGEB::traegerDaheim, 1),
      Feld(TYP_FARM, 56, &PRODGEB::arbeiterDaheim, 2),
      Feld(TYP_MINEL, 80, &MINEL::animation, 12.5),
      Feld(TYP_MINEM, 168, &MINEL::rohstoff, EISENERZ),
      Feld(TYP_MINEG, 168, &MINEL::rohstoff, GOLD),
      Feld(TYP_BOHRTURM, 80, &MINEL::animation, 3.75),
      Feld(TYP_BACK, 80, &BACK::animation, 7.5),
      Feld(TYP_KOHLEKR, 136, &KOHLEKR::brennzeit, 55.5),
      Feld(TYP_AKW, 136, &KOHLEKR::brennzeit, 1.25),
      Feld(TYP_DORF, 152, &DORF::steueruhr, 4.5),
      Feld(TYP_DORF, 160, &DORF::siedleruhr, 99.0),
      Feld(TYP_KATA, 80, &KATA::ladung, -12.5),
      Feld(TYP_ZKLOSTER, 200, &ZKLOSTER::richtung, 1),
      Feld(TYP_FABRIK, 204, &FABRIK::produkt, WAFFE),
      Feld(TYP_SAEGE, 208, &SAEGE::reserve, 1),
      Feld(TYP_ZALP, 72, &BEWEGTOBJ::nurStrasse, 1),
      Feld(TYP_ZALP, 80, &BEWEGTOBJ::animation, 17.9),
      Feld(TYP_ZALP, 88, &BEWEGTOBJ::ersterRahmen, 15),
      Feld(TYP_ZALP, 92, &BEWEGTOBJ::bilderProRichtung, 5),
      Feld(TYP_ZALP, 96, &BEWEGTOBJ::amZiel, 1),
      Feld(TYP_ZALP, 180, &ZALP::auftrag, AUFTRAG_FAELLEN),
      Feld(TYP_ZALP, 184, &ZALP::zustand, ZUSTAND_ARBEIT),
      Feld(TYP_ZALP, 188, &ZALP::marke, -1),
  };
  for (const KLASSENFELD& fall : felder) {
    const std::string name = std::string(GibKlassenname(fall.typ)) + " @" + std::to_string(fall.offset);
    // Made by the class's maker alone, as no placement matters here.
    std::unique_ptr<BASISOBJEKT> alt(GibErzeuger(fall.typ)());
    alt->typ = fall.typ;
    fall.setze(alt.get(), fall.wert);
    const GESPEICHERT g = Speichere(alt.get());
    const SATZFORM& form = GibSatzform(fall.typ);
    const SATZFELD* feld = nullptr;
    for (const SATZFELD& f : form.Felder())
      if (f.offset == fall.offset) feld = &f;
    ASSERT_NE(feld, nullptr) << name << ": die gemeldete Tabelle kennt das Feld nicht";
    EXPECT_EQ(LiesFeld(g.satz, *feld), fall.wert) << name;
    EXPECT_FALSE(form.Pruefe(g.satz).has_value()) << name;
    // The registered table writes exactly what the object's own Speichere wrote.
    OBJEKTSATZ satz;
    LISTENSCHREIBER liste;
    form.SchreibeObjekt(*alt, satz, liste);
    EXPECT_EQ(satz.bytes, g.satz.bytes) << name;
    EXPECT_EQ(liste.GibDaten(), g.liste) << name;

    std::unique_ptr<BASISOBJEKT> neu(GibErzeuger(fall.typ)());
    Lade(neu.get(), g);
    EXPECT_EQ(fall.lies(neu.get()), fall.wert) << name;
    fall.setze(alt.get(), 0.0);  // nothing left for the destructors to hand back
    fall.setze(neu.get(), 0.0);
  }
}

// A loaded catapult counts itself once among the loaded ones, as a charged one does.
TEST_F(Wirtschaftssaetze, GeladenesKatapultZaehltSichWieder) {
  auto* kata = dynamic_cast<KATA*>(Neu(TYP_KATA, 4, 2));
  kata->ladung = 6.0;
  const GESPEICHERT g = Speichere(kata);
  objektliste->Entferne(kata);  // as the load empties the old world first
  geladenekatapulte = 0;
  auto* neu = dynamic_cast<KATA*>(Neu(TYP_KATA, 4, 2));
  Lade(neu, g);
  EXPECT_EQ(geladenekatapulte, 1);
  objektliste->Entferne(neu);
  EXPECT_EQ(geladenekatapulte, 0);
}

// A settler working at a tree, with a path ahead and a cargo, belonging to a building
// that lists it under way: the ids in the record, the list file's 4 + 12 per waypoint +
// 76 bytes, and after loading every reference names the loaded object.
TEST_F(Wirtschaftssaetze, ZalpKommtMitWegLadungHeimUndZielZurueck) {
  auto* holzf = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, POSITION(3, 1, 0)));
  ASSERT_NE(holzf, nullptr);
  BASISOBJEKT* baum = Neu(TYP_BAUM, 6.0, 3.0);
  ZALP* zalp = NeuerZalp(POSITION(4, 2, 0));
  zalp->heim = holzf;
  zalp->SetzeZiel(baum);
  zalp->auftrag = AUFTRAG_FAELLEN;
  zalp->zustand = ZUSTAND_ARBEIT;
  zalp->ladung[HOLZ] = 1;
  zalp->weg = WEG();
  zalp->weg.push_back(POSITION(5, 2, 0));
  zalp->weg.push_back(POSITION(6, 2, 0));
  zalp->weg.push_back(POSITION(6, 3, 0));
  zalp->wegpunkt = POSITION(4, 2, 0);
  holzf->traegerUnterwegs.push_back(zalp);
  holzf->arbeiterWeg.push_back(zalp);
  holzf->lager[HOLZ] = 2;

  std::vector<BASISOBJEKT*> alte = {holzf, baum, zalp};
  std::vector<GESPEICHERT> saetze;
  for (BASISOBJEKT* o : alte) saetze.push_back(Speichere(o));
  const GESPEICHERT& z = saetze[2];
  EXPECT_EQ(z.satz.LiesInt32(172), saetze[0].satz.LiesInt32(satzkopf::ID));
  EXPECT_EQ(z.satz.LiesInt32(176), saetze[1].satz.LiesInt32(satzkopf::ID));
  EXPECT_EQ(z.satz.LiesInt32(60), 4);
  EXPECT_EQ(z.liste.size(), 4u + 12u * 3u + 76u);
  // The building: stock, then carriers under way, workers away, settlers asked for.
  EXPECT_EQ(saetze[0].liste.size(), 76u + 8u + 8u + 4u);

  // Loaded as the loader does: every object made, each id in the load table, each Lade,
  // then every Verknuepfe.
  for (BASISOBJEKT* o : alte) objektliste->Entferne(o);
  ASSERT_EQ(ZaehleZalpe(), 0);
  std::vector<BASISOBJEKT*> neue;
  for (const GESPEICHERT& g : saetze) {
    const SATZKOPF kopf = LeseKopf(g.satz);
    BASISOBJEKT* o = objektliste->Erzeuge(kopf.typ, kopf.ort.x, kopf.ort.y, kopf.ort.z, PLATZIERUNG::KEINE);
    ASSERT_NE(o, nullptr);
    ladetabelle[kopf.id] = o;
    Lade(o, g);
    neue.push_back(o);
  }
  for (BASISOBJEKT* o : neue) o->Verknuepfe();
  EXPECT_TRUE(ladeids.IstLeer());
  auto* neuHolzf = dynamic_cast<HOLZF*>(neue[0]);
  auto* neuZalp = dynamic_cast<ZALP*>(neue[2]);
  EXPECT_EQ(neuZalp->GibHeim(), neuHolzf);
  EXPECT_EQ(neuZalp->GibZiel(), neue[1]);
  EXPECT_EQ(neuZalp->zustand, ZUSTAND_ARBEIT);
  EXPECT_EQ(neuZalp->ladung[HOLZ], 1);
  EXPECT_EQ(neuZalp->weg.size(), 3u);
  EXPECT_EQ(neuZalp->weg.back(), POSITION(6, 3, 0));
  EXPECT_EQ(neuHolzf->lager[HOLZ], 2);
  ASSERT_EQ(neuHolzf->traegerUnterwegs.size(), 1u);
  EXPECT_EQ(neuHolzf->traegerUnterwegs.front().Gib(), neuZalp);
  ASSERT_EQ(neuHolzf->arbeiterWeg.size(), 1u);
  EXPECT_EQ(neuHolzf->arbeiterWeg.front().Gib(), neuZalp);
  EXPECT_TRUE(neuHolzf->angefordert.empty());

  // An id the load table gives an object of another class relinks to none.
  ladetabelle[LeseKopf(saetze[0].satz).id] = neue[1];
  ZALP* falsch = NeuerZalp(POSITION(4, 2, 0));
  Lade(falsch, z);
  falsch->Verknuepfe();
  EXPECT_EQ(falsch->GibHeim(), nullptr);
  EXPECT_EQ(falsch->GibZiel(), neue[1]);
}
