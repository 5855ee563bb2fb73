#pragma once
// The display: video mode, picture table, view position and the mapping between screen
// points and fields, surface operations, loading screen, screenshot. The frame itself is
// composed in Zeichne.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/bildid.h"
#include "core/position.h"
#include "display/bild.h"
#include "display/schrift.h"

class BASISOBJEKT;

// The screen surface; every draw without a target goes there. Null while no mode is set.
extern SDL_Surface* schirm;
// Consecutive calls of Scrolle with the pointer off the menus and off the minimap.
extern int32_t randzaehler;

// The application's focus state (SDL_GetAppState; tests put their own in).
extern Uint8 (*Anwendungszustand)();

// A new surface in the screen's bits per pixel and channel masks; none without a screen.
SDL_Surface* ErzeugeSchirmflaeche(int breite, int hoehe, Uint32 flags);
// Pixel access on a locked surface of 1 to 4 bytes per pixel; no bounds check.
Uint32 LesePixel(SDL_Surface* flaeche, int x, int y);
void SetzePixel(SDL_Surface* flaeche, int x, int y, Uint32 pixel);

// Copies every pixel of quelle that is not its colour key onto ziel with quelle's corner at
// (x, y), inside ziel's clip rectangle: what a keyed blit gives, but without testing the
// pixels one at a time. Both surfaces of one pixel format; other formats go through
// SDL_BlitSurface.
void KopiereOhneSchluessel(SDL_Surface* quelle, SDL_Surface* ziel, int x, int y);
// One row of n pixels of 4 bytes of that copy, for a caller that walks the rows itself.
void KopiereZeileOhneSchluessel(const Uint32* quelle, Uint32* ziel, int n, Uint32 schluessel);
// The same copy with the key's pixels taken from the sky instead of left as they were: from
// the tiling of `kachel` with a tile's corner at (kx, ky) of the target, or without a tile
// the colour `farbe` (in the target's format). What a fill or tiling of the sky followed by
// the keyed copy gives, every pixel written once. False, and nothing drawn, where the
// surfaces are not of the one format of 2 or 4 bytes per pixel the copy needs.
bool KopiereUeberHimmel(SDL_Surface* quelle, SDL_Surface* ziel, int x, int y, SDL_Surface* kachel,
                        int kx, int ky, Uint32 farbe);

// The field under a screen point for the view offset (ansichtX, ansichtY), clamped to a
// map of breite x hoehe fields (at least one).
POSITION BildschirmZuFeld(int32_t ansichtX, int32_t ansichtY, int32_t px, int32_t py,
                          int32_t breite, int32_t hoehe);

// The build cursor: the footprint the island view marks around the field under the
// pointer, the placement rules that colour its markers, and the cost label that follows
// the pointer. Set as a whole by ANZEIGE::SetzeBaucursor.
struct BAUCURSOR {
  POSITION groesse{0, 0, 0};  // footprint (width, depth, 0); width 0: no cursor
  bool pruefeBruecke = false;  // blocked where no bridge reaches another island
  bool pruefeAufzug = false;   // blocked where a lift cannot stand
  bool werkzeug = false;       // a map tool: passers-by do not block, no cost test
  bool einzelHQ = false;       // no cost test; blocked where the island has a headquarters
  bool freierHafen = false;    // a port: too dear counts as free for the island's first;
                               // blocked while the world holds LHAFEN_MAX ports
  bool pruefeUfer = false;     // markers on sky fields too; shore and cost test decide
  BILD kostenschild;           // the build-cost label, 90 x 60, hotspot (0, -20)
};

