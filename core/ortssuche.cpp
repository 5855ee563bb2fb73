// The object list's searches by place: they ask the place index (core/ortsindex.h) for the
// cells around a field and keep of their objects those in the island's list of the type.
// In a type list the entries stand in the order of their list numbers (each object gets a
// new one when it enters a list at its end), so "first in list order" is "smallest number".
#include <algorithm>

#include "core/aufwand.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/wegsuche.h"

namespace {

bool ImKasten(const BASISOBJEKT* o, ORT unten, ORT oben) {
  return unten.x <= o->x && o->x <= oben.x && unten.y <= o->y && o->y <= oben.y;
}

// A candidate of FindeNaechstes in its order: nearer first, then first in list order.
// The fields a flood asked by the nearest search takes at first, before any candidate.
constexpr size_t FLUT_ANFANG = 32;

struct KANDIDAT {
  int32_t weite;
  uint64_t nummer;
  BASISOBJEKT* objekt;
  bool operator>(const KANDIDAT& k) const { return weite != k.weite ? weite > k.weite : nummer > k.nummer; }
};

}  // namespace

BASISOBJEKT* OBJEKTLISTE::FindeErstesImKasten(POSITION feld, int32_t typ, ORT unten, ORT oben) {
  if (!ORTSINDEX::IstVerzeichnet(typ)) return FindeAufInsel(feld, typ, Kastenecke(unten), oben, nullptr);
  const OBJEKTZEIGERLISTE* liste = TypListe(feld, typ);
  if (liste == nullptr || !(unten.x <= oben.x && unten.y <= oben.y)) return nullptr;
  // An object in the box stands on a field between those of the box's corners (a place's
  // field is the place cut toward zero); a field outside the map is in the nearest cell.
  const auto Feld = [](double wert, int32_t groesste) {
    return static_cast<int32_t>(std::clamp(wert, 0.0, static_cast<double>(groesste)));
  };
  const int32_t breite = std::max(karte->breite, 1), hoehe = std::max(karte->hoehe, 1);
  const POSITION von = ortsindex.ZelleVon(POSITION(Feld(unten.x, breite - 1), Feld(unten.y, hoehe - 1), 0));
  const POSITION bis = ortsindex.ZelleVon(POSITION(Feld(oben.x, breite - 1), Feld(oben.y, hoehe - 1), 0));
  // The box names no layer: every layer's cells.
  BASISOBJEKT* erstes = nullptr;
  for (int32_t ebene = 0; ebene < ortsindex.GibEbenen(); ++ebene)
    for (int32_t zeile = von.y; zeile <= bis.y; ++zeile)
      for (int32_t spalte = von.x; spalte <= bis.x; ++spalte) {
        const std::vector<BASISOBJEKT*>& zelle = ortsindex.Objekte(typ, ebene, spalte, zeile);
        aufwand.listenschritte += 1 + zelle.size();
        for (BASISOBJEKT* o : zelle)
          if (o->typListe == liste && ImKasten(o, unten, oben) &&
              (erstes == nullptr || o->listennummer < erstes->listennummer))
            erstes = o;
      }
  return erstes;
}

BASISOBJEKT* OBJEKTLISTE::FindeNaechstes(POSITION feld, int32_t typ, ORT ort, int32_t schritte,
                                         const std::function<bool(BASISOBJEKT*)>& passt) {
  return SucheNaechstes(feld, typ, ort, schritte, passt, nullptr);
}

BASISOBJEKT* OBJEKTLISTE::FindeNaechstesErreichbares(POSITION feld, int32_t typ, ORT ort, int32_t schritte,
                                                     WEGFLUT& flut) {
  return SucheNaechstes(
      feld, typ, ort, schritte, [&flut](BASISOBJEKT* o) { return flut.Erreicht(o->GibFeld()); }, &flut);
}

