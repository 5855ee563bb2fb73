// The target searches of the economy's loops: the woodcutter's and stonemason's nearest
// reachable tree or rock, the supplier a consumer fetches from, the stations a building
// site asks for material. Each asks a flood which candidates a path search would reach and
// searches the path for the chosen ones alone; here they are compared with the plain rules
// (one search per candidate, kept below as the model), step by step in a running world,
// and their work is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "core/aufwand.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "economy/baum.h"
#include "hilfe/wirtschaft.h"
#include "platform/zufall.h"

namespace {

// The model of the woodcutter's choice: a path search for every candidate strictly nearer
// than the best found so far.
BASISOBJEKT* VorbildSucheZiel(HOLZF* h, int32_t typ, WEG& weg) {
  BASISOBJEKT* bestes = nullptr;
  int32_t besteWeite = 1000000000;
  const POSITION feld = h->GibFeld();
  for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, typ, KEIN_KASTEN, ORT(), nullptr);
       o != nullptr; o = objektliste->FindeAufInsel(feld, typ, KEIN_KASTEN, ORT(), o)) {
    const double dx = o->x - h->x, dy = o->y - h->y;
    const int32_t weite = static_cast<int32_t>(dx * dx + dy * dy);
    if (weite >= besteWeite) continue;
    WEG kandidat = FindeWeg(feld, o->GibFeld(), WEGREGEL::LAND, WEGGRENZE);
    if (kandidat.empty()) continue;
    bestes = o;
    besteWeite = weite;
    weg = std::move(kandidat);
  }
  return bestes;
}

// Who the model of HoleWare sends from, and along which path: the first supplier of the
// types in list order without a carrier on its way here that could send and has a road
// path here; else the headquarters along its cached path. No sender: none.
struct WAHL {
  GEBAUDE* sender = nullptr;
  WEG weg;
};
WAHL VorbildHoleWare(PRODGEB* v, const std::vector<int32_t>& typen, int32_t ware,
                     int32_t gewollt) {
  if (v->angehalten || v->lager[ware] >= gewollt) return {};
  for (int32_t typ : typen) {
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(v->GibFeld(), typ, KEIN_KASTEN, ORT(), nullptr);
         o != nullptr; o = objektliste->FindeAufInsel(v->GibFeld(), typ, KEIN_KASTEN, ORT(), o)) {
      auto* l = dynamic_cast<GEBAUDE*>(o);
      if (l == nullptr || l->HatTraegerNach(v) || !l->KannSenden(ware, gewollt)) continue;
      WEG weg = FindeWeg(l->GibFeld(), v->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE);
      if (!weg.empty()) return {l, weg};
    }
  }
  HAUPTQ* hq = v->GibHauptquartier();
  if (hq == nullptr || !hq->KannSenden(ware, 1) || hq->HatTraegerNach(v)) return {};
  WEG weg = v->GibWegVomHauptquartier();
  if (weg.empty()) return {};
  return {hq, weg};
}

// The whole path a settler was just given: its waypoint and the rest.
std::deque<POSITION> NeuerWeg(const ZALP* zalp) {
  std::deque<POSITION> weg(zalp->weg.begin(), zalp->weg.end());
  weg.push_front(zalp->wegpunkt);
  return weg;
}

// A consumer that only fetches when the test asks it to.
class VERBRAUCHER : public PRODGEB {
 public:
  VERBRAUCHER() : PRODGEB(TYP_GEOFORSCH) {}
  void Ticke() override {}
};

class ZielsucheTest : public WirtschaftTest {
 protected:
  VERBRAUCHER* SetzeVerbraucher(POSITION feld) {
    ::SetzeErzeuger(TYP_GEOFORSCH, ::Neu<VERBRAUCHER>);
    return dynamic_cast<VERBRAUCHER*>(Setze(TYP_GEOFORSCH, feld));
  }
  // Buildings of the type in list order.
  static std::vector<BASISOBJEKT*> Alle(POSITION insel, int32_t typ) {
    std::vector<BASISOBJEKT*> alle;
    for (BASISOBJEKT* o = objektliste->FindeAufInsel(insel, typ, KEIN_KASTEN, ORT(), nullptr);
         o != nullptr; o = objektliste->FindeAufInsel(insel, typ, KEIN_KASTEN, ORT(), o))
      alle.push_back(o);
    return alle;
  }
};

// A net of roads that come and go, land and buildings between them, a pocket fenced by
// buildings; the headquarters 'h', consumers 'a' to 'c', woodcutters 'w' and 'x'.
const std::vector<std::string> DORF = {
    "=======================",
    "#h##a###=##oooo##=##c##",
    "########=##o##o##=#####",
    "#w######=##oooo##=##x##",
    "=======================",
    "###o####=####b###=#####",
    "########=########=#####",
};

}  // namespace