// What the frame drawing keeps from one frame to the next: caches, counters and the
// minimaps. Only the display itself changes it.
struct ZEICHENSTAND {
  std::vector<SDL_Surface*> minikarten;  // one 100 x 100 minimap per layer, owned
  BILD ausschnitt;                       // the viewport marker on the minimap
  double faktorx = 0.0, faktory = 0.0;   // minimap pixels per field column and row
  int32_t zeichenzaehler = 0;            // calls of Zeichne outside the end screen
  int32_t letztefps = 0;                 // the frame rate last passed to Zeichne
  uint8_t neuzeichnen = 1;               // the ground cache must be redrawn
  SDL_Surface* bodencache = nullptr;     // W x (H - 100), owned
  int32_t minikartentakt = 0;            // drawn world frames; every 100th rebuilds the minimap
  int32_t letzteKartenbreite = -1;       // map width the viewport marker was built for
  int32_t letzteEbene = -1;              // layer whose ground the cache holds
  POSITION bodenansicht{0, 0, 0};        // view offset the cache was drawn for
  int32_t arbeitstakt = 0;               // frame of the working animation, 0 to 7
  uint8_t wolkenversatz = 0;             // drift of the second cloud layer
  bool leisteFertig = false;             // the status board has been composed
  BILD wolkenschicht;                    // keyed copy of the sky picture for the second layer
  const SDL_Surface* wolkenquelle = nullptr;  // the sky strip that copy was made from
  int32_t bodenneuzeichnungen = 0;       // redraws of the ground cache (for tests and measures)
  int32_t bodenteilzeichnungen = 0;      // of these, the ones that shifted it and drew the edges
  int32_t objekteImBild = 0;             // objects the last island view drew (for measures)
  BILD himmelkachel;                     // one 256 x 256 tile of both cloud layers together
  // In a world frame drawn the quick way the sky may wait for the ground's copy, which
  // puts it where the ground leaves the view free: allowed by the world frame, taken by
  // the sky (1 the flat colour, 2 the composed tile from its corner on), drawn by the ground.
  bool himmelZumBoden = false;
  int32_t himmelwartet = 0;
  Uint32 himmelfarbe = 0;
  POSITION himmelanfang{0, 0, 0};
  // Every frame drawn the plain way: the cloud layers tile by tile, the ground cache drawn
  // whole whenever the view moved and blitted with SDL's keyed blit (for comparisons).
  bool schlicht = false;
  SDL_Rect speicherschild{0, 0, 0, 0};   // the failed save's sign in the last drawn frame (w 0: none)
};

class ANZEIGE {
 public:
  static constexpr int32_t BILDER = BILDER_ANZAHL;  // picture ids 0 to 46

  ANZEIGE();
  ~ANZEIGE();
  ANZEIGE(const ANZEIGE&) = delete;
  ANZEIGE& operator=(const ANZEIGE&) = delete;
  // Frees every picture and surface the display made (the picture table, the caches, the
  // minimaps, the number pictures, the warnings' icons), at shut-down while video still
  // runs; after SDL_Quit they are only forgotten. The display draws nothing more after it.
  void GibFlaechenFrei();

  uint8_t ueberwarnung = 0;               // the pointer rests on a warning icon
  std::vector<std::string> warntext;      // tooltip lines of that warning
  std::map<int32_t, BILD> bilder;         // the picture table; a missing id reads as empty
  POSITION ansicht{0, 0, 2};              // world pixel at the top-left corner, z the layer shown
  POSITION zeiger{0, 0, 0};               // the point last given to Scrolle or Zentriere
  SCHRIFT schrift;                        // the text renderer
  SDL_Rect sichtfeld{0, 0, 0, 0};         // the island view: (0, 100, W, H - 100)
  int32_t bildsprung = 0;                 // frames left out between two drawn frames (0, 1, 2)

  // The build cursor, set whole: footprint, the six placement rules and the cost table,
  // which goes on to the object list as the price of the next building placed.
  void SetzeBaucursor(const POSITION& groesse, bool pruefeBruecke,
                      std::map<int32_t, int32_t>& kosten, bool pruefeAufzug, bool werkzeug,
                      bool einzelHQ, bool freierHafen, bool pruefeUfer);
  const BAUCURSOR& GibBaucursor() const { return baucursor; }
  // What the frame drawing keeps between frames (read by tests and measures).
  const ZEICHENSTAND& GibZeichenstand() const { return stand; }
  // The ground cache must be drawn anew (the map changed under it).
  void MeldeBodenAenderung() { stand.neuzeichnen = 1; }
  // Draws every frame the plain way (see ZEICHENSTAND::schlicht) or the quick one.
  void SetzeSchlicht(bool an) {
    stand.schlicht = an;
    BILD::SetzeEigeneMischung(!an);
  }

