#pragma once
// Goods and amounts of goods. Every stock, cost, cargo and demand of the economy is a
// WARENMENGE: one signed count per good, indexed by the good's id.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Goods ids as stored in the saved games; 0 is no good.
enum WARE : int32_t {
  KEINE_WARE = 0,
  HOLZ = 1,
  BRETT = 2,
  KOHLE = 3,
  EISEN = 4,
  EISENERZ = 5,
  MUENZE = 6,
  ZALP_WARE = 7,  // the settlers themselves, counted as a good
  GOLD = 8,
  BROT = 9,
  KORN = 10,
  OEL = 11,
  SCHWEFEL = 12,
  URAN = 13,
  STAHL = 14,
  STEIN = 15,
  ZEITSPULE = 16,
  WAFFE = 17,
  MUNITION = 18,
};

constexpr int32_t WARENANZAHL = 19;  // entries of an amount, entry 0 included

// The most of one good an amount holds, either way. Goods that would take a count past it
// are not taken, so that sums of a few counts stay inside int32 and every stock that is
// saved is one the loader takes again (WARENMENGE::Lege adds within it; every take of a
// stock is checked against what it holds first).
constexpr int32_t WARENGRENZE = 1000000000;

// Fills texte with exactly three lines for a good 1 to 18 (name, producer line, consumer
// line); for any other id texte becomes empty.
void BeschreibeWare(std::vector<std::string>& texte, int32_t ware);

// A cost table of the four building goods, zero amounts included: goods id -> amount.
std::map<int32_t, int32_t> ErstelleKosten(int32_t muenze, int32_t holz, int32_t brett,
                                          int32_t stein);

// One signed count per good; all 0 when made. A value: copies copy every count.
class WARENMENGE {
 public:
  int32_t& operator[](int32_t ware) { return menge[ware]; }
  int32_t operator[](int32_t ware) const { return menge[ware]; }

  // Coverage: every count at least the other's count at the same index (index 0 too).
  bool operator>=(const WARENMENGE& andere) const;
  // Subtracts the other amount from this one in place and returns a copy of the result.
  WARENMENGE operator-(const WARENMENGE& andere);

  // Adds n of a good, the count held within -WARENGRENZE..WARENGRENZE.
  void Lege(int32_t ware, int32_t n);
  // Adds every count of the other amount in the same way.
  void Lege(const WARENMENGE& andere);

  bool operator==(const WARENMENGE& andere) const { return menge == andere.menge; }

  std::array<int32_t, WARENANZAHL> menge{};
};
