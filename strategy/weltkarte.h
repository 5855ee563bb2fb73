#pragma once
// The strategy map of 18 provinces. (Placeholder until the strategy map lands.)

namespace STRATMOD {

class WELTKARTE {
 public:
  WELTKARTE();
  void Ticke();
};

}  // namespace STRATMOD
