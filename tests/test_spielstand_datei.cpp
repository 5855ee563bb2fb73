// Saving and loading whole games: the round trip on a running world, damaged files that
// must leave the game as it was, and saves that fail or are cut off.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <tuple>

#include "core/basissatz.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/baum.h"
#include "economy/prodgeb.h"
#include "economy/zalp.h"
#include "hilfe/buch.h"
#include "hilfe/speicherbild.h"
#include "hilfe/spiel.h"
#include "hilfe/wirtschaft.h"
#include "savegame/kompression.h"
#include "savegame/listendatei.h"
#include "savegame/spielpaar.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

class Spielstaende : public SpielTest {
 protected:
  void SetUp() override {
    SPIELEINSTELLUNGEN e;
    e.saat = 4711;  // a world with room for the settlement
    Starte(e);
  }

  // The economy: the settlement with its woodcutter and stonemason, producers of most
  // kinds beside its road with goods to work on, and a second headquarters on another
  // island still owing its material; run until carriers walk and cycles run.
  void BaueWirtschaft() {
    siedlung = BaueSiedlung();
    ASSERT_NE(siedlung.hq, nullptr);
    ASSERT_GE(SetzeWerkhof(siedlung.hq, siedlung.strasse.back(),
                           {TYP_SAEGE, TYP_FARM, TYP_BACK, TYP_MINEL, TYP_KOHLEKR, TYP_EISENH,
                            TYP_DORF, TYP_FABRIK, TYP_KATA, TYP_ZKLOSTER},
                           9),
              6u);
    for (int32_t ware = 1; ware < WARENANZAHL; ++ware) siedlung.hq->lager[ware] += 50;
    const POSITION platz = SucheBauplatz(siedlung.hq->GibFeld(), POSITION(2, 2, 0), true);
    ASSERT_NE(platz.x, -1);
    objektliste->kosten.clear();
    ASSERT_NE(objektliste->Erzeuge(TYP_HAUPTQ, platz.x, platz.y, platz.z, PLATZIERUNG::BAUEN), nullptr);
    Laufe(400, 20);
  }

  // A world with work in it: the generated islands with trees and rocks, the economy, a
  // battle on the strategy map, stocks and the clock moved on.
  void MacheBetrieb() {
    BaueWirtschaft();
    if (HasFatalFailure()) return;
    Laufe(20, 33);
    using namespace STRATMOD;
    for (auto& [id, provinz] : weltkarte->provinzen) {
      if (provinz->Besitzer != 1) continue;
      for (int32_t n : provinz->Nachbarn) {
        PROVINZ* ziel = weltkarte->GibProvinz(n);
        if (ziel && ziel->Besitzer != 1 &&
            weltkarte->StarteAngriff(weltkarte->GarnisonVon(*provinz), *ziel, 1, 1, 1, 5))
          break;
      }
      if (!weltkarte->schlachten.empty()) break;
    }
    ASSERT_FALSE(weltkarte->schlachten.empty());
    weltkarte->Waffenvorrat = 37;
    weltkarte->provinzen.begin()->second->Material = 12.75;
    spielstand->spielzeit = 123456;
    Laufe(3, 33);
  }

  SPIELBILD Speichere(const std::string& name) {
    EXPECT_TRUE(spielstand->SpeichereNach(name));
    return LiesGespeichert(name);
  }

  // The working files in the save folder.
  static std::size_t Arbeitsdateien() {
    std::size_t anzahl = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator("Spielstaende"))
      anzahl += eintrag.path().extension() == ".neu";
    return anzahl;
  }

  // A save under the name (by `speichere`, when given) that fails: false, one log line
  // besides the loading bar's that says so and names `worin`, and the pair on the disk
  // byte for byte as it was.
  static void ErwarteMisslungen(const std::string& name, const std::string& worin,
                                const std::function<bool()>& speichere = nullptr) {
    const std::string stamm = "Spielstaende/" + name;
    const BYTES satz = LiesRoh(stamm + ".tsz");
    const BYTES liste = LiesRoh(stamm + ".tlz");
    EntferneProtokoll();
    EXPECT_FALSE(speichere ? speichere() : spielstand->SpeichereNach(name));
    std::vector<std::string> zeilen;
    for (const std::string& z : ProtokollZeilen())
      if (z.rfind("Speichere ", 0) != 0 && z.rfind("Komprimiere ", 0) != 0) zeilen.push_back(z);
    ASSERT_EQ(zeilen.size(), 1u) << LiesDatei("Protokoll.log");
    EXPECT_NE(zeilen[0].find("Spielstand nicht gespeichert: " + worin), std::string::npos) << zeilen[0];
    EXPECT_TRUE(LiesRoh(stamm + ".tsz") == satz) << stamm << ".tsz";
    EXPECT_TRUE(LiesRoh(stamm + ".tlz") == liste) << stamm << ".tlz";
  }

  SIEDLUNG siedlung;
};

