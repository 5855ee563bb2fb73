/*
 * Supplies the display texts of the goods and the arithmetic on amounts of them. Both forms of
 * Lege end in one clamped addition per good, while operator- subtracts without a clamp, so a count
 * may turn negative there.
 */
#include "core/ware.h"

#include <algorithm>

namespace {

// Literals split as in "B\xE4" "ckerei" end the hex escape before the c, which would otherwise be
// read as another hex digit.
struct WARENTEXT {
  const char* name;
  const char* hersteller;
  const char* verbraucher;
};

// Latin-1 texts as the status board shows them; index = goods id - 1.
const WARENTEXT WARENTEXTE[18] = {
    {"Holz", "Hersteller: Holzf\xE4ller", "Verbraucher: Baustellen, S\xE4gewerk"},
    {"Brett", "Hersteller: S\xE4gewerk", "Verbraucher: Baustellen"},
    {"Kohle", "Hersteller: Mine",
     "Verbraucher: Eisenh\xFCtte, Stahlwerk, M\xFCnzpr\xE4gerei, Kraftwerk"},
    {"Eisen", "Hersteller: Eisenh\xFCtte", "Verbraucher: Stahlwerk, Fabrik (Munition)"},
    {"Eisenerz", "Hersteller: Mine", "Verbraucher: Eisenh\xFCtte"},
    {"M\xFCnze", "Hersteller: M\xFCnzpr\xE4gerei, Dorf(Steuern)", "Verbraucher: Baustellen"},
    {"Zalp", "Hersteller: Dorf", "Arbeitspl\xE4tze: Diverse"},
    {"Gold", "Hersteller: Mine", "Verbraucher: M\xFCnzpr\xE4gerei"},
    {"Brot", "Hersteller: B\xE4" "ckerei", "Verbraucher: Dorf"},
    {"Korn", "Hersteller: Bauernhof", "Verbraucher: B\xE4" "ckerei"},
    {"\xD6l", "Hersteller: Bohrturm", "Verbraucher: Luftschiffe"},
    {"Schwefel", "Hersteller: Mine", "Verbraucher: Fabrik(Munition)"},
    {"Uran", "Hersteller: Mine", "Verbraucher: Atomkraftwerk"},
    {"Stahl", "Hersteller: Stahlwerk", "Verbraucher: Fabrik(Waffen)"},
    {"Stein", "Hersteller: Steinmetz, Mine", "Verbraucher: Baustellen, Katapult"},
    {"Zeitspule", "Hersteller: Zeitkloster(Aufspulend)", "Verbraucher: Zeitkloster(Abspulend)"},
    {"Waffe", "Hersteller: Fabrik", "Verbraucher: Depot"},
    {"Munition", "Hersteller: Fabrik", "Verbraucher: Depot"},
};

}  // namespace

void BeschreibeWare(std::vector<std::string>& texte, int32_t ware) {
  texte.clear();
  // Id 18 reads entry 17; an id outside the table leaves texte cleared.
  if (ware < 1 || ware > 18) return;
  const WARENTEXT& t = WARENTEXTE[ware - 1];
  texte = {t.name, t.hersteller, t.verbraucher};
}

// Only a partial order: of the counts {2, 0} and {0, 1} neither covers the other, so false does
// not mean less.
bool WARENMENGE::operator>=(const WARENMENGE& andere) const {
  for (int32_t i = 0; i < WARENANZAHL; ++i)
    if (menge[i] < andere.menge[i]) return false;
  return true;
}

// After c = a - b, a holds the difference too: 5 less 8 leaves -3 in both.
WARENMENGE WARENMENGE::operator-(const WARENMENGE& andere) {
  for (int32_t i = 0; i < WARENANZAHL; ++i) menge[i] -= andere.menge[i];
  return *this;
}

void WARENMENGE::Lege(int32_t ware, int32_t n) {
  // Summed in 64 bits, since 1000000000 + 2000000000 would overflow int32 before the clamp could
  // cut it to 1000000000.
  menge[ware] = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{menge[ware]} + n, -WARENGRENZE, WARENGRENZE));
}

void WARENMENGE::Lege(const WARENMENGE& andere) {
  for (int32_t i = 0; i < WARENANZAHL; ++i) Lege(i, andere.menge[i]);
}

std::map<int32_t, int32_t> ErstelleKosten(int32_t muenze, int32_t holz, int32_t brett,
                                          int32_t stein) {
  // The map iterates by goods id, not parameter order: HOLZ, BRETT, MUENZE, STEIN.
  return {{MUENZE, muenze}, {HOLZ, holz}, {BRETT, brett}, {STEIN, stein}};
}
