#pragma once
// The display: video mode, picture table, view and frame drawing. (Placeholder.)
#include <cstdint>

#include <string>

#include "core/position.h"

class ANZEIGE {
 public:
  ANZEIGE();
  ~ANZEIGE();

  POSITION ansicht{0, 0, 2};   // world pixel at the top-left corner, z the layer shown
  int32_t bildsprung = 0;      // frames left out between two drawn frames (0, 1, 2)

  void Zeichne(POSITION zeiger, int32_t fps);
  void Scrolle(POSITION zeiger, POSITION schritt);
  void Klicke(POSITION zeiger);
  POSITION BestimmeFeld(POSITION zeiger);
  void SpeichereBildschirm();
  void ErzeugeMinikarten(int32_t ebenen);
  void ZeichneMinikarte(int32_t ebene);
  // Loading screen: logs the text, paints the bar to the fraction (0 to 1) and the text.
  void ZeigeFortschritt(double anteil, const std::string& text);
};
