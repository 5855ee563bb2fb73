#pragma once
// The strategy map of 18 provinces. (Placeholder until the strategy map lands.)

namespace STRATMOD {

class WELTKARTE {
 public:
  WELTKARTE();
  void Ticke();
};

}  // namespace STRATMOD

// The strategy map; built with the game's other global objects.
extern STRATMOD::WELTKARTE* weltkarte;
