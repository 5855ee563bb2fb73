// Saving and loading the transport in a whole game: two islands joined by a bridge with a
// station at each end (linked both ways, transport modes set), a train with its wagon
// under way carrying goods, a pair of lifts, airship ports with an airship in flight, and
// the shared airship fuel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "economy/aufzug.h"
#include "economy/lhafen.h"
#include "economy/lschiff.h"
#include "economy/waggon.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "hilfe/transport.h"
#include "savegame/kompression.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"

namespace {

std::vector<WAGGON*> AlleWaggons() { return AlleVon<WAGGON>(); }

// A pair of lifts on the first site that takes one, the lower one made by the upper
// one's first tick; none when no site fits.
AUFZUG* BaueAufzugpaar() {
  for (int32_t z = 1; z < karte->anzahlEbenen; ++z)
    for (int32_t y = 0; y < karte->hoehe; ++y)
      for (int32_t x = 0; x + 1 < karte->breite; ++x) {
        const POSITION p(x, y, z);
        if (!karte->GibFeld(p).IstLand() || !IstBauplatz(p, POSITION(2, 1, 0)) ||
            !karte->KannAufzugBauen(p))
          continue;
        auto* oben = dynamic_cast<AUFZUG*>(
            objektliste->Erzeuge(TYP_AUFZUG, x, y, z, PLATZIERUNG::MARKIEREN));
        if (oben == nullptr) continue;
        oben->Ticke();
        if (oben->partner.Gib() != nullptr) return oben;
        objektliste->Entferne(oben);
      }
  return nullptr;
}

bool GleicherOrt(const BASISOBJEKT* a, const ORT& b) {
  return a != nullptr && a->x == b.x && a->y == b.y && a->z == b.z;
}

template <class T>
T* BeiOrt(const ORT& ort) {
  for (T* t : AlleVon<T>())
    if (GleicherOrt(t, ort)) return t;
  return nullptr;
}

class VerkehrSpielstand : public SpielTest {
 protected:
  void SetUp() override {
    SPIELEINSTELLUNGEN e;
    e.saat = 4711;
    Starte(e);
    Treibstoff = 95.0;  // above the mark where a port refuels
    paar = BaueInselpaar(true);
    ASSERT_NE(paar.strecke.a, nullptr) << "kein Inselpaar mit Bruecke";
    ASSERT_NE(paar.hafenA, nullptr);
    ASSERT_NE(paar.hafenB, nullptr);
    oben = BaueAufzugpaar();
    ASSERT_NE(oben, nullptr) << "kein Platz fuer einen Aufzug";
    unten = oben->partner.Gib();

    // B's station imports Holz and Stein and B's port Kohle and Brot; the mirror makes the
    // far ends export them. The lower lift imports Eisen as needed (the upper one then
    // exports it as needed).
    BAHNHOF* a = paar.strecke.a;
    BAHNHOF* b = paar.strecke.b;
    for (int32_t ware : {HOLZ, STEIN}) b->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
    for (int32_t ware : {KOHLE, BROT}) paar.hafenB->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
    unten->SetzeModus(EISEN, MODUS_BEDARF_IMPORT, true);
    ASSERT_EQ(a->GibModus(STEIN), MODUS_IMMER_EXPORT);
    ASSERT_EQ(paar.hafenA->GibModus(KOHLE), MODUS_IMMER_EXPORT);
    ASSERT_EQ(oben->GibModus(EISEN), MODUS_BEDARF_EXPORT);
    a->lager[HOLZ] = 7;
    a->lager[STEIN] = 10;
    paar.hafenA->lager[KOHLE] = 10;
    paar.hafenA->lager[BROT] = 4;
    oben->lager[EISEN] = 6;
  }

  // Runs frames until a loaded train with its wagon is out on the bridge and a loaded
  // airship is in flight.
  void FahreAn() {
    auto unterwegs = [] {
      bool zug = false, schiff = false;
      for (ZUG* z : AlleZuege()) {
        const bool draussen = !karte->GibFeld(z->GibFeld()).IstLand() && z->beladen;
        if (z->GibTyp() == TYP_ZUG) zug |= draussen && z->waggon.Gib() != nullptr &&
                                           !karte->GibFeld(z->waggon.Gib()->GibFeld()).IstLand();
        if (z->GibTyp() == TYP_LSCHIFF) schiff |= draussen;
      }
      return zug && schiff;
    };
    int bild = 0;
    for (; bild < 4000 && !unterwegs(); ++bild) Laufe(1, 20);
    ASSERT_TRUE(unterwegs()) << "nach " << bild << " Bildern nichts unterwegs";
  }

