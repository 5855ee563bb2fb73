// Follows a game pass by pass: plays it headless on the artificial clock and prints one
// line per pass of the main loop, its number and a digest of the whole game at its end, so
// that two builds compared by `diff` of their output show the first pass where they differ.
// Line 0 is the game before its first pass (in "durchspiel", which starts the game inside
// the scripted player, the lines begin with pass 1). The digest (64 bits) covers what the
// game's own writer saves (map, islands, fields, every object's record and list data,
// strategy map, game clock), the state of the random source, the frame counter, the
// provinces' tick, the depots' store and what went to the front, the loaded catapults and
// the airships' fuel. With "teile" the line adds a digest of each of those sections; with
// "objekte=K" pass K adds a line for every object (its record and its list data). What the
// game keeps in memory alone (the buildings' cached roads to their headquarters, the view,
// the menus) is not in the digest: a difference there shows once it changes what is saved.
//
//   tb_schrittspur welt <saat> <durchlaeufe>        a world of the launcher (seed 1, 4, 7..
//       small, 2, 5.. normal, 3, 6.. large) with the settlement of the scripted player,
//       its bridge, a woodcutter off the road and its road laid later, a road field taken
//       and laid again, a producer switched off and on, the sawmill demolished and set down
//       again; then the world runs on
//   tb_schrittspur durchspiel <saat> <durchlaeufe>  the scripted player to halftime (seed
//       4711 as the tests play it), saved and loaded, then the war economy and the war
//   tb_schrittspur zufall <saat> <durchlaeufe>      the random player (hilfe/zufallsspieler.h)
//       on a launcher world of the seed (1 to 4: the four kinds of world of its test, then
//       again), with "s" and "l" after every 20 of its actions
//   tb_schrittspur stand <ordner>/<name> <durchlaeufe>  the saved pair
//       <ordner>/Spielstaende/<name>.tsz/.tlz (or <ordner>/<name>.tsz/.tlz), as tb_grenzstand
//       writes it, loaded by the game's loader and played on
//
// The game runs in a fresh folder under the system's temporary folder, removed at the end;
// the saved pair is copied there, so the loader never moves the original aside. What the
// script does, and where it failed, goes to the error stream with its pass. The exit code
// is 0 when every pass was printed.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ebene.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektliste.h"
#include "core/objekttyp.h"
#include "core/wegsuche.h"
#include "economy/lhafen.h"
#include "hilfe/buch.h"
#include "hilfe/durchspiel.h"
#include "hilfe/spiel.h"
#include "hilfe/wirtschaft.h"
#include "hilfe/zufallsspieler.h"
#include "platform/zufall.h"
#include "savegame/objektsatz.h"
#include "savegame/spieldatei.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

// --- the digest ---

// 64 bits over the bytes in 8-byte words: each word xored in, multiplied by FNV's 64-bit
// prime and folded, so that every bit reaches the low bits too. The bytes may come in
// chunks of any length: the digest is that of the bytes in one row.
class DIGEST {
 public:
  void Fuege(const uint8_t* daten, std::size_t laenge) {
    gesamt += laenge;
    while (laenge > 0 && rest > 0) {
      Nimm(*daten++);
      --laenge;
    }
    for (; laenge >= 8; daten += 8, laenge -= 8) {
      uint64_t wort;
      std::memcpy(&wort, daten, 8);
      Mische(wort);
    }
    while (laenge-- > 0) Nimm(*daten++);
  }
  void Fuege(const std::vector<uint8_t>& daten) { Fuege(daten.data(), daten.size()); }
  void Fuege32(uint32_t zahl) {
    const uint8_t b[4] = {static_cast<uint8_t>(zahl), static_cast<uint8_t>(zahl >> 8),
                          static_cast<uint8_t>(zahl >> 16), static_cast<uint8_t>(zahl >> 24)};
    Fuege(b, 4);
  }
  void Fuege64(uint64_t zahl) {
    Fuege32(static_cast<uint32_t>(zahl));
    Fuege32(static_cast<uint32_t>(zahl >> 32));
  }
  void FuegeDouble(double zahl) {
    uint64_t bits;
    std::memcpy(&bits, &zahl, sizeof bits);
    Fuege64(bits);
  }
  // An unfinished word counts as if filled with zeros; the number of bytes ends the row.
  uint64_t Wert() const {
    DIGEST d = *this;
    if (d.rest > 0) d.Mische(d.teil);
    d.Mische(gesamt);
    return d.wert;
  }

