#pragma once
// A random player on worlds made as the launcher makes them, through the scripted player's
// clicks (hilfe/durchspiel.h): it builds through the build menu and its catalogues, bridges
// through the station and bridge menus, takes bridge fields and the sky beside stations
// with the shore tool, demolishes stations, ports and lifts and builds them again, lays
// roads and changes transport settings, with frames between. Its choices come from its own
// seeded generator; the game's random source is seeded by the start, so the same world and
// seed play the same game every time.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/position.h"

class BASISOBJEKT;
class DURCHSPIEL;

// The objects of the types, in the order of the object list.
std::vector<BASISOBJEKT*> Objekte(const std::vector<int32_t>& typen);
std::vector<BASISOBJEKT*> Objekte(int32_t typ);

class ZUFALLSSPIELER {
 public:
  ZUFALLSSPIELER(DURCHSPIEL& spiel, unsigned int saat) : spiel(spiel), zufall(saat) {}

  // The first headquarters, on a random island where it fits.
  bool BaueErstesHauptquartier();
  // One action picked by the weights, then a few frames.
  void Spiele();
  // The last actions, for a failure's message.
  std::string Tagebuch() const;

  int32_t gebaut = 0, abgerissen = 0, ufer = 0, bruecken = 0;

 private:
  size_t Gewichtet(const std::vector<int32_t>& gewichte);
  int32_t Zahl(int32_t von, int32_t bis);
  template <class T>
  const T& Eins(const std::vector<T>& liste);
  void Notiere(const std::string& was);
  bool Baue(int32_t typ, POSITION feld);
  void Tue(int32_t aktion);

  DURCHSPIEL& spiel;
  std::mt19937 zufall;
  std::vector<std::string> tagebuch;
  std::vector<std::pair<int32_t, POSITION>> leer;  // what was demolished, and where
};
