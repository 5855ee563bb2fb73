#include "hilfe/durchspiel.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/globale.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "economy/bahnhof.h"
#include "economy/hauptq.h"
#include "economy/minel.h"
#include "economy/prodgeb.h"
#include "hilfe/buch.h"
#include "hilfe/spiel.h"
#include "hilfe/starter.h"
#include "hilfe/transport.h"
#include "hilfe/wirtschaft.h"
#include "launcher/menue.h"
#include "launcher/optionen.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "launcher/tasten.h"
#include "menus/baumenue.h"
#include "menus/menu.h"
#include "menus/menueliste.h"
#include "platform/uhr.h"
#include "savegame/spielstand.h"
#include "strategy/ausbildungsmenu.h"
#include "strategy/schlachtmenu.h"
#include "strategy/weltkarte.h"

namespace {

// --- where the player clicks: every button by its panel and tooltip title ---

MENU_HAUPT* Hauptmenue() { return menueliste ? menueliste->hauptmenue : nullptr; }

template <class PANEL>
MENU_HAUPT* Offen() {
  if (!menueliste) return nullptr;
  for (MENU* m : menueliste->GibMenues())
    if (auto* p = dynamic_cast<PANEL*>(m)) return p;
  return nullptr;
}

MENU_HAUPT* Ausbildung() { return weltkarte ? weltkarte->ausbildungsmenu : nullptr; }

// The menu of a building, the top-most open one (station and bridge menus).
MENU_HAUPT* Gebaeudemenue() {
  if (!menueliste) return nullptr;
  for (auto m = menueliste->GibMenues().rbegin(); m != menueliste->GibMenues().rend(); ++m)
    if (auto* p = dynamic_cast<MENU_HAUPT*>(*m); p && p->GibGebaeude()) return p;
  return nullptr;
}

struct KNOPFZEILE {
  KNOPF knopf;
  MENU_HAUPT* (*panel)();
  const char* titel;
};

const KNOPFZEILE KNOEPFE[] = {
    {HAUPT_BAUMENUE, Hauptmenue, "Baumen\xFC"},
    {HAUPT_WELTKARTE, Hauptmenue, "Auf die Weltkarte schalten"},
    {HAUPT_SPEICHERN, Hauptmenue, "Spielstand speichern"},
    {BAU_STRASSE, Offen<MENU_INFRABAU>, "Stra\xDF" "enbau"},
    {BAU_KRAFTWERKE, Offen<MENU_INFRABAU>, "Kraftwerke"},
    {BAU_BAUINDUSTRIE, Offen<MENU_INFRABAU>, "Bauindustrie"},
    {BAU_INFRASTRUKTUR, Offen<MENU_INFRABAU>, "Infrastruktur"},
    {BAU_DIVERS, Offen<MENU_INFRABAU>, "Divers"},
    {BAU_MONTAN, Offen<MENU_INFRABAU>, "Montanindustrie"},
    {BAU_SCHWERINDUSTRIE, Offen<MENU_INFRABAU>, "Schwerindustrie"},
    {KATALOG_HAUPTQUARTIER, Offen<MENU_BAUKATALOG>, "Hauptquartier"},
    {KATALOG_ZEITKRAFTWERK, Offen<MENU_BAUKATALOG>, "Zeitkraftwerk"},
    {KATALOG_HOLZFAELLER, Offen<MENU_BAUKATALOG>, "Holzf\xE4ller"},
    {KATALOG_SAEGEWERK, Offen<MENU_BAUKATALOG>, "Saegewerk"},
    {KATALOG_STEINMETZ, Offen<MENU_BAUKATALOG>, "Steinmetz"},
    {KATALOG_BAHNHOF, Offen<MENU_BAUKATALOG>, "Bahnhof"},
    {KATALOG_DEPOT, Offen<MENU_BAUKATALOG>, "Depot"},
    {KATALOG_KATAPULT, Offen<MENU_BAUKATALOG>, "Katapult"},
    {KATALOG_KLEINE_MINE, Offen<MENU_BAUKATALOG>, "Kleine Mine"},
    {KATALOG_MITTLERE_MINE, Offen<MENU_BAUKATALOG>, "Mittlere Mine"},
    {KATALOG_GROSSE_MINE, Offen<MENU_BAUKATALOG>, "Gro\xDF" "e Mine"},
    {KATALOG_MUENZPRAEGEREI, Offen<MENU_BAUKATALOG>, "M\xFCnzpr\xE4gerei"},
    {AUSBILDUNG_ARTILLERIE, Ausbildung, "Artillerie ausbilden"},
    {AUSBILDUNG_PANZER, Ausbildung, "Panzertruppe ausbilden"},
    {AUSBILDUNG_INFANTERIE, Ausbildung, "Infanteristen ausbilden"},
    {AUSBILDUNG_SCHLIESSEN, Ausbildung, "Schliessen"},
    {BAHNHOF_BRUECKENBAU, Gebaeudemenue, "Brueckenbau"},
    {BAHNHOF_TRANSPORT, Gebaeudemenue, "Transporteinstellungen"},
    {BRUECKE_NORDEN, Gebaeudemenue, "Eine Br\xFC" "cke Richtung Norden bauen"},
    {BRUECKE_OSTEN, Gebaeudemenue, "Eine Br\xFC" "cke Richtung Osten bauen"},
    {BRUECKE_SUEDEN, Gebaeudemenue, "Eine Br\xFC" "cke Richtung S\xFC" "den bauen"},
    {BRUECKE_WESTEN, Gebaeudemenue, "Eine Br\xFC" "cke Richtung Westen bauen"},
    {MINE_KOHLE, Gebaeudemenue, "Kohle abbauen"},
    {MINE_STEIN, Gebaeudemenue, "Stein abbauen"},
    {MINE_GOLD, Gebaeudemenue, "Gold abbauen"},
    {BAU_ABRISS, Offen<MENU_INFRABAU>, "Abreissen"},
    {BAU_UFER, Offen<MENU_INFRABAU>, "Ufererweiterung"},
    {KATALOG_AUFZUG, Offen<MENU_BAUKATALOG>, "Aufzug"},
    {KATALOG_LUFTSCHIFFHAFEN, Offen<MENU_BAUKATALOG>, "Luftschiffhafen"},
};
static_assert(std::size(KNOEPFE) == KNOPF_ANZAHL, "every button has its row");

// The way to each building: the build menu's category, then the catalogue's button.
struct BAUWEG {
  int32_t typ;
  KNOPF kategorie, eintrag;
};
const BAUWEG BAUWEGE[] = {
    {TYP_HAUPTQ, BAU_DIVERS, KATALOG_HAUPTQUARTIER},
    {TYP_ZEITKR, BAU_KRAFTWERKE, KATALOG_ZEITKRAFTWERK},
    {TYP_HOLZF, BAU_BAUINDUSTRIE, KATALOG_HOLZFAELLER},
    {TYP_SAEGE, BAU_BAUINDUSTRIE, KATALOG_SAEGEWERK},
    {TYP_STEINMTZ, BAU_BAUINDUSTRIE, KATALOG_STEINMETZ},
    {TYP_BAHNHOF, BAU_INFRASTRUKTUR, KATALOG_BAHNHOF},
    {TYP_AUFZUG, BAU_INFRASTRUKTUR, KATALOG_AUFZUG},
    {TYP_LHAFEN, BAU_INFRASTRUKTUR, KATALOG_LUFTSCHIFFHAFEN},
    {TYP_KASERNE, BAU_DIVERS, KATALOG_DEPOT},
    {TYP_KATA, BAU_DIVERS, KATALOG_KATAPULT},
    {TYP_MINEL, BAU_MONTAN, KATALOG_KLEINE_MINE},
    {TYP_MINEM, BAU_MONTAN, KATALOG_MITTLERE_MINE},
    {TYP_MINEG, BAU_MONTAN, KATALOG_GROSSE_MINE},
    {TYP_MUNZPR, BAU_SCHWERINDUSTRIE, KATALOG_MUENZPRAEGEREI},
};

// The order panel's arrows: button 1 + 4 * row + i, rows artillery, tanks, infantry; i = 2
// adds ten, i = 3 adds one. Button 0 confirms.
constexpr int32_t ORDER_BESTAETIGEN = 0;
int32_t Pfeil(int32_t reihe, bool zehn) { return 1 + 4 * reihe + (zehn ? 2 : 3); }

POSITION Mitte(const MENU& panel, const MENU_TEXT& taste) {
  return POSITION(panel.rechteck.x + taste.rechteck.x + taste.rechteck.w / 2,
                  panel.rechteck.y + taste.rechteck.y + taste.rechteck.h / 2, 0);
}
POSITION Mitte(const MENU_TEXT& taste) {
  return POSITION(taste.rechteck.x + taste.rechteck.w / 2, taste.rechteck.y + taste.rechteck.h / 2, 0);
}

// The launcher's control of the class, as the start screen built it.
template <class T>
Tasten::Taste* Steuer() {
  for (Tasten::Taste* t : Starter::tastenliste)
    if (dynamic_cast<T*>(t)) return t;
  return nullptr;
}
template <class T>
bool KlickeImStarter() {
  Tasten::Taste* t = Steuer<T>();
  if (!t) return false;
  ::Klicke(t->x + t->breite / 2, t->y + t->hoehe / 2);
  Starter::BearbeiteEreignisse();
  return true;
}

// Where the pointer rests between clicks: over the minimap, which never scrolls the view.
const POSITION RUHEPLATZ(50, 50, 0);

// The screen point at the centre of the field for the view offset.
POSITION Bildpunkt(POSITION feld) {
  return POSITION(50 * (feld.x + feld.y) - anzeige->ansicht.x, 50 * (feld.y - feld.x) - anzeige->ansicht.y, 0);
}

// Within the island view, away from the panels on the left and the scrolling edges.
bool ImSicherenBereich(POSITION p) {
  const int32_t w = spielstand ? spielstand->AufloesungX : 800;
  const int32_t h = spielstand ? spielstand->AufloesungY : 600;
  return p.x >= 330 && p.x <= w - w / 10 - 20 && p.y >= h / 14 + 20 && p.y <= h - 130;
}

bool DateiDa(const std::string& pfad) { return std::filesystem::exists(pfad); }

std::string Text(const WARENMENGE& m) {
  std::ostringstream s;
  for (int32_t w = 1; w < WARENANZAHL; ++w)
    if (m[w] != 0) s << " " << w << ":" << m[w];
  return s.str();
}

}  // namespace