// Step by step the woodcutters and stonemasons choose the target and path the model
// chooses and send their workers along it; the consumers of Holz fetch from the sender the
// model names, along its path. Between the steps the world runs and changes: trees and
// rocks come and go, woodcutters are set down and removed, roads are laid and taken up,
// stocks and carriers at home change.
TEST_F(ZielsucheTest, WahlGleichtDemVorbildImLaufendenSpiel) {
  SetzeZufall(4242);
  auto welt = Baue(DORF);
  const int32_t breite = static_cast<int32_t>(DORF[0].size());
  const int32_t hoehe = static_cast<int32_t>(DORF.size());
  const POSITION insel(0, 0, 0);
  ASSERT_NE(SetzeHQ(welt['h']), nullptr);
  auto zufallsfeld = [&] { return POSITION(Zufall() % breite, Zufall() % hoehe, 0); };
  auto setzeFrei = [&](int32_t typ) {
    for (int versuch = 0; versuch < 20; ++versuch) {
      const POSITION p = zufallsfeld();
      if (IstBauplatz(p, GibTypdaten(typ).groesse)) return Setze(typ, p);
    }
    return static_cast<BASISOBJEKT*>(nullptr);
  };
  ASSERT_NE(Setze(TYP_HOLZF, welt['w']), nullptr);
  ASSERT_NE(Setze(TYP_HOLZF, welt['x']), nullptr);
  setzeFrei(TYP_HOLZF);
  setzeFrei(TYP_STEINMTZ);
  setzeFrei(TYP_STEINMTZ);
  std::vector<VERBRAUCHER*> verbraucher;
  for (char c : {'a', 'b', 'c'}) {
    verbraucher.push_back(SetzeVerbraucher(welt[c]));
    ASSERT_NE(verbraucher.back(), nullptr);
  }

  std::vector<POSITION> strassen;
  for (int32_t y = 0; y < hoehe; ++y)
    for (int32_t x = 0; x < breite; ++x)
      if (DORF[y][x] == '=') strassen.push_back(POSITION(x, y, 0));
  std::vector<POSITION> aufgenommen;
  int ziele = 0, ohneZiel = 0, vonErzeugern = 0, vomHQ = 0, niemand = 0;
  for (int schritt = 0; schritt < 250; ++schritt) {
    SCOPED_TRACE(schritt);
    // The world changes.
    for (int32_t typ : {TYP_BAUM, TYP_FELS}) {
      if (Zufall() % 2) {
        const POSITION p = zufallsfeld();
        BASISOBJEKT* neu = Neu(typ, p.x + 0.5, p.y + 0.5);
        if (typ == TYP_BAUM) static_cast<BAUM*>(neu)->holz = 2.0;  // felled soon
      }
      std::vector<BASISOBJEKT*> alle = Alle(insel, typ);
      if (alle.size() > 6 || (!alle.empty() && Zufall() % 2))
        objektliste->Entferne(alle[Zufall() % alle.size()]);
    }
    // A few roads of the drawing are taken up and laid again later, now and then one is
    // laid elsewhere.
    auto kehreUm = [](POSITION p) {
      FELD& f = karte->GibFeld(p);
      if (!f.IstLand() || f.IstBelegt()) return false;
      f.MeldeAenderung();
      f.SetzeStrasse(!f.IstStrasse(), true);
      return true;
    };
    if (Zufall() % 3 == 0) {
      const POSITION p = strassen[Zufall() % strassen.size()];
      if (karte->GibFeld(p).IstStrasse() && kehreUm(p)) aufgenommen.push_back(p);
    }
    if (!aufgenommen.empty() && Zufall() % 3 == 0) {
      kehreUm(aufgenommen.front());
      aufgenommen.erase(aufgenommen.begin());
    }
    if (Zufall() % 8 == 0) kehreUm(zufallsfeld());
    if (schritt % 25 == 0) {
      std::vector<BASISOBJEKT*> holzf = Alle(insel, TYP_HOLZF);
      if (holzf.size() > 3) objektliste->Entferne(holzf[Zufall() % holzf.size()]);
      setzeFrei(Zufall() % 2 ? TYP_HOLZF : TYP_STEINMTZ);
    }
    for (BASISOBJEKT* o : Alle(insel, TYP_HOLZF)) {
      auto* h = static_cast<PRODGEB*>(o);
      h->lager[HOLZ] = Zufall() % 4;
      h->traegerDaheim = Zufall() % 3;
    }

    // The producers' choices.
    for (int32_t typ : {TYP_HOLZF, TYP_STEINMTZ}) {
      const int32_t zieltyp = typ == TYP_HOLZF ? TYP_BAUM : TYP_FELS;
      for (BASISOBJEKT* o : Alle(insel, typ)) {
        auto* h = static_cast<HOLZF*>(o);
        WEG vorbildWeg, weg;
        BASISOBJEKT* vorbild = VorbildSucheZiel(h, zieltyp, vorbildWeg);
        BASISOBJEKT* ziel = h->SucheZiel(zieltyp, weg);
        ASSERT_EQ(ziel, vorbild);
        ASSERT_EQ(static_cast<std::deque<POSITION>&>(weg), static_cast<std::deque<POSITION>&>(vorbildWeg));
        (vorbild ? ziele : ohneZiel) += 1;
        h->arbeiterDaheim = 1;
        h->SendeArbeiter();
        if (vorbild == nullptr) {
          EXPECT_EQ(h->arbeiterDaheim, 1);
          continue;
        }
        ASSERT_EQ(h->arbeiterDaheim, 0);
        ZALP* arbeiter = h->arbeiterWeg.back().Gib();
        ASSERT_NE(arbeiter, nullptr);
        EXPECT_EQ(arbeiter->GibZiel(), vorbild);
        EXPECT_EQ(NeuerWeg(arbeiter), static_cast<std::deque<POSITION>&>(vorbildWeg));
      }
    }

    // The consumers' choices.
    std::vector<GEBAUDE*> sender;
    for (BASISOBJEKT* o : Alle(insel, TYP_HOLZF)) sender.push_back(static_cast<GEBAUDE*>(o));
    sender.push_back(static_cast<GEBAUDE*>(Alle(insel, TYP_HAUPTQ).front()));
    for (VERBRAUCHER* v : verbraucher) {
      v->lager[HOLZ] = 0;
      const int32_t gewollt = 1 + Zufall() % 2;
      const WAHL vorbild = VorbildHoleWare(v, {TYP_HOLZF}, HOLZ, gewollt);
      std::vector<size_t> vorher;
      for (GEBAUDE* g : sender) vorher.push_back(g->traegerUnterwegs.size());
      v->HoleWare(HOLZ, gewollt);
      GEBAUDE* gesendet = nullptr;
      for (size_t i = 0; i < sender.size(); ++i) {
        if (sender[i]->traegerUnterwegs.size() == vorher[i]) continue;
        ASSERT_EQ(gesendet, nullptr) << "zwei Sender";
        gesendet = sender[i];
      }
      ASSERT_EQ(gesendet, vorbild.sender);
      if (gesendet == nullptr) {
        ++niemand;
        continue;
      }
      (gesendet == sender.back() ? vomHQ : vonErzeugern) += 1;
      ZALP* traeger = gesendet->traegerUnterwegs.back().Gib();
      ASSERT_NE(traeger, nullptr);
      EXPECT_EQ(traeger->GibZiel(), v);
      EXPECT_EQ(NeuerWeg(traeger), static_cast<const std::deque<POSITION>&>(vorbild.weg));
    }

    Ticke(40);
  }
  // Every kind of answer came up often.
  EXPECT_GT(ziele, 300);
  EXPECT_GT(ohneZiel, 100);
  EXPECT_GT(vonErzeugern, 100);
  EXPECT_GT(vomHQ, 50);
  EXPECT_GT(niemand, 100);
}

