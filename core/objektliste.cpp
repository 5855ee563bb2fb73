#include "core/objektliste.h"

#include <algorithm>
#include <iterator>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/protokoll.h"
#include "core/ware.h"

namespace {

bool ImKasten(const BASISOBJEKT* o, ORT unten, ORT oben) {
  return unten.x <= o->x && o->x <= oben.x && unten.y <= o->y && o->y <= oben.y;
}

// Moves an object's entry to the end of another list (the iterator stays valid), or makes
// one there when the object had none.
void Haenge(BASISOBJEKT* o, OBJEKTZEIGERLISTE*& liste, OBJEKTZEIGERLISTE::iterator& eintrag,
            OBJEKTZEIGERLISTE* neu) {
  if (liste == neu || neu == nullptr) return;
  if (liste != nullptr) {
    neu->splice(neu->end(), *liste, eintrag);
  } else {
    eintrag = neu->insert(neu->end(), o);
  }
  liste = neu;
}

// The four goods a building costs, in the order they are compared.
constexpr int32_t BAUWAREN[] = {MUENZE, HOLZ, BRETT, STEIN};

}  // namespace

bool VergleicheSortierschluessel(const BASISOBJEKT* a, const BASISOBJEKT* b) {
  return a->sortierschluessel < b->sortierschluessel;
}

bool VergleicheZeichenschluessel(const BASISOBJEKT* a, const BASISOBJEKT* b) {
  return a->zeichenschluessel < b->zeichenschluessel;
}

uint64_t OBJEKTLISTE::umordnungen = 0;

OBJEKTLISTE::OBJEKTLISTE() { ++umordnungen; }

OBJEKTLISTE::~OBJEKTLISTE() {
  Protokolliere("Objektliste l\xF6schen");
  Leere();
}

void OBJEKTLISTE::SetzeEbenen(int32_t ebenen) {
  ++umordnungen;
  if (ebenen < 0) ebenen = 0;
  while (static_cast<int32_t>(sortiert.size()) > ebenen) {
    sortiert.pop_back();
    zeichen.pop_back();
  }
  while (static_cast<int32_t>(sortiert.size()) < ebenen) {
    sortiert.push_back(std::make_unique<SORTIERLISTE>(FOLGE::POSITION));
    zeichen.push_back(std::make_unique<SORTIERLISTE>(FOLGE::ZEICHNUNG));
  }
  sortierbedarf.resize(ebenen, false);
  zeichenbedarf.resize(ebenen, false);
  rauch.SetzeEbenen(ebenen);
}

OBJEKTZEIGERLISTE* OBJEKTLISTE::NeueInselliste() { return &insellisten.emplace_back(); }

TYPLISTEN* OBJEKTLISTE::NeueTyplisten() { return &typlisten.emplace_back(); }

size_t OBJEKTLISTE::GibAnzahl() const {
  size_t n = 0;
  for (const auto& liste : sortiert) n += liste->GibGroesse();
  return n;
}

OBJEKTZEIGERLISTE* OBJEKTLISTE::InselListe(POSITION feld) const {
  if (!karte->IstGueltig(feld)) return nullptr;
  INSEL* insel = karte->GibInsel(feld);
  return insel != nullptr ? insel->objekte : nullptr;
}

OBJEKTZEIGERLISTE* OBJEKTLISTE::TypListe(POSITION feld, int32_t typ) const {
  if (!karte->IstGueltig(feld) || typ < 0 || typ > TYP_LETZTER) return nullptr;
  INSEL* insel = karte->GibInsel(feld);
  return insel != nullptr && insel->typlisten != nullptr ? &(*insel->typlisten)[typ] : nullptr;
}

void OBJEKTLISTE::Verzeichne(BASISOBJEKT* o, POSITION feld) {
  auto haengeAn = [o](OBJEKTZEIGERLISTE* liste, OBJEKTZEIGERLISTE*& halter,
                      OBJEKTZEIGERLISTE::iterator& eintrag) {
    if (liste == nullptr) return;
    eintrag = liste->insert(liste->end(), o);
    halter = liste;
  };
  sortiert[feld.z]->HaengeAn(o);
  zeichen[feld.z]->HaengeAn(o);
  if (IstObjekttyp(o->typ)) {
    ++anzahlJeTyp[o->typ];
    ++zugaengeJeTyp[o->typ];
  }
  haengeAn(InselListe(feld), o->inselListe, o->inselEintrag);
  haengeAn(TypListe(feld, o->typ), o->typListe, o->typEintrag);
  o->listennummer = ++listennummern;
  ortsindex.Trage(o, feld);
  if (auto* t = dynamic_cast<TICKOBJ*>(o)) {
    auto& gruppe = taktgruppen[std::max(1, t->GibTakt())];
    t->taktEintrag = gruppe.insert(gruppe.end(), t);
    t->taktgruppe = &gruppe;
  }
}