DURCHSPIEL::DURCHSPIEL() = default;

DURCHSPIEL::~DURCHSPIEL() {
  RaeumeStarterAuf();
  RaeumeSpielAuf();
}

bool DURCHSPIEL::Fehler(const std::string& text) {
  if (fehler.empty()) fehler = text;
  return false;
}

// --- the launcher ---

void DURCHSPIEL::LegeSpielordnerAn() { KopiereSpielordner(); }

bool DURCHSPIEL::StarteUeberStarter(const STARTWAHL& wahl) {
  gestarteteProgramme.clear();
  Starter::uebergabe = MerkeUebergabe;
  Starter::ErzeugeStarterObjekte();
  Starter::baueMenue();
  starterLaeuft = true;
  // The world's three options, each by its row (0, 1, 2).
  bool (*const welt[])() = {KlickeImStarter<Tasten::KarteKlein>, KlickeImStarter<Tasten::KarteMittel>,
                            KlickeImStarter<Tasten::KarteGross>};
  bool (*const inseln[])() = {KlickeImStarter<Tasten::InselKlein>, KlickeImStarter<Tasten::InselMittel>,
                              KlickeImStarter<Tasten::InselGross>};
  bool (*const rohstoffe[])() = {KlickeImStarter<Tasten::RohstoffWenig>, KlickeImStarter<Tasten::RohstoffMittel>,
                                 KlickeImStarter<Tasten::RohstoffViel>};
  const auto Zeile = [](int32_t i) { return static_cast<size_t>(std::clamp(i, 0, 2)); };
  bool geklickt = welt[Zeile(wahl.welt)]() && inseln[Zeile(wahl.inseln)]() &&
                  rohstoffe[Zeile(wahl.rohstoffe)]() && KlickeImStarter<Tasten::AuflMittel>() &&
                  KlickeImStarter<Tasten::Farb32>() && KlickeImStarter<Tasten::Fenster>() &&
                  KlickeImStarter<Tasten::AlphaAus>() && KlickeImStarter<Tasten::HimmelMittel>();
  geklickt = geklickt && (wahl.schwereGegner ? KlickeImStarter<Tasten::FeindSchwer>()
                                             : KlickeImStarter<Tasten::FeindLeicht>());
  for (char c : wahl.name) TippeTaste(static_cast<SDLKey>(c));
  geklickt = geklickt && KlickeImStarter<Tasten::Starten>();
  const bool uebergeben = gestarteteProgramme == std::vector<std::string>{"TB"} && Starter::beenden;
  RaeumeStarterAuf();
  if (!geklickt) return Fehler("Ein Knopf des Starters fehlt");
  if (!uebergeben) return Fehler("Der Starter hat das Spiel nicht gestartet");
  return true;
}

