// The start screen as the player meets it: the 38 controls in their places, the option
// buttons, the name field, the graphics packs, deleting, the autosave, the start of the
// game and the event loop. Driven by SDL events in a window of the dummy video driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "hilfe/starter.h"
#include "launcher/bildschirm.h"
#include "launcher/konfig.h"
#include "launcher/sondertasten.h"
#include "launcher/spielstandliste.h"
#include "launcher/starten.h"
#include "launcher/starter.h"
#include "launcher/tasten.h"
#include "testhilfe.h"

using namespace Starter;

namespace {

struct Zeile {
  int nr, x, y, breite, hoehe;
  const char* texte[3];
};

// The start screen as the player sees it (texts Latin-1).
const Zeile BILDSCHIRM[] = {
    {1, 230, 173, 172, 17, {"", "", ""}},
    {2, 420, 220, 40, 40, {"Grafik", "Keine Himmel", ""}},
    {3, 420, 260, 40, 40, {"Grafik", "Einfacher Himmel", ""}},
    {4, 420, 300, 40, 40, {"Grafik", "Sch\xF6ner Himmel", ""}},
    {5, 470, 260, 40, 40, {"Grafikpaket", "Tag", ""}},
    {6, 510, 260, 40, 40, {"Grafikpaket", "Nacht", ""}},
    {7, 550, 260, 40, 40, {"Grafikpaket", "Winter", ""}},
    {8, 65, 154, 40, 40, {"Spiel l\xF6schen", "Bitte best\xE4tigen!", ""}},
    {9, 116, 114, 40, 40,
     {"Spielstandauswahl", "Autospeicherung unter diesem Namen fortsetzen", "Ersetzt den alten Spielstand dieses Namens!"}},
    {10, 531, 114, 40, 40, {"Spielstandauswahl Spiel", "Spiel starten", ""}},
    {11, 65, 114, 40, 40, {"Spielstandauswahl Spiel", "Spielstand entfernen", "Achtung!"}},
    {12, 257, 352, 40, 40, {"Neues Spiel", "Einfache Gegner", ""}},
    {13, 257, 392, 40, 40, {"Neues Spiel", "Normale Gegner", ""}},
    {14, 257, 432, 40, 40, {"Neues Spiel", "Schwere Gegner", ""}},
    {15, 339, 352, 40, 40, {"Neues Spiel", "Wenig Rohstoffe", ""}},
    {16, 339, 392, 40, 40, {"Neues Spiel", "Normale Rohstoffmengen", ""}},
    {17, 339, 432, 40, 40, {"Neues Spiel", "Viele Rohstoffe", "B\xE4ume k\xF6nnten wertvollen Bauplatz verdecken!"}},
    {18, 168, 352, 40, 40, {"Neues Spiel", "Kleine Inseln", ""}},
    {19, 168, 392, 40, 40, {"Neues Spiel", "Normale Inseln", ""}},
    {20, 168, 432, 40, 40, {"Neues Spiel", "Gro\xDF" "e Inseln", ""}},
    {21, 79, 352, 40, 40, {"Neues Spiel", "Kleine Spielwelt", ""}},
    {22, 79, 392, 40, 40, {"Neues Spiel", "Normale Spielwelt", ""}},
    {23, 79, 432, 40, 40, {"Neues Spiel", "Gro\xDF" "e Spielwelt", ""}},
    {24, 340, 260, 40, 40, {"Grafik", "Fenstermodus", ""}},
    {25, 340, 220, 40, 40, {"Grafik", "Vollbildmodus", ""}},
    {26, 79, 220, 40, 40, {"Grafik", "Niedrige Aufl\xF6sung", "640*480"}},
    {27, 79, 260, 40, 40, {"Grafik", "Mittlere Aufl\xF6sung", "800*600"}},
    {28, 79, 300, 40, 40, {"Grafik", "Hohe Aufl\xF6sung", "1024*768"}},
    {29, 168, 220, 40, 40, {"Grafik", "Keine Transparenz", ""}},
    {30, 168, 260, 40, 40, {"Grafik", "Eingeschr\xE4nkte Transparenz", ""}},
    {31, 168, 300, 40, 40, {"Grafik", "Volle Transparenz", "Fenstermodus empfohlen!"}},
    {32, 257, 220, 40, 40, {"Grafik", "Niedrige Farbtiefe", "16 Bit"}},
    {33, 257, 260, 40, 40, {"Grafik", "Hohe Farbtiefe", "32 Bit"}},
    {34, 598, 437, 40, 40, {"Beenden", "", ""}},
    {35, 343, 114, 40, 40, {"Spielstandauswahl", "N\xE4" "chster Spielstand", ""}},
    {36, 383, 114, 40, 40, {"Spielstandauswahl", "Zu dem letzten Spielstand", ""}},
    {37, 254, 114, 40, 40, {"Spielstandauswahl", "Vorheriger Spielstand", ""}},
    {38, 214, 114, 40, 40, {"Spielstandauswahl", "Zu dem ersten Spielstand", ""}},
};

// Where a click lands in the middle of row n.
void KlickeNr(int n) {
  const Zeile& z = BILDSCHIRM[n - 1];
  Klicke(z.x + z.breite / 2, z.y + z.hoehe / 2);
}

bool Gewaehlt(Tasten::Taste* t) { return static_cast<Tasten::KlickTaste*>(t)->istGewaehlt(); }

// Whether any pixel of the rectangle is darker than the given brightness (text is black).
bool HatDunklePunkte(int x0, int y0, int x1, int y1, int hell = 60) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      SDL_Color c = Bildpunkt(x, y);
      if (c.r < hell && c.g < hell && c.b < hell) return true;
    }
  return false;
}