 private:
  void Mische(uint64_t wort) {
    wert = (wert ^ wort) * 1099511628211ull;
    wert ^= wert >> 29;
  }
  void Nimm(uint8_t byte) {
    teil |= uint64_t{byte} << (8 * rest);
    if (++rest < 8) return;
    const uint64_t wort = teil;
    teil = 0;
    rest = 0;
    Mische(wort);
  }
  uint64_t wert = 14695981039346656037ull;  // FNV's offset basis
  uint64_t teil = 0;
  uint32_t rest = 0;
  uint64_t gesamt = 0;
};

// The random source (platform/zufall.h) keeps a 32-bit state and shows bits 16 to 30 of
// it. Those bits never depend on bit 31, so the state below bit 31 is all of it that
// counts. It is read back from a few draws (the 16 low bits tried, the rest seen), and the
// state before the draws is set again: the game draws what it would have drawn.
constexpr uint32_t ZUFALL_A = 214013u, ZUFALL_C = 2531011u;
constexpr uint32_t Kehrwert(uint32_t a) {
  uint32_t x = a;  // Newton's steps, each doubles the bits that are right
  for (int i = 0; i < 5; ++i) x *= 2u - a * x;
  return x;
}
constexpr uint32_t ZUFALL_A_KEHR = Kehrwert(ZUFALL_A);
static_assert(ZUFALL_A * ZUFALL_A_KEHR == 1u, "the multiplier is odd");
constexpr int ZUFALLSPROBEN = 6;

bool LiesZufall(uint32_t& zustand) {
  int gezogen[ZUFALLSPROBEN];
  for (int& z : gezogen) z = Zufall();
  uint32_t danach = 0;  // the state after the first draw
  int treffer = 0;
  for (uint32_t tief = 0; tief < 0x10000u; ++tief) {
    uint32_t z = static_cast<uint32_t>(gezogen[0]) << 16 | tief;
    bool passt = true;
    for (int i = 1; i < ZUFALLSPROBEN && passt; ++i) {
      z = z * ZUFALL_A + ZUFALL_C;
      passt = static_cast<int>((z >> 16) & 0x7fff) == gezogen[i];
    }
    if (passt) {
      danach = static_cast<uint32_t>(gezogen[0]) << 16 | tief;
      ++treffer;
    }
  }
  const uint32_t vorher = (danach - ZUFALL_C) * ZUFALL_A_KEHR;
  // Checked: from the state set again the same draws follow.
  SetzeZufall(vorher);
  bool gleich = treffer == 1;
  for (int z : gezogen) gleich = Zufall() == z && gleich;
  SetzeZufall(vorher);
  zustand = vorher & 0x7fffffffu;
  return gleich;
}

std::string Hex(uint64_t wert) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, wert);
  return text;
}

// The state besides the save, as the game carries it from pass to pass.
bool FuegeSonstiges(DIGEST& h) {
  uint32_t zufall = 0;
  const bool gelesen = LiesZufall(zufall);
  h.Fuege32(zufall);
  h.Fuege32(static_cast<uint32_t>(objektliste->GibTaktzaehler()));
  h.Fuege32(static_cast<uint32_t>(STRATMOD::provinztakt));
  for (int32_t ware = 0; ware < WARENANZAHL; ++ware) {
    h.Fuege32(static_cast<uint32_t>(depotlager[ware]));
    h.Fuege32(static_cast<uint32_t>(andieFront[ware]));
  }
  h.Fuege32(static_cast<uint32_t>(geladenekatapulte));
  h.FuegeDouble(Treibstoff);
  return gelesen;
}

// What a pass prints, and where the play stops: after the last pass, when the output is
// gone (a reader that closed the pipe), when the program is asked to stop (once SDL is up,
// it makes the signal a quit event, and the game ends as at the player's quit) or when the
// game ends; the folder is removed in each case.
struct SPURENDE {};
volatile std::sig_atomic_t angehalten = 0;
void Halte(int) { angehalten = 1; }

class SPUR {
 public:
  SPUR(int32_t grenze, bool teile, int32_t objekteBei)
      : grenze(grenze), teile(teile), objekteBei(objekteBei) {}