void DURCHSPIEL::StarteSpiel(unsigned int saat) {
  SetzeKuenstlicheUhr(10000);
  SetzeHauptschleifeZurueck();
  beenden = spielende = zumStarter = spielpause = false;
  STRATMOD::provinztakt = 0;  // as in a program just started
  ErzeugeGlobaleObjekte();
  spielLaeuft = true;
  ::StarteSpiel(saat);
  durchlaeufe = 0;
}

void DURCHSPIEL::RaeumeSpielAuf() {
  if (!spielLaeuft) return;
  buch.reset();
  hq = nullptr;
  ZerstoereGlobaleObjekte();
  SDL_Quit();
  spielLaeuft = false;
}

void DURCHSPIEL::StarteStarterWieder() {
  Starter::ErzeugeStarterObjekte();
  Starter::baueMenue();
  starterLaeuft = true;
}

void DURCHSPIEL::RaeumeStarterAuf() {
  if (!starterLaeuft) return;
  Starter::ZerstoereStarterObjekte();
  starterLaeuft = false;
}

// --- input ---

void DURCHSPIEL::Laufe(int n) {
  for (int i = 0; i < n; ++i) {
    StelleUhrVor(20);
    if (!Durchlauf()) return;
    ++durchlaeufe;
    if (nachDurchlauf) nachDurchlauf();
    if (!buch) continue;
    ++buch->bild;
    buch->Beobachte();
    const WARENMENGE da = BUCH::Zaehle(), erwartet = buch->Erwartet();
    if (!(da == erwartet))
      Fehler("Waren nach Durchlauf " + std::to_string(durchlaeufe) + ":" + Text(da) + " statt" +
             Text(erwartet));
  }
}

void DURCHSPIEL::Klicke(POSITION punkt, int knopf) {
  KlickeMaus(punkt.x, punkt.y, knopf);
  BewegeMaus(RUHEPLATZ.x, RUHEPLATZ.y);
  Laufe(1);
}

void DURCHSPIEL::Druecke(SDLKey taste) {
  DrueckeTaste(taste);
  Laufe(1);
}

void DURCHSPIEL::SchliessePanels() {
  // A right click closes every panel but the main menu; only when there was none to close
  // would it move the view.
  if (menueliste->GibMenues().size() > 1) Klicke(RUHEPLATZ, SDL_BUTTON_RIGHT);
}

MENU* DURCHSPIEL::OffenesPanel(int32_t knopf) { return KNOEPFE[knopf].panel(); }

bool DURCHSPIEL::DrueckeKnopf(int32_t knopf) {
  const KNOPFZEILE& zeile = KNOEPFE[knopf];
  MENU_HAUPT* panel = zeile.panel();
  if (!panel) return Fehler(std::string("Kein Panel offen fuer \"") + zeile.titel + "\"");
  for (const MENU_TEXT& t : panel->tasten)
    if (!t.zeilen.empty() && t.zeilen[0] == zeile.titel) {
      Klicke(Mitte(*panel, t));
      return true;
    }
  return Fehler(std::string("Kein Knopf \"") + zeile.titel + "\"");
}

POSITION DURCHSPIEL::ZeigeFeld(POSITION feld) {
  for (int i = 0; i < 4 && anzeige->ansicht.z != feld.z; ++i)
    Druecke(anzeige->ansicht.z < feld.z ? SDLK_PAGEUP : SDLK_PAGEDOWN);
  POSITION punkt = Bildpunkt(feld);
  if (ImSicherenBereich(punkt)) return punkt;
  // The minimap shows the whole layer in 100 x 100 pixels; a click there centres the view
  // on the field. The first right click only closes the open panels, if there are any.
  const POSITION klein(static_cast<int32_t>((feld.x + 0.5) * 100.0 / karte->breite),
                       static_cast<int32_t>((feld.y + 0.5) * 100.0 / karte->hoehe), 0);
  for (int i = 0; i < 2 && !ImSicherenBereich(punkt); ++i) {
    Klicke(klein, SDL_BUTTON_RIGHT);
    punkt = Bildpunkt(feld);
  }
  return punkt;
}

// --- the economy ---

namespace {

// Whether the field lies in the footprint at the anchor.
bool Enthaelt(POSITION anker, POSITION groesse, POSITION p) {
  return p.z == anker.z && p.x >= anker.x && p.x < anker.x + groesse.x && p.y >= anker.y &&
         p.y < anker.y + groesse.y;
}

bool Unter(const std::vector<POSITION>& felder, POSITION p) {
  return std::find(felder.begin(), felder.end(), p) != felder.end();
}

// A place for a building of the type on the island of `nahe`, within `weite` fields of
// it: free land without road, none of the fields planned already (`belegt` for buildings,
// `strassen` for roads), where `passt` holds, reached from `nahe` by a land path of at most
// 16 steps that crosses no building's field. x = -1 when none; the path in `weg`.
template <class PASST>
POSITION SuchePlatz(POSITION nahe, int32_t typ, PASST&& passt, int32_t weite,
                    const std::vector<POSITION>& belegt, const std::vector<POSITION>& strassen, WEG& weg) {
  const POSITION groesse = GibTypdaten(typ).groesse;
  const INSEL* insel = karte->GibInsel(nahe);
  for (int32_t r = 2; r <= weite; ++r)
    for (int32_t dy = -r; dy <= r; ++dy)
      for (int32_t dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const POSITION p(nahe.x + dx, nahe.y + dy, nahe.z);
        if (!IstBauplatz(p, groesse) || karte->GibInsel(p) != insel) continue;
        bool frei = true;
        for (int32_t i = 0; i < groesse.x && frei; ++i)
          for (int32_t j = 0; j < groesse.y && frei; ++j) {
            const POSITION f(p.x + i, p.y + j, p.z);
            frei = !karte->GibFeld(f).IstStrasse() && !Unter(belegt, f) && !Unter(strassen, f);
          }
        if (!frei || !passt(p)) continue;
        weg = FindeWeg(nahe, p, WEGREGEL::LAND, 200);
        if (weg.size() < 2 || weg.size() > 17) continue;
        for (size_t i = 1; i + 1 < weg.size(); ++i)
          frei = frei && !Enthaelt(p, groesse, weg[i]) && !Unter(belegt, weg[i]);
        if (frei) return p;
      }
  return POSITION(-1, 0, 0);
}

// The buildings of the settlement after the headquarters, in the order they are set down,
// with what each needs near it.
struct SIEDLUNGSTEIL {
  int32_t typ;
  POSITION SIEDLUNGSPLAN::*anker;
  int32_t rohstoff, noetig;
};
const SIEDLUNGSTEIL TEILE[] = {
    {TYP_STEINMTZ, &SIEDLUNGSPLAN::steinmetz, TYP_FELS, 2},
    {TYP_ZEITKR, &SIEDLUNGSPLAN::kraftwerk, 0, 0},
    {TYP_HOLZF, &SIEDLUNGSPLAN::holzf, TYP_BAUM, 5},
    {TYP_SAEGE, &SIEDLUNGSPLAN::saege, 0, 0},
};

}  // namespace