// Types the keys of a script: a lower-case letter or digit is its key, an upper-case
// letter is its key with shift, '!' is shift and 1, '<' is backspace.
void Tippe(const std::string& skript) {
  for (char c : skript) {
    if (c == '<')
      TippeTaste(SDLK_BACKSPACE);
    else if (c == '!')
      TippeTaste(SDLK_1, true);
    else if (c >= 'A' && c <= 'Z')
      TippeTaste(static_cast<SDLKey>(c - 'A' + 'a'), true);
    else
      TippeTaste(static_cast<SDLKey>(c));
  }
}

}  // namespace

class Startbildschirm : public StarterTest {};

TEST_F(Startbildschirm, AchtunddreissigTastenAnIhrenPlaetzenMitIhrenTexten) {
  SchreibeDatei("Grafik/Tag.tbg", "");
  SchreibeDatei("Grafik/Nacht.tbg", "");
  SchreibeDatei("Grafik/Winter.tbg", "");
  Starte();
  loeschenBereit = true;  // the confirmation shows its texts only while armed
  ASSERT_EQ(tastenliste.size(), 38u);
  EXPECT_EQ(static_cast<Tasten::Taste*>(namensfeld), Nr(1));
  for (const Zeile& z : BILDSCHIRM) {
    SCOPED_TRACE("Zeile " + std::to_string(z.nr));
    Tasten::Taste* t = Nr(z.nr);
    for (auto [px, py] : {std::pair{z.x, z.y}, std::pair{z.x + z.breite, z.y + z.hoehe}}) {
      const Tasten::Hinweis* h = t->gibHinweis(px, py);
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->ueberschrift, z.texte[0]);
      EXPECT_EQ(h->bezeichnung, z.texte[1]);
      EXPECT_EQ(h->anmerkung, z.texte[2]);
    }
    EXPECT_EQ(t->gibHinweis(z.x - 1, z.y), nullptr);
    EXPECT_EQ(t->gibHinweis(z.x, z.y - 1), nullptr);
    EXPECT_EQ(t->gibHinweis(z.x + z.breite + 1, z.y + z.hoehe), nullptr);
    EXPECT_EQ(t->gibHinweis(z.x + z.breite, z.y + z.hoehe + 1), nullptr);
  }
}

TEST_F(Startbildschirm, FensterVon640Mal480MitDemTitelDesSpiels) {
  Starte();
  SDL_Surface* schirm = SDL_GetVideoSurface();
  ASSERT_NE(schirm, nullptr);
  EXPECT_EQ(schirm->w, 640);
  EXPECT_EQ(schirm->h, 480);
  EXPECT_EQ(schirm->format->BitsPerPixel, 16);
  EXPECT_EQ(Fenstertitel(), "Trebolandium");
}

