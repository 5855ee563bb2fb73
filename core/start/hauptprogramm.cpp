#include "core/start/hauptprogramm.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "core/globale.h"
#include "core/start/aufbau.h"
#include "core/karte.h"
#include "core/objektliste.h"
#include "core/protokoll.h"
#include "display/anzeige.h"
#include "display/musik.h"
#include "menus/menueliste.h"
#include "menus/werkzeug.h"
#include "platform/uebergabe.h"
#include "platform/uhr.h"
#include "economy/warnung.h"
#include "platform/zufall.h"
#include "savegame/spielstand.h"
#include "strategy/weltkarte.h"

namespace {

constexpr uint32_t BILDDAUER = 33;           // ms per pass, about 30 frames a second
constexpr uint32_t SEKUNDE = 1000;
constexpr uint32_t AUTOSAVE_ABSTAND = 300000;  // five minutes

// The marks of the loop; each takes its first value on the first pass that reaches it.
struct MARKE {
  bool gesetzt = false;
  uint32_t zeit = 0;
  uint32_t& Erste() {
    if (!gesetzt) {
      gesetzt = true;
      zeit = Jetzt();
    }
    return zeit;
  }
};
MARKE sekundenmarke;  // start of the current one-second window
MARKE speichermarke;  // time of the last autosave
MARKE naechstesBild;  // deadline of the current frame (set to now + 33 on the first pass)

bool SpeichereBeimSpielstand(bool autosave) { return !spielstand || spielstand->Speichere(autosave); }
void LadeBeimSpielstand() {
  if (spielstand) spielstand->Lade();
  // Every warning counts as new again on every island of the loaded world.
  if (warnliste) warnliste->Setzezurueck();
}

// Saving and loading do nothing once the game is won or lost. A save that is not on the
// disk shows its sign in the view; false then.
bool Speichern(bool autosave) {
  if (spielende || SpeichereSpiel(autosave)) return true;
  if (anzeige) anzeige->MeldeSpeicherfehler();
  return false;
}
void Laden() {
  if (!spielende) LadeSpiel();
}

// Scrolls the view or changes the layer. The pointer position lies in the minimap corner,
// so the step is applied alone, without edge scrolling.
void Scrolle(int32_t x, int32_t y, int32_t ebene) {
  if (anzeige) anzeige->Scrolle(POSITION(-1, 0, 0), POSITION(x, y, ebene));
}

void BehandleTaste(SDLKey taste) {
  switch (taste) {
    case SDLK_ESCAPE:
      // A repeated Esc (key repeat) after the one that left does not save again. When the
      // autosave fails the game goes on with its sign shown: leaving now would hand the
      // launcher an older autosave, to be taken over in place of this game.
      if (!zumStarter && !Speichern(true)) break;
      beenden = true;
      zumStarter = true;
      break;
    case SDLK_b:
      if (menueliste) menueliste->OeffneBaumenue();
      break;
    case SDLK_l:
      Laden();
      break;
    case SDLK_p:
      spielpause = !spielpause;
      break;
    case SDLK_s:
      Speichern(false);
      break;
    case SDLK_t:
      if (anzeige) anzeige->bildsprung = (anzeige->bildsprung + 1) % 3;
      break;
    case SDLK_UP:
      Scrolle(0, -scrolltempo, 0);
      break;
    case SDLK_DOWN:
      Scrolle(0, scrolltempo, 0);
      break;
    case SDLK_RIGHT:
      Scrolle(scrolltempo, 0, 0);
      break;
    case SDLK_LEFT:
      Scrolle(-scrolltempo, 0, 0);
      break;
    case SDLK_PAGEUP:
      Scrolle(0, 0, 1);
      break;
    case SDLK_PAGEDOWN:
      Scrolle(0, 0, -1);
      break;
    case SDLK_F1:
      if (musik) musik->an = !musik->an;
      break;
    case SDLK_F9:
      if (anzeige) anzeige->SpeichereBildschirm();
      break;
    default:
      break;
  }
}

void BehandleMausknopf(const SDL_MouseButtonEvent& knopf) {
  maus = POSITION(knopf.x, knopf.y, 0);
  switch (knopf.button) {
    case SDL_BUTTON_LEFT:
      if (menueliste) menueliste->Klicke(maus);
      break;
    case SDL_BUTTON_RIGHT:
      if (!(menueliste && menueliste->SchliesseAlle()) && anzeige) anzeige->Klicke(maus);
      break;
    case SDL_BUTTON_MIDDLE:
      if (anzeige) SchalteProduktionUm(anzeige->BestimmeFeld(maus));
      break;
    case SDL_BUTTON_WHEELUP:
      Scrolle(0, 0, -1);
      break;
    case SDL_BUTTON_WHEELDOWN:
      Scrolle(0, 0, 1);
      break;
    default:
      break;
  }
}

// The display opens the game's window. When it could set no mode, a plain window with the
// game's caption is tried, so that there are events to handle; without any window the
// game could never be left, so it ends (false).
bool SichereFenster() {
  // The display has tried to start the video a few times already: one more try here.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Protokolliere(std::string("SDL startet nicht: ") + SDL_GetError());
    return false;
  }
  if (SDL_GetVideoSurface()) return true;
  const int breite = spielstand ? spielstand->AufloesungX : 800;
  const int hoehe = spielstand ? spielstand->AufloesungY : 600;
  const int tiefe = spielstand ? spielstand->AufloesungBPP : 32;
  if (!SDL_SetVideoMode(breite, hoehe, tiefe, SDL_SWSURFACE)) {
    Protokolliere(std::string("Kein Fenster: ") + SDL_GetError());
    return false;
  }
  SDL_WM_SetCaption("Trebolandium", "Trebolandium");
  return true;
}

}  // namespace

