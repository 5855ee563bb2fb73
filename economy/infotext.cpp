// The tooltip texts of the buildings: fixed lines per class, and for the producers a last
// line or two on how far the current cycle has got.
#include <cstdio>
#include <string>
#include <vector>

#include "core/objekttyp.h"
#include "core/ware.h"
#include "economy/dorf.h"
#include "economy/gebaeude.h"
#include "economy/kata.h"
#include "economy/kohlekr.h"
#include "economy/minel.h"
#include "economy/prodgeb.h"

namespace {

// How the lines after the fixed ones are made.
enum FORTSCHRITT {
  KEIN,         // fixed lines only
  ZYKLUS,       // "Prozess: n%" with n = progress x 100 / the cycle length
  BRENNEN,      // a power plant: n from lighting a unit to its end
  MINE,         // label of the chosen good, progress against the work per unit, success
  BOHREN,       // as the mine, without the label
  DORF_UHREN,   // breeding and tax clocks
  KATAPULT,     // loaded, or the charge's way from -400 to 6
};

// One row of the table below: GibInfotext copies the fixed lines first, then art decides which
// computed lines follow. The texts are pointers to string literals, so a row owns no characters
// and they stay valid for the whole run.
struct INFOTEXT {
  int32_t klasse;
  std::vector<const char*> zeilen;
  FORTSCHRITT art;
  // Only ZYKLUS divides by it, so the 0 in the rows of the other kinds does no harm; a row with
  // ZYKLUS needs a value above 0.
  double zyklus;  // cycle length in progress units (ZYKLUS)
};

// A class without a row gets no text. The umlauts are single bytes written as hex escapes. Such an
// escape swallows every hex digit that follows it, so a literal is split in two where the next
// letter is one of a to f, as in "z\xFC" "chten"; joined, the c would become part of the escape.
// The second line of the three mines stops in mid-sentence on purpose: the MINE case adds the
// rest.
const INFOTEXT INFOTEXTE[] = {
    {TYP_HAUPTQ,
     {"Das HQ ist das zentrale Lagerhaus der Insel", "Der Bau des 1. HQs ist gratis.",
      "Alle weiteren m\xFCssen bezahlt werden"},
     KEIN, 0},
    {TYP_ZEITKR,
     {"Das Zeitkraftwerk verbraucht keine", "wertvollen Brennstoffe, sondern Zeit.",
      "D.h. alle Bewegungen und Arbeiten", "auf dieser Insel werden langsamer."},
     KEIN, 0},
    {TYP_HOLZF,
     {"Der Holzf\xE4ller schl\xE4gt im Wald", "Holz und beliefert damit",
      "S\xE4gewerke und Baustellen"},
     KEIN, 0},
    {TYP_STEINMTZ,
     {"Der Steinmetz produziert Bausteine,", "die auf Baustellen gebraucht werden."}, KEIN, 0},
    {TYP_SAEGE,
     {"Das S\xE4gewerk verarbeitet Baumst\xE4mme", "zu Bretter, die f\xFCr Baustellen gebraucht",
      "werden. Tip: Rechtzeitig abschalten!"},
     ZYKLUS, 700},
    {TYP_KOHLEKR,
     {"Die Kohlekraft verbraucht wertvolle", "Kohle, liefert aber eine gute Menge", "an Strom."},
     BRENNEN, 0},
    {TYP_AKW,
     {"Das AKW schont die Ressourcen indem", "es nur das sonst unn\xFCtze Uran braucht.",
      "Der Atomm\xFClll jedoch verseucht den", "Boden und behindert so die Farmen."},
     BRENNEN, 0},
    {TYP_KASERNE,
     {"Das Depot fordert Munition", "und Waffen, um diese an die Truppen",
      "auf der Weltkarte zu senden."},
     KEIN, 0},
    {TYP_EISENH,
     {"Die Eisenh\xFCtte verarbeitet Erz und Kohle.", "Das Eisen wird f\xFCr Stahlwerke und",
      "Munitionsproduktion gebraucht."},
     ZYKLUS, 750},
    {TYP_MUNZPR,
     {"Die M\xFCnzpr\xE4gerei verarbeitet Gold und Kohle.",
      "Baustellen verbrauchen diese M\xFCnzen."},
     ZYKLUS, 750},
    {TYP_STAHLW,
     {"Das Stahlwerk verarbeitet Eisen und Kohle.", "Der Stahl wird bei der Waffen-",
      "produktion ben\xF6tigt."},
     ZYKLUS, 750},
    {TYP_DORF, {"D\xF6rfer zahlen Steuern und z\xFC" "chten", "Zalpe, brauchen aber Brot."},
     DORF_UHREN, 0},
    {TYP_FARM,
     {"Der Bauernhof baut Korn an, das", "in den B\xE4" "ckereien gebraucht wird.",
      "Doch jede Insel hat eine andere", "Bodenqualit\xE4t!"},
     ZYKLUS, 750},
    {TYP_ZKLOSTER,
     {"Das Zeitkloster speichert entweder", "die Zeit, oder gibt diese wieder",
      "frei. Ersteres verlangsamt Bewegungen", "und Arbeiten der Insel, letzteres",
      "beschleunigt diese."},
     ZYKLUS, 500},
    {TYP_BACK,
     {"Die B\xE4" "ckerei backt leckere Brote", "aus weniger leckerem Korn.",
      "Damit werden D\xF6rfer versorgt."},
     ZYKLUS, 250},
    {TYP_MINEL, {"Die Mine f\xF6rdert Bodensch\xE4tze.", "Welche, das muss vom Besitzer"}, MINE, 0},
    {TYP_MINEM, {"Die Mine f\xF6rdert Bodensch\xE4tze.", "Welche, das muss vom Besitzer"}, MINE, 0},
    {TYP_MINEG, {"Die Mine f\xF6rdert Bodensch\xE4tze.", "Welche, das muss vom Besitzer"}, MINE, 0},
    {TYP_BOHRTURM,
     {"Der Bohrturm f\xF6rdert das \xD6l, das", "von den Luftschiffen verbraucht", "wird."},
     BOHREN, 0},
    {TYP_GEOFORSCH,
     {"Der Geologe legt eine leicht", "verst\xE4ndliche Tabelle mit den Werten",
      "der Rohstoffreserven vor."},
     KEIN, 0},
    {TYP_BAHNHOF,
     {"Der Bahnhof versendet oder fordert", "Waren von den Bahnh\xF6" "fen anderer",
      "Inseln. Der Transport dabei", "ist zwar g\xFCnstig, aber langwierig."},
     KEIN, 0},
    {TYP_AUFZUG,
     {"Der Aufzug verbindet zwei direkt", "\xFC" "bereinanderliegende Inseln. Der Waren-",
      "verkehr ist dabei \xE4usserst schnell", "und g\xFCnstig."},
     KEIN, 0},
    {TYP_LHAFEN,
     {"Der Luftverkehr kann jede Insel", "mit jeder anderen Insel verbinden.",
      "Leider brauchen die Luftschiffe \xD6l", "f\xFCr den Betrieb. Es reicht dabei jedoch",
      "irgendeinen der H\xE4" "fen damit zu beliefern."},
     KEIN, 0},
    {TYP_FABRIK,
     {"Die Fabrik verarbeitet Schwefel und", "Eisen zu Munition, oder Stahl zu",
      "Waffen und beliefert damit Depots."},
     ZYKLUS, 500},
    {TYP_KATA,
     {"Das Katapult beschiesst auf Befehl", "feindliche Provinzen, und dezimiert",
      "damit die Truppen des Gegners."},
     KATAPULT, 0},
};

// A label, a whole number truncated toward zero, and the percent sign.
std::string Prozentzeile(const char* label, double n) {
  // The longest label used here has 15 characters; with a sign, ten digits, the percent sign and
  // the closing zero that makes 28, well within the buffer. The cast cuts the fraction off, so
  // 99.9 shows as 99%, and n has to fit into an int.
  char zeile[64];
  std::snprintf(zeile, sizeof zeile, "%s%d%%", label, static_cast<int>(n));
  return zeile;
}

// A good without a label gives an empty text, never a null pointer, since the caller appends the
// result to a std::string.
const char* Rohstofflabel(int32_t ware) {
  switch (ware) {
    case KOHLE: return "(Kohle)";
    case EISENERZ: return "(Erz)";
    case GOLD: return "(Gold)";
    case SCHWEFEL: return "(Schwefel)";
    case URAN: return "(Uran)";
    case STEIN: return "(Stein)";
    default: return "";
  }
}

// The mean of the yield history (each entry 100 or 0), 0 for an empty history.
unsigned Erfolg(const MINEL& mine) {
  // Without this test an empty history would divide by zero below.
  if (mine.ertraege.empty()) return 0;
  unsigned summe = 0;
  for (int32_t e : mine.ertraege) summe += static_cast<unsigned>(e);
  // Whole-number division rounds down: two hits in three entries give 200 / 3 = 66.
  return summe / static_cast<unsigned>(mine.ertraege.size());
}

}  // namespace