TEST_F(Startbildschirm, OptionenSetzenUndMarkierenIhreEinstellung) {
  struct Fall {
    int nr;
    const char* feld;
    int wert;
    const char* feld2;  // the second setting of a pair, or null
    int wert2;
    std::vector<int> gruppe;  // every button of the group
  } faelle[] = {
      {2, "Himmel", 0, nullptr, 0, {2, 3, 4}},          {3, "Himmel", 1, nullptr, 0, {2, 3, 4}},
      {4, "Himmel", 2, nullptr, 0, {2, 3, 4}},          {12, "ProvGeschw", 5, nullptr, 0, {12, 13, 14}},
      {13, "ProvGeschw", 15, nullptr, 0, {12, 13, 14}}, {14, "ProvGeschw", 40, nullptr, 0, {12, 13, 14}},
      {15, "Rohstoffe", 50, nullptr, 0, {15, 16, 17}},  {16, "Rohstoffe", 100, nullptr, 0, {15, 16, 17}},
      {17, "Rohstoffe", 150, nullptr, 0, {15, 16, 17}}, {18, "Insel", 200, nullptr, 0, {18, 19, 20}},
      {19, "Insel", 400, nullptr, 0, {18, 19, 20}},     {20, "Insel", 600, nullptr, 0, {18, 19, 20}},
      {21, "KarteX", 50, "KarteY", 50, {21, 22, 23}},   {22, "KarteX", 100, "KarteY", 100, {21, 22, 23}},
      {23, "KarteX", 150, "KarteY", 150, {21, 22, 23}}, {24, "Fenster", 1, nullptr, 0, {24, 25}},
      {25, "Fenster", 0, nullptr, 0, {24, 25}},         {26, "AufloesungX", 640, "AufloesungY", 480, {26, 27, 28}},
      {27, "AufloesungX", 800, "AufloesungY", 600, {26, 27, 28}},
      {28, "AufloesungX", 1024, "AufloesungY", 768, {26, 27, 28}},
      {29, "Alpha", 0, nullptr, 0, {29, 30, 31}},       {30, "Alpha", 1, nullptr, 0, {29, 30, 31}},
      {31, "Alpha", 2, nullptr, 0, {29, 30, 31}},       {32, "AufloesungBPP", 16, nullptr, 0, {32, 33}},
      {33, "AufloesungBPP", 32, nullptr, 0, {32, 33}},
  };
  SchreibeDatei("Konfig.cfg", "Himmel:7\nProvGeschw:7\nRohstoffe:7\nInsel:7\nKarteX:7\nKarteY:7\n"
                              "Fenster:7\nAufloesungX:7\nAufloesungY:7\nAlpha:7\nAufloesungBPP:7\n");
  Starte();
  for (const Fall& f : faelle) {
    SCOPED_TRACE("Zeile " + std::to_string(f.nr));
    KlickeNr(f.nr);
    Laufe();
    EXPECT_EQ(*konfig->sucheFeld(f.feld), f.wert);
    if (f.feld2) {
      EXPECT_EQ(*konfig->sucheFeld(f.feld2), f.wert2);
    }
    for (int andere : f.gruppe) EXPECT_EQ(Gewaehlt(Nr(andere)), andere == f.nr) << "Zeile " << andere;
  }
  // A pair whose two numbers belong to different buttons marks none of them.
  konfig->AufloesungX = 800;
  konfig->AufloesungY = 480;
  for (int nr : {26, 27, 28}) EXPECT_FALSE(Gewaehlt(Nr(nr)));
}

TEST_F(Startbildschirm, OhneKonfigSindNurDieNullOptionenMarkiert) {
  Starte();
  for (const Zeile& z : BILDSCHIRM) {
    if (z.nr == 1) continue;
    const bool erwartet = z.nr == 2 || z.nr == 29 || z.nr == 25;  // no sky, no transparency, full screen
    EXPECT_EQ(Gewaehlt(Nr(z.nr)), erwartet) << "Zeile " << z.nr;
  }
}