  // The game before its first pass.
  void Anfang() {
    Melde();
    if (schritt >= grenze) throw SPURENDE();
  }
  // After each pass; ends the play (SPURENDE) with the last one.
  void NachDurchlauf() {
    ++schritt;
    Melde();
    if (schritt >= grenze) throw SPURENDE();
  }
  int32_t Schritt() const { return schritt; }
  bool zufallGelesen = true;

 private:
  void Melde() {
    const TEILE t = Teile();
    DIGEST ganz;
    for (uint64_t teil : {t.karte, t.objekte, t.strategie, t.listen, t.sonst}) ganz.Fuege64(teil);
    std::string zeile = std::to_string(schritt) + " " + Hex(ganz.Wert());
    if (teile)
      zeile += " karte=" + Hex(t.karte) + " objekte=" + Hex(t.objekte) + " strategie=" + Hex(t.strategie) +
               " listen=" + Hex(t.listen) + " sonst=" + Hex(t.sonst);
    if (std::printf("%s\n", zeile.c_str()) < 0 || std::ferror(stdout) || angehalten) throw SPURENDE();
    if (schritt == objekteBei) ZeigeObjekte();
  }

  // The record file cut at its sections: the map (size, islands, fields), the objects
  // (count and records), the strategy map and the clock; then the list file; then what
  // the game carries besides the save.
  struct TEILE {
    uint64_t karte, objekte, strategie, listen, sonst;
  };
  TEILE Teile() {
    std::size_t inseln = 0, objekte = 0;
    for (const auto& ebene : karte->ebenen) inseln += ebene->inseln.size();
    for (int32_t z = 0; z < objektliste->GibEbenen(); ++z) objekte += objektliste->GibSortierteListe(z).size();
    const std::size_t felder = static_cast<std::size_t>(karte->breite) * karte->hoehe * karte->anzahlEbenen;
    const std::size_t objekteAb = 16 + INSELSATZ_GROESSE * inseln + FELDSATZ_GROESSE * felder;
    const std::size_t strategieAb = objekteAb + 4 + OBJEKTSATZ_GROESSE * objekte;
    DIGEST abschnitt[3];
    std::size_t stelle = 0;
    // The record file comes in chunks, never whole in memory.
    const SPIELBILD bild = SchreibeSpiel(nullptr, [&](const uint8_t* daten, std::size_t laenge) {
      while (laenge > 0) {
        const int32_t i = stelle < objekteAb ? 0 : stelle < strategieAb ? 1 : 2;
        const std::size_t bis = i == 0 ? objekteAb : i == 1 ? strategieAb : stelle + laenge;
        const std::size_t n = std::min(laenge, bis - stelle);
        abschnitt[i].Fuege(daten, n);
        daten += n;
        laenge -= n;
        stelle += n;
      }
    });
    DIGEST listen, sonst;
    listen.Fuege(bild.listen);
    zufallGelesen = FuegeSonstiges(sonst) && zufallGelesen;
    return {abschnitt[0].Wert(), abschnitt[1].Wert(), abschnitt[2].Wert(), listen.Wert(), sonst.Wert()};
  }

  // One line per object in the order of the save: its number there, type, place and the
  // digests of its record and of its list data, written as the writer writes them.
  static void ZeigeObjekte() {
    speicherids.Leere();
    int32_t nummer = 0;
    for (int32_t z = 0; z < objektliste->GibEbenen(); ++z)
      for (BASISOBJEKT* objekt : objektliste->GibSortierteListe(z)) {
        OBJEKTSATZ satz;
        LISTENSCHREIBER liste;
        objekt->Speichere(satz, liste);
        DIGEST s, l;
        s.Fuege(satz.bytes.data(), satz.bytes.size());
        l.Fuege(liste.GibDaten());
        std::printf("  %d %s %.3f %.3f %.0f satz=%s liste=%s\n", ++nummer, GibKlassenname(objekt->GibTyp()),
                    objekt->x, objekt->y, objekt->z, Hex(s.Wert()).c_str(), Hex(l.Wert()).c_str());
      }
    speicherids.Leere();
  }

  int32_t schritt = 0;
  const int32_t grenze;
  const bool teile;
  const int32_t objekteBei;
};

// --- the folder ---

