#pragma once
// The game folder of the benchmarks that draw with the real pictures: build/spiel (made by
// scripts/spielordner.sh) beside the benchmark, or the one TB_SPIELORDNER names.
#include <string>

// The folder, or "" when there is none with a "Grafik" folder.
std::string Spielordner();

// Changes into the game folder and chooses SDL's dummy drivers (unless others are set).
// False when there is no game folder.
bool BetreteSpielordner();