TEST_F(Startbildschirm, GemeinsameKantenGehenAnDieFruehereTaste) {
  SchreibeDatei("Spielstaende/liste.sav", "a\nb\nc\n");
  for (const char* n : {"a", "b", "c"}) SchreibeDatei(std::string("Spielstaende/") + n + ".tsz", "x");
  Starte();
  Klicke(79, 260);
  Laufe();
  EXPECT_EQ(konfig->AufloesungX, 640);
  Klicke(340, 260);
  Laufe();
  EXPECT_EQ(konfig->Fenster, 1);
  Klicke(383, 120);  // Vor, not Ende
  Klicke(383, 120);
  Laufe();
  EXPECT_EQ(spielstandliste->gibName(), "b");
  Klicke(254, 120);  // Zurueck, not Anfang
  Laufe();
  EXPECT_EQ(spielstandliste->gibName(), "a");
  Klicke(80, 154);  // the confirmation, never the delete button
  Laufe();
  EXPECT_FALSE(loeschenBereit);
  Klicke(300, 180);  // the name field takes no click
  Klicke(5, 5);      // nowhere
  Laufe();
  EXPECT_EQ(spielstandliste->gibName(), "a");
}

TEST_F(Startbildschirm, BlaetternDurchDieSpielstaende) {
  SchreibeDatei("Spielstaende/liste.sav", "b\nc\n");
  for (const char* n : {"b", "c"}) SchreibeDatei(std::string("Spielstaende/") + n + ".tsz", "x");
  Starte();
  struct Schritt {
    int nr;
    const char* danach;
  } schritte[] = {{37, "Neues Spiel"}, {35, "b"}, {35, "c"}, {35, "c"}, {37, "b"}, {38, "Neues Spiel"}, {36, "c"}};
  for (const Schritt& s : schritte) {
    KlickeNr(s.nr);
    Laufe();
    EXPECT_EQ(spielstandliste->gibName(), s.danach) << "nach Zeile " << s.nr;
    EXPECT_FALSE(Gewaehlt(Nr(s.nr)));
  }
}

TEST_F(Startbildschirm, NamensfeldNimmtBuchstabenUndZiffern) {
  struct Fall {
    const char* tasten;
    const char* name;
  } faelle[] = {
      {"aBc", "aBc"},
      {"aBc<", "aB"},
      {"<", ""},
      {"!9z", "19z"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy"},     // 25 characters at most
      {"abcdefghijklmnopqrstuvwxy<<", "abcdefghijklmnopqrstuvw"},      // a full name still takes backspace
      {"abcdefghijklmnopqrstuvwxy<z1", "abcdefghijklmnopqrstuvwxz"},
      {"abcdefghijklmnopqrstuvwx<", "abcdefghijklmnopqrstuvw"},
  };
  Starte();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tasten);
    namensfeld->name.clear();
    Tippe(f.tasten);
    EXPECT_EQ(namensfeld->name, f.name);
  }
  // Other keys never reach the name: blank, minus, function keys, keypad, umlaut keys.
  namensfeld->name.clear();
  for (SDLKey k : {SDLK_SPACE, SDLK_MINUS, SDLK_PERIOD, SDLK_F1, SDLK_KP1, SDLK_WORLD_68, SDLK_RETURN, SDLK_LSHIFT})
    TippeTaste(k);
  EXPECT_EQ(namensfeld->name, "");
}

TEST_F(Startbildschirm, NamensfeldRuhtBeiGespeichertemSpiel) {
  SchreibeDatei("Spielstaende/liste.sav", "b\n");
  SchreibeDatei("Spielstaende/b.tsz", "x");
  Starte();
  Tippe("ab");
  KlickeNr(35);
  Laufe();
  Tippe("cd");
  EXPECT_EQ(namensfeld->name, "ab");
  KlickeNr(38);
  Laufe();
  Tippe("e");
  EXPECT_EQ(namensfeld->name, "abe");
}