namespace {

// The far end of the bridge from the station in the direction: the first land field.
POSITION Brueckenende(POSITION station, int32_t richtung) {
  POSITION t = station + RICHTUNGEN[richtung];
  while (karte->IstGueltig(t) && !karte->GibFeld(t).IstLand()) t += RICHTUNGEN[richtung];
  return t;
}

void Belege(std::vector<POSITION>& belegt, POSITION anker, int32_t typ) {
  const POSITION g = GibTypdaten(typ).groesse;
  for (int32_t i = 0; i < g.x; ++i)
    for (int32_t j = 0; j < g.y; ++j) belegt.push_back(POSITION(anker.x + i, anker.y + j, anker.z));
}

// A station on the coast of the settlement's island from which a bridge of at least two
// fields reaches another island, and a place for a second headquarters there, near the
// bridge's far end.
bool PlaneBruecke(SIEDLUNGSPLAN& plan, std::vector<POSITION>& belegt) {
  WEG weg;
  int32_t richtung = -1;
  const POSITION s = SuchePlatz(plan.hq, TYP_BAHNHOF, [&](POSITION q) {
    const int32_t maske = karte->SucheBrueckenziele(q) & 0xF;
    for (int32_t r = 0; r < 4; ++r) {
      if ((maske & (1 << r)) == 0) continue;
      const POSITION t = Brueckenende(q, r);
      if (std::abs(t.x - q.x) + std::abs(t.y - q.y) < 3) continue;
      richtung = r;
      return true;
    }
    return false;
  }, 10, belegt, plan.strasse, weg);
  if (s.x < 0) return false;
  std::vector<POSITION> belegtB = belegt;
  Belege(belegtB, s, TYP_BAHNHOF);
  const POSITION t = Brueckenende(s, richtung);
  Belege(belegtB, t, TYP_BAHNHOF);
  WEG wegB;
  const POSITION hqB = SuchePlatz(t, TYP_HAUPTQ, [](POSITION) { return true; }, 6, belegtB, {}, wegB);
  if (hqB.x < 0) return false;
  plan.bahnhof = s;
  plan.richtung = richtung;
  plan.fernbahnhof = t;
  plan.hqB = hqB;
  plan.wegBahnhof.assign(weg.begin(), weg.end());
  plan.wegB.assign(wegB.begin(), wegB.end());
  belegt.swap(belegtB);
  Belege(belegt, hqB, TYP_HAUPTQ);
  return true;
}

}  // namespace

bool DURCHSPIEL::PlaneSiedlung() {
  // The first headquarters' place (top layer first) around which every building finds
  // room and a road of its own, the woodcutter and the stonemason their trees and rocks.
  for (int32_t z = karte->anzahlEbenen - 1; z >= 0; --z)
    for (int32_t y = 1; y + 2 < karte->hoehe; ++y)
      for (int32_t x = 1; x + 2 < karte->breite; ++x) {
        const POSITION h(x, y, z);
        if (!IstBauplatz(h, POSITION(2, 2, 0))) continue;
        SIEDLUNGSPLAN versuch;
        versuch.hq = h;
        std::vector<POSITION> belegt = {h, POSITION(x + 1, y, z), POSITION(x, y + 1, z), POSITION(x + 1, y + 1, z)};
        bool passt = true;
        for (const SIEDLUNGSTEIL& t : TEILE) {
          WEG weg;
          const POSITION p = SuchePlatz(h, t.typ, [&](POSITION q) { return t.noetig == 0 || ZaehleNahe(q, t.rohstoff, 4.0) >= t.noetig; }, 8, belegt, versuch.strasse, weg);
          if (p.x < 0) {
            passt = false;
            break;
          }
          versuch.*t.anker = p;
          Belege(belegt, p, t.typ);
          versuch.wege.emplace_back(weg.begin(), weg.end());
          for (size_t i = 1; i + 1 < weg.size(); ++i)
            if (!Unter(versuch.strasse, weg[i])) versuch.strasse.push_back(weg[i]);
        }
        if (!passt || !PlaneBruecke(versuch, belegt)) continue;
        versuch.gefunden = true;
        plan = versuch;
        return true;
      }
  return Fehler("Kein Platz fuer die Siedlung");
}

bool DURCHSPIEL::Baue(int32_t typ, POSITION feld) {
  if (!VersucheBau(typ, feld) && fehler.empty())
    return Fehler(std::string(GibKlassenname(typ)) + " nicht gebaut auf " + std::to_string(feld.x) + "," +
                  std::to_string(feld.y) + "," + std::to_string(feld.z));
  return fehler.empty();
}

