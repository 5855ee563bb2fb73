#include "hilfe/zufallsspieler.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/wegsuche.h"
#include "economy/aufzug.h"
#include "economy/bahnhof.h"
#include "economy/lhafen.h"
#include "hilfe/durchspiel.h"

namespace {

std::string Text(POSITION p) { return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z); }

// The player's actions, and how often each is picked (out of their sum).
enum AKTION : int32_t {
  BAUE_BAHNHOF,
  BRUECKE,
  UFER,
  ABRISS,
  WIEDERAUFBAU,
  BAUE_HAFEN,
  BAUE_AUFZUG,
  BAUE_ANDERES,
  BAUE_HQ,
  TRANSPORT,
  STRASSE,
  AKTIONEN
};
const int32_t GEWICHT[AKTIONEN] = {12, 20, 20, 8, 6, 6, 4, 5, 3, 8, 8};

// What else the player builds, through its catalogue; what has transport settings.
const std::vector<int32_t> ANDERE = {TYP_HOLZF, TYP_STEINMTZ, TYP_SAEGE,   TYP_ZEITKR, TYP_MINEL,
                                     TYP_MINEM, TYP_MINEG,    TYP_KASERNE, TYP_KATA,   TYP_MUNZPR};
const std::vector<int32_t> STATIONEN = {TYP_BAHNHOF, TYP_LHAFEN, TYP_AUFZUG};

int32_t Summe() {
  int32_t summe = 0;
  for (int32_t g : GEWICHT) summe += g;
  return summe;
}
// In how many directions a bridge can leave the field.
int32_t Richtungen(POSITION p) {
  int32_t n = 0;
  for (int32_t maske = karte->SucheBrueckenziele(p) & 0xF; maske != 0; maske &= maske - 1) ++n;
  return n;
}

// Every field of the map where the test holds.
template <class TEST>
std::vector<POSITION> Felder(TEST&& test) {
  std::vector<POSITION> felder;
  for (int32_t z = 0; z < karte->anzahlEbenen; ++z)
    for (int32_t y = 0; y < karte->hoehe; ++y)
      for (int32_t x = 0; x < karte->breite; ++x)
        if (test(POSITION(x, y, z))) felder.push_back(POSITION(x, y, z));
  return felder;
}
// The site is free as the build cursor's markers show it: land without road or building,
// and no tree, rock or settler on any of its fields.
bool IstFrei(POSITION anker, POSITION groesse) {
  if (!karte->IstFrei(anker, groesse) || karte->GibFeld(anker).IstStrasse()) return false;
  const ORT unten(anker.x, anker.y, anker.z), oben(anker.x + groesse.x - 0.1, anker.y + groesse.y - 0.1, anker.z);
  return !objektliste->FindeInBereich(-1, unten, oben, nullptr, false);
}
// Free sites for the footprint (on an island with a headquarters) where the test holds.
template <class TEST>
std::vector<POSITION> Bauplaetze(POSITION groesse, bool mitHQ, TEST&& test) {
  return Felder([&](POSITION p) {
    return karte->GibFeld(p).IstLand() && (!mitHQ || GibHauptquartier(p)) && test(p) && IstFrei(p, groesse);
  });
}
std::vector<POSITION> Bauplaetze(POSITION groesse, bool mitHQ = true) {
  return Bauplaetze(groesse, mitHQ, [](POSITION) { return true; });
}
bool IstHimmel(POSITION p) { return karte->IstGueltig(p) && !karte->GibFeld(p).IstLand(); }
bool UferMoeglich(POSITION p) {
  POSITION land;
  return karte->SucheUferfeld(p, land) && GibHauptquartier(land);
}
// A field with sky beside it (a bridge can leave only there).
bool AmHimmel(POSITION p) {
  for (int32_t r = 0; r < 4; ++r)
    if (IstHimmel(p + RICHTUNGEN[r])) return true;
  return false;
}

