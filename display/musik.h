#pragma once
// Background music: whenever no track plays, one is picked at random from the playlist of
// the chosen graphics pack ("Ton/<GrafikName>.txt", one file name per line, relative to
// "Ton/") and streamed. F1 switches it off and on; the end screen fades it out.
#include <memory>
#include <string>

// What the music needs of a sound library: one stream at a time.
class SPIELER {
 public:
  virtual ~SPIELER() = default;
  // False when there is no sound device: the music stays silent.
  virtual bool Bereit() = 0;
  // Opens the file as the stream and starts it; false when it does not open or play.
  virtual bool Starte(const std::string& datei) = 0;
  virtual bool Spielt() = 0;
  virtual void SetzeLautstaerke(int lautstaerke) = 0;  // 0 to 255
  virtual void Schliesse() = 0;
};

// The player over our sound layer (platform/ton.h). Opens the device at 44100 Hz.
std::unique_ptr<SPIELER> ErzeugeTonspieler();

class MUSIK {
 public:
  // With the sound device; without one the game runs silently (one log line).
  MUSIK();
  // With a given player (tests).
  explicit MUSIK(std::unique_ptr<SPIELER> spieler);
  ~MUSIK();
  MUSIK(const MUSIK&) = delete;
  MUSIK& operator=(const MUSIK&) = delete;

  bool strom = false;  // a track is open
  bool an = true;      // music wanted; F1 flips it

  // The step of every pass of the main loop: starts a picked track when none is open,
  // closes a track that has ended or failed, and closes it while switched off.
  void Aktualisiere();
  void Starte();
  void Stoppe();
  // The file name ("Ton/...") of a randomly picked track, or an empty name.
  std::string WaehleStueck();
  void SetzeLautstaerke(int lautstaerke);

 private:
  std::unique_ptr<SPIELER> spieler;
};

// The background music; built with the game's other global objects.
extern MUSIK* musik;