// What makes the world busy, counted over all objects: settlers walking with cargo,
// producers in the middle of a cycle, a headquarters with stock, a site owing material.
struct BETRIEB {
  int traegerMitLadung = 0;
  int mittenImZyklus = 0;
  int lagerVoll = 0;
  int baustellen = 0;
};
BETRIEB ZaehleBetrieb() {
  BETRIEB b;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z)) {
      if (auto* zalp = dynamic_cast<ZALP*>(o))
        b.traegerMitLadung += !zalp->weg.empty() && !(zalp->ladung == WARENMENGE()) && zalp->GibHeim();
      if (auto* p = dynamic_cast<PRODGEB*>(o)) b.mittenImZyklus += p->arbeitet && p->fortschritt > 0.0;
      if (auto* hq = dynamic_cast<HAUPTQ*>(o)) {
        b.lagerVoll += hq->IstFertig() && hq->lager[BRETT] > 0;
        b.baustellen += !hq->IstFertig() && hq->SchuldetMaterial();
      }
    }
  return b;
}

TEST_F(Spielstaende, SpeichernLadenSpeichernGibtDieselbenBytes) {
  MacheBetrieb();
  ASSERT_FALSE(HasFatalFailure());
  const BETRIEB betrieb = ZaehleBetrieb();
  EXPECT_GE(betrieb.traegerMitLadung, 1);
  EXPECT_GE(betrieb.mittenImZyklus, 2);
  EXPECT_GE(betrieb.lagerVoll, 1);
  EXPECT_EQ(betrieb.baustellen, 1);
  SPIELBILD erst = Speichere("Rund");
  const int32_t katapulte = geladenekatapulte;
  const std::size_t objekte = objektliste->GibAnzahl();
  const std::size_t schlachten = weltkarte->schlachten.size();
  ASSERT_TRUE(spielstand->LadeVon("Rund"));
  EXPECT_FALSE(spielstand->wirdGeladen);
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);
  EXPECT_EQ(weltkarte->schlachten.size(), schlachten);
  EXPECT_EQ(weltkarte->Waffenvorrat, 37);
  EXPECT_EQ(spielstand->spielzeit, 123456);
  const BETRIEB geladen = ZaehleBetrieb();
  EXPECT_EQ(geladen.traegerMitLadung, betrieb.traegerMitLadung);
  EXPECT_EQ(geladen.mittenImZyklus, betrieb.mittenImZyklus);
  EXPECT_EQ(geladen.baustellen, 1);
  EXPECT_EQ(geladenekatapulte, katapulte);
  SPIELBILD zweit = Speichere("Rund2");
  BlendeAus(erst.saetze);
  BlendeAus(zweit.saetze);
  EXPECT_EQ(erst.saetze, zweit.saetze);
  EXPECT_EQ(erst.listen, zweit.listen);

  // The sections end where the file ends, and ids run from 1.
  const ABSCHNITTE a = Vermiss(erst.saetze);
  EXPECT_EQ(a.uhr + 8, erst.saetze.size()) << "the file ends with the clock and the reserved word";
  EXPECT_EQ(HoleInt32(erst.saetze, a.provinzen), 18);
  EXPECT_EQ(HoleInt32(erst.saetze, a.objekte + 4), 1) << "the first object's saved id";
  EXPECT_GT(erst.listen.size(), static_cast<std::size_t>(a.inselzahl) * 6 * 76)
      << "six goods tables per island, then the neighbour lists";
  // The game plays on after the load and saves again.
  Laufe(30, 33);
  EXPECT_TRUE(spielstand->SpeichereNach("Rund3"));
}

// A settler as the player sees it: where it stands and goes, what it carries, and the
// building it belongs to (by kind and place, as the loaded one is another object).
struct ZALPBILD {
  double x, y, z;
  WEG weg;
  WARENMENGE ladung;
  int32_t auftrag, zustand, heimTyp;
  POSITION heimFeld;
  bool operator<(const ZALPBILD& o) const {
    return std::tie(x, y, z, auftrag, zustand) < std::tie(o.x, o.y, o.z, o.auftrag, o.zustand);
  }
  bool operator==(const ZALPBILD& o) const {
    return x == o.x && y == o.y && z == o.z && weg == o.weg && ladung == o.ladung &&
           auftrag == o.auftrag && zustand == o.zustand && heimTyp == o.heimTyp &&
           heimFeld == o.heimFeld;
  }
};
std::vector<ZALPBILD> ZalpBilder() {
  std::vector<ZALPBILD> bilder;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (auto* zalp = dynamic_cast<ZALP*>(o)) {
        GEBAUDE* heim = zalp->GibHeim();
        bilder.push_back({zalp->x, zalp->y, zalp->z, zalp->weg, zalp->ladung, zalp->auftrag,
                          zalp->zustand, heim ? heim->GibTyp() : 0,
                          heim ? heim->GibFeld() : POSITION(-1, -1, -1)});
      }
  std::sort(bilder.begin(), bilder.end());
  return bilder;
}