  SPIELBILD Speichere(const std::string& name) {
    EXPECT_TRUE(spielstand->SpeichereNach(name));
    return LiesGespeichert(name);
  }

  INSELPAAR paar;
  AUFZUG* oben = nullptr;
  AUFZUG* unten = nullptr;
};

// What a save must bring back of the transport, taken from the running game by places
// (the objects are new after a load).
struct VERKEHRSBILD {
  struct ZUGBILD {
    int32_t typ;
    ORT ort, quelle, ziel;
    bool beladen;
    WARENMENGE ladung;
    bool mitWaggon;
    ORT waggon;
  };
  std::vector<ZUGBILD> zuege;
  std::vector<std::pair<ORT, std::vector<ORT>>> verbunden;  // station -> linked stations
  std::vector<std::pair<ORT, std::vector<int32_t>>> modi;
  std::vector<std::pair<ORT, WARENMENGE>> lager;
  double treibstoff;

  static ORT Ort(const BASISOBJEKT* o) { return o ? o->GibOrt() : ORT(-1, -1, -1); }
  static VERKEHRSBILD Nimm() {
    VERKEHRSBILD v;
    for (ZUG* z : AlleZuege())
      v.zuege.push_back({z->GibTyp(), z->GibOrt(), Ort(z->quelle.Gib()), Ort(z->ziel.Gib()),
                         z->beladen, z->ladung, z->waggon.Gib() != nullptr, Ort(z->waggon.Gib())});
    for (BAHNHOF* b : AlleVon<BAHNHOF>()) {
      std::vector<ORT> orte;
      for (BAHNHOF* p : b->GibVerbundene()) orte.push_back(p->GibOrt());
      v.verbunden.emplace_back(b->GibOrt(), orte);
      v.modi.emplace_back(b->GibOrt(), b->modi);
      v.lager.emplace_back(b->GibOrt(), b->lager);
    }
    v.treibstoff = Treibstoff;
    return v;
  }
};

bool operator==(const ORT& a, const ORT& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void VergleicheVerkehr(const VERKEHRSBILD& vorher, const VERKEHRSBILD& nachher) {
  ASSERT_EQ(nachher.zuege.size(), vorher.zuege.size());
  for (std::size_t i = 0; i < vorher.zuege.size(); ++i) {
    const auto& v = vorher.zuege[i];
    const auto& n = nachher.zuege[i];
    EXPECT_EQ(n.typ, v.typ) << i;
    EXPECT_TRUE(n.ort == v.ort) << i;
    EXPECT_TRUE(n.quelle == v.quelle) << i;
    EXPECT_TRUE(n.ziel == v.ziel) << i;
    EXPECT_EQ(n.beladen, v.beladen) << i;
    EXPECT_EQ(n.ladung, v.ladung) << i;
    EXPECT_EQ(n.mitWaggon, v.mitWaggon) << i;
    EXPECT_TRUE(n.waggon == v.waggon) << i;
  }
  ASSERT_EQ(nachher.verbunden.size(), vorher.verbunden.size());
  for (std::size_t i = 0; i < vorher.verbunden.size(); ++i) {
    EXPECT_TRUE(nachher.verbunden[i].first == vorher.verbunden[i].first);
    EXPECT_EQ(nachher.verbunden[i].second.size(), vorher.verbunden[i].second.size());
    for (std::size_t j = 0; j < vorher.verbunden[i].second.size(); ++j)
      EXPECT_TRUE(nachher.verbunden[i].second[j] == vorher.verbunden[i].second[j]);
    EXPECT_EQ(nachher.modi[i].second, vorher.modi[i].second);
    EXPECT_EQ(nachher.lager[i].second, vorher.lager[i].second);
  }
  EXPECT_EQ(nachher.treibstoff, vorher.treibstoff);
}

// The record of the only object of a type for which `passt` holds (-1 when not exactly one).
std::ptrdiff_t SucheSatz(const BYTES& s, int32_t typ,
                         const std::function<bool(std::size_t)>& passt = nullptr) {
  const ABSCHNITTE a = Vermiss(s);
  std::ptrdiff_t gefunden = -1;
  int treffer = 0;
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    const std::size_t satz = a.objekte + 4 + OBJEKTSATZ_GROESSE * static_cast<std::size_t>(i);
    if (HoleInt32(s, satz + 32) != typ || (passt && !passt(satz))) continue;
    gefunden = static_cast<std::ptrdiff_t>(satz);
    ++treffer;
  }
  return treffer == 1 ? gefunden : -1;
}

std::size_t SatzBei(const BYTES& s, int32_t typ, const ORT& ort) {
  const std::ptrdiff_t satz = SucheSatz(s, typ, [&](std::size_t p) {
    double x, y, z;
    std::memcpy(&x, &s[p + 8], 8);
    std::memcpy(&y, &s[p + 16], 8);
    std::memcpy(&z, &s[p + 24], 8);
    return x == ort.x && y == ort.y && z == ort.z;
  });
  EXPECT_GE(satz, 0) << "Typ " << typ;
  return static_cast<std::size_t>(std::max<std::ptrdiff_t>(satz, 0));
}

}  // namespace

