// Set-up and tear-down of the display: video mode, ground cache, the unpacking of the
// graphics archives and the picture table with its composed ground sheets.
#include "display/anzeige.h"

#include <cstdio>

#include "core/globale.h"
#include "core/protokoll.h"
#include "platform/video.h"
#include "savegame/spielstand.h"

SDL_Surface* schirm = nullptr;

namespace {

// How a picture with an alpha channel is prepared.
enum class MODUS {
  SCHLUESSEL,        // always rastered into a colour key
  SCHLUESSEL_BIS_1,  // colour key for Alpha 0 and 1, real alpha for Alpha 2
  ALPHA,             // always real alpha
  ZEIGER,            // colour key unless Alpha is 0
};

struct BILDEINTRAG {
  int32_t id;
  const char* datei;
  int32_t bilder;
  int32_t hotX, hotY;  // -1: frame centre (x), full height (y)
  MODUS modus;
};

// The pictures read from files, in the order in which they are loaded. The ground pieces
// come first, before the strategy screen and the ground sheets; the status board and the
// strategy screen are composed at run time. The rail is "BahnNS.bmp" as one frame;
// "BahnOW.bmp" is added as its frame 1.
constexpr BILDEINTRAG BODENBILDER[] = {
    {BILD_FELDRAHMEN, "FeldRahmen.bmp", 1, -1, 0, MODUS::SCHLUESSEL},
    {BILD_FELD, "Feld.bmp", 1, 50, 50, MODUS::SCHLUESSEL},
    {BILD_FELDBRUECKE, "FeldBruecke.bmp", 1, 50, 50, MODUS::SCHLUESSEL},
};

constexpr BILDEINTRAG WEITEREBILDER[] = {
    {BILD_WOLKE, "Wolke.png", 5, 0, 0, MODUS::SCHLUESSEL},
    {BILD_BAUM1, "Baum1.png", 6, -1, -1, MODUS::SCHLUESSEL_BIS_1},
    {BILD_BAUM2, "Baum2.png", 6, -1, -1, MODUS::SCHLUESSEL_BIS_1},
    {BILD_MAUSZEIGER, "MausZeiger.png", 1, 0, 22, MODUS::ZEIGER},
    {BILD_FELS, "Fels.png", 3, -1, -1, MODUS::SCHLUESSEL_BIS_1},
    {BILD_FELDWAHL, "FeldWahl.png", 3, 50, 50, MODUS::SCHLUESSEL_BIS_1},
    {BILD_HAUPTQ, "HauptQ.png", 2, 30, 115, MODUS::SCHLUESSEL_BIS_1},
    {BILD_ZALP, "Zalp.png", 25, -1, 40, MODUS::ALPHA},
    {BILD_HOLZF, "Holzfaeller.png", 1, 32, 54, MODUS::SCHLUESSEL_BIS_1},
    {BILD_ICONZALPE, "IconZalpe.png", 5, -1, -1, MODUS::SCHLUESSEL_BIS_1},
    {BILD_ZEITKR, "Zeitkraftwerk.png", 1, 35, 51, MODUS::SCHLUESSEL_BIS_1},
    {BILD_RAUCH, "Rauch.png", 1, 8, 8, MODUS::SCHLUESSEL_BIS_1},
    {BILD_SAEGE, "Saegewerk.png", 1, 21, 100, MODUS::SCHLUESSEL_BIS_1},
    {BILD_ARBEIT, "Arbeit.png", 10, 15, 11, MODUS::SCHLUESSEL_BIS_1},
    {BILD_STEINMTZ, "Steinmetz.png", 1, 49, 74, MODUS::SCHLUESSEL_BIS_1},
    {BILD_BAHNHOF, "Bahnhof.png", 1, 44, 69, MODUS::SCHLUESSEL_BIS_1},
    {BILD_BAHN, "BahnNS.bmp", 1, 50, 50, MODUS::SCHLUESSEL},
    {BILD_ZUG, "Zug.png", 4, -1, 48, MODUS::SCHLUESSEL_BIS_1},
    {BILD_MINEL, "BergwerkKlein.png", 1, 29, 40, MODUS::SCHLUESSEL_BIS_1},
    {BILD_EISENH, "Eisenhuette.png", 2, 39, 89, MODUS::SCHLUESSEL_BIS_1},
    {BILD_KOHLEKR, "Kohlekraftwerk.png", 1, 38, 94, MODUS::SCHLUESSEL_BIS_1},
    {BILD_GEOFORSCH, "Geoforscher.png", 1, 52, 76, MODUS::SCHLUESSEL_BIS_1},
    {BILD_MUNZPR, "Munzprag.png", 2, 28, 92, MODUS::SCHLUESSEL_BIS_1},
    {BILD_MINEM, "BergwerkMittel.png", 6, 53, 88, MODUS::SCHLUESSEL_BIS_1},
    {BILD_DORF, "Dorf.png", 1, 7, 118, MODUS::SCHLUESSEL_BIS_1},
    {BILD_FARM, "Bauernhof.png", 1, 43, 54, MODUS::SCHLUESSEL_BIS_1},
    {BILD_BACK, "Backerei.png", 6, 35, 48, MODUS::SCHLUESSEL_BIS_1},
    {BILD_MINEG, "BergwerkGross.png", 10, 35, 89, MODUS::SCHLUESSEL_BIS_1},
    {BILD_STAHLW, "Stahlwerk.png", 2, 31, 117, MODUS::SCHLUESSEL_BIS_1},
    {BILD_AUFZUG, "Aufzug.png", 14, 46, 123, MODUS::SCHLUESSEL_BIS_1},
    {BILD_LHAFEN, "Luftschiffhafen.png", 12, 34, 107, MODUS::SCHLUESSEL_BIS_1},
    {BILD_LSCHIFF, "Luftschiff.png", 24, -1, 200, MODUS::SCHLUESSEL_BIS_1},
    {BILD_BOHRTURM, "Bohrturm.png", 6, 45, 52, MODUS::SCHLUESSEL_BIS_1},
    {BILD_ZKLOSTER, "Zeitkloster.png", 1, 32, 113, MODUS::SCHLUESSEL_BIS_1},
    {BILD_FABRIK, "Fabrik.png", 2, 33, 125, MODUS::SCHLUESSEL_BIS_1},
    {BILD_AKW, "Atomkraftwerk.png", 7, 33, 118, MODUS::SCHLUESSEL_BIS_1},
    {BILD_KASERNE, "Kaserne.png", 10, 38, 94, MODUS::SCHLUESSEL_BIS_1},
    {BILD_KATA, "Katapult.png", 7, 33, 34, MODUS::SCHLUESSEL_BIS_1},
    {BILD_STRATFAHNE, "StratFahne.bmp", 3, 0, 35, MODUS::SCHLUESSEL},
    {BILD_SCHLACHT, "Schlacht.png", 10, -1, -1, MODUS::ALPHA},
    {BILD_WARNUNG, "Warnung.png", 10, 0, 0, MODUS::SCHLUESSEL},
    {BILD_WAGGON, "Waggon.png", 4, -1, 53, MODUS::SCHLUESSEL_BIS_1},
};

bool MitSchluessel(MODUS modus, int32_t alpha) {
  switch (modus) {
    case MODUS::SCHLUESSEL: return true;
    case MODUS::SCHLUESSEL_BIS_1: return alpha <= 1;
    case MODUS::ALPHA: return false;
    case MODUS::ZEIGER: return alpha > 0;
  }
  return true;
}

// The settings the display is opened with; a display without a save store opens a
// 640 x 480 window.
struct MODUSWERTE {
  int32_t breite = 640, hoehe = 480, bpp = 32, fenster = 1, alpha = 2;
};

MODUSWERTE Einstellungen() {
  MODUSWERTE m;
  if (spielstand) {
    m.breite = spielstand->AufloesungX;
    m.hoehe = spielstand->AufloesungY;
    m.bpp = spielstand->AufloesungBPP;
    m.fenster = spielstand->Fenster;
    m.alpha = spielstand->Alpha;
  }
  return m;
}

}  // namespace

