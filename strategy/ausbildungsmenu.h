#pragma once
// The training panel: one click buys one artillery, tank or infantry for the garrison of
// the selected province from the weapon stock. It closes only by its close box.
#include "menus/menu.h"
#include "strategy/weltkarte.h"

namespace STRATMOD {

class AUSBILDUNGSMENU : public MENU_HAUPT {
 public:
  // At (150, 100), 154 x 69, for the garrison of the selected province.
  AUSBILDUNGSMENU(WELTKARTE& karte, TRUPPEN* garnison);

  TRUPPEN* garnison;  // receives the trained units; not owned

  void Reagiere() override;

 private:
  WELTKARTE& karte;
};

}  // namespace STRATMOD
