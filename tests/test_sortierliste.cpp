// The lazily ordered layer list against the plain way it stands for: entries appended at the
// end, moved objects left where they stand, and now and then a stable sort of the whole
// list by the key. Random moves on a small map with many equal keys; after every step the
// two lists must be equal entry for entry, and a box search must find what a walk over
// the whole list finds, in the same order. Crowds of hundreds on a few keys, and the work of
// a re-sort while many objects of one key move.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "core/aufwand.h"
#include "core/basisobjekt.h"
#include "core/sortierliste.h"

namespace {

constexpr int32_t BREITE = 10;

// The draw key of a place on a map BREITE fields wide.
int32_t Zeichenschluessel(double x, double y) {
  return static_cast<int32_t>((BREITE - x) + y * BREITE);
}

class Vergleich : public ::testing::Test {
 protected:
  static constexpr int EBENEN = 2;

  void TearDown() override {
    for (auto& l : listen) l->Leere();
    for (auto& eintrag : ebene) delete eintrag.first;
  }

  // A place on a field of the map; a quarter of them exactly on the field's corner, so
  // that keys and places repeat often.
  void Setze(BASISOBJEKT* o) {
    o->x = (zufall() % BREITE) + (zufall() % 4 == 0 ? 0.0 : (zufall() % 10) / 10.0);
    o->y = (zufall() % 8) + (zufall() % 4 == 0 ? 0.0 : (zufall() % 10) / 10.0);
    o->zeichenschluessel = Zeichenschluessel(o->x, o->y);
  }

  // Sets the object to the place; it stays in its list until the next re-sort.
  void Stelle(BASISOBJEKT* o, double x, double y) {
    o->x = x;
    o->y = y;
    o->zeichenschluessel = Zeichenschluessel(x, y);
    listen[ebene[o]]->MeldeBewegung(o);
  }

  BASISOBJEKT* Neu(double x, double y, int z) {
    auto* o = new BASISOBJEKT();
    ebene[o] = z;
    Stelle(o, x, y);
    listen[z]->HaengeAn(o);
    vorbild[z].push_back(o);
    return o;
  }

  BASISOBJEKT* Irgendeins() {
    auto it = ebene.begin();
    std::advance(it, zufall() % ebene.size());
    return it->first;
  }

  void Schritt() {
    int art = zufall() % 100;
    if (ebene.size() < 5 || art < 10) {  // a new object
      BASISOBJEKT* o = Neu(0.0, 0.0, zufall() % EBENEN);
      Setze(o);
    } else if (art < 70) {  // moves within its layer, mostly to a neighbouring place
      BASISOBJEKT* o = Irgendeins();
      if (zufall() % 2) {
        o->x = std::max(0.0, o->x + (zufall() % 3 - 1) * 0.5);
        o->y = std::max(0.0, o->y + (zufall() % 3 - 1) * 0.5);
        o->zeichenschluessel = Zeichenschluessel(o->x, o->y);
      } else {
        Setze(o);
      }
      listen[ebene[o]]->MeldeBewegung(o);
    } else if (art < 78) {  // to the other layer: to the end of its list
      BASISOBJEKT* o = Irgendeins();
      int alt = ebene[o], neu = 1 - alt;
      Setze(o);
      listen[neu]->HaengeAn(o);
      vorbild[alt].remove(o);
      vorbild[neu].push_back(o);
      ebene[o] = neu;
    } else if (art < 86) {  // removed
      BASISOBJEKT* o = Irgendeins();
      listen[ebene[o]]->Loese(o);
      vorbild[ebene[o]].remove(o);
      ebene.erase(o);
      delete o;
    } else {  // one layer is sorted
      int z = zufall() % EBENEN;
      listen[z]->Sortiere();
      vorbild[z].sort([](const BASISOBJEKT* a, const BASISOBJEKT* b) {
        return a->zeichenschluessel < b->zeichenschluessel;
      });
    }
  }

  void Pruefe(int schritt) {
    for (int z = 0; z < EBENEN; ++z) {
      ASSERT_EQ(std::vector<BASISOBJEKT*>(listen[z]->GibListe().begin(), listen[z]->GibListe().end()),
                std::vector<BASISOBJEKT*>(vorbild[z].begin(), vorbild[z].end()))
          << "Ebene " << z << " nach Schritt " << schritt;
      // A box of whole and half fields.
      ORT unten((zufall() % 20) / 2.0, (zufall() % 16) / 2.0, z);
      ORT oben(unten.x + (zufall() % 12) / 2.0, unten.y + (zufall() % 10) / 2.0, z);
      std::vector<BASISOBJEKT*> gefunden, erwartet;
      listen[z]->SammleImKasten(unten, oben, Zeichenschluessel(oben.x, unten.y),
                                Zeichenschluessel(unten.x, oben.y), gefunden);
      for (BASISOBJEKT* o : vorbild[z])
        if (unten.x <= o->x && o->x <= oben.x && unten.y <= o->y && o->y <= oben.y)
          erwartet.push_back(o);
      ASSERT_EQ(gefunden, erwartet) << "Kasten auf Ebene " << z << " nach Schritt " << schritt;
    }
  }

