#include "hilfe/durchspiel.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "economy/hauptq.h"
#include "hilfe/buch.h"
#include "hilfe/spiel.h"
#include "hilfe/starter.h"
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
    {KATALOG_HAUPTQUARTIER, Offen<MENU_BAUKATALOG>, "Hauptquartier"},
    {KATALOG_ZEITKRAFTWERK, Offen<MENU_BAUKATALOG>, "Zeitkraftwerk"},
    {KATALOG_HOLZFAELLER, Offen<MENU_BAUKATALOG>, "Holzf\xE4ller"},
    {KATALOG_SAEGEWERK, Offen<MENU_BAUKATALOG>, "Saegewerk"},
    {KATALOG_STEINMETZ, Offen<MENU_BAUKATALOG>, "Steinmetz"},
    {KATALOG_BAHNHOF, Offen<MENU_BAUKATALOG>, "Bahnhof"},
    {KATALOG_DEPOT, Offen<MENU_BAUKATALOG>, "Depot"},
    {AUSBILDUNG_ARTILLERIE, Ausbildung, "Artillerie ausbilden"},
    {AUSBILDUNG_PANZER, Ausbildung, "Panzertruppe ausbilden"},
    {AUSBILDUNG_INFANTERIE, Ausbildung, "Infanteristen ausbilden"},
    {AUSBILDUNG_SCHLIESSEN, Ausbildung, "Schliessen"},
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
    {TYP_KASERNE, BAU_DIVERS, KATALOG_DEPOT},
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
  bool geklickt = KlickeImStarter<Tasten::KarteKlein>() && KlickeImStarter<Tasten::InselMittel>() &&
                  KlickeImStarter<Tasten::RohstoffMittel>() && KlickeImStarter<Tasten::AuflMittel>() &&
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
// `strassen` for roads), at least `noetig` objects of type `rohstoff` within four fields,
// reached from `nahe` by a land path of at most 16 steps that crosses no building's field.
// x = -1 when none; the path in `weg`.
POSITION SuchePlatz(POSITION nahe, int32_t typ, int32_t rohstoff, int32_t noetig, int32_t weite,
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
        if (!frei || (noetig > 0 && ZaehleNahe(p, rohstoff, 4.0) < noetig)) continue;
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
          const POSITION p = SuchePlatz(h, t.typ, t.rohstoff, t.noetig, 8, belegt, versuch.strasse, weg);
          if (p.x < 0) {
            passt = false;
            break;
          }
          versuch.*t.anker = p;
          const POSITION g = GibTypdaten(t.typ).groesse;
          for (int32_t i = 0; i < g.x; ++i)
            for (int32_t j = 0; j < g.y; ++j) belegt.push_back(POSITION(p.x + i, p.y + j, p.z));
          versuch.wege.emplace_back(weg.begin(), weg.end());
          for (size_t i = 1; i + 1 < weg.size(); ++i)
            if (!Unter(versuch.strasse, weg[i])) versuch.strasse.push_back(weg[i]);
        }
        if (!passt) continue;
        versuch.gefunden = true;
        plan = versuch;
        return true;
      }
  return Fehler("Kein Platz fuer die Siedlung");
}

bool DURCHSPIEL::Baue(int32_t typ, POSITION feld) {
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
  BASISOBJEKT* da = karte->GibFeld(feld).objekt;
  if (!da || da->GibTyp() != typ)
    return Fehler(std::string(GibKlassenname(typ)) + " nicht gebaut auf " + std::to_string(feld.x) + "," +
                  std::to_string(feld.y) + "," + std::to_string(feld.z));
  return true;
}