// Save -> load -> save with a train and its wagon on the bridge and an airship in flight:
// the same bytes, every link back to the object at the same place. The fuel belongs to
// the running program, not to the game: a load leaves it as it stands.
TEST_F(VerkehrSpielstand, SpeichernLadenSpeichernMitFahrzeugenUnterwegs) {
  FahreAn();
  Treibstoff = 57.25;
  VERKEHRSBILD vorher = VERKEHRSBILD::Nimm();
  SPIELBILD erst = Speichere("Verkehr");
  const ORT a = paar.strecke.a->GibOrt(), b = paar.strecke.b->GibOrt();
  const ORT hafenA = paar.hafenA->GibOrt(), hafenB = paar.hafenB->GibOrt();
  const ORT obenOrt = oben->GibOrt(), untenOrt = unten->GibOrt();
  Treibstoff = 3.0;
  ASSERT_TRUE(spielstand->LadeVon("Verkehr"));
  vorher.treibstoff = 3.0;
  VergleicheVerkehr(vorher, VERKEHRSBILD::Nimm());

  // Stations linked both ways with the new objects.
  BAHNHOF* na = BeiOrt<BAHNHOF>(a);
  BAHNHOF* nb = BeiOrt<BAHNHOF>(b);
  ASSERT_TRUE(na && nb);
  EXPECT_EQ(na->GibVerbundene(), std::vector<BAHNHOF*>{nb});
  EXPECT_EQ(nb->GibVerbundene(), std::vector<BAHNHOF*>{na});
  // The train belongs to its station's list, and its wagon is the loaded wagon (no second
  // one is made behind it).
  std::vector<ZUG*> zuege;
  for (ZUG* z : AlleZuege())
    if (z->GibTyp() == TYP_ZUG) zuege.push_back(z);
  ASSERT_EQ(zuege.size(), 1u);
  ZUG* zug = zuege[0];
  BAHNHOF* sender = zug->quelle.Gib();
  ASSERT_NE(sender, nullptr);
  EXPECT_EQ(sender->SucheZug(zug->ziel.Gib()), zug);
  ASSERT_EQ(AlleWaggons().size(), 1u);
  EXPECT_EQ(zug->waggon.Gib(), AlleWaggons()[0]);
  EXPECT_EQ(AlleWaggons()[0]->quelle.Gib(), sender);
  EXPECT_EQ(AlleWaggons()[0]->ziel.Gib(), zug->ziel.Gib());
  // The lifts are each other's partner again, the upper one still the upper one.
  AUFZUG* no = BeiOrt<AUFZUG>(obenOrt);
  AUFZUG* nu = BeiOrt<AUFZUG>(untenOrt);
  ASSERT_TRUE(no && nu);
  EXPECT_TRUE(no->oben);
  EXPECT_FALSE(nu->oben);
  EXPECT_EQ(no->partner.Gib(), nu);
  EXPECT_EQ(nu->partner.Gib(), no);
  // The ports are partners again and the airship is in its port's list.
  LHAFEN* ha = BeiOrt<LHAFEN>(hafenA);
  LHAFEN* hb = BeiOrt<LHAFEN>(hafenB);
  ASSERT_TRUE(ha && hb);
  EXPECT_EQ(ha->GibPartner(), std::vector<LHAFEN*>{hb});
  EXPECT_EQ(hb->GibPartner(), std::vector<LHAFEN*>{ha});
  ASSERT_EQ(AlleVon<LSCHIFF>().size(), 1u);
  LSCHIFF* schiff = AlleVon<LSCHIFF>()[0];
  EXPECT_EQ(schiff->quelle.Gib(), ha);
  EXPECT_EQ(schiff->ziel.Gib(), hb);
  EXPECT_EQ(ha->ZaehleLuftschiffe(), 1);
  EXPECT_TRUE(ha->HatLuftschiffNach(hb));

  SPIELBILD zweit = Speichere("Verkehr2");
  BlendeAus(erst.saetze);
  BlendeAus(zweit.saetze);
  EXPECT_EQ(erst.saetze, zweit.saetze);
  EXPECT_EQ(erst.listen, zweit.listen);
}

