#pragma once
// Airship ports: every port of the world is linked with every other. A port asks its
// partners for the goods it wants, and a partner that has them sends an airship, at most
// three of its own under way at once. The airships burn the shared fuel, which the ports
// make from Öl.
#include <cstdint>
#include <list>
#include <vector>

#include "economy/bahnhof.h"

class LHAFEN;
class LSCHIFF;
template <class K>
class SATZTABELLE;

// One end of the link between two ports: the partner, and the entry of the partner's list
// that links back here, so that either port leaves the other's list in one step.
struct HAFENLINK {
  LHAFEN* hafen = nullptr;  // follow it only while the link is known to be live
  uint64_t nummer = 0;      // the partner's serial number
  std::list<HAFENLINK>::iterator gegenstueck;

  bool IstLebendig() const;
};

// The airship fuel of the whole game in percent: 100 at program start; saved with the game
// after the game clock.
extern double Treibstoff;

constexpr double TREIBSTOFF_VOLL = 100.0;

class LHAFEN : public BAHNHOF {
 public:
  // Links itself with every port already in the world, both ways.
  LHAFEN();
  // Every partner forgets it; its airships under way find out on arrival.
  ~LHAFEN() override;

  // Frames 0 to 11 in a loop (advanced on every call).
  int32_t GibBild() override;
  // Refuels from its Öl, trades with the headquarters and dispatches.
  void Ticke() override;
  // Airships from the partner ports for the wanted goods.
  void Disponiere() override;
  // Mirrors the mode when there is exactly one partner port.
  void SetzeModus(int32_t ware, int32_t modus, bool spiegeln) override;
  // Saved: the station's part, then the airships under way. The partner ports are not
  // saved: while a game is loaded each port links itself with those made before it.
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;

  // An airship has arrived: its cargo joins the stock; one come home is deleted.
  void EmpfangeLuftschiff(LSCHIFF* schiff);
  // Takes an airship out of the list of those under way.
  void StreicheLuftschiff(const LSCHIFF* schiff);
  // The airships of this port under way, those that still exist.
  int32_t ZaehleLuftschiffe() const;
  // Whether one of them is flying to the port.
  bool HatLuftschiffNach(const LHAFEN* ziel) const;
  // The partner ports that still exist, in list order.
  std::vector<LHAFEN*> GibPartner() const;

  std::list<VERWEIS<LSCHIFF>> luftschiffe;  // sent and not yet home
  std::list<HAFENLINK> partner;             // every other port
  int32_t animation = 0;

 private:
  // Links the port with another, both ways, each at the end of its list.
  void Verlinke(LHAFEN* anderer);
  // Takes this port out of the lists of its live partners.
  void LoeseLinks();
  // True when no port was deleted since this one last dropped the dead from its list:
  // then every link in it is live and needs no lookup.
  bool IstSauber() const;
  // Drops the links to ports that no longer exist.
  void Bereinige();
  // Fewer than three of its airships under way (counts no further than that). Entries of
  // airships gone leave the list on the way: none is counted or saved, and a list that
  // holds such entries (one read from a save that lists another port's airships) is not
  // walked for them again.
  bool KannSenden();
  // The partners of a clean list in list order, kept as a plain array between changes of
  // the list, so that the tick's walk over them does not chase the list's entries.
  const std::vector<LHAFEN*>& GibFolge();

  uint64_t bereinigt;  // the count of deleted ports when the list was last known clean
  std::vector<LHAFEN*> folge;
  bool folgeGilt = false;  // folge holds the list as it is
};

// The saved record of an airship port.
const SATZTABELLE<LHAFEN>& LhafenSatz();
