#pragma once
// The one random source of both programs: the sequence of the Windows runtime's rand(),
// so that a seed always gives the same world. Seeded once at start, or by tests.

constexpr int ZUFALL_MAX = 32767;

// Next number, 0 to ZUFALL_MAX.
int Zufall();

// Seeds the sequence (as srand).
void SetzeZufall(unsigned int saat);