// The loaded game plays on: the train delivers, comes home and is deleted with its wagon,
// the airship lands and flies home, and not one good is lost or made on the way.
TEST_F(VerkehrSpielstand, GeladenesSpielFaehrtWeiterOhneWarenZuVerlieren) {
  FahreAn();
  const WARENMENGE summe = ZaehleAlleWarenAusser(OEL);
  Speichere("Verkehr");
  Laufe(40, 20);  // the running game moves on before it is loaded back
  ASSERT_TRUE(spielstand->LadeVon("Verkehr"));
  ASSERT_EQ(ZaehleAlleWarenAusser(OEL), summe);
  std::vector<VERWEIS<ZUG>> geladen;
  VERWEIS<ZUG> zug;
  WARENMENGE fracht;
  for (ZUG* z : AlleZuege()) {
    geladen.emplace_back(z);
    if (z->GibTyp() == TYP_ZUG) zug = z;
    for (int32_t w = 0; w < WARENANZAHL; ++w) fracht[w] += z->ladung[w];
  }
  ASSERT_EQ(geladen.size(), 2u) << "a train and an airship";
  ASSERT_TRUE(IstEtwas(fracht));
  auto unterwegs = [&] {
    return std::any_of(geladen.begin(), geladen.end(),
                       [](const VERWEIS<ZUG>& v) { return v.IstLebendig(); });
  };
  int bild = 0;
  for (; bild < 3000 && unterwegs(); ++bild) {
    Laufe(1, 20);
    // Every good the vehicles carried is somewhere at every frame.
    ASSERT_EQ(ZaehleAlleWarenAusser(OEL), summe) << "Bild " << bild;
    // The loaded train keeps its loaded wagon; no second one is made behind it.
    if (zug.IstLebendig()) {
      ASSERT_LE(AlleWaggons().size(), 1u) << "Bild " << bild;
    }
  }
  EXPECT_FALSE(unterwegs()) << "die geladenen Fahrzeuge kommen nach " << bild
                            << " Bildern nicht heim";
}