// The loaded game goes on where the saved one stood: every good and every settler comes
// back, each settler with its path, cargo and home, and from there the island's ledger
// (stocks + under way + used = start + made) holds at every frame while it plays on.
TEST_F(Spielstaende, DasGeladeneSpielLaeuftMitAllenWarenWeiter) {
  BaueWirtschaft();
  ASSERT_FALSE(HasFatalFailure());
  const POSITION hqFeld = siedlung.hq->GibFeld();
  const WARENMENGE waren = BUCH::Zaehle();
  const int32_t siedler = ZaehleSiedler(siedlung.hq);
  const std::vector<ZALPBILD> zalpe = ZalpBilder();
  ASSERT_TRUE(spielstand->SpeichereNach("Weiter"));
  Laufe(50, 20);  // the world moves on, then the save brings it back
  ASSERT_FALSE(ZalpBilder() == zalpe);
  ASSERT_TRUE(spielstand->LadeVon("Weiter"));

  auto* hq = dynamic_cast<HAUPTQ*>(objektliste->FindeAufInsel(hqFeld, TYP_HAUPTQ, ORT(-1, 0, 0), ORT(), nullptr));
  ASSERT_NE(hq, nullptr);
  EXPECT_EQ(hq->GibFeld(), hqFeld);
  EXPECT_EQ(BUCH::Zaehle(), waren);
  EXPECT_EQ(ZaehleSiedler(hq), siedler);
  EXPECT_TRUE(ZalpBilder() == zalpe);
  EXPECT_GE(std::count_if(zalpe.begin(), zalpe.end(),
                          [](const ZALPBILD& b) { return b.heimTyp != 0 && !b.weg.empty(); }),
            3);

  BUCH buch(hqFeld);
  const int32_t brett = hq->lager[BRETT];
  for (int bild = 0; bild < 1500; ++bild) {
    Laufe(1, 20);
    buch.Beobachte();
    ASSERT_EQ(BUCH::Zaehle(), buch.Erwartet()) << "Bild " << bild;
    ASSERT_EQ(ZaehleSiedler(hq), siedler + buch.Siedler()) << "Bild " << bild;
  }
  // The economy did work after the load: trees felled, goods made and delivered.
  EXPECT_GE(buch.Gefaellt(), 1);
  EXPECT_GE(buch.Gemacht(BRETT) + buch.Gemacht(KORN) + buch.Gemacht(BROT), 1);
  EXPECT_NE(hq->lager[BRETT], brett);
}

// The clock counts milliseconds in an int32: after some 24.8 days of play it stops at the
// largest value instead of running over into a negative time, and the game saves and loads.
TEST_F(Spielstaende, DieUhrBleibtBeimGroesstenWertStehen) {
  spielstand->spielzeit = INT32_MAX - 1500;
  Laufe(100, 33);
  EXPECT_EQ(spielstand->spielzeit, INT32_MAX);
  ASSERT_TRUE(spielstand->SpeichereNach("Uhr"));
  spielstand->spielzeit = 0;
  ASSERT_TRUE(spielstand->LadeVon("Uhr"));
  EXPECT_EQ(spielstand->spielzeit, INT32_MAX);
  Laufe(40, 33);
  EXPECT_EQ(spielstand->spielzeit, INT32_MAX);
}