// A woodcutter or stonemason fenced off from the trees or rocks of its island by a row of
// buildings: its search walks the candidates, or the fields of its own side that its flood
// reaches, each once. One path search per candidate would walk that side again for each.
TEST_F(ZielsucheTest, ZielsucheLinearInDenKandidaten) {
  const std::vector<std::string> zeilen(10, std::string(12, '#') + "o" + std::string(12, '#'));
  const int32_t felder = 25 * 10, kandidaten = 120;
  for (int32_t typ : {TYP_HOLZF, TYP_STEINMTZ}) {
    SCOPED_TRACE(GibKlassenname(typ));
    objektliste->Leere();
    Baue(zeilen);
    ASSERT_NE(SetzeHQ(POSITION(0, 8, 0)), nullptr);
    auto* h = dynamic_cast<HOLZF*>(Setze(typ, POSITION(2, 2, 0)));
    ASSERT_NE(h, nullptr);
    const int32_t zieltyp = typ == TYP_HOLZF ? TYP_BAUM : TYP_FELS;
    for (int32_t i = 0; i < kandidaten; ++i) Neu(zieltyp, 13.5 + i % 12, 0.5 + i % 10);
    const uint64_t vorher = aufwand.Summe();
    WEG weg;
    EXPECT_EQ(h->SucheZiel(zieltyp, weg), nullptr);
    EXPECT_LE(aufwand.Summe() - vorher, static_cast<uint64_t>(2 * kandidaten + felder));
    // Within reach it is found again.
    BASISOBJEKT* nah = Neu(zieltyp, 5.5, 5.5);
    EXPECT_EQ(h->SucheZiel(zieltyp, weg), nah);
    EXPECT_EQ(weg.back(), POSITION(5, 5, 0));
  }
}

// A consumer whose suppliers all could send, on a road area apart from its own: its fetch
// walks the suppliers and floods its own road once. One path search per supplier would
// walk the suppliers' roads again for each of them.
TEST_F(ZielsucheTest, LieferantensucheLinearInDenKandidaten) {
  auto welt = Baue({
      "==#==============================",
      "#v#s#s#s#s#s#s#s#s#s#s#s#s#s#s#==",
      "###==============================",
      "###s#s#s#s#s#s#s#s#s#s#s#s#s#s#==",
      "###==============================",
  });
  const int32_t felder = 33 * 5;
  HAUPTQ* hq = SetzeHQ(POSITION(0, 3, 0));  // with nothing to send
  ASSERT_NE(hq, nullptr);
  hq->lager[HOLZ] = 0;
  VERBRAUCHER* v = SetzeVerbraucher(welt['v']);
  ASSERT_NE(v, nullptr);
  int32_t lieferanten = 0;
  for (int32_t y : {1, 3}) {
    for (int32_t x = 3; x <= 29; x += 2) {
      auto* l = dynamic_cast<HOLZF*>(Setze(TYP_HOLZF, POSITION(x, y, 0)));
      ASSERT_NE(l, nullptr);
      l->traegerDaheim = 1;
      l->lager[HOLZ] = 5;
      ++lieferanten;
    }
  }
  const int n = ZaehleZalpe();
  const uint64_t vorher = aufwand.Summe();
  v->HoleWare(HOLZ, 1);
  EXPECT_LE(aufwand.Summe() - vorher, static_cast<uint64_t>(2 * lieferanten + felder));
  EXPECT_EQ(ZaehleZalpe(), n);
  // A road joins the two areas: a supplier sends.
  FELD& f = karte->GibFeld(2, 0, 0);
  f.MeldeAenderung();
  f.SetzeStrasse(true, true);
  v->HoleWare(HOLZ, 1);
  EXPECT_EQ(ZaehleZalpe(), n + 1);
}