  std::mt19937 zufall{20261212};
  std::unique_ptr<SORTIERLISTE> listen[EBENEN] = {std::make_unique<SORTIERLISTE>(FOLGE::ZEICHNUNG),
                                                  std::make_unique<SORTIERLISTE>(FOLGE::ZEICHNUNG)};
  std::list<BASISOBJEKT*> vorbild[EBENEN];
  std::map<BASISOBJEKT*, int> ebene;
};

}  // namespace

TEST_F(Vergleich, GleicheFolgeWieGanzesStabilesSortieren) {
  for (int schritt = 0; schritt < 20000; ++schritt) {
    Schritt();
    Pruefe(schritt);
    if (HasFatalFailure()) return;
  }
}

// Few objects on few keys: runs of equal keys in which moved objects come and go.
TEST_F(Vergleich, GleicheSchluesselBehaltenIhreReihenfolge) {
  for (int runde = 0; runde < 200; ++runde) {
    for (int i = 0; i < 30; ++i) {
      Schritt();
      // Everything crowds onto two fields.
      for (auto& e : ebene) {
        BASISOBJEKT* o = e.first;
        if (Zeichenschluessel(o->x, o->y) % 3 == 0) continue;
        o->x = (zufall() % 2) * 3.0;
        o->y = 2.0;
        o->zeichenschluessel = Zeichenschluessel(o->x, o->y);
        listen[e.second]->MeldeBewegung(o);
      }
    }
    Pruefe(runde);
    if (HasFatalFailure()) return;
  }
}

// Crowds of hundreds on three neighbouring keys, each key held by two places: objects
// arrive, move within their key's run and across the runs in both directions, go to the
// other layer and leave, and one layer or the other is sorted now and then.
TEST_F(Vergleich, LangeLaeufeGleicherSchluessel) {
  // Row y = 3: x in (0, 1] has key 39, (1, 2] key 38, (2, 3] key 37.
  const double plaetze[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
  for (int i = 0; i < 600; ++i) Neu(plaetze[zufall() % 6], 3.0, zufall() % EBENEN);
  for (int runde = 0; runde < 150; ++runde) {
    for (auto& e : ebene) {
      if (zufall() % 4 != 0) continue;
      // Mostly within the crowd; now and then off to a place of its own, or back.
      if (zufall() % 8 == 0) {
        Setze(e.first);
        listen[e.second]->MeldeBewegung(e.first);
      } else {
        Stelle(e.first, plaetze[zufall() % 6], 3.0);
      }
    }
    for (int i = 0; i < 20; ++i) Schritt();
    Pruefe(runde);
    if (HasFatalFailure()) return;
  }
}

// K objects share one key and move, all of them or a few through a crowd that stands still:
// a re-sort, and a box search before it, do work that grows with the moved objects alone.
// Walking a run from its head for each moved object costs K^2.
TEST_F(Vergleich, ArbeitWaechstMitDenBewegten) {
  struct Fall {
    const char* name;
    int anzahl;  // objects standing on one key
    int jeder;   // every how many-th of them moves, each frame there or back again
  };
  const Fall faelle[] = {
      {"alle ziehen gemeinsam", 1000, 1},
      {"jeder zweite", 1000, 2},
      {"wenige durch ein Gedraenge", 4000, 40},
  };
  // The crowd's place, with key 38, and the place the moved ones go to, key 54: its field
  // has keys 54 to 64, all above the crowd's.
  const double ax = 1.5, ay = 3.0, bx = 5.5, by = 5.0;
  const ORT unten(5.0, 5.0, 0), oben(5.9, 5.9, 0);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::vector<BASISOBJEKT*> bewegte;
    for (int i = 0; i < fall.anzahl; ++i) {
      BASISOBJEKT* o = Neu(ax, ay, 0);
      if (i % fall.jeder == 0) bewegte.push_back(o);
    }
    listen[0]->Sortiere();
    const uint64_t k = bewegte.size();
    for (int bild = 0; bild < 4; ++bild) {
      for (BASISOBJEKT* o : bewegte) Stelle(o, bild % 2 == 0 ? bx : ax, bild % 2 == 0 ? by : ay);
      uint64_t vorher = aufwand.listenschritte;
      std::vector<BASISOBJEKT*> gefunden;
      listen[0]->SammleImKasten(unten, oben, Zeichenschluessel(oben.x, unten.y),
                                Zeichenschluessel(unten.x, oben.y), gefunden);
      EXPECT_EQ(gefunden.size(), bild % 2 == 0 ? k : 0u);
      EXPECT_LE(aufwand.listenschritte - vorher, 3 * k) << "Kasten in Bild " << bild;
      vorher = aufwand.listenschritte;
      listen[0]->Sortiere();
      EXPECT_LE(aufwand.listenschritte - vorher, 2 * k) << "Sortiere in Bild " << bild;
      vorbild[0].sort([](const BASISOBJEKT* a, const BASISOBJEKT* b) {
        return a->zeichenschluessel < b->zeichenschluessel;
      });
      ASSERT_EQ(std::vector<BASISOBJEKT*>(listen[0]->GibListe().begin(), listen[0]->GibListe().end()),
                std::vector<BASISOBJEKT*>(vorbild[0].begin(), vorbild[0].end()))
          << "Bild " << bild;
    }
    for (BASISOBJEKT* o : vorbild[0]) {
      listen[0]->Loese(o);
      ebene.erase(o);
      delete o;
    }
    vorbild[0].clear();
  }
}