// Play holds every value the loader bounds at that bound, so that what the game saves its
// loader takes: island energy and reserves, the stocks, a province's material, the garrison
// id counter and the units of a class in one garrison (what does not fit is not bought and
// stays where it was).
TEST_F(Spielstaende, DasSpielBleibtInDenGrenzenDesLaders) {
  INSEL* insel = karte->ebenen[0]->inseln.at(1).get();
  insel->energieAngebot = ENERGIEGRENZE - 3;
  insel->energieBedarf = -ENERGIEGRENZE + 1;
  insel->BilanziereEnergie(-5, 5);
  EXPECT_EQ(insel->energieAngebot, ENERGIEGRENZE);
  EXPECT_EQ(insel->energieBedarf, -ENERGIEGRENZE);
  insel->vorrat[0][ZEITSPULE] = VORRATSGRENZE - 100;
  insel->VerbraucheZeit(115);
  EXPECT_EQ(insel->vorrat[0][ZEITSPULE], VORRATSGRENZE);
  insel->vorrat[0][KORN] = -VORRATSGRENZE + 1;
  insel->VerbraucheBoden(-10);
  EXPECT_EQ(insel->vorrat[0][KORN], -VORRATSGRENZE);

  using namespace STRATMOD;
  PROVINZ& eigene = *weltkarte->provinzen.at(0);
  ASSERT_EQ(eigene.Besitzer, 1);
  // At the most material and the most production the tick's 40 more are held at 1e9,
  // and one of them goes into a weapon or ammunition.
  eigene.Material = 1e9;
  eigene.Produktion = 100.0;
  weltkarte->Waffenvorrat = VORRAT_MAX;
  weltkarte->Munitionsvorrat = VORRAT_MAX;
  weltkarte->TickeProvinz(eigene);
  EXPECT_DOUBLE_EQ(eigene.Material, 1e9 - 1);
  EXPECT_EQ(weltkarte->Waffenvorrat, VORRAT_MAX);
  EXPECT_EQ(weltkarte->Munitionsvorrat, VORRAT_MAX);

  weltkarte->naechsteId = TRUPPEN_ID_MAX;
  const int32_t a = weltkarte->NeueTruppen().Id;
  const int32_t b = weltkarte->NeueTruppen().Id;
  EXPECT_NE(a, b);
  EXPECT_LT(std::max(a, b), TRUPPEN_ID_MAX);
  EXPECT_EQ(weltkarte->naechsteId, TRUPPEN_ID_MAX);
  EXPECT_EQ(weltkarte->truppen.size(), 20u);
  // No battle was started with the two: they leave the table, as an army does whose
  // battle ended, since a save holds no garrison that nothing names.
  for (int32_t id : {a, b}) {
    delete weltkarte->truppen.at(id);
    weltkarte->truppen.erase(id);
  }

  TRUPPEN& garnison = weltkarte->GarnisonVon(eigene);
  const int32_t infanterie = Zaehle<INFANTERIE>(garnison.Einheiten);
  weltkarte->BildeAusWaffen(garnison, 0, 0, EINHEITEN_MAX + 50);
  EXPECT_EQ(Zaehle<INFANTERIE>(garnison.Einheiten), EINHEITEN_MAX);
  EXPECT_EQ(weltkarte->Waffenvorrat, VORRAT_MAX - (EINHEITEN_MAX - infanterie));
  TRUPPEN& nachbar = weltkarte->GarnisonVon(*weltkarte->provinzen.at(1));
  const int32_t dort = Zaehle<INFANTERIE>(nachbar.Einheiten);
  ASSERT_GT(dort, 0);
  Verlege(nachbar, garnison, 0, 0, dort);
  EXPECT_EQ(Zaehle<INFANTERIE>(garnison.Einheiten), EINHEITEN_MAX);
  EXPECT_EQ(Zaehle<INFANTERIE>(nachbar.Einheiten), dort);
  // The province's 3 artillery at 5, 10 tanks at 7 and the infantry at 1.
  EXPECT_EQ(Zaehle<ARTILLERIE>(garnison.Einheiten), 3);
  EXPECT_EQ(Zaehle<PANZER>(garnison.Einheiten), 10);
  EXPECT_EQ(garnison.Staerke, 3 * 5 + 10 * 7 + 20000);

  ASSERT_TRUE(spielstand->SpeichereNach("Grenzen"));
  EXPECT_TRUE(spielstand->LadeVon("Grenzen"));
  EXPECT_EQ(Zaehle<INFANTERIE>(weltkarte->GarnisonVon(*weltkarte->provinzen.at(0)).Einheiten), EINHEITEN_MAX);
  Laufe(30, 33);
  EXPECT_TRUE(spielstand->SpeichereNach("Grenzen"));
}

TEST_F(Spielstaende, SpeichernLaesstKeineArbeitsdateienZurueck) {
  EXPECT_TRUE(spielstand->Speichere(false));
  EXPECT_TRUE(spielstand->Speichere(true));
  std::vector<std::string> namen;
  for (const auto& eintrag : std::filesystem::directory_iterator("Spielstaende"))
    namen.push_back(eintrag.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"Autosave.tlz", "Autosave.tsz", "Probe.tlz", "Probe.tsz"}));
}