// A headquarters being built asks every station of its island that holds owed material and
// has a road to it: the reachable ones each send one carrier along the path the search
// from the station finds, the others none; all of them together cost one flood of the
// site's road and a step per field of the paths, not a search each.
TEST_F(ZielsucheTest, BaustelleFragtNurErreichbareBahnhoefe) {
  auto welt = Baue({
      "##.==========#==========",
      "##.=h#=======#==========",
      "...=##=======#==========",
  });
  const int32_t felder = 24 * 3, fern = 100;  // fields of the map, stations out of reach
  ASSERT_NE(SetzeHQ(POSITION(0, 0, 0)), nullptr);  // the first one, on the islet
  HAUPTQ* baustelle = SetzeHQ(welt['h']);
  ASSERT_NE(baustelle, nullptr);
  ASSERT_FALSE(baustelle->fertig);
  struct ORTBAHNHOF {
    POSITION feld;
    int32_t ware;  // what it holds; -1 nothing
    bool erwartet;  // sends
  };
  std::vector<ORTBAHNHOF> orte = {
      {{8, 0, 0}, STEIN, true},  {{15, 1, 0}, HOLZ, false}, {{9, 2, 0}, -1, false},
      {{3, 2, 0}, HOLZ, true},   {{12, 1, 0}, BRETT, true},
  };
  for (int32_t i = 0; i < fern; ++i) orte.push_back({{14 + i % 10, i % 3, 0}, MUENZE, false});
  std::vector<GEBAUDE*> bahnhoefe;
  for (const ORTBAHNHOF& o : orte) {
    auto* b = static_cast<GEBAUDE*>(Neu(TYP_BAHNHOF, o.feld.x, o.feld.y));
    if (o.ware >= 0) b->lager[o.ware] = 1;
    bahnhoefe.push_back(b);
  }
  std::vector<WEG> vorbild;
  for (GEBAUDE* b : bahnhoefe)
    vorbild.push_back(FindeWeg(b->GibFeld(), baustelle->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE));
  const uint64_t vorher = aufwand.wegfelder;
  baustelle->Ticke();
  size_t wegfelder = 0;
  for (size_t i = 0; i < orte.size(); ++i) {
    SCOPED_TRACE(i);
    GEBAUDE* b = bahnhoefe[i];
    ASSERT_EQ(b->traegerUnterwegs.size(), orte[i].erwartet ? 1u : 0u);
    if (!orte[i].erwartet) continue;
    wegfelder += vorbild[i].size();
    ZALP* traeger = b->traegerUnterwegs.front().Gib();
    EXPECT_EQ(traeger->ladung[orte[i].ware], 1);
    EXPECT_EQ(NeuerWeg(traeger), static_cast<std::deque<POSITION>&>(vorbild[i]));
  }
  // One flood, the senders' paths walked down it, no search.
  EXPECT_LE(aufwand.wegfelder - vorher, felder + wegfelder);
}

namespace {

// What the model of a building site's tick sends: the stations of its island in list order
// that hold one of the owed goods and have a road path to it, each the first owed good it
// holds, along the path the search from the station finds.
struct ANFRAGE {
  GEBAUDE* bahnhof;
  int32_t ware;
  WEG weg;
};
constexpr int32_t BAUMATERIAL[] = {HOLZ, BRETT, STEIN, MUENZE};
std::vector<ANFRAGE> VorbildBaustelle(HAUPTQ* baustelle) {
  std::vector<ANFRAGE> anfragen;
  const POSITION feld = baustelle->GibFeld();
  for (BASISOBJEKT* o = objektliste->FindeAufInsel(feld, TYP_BAHNHOF, KEIN_KASTEN, ORT(), nullptr);
       o != nullptr; o = objektliste->FindeAufInsel(feld, TYP_BAHNHOF, KEIN_KASTEN, ORT(), o)) {
    auto* bahnhof = static_cast<GEBAUDE*>(o);
    int32_t ware = 0;
    for (int32_t w : BAUMATERIAL)
      if (ware == 0 && baustelle->lager[w] < 0 && bahnhof->KannSenden(w, 1)) ware = w;
    if (ware == 0) continue;
    WEG weg = FindeWeg(bahnhof->GibFeld(), feld, WEGREGEL::STRASSE, WEGGRENZE);
    if (!weg.empty()) anfragen.push_back({bahnhof, ware, weg});
  }
  return anfragen;
}

// The rows with an islet of two by two fields in the north-west corner, apart from the
// rest, for the first headquarters (an island holds one).
std::vector<std::string> Inselchen(std::vector<std::string> zeilen) {
  zeilen[0].replace(0, 3, "##.");
  zeilen[1].replace(0, 3, "##.");
  zeilen[2].replace(0, 3, "...");
  return zeilen;
}

}  // namespace