// References to the wrong class of object or to nothing and modes out of range: each
// refused with one log line naming the file, the game left as it was.
TEST_F(VerkehrSpielstand, FalscheVerweiseWerdenAbgelehnt) {
  FahreAn();
  const SPIELBILD gut = Speichere("Gut");
  const BYTES& s = gut.saetze;
  const std::size_t zug = static_cast<std::size_t>(SucheSatz(s, TYP_ZUG));
  const std::size_t waggon = static_cast<std::size_t>(SucheSatz(s, TYP_WAGGON));
  const std::size_t schiff = static_cast<std::size_t>(SucheSatz(s, TYP_LSCHIFF));
  const std::size_t aufzug = SatzBei(s, TYP_AUFZUG, oben->GibOrt());
  const std::size_t bahnhofA = SatzBei(s, TYP_BAHNHOF, paar.strecke.a->GibOrt());
  const std::size_t bahnhofB = SatzBei(s, TYP_BAHNHOF, paar.strecke.b->GibOrt());
  const std::size_t hafenA = SatzBei(s, TYP_LHAFEN, paar.hafenA->GibOrt());
  ASSERT_GT(zug, 0u);
  ASSERT_GT(waggon, 0u);
  ASSERT_GT(schiff, 0u);
  const int32_t zugId = HoleInt32(s, zug), waggonId = HoleInt32(s, waggon);
  const int32_t bahnhofId = HoleInt32(s, bahnhofA);
  // A station's list data: stock, carriers under way, modes, trains, linked stations (then
  // a port's airships).
  const ABSCHNITTE a = Vermiss(s);
  const LISTENSTELLEN stellen = VermissListen(s, gut.listen);
  auto Hinter = [&](std::size_t idliste) {
    return idliste + 4 + 4 * static_cast<std::size_t>(HoleInt32(gut.listen, idliste));
  };
  auto Modi = [&](std::size_t satz) {
    return Hinter(stellen.objekte[(satz - a.objekte - 4) / OBJEKTSATZ_GROESSE] + 76);
  };
  const std::size_t modiB = Modi(bahnhofB);
  const std::size_t zuegeA = Modi(bahnhofA) + 76;  // a sent the train
  const std::size_t verbundenB = Hinter(modiB + 76);
  const std::size_t schiffeA = Hinter(Hinter(Modi(hafenA) + 76));
  ASSERT_EQ(HoleInt32(gut.listen, modiB + 4 * HOLZ), MODUS_IMMER_IMPORT);
  ASSERT_EQ(HoleInt32(gut.listen, zuegeA), 1);
  ASSERT_EQ(HoleInt32(gut.listen, zuegeA + 4), zugId);
  ASSERT_EQ(HoleInt32(gut.listen, verbundenB), 1);
  ASSERT_EQ(HoleInt32(gut.listen, verbundenB + 4), bahnhofId);
  ASSERT_EQ(HoleInt32(gut.listen, schiffeA), 1);

  auto Satz = [](std::size_t stelle, int32_t wert) {
    return [stelle, wert](BYTES& s, BYTES&) { SetzeInt32(s, stelle, wert); };
  };
  auto Liste = [](std::size_t stelle, int32_t wert) {
    return [stelle, wert](BYTES&, BYTES& l) { SetzeInt32(l, stelle, wert); };
  };
  const std::vector<SCHADEN> faelle = {
      {"Zug faehrt von einem Waggon ab", Satz(zug + 100, waggonId)},
      {"Zug faehrt zu nichts", Satz(zug + 104, 999999)},
      {"Waggon des Zuges ist ein Bahnhof", Satz(zug + 112, bahnhofId)},
      {"Waggon folgt einem Zug statt einem Bahnhof", Satz(waggon + 100, zugId)},
      {"Luftschiff fliegt zu einem Bahnhof", Satz(schiff + 104, bahnhofId)},
      {"Aufzugpartner ist ein Bahnhof", Satz(aufzug + 196, bahnhofId)},
      {"Aufzugpartner ist nichts", Satz(aufzug + 196, 999999)},
      {"oben ist weder 0 noch 1", [aufzug](BYTES& s, BYTES&) { s[aufzug + 192] = 2; }},
      {"Zugliste nennt einen Waggon", Liste(zuegeA + 4, waggonId)},
      {"verbundener Bahnhof ist ein Zug", Liste(verbundenB + 4, zugId)},
      {"verbundener Bahnhof ist nichts", Liste(verbundenB + 4, 999999)},
      {"Luftschiffliste nennt einen Zug", Liste(schiffeA + 4, zugId)},
      {"Zugliste zu lang", Liste(zuegeA, 0x7FFFFFFF)},
      {"Modus 5", Liste(modiB + 4 * HOLZ, 5)},
      {"Modus -1", Liste(modiB + 4 * STEIN, -1)},
  };
  PruefeSchaeden(gut, faelle);
}

