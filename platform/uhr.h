#pragma once
// The game's clock and its frame sleep. Normally the millisecond counter of SDL and a real
// sleep; tests switch to an artificial clock that stands still until a sleep or the test
// moves it on, so frame pacing, the frame rate and the autosave run without waiting.
#include <cstdint>
#include <vector>

// Milliseconds since start (wraps after about 49 days).
uint32_t Jetzt();

// Sleeps the given milliseconds (no busy waiting).
void Schlafe(uint32_t millisekunden);

// Switches to the artificial clock, standing at `start`. Every sleep then moves it on by
// its length and is noted.
void SetzeKuenstlicheUhr(uint32_t start);
// Moves the artificial clock on, as if a pass had worked that long.
void StelleUhrVor(uint32_t millisekunden);
// The sleeps since the artificial clock was set, in order.
const std::vector<uint32_t>& KuenstlicheSchlaefe();
// Back to the real clock.
void SetzeEchteUhr();