// A fresh folder under the system's temporary folder, entered; left and removed at the end.
class ARBEITSORDNER {
 public:
  ARBEITSORDNER() {
    namespace fs = std::filesystem;
    std::error_code fehler;
    vorher = fs::current_path(fehler);
    std::string muster = (fs::temp_directory_path(fehler) / "schrittspurXXXXXX").string();
    if (!mkdtemp(muster.data())) return;
    pfad = muster;
    fs::current_path(pfad, fehler);
    if (fehler) pfad.clear();
  }
  ~ARBEITSORDNER() {
    if (pfad.empty()) return;
    std::error_code fehler;
    std::filesystem::current_path(vorher, fehler);
    std::filesystem::remove_all(pfad, fehler);
  }
  ARBEITSORDNER(const ARBEITSORDNER&) = delete;
  ARBEITSORDNER& operator=(const ARBEITSORDNER&) = delete;
  bool IstDa() const { return !pfad.empty(); }

 private:
  std::filesystem::path vorher, pfad;
};

// --- the plays ---

// A step of the script that went wrong, on the error stream; after the game's end no
// step follows.
void MeldeFehler(DURCHSPIEL& spiel, const char* wo) {
  if (beenden) throw SPURENDE();
  if (spiel.fehler.empty()) return;
  std::fprintf(stderr, "%s: %s (nach Durchlauf %d)\n", wo, spiel.fehler.c_str(), spiel.durchlaeufe);
  spiel.fehler.clear();
}

// What the script does, with the pass it has reached, on the error stream.
void Notiere(const DURCHSPIEL& spiel, const std::string& was, POSITION feld) {
  if (beenden) throw SPURENDE();
  std::fprintf(stderr, "Durchlauf %d: %s %d,%d,%d\n", spiel.durchlaeufe, was.c_str(), feld.x, feld.y, feld.z);
}

// The world runs on until the last pass (SPURENDE), or until the game ends.
void LaufeWeiter(DURCHSPIEL& spiel) {
  while (!beenden) spiel.Laufe(1);
}

// A site for the type on the headquarters' island, 3 to 12 fields from it, with no road
// on or beside its footprint, that a land path of at most 40 steps from the headquarters
// reaches over fields where no building stands: x = -1 when none; the path in `weg`.
POSITION SucheAbseits(POSITION hq, int32_t typ, WEG& weg) {
  const POSITION groesse = GibTypdaten(typ).groesse;
  for (int32_t r = 3; r <= 12; ++r)
    for (int32_t dy = -r; dy <= r; ++dy)
      for (int32_t dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const POSITION p(hq.x + dx, hq.y + dy, hq.z);
        if (!IstBauplatz(p, groesse) || karte->GibInsel(p) != karte->GibInsel(hq)) continue;
        bool frei = true;
        for (int32_t i = -1; i <= groesse.x && frei; ++i)
          for (int32_t j = -1; j <= groesse.y && frei; ++j) {
            const POSITION f(p.x + i, p.y + j, p.z);
            frei = !karte->IstGueltig(f) || !karte->GibFeld(f).IstStrasse();
          }
        if (!frei) continue;
        weg = FindeWeg(hq, p, WEGREGEL::LAND, 200);
        if (weg.size() < 2 || weg.size() > 41) continue;
        for (size_t i = 1; i + 1 < weg.size() && frei; ++i) frei = !karte->GibFeld(weg[i]).IstBelegt();
        if (frei) return p;
      }
  return POSITION(-1, 0, 0);
}

// Whether the stock of the headquarters on the field pays for a building of the type.
bool KannBezahlen(POSITION hq, int32_t typ) {
  BASISOBJEKT* o = karte->GibFeld(hq).objekt;
  if (!o || o->GibTyp() != TYP_HAUPTQ) return false;
  const WARENMENGE& lager = *o->GibLager();
  const auto& k = GibTypdaten(typ).kosten;
  return lager[MUENZE] >= k.muenze && lager[HOLZ] >= k.holz && lager[BRETT] >= k.brett && lager[STEIN] >= k.stein;
}

// The middle road field of the way from the headquarters to a building; x = -1 when none.
POSITION Strassenmitte(const std::vector<POSITION>& weg) {
  if (weg.size() < 3) return POSITION(-1, 0, 0);
  return weg[weg.size() / 2];
}

