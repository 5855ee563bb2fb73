// The lazily ordered layer list against the plain way it stands for: entries appended at the
// end, moved objects left where they stand, and now and then a stable sort of the whole
// list by the key. Random moves on a small map with many equal keys; after every step the
// two lists must be equal entry for entry, and a box search must find what a walk over
// the whole list finds, in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <vector>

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

  BASISOBJEKT* Irgendeins() {
    auto it = ebene.begin();
    std::advance(it, zufall() % ebene.size());
    return it->first;
  }

  void Schritt() {
    int art = zufall() % 100;
    if (ebene.size() < 5 || art < 10) {  // a new object
      auto* o = new BASISOBJEKT();
      Setze(o);
      int z = zufall() % EBENEN;
      ebene[o] = z;
      listen[z]->HaengeAn(o);
      vorbild[z].push_back(o);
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