BASISOBJEKT* OBJEKTLISTE::NaechstesInFlut(POSITION feld, int32_t typ, ORT ort, int32_t schritte,
                                          const WEGFLUT& flut) {
  const OBJEKTZEIGERLISTE* liste = TypListe(feld, typ);
  // The cells of the fields it reaches, each once: an object it reaches stands in one.
  static std::vector<int64_t> zellen;
  zellen.clear();
  aufwand.listenschritte += flut.GibGelaufene();  // four neighbours each
  flut.FuerErreichte([&](POSITION m) {
    const POSITION z = ortsindex.ZelleVon(m);
    zellen.push_back(static_cast<int64_t>(z.y) << 32 | static_cast<uint32_t>(z.x));
  });
  std::sort(zellen.begin(), zellen.end());
  zellen.erase(std::unique(zellen.begin(), zellen.end()), zellen.end());
  BASISOBJEKT* bestes = nullptr;
  KANDIDAT vorn{0, 0, nullptr};
  for (int64_t z : zellen) {
    const std::vector<BASISOBJEKT*>& zelle =
        ortsindex.Objekte(typ, feld.z, static_cast<int32_t>(z & 0xFFFFFFFF), static_cast<int32_t>(z >> 32));
    aufwand.listenschritte += 1 + zelle.size();
    for (BASISOBJEKT* o : zelle) {
      const POSITION f = o->GibFeld();
      if (o->typListe != liste || !InSchritten(feld, f, schritte) || !flut.IstMarkiert(f)) continue;
      const double dx = o->x - ort.x, dy = o->y - ort.y;
      const KANDIDAT k{static_cast<int32_t>(dx * dx + dy * dy), o->listennummer, o};
      if (bestes == nullptr || vorn > k) bestes = o, vorn = k;
    }
  }
  return bestes;
}

BASISOBJEKT* OBJEKTLISTE::SucheNaechstes(POSITION feld, int32_t typ, ORT ort, int32_t schritte,
                                         const std::function<bool(BASISOBJEKT*)>& passt, WEGFLUT* flut) {
  const OBJEKTZEIGERLISTE* liste = TypListe(feld, typ);
  if (liste == nullptr || schritte < 0) return nullptr;
  // With the flood that `passt` asks: it grows at least as far as the candidates taken
  // (FLUT_ANFANG fields at first), and once it has ended it reaches no field more, so its
  // fields are looked up instead of the candidates left. A search that finds nothing costs
  // about twice the lesser of the two, and a cell.
  size_t genommen = 0;
  const auto FlutZuEnde = [&]() {
    return flut != nullptr && ORTSINDEX::IstVerzeichnet(typ) &&
           flut->WaechstBis(std::max(genommen, FLUT_ANFANG));
  };
  if (FlutZuEnde()) return NaechstesInFlut(feld, typ, ort, schritte, *flut);
  static std::vector<KANDIDAT> kandidaten;  // a heap, the next to ask on top
  kandidaten.clear();
  const auto Nimm = [&](BASISOBJEKT* o) {
    ++aufwand.listenschritte;
    ++genommen;
    if (o->typListe != liste || !InSchritten(feld, o->GibFeld(), schritte)) return;
    const double dx = o->x - ort.x, dy = o->y - ort.y;
    kandidaten.push_back({static_cast<int32_t>(dx * dx + dy * dy), o->listennummer, o});
    std::push_heap(kandidaten.begin(), kandidaten.end(), std::greater<KANDIDAT>());
  };
  // Asks the candidates nearer than `grenze` in their order; the first taken, or none.
  const auto Frage = [&](int64_t grenze) -> BASISOBJEKT* {
    while (!kandidaten.empty() && kandidaten.front().weite < grenze) {
      std::pop_heap(kandidaten.begin(), kandidaten.end(), std::greater<KANDIDAT>());
      BASISOBJEKT* o = kandidaten.back().objekt;
      kandidaten.pop_back();
      if (passt(o)) return o;
    }
    return nullptr;
  };
  if (!ORTSINDEX::IstVerzeichnet(typ)) {
    for (BASISOBJEKT* o : *liste) Nimm(o);
    return Frage(INT64_MAX);
  }
  // The cells ring by ring around the field's: an object beyond the rings walked lies
  // outside their square, at least as far from `ort` as the square's nearest edge, so every
  // candidate nearer than that is asked before the next ring (of equally near ones all are
  // known by then). The rings end where the reach ends.
  const int32_t z = ORTSINDEX::ZELLE;
  const POSITION mitte = ortsindex.ZelleVon(feld);
  const POSITION von = ortsindex.ZelleVon(POSITION(feld.x - schritte, feld.y - schritte, feld.z));
  const POSITION bis = ortsindex.ZelleVon(POSITION(feld.x + schritte, feld.y + schritte, feld.z));
  const int32_t ringe = std::max({mitte.x - von.x, bis.x - mitte.x, mitte.y - von.y, bis.y - mitte.y});
  for (int32_t r = 0; r <= ringe; ++r) {
    if (r > 0) {
      // The square of the rings walked: fields x0 to x1, y0 to y1; a field outside it holds
      // places below x0 or from x1 + 1 on (a place's field is the place cut toward zero).
      const double x0 = (mitte.x - r + 1) * z, x1 = (mitte.x + r) * z, y0 = (mitte.y - r + 1) * z,
                   y1 = (mitte.y + r) * z;
      const double rand = std::max(0.0, std::min({ort.x - x0, x1 - ort.x, ort.y - y0, y1 - ort.y}));
      if (BASISOBJEKT* o = Frage(static_cast<int64_t>(rand * rand))) return o;
      if (FlutZuEnde()) return NaechstesInFlut(feld, typ, ort, schritte, *flut);
    }
    for (int32_t zeile = mitte.y - r; zeile <= mitte.y + r; ++zeile) {
      if (zeile < von.y || zeile > bis.y) continue;
      const bool rand = zeile == mitte.y - r || zeile == mitte.y + r;
      for (int32_t spalte = mitte.x - r; spalte <= mitte.x + r; spalte += rand || r == 0 ? 1 : 2 * r) {
        if (spalte < von.x || spalte > bis.x) continue;
        const std::vector<BASISOBJEKT*>& zelle = ortsindex.Objekte(typ, feld.z, spalte, zeile);
        ++aufwand.listenschritte;
        for (BASISOBJEKT* o : zelle) Nimm(o);
        // The flood keeps pace cell by cell: so the candidates taken before it ends are at
        // most its fields and one cell's more.
        if (!zelle.empty() && FlutZuEnde()) return NaechstesInFlut(feld, typ, ort, schritte, *flut);
      }
    }
  }
  if (FlutZuEnde()) return NaechstesInFlut(feld, typ, ort, schritte, *flut);
  return Frage(INT64_MAX);
}