void SpieleWelt(DURCHSPIEL& spiel, SPUR& spur, unsigned int saat) {
  DURCHSPIEL::LegeSpielordnerAn();
  STARTWAHL wahl;
  wahl.name = "welt" + std::to_string(saat);
  wahl.welt = static_cast<int32_t>((saat + 2) % 3);
  if (!spiel.StarteUeberStarter(wahl)) return MeldeFehler(spiel, "Starter");
  spiel.StarteSpiel(saat);
  spur.Anfang();
  if (!spiel.BaueSiedlung()) {
    MeldeFehler(spiel, "Siedlung");
    return LaufeWeiter(spiel);
  }
  const SIEDLUNGSPLAN plan = spiel.plan;
  Notiere(spiel, "Siedlung gebaut, Hauptquartier auf", plan.hq);
  // The goods ledger only looks on, and would take the demolitions below for losses.
  spiel.buch.reset();
  spiel.Laufe(300);
  if (spiel.BaueBruecke())
    Notiere(spiel, "Bruecke gebaut, Hauptquartier der zweiten Insel auf", plan.hqB);
  else
    MeldeFehler(spiel, "Bruecke");
  spiel.Laufe(300);
  // A woodcutter off the road calls for its workers in vain, until its road comes.
  WEG weg;
  const POSITION abseits = SucheAbseits(plan.hq, TYP_HOLZF, weg);
  if (abseits.x >= 0 && spiel.VersucheBau(TYP_HOLZF, abseits)) {
    Notiere(spiel, "Holzfaeller ohne Strasse auf", abseits);
    spiel.Laufe(400);
    if (!spiel.LegeWeg(std::vector<POSITION>(weg.begin(), weg.end()))) MeldeFehler(spiel, "Weg abseits");
    Notiere(spiel, "Strasse gelegt zum Holzfaeller auf", abseits);
    spiel.Laufe(400);
  } else {
    MeldeFehler(spiel, "Holzfaeller abseits");
    std::fprintf(stderr, "Kein Holzfaeller abseits der Strasse\n");
  }
  // A field of the sawmill's road taken away and laid again.
  const POSITION luecke = Strassenmitte(plan.wege.back());
  if (luecke.x >= 0) {
    spiel.Werkzeug(BAU_ABRISS, luecke);
    Notiere(spiel, "Strassenfeld abgerissen auf", luecke);
    spiel.Laufe(300);
    spiel.Werkzeug(BAU_STRASSE, luecke);
    MeldeFehler(spiel, "Luecke");
    Notiere(spiel, "Strassenfeld wieder gelegt auf", luecke);
    spiel.Laufe(300);
  }
  // The woodcutter switched off and on again.
  if (!spiel.SchalteUm(plan.holzf)) MeldeFehler(spiel, "Holzfaeller aus");
  Notiere(spiel, "Holzfaeller abgeschaltet auf", plan.holzf);
  spiel.Laufe(200);
  if (!spiel.SchalteUm(plan.holzf)) MeldeFehler(spiel, "Holzfaeller an");
  Notiere(spiel, "Holzfaeller angeschaltet auf", plan.holzf);
  spiel.Laufe(200);
  // The sawmill demolished, with what it had under way, and set down again where the road
  // of its site has gone too, once the headquarters can pay for it.
  spiel.SchliessePanels();
  spiel.Werkzeug(BAU_ABRISS, plan.saege);
  Notiere(spiel, "Saegewerk abgerissen auf", plan.saege);
  spiel.Laufe(200);
  spiel.Werkzeug(BAU_ABRISS, plan.saege);
  spiel.SchliessePanels();
  for (int i = 0; i < 3000 && !KannBezahlen(plan.hq, TYP_SAEGE); ++i) spiel.Laufe(1);
  if (spiel.VersucheBau(TYP_SAEGE, plan.saege)) {
    Notiere(spiel, "Saegewerk wieder gebaut auf", plan.saege);
  } else {
    MeldeFehler(spiel, "Saegewerk");
    std::fprintf(stderr, "Saegewerk nicht wieder gebaut\n");
  }
  spiel.SchliessePanels();
  MeldeFehler(spiel, "Welt");
  LaufeWeiter(spiel);
}

// The far station turned to the war by its transport settings, and the war economy, as
// the scripted play-through's tests play them (test_durchspiel.cpp).
using AUSBAU = DURCHSPIEL::AUSBAU;
const AUSBAU KRIEGSWIRTSCHAFT[] = {
    {TYP_MINEL, false, GOLD}, {TYP_MUNZPR, false},     {TYP_MINEL, false, KOHLE},
    {TYP_ZEITKR, true},       {TYP_MINEG, true, GOLD}, {TYP_MINEL, true, KOHLE},
    {TYP_HOLZF, true, KEINE_WARE, false, TYP_BAUM, 5}, {TYP_MINEM, true, STEIN}};