ANZEIGE::ANZEIGE() {
  BILD::SetzeEigeneMischung(true);
  MODUSWERTE m = Einstellungen();
  char zeile[160];
  std::snprintf(zeile, sizeof zeile, "Versuche, Bildschirm einzustellen(%s%d * %d * %d)",
                m.fenster == 0 ? "Vollbild " : "Fenster ", m.breite, m.hoehe, m.bpp);
  Protokolliere(zeile);
  // Should every try fail, setting the mode below starts the video once more.
  StarteVideo([](const std::string& zeile) { Protokolliere(zeile); });
  bildsprung = 0;
  SetzeVideomodus(m.breite, m.hoehe);
  m = Einstellungen();

  // The ground cache is drawn into whenever the view moves: colour key without
  // run-length encoding.
  stand.bodencache = ErzeugeSchirmflaeche(m.breite, m.hoehe - 100, SDL_HWSURFACE);
  if (stand.bodencache) {
    Uint32 magenta = SDL_MapRGB(stand.bodencache->format, 255, 0, 255);
    SDL_SetColorKey(stand.bodencache, SDL_SRCCOLORKEY, magenta);
    SDL_FillRect(stand.bodencache, nullptr, magenta);
  }
  if (schirm) Protokolliere("Bildschirm eingestellt");

  ZeigeLadebild();
  ZeigeFortschritt(0.05, "Dekomprimiere Grafiken");
  if (spielstand) spielstand->OeffneArchive();
  SDL_Surface* symbol = LadeGrafik("Icon.bmp");
  if (symbol && schirm) {  // SDL_WM_SetIcon needs a running video subsystem
    SDL_WM_SetIcon(symbol, nullptr);
  }
  if (symbol) SDL_FreeSurface(symbol);
  ZeigeFortschritt(0.25, "Lade Grafiken");

  sichtfeld = SDL_Rect{0, 100, static_cast<Uint16>(m.breite), static_cast<Uint16>(m.hoehe - 100)};
  LadeBildtabelle();
  schrift.ErzeugeZahlen();
  ZaehleSpeicher();

  // Without the font no text can be shown: the game ends at the first pass of its loop.
  if (!schrift.schrift) {
    Protokolliere("Ohne Schrift kann das Spiel nicht laufen: es wird beendet");
    beenden = true;
  }
}

