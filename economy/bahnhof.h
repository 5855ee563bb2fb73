#pragma once
// Railway stations: buildings that move goods between islands. A station keeps a stock of
// its own and a transport mode per good; every tick it trades with its island's
// headquarters by carriers and then asks the stations at the other ends of its bridges for
// what it wants. A station that can supply sends a train, which unloads at the asking
// station and comes back empty. The lift and the airship port build on the station and
// replace its dispatcher.
#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "economy/gebaeude.h"

class ZUG;
template <class K>
class SATZTABELLE;

// Transport modes of a good at a station, lift or airship port.
enum TRANSPORTMODUS : int32_t {
  MODUS_IMMER_IMPORT = 0,   // "Ware wird immer importiert"
  MODUS_BEDARF_IMPORT = 1,  // "Ware wird nach Bedarf importiert"
  MODUS_IGNORIERT = 2,      // "Ware wird ignoriert" (the default)
  MODUS_BEDARF_EXPORT = 3,  // "Ware wird nach Bedarf exportiert"
  MODUS_IMMER_EXPORT = 4,   // "Ware wird immer exportiert"
};
constexpr int32_t MODUS_ANZAHL = 5;  // a saved mode is one of them: SetzeModus stores GueltigerModus

// A mode read from anywhere: values outside 0 to 4 count as ignored.
int32_t GueltigerModus(int32_t modus);

// One request: at most this much of each good travels per vehicle.
constexpr int32_t ANFRAGEMENGE = 10;

// The most stations one station is linked with; the loader refuses a list of more.
// Links come only from the bridge menu (both ends of a new bridge) and from loading; the
// lift and the airship port have none. A bridge in direction d runs over sky without road
// to the first land field, which must be free and of another island, and makes a new
// station there (KARTE::SucheBrueckenziele, KARTE::BaueBruecke). While a station S and a
// station L linked with it at distance m >= 2 both stand, the fields between them stay
// road or land: land never becomes sky, a road off land is cleared only by the destructor
// of S or L (BAHNHOF::RaeumeBruecke, which walks from itself towards its partners and
// stops at land), and the road tool and demolish act on land only. A second link of S in
// direction d, built from S or from the far side, therefore ends on the bridge's first
// field, made land of another island by a shore extension (KARTE::BaueUfer on a bridge
// field), and the station there holds that field while it stands. The link to the station
// whose bridge made S is one of these far links. So two a direction, eight in all; a
// station demolished and rebuilt gives the same count again.
// Play reaches seven: the shore extension joins the island of its first land neighbour
// that is not itself an extension, in the order north, east, south, west. South of a
// station that is not an extension, the station's own field comes first, so that field
// stays in the station's own island and takes no second bridge; a station on an extension
// has in the direction of the land it was joined to no bridge at all. The bound does not
// lean on that order.
constexpr int32_t BRUECKEN_MAX = 8;

// What a station counts of each good, in 64 bits (see BAHNHOF::GibBestand).
using BESTAENDE = std::array<int64_t, WARENANZAHL>;

// Whether some entry of the amount is above 0.
bool IstEtwas(const WARENMENGE& menge);

class BAHNHOF : public GEBAUDE {
 public:
  BAHNHOF();
  // Clears the road of the bridges to the linked stations and leaves their lists. Trains
  // under way are left alone: they find out on arrival.
  ~BAHNHOF() override;

  // Trade with the headquarters, then the dispatcher.
  void Ticke() override;

  // Asks the linked stations for the wanted goods; one of them sends a train.
  virtual void Disponiere();
  // Sets a good's mode; with spiegeln the single partner gets the opposite one (4 - mode).
  virtual void SetzeModus(int32_t ware, int32_t modus, bool spiegeln);
  // A train has arrived: its cargo joins the stock; a train come home is deleted.
  virtual void EmpfangeZug(ZUG* zug);
  // Saved: the building's part, then in the list file the modes (as an amount of goods),
  // the trains under way and the linked stations.
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;

  // Links partner to the station (appended, duplicates allowed), or with trennen removes
  // the first link to it (and any link to a station gone). Called for both ends after a
  // bridge is built.
  static void Verbinde(BAHNHOF* bahnhof, BAHNHOF* partner, bool trennen);

  // The good's mode (ignored for a good outside 1 to 18).
  int32_t GibModus(int32_t ware) const;
  // What of the good the station counts as available or coming: its stock, its
  // headquarters' stock and the cargo of the trains of the linked stations heading here.
  int64_t GibBestand(int32_t ware);
  // The same for every good at once, in one walk over the links.
  BESTAENDE ZaehleBestaende();
  // Cuts wanted amounts down to what this station gives: its stock for the goods it
  // exports (nothing of a count below 0), else 0. Entry 0 stays as it is.
  void GibAngebot(WARENMENGE& menge) const;
  // The first train of this station heading to the target, or none.
  ZUG* SucheZug(const BAHNHOF* ziel) const;
  // Sends a train with the cargo (the caller takes it from the stock); none while a train
  // of this station is under way.
  ZUG* SendeZug(BAHNHOF* ziel, const WARENMENGE& fracht);
  // One unit of the good by carrier to the headquarters, or from it.
  void Entlade(int32_t ware);
  void Belade(int32_t ware);
  // The exchange with the headquarters, every good once from a random one.
  void Tausche();
  // Takes a train out of the train list.
  void StreicheZug(const ZUG* zug);
  // The same for a train about to be deleted, when the list is short (a station of the
  // game's own lists at most one train); from a longer one, which only a saved game makes,
  // its entry goes with the other dead ones at the station's next tick, so that many
  // trains coming home together do not each walk the whole list.
  void VergissZug(const ZUG* zug);
  // The linked stations that still exist, in the order of linking.
  std::vector<BAHNHOF*> GibVerbundene() const;

  std::list<VERWEIS<ZUG>> zuege;         // trains sent and not yet home
  std::list<VERWEIS<BAHNHOF>> verbunden;  // the stations at the other ends of the bridges
  std::vector<int32_t> modi;              // per good, index 0 unused

 protected:
  // For the lift and the airship port.
  explicit BAHNHOF(int32_t klasse);
  // Takes a vehicle's cargo into the stock; true when it has come home (this station is
  // not its destination).
  bool NimmLadung(ZUG& fahrzeug);
  // Wanted amounts: a request for each good always imported, and for each good imported
  // as needed while less than a request is counted.
  WARENMENGE Bedarf();
  // The stations this station's live trains run to (those still standing), sorted by
  // address, one walk over its train list.
  std::vector<const BAHNHOF*> GibZiele() const;

 private:
  // Clears the road of the bridge fields from here towards the partner.
  void RaeumeBruecke(const BAHNHOF& partner) const;
};

// The saved record of a station; the lift's and the port's add to it.
const SATZTABELLE<BAHNHOF>& BahnhofSatz();
