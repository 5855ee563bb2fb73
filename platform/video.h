#pragma once
// The start of SDL's video with a few tries: a display that is still coming up, or busy
// for a moment, refuses a connection now and then ("Couldn't open X11 display") and takes
// the next one.
#include <cstdint>
#include <functional>
#include <string>

constexpr int VIDEOSTART_VERSUCHE = 4;
constexpr uint32_t VIDEOSTART_PAUSE = 250;  // ms between two tries

// Starts SDL's video subsystem unless it runs already: up to VIDEOSTART_VERSUCHE tries,
// a pause between two, and each failed try told to `melde` in one line with SDL's reason.
// False when every try failed.
bool StarteVideo(const std::function<void(const std::string&)>& melde);

// For tests: the next `anzahl` tries fail as if no display answered.
void LasseVideostartScheitern(int anzahl);
