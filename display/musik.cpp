#include "display/musik.h"

#include <fstream>
#include <map>

#include "core/globale.h"
#include "core/protokoll.h"
#include "platform/datei.h"
#include "platform/zeilen.h"
#include "platform/ton.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"

namespace {

class TONSPIELER : public SPIELER {
 public:
  TONSPIELER() {
    if (!OeffneTon(44100))
      Protokolliere("Kein Tonger\xE4t (" + TonFehler() + "): das Spiel l\xE4uft ohne Musik");
  }
  ~TONSPIELER() override {
    Schliesse();
    SchliesseTon();
  }
  bool Bereit() override { return TonOffen(); }
  bool Starte(const std::string& datei) override {
    Schliesse();
    strom = OeffneTonstrom(datei.empty() ? datei : FindeDatei(datei));
    return SpieleTonstrom(strom);
  }
  bool Spielt() override { return TonstromSpielt(strom); }
  void SetzeLautstaerke(int lautstaerke) override { SetzeTonLautstaerke(lautstaerke); }
  void Schliesse() override {
    SchliesseTonstrom(strom);
    strom = nullptr;
  }

 private:
  TONSTROM* strom = nullptr;
};

}  // namespace

std::unique_ptr<SPIELER> ErzeugeTonspieler() { return std::make_unique<TONSPIELER>(); }

MUSIK::MUSIK() : spieler(ErzeugeTonspieler()) {}

MUSIK::MUSIK(std::unique_ptr<SPIELER> s) : spieler(std::move(s)) {}

MUSIK::~MUSIK() { Stoppe(); }

void MUSIK::Aktualisiere() {
  if (!spieler || !spieler->Bereit()) return;
  if (an) {
    if (!strom) Starte();
    if (spieler->Spielt()) return;
    // Ended, or failed to open or to play: closed now, a new pick in the next pass.
    Stoppe();
  } else if (strom) {
    Stoppe();
  }
}

void MUSIK::Starte() {
  if (!spieler) return;
  spieler->Starte(WaehleStueck());
  strom = true;
}

void MUSIK::Stoppe() {
  if (spieler && strom) spieler->Schliesse();
  strom = false;
}

std::string MUSIK::WaehleStueck() {
  std::map<int, std::string> stuecke;
  std::string liste = "Ton/" + (spielstand ? spielstand->GrafikName : std::string()) + ".txt";
  std::ifstream ein(FindeDatei(liste));
  // Lines of at most 99 characters; a longer line ends the list with its first 99. A final
  // line break (or an empty file) adds the bare "Ton/", which opens as nothing: one silent
  // pass.
  ZEILENLESER leser(ein, 99);
  std::string name;
  bool abgeschnitten = false;
  while (!abgeschnitten && leser.Lies(name)) {
    stuecke[static_cast<int>(stuecke.size())] = "Ton/" + name;
    abgeschnitten = leser.Abgeschnitten();
  }
  if (!abgeschnitten && leser.LeererRest()) stuecke[static_cast<int>(stuecke.size())] = "Ton/";
  int n = static_cast<int>(stuecke.size());
  int i = Zufall() % (n + 1);
  return i == n ? std::string() : stuecke[i];
}

void MUSIK::SetzeLautstaerke(int lautstaerke) {
  if (spieler) spieler->SetzeLautstaerke(lautstaerke);
}