// Goods only change what can be paid and how much is carried, not what can be built or
// which vehicles run: every headquarters gets enough building goods for the next action,
// so that the player's sites and shores are not refused for an empty stock (which would
// leave the rules of placement untried), and a station, lift or port holds a load of each
// good it exports, which its carriers would bring from the headquarters in time, so that
// trains and airships run within the few frames the player plays.
void GibWaren() {
  for (BASISOBJEKT* hq : Objekte(TYP_HAUPTQ))
    for (int32_t ware : {MUENZE, HOLZ, BRETT, STEIN}) (*hq->GibLager())[ware] = std::max((*hq->GibLager())[ware], 50);
  for (BASISOBJEKT* o : Objekte(STATIONEN)) {
    auto* station = static_cast<BAHNHOF*>(o);
    for (int32_t ware = 1; ware < WARENANZAHL; ++ware)
      if (station->GibModus(ware) >= MODUS_BEDARF_EXPORT)
        station->lager[ware] = std::max(station->lager[ware], 2 * ANFRAGEMENGE);
  }
}

}  // namespace

std::vector<BASISOBJEKT*> Objekte(const std::vector<int32_t>& typen) {
  std::vector<BASISOBJEKT*> liste;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* o : objektliste->GibSortierteListe(z))
      if (std::find(typen.begin(), typen.end(), o->GibTyp()) != typen.end()) liste.push_back(o);
  return liste;
}
std::vector<BASISOBJEKT*> Objekte(int32_t typ) { return Objekte(std::vector<int32_t>{typ}); }

bool ZUFALLSSPIELER::BaueErstesHauptquartier() {
  for (int i = 0; i < 20 && Objekte(TYP_HAUPTQ).empty(); ++i) Tue(BAUE_HQ);
  return !Objekte(TYP_HAUPTQ).empty();
}

void ZUFALLSSPIELER::Spiele() {
  int32_t wurf = Zahl(0, Summe() - 1);
  int32_t aktion = 0;
  while (wurf >= GEWICHT[aktion]) wurf -= GEWICHT[aktion++];
  Tue(aktion);
  spiel.Laufe(Zahl(1, 25));
}

std::string ZUFALLSSPIELER::Tagebuch() const {
  std::ostringstream s;
  const size_t ab = tagebuch.size() > 40 ? tagebuch.size() - 40 : 0;
  for (size_t i = ab; i < tagebuch.size(); ++i) s << "\n  " << tagebuch[i];
  return s.str();
}

size_t ZUFALLSSPIELER::Gewichtet(const std::vector<int32_t>& gewichte) {
  return std::discrete_distribution<size_t>(gewichte.begin(), gewichte.end())(zufall);
}

int32_t ZUFALLSSPIELER::Zahl(int32_t von, int32_t bis) {
  return std::uniform_int_distribution<int32_t>(von, bis)(zufall);
}

template <class T>
const T& ZUFALLSSPIELER::Eins(const std::vector<T>& liste) {
  return liste[static_cast<size_t>(Zahl(0, static_cast<int32_t>(liste.size()) - 1))];
}

void ZUFALLSSPIELER::Notiere(const std::string& was) {
  tagebuch.push_back("Schritt " + std::to_string(tagebuch.size()) + " (Durchlauf " +
                     std::to_string(spiel.durchlaeufe) + "): " + was);
}

bool ZUFALLSSPIELER::Baue(int32_t typ, POSITION feld) {
  const bool steht = spiel.VersucheBau(typ, feld);
  Notiere(std::string(GibKlassenname(typ)) + " auf " + Text(feld) + (steht ? "" : " abgelehnt"));
  gebaut += steht;
  return steht;
}

