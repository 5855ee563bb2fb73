#pragma once
// The option buttons (each writes one value of the settings and shows the mark while
// that value is set), the quit button and the four buttons that move through the saved
// games. The buttons keep no state: the mark is worked out anew in every frame.
#include "launcher/konfig.h"
#include "launcher/spielstandliste.h"
#include "launcher/starter.h"
#include "launcher/tasten.h"

namespace Tasten {

// One setting, one value.
template <int32_t Starter::Konfig::*Feld, int32_t Wert>
class EinzelOption : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  bool istGewaehlt() override { return Starter::konfig && Starter::konfig->*Feld == Wert; }
  void ausfuehren() override {
    if (Starter::konfig) Starter::konfig->*Feld = Wert;
  }
};

// Two settings set together (resolution, world size); marked only when both match.
template <int32_t Starter::Konfig::*Feld1, int32_t Wert1, int32_t Starter::Konfig::*Feld2, int32_t Wert2>
class PaarOption : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  bool istGewaehlt() override {
    return Starter::konfig && Starter::konfig->*Feld1 == Wert1 && Starter::konfig->*Feld2 == Wert2;
  }
  void ausfuehren() override {
    if (!Starter::konfig) return;
    Starter::konfig->*Feld1 = Wert1;
    Starter::konfig->*Feld2 = Wert2;
  }
};

using K = Starter::Konfig;
using HimmelAus = EinzelOption<&K::Himmel, 0>;
using HimmelMittel = EinzelOption<&K::Himmel, 1>;
using HimmelVoll = EinzelOption<&K::Himmel, 2>;
using FeindLeicht = EinzelOption<&K::ProvGeschw, 5>;
using FeindNormal = EinzelOption<&K::ProvGeschw, 15>;
using FeindSchwer = EinzelOption<&K::ProvGeschw, 40>;
using RohstoffWenig = EinzelOption<&K::Rohstoffe, 50>;
using RohstoffMittel = EinzelOption<&K::Rohstoffe, 100>;
using RohstoffViel = EinzelOption<&K::Rohstoffe, 150>;
using InselKlein = EinzelOption<&K::Insel, 200>;
using InselMittel = EinzelOption<&K::Insel, 400>;
using InselGross = EinzelOption<&K::Insel, 600>;
using KarteKlein = PaarOption<&K::KarteX, 50, &K::KarteY, 50>;
using KarteMittel = PaarOption<&K::KarteX, 100, &K::KarteY, 100>;
using KarteGross = PaarOption<&K::KarteX, 150, &K::KarteY, 150>;
using Fenster = EinzelOption<&K::Fenster, 1>;
using Vollbild = EinzelOption<&K::Fenster, 0>;
using AuflNiedrig = PaarOption<&K::AufloesungX, 640, &K::AufloesungY, 480>;
using AuflMittel = PaarOption<&K::AufloesungX, 800, &K::AufloesungY, 600>;
using AuflHoch = PaarOption<&K::AufloesungX, 1024, &K::AufloesungY, 768>;
using AlphaAus = EinzelOption<&K::Alpha, 0>;
using AlphaMittel = EinzelOption<&K::Alpha, 1>;
using AlphaVoll = EinzelOption<&K::Alpha, 2>;
using Farb16 = EinzelOption<&K::AufloesungBPP, 16>;
using Farb32 = EinzelOption<&K::AufloesungBPP, 32>;

// Ends the launcher without writing anything.
class Schliessen : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  void ausfuehren() override { Starter::beenden = true; }
};

// Moves the selection of the saved-game list.
template <void (Starter::Spielstandliste::*Schritt)()>
class Blaettern : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  void ausfuehren() override {
    if (Starter::spielstandliste) (Starter::spielstandliste->*Schritt)();
  }
};
using Vor = Blaettern<&Starter::Spielstandliste::geheVor>;
using Ende = Blaettern<&Starter::Spielstandliste::geheEnde>;
using Zurueck = Blaettern<&Starter::Spielstandliste::geheZurueck>;
using Anfang = Blaettern<&Starter::Spielstandliste::geheAnfang>;

}  // namespace Tasten