void OBJEKTLISTE::Loese(BASISOBJEKT* o) {
  auto loese = [](OBJEKTZEIGERLISTE*& liste, OBJEKTZEIGERLISTE::iterator eintrag) {
    if (liste == nullptr) return;
    liste->erase(eintrag);
    liste = nullptr;
  };
  ++umordnungen;
  if (o->sortiertPlatz.liste != nullptr && IstObjekttyp(o->typ)) --anzahlJeTyp[o->typ];
  if (o->sortiertPlatz.liste != nullptr) o->sortiertPlatz.liste->Loese(o);
  if (o->zeichenPlatz.liste != nullptr) o->zeichenPlatz.liste->Loese(o);
  loese(o->inselListe, o->inselEintrag);
  loese(o->typListe, o->typEintrag);
  ortsindex.Nimm(o);
  if (auto* t = dynamic_cast<TICKOBJ*>(o)) {
    // The entry stays until the group's next purge; the step skips it.
    if (t->taktgruppe != nullptr) {
      *t->taktEintrag = nullptr;
      ++leereTakteintraege;
    }
    t->taktgruppe = nullptr;
  }
}

void OBJEKTLISTE::Loesche(BASISOBJEKT* o) {
  // Out of the registry before the destructors run: an object that is being deleted is
  // no longer alive for the objects that its destructor touches.
  Registriere(o, false);
  delete o;
}

void OBJEKTLISTE::Ticke() {
  int32_t ebenen = GibEbenen();
  if (ebenen > 0) {
    sortierzeiger = (sortierzeiger + 1) % ebenen;
    // Each list is put in the order of a stable sort by its key; only the objects that
    // moved since the last time are placed anew.
    if (sortierbedarf[sortierzeiger]) {
      sortierbedarf[sortierzeiger] = false;
      sortiert[sortierzeiger]->Sortiere();
      ++umordnungen;
    }
    // The draw order waits for its layer to be shown, but its flag stays until then.
    if (zeichenbedarf[sortierzeiger] && sortierzeiger == gezeigteEbene) {
      zeichenbedarf[sortierzeiger] = false;
      zeichen[sortierzeiger]->Sortiere();
    }
  }
  ++taktzaehler;
  uint32_t leerung = leerungen;
  for (auto gruppe = taktgruppen.begin(); gruppe != taktgruppen.end(); ++gruppe) {
    if (taktzaehler % gruppe->first != 0) continue;
    BereinigeTakt(gruppe->first);
    // Objects made during the pass are appended and stepped in it; removed ones leave
    // an empty entry behind.
    auto& liste = gruppe->second;
    for (auto eintrag = liste.begin(); eintrag != liste.end(); ++eintrag) {
      if (*eintrag != nullptr) (*eintrag)->Ticke();
      if (leerung != leerungen) return;  // the world was cleared under the step
    }
  }
}

void OBJEKTLISTE::BereinigeTakt(int32_t takt) {
  auto& gruppe = taktgruppen[takt];
  // Nothing was removed since the last purge: no list needs walking.
  if (leereTakteintraege == 0) return;
  size_t vorher = gruppe.size();
  gruppe.remove(nullptr);
  leereTakteintraege -= std::min(leereTakteintraege, vorher - gruppe.size());
}

void OBJEKTLISTE::Entferne(BASISOBJEKT* objekt) {
  if (objekt == nullptr) return;
  if (beimEntfernen) beimEntfernen(objekt);
  POSITION feld = objekt->GibFeld();
  if (objekt->IstGebaeude() && karte->IstGueltig(feld) &&
      karte->GibFeld(feld).objekt == objekt) {
    karte->SetzeObjekt(feld, nullptr);
  }
  Loese(objekt);
  Loesche(objekt);
}

