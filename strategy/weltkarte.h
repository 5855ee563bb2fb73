#pragma once
// The strategy map of 18 provinces. (Placeholder until the strategy map lands.)
#include "core/position.h"

namespace STRATMOD {

class WELTKARTE {
 public:
  WELTKARTE();
  void Ticke();
  // A left click while the strategy map is shown.
  void Klicke(POSITION punkt);

  bool angezeigt = false;  // the strategy screen is shown in place of the islands
};

}  // namespace STRATMOD

// The strategy map; built with the game's other global objects.
extern STRATMOD::WELTKARTE* weltkarte;