ANZEIGE::~ANZEIGE() {
  Protokolliere("Stelle Grafikspeicher frei");
  GibFlaechenFrei();
  // The text renderer and the two single records go with the members. The screen
  // surface belongs to SDL; nothing draws on it once the display is gone.
  schirm = nullptr;
}

void ANZEIGE::GibFlaechenFrei() {
  // Freed only while video runs; after SDL_Quit the surfaces are just forgotten.
  const bool video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  auto frei = [video](SDL_Surface*& flaeche) {
    if (flaeche && video) SDL_FreeSurface(flaeche);
    flaeche = nullptr;
  };
  auto leere = [video](BILD& bild) {
    if (!video) bild.streifen = nullptr;
    bild.Leere();
  };
  frei(stand.bodencache);
  schrift.GibZahlenFrei();
  leere(baucursor.kostenschild);
  leere(stand.ausschnitt);
  for (SDL_Surface*& karte : stand.minikarten) frei(karte);
  stand.minikarten.clear();
  for (auto& [id, bild] : bilder) leere(bild);
  bilder.clear();
  leere(stand.wolkenschicht);
  leere(stand.himmelkachel);
  stand.wolkenquelle = nullptr;
  stand.leisteFertig = false;
  stand.letzteKartenbreite = -1;
  for (SDL_Surface** flaeche : {&ende.schwarz, &ende.bild, &ende.kopie}) frei(*flaeche);
  for (SDL_Surface*& symbol : warnsymbole) frei(symbol);
  warnsymbole.clear();
  warnsymbolVersucht.clear();
  warntext.clear();
}

void ANZEIGE::SetzeVideomodus(int32_t breite, int32_t hoehe) {
  MODUSWERTE m = Einstellungen();
  if (spielstand) {
    spielstand->AufloesungX = breite;
    spielstand->AufloesungY = hoehe;
  }
  Uint32 flags = SDL_HWSURFACE | SDL_DOUBLEBUF | (m.fenster == 0 ? SDL_FULLSCREEN : 0);
  schirm = SDL_SetVideoMode(breite, hoehe, m.bpp, flags);
  if (!schirm && (flags & SDL_FULLSCREEN)) {
    Protokolliere(std::string("Vollbild nicht m\xF6glich, versuche Fenster: ") + SDL_GetError());
    schirm = SDL_SetVideoMode(breite, hoehe, m.bpp, flags & ~SDL_FULLSCREEN);
  }
  if (!schirm) {
    Protokolliere(std::string("Kein Bildschirm: ") + SDL_GetError());
    beenden = true;
    return;
  }
  // Set once the window is there: a caption set while the video was not yet up is lost.
  SDL_WM_SetCaption("Trebolandium", nullptr);
}

