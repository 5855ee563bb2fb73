#pragma once
// The buttons that do more than set a number: the three graphics packs (usable only
// while the pack's archive "Grafik/<pack>.tbg" exists), continuing the autosave under
// the game's name, and deleting the selected saved game in two clicks.
#include <string>

#include "launcher/tasten.h"

namespace Tasten {

class GrafikPaket : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  // The texts only while the archive exists.
  const Hinweis* gibHinweis(int x, int y) override;
  // The cover box while the archive is missing, then the mark while chosen.
  void zeichnen() override;
  bool istGewaehlt() override;
  void ausfuehren() override;
  virtual std::string gibPaketName() = 0;

  bool archivVorhanden();
};

class Tag : public GrafikPaket {
 public:
  using GrafikPaket::GrafikPaket;
  std::string gibPaketName() override { return "Tag"; }
};
class Nacht : public GrafikPaket {
 public:
  using GrafikPaket::GrafikPaket;
  std::string gibPaketName() override { return "Nacht"; }
};
class Winter : public GrafikPaket {
 public:
  using GrafikPaket::GrafikPaket;
  std::string gibPaketName() override { return "Winter"; }
};

// Toggles whether the start takes the autosave over; notes when there is none.
class AutoSave : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  bool istGewaehlt() override;
  void ausfuehren() override;
};

// Arms and disarms deleting.
class Loeschen : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  bool istGewaehlt() override;
  void ausfuehren() override;
};

// Deletes the selected saved game while armed; covered and silent otherwise.
class BestaetigeLoeschen : public KlickTaste {
 public:
  using KlickTaste::KlickTaste;
  const Hinweis* gibHinweis(int x, int y) override;
  void zeichnen() override;
  void ausfuehren() override;
};

}  // namespace Tasten
