/*
 * Passes a click on the four browsing buttons to the saved-game list, and does nothing while there
 * is no list.
 */
#include "launcher/optionen.h"

#include "launcher/spielstandliste.h"

namespace Tasten {

using Starter::spielstandliste;

void Vor::ausfuehren() {
  if (spielstandliste) spielstandliste->geheVor();
}
void Ende::ausfuehren() {
  if (spielstandliste) spielstandliste->geheEnde();
}
void Zurueck::ausfuehren() {
  if (spielstandliste) spielstandliste->geheZurueck();
}
void Anfang::ausfuehren() {
  if (spielstandliste) spielstandliste->geheAnfang();
}

}  // namespace Tasten
