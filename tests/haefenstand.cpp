// Airship ports on the launcher's largest world at its richest setting (150 x 150 fields,
// "Große Inseln", "Viele Rohstoffe"), for the bound of ports a game holds (LHAFEN_MAX).
//
//   tb_haefenstand <folder> zaehle <seed>
//     What the world of the seed can pay for and how many ports its land holds, on one
//     line: land fields, islands, trees, the rocks' Stein, the Stein the mines can win, the
//     ports the goods pay for (the rocks' Stein alone, and with the mines'), and the ports
//     placement sets down with the trees and rocks standing and after they are gone.
//   tb_haefenstand <folder> baue <seed> <name>
//     Places airship ports through the factory's placement, as a click of the build menu
//     does, island by island (each island's first port free, then a headquarters with the
//     goods given, then paid ports) until placement refuses one on a free site or the land is
//     full (the trees and rocks are cleared away, as play fells them, once the land with
//     them is full). Writes the pair "Spielstaende/<name>" and prints a free site that
//     placement refused, with the view that shows it.
//   tb_haefenstand <folder> pruefe <seed> <name>
//     Loads the pair "Spielstaende/<name>" of the folder with the game's loader and prints
//     its airship ports.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/bauregeln.h"
#include "core/ebene.h"
#include "core/feld.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "economy/baum.h"
#include "hilfe/objekte.h"
#include "hilfe/spiel.h"
#include "savegame/spielstand.h"