void OBJEKTLISTE::Leere() {
  ++leerungen;
  ++umordnungen;
  leerend = true;
  rauch.Leere();
  // Destructors make no new objects meanwhile (see WirdGeleert) but may remove others;
  // every object is unlinked before it goes, and the loop runs until no layer holds
  // anything.
  for (size_t ebene = 0; ebene < sortiert.size();) {
    if (sortiert[ebene]->IstLeer()) {
      ++ebene;
      continue;
    }
    BASISOBJEKT* objekt = sortiert[ebene]->GibListe().front();
    if (beimEntfernen) beimEntfernen(objekt);
    Loese(objekt);
    Loesche(objekt);
    ebene = 0;
  }
  leerend = false;
  for (auto& liste : zeichen) liste->Leere();
  taktgruppen.clear();
  leereTakteintraege = 0;
  insellisten.clear();
  typlisten.clear();
  ortsindex.Leere();
}

void OBJEKTLISTE::Versetze(BASISOBJEKT* o, ORT alt, ORT neu) {
  POSITION feld = neu.Feld();
  ortsindex.Trage(o, feld);
  // The island lists the object is in are its own record, not the old field's island:
  // the field may have joined another island meanwhile.
  OBJEKTZEIGERLISTE* inselNeu = InselListe(feld);
  if (inselNeu != nullptr && inselNeu != o->inselListe) {
    Haenge(o, o->inselListe, o->inselEintrag, inselNeu);
    OBJEKTZEIGERLISTE* typAlt = o->typListe;
    Haenge(o, o->typListe, o->typEintrag, TypListe(feld, o->GibTyp()));
    if (o->typListe != typAlt) o->listennummer = ++listennummern;  // at the end of its new list
    if (IstObjekttyp(o->GibTyp())) ++zugaengeJeTyp[o->GibTyp()];
  }
  // Within the map and its layer the entry stays where it stands with a key inside the map.
  if (!karte->IstGueltig(feld) || feld.z >= GibEbenen() ||
      o->sortiertPlatz.liste != sortiert[feld.z].get())
    ++umordnungen;
  // Off the map (a path over anything may lead there) the object keeps its lists; its new
  // keys count at the next re-sort of its old layer all the same.
  if (feld.z < 0 || feld.z >= GibEbenen()) {
    if (o->sortiertPlatz.liste != nullptr) o->sortiertPlatz.liste->MeldeBewegung(o);
    if (o->zeichenPlatz.liste != nullptr) o->zeichenPlatz.liste->MeldeBewegung(o);
    return;
  }
  sortierbedarf[feld.z] = true;
  zeichenbedarf[feld.z] = true;
  // Within its layer an entry stays where it stands; to another layer it goes to the end.
  sortiert[feld.z]->HaengeAn(o);
  zeichen[feld.z]->HaengeAn(o);
}

bool OBJEKTLISTE::IstBezahlbar(POSITION feld, BASISOBJEKT* hauptquartier) {
  if (hauptquartier == nullptr) hauptquartier = FindeAufInsel(feld, TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr);
  WARENMENGE* lager = hauptquartier != nullptr ? hauptquartier->GibLager() : nullptr;
  if (lager == nullptr) return false;
  for (int32_t ware : BAUWAREN) {
    if (kosten[ware] > (*lager)[ware]) return false;
  }
  return true;
}

void OBJEKTLISTE::Bezahle(POSITION feld, BASISOBJEKT* hauptquartier) {
  if (hauptquartier == nullptr) hauptquartier = FindeAufInsel(feld, TYP_HAUPTQ, KEIN_KASTEN, ORT(), nullptr);
  WARENMENGE* lager = hauptquartier != nullptr ? hauptquartier->GibLager() : nullptr;
  if (lager == nullptr) return;
  for (int32_t ware : BAUWAREN) (*lager)[ware] -= kosten[ware];
}