void OBJEKTLISTE::SammleInReichweite(POSITION feld, int32_t typ, int32_t schritte, POSITION unten,
                                     POSITION oben, std::vector<BASISOBJEKT*>& ergebnis) {
  ergebnis.clear();
  const OBJEKTZEIGERLISTE* liste = TypListe(feld, typ);
  if (liste == nullptr || schritte < 0) return;
  const auto Nimm = [&](BASISOBJEKT* o) {
    ++aufwand.listenschritte;
    const POSITION f = o->GibFeld();
    if (o->typListe == liste && InSchritten(feld, f, schritte) && unten.x <= f.x && f.x <= oben.x &&
        unten.y <= f.y && f.y <= oben.y)
      ergebnis.push_back(o);
  };
  if (!ORTSINDEX::IstVerzeichnet(typ)) {
    for (BASISOBJEKT* o : *liste) Nimm(o);
    return;
  }
  unten = POSITION(std::max(unten.x, feld.x - schritte), std::max(unten.y, feld.y - schritte), feld.z);
  oben = POSITION(std::min(oben.x, feld.x + schritte), std::min(oben.y, feld.y + schritte), feld.z);
  if (unten.x > oben.x || unten.y > oben.y) return;
  const POSITION von = ortsindex.ZelleVon(unten);
  const POSITION bis = ortsindex.ZelleVon(oben);
  for (int32_t zeile = von.y; zeile <= bis.y; ++zeile)
    for (int32_t spalte = von.x; spalte <= bis.x; ++spalte) {
      ++aufwand.listenschritte;
      for (BASISOBJEKT* o : ortsindex.Objekte(typ, feld.z, spalte, zeile)) Nimm(o);
    }
  std::sort(ergebnis.begin(), ergebnis.end(),
            [](const BASISOBJEKT* a, const BASISOBJEKT* b) { return a->listennummer < b->listennummer; });
}
