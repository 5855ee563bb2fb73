#include "hilfe/frischer_prozess.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "core/aufwand.h"
#include "core/basissatz.h"
#include "core/globale.h"
#include "core/karte.h"
#include "core/kriegslager.h"
#include "core/objektfabrik.h"
#include "core/objekttyp.h"
#include "core/protokoll.h"
#include "core/wegsuche.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "display/mischbild.h"
#include "economy/lhafen.h"
#include "hilfe/speicherbild.h"
#include "launcher/starter.h"
#include "platform/ton.h"
#include "platform/uhr.h"
#include "platform/video.h"
#include "platform/zufall.h"
#include "savegame/objektsatz.h"
#include "savegame/spieldatei.h"
#include "savegame/spielpaar.h"
#include "strategy/schlacht.h"
#include "strategy/weltkarte.h"

namespace {

// One function per noted global, each writing back the value it saw.
std::vector<std::function<void()>>& Zurueck() {
  static std::vector<std::function<void()>> zurueck;
  return zurueck;
}

template <class T>
void Merke(T& wert) {
  Zurueck().push_back([&wert, frisch = wert] { wert = frisch; });
}

}  // namespace

void MerkeFrischenProzess() {
  if (!Zurueck().empty()) return;
  // The main loop, the pointer and the scroll speed.
  Merke(beenden);
  Merke(spielende);
  Merke(zumStarter);
  Merke(spielpause);
  Merke(maus);
  Merke(scrolltempo);
  Merke(kartegeaendert);
  // What the islands hand to the strategy map, and the airships' fuel.
  Merke(depotlager);
  Merke(andieFront);
  Merke(geladenekatapulte);
  Merke(Treibstoff);
  Merke(STRATMOD::provinztakt);
  // The counters of the work done by the inner loops.
  Merke(aufwand);
  // The display's counters.
  Merke(randzaehler);
  Merke(hinweiszaehler);
  // Hooks that tests put recorders in.
  Merke(SpeichereSpiel);
  Merke(LadeSpiel);
  Merke(FeuereKatapult);
  Merke(PruefeUebermacht);
  Merke(Anwendungszustand);
  Merke(STRATMOD::WELTKARTE::wurfquelle);
  Merke(paarSchritt);
  Merke(paarStoerung);
  Merke(ladeStoerung);
  // The launcher's flags and its hand-over.
  Merke(Starter::beenden);
  Merke(Starter::zeigerX);
  Merke(Starter::zeigerY);
  Merke(Starter::autoSaveFortsetzen);
  Merke(Starter::loeschenBereit);
  Merke(Starter::uebergabe);
  Merke(Starter::uebergabeFehlgeschlagen);
}

void GibFrischenProzessZurueck() {
  // A test that takes the screen or the sound away sets the driver for itself.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const auto& zurueck : Zurueck()) zurueck();
  SetzeHauptschleifeZurueck();
  // The random sequence stands where srand(1) puts it, as at the start of a program.
  SetzeZufall(1);
  // The real clock, and no artificial time or sleeps left behind.
  SetzeKuenstlicheUhr(0);
  SetzeEchteUhr();
  LasseVideostartScheitern(0);
  SchliesseTon();
  SetzeProtokollZurueck();
  ladetabelle.clear();
  speicherids.Leere();
  ladeids.Leere();
  // Pictures with an alpha channel go through our own blit, eight pixels at a time.
  BILD::SetzeEigeneMischung(true);
  MISCHBILD::ErlaubeVektoren(true);
  MISCHBILD::SetzeGezeichnetZurueck();
  // No operation of a save pair disturbed (PaarStoerung's list, and the hook with it).
  HebePaarStoerungAuf();
  // No battle is known as live: one a test left behind is forgotten, not stepped on.
  STRATMOD::SCHLACHT::VergissAlle();
  // No goal of the walkers' searches is known, and the road trees have the map's bound.
  VergissZielbaeume();
  SetzeBaumeintraegeMax(0);
  // No class is entered with the factory, nor its record table, before the game enters them.
  for (int32_t typ = TYP_ERSTER; typ <= TYP_LETZTER; ++typ) {
    SetzeErzeuger(typ, nullptr);
    SetzeSatzform(typ, BasisSatz());
  }
}