void ZUFALLSSPIELER::Tue(int32_t aktion) {
  GibWaren();
  switch (aktion) {
    case BAUE_BAHNHOF: {
      // A site with bridges in more directions is picked more often.
      const auto felder =
          Bauplaetze(POSITION(1, 1, 0), true, [](POSITION p) { return AmHimmel(p) && IstBrueckenstandort(p); });
      if (felder.empty()) break;
      std::vector<int32_t> gewichte;
      for (POSITION p : felder) gewichte.push_back(Richtungen(p) * Richtungen(p));
      const POSITION feld = felder[Gewichtet(gewichte)];
      Baue(TYP_BAHNHOF, feld);
      break;
    }
    case BRUECKE: {
      // The player builds hubs: a station whose bridge menu offers more, and that has more
      // bridges already, is picked more often (one that offers none now and then too).
      const auto stationen = Objekte(TYP_BAHNHOF);
      if (stationen.empty()) break;
      std::vector<int32_t> gewichte;
      for (BASISOBJEKT* o : stationen) {
        const int32_t n = static_cast<int32_t>(static_cast<BAHNHOF*>(o)->GibVerbundene().size());
        gewichte.push_back(Richtungen(o->GibFeld()) * (1 + n) * (1 + n) + 1);
      }
      const POSITION station = stationen[Gewichtet(gewichte)]->GibFeld();
      const std::vector<int32_t> richtungen = spiel.OeffneBrueckenmenue(station);
      if (richtungen.empty()) {
        Notiere("Brueckenmenue von " + Text(station) + " ohne Richtung");
        spiel.SchliessePanels();
        break;
      }
      const int32_t r = Eins(richtungen);
      spiel.DrueckeKnopf(BRUECKE_NORDEN + r);
      ++bruecken;
      Notiere("Bruecke von " + Text(station) + " Richtung " + std::to_string(r));
      break;
    }
    case UFER: {
      // Where the marker shows that a shore can go: most often a bridge field (the end of
      // a bridge takes it), else the sky beside a station, else any.
      const int32_t art = Zahl(0, 9);
      std::vector<POSITION> felder;
      if (art < 5) felder = Felder([](POSITION p) { return karte->GibFeld(p).IstBruecke() && UferMoeglich(p); });
      if (felder.empty() && art < 8) {
        for (BASISOBJEKT* o : Objekte(STATIONEN))
          for (int32_t r = 0; r < 4; ++r) {
            const POSITION n = o->GibFeld() + RICHTUNGEN[r];
            if (IstHimmel(n) && UferMoeglich(n)) felder.push_back(n);
          }
      }
      if (felder.empty()) felder = Felder(UferMoeglich);
      if (felder.empty()) break;
      const POSITION feld = Eins(felder);
      const bool bruecke = karte->GibFeld(feld).IstBruecke();
      spiel.Werkzeug(BAU_UFER, feld);
      const bool land = karte->GibFeld(feld).IstLand();
      ufer += land;
      Notiere(std::string("Ufer auf ") + (bruecke ? "Brueckenfeld " : "") + Text(feld) + (land ? "" : " abgelehnt"));
      break;
    }
    case ABRISS: {
      const int32_t art = Zahl(0, 9);
      const std::vector<BASISOBJEKT*> ziele = art < 5   ? Objekte(TYP_BAHNHOF)
                                              : art < 7 ? Objekte(TYP_LHAFEN)
                                              : art < 8 ? Objekte(TYP_AUFZUG)
                                                        : Objekte(ANDERE);
      if (ziele.empty()) break;
      BASISOBJEKT* ziel = Eins(ziele);
      const POSITION feld = ziel->GibFeld();
      const int32_t zielTyp = ziel->GibTyp();
      spiel.Werkzeug(BAU_ABRISS, feld);
      const BASISOBJEKT* da = karte->GibFeld(feld).objekt;
      const bool weg = !da || da->GibTyp() != zielTyp;
      if (weg) {
        ++abgerissen;
        leer.push_back({zielTyp, feld});
      }
      Notiere(std::string(GibKlassenname(zielTyp)) + " auf " + Text(feld) + (weg ? " abgerissen" : " steht noch"));
      break;
    }
    case WIEDERAUFBAU: {
      if (leer.empty()) break;
      const size_t i = static_cast<size_t>(Zahl(0, static_cast<int32_t>(leer.size()) - 1));
      const auto [typ, feld] = leer[i];
      leer.erase(leer.begin() + static_cast<std::ptrdiff_t>(i));
      Baue(typ, feld);
      break;
    }
    case BAUE_HAFEN: {
      const auto felder = Bauplaetze(GibTypdaten(TYP_LHAFEN).groesse, Zahl(0, 3) > 0);
      if (!felder.empty()) Baue(TYP_LHAFEN, Eins(felder));
      break;
    }
    case BAUE_AUFZUG: {
      const auto felder = Bauplaetze(GibTypdaten(TYP_AUFZUG).groesse, true, IstAufzugstandort);
      if (!felder.empty()) Baue(TYP_AUFZUG, Eins(felder));
      break;
    }
    case BAUE_ANDERES: {
      const int32_t typ = Eins(ANDERE);
      const auto felder = Bauplaetze(GibTypdaten(typ).groesse);
      if (!felder.empty()) Baue(typ, Eins(felder));
      break;
    }
    case BAUE_HQ: {
      // An island from which bridges leave in more directions is picked more often.
      const auto felder = Bauplaetze(GibTypdaten(TYP_HAUPTQ).groesse, false, IstHauptquartierFrei);
      if (felder.empty()) break;
      std::map<const INSEL*, int32_t> meiste;
      for (POSITION p : Felder([](POSITION p) { return karte->GibFeld(p).IstLand() && AmHimmel(p); }))
        meiste[karte->GibInsel(p)] = std::max(meiste[karte->GibInsel(p)], Richtungen(p));
      std::vector<int32_t> gewichte;
      for (POSITION p : felder) gewichte.push_back(1 + 10 * meiste[karte->GibInsel(p)] * meiste[karte->GibInsel(p)]);
      Baue(TYP_HAUPTQ, felder[Gewichtet(gewichte)]);
      break;
    }
    case TRANSPORT: {
      const std::vector<BASISOBJEKT*> stationen = Objekte(STATIONEN);
      if (stationen.empty()) break;
      // Mostly a good the headquarters holds, imported or exported, so that trains and
      // airships run; now and then any good and any mode.
      const POSITION feld = Eins(stationen)->GibFeld();
      const bool gezielt = Zahl(0, 3) > 0;
      const int32_t ware = gezielt ? Eins(std::vector<int32_t>{HOLZ, BRETT, MUENZE, STEIN, ZALP_WARE, BROT})
                                   : Zahl(1, WARENANZAHL - 1);
      const int32_t modus = gezielt ? Eins(std::vector<int32_t>{MODUS_IMMER_IMPORT, MODUS_BEDARF_IMPORT,
                                                                MODUS_BEDARF_EXPORT, MODUS_IMMER_EXPORT})
                                    : Zahl(0, MODUS_ANZAHL - 1);
      spiel.StelleTransportEin(feld, {{ware, modus}});
      Notiere("Transport " + Text(feld) + " Ware " + std::to_string(ware) + " Modus " + std::to_string(modus));
      // A port trades with every other: the player sets one of them the other way.
      const auto haefen = Objekte(TYP_LHAFEN);
      if (gezielt && karte->GibFeld(feld).objekt && karte->GibFeld(feld).objekt->GibTyp() == TYP_LHAFEN &&
          haefen.size() > 1) {
        const POSITION anderer = Eins(haefen)->GibFeld();
        if (!(anderer == feld)) {
          spiel.StelleTransportEin(anderer, {{ware, MODUS_IMMER_EXPORT - modus}});
          Notiere("Transport " + Text(anderer) + " Ware " + std::to_string(ware) + " Modus " +
                  std::to_string(MODUS_IMMER_EXPORT - modus));
        }
      }
      break;
    }
    case STRASSE: {
      // A road from the island's headquarters to one of its buildings, along a land path,
      // laid field by field with the road tool.
      std::vector<int32_t> typen = STATIONEN;
      typen.insert(typen.end(), ANDERE.begin(), ANDERE.end());
      const std::vector<BASISOBJEKT*> ziele = Objekte(typen);
      if (ziele.empty()) break;
      const POSITION ziel = Eins(ziele)->GibFeld();
      const BASISOBJEKT* hq = GibHauptquartier(ziel);
      if (!hq) break;
      const WEG weg = FindeWeg(hq->GibFeld(), ziel, WEGREGEL::LAND, 200);
      int32_t gelegt = 0;
      for (size_t i = 1; i + 1 < weg.size(); ++i) {
        const FELD& f = karte->GibFeld(weg[i]);
        if (f.IstStrasse() || f.IstBelegt() || !f.IstLand()) continue;
        if (!spiel.Werkzeug(BAU_STRASSE, weg[i])) break;
        gelegt += karte->GibFeld(weg[i]).IstStrasse();
      }
      Notiere("Strasse zu " + Text(ziel) + ": " + std::to_string(gelegt) + " Felder");
      break;
    }
    default:
      break;
  }
}
