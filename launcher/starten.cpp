#include "launcher/starten.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/protokoll.h"
#include "launcher/bildschirm.h"
#include "launcher/konfig.h"
#include "launcher/spielstandliste.h"
#include "launcher/starter.h"
#include "platform/datei.h"
#include "platform/uebergabe.h"

namespace Starter {

const char* const HINWEIS_KEIN_NAME = "Bitte erst einen Spielnamen eingeben!";
const char* const HINWEIS_AUTOSAVE_NAME = "Dieser Name ist der Autospeicherung vorbehalten!";
const char* const HINWEIS_KONFIG_FEHLER = "Konfig.cfg kann nicht geschrieben werden!";
const char* const HINWEIS_AUTOSAVE_FEHLER = "Autospeicherung kann nicht \xFC" "bernommen werden!";

std::string GibSpielName() {
  if (spielstandliste && !spielstandliste->istNeuesSpiel()) return spielstandliste->gibName();
  return namensfeld ? namensfeld->name : std::string();
}

void UebergibProzess(const char* programm) {
  Uebergabe(programm);
  Protokolliere(std::string("Kann ./") + programm + " nicht starten: " + std::strerror(errno));
}

}  // namespace Starter

namespace Tasten {

namespace {

// Appends the new game's name to the list of saved games; a missing folder is passed over.
void TrageInListeEin(const std::string& name) {
  if (std::FILE* liste = OeffneDatei("Spielstaende/liste.sav", "a")) {
    std::fprintf(liste, "%s\n", name.c_str());
    std::fclose(liste);
  }
}

}  // namespace

void Starten::ausfuehren() {
  using namespace Starter;
  const std::string name = GibSpielName();
  const bool neu = !spielstandliste || spielstandliste->istNeuesSpiel();
  if (neu) {
    if (name.empty()) {
      hinweis.anmerkung = HINWEIS_KEIN_NAME;
      return;
    }
    // A game under the autosave's name would be overwritten by the next autosave.
    if (IstAutoSaveName(name)) {
      hinweis.anmerkung = HINWEIS_AUTOSAVE_NAME;
      return;
    }
    TrageInListeEin(name);
  }
  // "Konfig.cfg" first: a start refused for want of it must not have taken the autosave
  // over (its content does not depend on the takeover).
  if (!konfig || !konfig->schreiben()) {
    // Starting with the old settings would not be what the player chose.
    Protokolliere("Konfig.cfg kann nicht geschrieben werden; das Spiel wird nicht gestartet");
    hinweis.anmerkung = HINWEIS_KONFIG_FEHLER;
    return;
  }
  // Started without the autosave, the game's next autosave would write over the one the
  // player asked to continue.
  if (autoSaveFortsetzen && !Spielstandliste::uebernimmAutoSave(name)) {
    hinweis.anmerkung = HINWEIS_AUTOSAVE_FEHLER;
    return;
  }
  beenden = true;
  if (bildschirm) bildschirm->Herunterfahren();
  uebergabe("TB");
  uebergabeFehlgeschlagen = true;
}

}  // namespace Tasten