bool DURCHSPIEL::VersucheBau(int32_t typ, POSITION feld) {
  const BAUWEG* weg = nullptr;
  for (const BAUWEG& w : BAUWEGE)
    if (w.typ == typ) weg = &w;
  if (!weg) return Fehler(std::string("Kein Weg im Baumenue zu ") + GibKlassenname(typ));
  const POSITION punkt = ZeigeFeld(feld);
  if (!ImSicherenBereich(punkt)) return Fehler("Feld nicht zu sehen");
  SchliessePanels();
  if (!DrueckeKnopf(HAUPT_BAUMENUE) || !DrueckeKnopf(weg->kategorie) || !DrueckeKnopf(weg->eintrag))
    return false;
  if (!(anzeige->BestimmeFeld(punkt) == feld)) return Fehler("Der Punkt trifft ein anderes Feld");
  Klicke(punkt);
  const BASISOBJEKT* da = karte->GibFeld(feld).objekt;
  return da && da->GibTyp() == typ;
}

bool DURCHSPIEL::LegeStrasse(const std::vector<POSITION>& felder) {
  for (const POSITION& feld : felder) {
    if (!Werkzeug(BAU_STRASSE, feld)) return false;
    if (!karte->GibFeld(feld).IstStrasse()) return Fehler("Keine Strasse gelegt");
  }
  return true;
}

bool DURCHSPIEL::Werkzeug(int32_t werkzeug, POSITION feld) {
  const int32_t gewaehlt = werkzeug == BAU_ABRISS ? MENU_INFRABAU::ABRISS
                           : werkzeug == BAU_UFER ? MENU_INFRABAU::UFER
                                                  : MENU_INFRABAU::STRASSE;
  POSITION punkt = Bildpunkt(feld);
  if (anzeige->ansicht.z != feld.z || !ImSicherenBereich(punkt)) punkt = ZeigeFeld(feld);
  if (!ImSicherenBereich(punkt)) return Fehler("Feld fuer das Werkzeug nicht zu sehen");
  auto* bau = static_cast<MENU_INFRABAU*>(Offen<MENU_INFRABAU>());
  // The build menu must be the top panel: it takes the click only then.
  if (bau && menueliste->GibMenues().back() != bau) {
    SchliessePanels();
    bau = nullptr;
  }
  if (!bau || bau->gewaehlt != gewaehlt) {
    if (!bau) SchliessePanels();
    if (!bau && !DrueckeKnopf(HAUPT_BAUMENUE)) return false;
    if (!DrueckeKnopf(werkzeug)) return false;
  }
  Klicke(punkt);
  return true;
}

std::vector<int32_t> DURCHSPIEL::OeffneBrueckenmenue(POSITION station) {
  std::vector<int32_t> richtungen;
  const POSITION punkt = ZeigeFeld(station);
  if (!ImSicherenBereich(punkt)) {
    Fehler("Bahnhof nicht zu sehen");
    return richtungen;
  }
  SchliessePanels();
  Klicke(punkt);
  if (!DrueckeKnopf(BAHNHOF_BRUECKENBAU)) return richtungen;
  MENU_HAUPT* panel = Gebaeudemenue();
  for (int32_t r = 0; panel && r < 4; ++r)
    for (const MENU_TEXT& t : panel->tasten)
      if (!t.zeilen.empty() && t.zeilen[0] == KNOEPFE[BRUECKE_NORDEN + r].titel) richtungen.push_back(r);
  return richtungen;
}

bool DURCHSPIEL::LegeWeg(const std::vector<POSITION>& weg) {
  std::vector<POSITION> strasse;
  for (size_t i = 1; i + 1 < weg.size(); ++i)
    if (!karte->GibFeld(weg[i]).IstStrasse()) strasse.push_back(weg[i]);
  return LegeStrasse(strasse);
}

bool DURCHSPIEL::BaueSiedlung() {
  if (!plan.gefunden && !PlaneSiedlung()) return false;
  if (!Baue(TYP_HAUPTQ, plan.hq)) return false;
  hq = dynamic_cast<HAUPTQ*>(karte->GibFeld(plan.hq).objekt);
  buch = std::make_unique<BUCH>(plan.hq, true);
  // Each building is set down first, then the road from the headquarters to it.
  for (size_t k = 0; k < std::size(TEILE); ++k) {
    const SIEDLUNGSTEIL& t = TEILE[k];
    if (!Baue(t.typ, plan.*t.anker) || !LegeWeg(plan.wege[k])) return false;
  }
  return true;
}

bool DURCHSPIEL::ZugAufDerBruecke() const {
  for (ZUG* zug : AlleZuege())
    if (karte->GibFeld(zug->GibFeld()).IstBruecke()) return true;
  return false;
}

bool DURCHSPIEL::BaueBruecke() {
  if (!plan.gefunden || plan.richtung < 0) return Fehler("Keine Bruecke geplant");
  if (!Baue(TYP_BAHNHOF, plan.bahnhof) || !LegeWeg(plan.wegBahnhof)) return false;
  // A click on the station opens its menu; its bridge button the bridge menu, whose button
  // for the direction builds the bridge with the station at its far end.
  OeffneBrueckenmenue(plan.bahnhof);
  if (!fehler.empty() || !DrueckeKnopf(BRUECKE_NORDEN + plan.richtung)) return false;
  BASISOBJEKT* fern = karte->GibFeld(plan.fernbahnhof).objekt;
  if (!fern || fern->GibTyp() != TYP_BAHNHOF) return Fehler("Keine Bruecke gebaut");
  if (buch) buch->NimmInselAuf(plan.fernbahnhof);
  // The second island's headquarters, a construction site, with its road to the station.
  if (!Baue(TYP_HAUPTQ, plan.hqB) || !LegeWeg(plan.wegB)) return false;
  // The far station imports the building goods the site owes.
  return StelleTransportEin(plan.fernbahnhof, {{HOLZ, MODUS_IMMER_IMPORT},
                                               {BRETT, MODUS_IMMER_IMPORT},
                                               {MUENZE, MODUS_IMMER_IMPORT},
                                               {STEIN, MODUS_IMMER_IMPORT}});
}

