/*
 * Describes the saved records of world objects and of moving ones as tables, each driving both
 * directions: Speichere writes by the table and Lade reads by it, so the list-file data keep one
 * order. BewegtSatz builds on BasisSatz and so shares its head of id, place and type. A lookup
 * from type code to record form is filled through SetzeSatzform and asked through GibSatzform.
 */
#include "core/basissatz.h"

#include <array>

#include "core/bewegtobj.h"
#include "core/objektfabrik.h"
#include "core/ware.h"
#include "savegame/listendatei.h"

static_assert(LISTE_WARENANZAHL == WARENANZAHL, "eine Warenmenge hat in der Listendatei 19 Zahlen");

const SATZTABELLE<BASISOBJEKT>& BasisSatz() {
  static const SATZTABELLE<BASISOBJEKT> tabelle{
      {satzkopf::ID, SATZTYP::INT32, "Id",
       [](const BASISOBJEKT& o) { return static_cast<double>(speicherids.GibId(&o)); }, nullptr,
       NUR_GESPEICHERT, 1.0, ID_MAX},  // IDTABELLE::GibId counts from 1
      {satzkopf::X, SATZTYP::DOUBLE, &BASISOBJEKT::x, "x", NUR_GESPEICHERT},
      {satzkopf::Y, SATZTYP::DOUBLE, &BASISOBJEKT::y, "y", NUR_GESPEICHERT},
      {satzkopf::EBENE, SATZTYP::DOUBLE, &BASISOBJEKT::z, "Ebene", NUR_GESPEICHERT},
      {satzkopf::TYP, SATZTYP::INT32, &BASISOBJEKT::typ, "Typ", NUR_GESPEICHERT, TYP_ERSTER,
       TYP_LETZTER},
  };
  return tabelle;
}

void BASISOBJEKT::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  BasisSatz().Schreibe(*this, satz, liste);
}

// Walks the table like every class's Lade; none of BASISOBJEKT's rows is taken back.
void BASISOBJEKT::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) {
  BasisSatz().Lies(*this, satz, liste);
}

namespace {
// Each class's frames per direction are a constant of a few; BEWEGTOBJ::Bewege sets a
// direction times them, ZALP::ArbeiteAmZiel the working frames from 20. The clock only
// goes forward: StelleUhr with the island's time factor, at least 0.01 (INSEL::VerbraucheZeit).
constexpr double RAHMEN_MAX = 1000.0;
}  // namespace

const SATZTABELLE<BEWEGTOBJ>& BewegtSatz() {
  using B = BEWEGTOBJ;
  // Extends the rows of BasisSatz, so Speichere and Lade below need no call to the base versions.
  // Wegpunkt x may be -1, while y and layer start at 0; Bilder je Richtung starts at 1, so zero is
  // out of range.
  static const SATZTABELLE<BEWEGTOBJ> tabelle(BasisSatz(), {}, {
      AufKarte(KARTENACHSE::X, SATZZEILE<B>(60, SATZTYP::INT32, "Wegpunkt x",
          [](const B& o) { return static_cast<double>(o.wegpunkt.x); },
          [](B& o, double w) { o.wegpunkt.x = static_cast<int32_t>(w); }, GELADEN, -1.0, UNBEGRENZT)),
      AufKarte(KARTENACHSE::Y, SATZZEILE<B>(64, SATZTYP::INT32, "Wegpunkt y",
          [](const B& o) { return static_cast<double>(o.wegpunkt.y); },
          [](B& o, double w) { o.wegpunkt.y = static_cast<int32_t>(w); }, GELADEN, 0.0, UNBEGRENZT)),
      AufKarte(KARTENACHSE::EBENE, SATZZEILE<B>(68, SATZTYP::INT32, "Wegpunkt Ebene",
          [](const B& o) { return static_cast<double>(o.wegpunkt.z); },
          [](B& o, double w) { o.wegpunkt.z = static_cast<int32_t>(w); }, GELADEN, 0.0, UNBEGRENZT)),
      {72, SATZTYP::FLAG, &B::nurStrasse, "nur Stra\xDF" "e"},
      {80, SATZTYP::DOUBLE, &B::animation, "Animation", GELADEN, 0.0, UHR_MAX},
      {88, SATZTYP::INT32, &B::ersterRahmen, "erster Rahmen", GELADEN, 0.0, RAHMEN_MAX},
      {92, SATZTYP::INT32, &B::bilderProRichtung, "Bilder je Richtung", GELADEN, 1.0, RAHMEN_MAX},
      {96, SATZTYP::FLAG, &B::amZiel, "am Ziel"},
  }, {
      {&B::weg, "Weg"},
  });
  return tabelle;
}

void BEWEGTOBJ::Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) {
  BewegtSatz().Schreibe(*this, satz, liste);
}
void BEWEGTOBJ::Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) {
  BewegtSatz().Lies(*this, satz, liste);
}

namespace {
// Made on first use with null for each type, so a form can be registered even during static
// initialisation.
std::array<const SATZFORM*, TYP_LETZTER + 1>& Satzformen() {
  static std::array<const SATZFORM*, TYP_LETZTER + 1> formen{};
  return formen;
}
}  // namespace

// Only the address is kept, so form has to outlive the lookups. A type out of range is ignored,
// and a second call for a type replaces the first.
void SetzeSatzform(int32_t typ, const SATZFORM& form) {
  if (IstObjekttyp(typ)) Satzformen()[typ] = &form;
}

// A type that is out of range or has no form yet gets the base form, so the head rows can still be
// described.
const SATZFORM& GibSatzform(int32_t typ) {
  if (IstObjekttyp(typ) && Satzformen()[typ]) return *Satzformen()[typ];
  return BasisSatz();
}

// Reads the head without an object: type and place must be known before one can be made, and Lade
// does not take these rows back.
SATZKOPF LeseKopf(const OBJEKTSATZ& satz) {
  SATZKOPF kopf;
  kopf.id = static_cast<uint32_t>(satz.LiesInt32(satzkopf::ID));
  kopf.ort = ORT(satz.LiesDouble(satzkopf::X), satz.LiesDouble(satzkopf::Y),
                 satz.LiesDouble(satzkopf::EBENE));
  kopf.typ = satz.LiesInt32(satzkopf::TYP);
  return kopf;
}