TEST_F(Spielstaende, EinSpielnameDerKeinerIstWirdNichtGespeichert) {
  for (const char* name : {"", "../weg", "a\\b"}) {
    spielstand->SpielName = name;
    EntferneProtokoll();
    EXPECT_FALSE(spielstand->Speichere(false)) << name;
    EXPECT_EQ(ProtokollZeilen().size(), 1u) << name;
    EXPECT_TRUE(std::filesystem::is_empty("Spielstaende")) << name;
  }
}

// One damaged pair per case; the load must refuse it with one log line and leave the
// running game exactly as it was.
TEST_F(Spielstaende, BeschaedigteDateienLassenDasSpielUnveraendert) {
  MacheBetrieb();
  ASSERT_FALSE(HasFatalFailure());
  const SPIELBILD gut = Speichere("Gut");
  const ABSCHNITTE a = Vermiss(gut.saetze);
  const std::size_t objekt = a.objekte + 4;  // the first object record
  const std::size_t provinz = a.provinzen + 4;
  const LISTENSTELLEN listen = VermissListen(gut.saetze, gut.listen);
  const std::size_t nachbarn = listen.nachbarn;
  // The objects the list-file cases damage: a settler walking a path, a building with
  // carriers under way, and a tree, whose id names an object of the wrong class.
  auto Satz = [&](int32_t i) { return a.objekte + 4 + 216 * static_cast<std::size_t>(i); };
  int32_t zalp = -1, gebaeude = -1, baum = -1;
  for (int32_t i = 0; i < a.objektzahl; ++i) {
    const int32_t typ = HoleInt32(gut.saetze, Satz(i) + 32);
    const std::size_t liste = listen.objekte[static_cast<std::size_t>(i)];
    if (typ == TYP_ZALP && zalp < 0 && HoleInt32(gut.listen, liste) > 0 &&
        HoleInt32(gut.saetze, Satz(i) + 172) != 0)
      zalp = i;
    if (GibTypdaten(typ).groesse.x != 0 && gebaeude < 0 && HoleInt32(gut.listen, liste + 76) > 0)
      gebaeude = i;
    if (typ == TYP_BAUM && baum < 0) baum = i;
  }
  ASSERT_TRUE(zalp >= 0 && gebaeude >= 0 && baum >= 0) << zalp << " " << gebaeude << " " << baum;
  // A garrison that is not the battle's province's own: the first province's, or the
  // second's when the first is the one fought over.
  const int32_t verteidiger = HoleInt32(gut.saetze, a.schlachten + 4 + 8);
  int32_t fremdeGarnison = HoleInt32(gut.saetze, provinz + 32);
  if (fremdeGarnison == verteidiger)
    fremdeGarnison = HoleInt32(gut.saetze, provinz + PROVINZSATZ_GROESSE + 32);
  const std::size_t zalpSatz = Satz(zalp);
  const std::size_t zalpListe = listen.objekte[static_cast<std::size_t>(zalp)];
  const std::size_t zalpLadung = zalpListe + 4 + 12 * static_cast<std::size_t>(HoleInt32(gut.listen, zalpListe));
  const std::size_t traeger = listen.objekte[static_cast<std::size_t>(gebaeude)] + 76;
  const int32_t baumId = HoleInt32(gut.saetze, Satz(baum));
  auto Liste = [](std::size_t stelle, int32_t wert) {
    return [stelle, wert](BYTES&, BYTES& l) { SetzeInt32(l, stelle, wert); };
  };
  auto KuerzeListe = [](std::size_t laenge) { return [laenge](BYTES&, BYTES& l) { l.resize(laenge); }; };
  auto Kuerze = [](std::size_t laenge) { return [laenge](BYTES& s, BYTES&) { s.resize(laenge); }; };
  auto Int = [](std::size_t stelle, int32_t wert) {
    return [stelle, wert](BYTES& s, BYTES&) { SetzeInt32(s, stelle, wert); };
  };
  auto Double = [](std::size_t stelle, double wert) {
    return [stelle, wert](BYTES& s, BYTES&) { std::memcpy(&s[stelle], &wert, 8); };
  };
  const std::vector<SCHADEN> faelle = {
      {"leer", Kuerze(0)},
      {"nach der Groesse", Kuerze(a.inseln)},
      {"nach den Inseln", Kuerze(a.felder)},
      {"mitten in den Feldern", Kuerze(a.felder + 100)},
      {"nach den Feldern", Kuerze(a.objekte)},
      {"mitten im Objekt", Kuerze(objekt + 100)},
      {"nach den Objekten", Kuerze(a.strategie)},
      {"nach den Truppen", Kuerze(a.provinzen)},
      {"nach den Provinzen", Kuerze(a.schlachten)},
      {"vor der Uhr", Kuerze(a.uhr)},
      {"mitten in der Uhr", Kuerze(a.uhr + 5)},
      {"Listendatei leer", [](BYTES&, BYTES& l) { l.clear(); }},
      {"Listendatei halb", [](BYTES&, BYTES& l) { l.resize(l.size() / 2); }},
      {"Karte 0 breit", Int(0, 0)},
      {"Inselzahl -1", Int(a.inseln, -1)},
      {"Objektzahl -1", Int(a.objekte, -1)},
      {"Truppenzahl -1", Int(a.truppen, -1)},
      {"Inselebene 7", Int(a.inseln + 4 + 4, 7)},
      {"unbekannte Insel", Int(a.felder + 4, 99999)},
      {"Typ 0", Int(objekt + 32, 0)},
      {"Typ 32", Int(objekt + 32, 32)},
      {"Id 0", Int(objekt, 0)},
      {"Position NaN", Double(objekt + 8, std::nan(""))},
      {"ausserhalb der Karte", Double(objekt + 16, 5000.0)},
      {"17 Provinzen", Int(a.provinzen, 17)},
      {"Besitzer 2", Int(provinz + 28, 2)},
      {"fehlende Garnison", Int(provinz + 32, 999)},
      {"naechsteId 0", Int(a.strategie + 8, 0)},
      {"leere Nachbarliste", [nachbarn](BYTES&, BYTES& l) { SetzeInt32(l, nachbarn, 0); }},
      {"Nachbar unbekannt", [nachbarn](BYTES&, BYTES& l) { SetzeInt32(l, nachbarn + 4, 77); }},
      {"Schlacht ohne Angreifer", Int(a.schlachten + 4 + 4, 999)},
      {"Schlacht um fremde Verteidiger", Int(a.schlachten + 4 + 8, fremdeGarnison)},
      {"Spielzeit negativ", Int(a.uhr, -5)},
      // Beyond the bounds that play holds the game to.
      {"Energieangebot zu gross", Int(a.inseln + 4 + 8, ENERGIEGRENZE + 1)},
      {"Energiebedarf zu klein", Int(a.inseln + 4 + 12, -ENERGIEGRENZE - 1)},
      {"Inselvorrat zu gross", Liste(4 * KOHLE, VORRATSGRENZE + 1), ".tlz"},
      {"Anfangsvorrat zu klein", Liste(76 + 4 * KORN, -VORRATSGRENZE - 1), ".tlz"},
      {"Waffen zu viele", Int(a.strategie, STRATMOD::VORRAT_MAX + 1)},
      {"Munition zu viele", Int(a.strategie + 4, STRATMOD::VORRAT_MAX + 1)},
      {"naechsteId zu gross", Int(a.strategie + 8, STRATMOD::TRUPPEN_ID_MAX + 1)},
      {"Artillerie zu viele", Int(a.truppen + 4, STRATMOD::EINHEITEN_MAX + 1)},
      {"Infanterie zu viele", Int(a.truppen + 4 + 8, STRATMOD::EINHEITEN_MAX + 1)},
      {"Produktion zu gross", Double(provinz, STRATMOD::PRODUKTION_MAX * 2)},
      {"Produktion negativ", Double(provinz, -0.5)},
      {"Material zu gross", Double(provinz + 8, STRATMOD::MATERIAL_MAX * 2)},
      {"Material NaN", Double(provinz + 8, std::nan(""))},
      {"Provinz x zu gross", Int(provinz + 16, STRATMOD::PROVINZORT_MAX + 1)},
      {"Provinz y negativ", Int(provinz + 20, -1)},
      // The objects' list-file data and the ids that link the objects.
      {"Liste mitten im Weg", KuerzeListe(zalpListe + 4 + 6), ".tlz"},
      {"Liste mitten in der Ladung", KuerzeListe(zalpLadung + 10), ".tlz"},
      {"Liste nach den Objekten", KuerzeListe(nachbarn), ".tlz"},
      {"Weglaenge 0xFFFFFFFF", Liste(zalpListe, -1), ".tlz"},
      {"Weglaenge zu gross", Liste(zalpListe, 0x7FFFFFFF), ".tlz"},
      {"Wegpunkt ausserhalb", Liste(zalpListe + 4, 5000), ".tlz"},
      {"Ladung zu gross", Liste(zalpLadung + 4 * HOLZ, 0x7FFFFFFF), ".tlz"},
      {"Traegerzahl 0xFFFFFFFF", Liste(traeger, -1), ".tlz"},
      {"Traeger ist ein Baum", Liste(traeger + 4, baumId), ".tlz"},
      {"Traeger gibt es nicht", Liste(traeger + 4, 999999), ".tlz"},
      {"Traeger-Id 0", Liste(traeger + 4, 0), ".tlz"},
      {"Heim ist ein Baum", Int(zalpSatz + 172, baumId), ".tsz"},
      {"Heim gibt es nicht", Int(zalpSatz + 172, 999999), ".tsz"},
      {"Ziel gibt es nicht", Int(zalpSatz + 176, 123456), ".tsz"},
      {"Wegpunkt im Satz ausserhalb", Int(zalpSatz + 60, 5000), ".tsz"},
      {"Auftrag 9", Int(zalpSatz + 180, 9), ".tsz"},
  };
  PruefeSchaeden(gut, faelle);
  const SPIELBILD vorher = Speichere("Vorher");

  // Damage to the compressed files themselves.
  const BYTES gz = LiesRoh("Spielstaende/Gut.tsz");
  const std::vector<std::pair<const char*, BYTES>> gzfaelle = {
      {"gzip gekuerzt", BYTES(gz.begin(), gz.begin() + static_cast<std::ptrdiff_t>(gz.size() / 2))},
      {"gzip ohne Ende", BYTES(gz.begin(), gz.end() - 4)},
      {"Pruefsumme falsch", [&] { BYTES b = gz; b.at(b.size() - 6) ^= 0x55; return b; }()},
      {"Byte gekippt", [&] { BYTES b = gz; b.at(b.size() / 2) ^= 0x10; return b; }()},
      {"kein gzip", gut.saetze},
  };
  std::filesystem::copy_file("Spielstaende/Gut.tlz", "Spielstaende/Kaputt.tlz",
                             std::filesystem::copy_options::overwrite_existing);
  for (const auto& [name, bytes] : gzfaelle) {
    SchreibeRoh("Spielstaende/Kaputt.tsz", bytes);
    EntferneProtokoll();
    EXPECT_FALSE(spielstand->LadeVon("Kaputt")) << name;
    EXPECT_EQ(ProtokollZeilen().size(), 1u) << name;
    const SPIELBILD nachher = Speichere("Nachher");
    EXPECT_TRUE(nachher.saetze == vorher.saetze && nachher.listen == vorher.listen) << name;
  }
  std::filesystem::remove("Spielstaende/Kaputt.tlz");
  SchreibeRoh("Spielstaende/Kaputt.tsz", gz);
  EntferneProtokoll();
  EXPECT_FALSE(spielstand->LadeVon("Kaputt")) << "list file missing";
  EXPECT_EQ(ProtokollZeilen().size(), 1u);
}