bool DURCHSPIEL::LegeStrasse(const std::vector<POSITION>& felder) {
  for (const POSITION& feld : felder) {
    POSITION punkt = Bildpunkt(feld);
    if (anzeige->ansicht.z != feld.z || !ImSicherenBereich(punkt)) punkt = ZeigeFeld(feld);
    if (!ImSicherenBereich(punkt)) return Fehler("Strassenfeld nicht zu sehen");
    auto* bau = static_cast<MENU_INFRABAU*>(Offen<MENU_INFRABAU>());
    if (!bau || bau->gewaehlt != MENU_INFRABAU::STRASSE) {
      if (!bau) SchliessePanels();
      if (!bau && !DrueckeKnopf(HAUPT_BAUMENUE)) return false;
      if (!DrueckeKnopf(BAU_STRASSE)) return false;
    }
    Klicke(punkt);
    if (!karte->GibFeld(feld).IstStrasse()) return Fehler("Keine Strasse gelegt");
  }
  return true;
}

bool DURCHSPIEL::BaueSiedlung() {
  if (!plan.gefunden && !PlaneSiedlung()) return false;
  if (!Baue(TYP_HAUPTQ, plan.hq)) return false;
  hq = dynamic_cast<HAUPTQ*>(karte->GibFeld(plan.hq).objekt);
  buch = std::make_unique<BUCH>(plan.hq, true);
  // Each building is set down first, then the road from the headquarters to it.
  for (size_t k = 0; k < std::size(TEILE); ++k) {
    const SIEDLUNGSTEIL& t = TEILE[k];
    if (!Baue(t.typ, plan.*t.anker)) return false;
    std::vector<POSITION> strasse;
    const std::vector<POSITION>& weg = plan.wege[k];
    for (size_t i = 1; i + 1 < weg.size(); ++i)
      if (!karte->GibFeld(weg[i]).IstStrasse()) strasse.push_back(weg[i]);
    if (!LegeStrasse(strasse)) return false;
  }
  return true;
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

bool DURCHSPIEL::Marschiere(int32_t von, int32_t nach, int32_t artillerie, int32_t panzer,
                            int32_t infanterie) {
  STRATMOD::PROVINZ* quelle = weltkarte->GibProvinz(von);
  STRATMOD::PROVINZ* ziel = weltkarte->GibProvinz(nach);
  if (!quelle || !ziel || quelle->Besitzer != 1) return Fehler("Keine Provinz des Spielers");
  if (weltkarte->erstgewaehlt && weltkarte->erstgewaehlt != quelle) Klicke(weltkarte->erstgewaehlt->Position);
  if (!weltkarte->erstgewaehlt) Klicke(quelle->Position);
  Klicke(ziel->Position);
  STRATMOD::SCHLACHTMENU* panel = weltkarte->schlachtmenu;
  if (!panel) return Fehler("Kein Befehlsmenue");
  const int32_t anzahl[3] = {artillerie, panzer, infanterie};
  for (int32_t reihe = 0; reihe < 3; ++reihe) {
    for (int32_t i = 0; i < anzahl[reihe] / 10; ++i) Klicke(Mitte(*panel, panel->tasten[Pfeil(reihe, true)]));
    for (int32_t i = 0; i < anzahl[reihe] % 10; ++i) Klicke(Mitte(*panel, panel->tasten[Pfeil(reihe, false)]));
  }
  Klicke(Mitte(*panel, panel->tasten[ORDER_BESTAETIGEN]));
  return !weltkarte->schlachtmenu || Fehler("Das Befehlsmenue bleibt offen");
}

// --- the scripted halves ---

bool DURCHSPIEL::SpieleBisZurHalbzeit(const STARTWAHL& wahl, unsigned int saat) {
  LegeSpielordnerAn();
  if (!StarteUeberStarter(wahl)) return false;
  StarteSpiel(saat);
  if (!BaueSiedlung()) return false;
  Laufe(1500);
  if (!ZeigeKarte(true) || !BildeAus(0, 10, 0, 0) || !Marschiere(0, 1, 0, 5, 30) || !ZeigeKarte(false))
    return false;
  Laufe(30);
  return fehler.empty();
}
