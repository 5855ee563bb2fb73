/*
 * Replaces the dice source of STRATMOD::WELTKARTE with a queue of expected ranges and results for
 * as long as a WURFSKRIPT lives, and fails the test on a draw that does not match.
 */
#include "hilfe/wurf.h"

#include <gtest/gtest.h>

#include "strategy/weltkarte.h"

namespace {
WURFSKRIPT* aktiv = nullptr;
int32_t (*vorher)(int32_t) = nullptr;
}  // namespace

WURFSKRIPT::WURFSKRIPT() {
  vorher = STRATMOD::WELTKARTE::wurfquelle;
  // The source is a plain function without an object, so Ziehe finds its script here; scripts must
  // not overlap in time.
  aktiv = this;
  STRATMOD::WELTKARTE::wurfquelle = Ziehe;
}

WURFSKRIPT::~WURFSKRIPT() {
  STRATMOD::WELTKARTE::wurfquelle = vorher;
  aktiv = nullptr;
}

WURFSKRIPT& WURFSKRIPT::Wurf(int32_t n, int32_t wert) {
  offen.emplace_back(n, wert);
  return *this;
}

WURFSKRIPT& WURFSKRIPT::Wuerfe(int32_t n, int32_t wert, int32_t anzahl) {
  for (int32_t i = 0; i < anzahl; ++i) Wurf(n, wert);
  return *this;
}

int32_t WURFSKRIPT::Ziehe(int32_t n) {
  ++aktiv->gezogen;
  if (aktiv->offen.empty()) {
    ADD_FAILURE() << "Wurf Nummer " << aktiv->gezogen << " (0 bis " << n - 1
                  << ") steht nicht im Skript";
    return 0;
  }
  auto [erwartet, wert] = aktiv->offen.front();
  aktiv->offen.pop_front();
  EXPECT_EQ(n, erwartet) << "Wurf Nummer " << aktiv->gezogen;
  return wert;
}
