// The end of a war in a real window, for the screenshots of scripts/strategiefotos.sh:
// the game starts as usual in the working folder and shows the strategy map; after a few
// frames the war is decided in the player's favour (the enemy's three provinces are handed
// to him) and the end screen runs. While the end picture is held, the program writes
// "foto_ende" and stands still for three seconds so that the picture can be taken. At the
// end it does not hand over to the launcher.
#include <SDL.h>

#include <fstream>

#include "core/globale.h"
#include "core/start/aufbau.h"
#include "core/start/hauptprogramm.h"
#include "strategy/weltkarte.h"

int main() {
  ErzeugeGlobaleObjekte();
  StarteSpiel(7);
  weltkarte->angezeigt = true;
  int durchlauf = 0;
  int ende = -1;
  while (Durchlauf()) {
    ++durchlauf;
    if (durchlauf == 60)
      for (int32_t id : {14, 15, 16}) weltkarte->provinzen.at(id)->Besitzer = 1;
    if (spielende && ende < 0) ende = durchlauf;
    // In a window: 52 steps of fading out, 50 of fading in, then the held picture.
    if (ende >= 0 && durchlauf == ende + 115) {
      std::ofstream("foto_ende") << "1\n";
      SDL_Delay(3000);
    }
  }
  SDL_Quit();
  ZerstoereGlobaleObjekte();
  return 0;
}
