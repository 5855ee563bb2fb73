#pragma once
// The 38 controls of the start screen, built once by the entry.
namespace Starter {

// Creates the controls in their fixed order, appends them to tastenliste and sets
// namensfeld to the name field (the first).
void baueMenue();

}  // namespace Starter