bool DURCHSPIEL::StelleTransportEin(POSITION feld, const std::vector<std::pair<int32_t, int32_t>>& modi) {
  // The station's menu, its transport settings, then good g's button (button g).
  auto* station = dynamic_cast<BAHNHOF*>(karte->GibFeld(feld).objekt);
  if (!station) return Fehler("Kein Bahnhof");
  const bool karteAn = weltkarte->angezeigt;
  if (!ZeigeKarte(false)) return false;
  const POSITION ort = ZeigeFeld(feld);
  SchliessePanels();
  Klicke(ort);
  if (station->GibTyp() == TYP_BAHNHOF && !DrueckeKnopf(BAHNHOF_TRANSPORT)) return false;
  for (const auto& [ware, modus] : modi) {
    for (int32_t i = 0; i < MODUS_ANZAHL && station->GibModus(ware) != modus; ++i) {
      MENU_HAUPT* panel = Gebaeudemenue();
      if (!panel || panel->GibGebaeude() != station || static_cast<int32_t>(panel->tasten.size()) <= ware)
        return Fehler("Keine Transporteinstellungen");
      Klicke(Mitte(*panel, panel->tasten[ware]));
    }
    if (station->GibModus(ware) != modus) return Fehler("Transportmodus nicht eingestellt");
  }
  SchliessePanels();
  return ZeigeKarte(karteAn);
}

bool DURCHSPIEL::WaehleRohstoff(POSITION mine, int32_t ware) {
  const bool karteAn = weltkarte->angezeigt;
  if (!ZeigeKarte(false)) return false;
  const POSITION punkt = ZeigeFeld(mine);
  SchliessePanels();
  Klicke(punkt);
  const KNOPF knopf = ware == STEIN ? MINE_STEIN : ware == GOLD ? MINE_GOLD : MINE_KOHLE;
  if (!DrueckeKnopf(knopf)) return false;
  SchliessePanels();
  const auto* m = dynamic_cast<MINEL*>(karte->GibFeld(mine).objekt);
  if (!m || m->rohstoff != ware) return Fehler("Rohstoff nicht gewaehlt");
  return ZeigeKarte(karteAn);
}

bool DURCHSPIEL::SchalteUm(POSITION gebaeude) {
  auto* p = dynamic_cast<PRODGEB*>(karte->GibFeld(gebaeude).objekt);
  if (!p) return Fehler("Kein Betrieb zum Umschalten");
  const bool vorher = p->IstAngehalten();
  const bool karteAn = weltkarte->angezeigt;
  if (!ZeigeKarte(false)) return false;
  const POSITION punkt = ZeigeFeld(gebaeude);
  SchliessePanels();
  Klicke(punkt, SDL_BUTTON_MIDDLE);
  if (p->IstAngehalten() == vorher) return Fehler("Betrieb nicht umgeschaltet");
  return ZeigeKarte(karteAn);
}

namespace {
// Whether the stock pays the building cost.
template <class KOSTEN>
bool Kann(const WARENMENGE& lager, const KOSTEN& k) {
  return lager[MUENZE] >= k.muenze && lager[HOLZ] >= k.holz && lager[BRETT] >= k.brett && lager[STEIN] >= k.stein;
}
}  // namespace

bool DURCHSPIEL::BaueAus() {
  if (!plan.gefunden || ausgebaut >= ausbau.size()) return true;
  AUSBAU schritt = ausbau[ausgebaut];
  if (schritt.sonstAndere && !weitererPlatz[schritt.zweiteInsel]) schritt.zweiteInsel = !schritt.zweiteInsel;
  const POSITION hqFeld = schritt.zweiteInsel ? plan.hqB : plan.hq;
  // Its price must be in the headquarters' stock (a construction site owes first).
  BASISOBJEKT* hqHier = karte->GibFeld(hqFeld).objekt;
  if (!hqHier || hqHier->GibTyp() != TYP_HAUPTQ) return true;
  const auto& k = GibTypdaten(schritt.typ).kosten;
  if (!Kann(*hqHier->GibLager(), k)) return true;
  WEG weg;
  const POSITION platz = SuchePlatz(hqFeld, schritt.typ, [&](POSITION q) {
    return schritt.naheAnzahl == 0 || ZaehleNahe(q, schritt.naheTyp, 4.0) >= schritt.naheAnzahl;
  }, 14, {}, {}, weg);
  if (platz.x < 0 && schritt.sonstAndere && weitererPlatz[schritt.zweiteInsel]) {
    weitererPlatz[schritt.zweiteInsel] = false;  // the other island next time
    return true;
  }
  // Without room the step waits a while: the woodcutters clear fields.
  if (platz.x < 0 && !schritt.sonstAndere && ++versuche < GEDULD) return true;
  versuche = 0;
  ++ausgebaut;
  if (platz.x < 0) {
    ohnePlatz.push_back(schritt);
    return true;
  }
  const bool karteAn = weltkarte->angezeigt;
  if (!ZeigeKarte(false)) return false;
  const std::string bisher = fehler;
  if (!Baue(schritt.typ, platz)) {
    // A carrier may have fetched part of the price between the look at the stock and the
    // click: then the step waits for the next time.
    if (!Kann(*hqHier->GibLager(), k)) {
      fehler = bisher;
      --ausgebaut;
      SchliessePanels();
      return ZeigeKarte(karteAn);
    }
    return false;
  }
  if (!LegeWeg(std::vector<POSITION>(weg.begin(), weg.end()))) return false;
  if (schritt.rohstoff != KEINE_WARE && !WaehleRohstoff(platz, schritt.rohstoff)) return false;
  SchliessePanels();
  gebaut.push_back(platz);
  return ZeigeKarte(karteAn);
}

// --- the strategy map ---

bool DURCHSPIEL::ZeigeKarte(bool an) {
  if (weltkarte->angezeigt == an) return true;
  if (an) {
    SchliessePanels();
    if (!DrueckeKnopf(HAUPT_WELTKARTE)) return false;
  } else {
    Klicke(Mitte(weltkarte->tasten[STRATMOD::ZURUECK]));
  }
  return weltkarte->angezeigt == an || Fehler("Die Weltkarte wechselt nicht");
}

