// The tooltip lines of the buildings: per class and state, the fixed lines and the lines of
// progress, success and charge; the list is set to exactly the class's number of lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/dorf.h"
#include "economy/gebaeude.h"
#include "economy/kata.h"
#include "economy/kohlekr.h"
#include "economy/minel.h"
#include "economy/prodgeb.h"
#include "hilfe/wirtschaft.h"

namespace {

// Adds nothing of its own to WirtschaftTest. The derived class only gives these cases their own
// suite name, while Baue and Neu reach the test through the base.
class InfotextTest : public WirtschaftTest {};

// One row of the table. The loop builds the type, lets stelle bring it into the wanted state and
// then compares its lines. The count is checked in every row, the whole list or the last line only
// where the row gives one.
struct FALL {
  int32_t typ;
  const char* zustand;
  // Runs once per row, before both calls of GibInfotext. Rows that need no special state still
  // pass an empty lambda, because calling an empty std::function throws.
  std::function<void(GEBAUDE*)> stelle;
  std::vector<std::string> erwartet;  // every line; an empty list: only the count is checked
  size_t anzahl;
  std::string letzte;                 // the last line (when the list is not given whole)
};

// Only for types derived from PRODGEB: for another class the cast gives null and the write goes
// through it.
void Fortschritt(GEBAUDE* g, double f) { dynamic_cast<PRODGEB*>(g)->fortschritt = f; }

}  // namespace