TEST_F(Startbildschirm, ZeichnetMarkenAbdeckungenUndHinweise) {
  LegeHintergrundAb(0, 0, 200);
  Starte();
  bildschirm->zeichneMenue(0, 0);
  // Chosen with every setting 0: no sky (420, 220); AuflNiedrig (79, 220) is not.
  SDL_Color markiert = Bildpunkt(420, 220), ecke = Bildpunkt(459, 259), frei = Bildpunkt(79, 220);
  EXPECT_GT(markiert.r, 100);
  EXPECT_GT(ecke.r, 100);
  EXPECT_EQ(frei.r, 0);
  EXPECT_GT(frei.b, 190);
  // Missing pack archives and the disarmed confirmation are covered in brown.
  for (auto [x, y] : {std::pair{470, 260}, std::pair{550, 260}, std::pair{65, 154}}) {
    SDL_Color innen = Bildpunkt(x + 3, y + 3), aussen = Bildpunkt(x + 2, y + 2), rand = Bildpunkt(x + 36, y + 36);
    EXPECT_NEAR(innen.r, 66, 8);
    EXPECT_NEAR(innen.g, 25, 8);
    EXPECT_NEAR(innen.b, 0, 8);
    EXPECT_NEAR(rand.r, 66, 8);
    EXPECT_GT(aussen.b, 190);
  }
  // Pointer on no control: no hover text.
  EXPECT_FALSE(HatDunklePunkte(63, 13, 600, 95));
  // Pointer on AuflHoch: three lines of text.
  bildschirm->zeichneMenue(90, 310);
  EXPECT_TRUE(HatDunklePunkte(63, 13, 400, 37));
  EXPECT_TRUE(HatDunklePunkte(63, 38, 400, 62));
  EXPECT_TRUE(HatDunklePunkte(63, 63, 400, 87));
  // On the quit button only the first line.
  bildschirm->zeichneMenue(600, 440);
  EXPECT_TRUE(HatDunklePunkte(63, 13, 400, 37));
  EXPECT_FALSE(HatDunklePunkte(63, 38, 600, 95));
  // The name field shows "Neues Spiel" at (232, 168).
  EXPECT_TRUE(HatDunklePunkte(232, 168, 400, 190));
}

// The name field's box blinks once a second at the new-game entry; a saved game shows
// its name and no box.
TEST_F(Startbildschirm, NamensfeldZeigtNameUndBlinkendenKasten) {
  SchreibeDatei("Spielstaende/liste.sav", "b\n");
  SchreibeDatei("Spielstaende/b.tsz", "x");
  LegeHintergrundAb(0, 0, 200);
  Starte();
  const int kastenX = 404, kastenY = 188;  // inside the box, right of any text
  bool gesehen[2] = {false, false};
  for (int versuch = 0; versuch < 300 && !(gesehen[0] && gesehen[1]); ++versuch) {
    const Uint32 vor = SDL_GetTicks();
    bildschirm->zeichneMenue(0, 0);
    const bool kasten = Bildpunkt(kastenX, kastenY).r > 100;
    const bool name = HatDunklePunkte(232, 168, 300, 190);  // "Neues Spiel"
    spielstandliste->geheVor();
    bildschirm->zeichneMenue(0, 0);
    const bool kastenBeiB = Bildpunkt(kastenX, kastenY).r > 100;
    const bool nameB = HatDunklePunkte(232, 168, 250, 190) && !HatDunklePunkte(255, 168, 400, 190);  // "b"
    spielstandliste->geheAnfang();
    const Uint32 nach = SDL_GetTicks();
    if (vor / 1000 == nach / 1000) {
      const bool an = (vor / 1000) % 2 == 0;
      EXPECT_EQ(kasten, an) << vor;
      gesehen[an] = true;
    }
    EXPECT_FALSE(kastenBeiB);
    EXPECT_TRUE(name);
    EXPECT_TRUE(nameB);
    SDL_Delay(10);
  }
  EXPECT_TRUE(gesehen[0] && gesehen[1]);
}

TEST_F(Startbildschirm, UmlauteKommenAlsLatin1Bytes) {
  LegeHintergrundAb(255, 255, 255);
  Starte();
  // "Sch\xF6ner Himmel" drawn from its Latin-1 byte: as wide as with a plain o, not a
  // replacement of several characters.
  int mitUmlaut = 0, ohne = 0;
  TTF_SizeText(bildschirm->grossSchrift, "Sch\xF6ner Himmel", &mitUmlaut, nullptr);
  TTF_SizeText(bildschirm->grossSchrift, "Schoner Himmel", &ohne, nullptr);
  EXPECT_NEAR(mitUmlaut, ohne, 2);
  bildschirm->zeichneText("\xF6", 300, 300);
  EXPECT_TRUE(HatDunklePunkte(300, 300, 320, 325));
}

