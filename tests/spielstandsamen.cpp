// Writes the seeds of the save loader's fuzz target (fuzz/korpus/spielstand/) from the
// game's own writer: a small world of three layers with everything a save holds in use, two
// islands with headquarters, a woodcutter among trees and a stonemason by rocks, settlers at
// work, stations joined by a bridge with a loaded train and its wagon out on it, airship
// ports with an airship in flight, a pair of lifts, and on the strategy map a battle under
// way. Each state is written twice: as the plain files (first byte 0) and as the files lie
// on disk (first byte 1), in the layout that fuzz/pruefungen.h describes.
//
//   tb_spielstandsamen <folder>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektfabrik.h"
#include "core/start/aufbau.h"
#include "core/objektliste.h"
#include "economy/aufzug.h"
#include "economy/lhafen.h"
#include "economy/waggon.h"
#include "hilfe/speicherbild.h"
#include "hilfe/transport.h"
#include "hilfe/welt.h"
#include "platform/zufall.h"
#include "savegame/kompression.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

// Layer 0: two islands with a strait of sky between them, as the rows of tests/hilfe/welt.h
// draw them: headquarters 'h' and station 's' with a road between them on the west, the
// far station 't' and a headquarters site 'g' on the east, airship ports 'p' and 'q', a
// woodcutter 'w' and a stonemason 'm'. Layer 1: land over the east island, where a lift
// stands; layer 2: sky.
const std::vector<std::string> UNTEN = {
    "#==s.....t=#####",
    "#h##.....#g#####",
    "###m.....#######",
    "wp##.....#q#####",
    "####.....#######",
};
const std::vector<std::string> MITTE = {
    "............####",
    "............####",
    "............####",
    "................",
    "................",
};
const std::vector<std::string> OBEN(5, std::string(16, '.'));

void Schreibe(const std::string& pfad, const std::vector<uint8_t>& daten) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
}