BASISOBJEKT* OBJEKTLISTE::FindeInBereich(int32_t typ, ORT unten, ORT oben, BASISOBJEKT* nach,
                                         bool zeichenfolge) {
  int32_t ebenen = GibEbenen();
  if (zeichenfolge) {
    int32_t ebene = static_cast<int32_t>(unten.z);
    if (ebene < 0 || ebene >= ebenen) return nullptr;
    const OBJEKTZEIGERLISTE& liste = zeichen[ebene]->GibListe();
    auto ab = liste.begin();
    if (nach != nullptr) {
      if (nach->zeichenPlatz.liste != zeichen[ebene].get()) return nullptr;
      ab = std::next(OBJEKTZEIGERLISTE::const_iterator(nach->zeichenPlatz.eintrag));
    }
    for (auto it = ab; it != liste.end(); ++it) {
      if (ImKasten(*it, unten, oben)) return *it;
    }
    return nullptr;
  }
  int32_t von = static_cast<int32_t>(unten.z);
  int32_t bis = static_cast<int32_t>(oben.z);
  int32_t grenze = karte->GibSortierschluessel(oben.x, oben.y, oben.z);
  if (unten.x < 0.0) {
    von = 0;
    bis = ebenen - 1;
    grenze = karte->GibSortierschluessel(POSITION(karte->breite, karte->hoehe, karte->anzahlEbenen));
  }
  if (nach != nullptr) von = static_cast<int32_t>(nach->z);
  von = std::max(von, 0);
  bis = std::min(bis, ebenen - 1);
  for (int32_t ebene = von; ebene <= bis; ++ebene) {
    const OBJEKTZEIGERLISTE& liste = sortiert[ebene]->GibListe();
    auto it = liste.begin();
    if (nach != nullptr && ebene == static_cast<int32_t>(nach->z) &&
        nach->sortiertPlatz.liste == sortiert[ebene].get()) {
      it = std::next(OBJEKTZEIGERLISTE::const_iterator(nach->sortiertPlatz.eintrag));
    }
    for (; it != liste.end() && (*it)->sortierschluessel <= grenze; ++it) {
      BASISOBJEKT* o = *it;
      if (typ >= 0 && o->GibTyp() != typ) continue;
      if (unten.x == -1.0 || ImKasten(o, unten, oben)) return o;
    }
  }
  return nullptr;
}

void OBJEKTLISTE::SammleZeichenfolge(ORT unten, ORT oben,
                                     std::vector<BASISOBJEKT*>& ergebnis) const {
  int32_t ebene = static_cast<int32_t>(unten.z);
  if (ebene < 0 || ebene >= GibEbenen()) return;
  const SORTIERLISTE& liste = *zeichen[ebene];
  // The draw key grows with y and falls with x, so every place in the box has a key between
  // those of its two far corners. Far outside the map the box is walked whole.
  const double weit = 1.0e6;
  bool begrenzt = unten.x > -weit && unten.y > -weit && oben.x < weit && oben.y < weit;
  if (!begrenzt || unten.x > oben.x || unten.y > oben.y) {
    for (BASISOBJEKT* o : liste.GibListe())
      if (ImKasten(o, unten, oben)) ergebnis.push_back(o);
    return;
  }
  liste.SammleImKasten(unten, oben, karte->GibZeichenschluessel(oben.x, unten.y),
                       karte->GibZeichenschluessel(unten.x, oben.y), ergebnis);
}

BASISOBJEKT* OBJEKTLISTE::FindeAufInsel(POSITION feld, int32_t typ, ORT unten, ORT oben,
                                        BASISOBJEKT* nach) {
  OBJEKTZEIGERLISTE* liste = typ < 0 ? InselListe(feld) : TypListe(feld, typ);
  if (liste == nullptr) return nullptr;
  auto ab = liste->begin();
  if (nach != nullptr) {
    // Behind an object of another list nothing of this list can be found.
    if (typ < 0 ? nach->inselListe != liste : nach->typListe != liste) return nullptr;
    ab = std::next(typ < 0 ? nach->inselEintrag : nach->typEintrag);
  }
  for (auto it = ab; it != liste->end(); ++it) {
    ++aufwand.listenschritte;
    if (unten.x == -1.0 || ImKasten(*it, unten, oben)) return *it;
  }
  return nullptr;
}

int32_t OBJEKTLISTE::ZaehleAufInsel(POSITION feld, int32_t typ) {
  OBJEKTZEIGERLISTE* liste = TypListe(feld, typ);
  return liste != nullptr ? static_cast<int32_t>(liste->size()) : 0;
}

int32_t OBJEKTLISTE::ZaehleTyp(int32_t typ) const {
  return typ >= 0 && typ <= TYP_LETZTER ? anzahlJeTyp[typ] : 0;
}