  // Video mode: writes the size into the settings and opens the screen (full screen when
  // the setting Fenster is 0). Falls back to a window, and logs when no mode can be set.
  void SetzeVideomodus(int32_t breite, int32_t hoehe);

  // --- one frame (composed by the frame drawing) ---
  void Zeichne(POSITION zeiger, int32_t fps);
  void ErzeugeMinikarten(int32_t ebenen);
  void ZeichneMinikarte(int32_t ebene);
  // The world screen: status board, sky, island view, minimap, warnings and menus.
  void ZeichneWelt();

  // --- the strategy screen and the end of the war ---
  // Picture 44: "StratKarte.bmp" stretched to the screen with its four icons; hands the
  // stretch factors to the strategy map.
  void ErzeugeStrategiebild();
  // Frame k (the owner + 1) of the province flag, opaque or half transparent.
  void ZeichneFahne(POSITION punkt, int32_t k, bool deckend);
  // The battle picture; its ten frames loop, four display frames each.
  void ZeichneSchlacht(POSITION punkt);
  // Freezes the game, logs the outcome with the play time and starts the end screen.
  void BeendeSpiel(bool gewonnen);
  // One step of the end screen: fade the last picture out, the end picture in, hold it,
  // fade the music, and at the end ask the main loop to quit. The first call names the
  // end picture.
  void ZeichneEnde(const char* endbild);
  // The sky under the islands, by the setting Himmel; one tiled layer of "Wolke.png".
  void ZeichneHimmel();
  void ZeichneWolken(double faktor, uint8_t versatzX, uint8_t versatzY, int32_t bildnummer);
  void ZeichneWolken(double faktor, uint8_t versatzX, uint8_t versatzY, int32_t bildnummer,
                     BILD& wolke);
  // The ground of the visible fields (full screen: through the ground cache).
  void ZeichneBoden(int32_t ebene);
  void ZeichneFeld(POSITION feld);
  void ZeichneFeldDirekt(POSITION feld);
  // The island view of a layer: ground, build markers, objects with their icons, smoke.
  void ZeichneEbene(int32_t ebene);
  void ZeichneBaumarke(POSITION feld);
  // The status board with the goods of the headquarters under the pointer.
  void ZeichneLeiste();
  // One warning sign: frame k of the warning picture with its top-left corner at the
  // point, the icon centred in its 40 x 40 box (no icon: the frame alone).
  void ZeichneWarnung(SDL_Surface* symbol, int32_t k, const POSITION& punkt);
  // The warnings of the island under the pointer; notes whether the pointer rests on one.
  void ZeichneWarnungen();
  // Once per drawn frame: whether a tooltip is due, from which source, and draws it.
  void AktualisiereHinweis();
  // The tooltip box for the lines beside the pointer.
  void ZeichneHinweis(const std::vector<std::string>& zeilen);
  // A save asked for (s, the save button, Esc or the autosave) is not on the disk: the
  // sign "Speichern fehlgeschlagen!" stands in the middle of the view for the next
  // SPEICHERSCHILD_DAUER ms of the clock, over everything but the drawn pointer.
  static constexpr uint32_t SPEICHERSCHILD_DAUER = 5000;
  void MeldeSpeicherfehler();
  // The sign, while it is due.
  void ZeichneSpeicherschild();
  // The game clock as hours " : " minutes " : " seconds.
  std::string FormatiereSpielzeit();
  // Keeps the view offset where every drawn point fits a 16-bit rectangle.
  void BegrenzeAnsicht();

  // --- view position and screen-to-field mapping ---
  POSITION BestimmeFeld(POSITION punkt);
  void Scrolle(POSITION punkt, POSITION schritt);
  void Zentriere(POSITION punkt);
  void Klicke(POSITION punkt);