void ANZEIGE::LadeBild(int32_t id, const std::string& datei, int32_t hx, int32_t hy,
                       int32_t anzahl, bool farbschluessel) {
  SDL_Surface* flaeche = OptimiereFlaeche(LadeGrafik(datei), false, farbschluessel, false);
  bilder[id].Setze(flaeche, hx, hy, anzahl);
  // The table's pictures are only ever drawn onto the screen: our own blit where it fits,
  // SDL's encoded one for the plain drawing.
  if (schirm && schirm->format->BytesPerPixel == 4) bilder[id].BereiteMischungVor();
  BeschleunigeAlpha(bilder[id].streifen);
}

void ANZEIGE::LadeBildtabelle() {
  int32_t alpha = Einstellungen().alpha;
  for (const BILDEINTRAG& e : BODENBILDER)
    LadeBild(e.id, e.datei, e.hotX, e.hotY, e.bilder, MitSchluessel(e.modus, alpha));
  ErzeugeStrategiebild();
  ErzeugeBodenbogen();
  for (const BILDEINTRAG& e : WEITEREBILDER) {
    LadeBild(e.id, e.datei, e.hotX, e.hotY, e.bilder, MitSchluessel(e.modus, alpha));
    if (e.id == 3) {
      // The east-west rail as read; its magenta turns transparent through the strip's key.
      SDL_Surface* ostwest = LadeGrafik("BahnOW.bmp");
      bilder[BILD_BAHN].SetzeEinzelbild(ostwest, 1);
      if (ostwest) SDL_FreeSurface(ostwest);
    }
  }
  // The ground sheets composed after loading (drawn into the ground cache a strip at a time
  // while the view moves) are copied for our own blit anew.
  if (schirm && schirm->format->BytesPerPixel == 4)
    for (int32_t id : {BILD_FELD, BILD_FELDBRUECKE, BILD_BAHN})
      bilder[id].BereiteMischungVor();
}

// Ground sheets: for every mask k of sides (1 north, 2 east, 4 south, 8 west) the field
// with the rim pieces of those sides (frame k of picture 0), the field with the road and
// its arms (frame 16 + k of picture 0) and the bridge field with the same road (frame
// 1 + k of picture 4).
void ANZEIGE::ErzeugeBodenbogen() {
  static const char* const STRASSE[4] = {"StrasseNord.png", "StrasseOst.png", "StrasseSud.png",
                                         "StrasseWest.png"};
  static const char* const RAND[4] = {"RandNord.png", "RandOst.png", "RandSud.png",
                                      "RandWest.png"};
  auto klebe = [](SDL_Surface* ziel, const char* stueck) {
    return KlebeFlaeche(ziel, OptimiereFlaeche(LadeGrafik(stueck), false, false, false), 0, 0,
                        false, false, nullptr);
  };
  for (int k = 0; k < 16; ++k) {
    SDL_Surface* strasse = klebe(LadeGrafik("Feld.bmp"), "Strasse.png");
    SDL_Surface* bruecke = klebe(LadeGrafik("FeldBruecke.bmp"), "Strasse.png");
    SDL_Surface* rand = OptimiereFlaeche(LadeGrafik("Feld.bmp"), false, true, false);
    for (int r = 0; r < 4; ++r) {
      if (!(k & (1 << r))) continue;
      strasse = klebe(strasse, STRASSE[r]);
      bruecke = klebe(bruecke, STRASSE[r]);
      rand = klebe(rand, RAND[r]);
    }
    bilder[BILD_FELD].SetzeEinzelbild(strasse, 16 + k);
    bilder[BILD_FELDBRUECKE].SetzeEinzelbild(bruecke, 1 + k);
    bilder[BILD_FELD].SetzeEinzelbild(rand, k);
    for (SDL_Surface* bogen : {strasse, bruecke, rand})
      if (bogen) SDL_FreeSurface(bogen);
  }
}

void ANZEIGE::ZaehleSpeicher() {
  auto groesse = [](SDL_Surface* s) { return s ? s->w * s->h * s->format->BytesPerPixel : 0; };
  int64_t summe = 0;
  for (int32_t id = 0; id < BILDER; ++id) {
    auto it = bilder.find(id);
    if (it != bilder.end()) summe += groesse(it->second.streifen);
  }
  summe += schrift.ZaehleSpeicher();
  summe += groesse(stand.bodencache);
  const SDL_VideoInfo* info = SDL_GetVideoInfo();
  char zeile[96];
  std::snprintf(zeile, sizeof zeile, "Speicherverbrauch: %d von %d",
                static_cast<int>(summe / 1024), info ? static_cast<int>(info->video_mem) : 0);
  Protokolliere(zeile);
}