// Step by step a building site asks the stations the model asks, in the same order, each for
// the same good along the same path. Between the steps roads are laid and taken up, stations
// are set down and removed, what the site owes and what the stations hold changes, and the
// world runs on.
TEST_F(ZielsucheTest, BaustelleWahlGleichtDemVorbildImLaufendenSpiel) {
  SetzeZufall(2611);
  const int32_t breite = 36, hoehe = 20;
  std::vector<std::string> zeilen(hoehe, std::string(breite, '='));
  for (std::string& zeile : zeilen)
    for (char& c : zeile) c = "=====##."[Zufall() % 8];
  for (int32_t y = 8; y < 12; ++y) zeilen[y].replace(16, 4, "====");  // the site's place
  Baue(Inselchen(zeilen));
  ASSERT_NE(Markiere(TYP_HAUPTQ, POSITION(0, 0, 0)), nullptr);  // the first one, finished
  auto* baustelle = dynamic_cast<HAUPTQ*>(Markiere(TYP_HAUPTQ, POSITION(17, 9, 0)));
  ASSERT_NE(baustelle, nullptr);
  ASSERT_FALSE(baustelle->fertig);
  const POSITION insel = baustelle->GibFeld();
  auto zufallsfeld = [&] { return POSITION(Zufall() % breite, Zufall() % hoehe, 0); };
  auto setzeBahnhof = [&] {
    for (int versuch = 0; versuch < 20; ++versuch) {
      const POSITION p = zufallsfeld();
      const FELD& f = karte->GibFeld(p);
      if (f.IstLand() && !f.IstBelegt()) return Markiere(TYP_BAHNHOF, p);
    }
    return static_cast<BASISOBJEKT*>(nullptr);
  };
  for (int i = 0; i < 24; ++i) setzeBahnhof();

  int gesendet = 0, leer = 0, fern = 0;
  for (int schritt = 0; schritt < 200; ++schritt) {
    SCOPED_TRACE(schritt);
    // Roads are laid and taken up, stations come and go.
    for (int i = 0; i < 3; ++i) {
      FELD& f = karte->GibFeld(zufallsfeld());
      if (!f.IstLand() || f.IstBelegt()) continue;
      f.MeldeAenderung();
      f.SetzeStrasse(!f.IstStrasse(), true);
    }
    if (schritt % 10 == 0) {
      std::vector<BASISOBJEKT*> bahnhoefe = Alle(insel, TYP_BAHNHOF);
      if (!bahnhoefe.empty()) objektliste->Entferne(bahnhoefe[Zufall() % bahnhoefe.size()]);
      setzeBahnhof();
    }
    // What the site owes and what the stations hold.
    baustelle->fertig = false;
    for (int32_t w : BAUMATERIAL) baustelle->lager[w] = -static_cast<int32_t>(Zufall() % 3);
    baustelle->lager[BAUMATERIAL[Zufall() % 4]] = -1;
    std::vector<GEBAUDE*> bahnhoefe;
    std::vector<size_t> vorher;
    for (BASISOBJEKT* o : Alle(insel, TYP_BAHNHOF)) {
      auto* b = static_cast<GEBAUDE*>(o);
      for (int32_t w : BAUMATERIAL) b->lager[w] = Zufall() % 3 == 0 ? 1 : 0;
      bahnhoefe.push_back(b);
      vorher.push_back(b->traegerUnterwegs.size());
    }

    const std::vector<ANFRAGE> vorbild = VorbildBaustelle(baustelle);
    baustelle->Ticke();
    // The carriers sent, in the order they were made.
    std::vector<std::pair<uint64_t, ANFRAGE>> gesandt;
    for (size_t i = 0; i < bahnhoefe.size(); ++i) {
      GEBAUDE* b = bahnhoefe[i];
      ASSERT_LE(b->traegerUnterwegs.size(), vorher[i] + 1);
      if (b->traegerUnterwegs.size() == vorher[i]) continue;
      ZALP* traeger = b->traegerUnterwegs.back().Gib();
      ASSERT_NE(traeger, nullptr);
      EXPECT_EQ(traeger->GibZiel(), baustelle);
      int32_t ware = 0;
      for (int32_t w : BAUMATERIAL) ware = traeger->ladung[w] == 1 ? w : ware;
      WEG weg;
      static_cast<std::deque<POSITION>&>(weg) = NeuerWeg(traeger);
      gesandt.push_back({traeger->GibSeriennummer(), {b, ware, weg}});
    }
    std::sort(gesandt.begin(), gesandt.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(gesandt.size(), vorbild.size());
    for (size_t i = 0; i < vorbild.size(); ++i) {
      EXPECT_EQ(gesandt[i].second.bahnhof, vorbild[i].bahnhof) << i;
      EXPECT_EQ(gesandt[i].second.ware, vorbild[i].ware) << i;
      EXPECT_EQ(static_cast<std::deque<POSITION>&>(gesandt[i].second.weg),
                static_cast<const std::deque<POSITION>&>(vorbild[i].weg))
          << i;
    }
    gesendet += static_cast<int>(vorbild.size());
    for (GEBAUDE* b : bahnhoefe) {
      if (std::any_of(vorbild.begin(), vorbild.end(), [&](const ANFRAGE& a) { return a.bahnhof == b; })) continue;
      bool hatEtwas = false;
      for (int32_t w : BAUMATERIAL) hatEtwas = hatEtwas || (b->KannSenden(w, 1) && baustelle->lager[w] < 0);
      (hatEtwas ? fern : leer) += 1;
    }

    Ticke(7);
  }
  // Every kind of answer came up often.
  EXPECT_GT(gesendet, 300);
  EXPECT_GT(fern, 100);  // holding owed goods, without a road to the site
  EXPECT_GT(leer, 300);  // holding nothing owed
}

// A site amid 40 stations on a road area of 150 x 150 fields, all within reach and each
// holding one of each owed good: its tick floods its road once and asks each station
// without a search of its own.
// Its count of path fields stays below what one search per station costs; the old tick,
// which flooded again after each search, took about twice that.
TEST_F(ZielsucheTest, BaustelleFlutetEinmalJeTakt) {
  const int32_t seite = 150, anzahl = 40;
  Baue(Inselchen(std::vector<std::string>(seite, std::string(seite, '='))));
  ASSERT_NE(Markiere(TYP_HAUPTQ, POSITION(0, 0, 0)), nullptr);  // the first one, finished
  auto* baustelle = dynamic_cast<HAUPTQ*>(Markiere(TYP_HAUPTQ, POSITION(seite / 2, seite / 2, 0)));
  ASSERT_NE(baustelle, nullptr);
  SetzeZufall(150);
  std::vector<GEBAUDE*> bahnhoefe;
  while (static_cast<int32_t>(bahnhoefe.size()) < anzahl) {
    const POSITION p(Zufall() % seite, Zufall() % seite, 0);
    // Within reach of the site's search (a few steps round other stations included).
    const bool nah = std::abs(p.x - seite / 2) + std::abs(p.y - seite / 2) <= WEGGRENZE - 5;
    if (!nah || !karte->GibFeld(p).IstLand() || karte->GibFeld(p).IstBelegt()) continue;
    auto* b = static_cast<GEBAUDE*>(Markiere(TYP_BAHNHOF, p));
    ASSERT_NE(b, nullptr);
    for (int32_t w : BAUMATERIAL) b->lager[w] = 1;
    bahnhoefe.push_back(b);
  }
  uint64_t vorher = aufwand.wegfelder;
  const std::vector<ANFRAGE> vorbild = VorbildBaustelle(baustelle);
  const uint64_t jeBahnhofEineSuche = aufwand.wegfelder - vorher;
  ASSERT_EQ(vorbild.size(), bahnhoefe.size());
  vorher = aufwand.wegfelder;
  baustelle->Ticke();
  EXPECT_LE(aufwand.wegfelder - vorher, jeBahnhofEineSuche);
  size_t gesandt = 0;
  for (GEBAUDE* b : bahnhoefe) gesandt += b->traegerUnterwegs.size();
  EXPECT_EQ(gesandt, vorbild.size());
}

// A woodcutter beyond the reach of all its island's trees searches once: the next steps
// answer none at no cost while the map and the trees stay as they were. A tree that comes
// within reach, or a field that opens the way to one, is found at the next search, along
// the path the search finds.
TEST_F(ZielsucheTest, HolzfaellerOhneErreichbarenBaumSuchtNichtJedenSchritt) {
  // A wall of buildings at column 5 between the woodcutter and 1000 trees.
  std::vector<std::string> zeilen(3, "#####o######");
  Baue(zeilen);
  auto* h = dynamic_cast<HOLZF*>(Markiere(TYP_HOLZF, POSITION(1, 1, 0)));
  ASSERT_NE(h, nullptr);
  for (int32_t i = 0; i < 1000; ++i) ASSERT_NE(Neu(TYP_BAUM, 8 + (i % 4) + 0.25, (i / 4) % 3 + 0.5), nullptr);
  const auto Kosten = [] { return aufwand.wegfelder + aufwand.listenschritte; };
  WEG weg;
  uint64_t vorher = Kosten();
  EXPECT_EQ(h->SucheZiel(TYP_BAUM, weg), nullptr);
  EXPECT_GT(Kosten() - vorher, 0u);  // what its flood reaches
  vorher = Kosten();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(h->SucheZiel(TYP_BAUM, weg), nullptr);
  EXPECT_EQ(Kosten(), vorher);

  // A tree set down on this side of the wall.
  BASISOBJEKT* nah = Neu(TYP_BAUM, 3.5, 0.5);
  EXPECT_EQ(h->SucheZiel(TYP_BAUM, weg), nah);
  objektliste->Entferne(nah);
  EXPECT_EQ(h->SucheZiel(TYP_BAUM, weg), nullptr);

  // The wall opens in the middle row.
  FELD& luecke = karte->GibFeld(5, 1, 0);
  luecke.objekt = nullptr;
  luecke.MeldeAenderung();
  BASISOBJEKT* ziel = h->SucheZiel(TYP_BAUM, weg);
  ASSERT_NE(ziel, nullptr);
  WEG vorbild;
  EXPECT_EQ(VorbildSucheZiel(h, TYP_BAUM, vorbild), ziel);
  EXPECT_EQ(static_cast<const std::deque<POSITION>&>(weg), static_cast<const std::deque<POSITION>&>(vorbild));
}

// The woodcutter's answer of none reads the land its search floods, up to WEGGRENZE - 1
// steps from its field: a change of the map beyond that keeps it at no cost, one within
// it has it search again.
TEST_F(ZielsucheTest, HolzfaellerOhneZielBehaeltDieAntwortBeiFernenAenderungen) {
  // The trees of the test before behind the wall, and land to column 99.
  std::vector<std::string> zeilen(3, "#####o" + std::string(94, '#'));
  Baue(zeilen);
  auto* h = dynamic_cast<HOLZF*>(Markiere(TYP_HOLZF, POSITION(1, 1, 0)));
  ASSERT_NE(h, nullptr);
  for (int32_t i = 0; i < 100; ++i) ASSERT_NE(Neu(TYP_BAUM, 8 + (i % 4) + 0.25, (i / 4) % 3 + 0.5), nullptr);
  const auto Kosten = [] { return aufwand.wegfelder + aufwand.listenschritte; };
  WEG weg;
  EXPECT_EQ(h->SucheZiel(TYP_BAUM, weg), nullptr);
  const struct {
    POSITION feld;
    bool sucht;
  } faelle[] = {
      {POSITION(76, 1, 0), false},  // WEGGRENZE steps: reached by the flood's last round only
      {POSITION(99, 2, 0), false},
      {POSITION(75, 1, 0), true},   // walked on
      {POSITION(1, 1, 0), true},    // its own field
  };
  for (const auto& [feld, sucht] : faelle) {
    SCOPED_TRACE(::testing::Message() << feld.x << "," << feld.y);
    FELD& f = karte->GibFeld(feld);
    f.MeldeAenderung();
    f.flags ^= FELD_STRASSE;  // its neighbours keep their forms and their change marks
    const uint64_t vorher = aufwand.wegfelder;
    EXPECT_EQ(h->SucheZiel(TYP_BAUM, weg), nullptr);
    EXPECT_EQ(aufwand.wegfelder > vorher, sucht);
    const uint64_t danach = Kosten();
    EXPECT_EQ(h->SucheZiel(TYP_BAUM, weg), nullptr);
    EXPECT_EQ(Kosten(), danach);
  }
}

namespace {

// The Holz a consumer's fetch sent: the supplier whose carrier set out, and its path.
struct LIEFERUNG {
  GEBAUDE* sender = nullptr;
  std::deque<POSITION> weg;
};
LIEFERUNG Hole(PRODGEB* v, const std::vector<GEBAUDE*>& sender) {
  std::vector<size_t> vorher;
  for (GEBAUDE* g : sender) vorher.push_back(g->traegerUnterwegs.size());
  v->HoleWare(HOLZ, 1);
  LIEFERUNG l;
  for (size_t i = 0; i < sender.size(); ++i) {
    if (sender[i]->traegerUnterwegs.size() == vorher[i]) continue;
    EXPECT_EQ(l.sender, nullptr) << "zwei Sender";
    l.sender = sender[i];
    l.weg = NeuerWeg(sender[i]->traegerUnterwegs.back().Gib());
  }
  return l;
}

}  // namespace

// A consumer amid a road area, a woodcutter 'a' within its reach in a pocket of land off
// the road, with Holz and a carrier at home, and a woodcutter 'b' on the road without a
// carrier at home. The first fetch learns that 'a' has no road here at the cost of a's own
// field, and while the map stays as it is the next fetches cost no flood at all (the old
// fetch flooded the whole area at each of them, for 'a' could send). Once 'b' has a carrier
// at home it sends at the next fetch, the map unchanged; a road laid into the pocket has
// 'a' send at the next fetch after. Each sends along the path the search from it finds.
TEST_F(ZielsucheTest, LieferantAbseitsDerStrasseKostetKeineFlutJeAbholung) {
  std::vector<std::string> zeilen(30, std::string(40, '='));
  zeilen[2][2] = 'v';
  zeilen[10].replace(5, 3, "###");
  zeilen[11].replace(5, 3, "#a#");
  zeilen[12].replace(5, 3, "###");
  zeilen[20][20] = 'b';
  zeilen[25].replace(30, 2, "hh");
  zeilen[26].replace(30, 2, "hh");
  auto welt = Baue(zeilen);
  HAUPTQ* hq = SetzeHQ(welt['h']);
  ASSERT_NE(hq, nullptr);
  hq->lager[HOLZ] = 0;  // nothing to send: the fetch asks the woodcutters alone
  VERBRAUCHER* v = SetzeVerbraucher(welt['v']);
  auto* a = dynamic_cast<HOLZF*>(Markiere(TYP_HOLZF, welt['a']));
  auto* b = dynamic_cast<HOLZF*>(Markiere(TYP_HOLZF, welt['b']));
  ASSERT_TRUE(v && a && b);
  a->traegerDaheim = 1;
  a->lager[HOLZ] = 5;
  b->traegerDaheim = 0;
  b->lager[HOLZ] = 5;
  const std::vector<GEBAUDE*> sender{a, b, hq};

  uint64_t vorher = aufwand.wegfelder;
  EXPECT_EQ(Hole(v, sender).sender, nullptr);
  // The first fields of its own flood, which tell that its road is large, and a's field.
  EXPECT_LE(aufwand.wegfelder - vorher, 40u);
  vorher = aufwand.wegfelder;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Hole(v, sender).sender, nullptr);
  EXPECT_EQ(aufwand.wegfelder, vorher);

  b->traegerDaheim = 1;
  LIEFERUNG l = Hole(v, sender);
  EXPECT_EQ(l.sender, b);
  EXPECT_EQ(l.weg, static_cast<const std::deque<POSITION>&>(
                       FindeWeg(b->GibFeld(), v->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE)));
  // b's carrier is on its way: none sends, again at no cost.
  vorher = aufwand.wegfelder;
  EXPECT_EQ(Hole(v, sender).sender, nullptr);
  EXPECT_EQ(aufwand.wegfelder, vorher);

  FELD& zugang = karte->GibFeld(6, 10, 0);
  zugang.MeldeAenderung();
  zugang.SetzeStrasse(true, true);
  l = Hole(v, sender);
  EXPECT_EQ(l.sender, a);
  EXPECT_EQ(l.weg, static_cast<const std::deque<POSITION>&>(
                       FindeWeg(a->GibFeld(), v->GibFeld(), WEGREGEL::STRASSE, WEGGRENZE)));
}