namespace {

SPIELEINSTELLUNGEN GroessteWelt() {
  SPIELEINSTELLUNGEN e;
  e.karteX = e.karteY = 150;
  e.insel = 600;
  e.rohstoffe = 150;
  return e;
}

int Ende(int code) {
  Herunterfahren();
  ZerstoereGlobaleObjekte();
  return code;
}

// Every land island of the world (the sky islands left out).
std::vector<INSEL*> Landinseln() {
  std::vector<INSEL*> inseln;
  for (const auto& ebene : karte->ebenen)
    for (const auto& insel : ebene->inseln)
      if (insel.get() != ebene->Himmel()) inseln.push_back(insel.get());
  return inseln;
}

// The units of a reserve that a mine wins: one try takes a unit with the chance
// 2 * rest / start (in whole percent) once half is gone, so the last units below start / 200
// stay in the ground.
int64_t Foerderbar(int32_t rest, int32_t anfang) {
  if (rest <= 0 || anfang <= 0) return 0;
  const int64_t bleibt = (static_cast<int64_t>(anfang) + 199) / 200 - 1;
  return std::max<int64_t>(0, rest - bleibt);
}

// Goods given: the headquarters holds plenty of every building good.
void GibWaren(BASISOBJEKT* hq) {
  WARENMENGE& lager = *hq->GibLager();
  for (int32_t ware : {MUENZE, HOLZ, BRETT, STEIN}) lager[ware] = 100000000;
}

// Arms the cost table as the build catalogue does for the type.
void Bewaffne(int32_t typ) {
  const TYPDATEN& daten = GibTypdaten(typ);
  objektliste->kosten = ErstelleKosten(daten.kosten.muenze, daten.kosten.holz,
                                       daten.kosten.brett, daten.kosten.stein);
}

// Places a building of the type on the field through the player's placement, at the
// headquarters' cost or else at a port's.
BASISOBJEKT* Setze(int32_t typ, const FELD* f) {
  Bewaffne(typ == TYP_HAUPTQ ? TYP_HAUPTQ : TYP_LHAFEN);
  return objektliste->Erzeuge(typ, f->x, f->y, f->z, PLATZIERUNG::BAUEN);
}

// One pass over the island's fields in their order: the island's first port (free while it
// has no finished headquarters), then a headquarters with the goods given, then paid ports.
// `hafentyp` is the type placed as a port; a stand-in is never free, so its island's
// headquarters comes first, on the site the free port would take.
void BelegeInsel(INSEL* insel, int32_t hafentyp) {
  for (const FELD* f : insel->felder) {
    const POSITION feld(f->x, f->y, f->z);
    if (GibHauptquartier(feld) == nullptr &&
        (hafentyp != TYP_LHAFEN || objektliste->ZaehleAufInsel(feld, TYP_LHAFEN) > 0)) {
      if (BASISOBJEKT* hq = Setze(TYP_HAUPTQ, f)) GibWaren(hq);
      continue;
    }
    Setze(hafentyp, f);
  }
}

void RaeumeBaeumeUndFelsen() {
  for (int32_t typ : {TYP_BAUM, TYP_FELS}) {
    std::vector<BASISOBJEKT*> weg;
    for (BASISOBJEKT* o = nullptr;
         (o = objektliste->FindeInBereich(typ, ORT(-1.0, 0, 0), ORT(), o, false));)
      weg.push_back(o);
    for (BASISOBJEKT* o : weg) objektliste->Entferne(o);
  }
}

int Zaehle(unsigned int saat) {
  const std::vector<INSEL*> inseln = Landinseln();
  int64_t land = 0, baeume = 0, felsstein = 0, minenstein = 0;
  for (INSEL* insel : inseln) {
    land += static_cast<int64_t>(insel->felder.size());
    for (int32_t s = 0; s < SCHICHTEN; ++s)
      minenstein += Foerderbar(insel->vorrat[s][STEIN], insel->anfangsvorrat[s][STEIN]);
  }
  for (BASISOBJEKT* o = nullptr;
       (o = objektliste->FindeInBereich(-1, ORT(-1.0, 0, 0), ORT(), o, false));) {
    if (o->GibTyp() == TYP_BAUM) ++baeume;
    if (auto* fels = dynamic_cast<FELS*>(o)) felsstein += 2 * fels->steine;
  }
  // The first headquarters of a world brings Holz 10, Brett 20 and Stein 10; a sawmill
  // makes 2 Brett of 1 Holz; Münze comes from the villages' taxes without end.
  const TYPDATEN& hafen = GibTypdaten(TYP_LHAFEN);
  const int64_t brett = 20 + 2 * (10 + baeume);
  const int64_t nachBrett = brett / hafen.kosten.brett;
  const int64_t nurFelsen = std::min(nachBrett, (10 + felsstein) / hafen.kosten.stein);
  const int64_t mitMinen = std::min(nachBrett, (10 + felsstein + minenstein) / hafen.kosten.stein);

  // What the land holds: the ports as stand-ins under a code that counts toward no bound of
  // ports (a 2 x 2 building paid like a port), each island's headquarters standing on the
  // site its free first port would take.
  constexpr int32_t STANDIN = TYP_FARM;
  PROBEGEBAEUDE::vorgabeGroesse = GibTypdaten(TYP_LHAFEN).groesse;
  SetzeErzeuger(STANDIN, ::Neu<PROBEGEBAEUDE>);
  const auto Belege = [&] {
    for (INSEL* insel : inseln) BelegeInsel(insel, STANDIN);
    return int64_t{objektliste->ZaehleTyp(STANDIN)} + objektliste->ZaehleTyp(TYP_HAUPTQ);
  };
  const int64_t mitBaeumen = Belege();
  RaeumeBaeumeUndFelsen();
  const int64_t ohneBaeume = Belege();
  int32_t mitPlatz = 0;
  for (INSEL* insel : inseln) mitPlatz += insel->typlisten && !(*insel->typlisten)[TYP_HAUPTQ].empty();
  std::printf(
      "Saat %u: Land %lld Felder, %zu Inseln (%d mit Platz f\xFCr einen Hafen), B\xE4ume %lld, "
      "Stein der Felsen %lld, der Minen %lld; bezahlbar: nur Felsen %lld + %d freie, "
      "mit Minen %lld + %d freie (Bretter reichen f\xFCr %lld); stehen: mit B\xE4umen %lld, "
      "ohne %lld\n",
      saat, static_cast<long long>(land), inseln.size(), mitPlatz, static_cast<long long>(baeume),
      static_cast<long long>(felsstein), static_cast<long long>(minenstein),
      static_cast<long long>(nurFelsen), mitPlatz, static_cast<long long>(mitMinen), mitPlatz,
      static_cast<long long>(nachBrett), static_cast<long long>(mitBaeumen),
      static_cast<long long>(ohneBaeume));
  std::fflush(stdout);
  return 0;
}

// A free site of the island where a port's footprint fits (land, nothing on it, no road
// at the anchor), or none.
const FELD* FreierPlatz(INSEL* insel) {
  const POSITION groesse = GibTypdaten(TYP_LHAFEN).groesse;
  for (const FELD* f : insel->felder) {
    const POSITION anker(f->x, f->y, f->z);
    if (!karte->IstFrei(anker, groesse) || f->IstStrasse()) continue;
    const ORT unten(f->x, f->y, f->z), oben(f->x + groesse.x - 0.1, f->y + groesse.y - 0.1, f->z);
    if (objektliste->FindeAufInsel(anker, -1, unten, oben, nullptr) == nullptr) return f;
  }
  return nullptr;
}

int Baue(unsigned int saat, const std::string& name) {
  const std::vector<INSEL*> inseln = Landinseln();
  const auto Belege = [&] {
    for (INSEL* insel : inseln) BelegeInsel(insel, TYP_LHAFEN);
  };
  Belege();
  bool geraeumt = false;
  if (objektliste->ZaehleTyp(TYP_LHAFEN) < LHAFEN_MAX) {
    RaeumeBaeumeUndFelsen();
    geraeumt = true;
    Belege();
  }
  const int32_t haefen = objektliste->ZaehleTyp(TYP_LHAFEN);
  // A free site on the largest island of the lowest layer (the one shown at start), and
  // whether a port there is refused.
  const FELD* frei = nullptr;
  std::size_t groesste = 0;
  for (INSEL* insel : inseln) {
    if (insel->z != 0 || insel->felder.size() <= groesste) continue;
    if (const FELD* f = FreierPlatz(insel)) {
      frei = f;
      groesste = insel->felder.size();
    }
  }
  for (INSEL* insel : inseln)
    if (frei == nullptr) frei = FreierPlatz(insel);
  std::printf("Saat %u: %d Luftschiffh\xE4" "fen%s, h\xF6" "chstens %d\n", saat, haefen,
              geraeumt ? " (B\xE4ume und Felsen ger\xE4umt)" : "", LHAFEN_MAX);
  if (frei != nullptr) {
    const bool abgelehnt = Setze(TYP_LHAFEN, frei) == nullptr;
    // A right click on the minimap (100 x 100 pixels for the map) centres the view of a
    // 1024 x 768 window on the field (i, j) under the pixel, as the display reckons it; the site's
    // anchor then lies at 50 (dx + dy), 50 (dy - dx) from the middle (512, 384).
    const int32_t px = std::max(1, (frei->x * 100 / karte->breite) | 1);
    const int32_t py = std::max(1, (frei->y * 100 / karte->hoehe) | 1);
    const int32_t i = static_cast<int32_t>(px / (100.0 / karte->breite));
    const int32_t j = static_cast<int32_t>(py * (1.0 / ((1.0 / karte->hoehe) * 100.0)));
    const int32_t dx = frei->x - i, dy = frei->y - j;
    std::printf("freier Platz (%d, %d, %d): %s; Minikarte %d %d, Bildpunkt %d %d\n", frei->x, frei->y,
                frei->z, abgelehnt ? "abgelehnt" : "gebaut", px, py, 512 + 50 * (dx + dy),
                384 + 50 * (dy - dx));
  } else {
    std::printf("kein freier Platz mehr: das Land ist voll\n");
  }
  if (!spielstand->SpeichereNach(name)) {
    std::printf("nicht gespeichert\n");
    return Ende(1);
  }
  std::printf("gespeichert: Spielstaende/%s\n", name.c_str());
  return Ende(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "Aufruf: tb_haefenstand <Ordner> zaehle <Saat> | <Ordner> baue|pruefe <Saat> <Name>\n");
    return 2;
  }
  const std::string art = argv[2];
  const auto saat = static_cast<unsigned int>(std::strtoul(argv[3], nullptr, 10));
  if (!StarteSpielIn(argv[1], saat, GroessteWelt())) return 2;
  if (art == "zaehle") return Zaehle(saat);
  if (art == "baue" && argc >= 5) return Baue(saat, argv[4]);
  if (art == "pruefe" && argc >= 5) {
    const bool geladen = spielstand->LadeVon(argv[4]);
    std::printf("%s: %s, %d Luftschiffh\xE4" "fen\n", argv[4], geladen ? "geladen" : "nicht geladen",
                objektliste->ZaehleTyp(TYP_LHAFEN));
    return Ende(geladen ? 0 : 1);
  }
  return Ende(2);
}