// Saves of earlier versions carry the airships' fuel as 8 more bytes after the clock. They
// load as before, whatever those bytes hold, and the fuel stays as the program has it.
TEST_F(VerkehrSpielstand, DerTreibstoffHinterDerUhrWirdUebergangen) {
  FahreAn();
  const SPIELBILD gut = Speichere("Gut");
  ASSERT_EQ(Vermiss(gut.saetze).uhr + 8, gut.saetze.size());
  BYTES gutAusgeblendet = gut.saetze;
  BlendeAus(gutAusgeblendet);
  Treibstoff = 42.5;
  for (double alt : {57.25, 100.5, -1.0, std::nan("")}) {
    SPIELBILD bild = gut;
    bild.saetze.resize(bild.saetze.size() + 8);
    std::memcpy(&bild.saetze[bild.saetze.size() - 8], &alt, 8);
    ASSERT_TRUE(SchreibeBildAlsPaar(bild, "Spielstaende/Alt"));
    EXPECT_TRUE(spielstand->LadeVon("Alt")) << alt;
    EXPECT_EQ(Treibstoff, 42.5) << alt;
    SPIELBILD wieder = Speichere("Wieder");
    BlendeAus(wieder.saetze);
    EXPECT_TRUE(wieder.saetze == gutAusgeblendet && wieder.listen == gut.listen) << alt;
  }
}

// A train record whose wagon field holds 0, as a file made from the record's table without
// the wagon has it: the train loads without a wagon field, its wagon as an object of its
// own that still follows its stations.
TEST_F(VerkehrSpielstand, EinZugOhneWaggonfeldLaedt) {
  FahreAn();
  SPIELBILD bild = Speichere("Gut");
  const std::ptrdiff_t zug = SucheSatz(bild.saetze, TYP_ZUG);
  ASSERT_GT(zug, 0);
  ASSERT_NE(HoleInt32(bild.saetze, static_cast<std::size_t>(zug) + 112), 0);
  SetzeInt32(bild.saetze, static_cast<std::size_t>(zug) + 112, 0);
  ASSERT_TRUE(SchreibeBildAlsPaar(bild, "Spielstaende/OhneWaggon"));
  ASSERT_TRUE(spielstand->LadeVon("OhneWaggon"));
  std::vector<ZUG*> zuege;
  for (ZUG* z : AlleZuege())
    if (z->GibTyp() == TYP_ZUG) zuege.push_back(z);
  ASSERT_EQ(zuege.size(), 1u);
  EXPECT_EQ(zuege[0]->waggon.Gib(), nullptr);
  ASSERT_EQ(AlleWaggons().size(), 1u);
  EXPECT_EQ(AlleWaggons()[0]->ziel.Gib(), zuege[0]->ziel.Gib());
  Laufe(100, 20);  // plays on
}

// A station demolished while its train is under way: train and wagon are saved without a
// source (id 0 stands for none), load, and vanish at the far end as they would have.
TEST_F(VerkehrSpielstand, ZugOhneQuelleKommtZurueckUndVerschwindetAmZiel) {
  FahreAn();
  const ORT b = paar.strecke.b->GibOrt();
  objektliste->Entferne(paar.strecke.a);
  ASSERT_TRUE(spielstand->SpeichereNach("Ohne"));
  ASSERT_TRUE(spielstand->LadeVon("Ohne"));
  std::vector<ZUG*> zuege;
  for (ZUG* z : AlleZuege())
    if (z->GibTyp() == TYP_ZUG) zuege.push_back(z);
  ASSERT_EQ(zuege.size(), 1u);
  EXPECT_TRUE(zuege[0]->quelle.IstLeer());
  EXPECT_TRUE(GleicherOrt(zuege[0]->ziel.Gib(), b));
  ASSERT_EQ(AlleWaggons().size(), 1u);
  EXPECT_EQ(zuege[0]->waggon.Gib(), AlleWaggons()[0]);
  EXPECT_TRUE(AlleWaggons()[0]->quelle.IstLeer());
  const VERWEIS<ZUG> zug(zuege[0]);
  int bild = 0;
  for (; bild < 2000 && (zug.IstLebendig() || !AlleWaggons().empty()); ++bild) Laufe(1, 20);
  EXPECT_FALSE(zug.IstLebendig()) << "nach " << bild << " Bildern";
  EXPECT_TRUE(AlleWaggons().empty());
}