// Bakeries on every fourth field of a road area, four farms with Korn and a carrier at home
// in pockets of land off the road amid them, within reach of most: on a map of 80 x 80
// fields with a road area of 40 x 40 and 96 bakeries, and with the whole map road and 396
// bakeries, every bakery fetches Korn at each of three steps. The worst step costs no more
// per bakery on the large road area than on the small one: the first fields of its flood,
// the farms in its reach (a field each) and the cells of the place index within its reach;
// the steps after the first cost no flood. The old fetch flooded the bakery's whole road at
// every step, for the farms could send: about the road area per bakery.
TEST_F(ZielsucheTest, BaeckereienOhneWegZurFarmKostenNichtDieStrassenflaeche) {
  struct ERGEBNIS {
    uint64_t schlimmster = 0;      // the worst step's work
    uint64_t wegfelderDanach = 0;  // path fields of the steps after the first
    int32_t baeckereien = 0;
  };
  const int32_t seite = 80;
  const auto Lauf = [&](int32_t strassenseite) {
    objektliste->Leere();
    std::vector<std::string> zeilen(seite, std::string(seite, '#'));
    for (int32_t y = 0; y < strassenseite; ++y) zeilen[y].replace(0, strassenseite, std::string(strassenseite, '='));
    std::vector<POSITION> farmen;
    for (int32_t y : {10, 26})
      for (int32_t x : {10, 26}) {
        for (int32_t dy = 0; dy < 4; ++dy) zeilen[y + dy].replace(x, 4, "####");
        farmen.push_back(POSITION(x + 1, y + 1, 0));
      }
    Baue(zeilen);
    ERGEBNIS e;
    for (const POSITION& p : farmen) {
      auto* farm = dynamic_cast<PRODGEB*>(Markiere(TYP_FARM, p));
      EXPECT_NE(farm, nullptr);
      if (farm == nullptr) return e;
      farm->lager[KORN] = 5;
      farm->traegerDaheim = 1;
    }
    std::vector<PRODGEB*> baeckereien;
    for (int32_t y = 1; y < strassenseite; y += 4)
      for (int32_t x = 1; x < strassenseite; x += 4) {
        if (karte->GibFeld(x, y, 0).IstBelegt() || !karte->GibFeld(x, y, 0).IstStrasse()) continue;
        auto* back = dynamic_cast<PRODGEB*>(Markiere(TYP_BACK, POSITION(x, y, 0)));
        EXPECT_NE(back, nullptr);
        if (back != nullptr) baeckereien.push_back(back);
      }
    e.baeckereien = static_cast<int32_t>(baeckereien.size());
    const int n = ZaehleZalpe();
    for (int schritt = 0; schritt < 3; ++schritt) {
      const AUFWAND vorher = aufwand;
      for (PRODGEB* back : baeckereien) back->HoleWare(KORN, 1);
      e.schlimmster = std::max(e.schlimmster, aufwand.Summe() - vorher.Summe());
      if (schritt > 0) e.wegfelderDanach += aufwand.wegfelder - vorher.wegfelder;
    }
    EXPECT_EQ(ZaehleZalpe(), n);  // no farm has a road to a bakery
    return e;
  };
  const ERGEBNIS klein = Lauf(seite / 2), gross = Lauf(seite);
  EXPECT_EQ(klein.baeckereien, 100 - 4);
  EXPECT_EQ(gross.baeckereien, 400 - 4);
  const uint64_t jeBaeckereiKlein = klein.schlimmster / klein.baeckereien;
  const uint64_t jeBaeckereiGross = gross.schlimmster / gross.baeckereien;
  EXPECT_LE(jeBaeckereiGross, jeBaeckereiKlein) << jeBaeckereiKlein << " und " << jeBaeckereiGross;
  // Below the smaller road area of 1,600 fields by far.
  EXPECT_LE(jeBaeckereiKlein, 200u);
  EXPECT_EQ(klein.wegfelderDanach, 0u);
  EXPECT_EQ(gross.wegfelderDanach, 0u);
}