bool DURCHSPIEL::BildeAus(int32_t id, int32_t infanterie, int32_t panzer, int32_t artillerie) {
  STRATMOD::PROVINZ* provinz = weltkarte->GibProvinz(id);
  if (!provinz || provinz->Besitzer != 1) return Fehler("Die Provinz gehoert nicht dem Spieler");
  if (weltkarte->erstgewaehlt && weltkarte->erstgewaehlt != provinz)
    Klicke(weltkarte->erstgewaehlt->Position);  // picked again: no longer picked
  if (!weltkarte->erstgewaehlt) Klicke(provinz->Position);
  if (weltkarte->erstgewaehlt != provinz) return Fehler("Provinz nicht angewaehlt");
  Klicke(Mitte(weltkarte->tasten[STRATMOD::AUSBILDEN]));
  if (!weltkarte->ausbildungsmenu) return Fehler("Kein Ausbildungsmenue");
  for (int32_t i = 0; i < artillerie; ++i) DrueckeKnopf(AUSBILDUNG_ARTILLERIE);
  for (int32_t i = 0; i < panzer; ++i) DrueckeKnopf(AUSBILDUNG_PANZER);
  for (int32_t i = 0; i < infanterie; ++i) DrueckeKnopf(AUSBILDUNG_INFANTERIE);
  DrueckeKnopf(AUSBILDUNG_SCHLIESSEN);
  return !weltkarte->ausbildungsmenu || Fehler("Das Ausbildungsmenue bleibt offen");
}

STRATMOD::SCHLACHTMENU* DURCHSPIEL::OeffneBefehl(const STRATMOD::PROVINZ& quelle,
                                                 const STRATMOD::PROVINZ& ziel) {
  if (weltkarte->erstgewaehlt && weltkarte->erstgewaehlt != &quelle) Klicke(weltkarte->erstgewaehlt->Position);
  if (!weltkarte->erstgewaehlt) Klicke(quelle.Position);
  Klicke(ziel.Position);
  if (!weltkarte->schlachtmenu) Fehler("Kein Befehlsmenue");
  return weltkarte->schlachtmenu;
}

bool DURCHSPIEL::BestaetigeBefehl(const STRATMOD::SCHLACHTMENU& panel) {
  Klicke(Mitte(panel, panel.tasten[ORDER_BESTAETIGEN]));
  return !weltkarte->schlachtmenu || Fehler("Das Befehlsmenue bleibt offen");
}

bool DURCHSPIEL::Marschiere(int32_t von, int32_t nach, int32_t artillerie, int32_t panzer,
                            int32_t infanterie) {
  STRATMOD::PROVINZ* quelle = weltkarte->GibProvinz(von);
  STRATMOD::PROVINZ* ziel = weltkarte->GibProvinz(nach);
  if (!quelle || !ziel || quelle->Besitzer != 1) return Fehler("Keine Provinz des Spielers");
  STRATMOD::SCHLACHTMENU* panel = OeffneBefehl(*quelle, *ziel);
  if (!panel) return false;
  const int32_t anzahl[3] = {artillerie, panzer, infanterie};
  for (int32_t reihe = 0; reihe < 3; ++reihe) {
    for (int32_t i = 0; i < anzahl[reihe] / 10; ++i) Klicke(Mitte(*panel, panel->tasten[Pfeil(reihe, true)]));
    for (int32_t i = 0; i < anzahl[reihe] % 10; ++i) Klicke(Mitte(*panel, panel->tasten[Pfeil(reihe, false)]));
  }
  return BestaetigeBefehl(*panel);
}

bool DURCHSPIEL::Beschiesse(int32_t von, int32_t nach) {
  STRATMOD::PROVINZ* quelle = weltkarte->GibProvinz(von);
  STRATMOD::PROVINZ* ziel = weltkarte->GibProvinz(nach);
  if (!quelle || !ziel || quelle->Besitzer != 1 || ziel->Besitzer == 1) return Fehler("Kein Ziel fuer das Katapult");
  STRATMOD::SCHLACHTMENU* panel = OeffneBefehl(*quelle, *ziel);
  if (!panel) return false;
  const MENU_TEXT* knopf = nullptr;
  for (const MENU_TEXT& t : panel->tasten)
    if (!t.zeilen.empty() && t.zeilen[0] == "Provinz beschiessen") knopf = &t;
  // The passes of the clicks may have ended a battle there: taken, it offers no shot.
  if (!knopf && ziel->Besitzer == 1) return BestaetigeBefehl(*panel);
  if (!knopf) return Fehler("Kein Katapultknopf");
  // The panel shows how many catapults are loaded; each click fires one.
  for (int32_t i = 0; i < 100 && panel->gezeigteKatapulte > 0; ++i) {
    const int32_t geladen = geladenekatapulte;
    Klicke(Mitte(*panel, *knopf));
    katapultschuesse += geladen - geladenekatapulte;
  }
  return BestaetigeBefehl(*panel);
}

namespace {

using STRATMOD::PROVINZ;

int32_t Staerke(const PROVINZ& p) { return weltkarte->GarnisonVon(p).Staerke; }
int32_t Einheiten(const PROVINZ& p) { return static_cast<int32_t>(weltkarte->GarnisonVon(p).Einheiten.size()); }

// The player's province is at the front when it names a neighbour someone else owns.
bool AnDerFront(const PROVINZ& p) {
  for (int32_t id : p.Nachbarn)
    if (weltkarte->GibProvinz(id)->Besitzer != 1) return true;
  return false;
}

// Steps from the province to the nearest front province over the player's own, along the
// neighbours it names; -1 when none is reached.
int32_t AbstandZurFront(const PROVINZ& start) {
  std::vector<const PROVINZ*> rand = {&start};
  std::vector<int32_t> gesehen = {start.Id};
  for (int32_t schritt = 0; schritt < 20 && !rand.empty(); ++schritt) {
    std::vector<const PROVINZ*> weiter;
    for (const PROVINZ* p : rand) {
      if (AnDerFront(*p)) return schritt;
      for (int32_t id : p->Nachbarn) {
        const PROVINZ* n = weltkarte->GibProvinz(id);
        if (n->Besitzer != 1 || std::find(gesehen.begin(), gesehen.end(), id) != gesehen.end()) continue;
        gesehen.push_back(id);
        weiter.push_back(n);
      }
    }
    rand.swap(weiter);
  }
  return -1;
}

// Per province the steps to the nearest one of the enemy's, along the neighbours either
// province names; 99 when none is reached.
std::map<int32_t, int32_t> AbstandZumFeind() {
  std::map<int32_t, int32_t> abstand;
  for (const auto& [id, p] : weltkarte->provinzen) abstand[id] = p->Besitzer == -1 ? 0 : 99;
  for (bool weiter = true; weiter;) {
    weiter = false;
    for (const auto& [id, p] : weltkarte->provinzen)
      for (int32_t n : p->Nachbarn) {
        if (!abstand.count(n)) continue;
        int32_t& a = abstand[id];
        int32_t& b = abstand[n];
        if (b + 1 < a) a = b + 1, weiter = true;
        if (a + 1 < b) b = a + 1, weiter = true;
      }
  }
  return abstand;
}

}  // namespace