  // --- surface operations ---
  static SDL_Surface* LadeGrafik(const std::string& name);
  static SDL_Surface* ErzeugeFlaeche(int breite, int hoehe, Uint32 flags, bool alpha);
  static SDL_Surface* OptimiereFlaeche(SDL_Surface* flaeche, bool erzwingeAlpha,
                                       bool farbschluessel, bool behalte);
  static SDL_Surface* RastereAlpha(SDL_Surface* flaeche);
  // Run-length encodes a picture with per-pixel alpha that is never drawn into after
  // loading, where SDL's encoded blit onto the screen gives the same colours as the plain
  // one (a screen of 4 bytes per pixel; at 2 bytes it rounds otherwise). Transparent
  // pixels are then skipped whole.
  static void BeschleunigeAlpha(SDL_Surface* flaeche);
  static SDL_Surface* KlebeFlaeche(SDL_Surface* ziel, SDL_Surface* stueck, int x, int y,
                                   bool erzwingeAlpha, bool farbschluessel, SDL_Rect* quelle);
  static void ZeigeFlaeche(SDL_Surface* flaeche, SDL_Rect rechteck);

  // --- loading screen ---
  void ZeigeLadebild();
  void ZeigeFortschritt(double anteil, const std::string& text);

  // --- screenshot, text, numbers, picture of an object type ---
  void SpeichereBildschirm();
  void SchreibeText(const std::string& text, int16_t x, int16_t y, SDL_Surface* ziel = nullptr);
  void SchreibeZahl(int32_t wert, int16_t x, int16_t y, SDL_Surface* ziel = nullptr);

 private:
  friend struct ANZEIGE_PRUEFZUGANG;  // tests look into the caches through this

  BAUCURSOR baucursor;
  ZEICHENSTAND stand;
  // The warnings' icons, made on first use and kept for the run (a missing picture stays
  // empty; its load was logged once).
  std::vector<SDL_Surface*> warnsymbole;
  std::vector<bool> warnsymbolVersucht;
  SDL_Surface* Warnsymbol(int32_t warnung);
  std::vector<BASISOBJEKT*> sichtbare;  // the objects of the frame being drawn
  bool speicherfehler = false;          // the failed save's sign is due
  uint32_t speicherfehlerSeit = 0;      // the clock when the save failed

  // The end screen; it runs at most once a run.
  struct ENDESTAND {
    uint8_t phase = 1;          // 1 fading the game out, 0 fading the end picture in
    int32_t alpha = 0;          // the black veil, 0 to 255
    int32_t schritt = 45;       // fade step; 5 in a window or with fast alpha blits
    int32_t halten = 50;        // the quit comes when this reaches -1
    int32_t lautstaerke = 255;  // the music's volume
    SDL_Surface* schwarz = nullptr;
    SDL_Surface* bild = nullptr;
    SDL_Surface* kopie = nullptr;
    int32_t schritte = 0;       // steps run (for tests)
  } ende;
  friend struct ENDE_PRUEFZUGANG;

  void LadeBildtabelle();
  void LadeBild(int32_t id, const std::string& datei, int32_t hx, int32_t hy, int32_t bilder,
                bool farbschluessel);
  void ErzeugeBodenbogen();
  // The ground cache after the view moved by less than its size: its content shifted, the
  // edges drawn anew.
  void VerschiebeBoden(int32_t ebene);
  // Both cloud layers through one composed tile.
  void ZeichneHimmelskachel(double faktor1, int32_t bild1, double faktor2, int32_t bild2);
  // Whether the ground of this frame goes through the cache the quick way, so that the sky
  // can wait for its copy; and the waiting sky drawn alone, where the copy cannot take it.
  bool BodenNimmtHimmel() const;
  void ZeichneWartendenHimmel();
  void ZaehleSpeicher();
};

// Drawn frames left before a tooltip shows: counts down while the pointer rests over
// something that describes itself, starts again at the frame rate when it rests on nothing.
extern int32_t hinweiszaehler;

// The display; built with the game's other global objects.
extern ANZEIGE* anzeige;
