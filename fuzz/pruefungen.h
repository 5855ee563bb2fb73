#pragma once
// What each reader of a file promises, checked on any bytes given as that file. The fuzz
// targets (fuzz/ziel_*.cpp, clang's libFuzzer) run these checks on generated inputs; the
// normal test run replays every input kept in fuzz/korpus/<target>/ through them
// (tests/test_fuzzkorpus.cpp). Each check works in the current folder, which it leaves as
// it found it, and returns what the reader broke, or "" when it kept its promise.
#include <cstddef>
#include <cstdint>
#include <string>

using PRUEFUNG = std::string (*)(const uint8_t* daten, std::size_t groesse);

// "Konfig.cfg" through the game's reader and its fallbacks: every setting within what the
// launcher can write, every name short and inside its folder.
std::string PruefeKonfigSpiel(const uint8_t* daten, std::size_t groesse);
// "Konfig.cfg" through the launcher's reader: names short and single-line, and what it
// writes back reads the same in the launcher and in the game.
std::string PruefeKonfigStarter(const uint8_t* daten, std::size_t groesse);
// "Spielstaende/liste.sav": the new-game entry first and chosen, every listed game a safe
// name from the file whose save file exists, no file touched.
std::string PruefeSpielstandliste(const uint8_t* daten, std::size_t groesse);
// A graphics archive (the first byte chooses: odd, the rest as the file itself; even, the
// rest as the data of one gzip stream): every unpacked path a plain name inside "Grafik/",
// nothing written elsewhere, no archive touched, nothing left behind after closing.
std::string PruefeArchiv(const uint8_t* daten, std::size_t groesse);
// A playlist: every pick empty or "Ton/" and the start of one of the file's lines.
std::string PruefeMusikliste(const uint8_t* daten, std::size_t groesse);
// A saved game's pair, loaded into a running game. The input is split: byte 0 chooses
// (odd: both parts are the compressed files as they lie on disk; even: both are the plain
// files, which the check compresses), bytes 1 and 2 give the record part's length
// (little-endian, cut to what is there), the rest after it is the list part. A load that
// fails leaves the game as it was with one log line; a load that succeeds leaves a game
// that saves into a pair which reads back whole; the pair is untouched and nothing else
// is left in "Spielstaende/".
std::string PruefeSpielstand(const uint8_t* daten, std::size_t groesse);
// The same, telling whether the load took the pair.
std::string PruefeSpielstand(const uint8_t* daten, std::size_t groesse, bool& geladen);

struct FUZZZIEL {
  const char* name;  // also the folder of its corpus in fuzz/korpus/
  PRUEFUNG pruefe;
};
extern const FUZZZIEL FUZZZIELE[6];