// The save as a seed: byte 0 the form, bytes 1 and 2 the record part's length.
void SchreibeSamen(const std::string& ordner, const std::string& name) {
  const SPIELBILD bild = SchreibeSpiel();
  for (int gepackt = 0; gepackt < 2; ++gepackt) {
    std::vector<uint8_t> satz = bild.saetze, liste = bild.listen;
    if (gepackt) {
      std::string fehler;
      if (!SchreibeBildAlsPaar(bild, "samen", &fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        std::exit(1);
      }
      satz = LiesRoh("samen.tsz");
      liste = LiesRoh("samen.tlz");
      std::remove("samen.tsz");
      std::remove("samen.tlz");
    }
    if (satz.size() > 0xFFFF) {
      std::fprintf(stderr, "%s: Satzdatei zu lang (%zu)\n", name.c_str(), satz.size());
      std::exit(1);
    }
    std::vector<uint8_t> samen = {static_cast<uint8_t>(gepackt), static_cast<uint8_t>(satz.size()),
                                  static_cast<uint8_t>(satz.size() >> 8)};
    samen.insert(samen.end(), satz.begin(), satz.end());
    samen.insert(samen.end(), liste.begin(), liste.end());
    const std::string pfad = ordner + "/" + name + (gepackt ? "_gzip" : "");
    Schreibe(pfad, samen);
    std::printf("%s: %zu Bytes\n", pfad.c_str(), samen.size());
  }
}

void Schritt() {
  objektliste->Ticke();
  weltkarte->Ticke();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: tb_spielstandsamen <Ordner>\n");
    return 2;
  }
  const std::string ordner = argv[1];
  SetzeZufall(4711);
  spielstand = new SPIELSTAND();
  spielstand->wirdGeladen = false;
  spielstand->ProvGeschw = 40;
  MeldeKlassenAn();
  objektliste = new OBJEKTLISTE();
  objektliste->SetzeEbenen(3);
  weltkarte = new STRATMOD::WELTKARTE();
  weltkarte->BaueNeu();

  const TESTWELT welt = BaueTestebenen({UNTEN, MITTE, OBEN});
  INSELPAAR paar;
  paar.strecke = BaueStrecke(welt);
  objektliste->kosten.clear();
  paar.hafenA = dynamic_cast<LHAFEN*>(objektliste->Erzeuge(TYP_LHAFEN, welt['p'].x, welt['p'].y, 0, PLATZIERUNG::BAUEN));
  paar.hafenB = dynamic_cast<LHAFEN*>(objektliste->Erzeuge(TYP_LHAFEN, welt['q'].x, welt['q'].y, 0, PLATZIERUNG::BAUEN));
  if (!paar.strecke.a || !paar.strecke.b || !paar.hafenA || !paar.hafenB) {
    std::fprintf(stderr, "Bahnhoefe oder Haefen nicht gebaut\n");
    return 1;
  }
  objektliste->Erzeuge(TYP_HOLZF, welt['w'].x, welt['w'].y, 0, PLATZIERUNG::BAUEN);
  objektliste->Erzeuge(TYP_STEINMTZ, welt['m'].x, welt['m'].y, 0, PLATZIERUNG::BAUEN);
  // Trees by the woodcutter, rocks by the stonemason.
  objektliste->kosten.clear();
  for (int32_t y = 2; y < 5; ++y) objektliste->Erzeuge(TYP_BAUM, 14.0, y + 0.0, 0.0, PLATZIERUNG::KEINE);
  for (int32_t y = 3; y < 5; ++y) objektliste->Erzeuge(TYP_FELS, 3.0, y + 0.0, 0.0, PLATZIERUNG::KEINE);
  HAUPTQ* hq = paar.strecke.hqA;
  for (int32_t ware = 1; ware < WARENANZAHL; ++ware) hq->lager[ware] += 30;
  // The upper lift on layer 1, the lower one made by its first tick.
  for (int32_t x = 12; x < 15; ++x) {
    auto* oben = dynamic_cast<AUFZUG*>(objektliste->Erzeuge(TYP_AUFZUG, x, 1, 1, PLATZIERUNG::MARKIEREN));
    if (!oben) continue;
    oben->Ticke();
    if (oben->partner.Gib()) {
      oben->SetzeModus(EISEN, MODUS_BEDARF_EXPORT, true);
      oben->lager[EISEN] = 6;
      break;
    }
    objektliste->Entferne(oben);
  }
  for (int32_t ware : {HOLZ, STEIN}) paar.strecke.b->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
  for (int32_t ware : {KOHLE, BROT}) paar.hafenB->SetzeModus(ware, MODUS_IMMER_IMPORT, true);
  paar.strecke.a->lager[HOLZ] = 7;
  paar.strecke.a->lager[STEIN] = 10;
  paar.hafenA->lager[KOHLE] = 10;
  paar.hafenA->lager[BROT] = 4;

  // A battle: the player's province attacks a neighbour.
  using namespace STRATMOD;
  PROVINZ& eigene = *weltkarte->provinzen.at(0);
  weltkarte->StarteAngriff(weltkarte->GarnisonVon(eigene), *weltkarte->provinzen.at(1), 1, 1, 3, 10);

  auto unterwegs = [] {
    bool zug = false, schiff = false;
    for (ZUG* z : AlleZuege()) {
      const bool draussen = !karte->GibFeld(z->GibFeld()).IstLand() && z->beladen;
      if (z->GibTyp() == TYP_ZUG) zug |= draussen && z->waggon.Gib() != nullptr;
      if (z->GibTyp() == TYP_LSCHIFF) schiff |= draussen;
    }
    return zug && schiff;
  };
  int bild = 0;
  for (; bild < 4000 && !unterwegs(); ++bild) Schritt();
  if (!unterwegs() || weltkarte->schlachten.empty()) {
    std::fprintf(stderr, "nach %d Bildern nichts unterwegs oder keine Schlacht\n", bild);
    return 1;
  }
  spielstand->spielzeit = 654321;
  SchreibeSamen(ordner, "betrieb");
  for (int i = 0; i < 400; ++i) Schritt();
  SchreibeSamen(ordner, "betrieb_spaeter");
  return 0;
}