// A save that cannot be completed leaves the last good pair as it was and no working file.
TEST_F(Spielstaende, EinMisslungenesSpeichernLaesstDenAltenStand) {
  const SPIELBILD alt = Speichere("Probe");
  Laufe(10, 33);
  spielstand->spielzeit += 1000;
  // The record file cannot be created (its name is taken by a folder), then the list
  // file's name is taken by a link to a full disk, which the save does not write through:
  // it only ever makes its working files new.
  for (int fall = 0; fall < 2; ++fall) {
    SCOPED_TRACE(fall);
    if (fall == 0) std::filesystem::create_directory("Spielstaende/Probe.tsz.neu");
    else std::filesystem::create_symlink("/dev/full", "Spielstaende/Probe.tlz.neu");
    ErwarteMisslungen("Probe", fall == 0 ? "Spielstaende/Probe.tsz.neu" : "Spielstaende/Probe.tlz.neu");
    std::filesystem::remove("Spielstaende/Probe.tsz.neu");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("Spielstaende/Probe.tlz.neu")));
  }
}

// A disk that fills while the save writes (no file may grow past 1 KB, in a child process
// that ends with the save): the save fails with one log line, the last pair stays and no
// working file is left.
TEST_F(Spielstaende, EineVollePlatteLaesstDenAltenStand) {
  Speichere("Probe");
  Laufe(10, 33);
  ErwarteMisslungen("Probe", "Spielstaende/Probe.t", [] {
    return ImKindprozess([] {
             signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
             const rlimit grenze{1024, 1024};
             return setrlimit(RLIMIT_FSIZE, &grenze) == 0 && !spielstand->SpeichereNach("Probe") ? 0 : 1;
           }) != 0;
  });
  EXPECT_EQ(Arbeitsdateien(), 0u);
}

