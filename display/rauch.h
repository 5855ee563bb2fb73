#pragma once
// One smoke puff: its place in field units, its pixel offset, its life and its speed.
struct RAUCHTEILCHEN {
  double x = 0, y = 0, ebene = 0;              // position (field units)
  double versatzX = 0, versatzY = 0, versatzZ = 0;  // offset (pixels)
  double leben = 0;
  double tempo = 0;
};
