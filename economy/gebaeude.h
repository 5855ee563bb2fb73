#pragma once
// Buildings: the base of the headquarters, the stations and every production building. A
// building has a stock of goods, knows the headquarters of its island with a cached road
// path each way, and lists the carriers it has sent out. Goods move between buildings only
// by carriers: a settler made at the sender walks the road to the receiver, hands its cargo
// over there and walks home.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "core/basisobjekt.h"
#include "core/ware.h"
#include "core/wegsuche.h"
#include "economy/zalpliste.h"

class HAUPTQ;
class ZALP;

// Removes the first entry of the object from a list of references; entries whose object
// is gone leave the list as well.
template <class T>
void StreicheVerweis(std::list<VERWEIS<T>>& liste, const T* objekt) {
  bool gestrichen = false;
  for (auto it = liste.begin(); it != liste.end();) {
    const bool treffer = !gestrichen && it->GibAdresse() == objekt && it->IstLebendig();
    if (treffer || !it->IstLebendig()) {
      gestrichen = gestrichen || treffer;
      it = liste.erase(it);
    } else {
      ++it;
    }
  }
}

// A list of references from which an object about to be deleted is struck at once up to
// this length; a longer one, which only a saved game makes, may keep the entry, which dies
// with the object (BAHNHOF::VergissZug, ZALPLISTE::Vergiss).
constexpr std::size_t KURZE_VERWEISLISTE = 8;

// The road paths of the buildings: over road fields, at most this many rounds of search.
constexpr int32_t WEGGRENZE = 75;

// What a receiver knows of a sender's road to it: not asked yet, a road path of the search
// leads between them, none does.
enum class ANBINDUNG : int8_t { UNBEKANNT, JA, NEIN };

class GEBAUDE : public TICKOBJ {
 public:
  // Saved through the class's record table (economy/satztabellen.h).
  void Speichere(OBJEKTSATZ& satz, LISTENSCHREIBER& liste) override;
  void Lade(const OBJEKTSATZ& satz, LISTENLESER& liste) override;
  void Verknuepfe() override;
  // klasse: the type code of the concrete class, whose row of the type table gives the
  // building's figures (the factory stamps the same code into `typ` afterwards).
  explicit GEBAUDE(int32_t klasse);
  ~GEBAUDE() override;

  bool IstGebaeude() const override { return true; }
  WARENMENGE* GibLager() override { return &lager; }
  // Tick interval and footprint from the type table.
  int32_t GibTakt() const override;
  POSITION GibGroesse() const override;

  // The building may not be demolished.
  virtual bool IstGeschuetzt() const;
  // The lines that explain the building in its tooltip: what it does and, for a producer,
  // how far its cycle has got. The list is set to exactly the class's number of lines; a
  // class without text leaves it unchanged.
  virtual void GibInfotext(std::vector<std::string>& zeilen);
  // A settler has arrived here: its cargo joins the stock. With behalten it hands the cargo
  // over and walks on; without, it enters the building and is deleted (a settler without
  // a job is stored as the good Zalp).
  virtual void NimmAuf(ZALP* zalp, bool behalten);
  // Sends `menge` of a good by a new carrier along the path (a copy is walked); none and
  // nothing changed when the stock holds less.
  virtual ZALP* SendeWare(GEBAUDE* ziel, int32_t ware, int32_t menge, const WEG* weg);
  // Sends one stored settler to join the target building; none without a stored one.
  virtual ZALP* SendeZalp(GEBAUDE* ziel, const WEG* weg);
  // Forgets a carrier that quit its job.
  virtual void EntferneTraeger(ZALP* zalp);
  // What SendeWare would not refuse, asked before a path is searched for it.
  virtual bool KannSenden(int32_t ware, int32_t menge) const;

  // At most one delivery from a sender to a receiver on the road: none while one of the
  // sender's carriers is on its way to the target; else the sender's SendeWare along the
  // given path (none for an empty one), or along a path searched now. The search is only
  // made for a sender that could send and, when given the road flood from the receiver
  // (WEGGRENZE rounds), that it reaches.
  static ZALP* BeliefereEinmal(GEBAUDE* ziel, GEBAUDE* sender, int32_t ware, int32_t menge,
                               const WEG& weg);
  static ZALP* BeliefereEinmalMitSuche(GEBAUDE* ziel, GEBAUDE* sender, int32_t ware,
                                       int32_t menge, WEGFLUT* vomZiel = nullptr);
  // The path along which BeliefereEinmalMitSuche would send, or an empty one (then it
  // would not send). Whether the receiver's flood reaches the sender is asked only when
  // `anbindung` (if given) does not know it yet, and what is learned is written there.
  // Before the flood grows, a small flood from the sender's field is asked (ErreichtNah,
  // the road rule leads both ways): a sender off the road ends it at once, where the
  // receiver's flood would grow over its whole road to miss it.
  static WEG LieferwegMitSuche(GEBAUDE* ziel, GEBAUDE* sender, int32_t ware, int32_t menge,
                               WEGFLUT* vomZiel, ANBINDUNG* anbindung = nullptr);
  // Whether one of the carriers under way is walking to this target (a live building):
  // carrying there, or walking home from there. A lookup (ZALPLISTE::HatNach).
  bool HatTraegerNach(const GEBAUDE* ziel) const;

  // The first headquarters of the island, finished or not; none when it has none.
  HAUPTQ* GibHauptquartier();
  // The cached road paths to and from the headquarters, found again only when a field of
  // the stored one is no longer passable, when it is empty, or when it no longer joins this
  // building and the island's headquarters of today (gone, or a site set down elsewhere);
  // empty without a headquarters or a road. A new one is the search's path, taken
  // from the headquarters' flood (HAUPTQ::WegVon, WegNach): no search runs here, so a
  // building out of reach that asks on every step costs a lookup.
  WEG& GibWegZumHauptquartier();
  WEG& GibWegVomHauptquartier();
  // Whether a road path of the search leads between here and the headquarters, which
  // must be this building's (GibHauptquartier); both ways alike. A headquarters found out
  // of reach stays so without a question while the map is unchanged. After a change the
  // headquarters' tree is asked: it walks the chronicle's new entries once for all the
  // buildings that ask it and keeps itself across changes beyond its reach, so the
  // question costs a lookup (a walk of the chronicle for each building would cost the
  // buildings times the changes).
  bool ErreichtHauptquartier(HAUPTQ* hq);

  // The type code whose row holds the class's figures.
  const int32_t klasse;

  VERWEIS<HAUPTQ> hauptquartier;        // not saved
  WEG wegZumHauptquartier;              // not saved
  WEG wegVomHauptquartier;              // not saved
  WARENMENGE lager;                     // negative: owed (a headquarters being built)
  ZALPLISTE traegerUnterwegs;      // saved as ids
  std::size_t traegerLiegen = 0;  // dead entries ZALPLISTE::Vergiss left there; not saved
  // The headquarters (its serial number) last found out of reach by road, and the map's
  // state (kartenstand) then; not saved.
  uint64_t fernesHauptquartier = 0;
  uint64_t fernSeit = 0;

 protected:
  // Removes the first live entry of the settler from a list (ZALPLISTE::Streiche).
  static void Streiche(ZALPLISTE& liste, const ZALP* zalp);
  // Makes a settler at this building's place and gives it the job.
  ZALP* ErzeugeZalp();
};
