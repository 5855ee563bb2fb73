#pragma once
// Our music layer over SDL_mixer: one sound device, one music stream at a time.
#include <string>

// Opens the sound device (frequency in Hz, 16-bit stereo). False when there is no sound
// device; TonFehler() then says why.
bool OeffneTon(int frequenz);
// Closes the device (and any open stream); harmless when it is not open.
void SchliesseTon();
bool TonOffen();
// The last error of the sound library.
std::string TonFehler();

struct TONSTROM;
// Opens a music file as a stream; null when the device is closed or the file does not
// open as music.
TONSTROM* OeffneTonstrom(const std::string& datei);
// Plays the stream once from its start; false when it cannot play.
bool SpieleTonstrom(TONSTROM* strom);
// Whether the stream is still playing.
bool TonstromSpielt(TONSTROM* strom);
// Volume 0 (silent) to 255 (full).
void SetzeTonLautstaerke(int lautstaerke);
// Stops and closes the stream.
void SchliesseTonstrom(TONSTROM* strom);