void SpieleDurch(DURCHSPIEL& spiel, unsigned int saat) {
  if (!spiel.SpieleBisZurHalbzeit(STARTWAHL(), saat)) MeldeFehler(spiel, "Halbzeit");
  Notiere(spiel, "Halbzeit, Zug auf der Bruecke, Bahnhof auf", spiel.plan.bahnhof);
  if (!spiel.SpeichereUndLade(50)) MeldeFehler(spiel, "Speichern und Laden");
  Notiere(spiel, "gespeichert und geladen, Hauptquartier auf", spiel.plan.hq);
  if (!spiel.StelleTransportEin(spiel.plan.fernbahnhof,
                                {{HOLZ, MODUS_BEDARF_IMPORT}, {BRETT, MODUS_BEDARF_IMPORT},
                                 {MUENZE, MODUS_BEDARF_IMPORT}, {STEIN, MODUS_BEDARF_IMPORT},
                                 {ZALP_WARE, MODUS_BEDARF_IMPORT}, {GOLD, MODUS_IMMER_EXPORT},
                                 {KOHLE, MODUS_IMMER_EXPORT}}))
    MeldeFehler(spiel, "Transport");
  spiel.ausbau.assign(std::begin(KRIEGSWIRTSCHAFT), std::end(KRIEGSWIRTSCHAFT));
  for (int i = 0; i < 12; ++i) spiel.ausbau.push_back(AUSBAU{TYP_KATA, true, KEINE_WARE, true});
  Notiere(spiel, "Kriegswirtschaft und Krieg, zweites Hauptquartier auf", spiel.plan.hqB);
  spiel.FuehreKrieg(1 << 30, 1000);
  MeldeFehler(spiel, "Krieg");
  LaufeWeiter(spiel);
}

// The start screen's rows of the random player's worlds, as its test plays them.
struct ZUFALLSWELT {
  int32_t welt, inseln, rohstoffe;
};
const ZUFALLSWELT ZUFALLSWELTEN[] = {{0, 1, 1}, {0, 2, 2}, {1, 1, 1}, {1, 0, 0}};
constexpr int32_t SPEICHERABSTAND = 20;  // actions between "s" and "l"

void SpieleZufall(DURCHSPIEL& spiel, SPUR& spur, unsigned int saat) {
  DURCHSPIEL::LegeSpielordnerAn();
  const ZUFALLSWELT& welt = ZUFALLSWELTEN[(saat + 3) % 4];
  STARTWAHL wahl;
  wahl.name = "zufall" + std::to_string(saat);
  wahl.welt = welt.welt;
  wahl.inseln = welt.inseln;
  wahl.rohstoffe = welt.rohstoffe;
  if (!spiel.StarteUeberStarter(wahl)) return MeldeFehler(spiel, "Starter");
  spiel.StarteSpiel(saat);
  spur.Anfang();
  ZUFALLSSPIELER spieler(spiel, saat);
  if (!spieler.BaueErstesHauptquartier()) std::fprintf(stderr, "Kein Hauptquartier\n");
  MeldeFehler(spiel, "Hauptquartier");
  for (int32_t aktion = 1; !beenden; ++aktion) {
    spieler.Spiele();
    MeldeFehler(spiel, "Zufallsspieler");
    if (aktion % SPEICHERABSTAND != 0) continue;
    spiel.SchliessePanels();
    spiel.Druecke(SDLK_s);
    spiel.Laufe(1);
    spiel.Druecke(SDLK_l);
    std::fprintf(stderr, "Durchlauf %d: nach %d Zuegen gespeichert und geladen (gebaut %d, abgerissen %d, "
                 "Ufer %d, Bruecken %d)\n", spiel.durchlaeufe, aktion, spieler.gebaut, spieler.abgerissen,
                 spieler.ufer, spieler.bruecken);
  }
  LaufeWeiter(spiel);
}

