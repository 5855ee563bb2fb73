/*
 * Implements the controls that depend on files or on shared flags. The pack buttons look for their
 * archive anew at each hover, drawing and click, so an archive that appears or vanishes counts
 * from the next frame. Loeschen flips loeschenBereit, and BestaetigeLoeschen shows itself and acts
 * only while that flag is set.
 */
#include "launcher/sondertasten.h"

#include "launcher/bildschirm.h"
#include "launcher/konfig.h"
#include "launcher/spielstandliste.h"
#include "launcher/starter.h"
#include "platform/datei.h"

namespace Tasten {

using Starter::bildschirm;
using Starter::konfig;
using Starter::loeschenBereit;

bool GrafikPaket::archivVorhanden() { return DateiExistiert("Grafik/" + gibPaketName() + ".tbg"); }

const Hinweis* GrafikPaket::gibHinweis(int px, int py) {
  if (!enthaelt(px, py)) return nullptr;
  return archivVorhanden() ? &hinweis : nullptr;
}

void GrafikPaket::zeichnen() {
  if (!bildschirm) return;
  // Cover first, mark second: a chosen pack whose archive is gone shows both.
  if (!archivVorhanden()) bildschirm->zeichneAbdeckung(x, y);
  if (istGewaehlt()) bildschirm->zeichneMarkierung(x, y);
}

bool GrafikPaket::istGewaehlt() { return konfig && konfig->GrafikName == gibPaketName(); }

void GrafikPaket::ausfuehren() {
  if (konfig && archivVorhanden()) konfig->GrafikName = gibPaketName();
}

bool AutoSave::istGewaehlt() { return Starter::autoSaveFortsetzen; }

void AutoSave::ausfuehren() {
  if (Starter::Spielstandliste::autoSaveVorhanden()) {
    Starter::autoSaveFortsetzen = !Starter::autoSaveFortsetzen;
  } else {
    // Changes the button's own hover text, so the note appears as its third line.
    hinweis.anmerkung = "Keine Autospeicherung vorhanden.";
    Starter::autoSaveFortsetzen = false;
  }
}

bool Loeschen::istGewaehlt() { return loeschenBereit; }

void Loeschen::ausfuehren() { loeschenBereit = !loeschenBereit; }

const Hinweis* BestaetigeLoeschen::gibHinweis(int px, int py) {
  return loeschenBereit ? KlickTaste::gibHinweis(px, py) : nullptr;
}

void BestaetigeLoeschen::zeichnen() {
  if (!loeschenBereit && bildschirm) bildschirm->zeichneAbdeckung(x, y);
}

void BestaetigeLoeschen::ausfuehren() {
  if (!loeschenBereit) return;
  if (Starter::spielstandliste) Starter::spielstandliste->loescheAktuellen();
  // One deletion uses up the arming; the next game needs both clicks again.
  loeschenBereit = false;
}

}  // namespace Tasten