// Builds the text in a list of its own and hands it over at the end, replacing whatever the
// caller's list held.
void GEBAUDE::GibInfotext(std::vector<std::string>& zeilen) {
  const INFOTEXT* text = nullptr;
  // The loop runs on after a match, so of two rows for one class the later would win.
  for (const INFOTEXT& zeile : INFOTEXTE)
    if (zeile.klasse == klasse) text = &zeile;
  // Here the caller's list stays as it was; it is not emptied.
  if (!text) return;
  std::vector<std::string> neu(text->zeilen.begin(), text->zeilen.end());
  // Null for a building that is no PRODGEB; the ZYKLUS case then leaves its line out.
  const auto* prod = dynamic_cast<const PRODGEB*>(this);
  switch (text->art) {
    case KEIN:
      break;
    case ZYKLUS:
      // A Saege with fortschritt 350 of 700 shows 50%.
      if (prod) neu.push_back(Prozentzeile("Prozess: ", prod->fortschritt * 100.0 / text->zyklus));
      break;
    case BRENNEN:
      // The cast also fits the AKW, which derives from KOHLEKR. The burn time comes from the
      // building's class and not from the table. brennzeit counts down, hence the 1 minus: 225
      // left of 900 shows 75%, and 0, with no unit burning, shows 100%.
      if (const auto* kw = dynamic_cast<const KOHLEKR*>(this))
        neu.push_back(
            Prozentzeile("Prozess: ", (1.0 - kw->brennzeit / kw->GibBrenndauer()) * 100.0));
      break;
    case MINE:
    case BOHREN:
      if (const auto* mine = dynamic_cast<const MINEL*>(this)) {
        // Completes the sentence the mine's fixed lines leave open, so it must come before the
        // progress lines. The text of the Bohrturm is already whole.
        if (text->art == MINE)
          neu.push_back(std::string("bestimmt werden. ") + Rohstofflabel(mine->rohstoff));
        neu.push_back(Prozentzeile("Prozess: ", mine->fortschritt / mine->GibAufwand() * 100.0));
        neu.push_back("Erfolg: " + std::to_string(Erfolg(*mine)) + "%");
      }
      break;
    case DORF_UHREN:
      if (const auto* dorf = dynamic_cast<const DORF*>(this)) {
        // Both clocks are shown against fixed full rounds of 2000 and 4000: a reading of 500 gives
        // 25% here and, cut from 12.5, 12% for the tax.
        neu.push_back(Prozentzeile("Zuchtprozess: ", dorf->siedleruhr * 100.0 / 2000.0));
        neu.push_back(Prozentzeile("Steuerzahlung: ", dorf->steueruhr * 100.0 / 4000.0));
      }
      break;
    case KATAPULT:
      if (const auto* kata = dynamic_cast<const KATA*>(this)) {
        // The same limit as in KATA::IstGeladen. The charge may rise past 6, up to LADUNG_MAX, so
        // it is compared with >=; the percentage below is thus worked out only for charges under
        // 6. Adding 400 moves the range to 0 to 406: -400 right after a shot gives 0%, -197 gives
        // 50%, and a new catapult at 0 shows 98%.
        if (kata->ladung >= 6.0)
          neu.push_back("Katapult geladen");
        else
          neu.push_back(Prozentzeile("Prozess: ", (kata->ladung + 400.0) * 100.0 / 406.0));
      }
      break;
  }
  zeilen = neu;
}
