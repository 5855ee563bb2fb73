/*
 * Describes the saved record of buildings and settlers as tables, each naming the members, their
 * place in the record and their permitted values. A table takes its parent class's table as its
 * first argument, so a mine's record builds on the producer's, the building's and the basic
 * object's. The tables are function-local statics, built on first call, which puts the parent's
 * table in place before the child's. Speichere and Lade pass the object through its class table;
 * Verknuepfe then turns the loaded ids into references, so it must run after Lade.
 */
#include "economy/satztabellen.h"

#include "core/kriegslager.h"
#include "economy/back.h"
#include "economy/dorf.h"
#include "economy/fabrik.h"
#include "economy/hauptq.h"
#include "economy/kata.h"
#include "economy/kohlekr.h"
#include "economy/minel.h"
#include "economy/prodgeb.h"
#include "economy/saege.h"
#include "economy/zalp.h"
#include "economy/zkloster.h"

namespace {
// A mine's good goes through MINEL::GibRohstoff, a factory's is set by its menu to one of two.
constexpr double LETZTE_WARE = WARENANZAHL - 1;
// Restricts the ids in the settler lists below to settlers.
constexpr TYPMASKE ZALPE = Typmaske({TYP_ZALP});
// A producer asks for a settler only while none it asked for is on its way
// (PRODGEB::FordereZalpe drops the gone first; PRODGEB::FordereZalp is the one code that adds).
constexpr int32_t ANGEFORDERT_MAX = 1;
}  // namespace

// offset, type, member, name, taken back, smallest, largest

const SATZTABELLE<GEBAUDE>& GebaeudeSatz() {
  static const SATZTABELLE<GEBAUDE> tabelle(BasisSatz(), {}, {}, {
      {&GEBAUDE::lager, "Lager"},
      Eigene<GEBAUDE>({&GEBAUDE::traegerUnterwegs, "Tr\xE4ger unterwegs", ZALPE}),
  });
  return tabelle;
}

// No lists or references are added here, only a flag on top of the building's record.
const SATZTABELLE<HAUPTQ>& HauptquartierSatz() {
  static const SATZTABELLE<HAUPTQ> tabelle(GebaeudeSatz(), {
      {192, SATZTYP::FLAG, &HAUPTQ::fertig, "fertig"},
  });
  return tabelle;
}

// The limits for the settlers at home match PRODGEB::NimmAuf, which stops counting at DAHEIM_MAX:
// at 1000, one more arrival leaves 1000. arbeitet has to travel with fortschritt, because Beende
// takes booked power back only while the flag is set. The counts of dead list entries are left
// out; BereinigeListen sets them to 0.
const SATZTABELLE<PRODGEB>& ProduktionSatz() {
  using P = PRODGEB;
  static const SATZTABELLE<PRODGEB> tabelle(GebaeudeSatz(), {}, {
      {36, SATZTYP::FLAG, &P::angehalten, "abgeschaltet"},
      {40, SATZTYP::DOUBLE, &P::fortschritt, "Fortschritt"},
      {48, SATZTYP::FLAG, &P::arbeitet, "arbeitet"},
      {52, SATZTYP::INT32, &P::traegerDaheim, "Tr\xE4ger daheim", GELADEN, 0.0, DAHEIM_MAX},
      {56, SATZTYP::INT32, &P::arbeiterDaheim, "Arbeiter daheim", GELADEN, 0.0, DAHEIM_MAX},
  }, {
      Eigene<P>({&P::arbeiterWeg, "Arbeiter unterwegs", ZALPE}),
      Eigene(Hoechstens<P>(ANGEFORDERT_MAX, {&P::angefordert, "angefordert", ZALPE})),
  });
  return tabelle;
}

// The three mines and the drilling tower share this table. Rohstoff may be 0, a mine without a
// good, and its upper limit is the last good GibRohstoff accepts. A tower's loaded value does not
// matter, since its Ticke sets OEL first. A negative clock is within the limits: Animationsbild
// shows frame 0 for it.
const SATZTABELLE<MINEL>& MinenSatz() {
  static const SATZTABELLE<MINEL> tabelle(ProduktionSatz(), {
      {80, SATZTYP::DOUBLE, &MINEL::animation, "Uhr", GELADEN, -UHR_MAX, UHR_MAX},
      {168, SATZTYP::INT32, &MINEL::rohstoff, "Rohstoff", GELADEN, 0.0, LETZTE_WARE},
  });
  return tabelle;
}

const SATZTABELLE<BACK>& BaeckereiSatz() {
  static const SATZTABELLE<BACK> tabelle(ProduktionSatz(), {
      {80, SATZTYP::DOUBLE, &BACK::animation, "Uhr", GELADEN, -UHR_MAX, UHR_MAX},
  });
  return tabelle;
}

const SATZTABELLE<DORF>& DorfSatz() {
  static const SATZTABELLE<DORF> tabelle(ProduktionSatz(), {
      {152, SATZTYP::DOUBLE, &DORF::steueruhr, "Steueruhr"},
      {160, SATZTYP::DOUBLE, &DORF::siedleruhr, "Siedleruhr"},
  });
  return tabelle;
}

const SATZTABELLE<KOHLEKR>& KraftwerkSatz() {
  static const SATZTABELLE<KOHLEKR> tabelle(ProduktionSatz(), {
      {136, SATZTYP::DOUBLE, &KOHLEKR::brennzeit, "Brennzeit"},
  });
  return tabelle;
}

