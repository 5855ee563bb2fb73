#include "savegame/spieldatei.h"

#include <cmath>
#include <cstring>
#include <map>
#include <new>
#include <set>
#include <unordered_map>

#include "core/basissatz.h"
#include "core/bauregeln.h"
#include "core/globale.h"
#include "core/insel.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektfabrik.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "economy/baum.h"
#include "economy/lhafen.h"
#include "savegame/konfigdatei.h"
#include "savegame/listendatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

bool (*ladeStoerung)(LADESCHRITT schritt, std::size_t nummer) = nullptr;

namespace {

// ---- bytes, little-endian whatever the machine ----

void LegeInt32(uint8_t* p, int32_t wert) {
  const uint32_t u = static_cast<uint32_t>(wert);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
int32_t HoleInt32(const uint8_t* p) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
  return static_cast<int32_t>(u);
}
void LegeDouble(uint8_t* p, const double& wert) {
  uint64_t u = 0;
  std::memcpy(&u, &wert, sizeof u);
  for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
double HoleDouble(const uint8_t* p) {
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
  double wert = 0.0;
  std::memcpy(&wert, &u, sizeof wert);
  return wert;
}

// ---- a fixed record as one table of (offset, member) rows ----

template <class S>
struct SATZBAUPLAN {
  std::size_t groesse;
  std::vector<std::pair<std::size_t, int32_t S::*>> ganz;
  std::vector<std::pair<std::size_t, double S::*>> komma;
  std::vector<std::pair<std::size_t, uint8_t S::*>> flagge;

  // Appends the record; bytes no row names (padding, reserved words) are 0.
  void Schreibe(const S& satz, std::vector<uint8_t>& ziel) const {
    const std::size_t anfang = ziel.size();
    ziel.resize(anfang + groesse);
    uint8_t* p = ziel.data() + anfang;
    for (const auto& zeile : ganz) LegeInt32(p + zeile.first, satz.*zeile.second);
    for (const auto& zeile : komma) LegeDouble(p + zeile.first, satz.*zeile.second);
    for (const auto& zeile : flagge) p[zeile.first] = satz.*zeile.second;
  }
  S Lies(const uint8_t* p) const {
    S satz;
    for (const auto& zeile : ganz) satz.*zeile.second = HoleInt32(p + zeile.first);
    for (const auto& zeile : komma) satz.*zeile.second = HoleDouble(p + zeile.first);
    for (const auto& zeile : flagge) satz.*zeile.second = p[zeile.first] != 0 ? 1 : 0;
    return satz;
  }
};

const SATZBAUPLAN<INSELSATZ> INSELPLAN{
    INSELSATZ_GROESSE,
    {{0, &INSELSATZ::id}, {4, &INSELSATZ::z}, {8, &INSELSATZ::angebot}, {12, &INSELSATZ::bedarf}},
    {},
    {}};  // 16 and 20 reserved
const SATZBAUPLAN<FELDSATZ> FELDPLAN{
    FELDSATZ_GROESSE,
    {{4, &FELDSATZ::insel}, {8, &FELDSATZ::form}},
    {},
    {{0, &FELDSATZ::land}, {1, &FELDSATZ::ufer}, {2, &FELDSATZ::strasse}}};  // 3 padding
using namespace STRATMOD;
const SATZBAUPLAN<KARTENSATZ> KARTENPLAN{
    KARTENSATZ_GROESSE,
    {{0, &KARTENSATZ::waffen},
     {4, &KARTENSATZ::munition},
     {8, &KARTENSATZ::naechsteId},
     {12, &KARTENSATZ::provGeschw}},
    {},
    {}};
const SATZBAUPLAN<TRUPPENSATZ> TRUPPENPLAN{
    TRUPPENSATZ_GROESSE,
    {{0, &TRUPPENSATZ::artillerie},
     {4, &TRUPPENSATZ::panzer},
     {8, &TRUPPENSATZ::infanterie},
     {12, &TRUPPENSATZ::id}},
    {},
    {}};
const SATZBAUPLAN<PROVINZSATZ> PROVINZPLAN{
    PROVINZSATZ_GROESSE,
    {{16, &PROVINZSATZ::x},
     {20, &PROVINZSATZ::y},
     {24, &PROVINZSATZ::z},
     {28, &PROVINZSATZ::besitzer},
     {32, &PROVINZSATZ::truppenId},
     {36, &PROVINZSATZ::id}},
    {{0, &PROVINZSATZ::produktion}, {8, &PROVINZSATZ::material}},
    {}};
const SATZBAUPLAN<SCHLACHTSATZ> SCHLACHTPLAN{
    SCHLACHTSATZ_GROESSE,
    {{0, &SCHLACHTSATZ::provinz},
     {4, &SCHLACHTSATZ::angreifer},
     {8, &SCHLACHTSATZ::verteidiger},
     {12, &SCHLACHTSATZ::besitzer}},
    {},
    {}};

// The strategy map's picture-to-screen factor; 1 before the display has scaled the map.
double Skala(double s) { return s > 0.0 && std::isfinite(s) ? s : 1.0; }

void PutInt32(std::vector<uint8_t>& ziel, int32_t wert) {
  ziel.resize(ziel.size() + 4);
  LegeInt32(ziel.data() + ziel.size() - 4, wert);
}

// ---- reading: each call reads all it asks for or fails with the section and reason ----

class LESER {
 public:
  LESER(const std::vector<uint8_t>& daten, std::string& fehler) : daten(daten), fehler(fehler) {}
  std::string abschnitt = "Kopf";

  bool Fehler(const std::string& grund) {
    if (fehler.empty()) fehler = abschnitt + ": " + grund;
    return false;
  }
  // A fault found in the list file.
  bool Listenfehler(const std::string& grund) {
    if (fehler.empty()) inListe = true;
    return Fehler("Listendatei: " + grund);
  }
  bool inListe = false;
  bool Int32(int32_t& wert) {
    if (!Bleibt(4)) return false;
    wert = HoleInt32(daten.data() + stelle);
    stelle += 4;
    return true;
  }
  // A count of records of `groesse` bytes each that must all still be there.
  bool Anzahl(int32_t& anzahl, std::size_t groesse) {
    if (!Int32(anzahl)) return false;
    if (anzahl < 0 || static_cast<uint64_t>(anzahl) * groesse > daten.size() - stelle)
      return Fehler("Anzahl " + std::to_string(anzahl) + " passt nicht in die Datei");
    return true;
  }
  // Whether n more bytes are still there (a fault when not).
  bool Bleibt(uint64_t n) {
    if (daten.size() - stelle >= n) return true;
    return Fehler("Datei endet zu fr\xFCh");
  }
  const uint8_t* Block(std::size_t n) {
    if (!Bleibt(n)) return nullptr;
    const uint8_t* p = daten.data() + stelle;
    stelle += n;
    return p;
  }

 private:
  const std::vector<uint8_t>& daten;
  std::string& fehler;
  std::size_t stelle = 0;
};

// The reason a save with more airship ports than a game holds is refused, and not written.
std::string ZuVieleHaefen(int32_t haefen) {
  return std::to_string(haefen) + " Luftschiffh\xE4" "fen, h\xF6" "chstens " + std::to_string(LHAFEN_MAX);
}

// An island's reserves: each within what play holds them to (INSEL::NimmFeld and the
// reserve's factor add within VORRATSGRENZE; INSEL::Foerdere takes only from one above 0).
bool LiesVorrat(LISTENLESER& liste, LESER& satz, WARENMENGE& waren) {
  if (!liste.LiesWarenmenge(waren)) return satz.Listenfehler(liste.Fehler());
  for (int32_t ware = 0; ware < WARENANZAHL; ++ware)
    if (waren[ware] < -VORRATSGRENZE || waren[ware] > VORRATSGRENZE)
      return satz.Listenfehler("Vorrat " + std::to_string(waren[ware]) + " zu Ware " +
                               std::to_string(ware) + " ung\xFCltig");
  return true;
}

bool InGrenzen(double wert, double kleinster, double groesster) {
  return std::isfinite(wert) && wert >= kleinster && wert <= groesster;
}

bool PruefeGroesse(int32_t breite, int32_t hoehe, int32_t ebenen, std::string& grund) {
  if (breite >= 1 && breite <= KARTENSEITE_MAX && hoehe >= 1 && hoehe <= KARTENSEITE_MAX &&
      ebenen == KARTENEBENEN)
    return true;
  grund = "Gr\xF6\xDF" "e " + std::to_string(breite) + "x" + std::to_string(hoehe) + "x" +
          std::to_string(ebenen) + " ung\xFCltig";
  return false;
}

bool LiesKarte(LESER& satz, LISTENLESER& liste, SPIELDATEN& d) {
  satz.abschnitt = "Karte";
  if (!satz.Int32(d.breite) || !satz.Int32(d.hoehe) || !satz.Int32(d.ebenen)) return false;
  std::string grund;
  if (!PruefeGroesse(d.breite, d.hoehe, d.ebenen, grund)) return satz.Fehler(grund);
  // The island count and the fields must all be in the file before anything is made for them.
  const uint64_t felder = static_cast<uint64_t>(d.breite) * d.hoehe * d.ebenen;
  if (!satz.Bleibt(4 + felder * FELDSATZ_GROESSE)) return false;
  satz.abschnitt = "Inseln";
  int32_t anzahl = 0;
  if (!satz.Anzahl(anzahl, INSELSATZ_GROESSE)) return false;
  std::vector<std::set<int32_t>> kennungen(d.ebenen);
  d.inseln.resize(anzahl);
  int32_t vorige = 0;
  // SchreibeSpiel writes the islands layer by layer, numbered from 1, each layer's sky first
  // (EBENE::Himmel), and a field of no island listed as the sky's; INSEL::BilanziereEnergie
  // keeps the energy within ENERGIEGRENZE.
  for (SPIELDATEN::INSEL& insel : d.inseln) {
    insel.satz = INSELPLAN.Lies(satz.Block(INSELSATZ_GROESSE));
    if (insel.satz.z < vorige || insel.satz.z >= d.ebenen)
      return satz.Fehler("Ebene " + std::to_string(insel.satz.z) + " ung\xFCltig");
    vorige = insel.satz.z;
    if (!kennungen[insel.satz.z].insert(insel.satz.id).second)
      return satz.Fehler("Insel " + std::to_string(insel.satz.id) + " doppelt");
    if (!InGrenzen(insel.satz.angebot, -ENERGIEGRENZE, ENERGIEGRENZE) ||
        !InGrenzen(insel.satz.bedarf, -ENERGIEGRENZE, ENERGIEGRENZE))
      return satz.Fehler("Insel " + std::to_string(insel.satz.id) + ": Energie ung\xFCltig");
    for (int32_t s = 0; s < 3; ++s)
      if (!LiesVorrat(liste, satz, insel.vorrat[s]) || !LiesVorrat(liste, satz, insel.anfangsvorrat[s]))
        return false;
  }
  for (int32_t z = 0; z < d.ebenen; ++z)
    if (kennungen[z].empty()) return satz.Fehler("Ebene " + std::to_string(z) + " ohne Insel");

  satz.abschnitt = "Felder";
  const uint8_t* p = satz.Block(felder * FELDSATZ_GROESSE);
  if (!p) return false;
  d.felder.resize(felder);
  for (uint64_t i = 0; i < felder; ++i) {
    d.felder[i] = FELDPLAN.Lies(p + i * FELDSATZ_GROESSE);
    const int32_t z = static_cast<int32_t>(i % d.ebenen);
    if (!kennungen[z].count(d.felder[i].insel))
      return satz.Fehler("unbekannte Insel " + std::to_string(d.felder[i].insel));
  }
  return true;
}

// The records of the objects and their list-file data, each checked with its class's
// table; then every saved id they name must be a saved object of a type the row allows.
bool LiesObjekte(LESER& satz, LISTENLESER& liste, const std::vector<uint8_t>& listen,
                 SPIELDATEN& d) {
  satz.abschnitt = "Objekte";
  int32_t anzahl = 0;
  if (!satz.Anzahl(anzahl, OBJEKTSATZ_GROESSE)) return false;
  d.objekte.resize(anzahl);
  d.objektlisten.resize(anzahl);
  const KARTENMASS karte{d.breite, d.hoehe, d.ebenen};
  std::map<uint32_t, int32_t> typen;  // saved id -> type code
  std::vector<std::pair<uint32_t, std::vector<SATZVERWEIS>>> verweise;
  // The objects in lists of objects that belong to one alone (carriers sent, trains and
  // airships under way): saved id -> the id of the object whose list holds it. Play puts
  // each such object in one list when it is made, so no save of the game has one in two
  // (the makers named in SATZFORM::PruefeListe; ZALP::Kuendige leaves it through its home's
  // EntferneTraeger before it takes another home).
  std::unordered_map<uint32_t, uint32_t> besitzer;
  int32_t haefen = 0;
  // The islands (layer, id) with a headquarters: placement sets one down on an island
  // without one (IstHauptquartierFrei) and a field never leaves its island for another
  // while a building stands on it, so no save of the game has two on one island. Each site
  // asks every station of its island at its tick; two of them would multiply that walk.
  std::set<std::pair<int32_t, int32_t>> mitHauptquartier;
  // Trees and rocks on one field, by field index and kind: EBENE::Erstelle makes at most
  // BAEUME_JE_FELD_MAX trees and FELSEN_JE_FELD_MAX rocks a field, and play makes none.
  std::unordered_map<uint64_t, int32_t> jeFeld;
  for (int32_t i = 0; i < anzahl; ++i) {
    OBJEKTSATZ& objekt = d.objekte[i];
    std::memcpy(objekt.bytes.data(), satz.Block(OBJEKTSATZ_GROESSE), OBJEKTSATZ_GROESSE);
    if (auto fehler = BasisSatz().Pruefe(objekt)) return satz.Fehler(fehler->Text());
    const SATZKOPF kopf = LeseKopf(objekt);
    const std::string name = "Objekt " + std::to_string(kopf.id);
    if (!GibErzeuger(kopf.typ))
      return satz.Fehler("Typ " + std::to_string(kopf.typ) + " ohne Klasse");
    const SATZFORM& form = GibSatzform(kopf.typ);
    if (auto fehler = form.Pruefe(objekt, &karte)) return satz.Fehler(name + ": " + fehler->Text());
    if (kopf.ort.x < 0.0 || kopf.ort.x >= d.breite || kopf.ort.y < 0.0 ||
        kopf.ort.y >= d.hoehe || kopf.ort.z < 0.0 || kopf.ort.z >= d.ebenen)
      return satz.Fehler(name + " au\xDF" "erhalb der Karte");
    // SchreibeSpiel gives each object its id once (IDTABELLE::GibId).
    if (!typen.emplace(kopf.id, kopf.typ).second) return satz.Fehler(name + " doppelt");
    if (kopf.typ == TYP_LHAFEN && ++haefen > LHAFEN_MAX)
      return satz.Fehler(ZuVieleHaefen(haefen));
    if (kopf.typ == TYP_HAUPTQ) {
      const POSITION feld = kopf.ort.Feld();
      const std::size_t index =
          (static_cast<std::size_t>(feld.x) * d.hoehe + feld.y) * d.ebenen + feld.z;
      const int32_t insel = d.felder[index].insel;
      if (!mitHauptquartier.emplace(feld.z, insel).second)
        return satz.Fehler(name + ": zweites Hauptquartier auf Insel " + std::to_string(insel));
    }
    if (kopf.typ == TYP_BAUM || kopf.typ == TYP_FELS) {
      const bool baum = kopf.typ == TYP_BAUM;
      const POSITION feld = kopf.ort.Feld();
      const uint64_t index = ((static_cast<uint64_t>(feld.z) * d.hoehe + feld.y) * d.breite + feld.x) * 2 + baum;
      const int32_t hoechstens = baum ? BAEUME_JE_FELD_MAX : FELSEN_JE_FELD_MAX;
      if (++jeFeld[index] > hoechstens)
        return satz.Fehler(name + ": mehr als " + std::to_string(hoechstens) + (baum ? " B\xE4ume" : " Felsen") +
                           " auf Feld " + std::to_string(feld.x) + "," + std::to_string(feld.y) + "," +
                           std::to_string(feld.z));
    }
    const std::size_t anfang = liste.GibStelle();
    std::string fehler;
    verweise.emplace_back(kopf.id, std::vector<SATZVERWEIS>());
    if (!form.PruefeListe(objekt, liste, karte, verweise.back().second, fehler))
      return satz.Listenfehler(name + " (" + GibKlassenname(kopf.typ) + "), " + fehler);
    for (const SATZVERWEIS& v : verweise.back().second) {
      if (!v.eigen) continue;
      const auto [eintrag, neu] = besitzer.emplace(v.id, kopf.id);
      if (!neu)
        return satz.Listenfehler(name + ": " + v.feld + " " + std::to_string(v.id) +
                                 " steht schon in der Liste von Objekt " + std::to_string(eintrag->second));
      // Each entry names another object: more than there are cannot all be there.
      if (besitzer.size() > static_cast<std::size_t>(anzahl))
        return satz.Listenfehler(name + ": " + v.feld + ": mehr Eintr\xE4ge als Objekte");
    }
    d.objektlisten[i].assign(listen.begin() + static_cast<std::ptrdiff_t>(anfang),
                             listen.begin() + static_cast<std::ptrdiff_t>(liste.GibStelle()));
  }
  for (const auto& [id, liste] : verweise)
    for (const SATZVERWEIS& v : liste) {
      if (v.id == 0 && v.imSatz) continue;
      const std::string name = "Objekt " + std::to_string(id) + ": " + v.feld + " " + std::to_string(v.id);
      auto ziel = typen.find(v.id);
      std::string grund;
      if (ziel == typen.end())
        grund = name + " gibt es nicht";
      else if (!PasstZu(v.ziele, ziel->second))
        grund = name + " ist ein " + GibKlassenname(ziel->second) + ", das passt nicht";
      if (!grund.empty()) return v.imSatz ? satz.Fehler(grund) : satz.Listenfehler(grund);
      // A train with its station keeps its place in the station's list of trains until it
      // is deleted (likewise an airship in its port's list): see ZugSatz and LschiffSatz.
      if (v.besitzer && v.id != 0) {
        const auto eintrag = besitzer.find(id);
        if (eintrag == besitzer.end() || eintrag->second != v.id)
          return satz.Fehler("Objekt " + std::to_string(id) + " fehlt in der Liste seiner " + v.feld + " " +
                             std::to_string(v.id));
      }
    }
  return true;
}

bool LiesStrategie(LESER& satz, LISTENLESER& liste, SPIELDATEN& d) {
  satz.abschnitt = "Strategiekarte";
  const uint8_t* p = satz.Block(KARTENSATZ_GROESSE + 8);
  if (!p) return false;
  d.kopf = KARTENPLAN.Lies(p);
  // Stocks grow through Vorrat() and are spent only as far as they hold (WELTKARTE::BildeAus,
  // SCHLACHT::Kaempfe); ids come from WELTKARTE::NeueTruppen, which stops the counter at
  // TRUPPEN_ID_MAX and then takes a free id below it.
  if (!InGrenzen(d.kopf.waffen, 0, VORRAT_MAX) || !InGrenzen(d.kopf.munition, 0, VORRAT_MAX))
    return satz.Fehler("Vorrat ung\xFCltig");
  if (!InGrenzen(d.kopf.naechsteId, 0, TRUPPEN_ID_MAX))
    return satz.Fehler("naechsteId " + std::to_string(d.kopf.naechsteId) + " ung\xFCltig");
  // The game plays with the enemy's speed of its settings, which are put into the
  // launcher's range before the first world is made (BEREICHE in spielstand.cpp), or of a
  // save that passed this check.
  if (!InGrenzen(d.kopf.provGeschw, KONFIGDATEI::PROV_GESCHW_MIN, KONFIGDATEI::PROV_GESCHW_MAX))
    return satz.Fehler("ProvGeschw " + std::to_string(d.kopf.provGeschw) + " ung\xFCltig");
  int32_t anzahl = 0;
  if (!satz.Anzahl(anzahl, TRUPPENSATZ_GROESSE)) return false;
  std::set<int32_t> truppen;
  for (int32_t i = 0; i < anzahl; ++i) {
    const TRUPPENSATZ t = TRUPPENPLAN.Lies(satz.Block(TRUPPENSATZ_GROESSE));
    // Units are added only by Verlege, which takes no more than Platz leaves.
    if (t.artillerie > EINHEITEN_MAX || t.panzer > EINHEITEN_MAX || t.infanterie > EINHEITEN_MAX)
      return satz.Fehler("Truppen " + std::to_string(t.id) + " zu gro\xDF");
    if (t.id < 0 || t.id >= d.kopf.naechsteId)
      return satz.Fehler("Truppen-Id " + std::to_string(t.id) + " nicht unter naechsteId " +
                         std::to_string(d.kopf.naechsteId));
    if (!truppen.insert(t.id).second)
      return satz.Fehler("Truppen " + std::to_string(t.id) + " doppelt");
    d.truppen.push_back(t);
  }
  if (!satz.Anzahl(anzahl, PROVINZSATZ_GROESSE)) return false;
  // WELTKARTE::BaueProvinzen makes the provinces of its fixed table, each with a garrison of
  // its own, which never leaves the table; production and place stay as the table gives
  // them, the material within MATERIAL_MAX (TickeProvinz), the owner 1, 0 or -1
  // (SCHLACHT::Ticke hands a province to its attacker).
  if (anzahl != PROVINZANZAHL)
    return satz.Fehler(std::to_string(anzahl) + " Provinzen statt 18");
  std::map<int32_t, int32_t> provinzen;  // id -> its garrison
  std::set<int32_t> garnisonen;
  for (int32_t i = 0; i < anzahl; ++i) {
    SPIELDATEN::PROVINZ provinz;
    provinz.satz = PROVINZPLAN.Lies(satz.Block(PROVINZSATZ_GROESSE));
    const PROVINZSATZ& s = provinz.satz;
    const std::string name = "Provinz " + std::to_string(s.id);
    if (!InGrenzen(s.produktion, 0.0, PRODUKTION_MAX) || !InGrenzen(s.material, 0.0, MATERIAL_MAX))
      return satz.Fehler(name + ": Produktion oder Material ung\xFCltig");
    if (!InGrenzen(s.x, 0, PROVINZORT_MAX) || !InGrenzen(s.y, 0, PROVINZORT_MAX))
      return satz.Fehler(name + ": Ort ung\xFCltig");
    if (s.besitzer < -1 || s.besitzer > 1) return satz.Fehler(name + ": Besitzer ung\xFCltig");
    if (!truppen.count(s.truppenId) || !garnisonen.insert(s.truppenId).second)
      return satz.Fehler(name + ": Garnison " + std::to_string(s.truppenId) + " fehlt");
    if (s.id < 0 || s.id >= PROVINZANZAHL || !provinzen.emplace(s.id, s.truppenId).second)
      return satz.Fehler(name + " ung\xFCltig oder doppelt");
    std::vector<uint32_t> nachbarn;
    if (!liste.LiesIds(nachbarn)) return satz.Listenfehler(liste.Fehler());
    if (nachbarn.empty()) return satz.Fehler(name + " ohne Nachbarn");
    for (uint32_t n : nachbarn) provinz.nachbarn.push_back(static_cast<int32_t>(n));
    d.provinzen.push_back(std::move(provinz));
  }
  // The neighbours come from the map's fixed table: other provinces, each named once
  // (PROVINZ::SetzeNachbarn in WELTKARTE::BaueProvinzen; nothing else changes them).
  for (const SPIELDATEN::PROVINZ& provinz : d.provinzen) {
    std::set<int32_t> gesehen;
    for (int32_t n : provinz.nachbarn) {
      const std::string name = "Provinz " + std::to_string(provinz.satz.id) + ": Nachbar " + std::to_string(n);
      if (!provinzen.count(n) || n == provinz.satz.id) return satz.Fehler(name + " ung\xFCltig");
      if (!gesehen.insert(n).second) return satz.Fehler(name + " doppelt");
    }
  }
  if (!satz.Anzahl(anzahl, SCHLACHTSATZ_GROESSE)) return false;
  // A province is fought over in one battle at a time, so there are at most as many
  // battles, and armies, as provinces. Its defenders are the province's own garrison, so
  // no two battles share a side: each keeps its sides in an order of its own.
  // WELTKARTE::StarteAngriff keeps it: it asks PruefeFrieden, the army is new from
  // NeueTruppen, and the attacker's owner is 1 (Marschiere) or -1 (GreifeAn).
  std::set<int32_t> heere;
  std::set<int32_t> umkaempft;
  for (int32_t i = 0; i < anzahl; ++i) {
    const SCHLACHTSATZ s = SCHLACHTPLAN.Lies(satz.Block(SCHLACHTSATZ_GROESSE));
    const auto provinz = provinzen.find(s.provinz);
    if (provinz == provinzen.end() || !umkaempft.insert(s.provinz).second ||
        s.verteidiger != provinz->second || !truppen.count(s.angreifer) ||
        garnisonen.count(s.angreifer) || !heere.insert(s.angreifer).second ||
        (s.besitzer != 1 && s.besitzer != -1))
      return satz.Fehler("Schlacht um " + std::to_string(s.provinz) + " ung\xFCltig");
    d.schlachten.push_back(s);
  }
  // A garrison is a province's or a side of a running battle; play makes no other (an
  // army leaves the table when its battle ends: WELTKARTE::Ticke deletes it in the step
  // SCHLACHT::Ticke ends it, and SchreibeSpiel skips the ended battle), and none is taken
  // that nothing names.
  for (const TRUPPENSATZ& t : d.truppen)
    if (!garnisonen.count(t.id) && !heere.count(t.id))
      return satz.Fehler("Truppen " + std::to_string(t.id) + " ohne Provinz und Schlacht");
  satz.abschnitt = "Spielzeit";
  if (!satz.Int32(d.spielzeit) || !satz.Int32(d.reserviert)) return false;
  if (d.spielzeit < 0) return satz.Fehler("negativ");  // SPIELSTAND::ZaehleSpielzeit stops at INT32_MAX
  return true;
}

// Throws where the test's hook makes the memory run out.
void Stoerung(LADESCHRITT schritt, std::size_t nummer) {
  if (ladeStoerung && ladeStoerung(schritt, nummer)) throw std::bad_alloc();
}

}  // namespace

SPIELBILD SchreibeSpiel(FORTSCHRITT schritt, const ABFLUSS& abfluss) {
  SPIELBILD bild;
  std::vector<uint8_t>& s = bild.saetze;
  LISTENSCHREIBER liste;
  // With an outlet the record file is handed on whenever 64 KB have gathered.
  const auto Fliesse = [&](bool ende) {
    if (!abfluss || (!ende && s.size() < (1u << 16))) return;
    abfluss(s.data(), s.size());
    s.clear();
  };

  // The map size and the islands, each island's id its number in this save from 1.
  PutInt32(s, karte->breite);
  PutInt32(s, karte->hoehe);
  PutInt32(s, karte->anzahlEbenen);
  std::map<const INSEL*, int32_t> inselids;
  int32_t inseln = 0;
  for (const auto& ebene : karte->ebenen) inseln += static_cast<int32_t>(ebene->inseln.size());
  PutInt32(s, inseln);
  for (const auto& ebene : karte->ebenen)
    for (const auto& insel : ebene->inseln) {
      for (int32_t schicht = 0; schicht < SCHICHTEN; ++schicht) {
        liste.SchreibeWarenmenge(insel->vorrat[schicht]);
        liste.SchreibeWarenmenge(insel->anfangsvorrat[schicht]);
      }
      INSELSATZ satz;
      satz.id = static_cast<int32_t>(inselids.size()) + 1;
      inselids[insel.get()] = satz.id;
      satz.z = ebene->z;
      satz.angebot = insel->energieAngebot;
      satz.bedarf = insel->energieBedarf;
      INSELPLAN.Schreibe(satz, s);
    }

  // The fields: x outermost, then y, the layer innermost.
  if (schritt) schritt(0.3, "Speichere Karte");
  if (!abfluss)
    s.reserve(s.size() + static_cast<std::size_t>(karte->breite) * karte->hoehe *
                             karte->anzahlEbenen * FELDSATZ_GROESSE);
  for (int32_t x = 0; x < karte->breite; ++x, Fliesse(false))
    for (int32_t y = 0; y < karte->hoehe; ++y)
      for (int32_t z = 0; z < karte->anzahlEbenen; ++z) {
        const FELD& feld = karte->GibFeld(x, y, z);
        FELDSATZ satz;
        satz.land = feld.IstLand();
        satz.ufer = feld.IstUfer();
        satz.strasse = feld.IstStrasse();
        auto id = inselids.find(feld.insel);
        satz.insel = id == inselids.end() ? inselids[karte->ebenen[z]->Himmel()] : id->second;
        satz.form = feld.form;
        FELDPLAN.Schreibe(satz, s);
      }

  // The world objects, layer by layer in each layer's sorted order.
  if (schritt) schritt(0.5, "Speichere Objekte");
  speicherids.Leere();
  int32_t objekte = 0;
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    objekte += static_cast<int32_t>(objektliste->GibSortierteListe(z).size());
  PutInt32(s, objekte);
  if (!abfluss) s.reserve(s.size() + static_cast<std::size_t>(objekte) * OBJEKTSATZ_GROESSE + 4096);
  for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
    for (BASISOBJEKT* objekt : objektliste->GibSortierteListe(z)) {
      OBJEKTSATZ satz;  // all zero: bytes the object's class does not name stay 0
      objekt->Speichere(satz, liste);
      s.insert(s.end(), satz.bytes.begin(), satz.bytes.end());
      Fliesse(false);
    }
  speicherids.Leere();

  // The strategy map: head, two reserved words, garrisons, provinces, running battles.
  if (schritt) schritt(0.7, "Speichere Strategiekarte");
  KARTENSATZ kopf;
  kopf.waffen = weltkarte->Waffenvorrat;
  kopf.munition = weltkarte->Munitionsvorrat;
  kopf.naechsteId = weltkarte->naechsteId;
  kopf.provGeschw = spielstand->ProvGeschw;
  KARTENPLAN.Schreibe(kopf, s);
  PutInt32(s, weltkarte->reserviert1);
  PutInt32(s, weltkarte->reserviert2);
  PutInt32(s, static_cast<int32_t>(weltkarte->truppen.size()));
  for (const auto& [id, truppen] : weltkarte->truppen) {
    TRUPPENSATZ satz;
    satz.artillerie = Zaehle<ARTILLERIE>(truppen->Einheiten);
    satz.panzer = Zaehle<PANZER>(truppen->Einheiten);
    satz.infanterie = Zaehle<INFANTERIE>(truppen->Einheiten);
    satz.id = id;
    TRUPPENPLAN.Schreibe(satz, s);
  }
  PutInt32(s, static_cast<int32_t>(weltkarte->provinzen.size()));
  // Rounded to the nearest whole number, so that a save and load at a scale of at least 1
  // leaves every flag on the pixel where it stood.
  const double kehrX = 1.0 / Skala(weltkarte->skalaX);
  const double kehrY = 1.0 / Skala(weltkarte->skalaY);
  for (const auto& [id, provinz] : weltkarte->provinzen) {
    std::vector<uint32_t> nachbarn(provinz->Nachbarn.begin(), provinz->Nachbarn.end());
    liste.SchreibeIds(nachbarn);
    PROVINZSATZ satz;
    satz.produktion = provinz->Produktion;
    satz.material = provinz->Material;
    satz.x = static_cast<int32_t>(std::lround(provinz->Position.x * kehrX));
    satz.y = static_cast<int32_t>(std::lround(provinz->Position.y * kehrY));
    satz.z = provinz->Position.z;
    satz.besitzer = provinz->Besitzer;
    satz.truppenId = provinz->TruppenId;
    satz.id = id;
    PROVINZPLAN.Schreibe(satz, s);
  }
  // A battle that ended in the last step waits to be dropped; its army is already gone.
  int32_t schlachten = 0;
  for (const SCHLACHT* schlacht : weltkarte->schlachten) schlachten += !schlacht->beendet;
  PutInt32(s, schlachten);
  for (const SCHLACHT* schlacht : weltkarte->schlachten) {
    if (schlacht->beendet) continue;
    SCHLACHTSATZ satz;
    satz.provinz = schlacht->Provinz->Id;
    satz.angreifer = schlacht->Angreifer->Id;
    satz.verteidiger = schlacht->Verteidiger->Id;
    satz.besitzer = schlacht->AngreiferBesitzer;
    SCHLACHTPLAN.Schreibe(satz, s);
  }
  PutInt32(s, spielstand->spielzeit);
  PutInt32(s, spielstand->reserviert);
  // The airships' fuel is the running program's, not the game's: it is not saved.
  Fliesse(true);
  bild.listen = liste.GibDaten();
  return bild;
}

bool IstSpeicherbar(std::string& grund) {
  const int32_t haefen = objektliste->ZaehleTyp(TYP_LHAFEN);
  if (haefen <= LHAFEN_MAX) return true;
  grund = ZuVieleHaefen(haefen);
  return false;
}

bool PruefeKartenkopf(const std::vector<uint8_t>& anfang, std::string& fehler) {
  if (anfang.size() < 12) return true;
  std::string grund;
  if (PruefeGroesse(HoleInt32(anfang.data()), HoleInt32(anfang.data() + 4),
                    HoleInt32(anfang.data() + 8), grund))
    return true;
  fehler = "Karte: " + grund;
  return false;
}

bool LiesSpiel(const SPIELBILD& bild, SPIELDATEN& daten, std::string& fehler, bool* inListe) {
  fehler.clear();
  daten = SPIELDATEN();
  LESER satz(bild.saetze, fehler);
  LISTENLESER liste(bild.listen);
  const bool gut = LiesKarte(satz, liste, daten) && LiesObjekte(satz, liste, bild.listen, daten) &&
                   LiesStrategie(satz, liste, daten);
  if (inListe) *inListe = !gut && satz.inListe;
  return gut;
}

void UebernimmSpiel(const SPIELDATEN& d, FORTSCHRITT schritt) {
  ladetabelle.clear();
  objektliste->Leere();
  objektliste->SetzeEbenen(d.ebenen);
  Stoerung(LADESCHRITT::KARTE, 0);
  karte->ErstelleLeer(d.breite, d.hoehe, d.ebenen);
  std::vector<std::map<int32_t, ::INSEL*>> inseln(d.ebenen);
  for (const SPIELDATEN::INSEL& daten : d.inseln) {
    Stoerung(LADESCHRITT::INSEL, static_cast<std::size_t>(&daten - d.inseln.data()));
    EBENE& ebene = *karte->ebenen[daten.satz.z];
    ::INSEL* insel = ebene.NeueInsel();
    inseln[daten.satz.z][daten.satz.id] = insel;
    ebene.inselkennungen[static_cast<uint32_t>(daten.satz.id)] = insel;
    insel->energieAngebot = daten.satz.angebot;
    insel->energieBedarf = daten.satz.bedarf;
    for (int32_t schicht = 0; schicht < SCHICHTEN; ++schicht) {
      insel->vorrat[schicht] = daten.vorrat[schicht];
      insel->anfangsvorrat[schicht] = daten.anfangsvorrat[schicht];
    }
  }
  if (schritt) schritt(0.5, "Lade Karte");
  std::size_t i = 0;
  for (int32_t x = 0; x < d.breite; ++x)
    for (int32_t y = 0; y < d.hoehe; ++y)
      for (int32_t z = 0; z < d.ebenen; ++z) {
        Stoerung(LADESCHRITT::FELD, i);
        const FELDSATZ& satz = d.felder[i++];
        FELD& feld = karte->GibFeld(x, y, z);
        feld.SetzeLand(satz.land);
        feld.SetzeStrasse(satz.strasse, false);
        inseln[z][satz.insel]->NimmFeld(&feld);
        feld.form = satz.form;
        feld.SetzeUfer(satz.ufer);
      }
  for (int32_t z = 0; z < d.ebenen; ++z) karte->ebenen[z]->MarkiereRaender();

  if (schritt) schritt(0.7, "Lade Objekte");
  geladenekatapulte = 0;  // a loaded catapult counts itself again in its Lade
  ladeids.Leere();
  for (std::size_t n = 0; n < d.objekte.size(); ++n) {
    const OBJEKTSATZ& satz = d.objekte[n];
    const SATZKOPF kopf = LeseKopf(satz);
    const bool gebaeude = GibTypdaten(kopf.typ).groesse.x != 0;
    Stoerung(LADESCHRITT::OBJEKT, n);
    BASISOBJEKT* objekt = objektliste->Erzeuge(kopf.typ, kopf.ort.x, kopf.ort.y, kopf.ort.z,
                                               gebaeude ? PLATZIERUNG::BAUEN : PLATZIERUNG::KEINE);
    if (!objekt) continue;  // logged by the factory
    ladetabelle[kopf.id] = objekt;
    Stoerung(LADESCHRITT::OBJEKTDATEN, n);
    LISTENLESER liste(d.objektlisten[n]);
    objekt->Lade(satz, liste);
  }
  std::size_t verknuepft = 0;
  for (auto& [id, objekt] : ladetabelle) {
    Stoerung(LADESCHRITT::VERKNUEPFUNG, verknuepft++);
    objekt->Verknuepfe();
  }
  ladeids.Leere();
  // The depot's stock has gone into the strategy map's stocks, which the save holds.
  depotlager = WARENMENGE();

  if (schritt) schritt(0.9, "Lade Strategiekarte");
  weltkarte->Leere();
  weltkarte->Waffenvorrat = d.kopf.waffen;
  weltkarte->Munitionsvorrat = d.kopf.munition;
  weltkarte->naechsteId = d.kopf.naechsteId;
  spielstand->ProvGeschw = d.kopf.provGeschw;
  for (const TRUPPENSATZ& satz : d.truppen) {
    Stoerung(LADESCHRITT::TRUPPEN, static_cast<std::size_t>(&satz - d.truppen.data()));
    TRUPPEN* truppen = new TRUPPEN(satz.id);
    weltkarte->truppen[satz.id] = truppen;
    Verlege(*truppen, *truppen, satz.artillerie, satz.panzer, satz.infanterie);
  }
  const double skalaX = Skala(weltkarte->skalaX);
  const double skalaY = Skala(weltkarte->skalaY);
  for (const SPIELDATEN::PROVINZ& daten : d.provinzen) {
    Stoerung(LADESCHRITT::PROVINZ, static_cast<std::size_t>(&daten - d.provinzen.data()));
    const PROVINZSATZ& s = daten.satz;
    POSITION ort(static_cast<int32_t>(std::lround(s.x * skalaX)),
                 static_cast<int32_t>(std::lround(s.y * skalaY)), s.z);
    auto* provinz = new STRATMOD::PROVINZ(ort, s.besitzer, s.truppenId, s.produktion, s.id);
    provinz->Material = s.material;
    provinz->Nachbarn = daten.nachbarn;
    weltkarte->provinzen[s.id] = provinz;
  }
  for (const SCHLACHTSATZ& s : d.schlachten) {
    Stoerung(LADESCHRITT::SCHLACHT, static_cast<std::size_t>(&s - d.schlachten.data()));
    weltkarte->schlachten.push_back(new SCHLACHT(weltkarte->truppen[s.angreifer],
                                                 weltkarte->provinzen[s.provinz],
                                                 weltkarte->truppen[s.verteidiger], s.besitzer,
                                                 true));
  }
  spielstand->spielzeit = d.spielzeit;
  spielstand->reserviert = d.reserviert;
}