int32_t bildzaehler = 0;
int32_t bildrate = 0;
bool (*SpeichereSpiel)(bool autosave) = SpeichereBeimSpielstand;
void (*LadeSpiel)() = LadeBeimSpielstand;

int SpielHauptprogramm() {
  ErzeugeGlobaleObjekte();
  const bool fenster = SichereFenster();
  // Without the font the game cannot show a word: the display has logged it and ended
  // the game, which is an error like a missing window.
  const bool schrift = anzeige && anzeige->schrift.schrift;
  if (fenster && schrift) {
    StarteSpiel(static_cast<unsigned int>(std::time(nullptr)));
    while (Durchlauf()) {
    }
  }
  int ergebnis = Herunterfahren();
  ZerstoereGlobaleObjekte();
  if (!fenster || !schrift) ergebnis = 1;
  return ergebnis;
}

void StarteSpiel(unsigned int saat) {
  SetzeZufall(saat);
  spielpause = false;
  if (menueliste) menueliste->Oeffne(0, 100, 0, nullptr);
  maus = POSITION(10, 10, maus.z);
  Protokolliere("Versuche, Spielsystem einzurichten");
  // Every game begins from what a game without a save has; a save then replaces it.
  if (spielstand) spielstand->BeginneNeuesSpiel();
  if (objektliste) objektliste->SetzeEbenen(3);
  if (karte && spielstand) karte->Erstelle(spielstand->KarteX, spielstand->KarteY, 3);
  if (anzeige) {
    anzeige->ErzeugeMinikarten(3);
    for (int32_t ebene = 0; ebene < 3; ++ebene) anzeige->ZeichneMinikarte(ebene);
  }
  Protokolliere("Spielsystem eingerichtet");
  if (spielstand && spielstand->wirdGeladen) LadeSpiel();
  SDL_EnableKeyRepeat(500, 30);
}

bool Durchlauf() {
  if (beenden) return false;

  uint32_t& sekunde = sekundenmarke.Erste();
  uint32_t jetzt = Jetzt();
  if (jetzt - sekunde >= SEKUNDE) {
    bildrate = bildzaehler;
    if (!spielpause && spielstand) spielstand->ZaehleSpielzeit(jetzt - sekunde);
    sekunde = jetzt;
    bildzaehler = 0;
  }

  SpieleBild();
  ++bildzaehler;

  // Elapsed time, not a deadline: the tick counter's wrap must not fire it every frame.
  // One that fails shows its sign, and the next try is five minutes on.
  uint32_t& gespeichert = speichermarke.Erste();
  if (Jetzt() - gespeichert >= AUTOSAVE_ABSTAND) {
    Speichern(true);
    gespeichert = Jetzt();
  }

  SDL_Event ereignis;
  while (SDL_PollEvent(&ereignis)) BehandleEreignis(ereignis);

  WarteBild();
  return true;
}

void SpieleBild() {
  if (!spielpause) {
    if (objektliste) {
      if (anzeige) objektliste->gezeigteEbene = anzeige->ansicht.z;
      objektliste->Ticke();
    }
    if (weltkarte) weltkarte->Ticke();
  }
  if (musik) musik->Aktualisiere();
  if (anzeige) anzeige->Zeichne(maus, bildrate);
}

void WarteBild() {
  if (!naechstesBild.gesetzt) {
    naechstesBild.gesetzt = true;
    naechstesBild.zeit = Jetzt() + BILDDAUER;
  }
  const int32_t rest = static_cast<int32_t>(naechstesBild.zeit - Jetzt());
  if (rest > 0) Schlafe(static_cast<uint32_t>(rest));
  naechstesBild.zeit = Jetzt() + BILDDAUER;
}

void BehandleEreignis(const SDL_Event& ereignis) {
  switch (ereignis.type) {
    case SDL_KEYDOWN:
      BehandleTaste(ereignis.key.keysym.sym);
      break;
    case SDL_MOUSEMOTION:
      maus = POSITION(ereignis.motion.x, ereignis.motion.y, 0);
      break;
    case SDL_MOUSEBUTTONDOWN:
      BehandleMausknopf(ereignis.button);
      break;
    case SDL_QUIT:
      beenden = true;
      break;
    default:
      break;
  }
}

void SchalteProduktionUm(POSITION feld) { SchalteBetriebUm(feld); }

int Herunterfahren() {
  Protokolliere("Beende Programm");
  if (spielstand) spielstand->SchliesseArchive();
  // The panels and the display's pictures go while video still runs, the only time a
  // surface can be freed; the global objects themselves are destroyed after the return.
  if (menueliste) menueliste->SchliesseAllesMitHauptmenue();
  if (weltkarte) weltkarte->SchliesseMenus();
  if (anzeige) anzeige->GibFlaechenFrei();
  SDL_Quit();
  if (!zumStarter) return 0;
  Uebergabe("Trebolandium");
  Protokolliere(std::string("Starter \"Trebolandium\" l\xE4sst sich nicht starten: ") +
                std::strerror(errno));
  return 1;
}

void SetzeHauptschleifeZurueck() {
  sekundenmarke = MARKE();
  speichermarke = MARKE();
  naechstesBild = MARKE();
  bildzaehler = 0;
  bildrate = 0;
}