bool DURCHSPIEL::FuehreKrieg(int32_t grenze, int32_t uebermacht, int32_t munition) {
  // A plain general: every order through the strategy screen, every 100 passes. The next
  // step of `ausbau` is built and the loaded catapults fire first. The weapons go into
  // troops at the strongest front province (tanks, the rest infantry); troops behind the
  // front march towards it; a province attacks the weakest foreign neighbour it outnumbers
  // by the factor, when the ammunition will do.
  if (!ZeigeKarte(true)) return false;
  const int32_t ende = durchlaeufe + grenze;
  while (!spielende && durchlaeufe < ende && fehler.empty()) {
    BaueAus();
    if (geladenekatapulte > 0) {
      const std::map<int32_t, int32_t> abstand = AbstandZumFeind();
      auto Rang = [&](const PROVINZ& q) { return std::make_pair(abstand.at(q.Id), Staerke(q)); };
      PROVINZ* von = nullptr;
      PROVINZ* ziel = nullptr;
      for (auto& [id, p] : weltkarte->provinzen) {
        if (p->Besitzer != 1) continue;
        for (int32_t n : p->Nachbarn) {
          PROVINZ* q = weltkarte->GibProvinz(n);
          if (q->Besitzer == 1 || weltkarte->GarnisonVon(*q).Einheiten.empty()) continue;
          if (!ziel || Rang(*q) < Rang(*ziel)) ziel = q, von = p;
        }
      }
      if (ziel) Beschiesse(von->Id, ziel->Id);
    }
    PROVINZ* front = nullptr;
    for (auto& [id, p] : weltkarte->provinzen)
      if (p->Besitzer == 1 && AnDerFront(*p) && weltkarte->PruefeFrieden(*p) &&
          (!front || Staerke(*p) > Staerke(*front)))
        front = p;
    if (front && weltkarte->Waffenvorrat >= 1) {
      const int32_t panzer = weltkarte->Waffenvorrat / 7;
      BildeAus(front->Id, weltkarte->Waffenvorrat - 7 * panzer, panzer, 0);
    }
    for (auto& [id, p] : weltkarte->provinzen) {
      if (p->Besitzer != 1 || AnDerFront(*p) || Einheiten(*p) == 0) continue;
      const int32_t abstand = AbstandZurFront(*p);
      for (int32_t n : p->Nachbarn) {
        PROVINZ* ziel = weltkarte->GibProvinz(n);
        if (ziel->Besitzer == 1 && weltkarte->PruefeFrieden(*ziel) && abstand > 0 &&
            AbstandZurFront(*ziel) == abstand - 1) {
          Marschiere(p->Id, n, 1000, 1000, 1000);
          break;
        }
      }
    }
    for (auto& [id, p] : weltkarte->provinzen) {
      if (p->Besitzer != 1 || !weltkarte->PruefeFrieden(*p) || Einheiten(*p) == 0) continue;
      PROVINZ* ziel = nullptr;
      for (int32_t n : p->Nachbarn) {
        PROVINZ* q = weltkarte->GibProvinz(n);
        if (q->Besitzer == 1 || !weltkarte->PruefeFrieden(*q)) continue;
        if (!ziel || Staerke(*q) < Staerke(*ziel)) ziel = q;
      }
      if (ziel && 10 * Staerke(*p) > uebermacht * Staerke(*ziel) + 100 &&
          weltkarte->Munitionsvorrat >= munition * Einheiten(*ziel)) {
        Marschiere(p->Id, ziel->Id, 1000, 1000, 1000);
      }
    }
    Laufe(100);
  }
  return spielende || Fehler("Der Krieg ist nach " + std::to_string(grenze) + " Durchlaeufen nicht entschieden");
}

bool DURCHSPIEL::LaufeBisZumEnde(int32_t grenze) {
  for (int32_t i = 0; i < grenze && !beenden; ++i) Laufe(1);
  return beenden || Fehler("Das Spiel endet nicht nach " + std::to_string(grenze) + " Durchlaeufen");
}

bool DURCHSPIEL::SpeichereUndLade(int32_t dazwischen) {
  // The game is saved under its name ("s") after the step of a pass, so the goods counted
  // after that pass are the saved ones.
  Druecke(SDLK_s);
  vorDemSpeichern = BUCH::Zaehle();
  const std::string name = "Spielstaende/" + spielstand->SpielName;
  if (!DateiDa(name + ".tsz") || !DateiDa(name + ".tlz")) return Fehler("Kein Spielstand gespeichert");
  Laufe(dazwischen);
  // The load replaces every object: the books start again on the loaded world.
  buch.reset();
  Druecke(SDLK_l);
  nachDemLaden = BUCH::Zaehle();
  hq = plan.gefunden ? dynamic_cast<HAUPTQ*>(karte->GibFeld(plan.hq).objekt) : nullptr;
  if (!hq) return Fehler("Kein Hauptquartier nach dem Laden");
  buch = std::make_unique<BUCH>(plan.hq, true);
  // The far island too, once the bridge reaches it.
  const BASISOBJEKT* fern = plan.richtung >= 0 ? karte->GibFeld(plan.fernbahnhof).objekt : nullptr;
  if (fern && fern->GibTyp() == TYP_BAHNHOF) buch->NimmInselAuf(plan.fernbahnhof);
  return true;
}

// --- the scripted halves ---

bool DURCHSPIEL::SpieleBisZurHalbzeit(const STARTWAHL& wahl, unsigned int saat) {
  LegeSpielordnerAn();
  if (!StarteUeberStarter(wahl)) return false;
  StarteSpiel(saat);
  if (!BaueSiedlung() || !BaueBruecke()) return false;
  Laufe(1500);
  if (!ZeigeKarte(true) || !BildeAus(0, 10, 0, 0) || !Marschiere(0, 1, 0, 5, 30) || !ZeigeKarte(false))
    return false;
  // It stops where a train is on the bridge.
  for (int i = 0; i < 3000 && !ZugAufDerBruecke(); ++i) Laufe(1);
  if (!ZugAufDerBruecke()) return Fehler("Kein Zug auf der Bruecke");
  return fehler.empty();
}
