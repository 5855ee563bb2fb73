#include "core/basissatz.h"

#include "core/objektfabrik.h"
#include "core/ware.h"
#include "savegame/listendatei.h"

static_assert(LISTE_WARENANZAHL == WARENANZAHL, "eine Warenmenge hat in der Listendatei 19 Zahlen");

namespace {
constexpr double ID_MAX = 2147483647.0;
}  // namespace

const SATZTABELLE<BASISOBJEKT>& BasisSatz() {
  static const SATZTABELLE<BASISOBJEKT> tabelle{
      {satzkopf::ID, SATZTYP::INT32, "Id",
       [](const BASISOBJEKT& o) { return static_cast<double>(speicherids.GibId(&o)); }, nullptr,
       NUR_GESPEICHERT, 1.0, ID_MAX},
      {satzkopf::X, SATZTYP::DOUBLE, &BASISOBJEKT::x, "x", NUR_GESPEICHERT},
      {satzkopf::Y, SATZTYP::DOUBLE, &BASISOBJEKT::y, "y", NUR_GESPEICHERT},
      {satzkopf::EBENE, SATZTYP::DOUBLE, &BASISOBJEKT::z, "Ebene", NUR_GESPEICHERT},
      {satzkopf::TYP, SATZTYP::INT32, &BASISOBJEKT::typ, "Typ", NUR_GESPEICHERT, TYP_ERSTER,
       TYP_LETZTER},
  };
  return tabelle;
}

void BASISOBJEKT::Speichere(OBJEKTSATZ& satz) { BasisSatz().Schreibe(*this, satz); }

// Walks the table like every class's Lade; none of BASISOBJEKT's rows is taken back.
void BASISOBJEKT::Lade(const OBJEKTSATZ& satz) { BasisSatz().Lies(*this, satz); }

SATZKOPF LeseKopf(const OBJEKTSATZ& satz) {
  SATZKOPF kopf;
  kopf.id = static_cast<uint32_t>(satz.LiesInt32(satzkopf::ID));
  kopf.ort = ORT(satz.LiesDouble(satzkopf::X), satz.LiesDouble(satzkopf::Y),
                 satz.LiesDouble(satzkopf::EBENE));
  kopf.typ = satz.LiesInt32(satzkopf::TYP);
  return kopf;
}

BASISOBJEKT* AusLadetabelle(uint32_t id) {
  if (id == 0) return nullptr;
  auto eintrag = ladetabelle.find(id);
  return eintrag == ladetabelle.end() ? nullptr : eintrag->second;
}