// A world whose save would hold more than a load takes (a province with millions of
// neighbours makes a list file over the cap) is not saved: one log line, and the pair on
// the disk stays the last one a load takes. Back within the cap, the save goes through.
TEST_F(Spielstaende, EinSpielstandDenKeinLadenNaehmeWirdNichtGeschrieben) {
  Speichere("Probe");
  std::vector<int32_t>& nachbarn = weltkarte->provinzen.begin()->second->Nachbarn;
  const std::vector<int32_t> eigene = nachbarn;
  nachbarn.resize(SPIELDATEI_MAX / 4, eigene.front());
  ErwarteMisslungen("Probe", "Spielstaende/Probe.tlz: zu gro\xDF");
  EXPECT_EQ(Arbeitsdateien(), 0u);
  nachbarn = eigene;
  EXPECT_TRUE(spielstand->SpeichereNach("Probe"));
}

// A takeover of the autosave that could neither move the autosave's files in nor remove
// them again leaves them under the game's working names as second names. A save of the
// game never writes through those names: while they cannot be removed it fails with one
// log line, and the autosave keeps its bytes; once they can be, the save goes through.
TEST_F(Spielstaende, ArbeitsnamenSindNieZweitnamenDesAutosaves) {
  Speichere("Probe");
  Laufe(10, 33);
  Speichere(SPIELSTAND::AUTOSAVENAME);
  Laufe(10, 33);
  const BYTES satz = LiesRoh("Spielstaende/Autosave.tsz");
  const BYTES liste = LiesRoh("Spielstaende/Autosave.tlz");
  {
    PaarStoerung stoerung({"Umbenennen", "Entfernen"});
    std::string fehler;
    ASSERT_FALSE(VerschiebePaar("Spielstaende/Autosave", "Spielstaende/Probe", fehler));
  }
  ASSERT_TRUE(std::filesystem::equivalent("Spielstaende/Probe.tsz.neu", "Spielstaende/Autosave.tsz"));
  ASSERT_TRUE(std::filesystem::equivalent("Spielstaende/Probe.tlz.neu", "Spielstaende/Autosave.tlz"));
  {
    PaarStoerung stoerung({"Entfernen"});
    ErwarteMisslungen("Probe", "Spielstaende/Probe.tsz.neu: nicht zu entfernen");
  }
  EXPECT_TRUE(LiesRoh("Spielstaende/Autosave.tsz") == satz);
  EXPECT_TRUE(LiesRoh("Spielstaende/Autosave.tlz") == liste);
  EXPECT_TRUE(spielstand->SpeichereNach("Probe"));
  EXPECT_EQ(Arbeitsdateien(), 0u);
  EXPECT_TRUE(LiesRoh("Spielstaende/Autosave.tsz") == satz);
  EXPECT_TRUE(LiesRoh("Spielstaende/Autosave.tlz") == liste);
}

}  // namespace