// The saved pair of the path: "<ordner>/<name>" or "<ordner>/Spielstaende/<name>"; empty when
// neither has both files.
std::string FindeStand(const std::string& pfad) {
  namespace fs = std::filesystem;
  const fs::path p(pfad);
  for (const fs::path& stamm : {p, p.parent_path() / "Spielstaende" / p.filename()})
    if (fs::is_regular_file(stamm.string() + ".tsz") && fs::is_regular_file(stamm.string() + ".tlz"))
      return fs::absolute(stamm).string();
  return "";
}

bool SpieleStand(DURCHSPIEL& spiel, SPUR& spur, const std::string& stamm) {
  namespace fs = std::filesystem;
  const std::string name = fs::path(stamm).filename().string();
  KopiereSpielordner();
  for (const char* endung : {".tsz", ".tlz"})
    fs::copy_file(stamm + endung, "Spielstaende/" + name + endung, fs::copy_options::overwrite_existing);
  SchreibeKonfig(SPIELEINSTELLUNGEN());
  spiel.StarteSpiel(4711);
  if (!spielstand->LadeVon(name)) {
    for (const std::string& zeile : Ladefehlerzeilen()) std::fprintf(stderr, "%s\n", zeile.c_str());
    return false;
  }
  spur.Anfang();
  LaufeWeiter(spiel);
  return true;
}

int Aufruf() {
  std::fprintf(stderr,
               "Aufruf: tb_schrittspur <Art> <Saat | Ordner/Name> <Durchlaeufe> [teile] [objekte=K]\n"
               "Arten: welt <Saat>, durchspiel <Saat> (4711 wie die Tests), zufall <Saat>,\n"
               "       stand <Ordner>/<Name> (Spielstaende/<Name>.tsz/.tlz darin)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return Aufruf();
  const std::string art = argv[1];
  const std::string ziel = argv[2];
  const int32_t grenze = std::atoi(argv[3]);
  bool teile = false;
  int32_t objekteBei = -1;
  for (int i = 4; i < argc; ++i) {
    const std::string zusatz = argv[i];
    if (zusatz == "teile") {
      teile = true;
    } else if (zusatz.rfind("objekte=", 0) == 0) {
      objekteBei = std::atoi(zusatz.c_str() + 8);
    } else {
      return Aufruf();
    }
  }
  if (grenze < 0 || (art != "welt" && art != "durchspiel" && art != "zufall" && art != "stand")) return Aufruf();
  const unsigned int saat = static_cast<unsigned int>(std::strtoul(ziel.c_str(), nullptr, 10));
  const std::string stamm = art == "stand" ? FindeStand(ziel) : "";
  if (art == "stand" && stamm.empty()) {
    std::fprintf(stderr, "Kein Spielstand %s(.tsz/.tlz), auch nicht in Spielstaende/\n", ziel.c_str());
    return 2;
  }
  // Headless whatever the caller's environment: the music's pick draws from the random
  // source only where a sound device opens.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setvbuf(stdout, nullptr, _IOLBF, 0);
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGINT, Halte);
  std::signal(SIGTERM, Halte);

  const auto anfang = std::chrono::steady_clock::now();
  ARBEITSORDNER ordner;
  if (!ordner.IstDa()) {
    std::fprintf(stderr, "Kein Ordner im temporaeren Ordner\n");
    return 2;
  }
  int code = 0;
  SPUR spur(grenze, teile, objekteBei);
  {
    DURCHSPIEL spiel;
    spiel.nachDurchlauf = [&spur] { spur.NachDurchlauf(); };
    try {
      if (art == "welt") SpieleWelt(spiel, spur, saat);
      if (art == "durchspiel") SpieleDurch(spiel, saat);
      if (art == "zufall") SpieleZufall(spiel, spur, saat);
      if (art == "stand" && !SpieleStand(spiel, spur, stamm)) code = 1;
    } catch (const SPURENDE&) {
    }
    if (beenden) std::fprintf(stderr, "Das Spiel endet nach Durchlauf %d\n", spiel.durchlaeufe);
    spiel.nachDurchlauf = nullptr;
  }
  if (!spur.zufallGelesen) {
    std::fprintf(stderr, "FEHLER: der Zustand der Zufallszahlen war nicht eindeutig zu lesen\n");
    code = 1;
  }
  if (code == 0 && (spur.Schritt() < grenze || angehalten)) code = 1;
  std::fprintf(stderr, "%s %s: %d Durchlaeufe in %.1f s\n", art.c_str(), ziel.c_str(), spur.Schritt(),
               std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
  return code;
}
