#include "savegame/archiv.h"
#include "savegame/spielstand.h"

// The pack's archive first, then the common one, so a picture in both ends up as the
// common one. When the pack's archive fails, the common one is not unpacked either; the
// display then goes on with whatever pictures lie loose in "Grafik/".
void SPIELSTAND::OeffneArchive() {
  SchliesseArchive();
  paketarchiv = new ARCHIV("Grafik/");
  allgemeinarchiv = new ARCHIV("Grafik/");
  try {
    paketarchiv->Packe(GrafikName + ".tbg");
    allgemeinarchiv->Packe("Allgemein.tbg");
  } catch (const std::string&) {
  }
}

void SPIELSTAND::SchliesseArchive() {
  delete paketarchiv;
  paketarchiv = nullptr;
  delete allgemeinarchiv;
  allgemeinarchiv = nullptr;
}
