// The main of every test program. Several tests share one process (a program runs whole,
// or a group of files runs as one program), so before each test the game's globals get
// back what a fresh process holds: a test stands on its own whatever ran before it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/globale.h"
#include "core/kriegslager.h"
#include "core/objektfabrik.h"
#include "core/objekttyp.h"
#include "core/start/hauptprogramm.h"
#include "display/anzeige.h"
#include "strategy/weltkarte.h"

namespace {

class FRISCHER_PROZESS : public ::testing::EmptyTestEventListener {
 public:
  FRISCHER_PROZESS()
      : speichere(SpeichereSpiel),
        lade(LadeSpiel),
        feuere(FeuereKatapult),
        uebermacht(PruefeUebermacht),
        zustand(Anwendungszustand) {}

  void OnTestStart(const ::testing::TestInfo&) override {
    // A test that takes the screen or the sound away sets the driver for itself.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    beenden = spielende = zumStarter = spielpause = false;
    SetzeHauptschleifeZurueck();
    STRATMOD::provinztakt = 0;
    randzaehler = 0;
    hinweiszaehler = 30;
    SpeichereSpiel = speichere;
    LadeSpiel = lade;
    FeuereKatapult = feuere;
    PruefeUebermacht = uebermacht;
    Anwendungszustand = zustand;
    // Pictures with an alpha channel go through our own blit, eight pixels at a time.
    BILD::SetzeEigeneMischung(true);
    MISCHBILD::ErlaubeVektoren(true);
    // No class is entered with the factory before the game enters them.
    for (int32_t typ = TYP_ERSTER; typ <= TYP_LETZTER; ++typ) SetzeErzeuger(typ, nullptr);
  }

 private:
  void (*speichere)(bool);
  void (*lade)();
  bool (*feuere)(BASISOBJEKT*);
  bool (*uebermacht)();
  Uint8 (*zustand)();
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FRISCHER_PROZESS());
  return RUN_ALL_TESTS();
}
