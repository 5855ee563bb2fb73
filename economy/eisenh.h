#pragma once
// The ironworks and its two variants, the mint and the steelworks: each burns one Kohle
// with one unit of its raw good into one unit of its product, smoking while it works. The
// steelworks needs power, the other two do not.
#include <cstdint>

#include "economy/prodgeb.h"

class EISENH : public PRODGEB {
 public:
  EISENH();
  ~EISENH() override;
  // 1 while working, else 0.
  int32_t GibBild() override;
  void Ticke() override;

  // The figures of the building's class: what it makes and from what.
  int32_t GibProdukt() const;
  int32_t GibRohstoff() const;
  // A puff from each chimney of the building's picture.
  void Rauche();

 protected:
  explicit EISENH(int32_t klasse);
};

class MUNZPR : public EISENH {
 public:
  MUNZPR();
};

class STAHLW : public EISENH {
 public:
  STAHLW();
};