TEST_F(Startbildschirm, GrafikpaketeNurMitArchiv) {
  SchreibeDatei("Grafik/Nacht.tbg", "");
  SchreibeDatei("Konfig.cfg", "GrafikName:Tag\n");
  LegeHintergrundAb(0, 0, 200);
  Starte();
  EXPECT_EQ(Nr(5)->gibHinweis(490, 280), nullptr);
  EXPECT_NE(Nr(6)->gibHinweis(530, 280), nullptr);
  EXPECT_TRUE(Gewaehlt(Nr(5)));
  bildschirm->zeichneMenue(0, 0);
  SDL_Color tag = Bildpunkt(480, 270);  // the mark over the cover
  EXPECT_GT(tag.r, 120);
  EXPECT_LT(tag.b, 190);

  KlickeNr(5);
  Klicke(510, 280);  // shared edge: Tag takes it, and does nothing
  Laufe();
  EXPECT_EQ(konfig->GrafikName, "Tag");
  KlickeNr(7);
  Laufe();
  EXPECT_EQ(konfig->GrafikName, "Tag");
  KlickeNr(6);
  Laufe();
  EXPECT_EQ(konfig->GrafikName, "Nacht");
  EXPECT_FALSE(Gewaehlt(Nr(5)));
  EXPECT_TRUE(Gewaehlt(Nr(6)));
  EXPECT_EQ(static_cast<Tasten::GrafikPaket*>(Nr(7))->gibPaketName(), "Winter");
}

TEST_F(Startbildschirm, AutospeicherungNurWennSieDaIst) {
  Starte();
  KlickeNr(9);
  Laufe();
  EXPECT_FALSE(autoSaveFortsetzen);
  EXPECT_EQ(Nr(9)->hinweis.anmerkung, "Keine Autospeicherung vorhanden.");

  SchreibeDatei("Spielstaende/Autosave.tsz", "a");
  SchreibeDatei("Spielstaende/Autosave.tlz", "a");
  for (bool erwartet : {true, false, true}) {
    KlickeNr(9);
    Laufe();
    EXPECT_EQ(autoSaveFortsetzen, erwartet);
    EXPECT_EQ(Gewaehlt(Nr(9)), erwartet);
  }
  EXPECT_EQ(Nr(9)->hinweis.anmerkung, "Keine Autospeicherung vorhanden.");
}

TEST_F(Startbildschirm, LoeschenInZweiKlicks) {
  SchreibeDatei("Spielstaende/liste.sav", "b\nc\n");
  for (const char* n : {"b", "c"}) {
    SchreibeDatei(std::string("Spielstaende/") + n + ".tsz", "x");
    SchreibeDatei(std::string("Spielstaende/") + n + ".tlz", "x");
  }
  Starte();
  KlickeNr(35);
  KlickeNr(8);  // disarmed: taken, nothing happens
  Laufe();
  EXPECT_FALSE(loeschenBereit);
  EXPECT_EQ(Nr(8)->gibHinweis(85, 174), nullptr);
  EXPECT_TRUE(Gibt("Spielstaende/b.tsz"));

  KlickeNr(11);
  Laufe();
  EXPECT_TRUE(loeschenBereit);
  EXPECT_TRUE(Gewaehlt(Nr(11)));
  EXPECT_NE(Nr(8)->gibHinweis(85, 174), nullptr);
  KlickeNr(11);  // a second click disarms
  Laufe();
  EXPECT_FALSE(loeschenBereit);

  KlickeNr(11);
  KlickeNr(35);  // armed at b, then on to c: c is the one deleted
  KlickeNr(8);
  Laufe();
  EXPECT_FALSE(loeschenBereit);
  EXPECT_TRUE(spielstandliste->istNeuesSpiel());
  EXPECT_FALSE(Gibt("Spielstaende/c.tsz"));
  EXPECT_FALSE(Gibt("Spielstaende/c.tlz"));
  EXPECT_TRUE(Gibt("Spielstaende/b.tsz"));
  EXPECT_EQ(LiesDatei("Spielstaende/liste.sav"), "b\nc\n");

  KlickeNr(11);  // armed at the new-game entry: confirming deletes nothing
  KlickeNr(8);
  Laufe();
  EXPECT_FALSE(loeschenBereit);
  EXPECT_TRUE(Gibt("Spielstaende/b.tsz"));
}