namespace {

// The loading bar's steps as the log shows them.
std::vector<std::string> Ladeschritte() {
  std::vector<std::string> schritte;
  for (const std::string& z : ProtokollZeilen())
    for (const char* anfang : {"Speichere ", "Komprimiere ", "Dekomprimiere ", "Lade "})
      if (z.rfind(anfang, 0) == 0) schritte.push_back(z);
  return schritte;
}

// "s" saves under the game's name and "l" brings that state back, after the world moved on;
// each shows its five steps on the loading bar.
TEST_F(Spielstaende, TastenSpeichernUndLaden) {
  Laufe(5, 33);
  spielstand->spielzeit = 5000;
  EntferneProtokoll();
  DrueckeTaste(SDLK_s);
  Laufe(1, 33);
  ASSERT_TRUE(std::filesystem::exists("Spielstaende/Probe.tsz"));
  EXPECT_EQ(Ladeschritte(), (std::vector<std::string>{"Speichere Inseln", "Speichere Karte", "Speichere Objekte",
                                                      "Speichere Strategiekarte", "Komprimiere Spielstand"}));
  EntferneProtokoll();
  const std::size_t objekte = objektliste->GibAnzahl();
  weltkarte->Waffenvorrat = 999;
  spielstand->spielzeit = 90000;
  DrueckeTaste(SDLK_l);
  Laufe(1, 0);
  EXPECT_EQ(Ladeschritte(), (std::vector<std::string>{"Dekomprimiere Spielstand", "Lade Inseln", "Lade Karte",
                                                      "Lade Objekte", "Lade Strategiekarte"}));
  EXPECT_EQ(weltkarte->Waffenvorrat, 10);
  EXPECT_LT(spielstand->spielzeit, 90000);
  EXPECT_EQ(objektliste->GibAnzahl(), objekte);
  EXPECT_FALSE(spielstand->wirdGeladen);
}

}  // namespace