// Offset 80 holds the animation clock in a mine or bakery record, so its meaning depends on the
// class being read.
const SATZTABELLE<KATA>& KatapultSatz() {
  static const SATZTABELLE<KATA> tabelle(ProduktionSatz(), {
      {80, SATZTYP::DOUBLE, &KATA::ladung, "Ladung", GELADEN, -LADUNG_MAX, LADUNG_MAX},
  });
  return tabelle;
}

const SATZTABELLE<ZKLOSTER>& KlosterSatz() {
  static const SATZTABELLE<ZKLOSTER> tabelle(ProduktionSatz(), {
      {200, SATZTYP::FLAG, &ZKLOSTER::richtung, "Richtung"},
  });
  return tabelle;
}

// The limits admit any good's number, not just the two the menu offers.
const SATZTABELLE<FABRIK>& FabrikSatz() {
  static const SATZTABELLE<FABRIK> tabelle(ProduktionSatz(), {
      {204, SATZTYP::INT32, &FABRIK::produkt, "Produkt", GELADEN, 0.0, LETZTE_WARE},
  });
  return tabelle;
}

// The flag decides whether SAEGE::Ticke compares stocks before fetching: with 10 Holz at the
// headquarters, 5 Brett still allow a fetch and 6 do not.
const SATZTABELLE<SAEGE>& SaegewerkSatz() {
  static const SATZTABELLE<SAEGE> tabelle(ProduktionSatz(), {
      {208, SATZTYP::FLAG, &SAEGE::reserve, "Reserve"},
  });
  return tabelle;
}

// A home must be a building, while a target may be any type. The limits of Auftrag and Zustand are
// the ends of their ranges, so a new value outside them needs the limit moved too. NimmAuf picks
// the list and the count to change by Auftrag.
const SATZTABELLE<ZALP>& ZalpSatz() {
  static const SATZTABELLE<ZALP> tabelle(BewegtSatz(), {}, {
      {172, &ZALP::heim, "Heim", TypmaskeGebaeude()},
      {176, &ZALP::ziel, "Ziel", MASKE_ALLE},
      {180, SATZTYP::INT32, &ZALP::auftrag, "Auftrag", GELADEN, AUFTRAG_KUENDIGEN, AUFTRAG_STEINHAUEN},
      {184, SATZTYP::INT32, &ZALP::zustand, "Zustand", GELADEN, ZUSTAND_FREI, ZUSTAND_ARBEIT},
      {188, SATZTYP::INT32, &ZALP::marke, "Marke"},
  }, {
      {&ZALP::ladung, "Ladung"},
  });
  return tabelle;
}

// Each class's three operations walk its own table.

void GEBAUDE::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { GebaeudeSatz().Schreibe(*this, s, l); }
void GEBAUDE::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { GebaeudeSatz().Lies(*this, s, l); }
void GEBAUDE::Verknuepfe() { GebaeudeSatz().Verknuepfe(*this); }

void HAUPTQ::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { HauptquartierSatz().Schreibe(*this, s, l); }
void HAUPTQ::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { HauptquartierSatz().Lies(*this, s, l); }

void PRODGEB::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { ProduktionSatz().Schreibe(*this, s, l); }
void PRODGEB::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { ProduktionSatz().Lies(*this, s, l); }
// Producers that declare no Verknuepfe of their own, such as mines and the sawmill, are linked
// here by the producer's table. That suffices while their own tables add plain values only; a
// reference or list added there needs an override.
void PRODGEB::Verknuepfe() { ProduktionSatz().Verknuepfe(*this); }

void MINEL::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { MinenSatz().Schreibe(*this, s, l); }
void MINEL::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { MinenSatz().Lies(*this, s, l); }

void BACK::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { BaeckereiSatz().Schreibe(*this, s, l); }
void BACK::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { BaeckereiSatz().Lies(*this, s, l); }

void DORF::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { DorfSatz().Schreibe(*this, s, l); }
void DORF::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { DorfSatz().Lies(*this, s, l); }

void KOHLEKR::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { KraftwerkSatz().Schreibe(*this, s, l); }
void KOHLEKR::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { KraftwerkSatz().Lies(*this, s, l); }

void KATA::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { KatapultSatz().Schreibe(*this, s, l); }
// A loaded catapult counts itself again (the loader set the count to 0 first).
void KATA::Lade(const OBJEKTSATZ& s, LISTENLESER& l) {
  KatapultSatz().Lies(*this, s, l);
  // Runs after Lies, when the loaded values are in place; a second Lade of the same object would
  // count it twice.
  if (IstGeladen()) geladenekatapulte += 1;
}

void ZKLOSTER::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { KlosterSatz().Schreibe(*this, s, l); }
void ZKLOSTER::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { KlosterSatz().Lies(*this, s, l); }

void FABRIK::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { FabrikSatz().Schreibe(*this, s, l); }
void FABRIK::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { FabrikSatz().Lies(*this, s, l); }

void SAEGE::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { SaegewerkSatz().Schreibe(*this, s, l); }
void SAEGE::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { SaegewerkSatz().Lies(*this, s, l); }

void ZALP::Speichere(OBJEKTSATZ& s, LISTENSCHREIBER& l) { ZalpSatz().Schreibe(*this, s, l); }
void ZALP::Lade(const OBJEKTSATZ& s, LISTENLESER& l) { ZalpSatz().Lies(*this, s, l); }
// The target the table sets is counted by the list holding the settler's own entry, when
// that list was linked first.
void ZALP::Verknuepfe() {
  // Must come first: it links ziel, which the next step reads.
  ZalpSatz().Verknuepfe(*this);
  // Passes a separate copy, so the argument is not the member itself.
  SetzeZiel(VERWEIS<BASISOBJEKT>(ziel));
}