TEST_F(InfotextTest, ZeilenJeKlasseUndZustand) {
  // Percentages are cut off, not rounded: 350 gives 50%, so a full run is 700, and 699.9 of 700
  // (99.98%) must still read 99%. KATA does the same just below its full charge of 6, switches to
  // a fixed text at 6, and shows 0% instead of a negative number at -400.
  const FALL faelle[] = {
      {TYP_HAUPTQ, "", [](GEBAUDE*) {},
       {"Das HQ ist das zentrale Lagerhaus der Insel", "Der Bau des 1. HQs ist gratis.",
        "Alle weiteren m\xFCssen bezahlt werden"}, 3, ""},
      {TYP_HOLZF, "", [](GEBAUDE*) {}, {}, 3, "S\xE4gewerke und Baustellen"},
      {TYP_STEINMTZ, "", [](GEBAUDE*) {}, {}, 2, "die auf Baustellen gebraucht werden."},
      {TYP_ZEITKR, "", [](GEBAUDE*) {}, {}, 4, "auf dieser Insel werden langsamer."},
      {TYP_KASERNE, "", [](GEBAUDE*) {}, {}, 3, "auf der Weltkarte zu senden."},
      {TYP_GEOFORSCH, "", [](GEBAUDE*) {}, {}, 3, "der Rohstoffreserven vor."},
      {TYP_SAEGE, "Fortschritt 350", [](GEBAUDE* g) { Fortschritt(g, 350.0); },
       {"Das S\xE4gewerk verarbeitet Baumst\xE4mme", "zu Bretter, die f\xFCr Baustellen gebraucht",
        "werden. Tip: Rechtzeitig abschalten!", "Prozess: 50%"}, 4, ""},
      {TYP_SAEGE, "Fortschritt 699.9", [](GEBAUDE* g) { Fortschritt(g, 699.9); }, {}, 4,
       "Prozess: 99%"},
      {TYP_EISENH, "375", [](GEBAUDE* g) { Fortschritt(g, 375.0); }, {}, 4, "Prozess: 50%"},
      {TYP_MUNZPR, "750", [](GEBAUDE* g) { Fortschritt(g, 750.0); }, {}, 3, "Prozess: 100%"},
      {TYP_STAHLW, "0", [](GEBAUDE*) {}, {}, 4, "Prozess: 0%"},
      {TYP_FARM, "150", [](GEBAUDE* g) { Fortschritt(g, 150.0); }, {}, 5, "Prozess: 20%"},
      {TYP_ZKLOSTER, "250", [](GEBAUDE* g) { Fortschritt(g, 250.0); }, {}, 6, "Prozess: 50%"},
      {TYP_BACK, "249.99", [](GEBAUDE* g) { Fortschritt(g, 249.99); }, {}, 4, "Prozess: 99%"},
      {TYP_FABRIK, "100", [](GEBAUDE* g) { Fortschritt(g, 100.0); }, {}, 4, "Prozess: 20%"},
      {TYP_KOHLEKR, "frisch angez\xFCndet",
       [](GEBAUDE* g) {
         auto* k = dynamic_cast<KOHLEKR*>(g);
         // brennzeit is the time left, so a full value means 0% progress.
         k->brennzeit = k->GibBrenndauer();
       },
       {}, 4, "Prozess: 0%"},
      {TYP_AKW, "zu einem Viertel verbrannt",
       [](GEBAUDE* g) {
         auto* k = dynamic_cast<KOHLEKR*>(g);
         // Three quarters left to burn is one quarter done, hence 25%.
         k->brennzeit = k->GibBrenndauer() * 0.75;
       },
       {}, 5, "Prozess: 25%"},
      {TYP_MINEL, "Holz gew\xE4hlt, 100 0 100",
       [](GEBAUDE* g) {
         auto* m = dynamic_cast<MINEL*>(g);
         m->rohstoff = HOLZ;
         // Success is the mean of the recorded yields: (100 + 0 + 100) / 3 = 66.7, cut to 66%. The
         // URAN row sets no yields and expects 0%.
         m->ertraege = {100, 0, 100};
         m->fortschritt = m->GibAufwand() / 2;
       },
       {"Die Mine f\xF6rdert Bodensch\xE4tze.", "Welche, das muss vom Besitzer",
        "bestimmt werden. ", "Prozess: 50%", "Erfolg: 66%"}, 5, ""},
      {TYP_MINEG, "Uran, keine Geschichte",
       [](GEBAUDE* g) { dynamic_cast<MINEL*>(g)->rohstoff = URAN; },
       {"Die Mine f\xF6rdert Bodensch\xE4tze.", "Welche, das muss vom Besitzer",
        "bestimmt werden. (Uran)", "Prozess: 0%", "Erfolg: 0%"}, 5, ""},
      {TYP_MINEM, "Erz", [](GEBAUDE* g) { dynamic_cast<MINEL*>(g)->rohstoff = EISENERZ; }, {}, 5,
       "Erfolg: 0%"},
      {TYP_BOHRTURM, "",
       [](GEBAUDE* g) { dynamic_cast<MINEL*>(g)->ertraege = {100, 100, 0, 0}; },
       {"Der Bohrturm f\xF6rdert das \xD6l, das", "von den Luftschiffen verbraucht", "wird.",
        "Prozess: 0%", "Erfolg: 50%"}, 5, ""},
      {TYP_DORF, "halb gez\xFC" "chtet",
       [](GEBAUDE* g) {
         auto* d = dynamic_cast<DORF*>(g);
         // Both clocks get the same 1000 but expect 50% and 25%, so each is measured against its
         // own span.
         d->siedleruhr = 1000.0;
         d->steueruhr = 1000.0;
       },
       {"D\xF6rfer zahlen Steuern und z\xFC" "chten", "Zalpe, brauchen aber Brot.",
        "Zuchtprozess: 50%", "Steuerzahlung: 25%"}, 4, ""},
      {TYP_KATA, "Ladung 5.99", [](GEBAUDE* g) { dynamic_cast<KATA*>(g)->ladung = 5.99; }, {}, 4,
       "Prozess: 99%"},
      {TYP_KATA, "Ladung 6", [](GEBAUDE* g) { dynamic_cast<KATA*>(g)->ladung = 6.0; }, {}, 4,
       "Katapult geladen"},
      {TYP_KATA, "abgefeuert", [](GEBAUDE* g) { dynamic_cast<KATA*>(g)->ladung = -400.0; }, {}, 4,
       "Prozess: 0%"},
  };
  auto welt = Baue({"####", "####"});
  for (const FALL& f : faelle) {
    // Several rows share a type, so the trace needs the state as well.
    SCOPED_TRACE(std::to_string(f.typ) + " " + f.zustand);
    // The cast gives null both when nothing was built and when the object is no GEBAUDE; the
    // assertion below catches either.
    auto* g = dynamic_cast<GEBAUDE*>(Neu(f.typ, 1, 1));
    ASSERT_NE(g, nullptr);
    f.stelle(g);
    // A longer list is cut down, a shorter one filled up.
    for (size_t vorher : {0u, 12u}) {
      // 12 is more than any expected count, and a leftover "alt" shows up in the comparison.
      std::vector<std::string> zeilen(vorher, "alt");
      g->GibInfotext(zeilen);
      // Must stop the test on a mismatch, since back() below is undefined on an empty list.
      ASSERT_EQ(zeilen.size(), f.anzahl);
      if (!f.erwartet.empty()) {
        EXPECT_EQ(zeilen, f.erwartet);
      }
      if (!f.letzte.empty()) {
        EXPECT_EQ(zeilen.back(), f.letzte);
      }
    }
    // Every row builds on field (1, 1) of the same map, so this building has to go before the next
    // one comes.
    objektliste->Entferne(g);
  }
}
