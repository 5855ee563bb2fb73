# The game's panels and icons: goods icons, work states, warning signs, the status board,
# the menu panel pieces and every menu button.
import math

import cairo
import numpy as np

from leinwand import (bild, bild_von, pixel, klebe_skaliert, Proj, vieleck, fuelle, umrande, verlauf, kreis, ellipse,
                      kugel, aufhellen, zufall, kasten, zylinder, text)
from gebaeude import balken, baumstamm, glut

# --- goods icons (30 x 30) --------------------------------------------------------------

WAREN = ['Holz', 'Brett', 'Kohle', 'Eisen', 'Eisenerz', 'Muenze', 'Zalp', 'Gold', 'Brot', 'Korn', 'Oel',
         'Schwefel', 'Uran', 'Stahl', 'Stein', 'Zeitspule', 'Waffe', 'Munition']
KANTE = (0.16, 0.12, 0.1)   # outlines: dark, never pure black


def barren(cr, farbe, x=15, y=17):
    vieleck(cr, [(x - 12, y + 5), (x - 7, y - 4), (x + 12, y - 4), (x + 8, y + 5)])
    fuelle(cr, aufhellen(farbe, -0.2))
    vieleck(cr, [(x - 7, y - 4), (x - 4, y - 8), (x + 13, y - 8), (x + 12, y - 4)])
    fuelle(cr, aufhellen(farbe, 0.3))
    vieleck(cr, [(x - 12, y + 5), (x - 7, y - 4), (x + 12, y - 4), (x + 8, y + 5)])
    umrande(cr, KANTE, 0.8)


def klumpen(cr, farbe, x, y, r, rng, kanten=7):
    punkte = []
    for i in range(kanten):
        a = i * 2 * math.pi / kanten
        rr = r * rng.uniform(0.75, 1.1)
        punkte.append((x + math.cos(a) * rr, y + math.sin(a) * rr * 0.85))
    vieleck(cr, punkte)
    g = cairo.LinearGradient(x - r, y - r, x + r, y + r)
    g.add_color_stop_rgb(0, *aufhellen(farbe, 0.35))
    g.add_color_stop_rgb(1, *aufhellen(farbe, -0.35))
    cr.set_source(g)
    cr.fill_preserve()
    umrande(cr, KANTE, 0.7, 0.8)


def ware(cr, g):
    """Draws the icon of good g (1 to 18) into the 30 x 30 square at the origin."""
    rng = zufall('ware%d' % g)
    name = WAREN[g - 1]
    if name == 'Holz':
        baumstamm(cr, 8, 22, 20, 5.5, _TAGSTIL)
    elif name == 'Brett':
        for i in range(3):
            vieleck(cr, [(3, 20 - 5 * i), (20, 9 - 5 * i), (27, 13 - 5 * i), (10, 24 - 5 * i)])
            fuelle(cr, (0.88 - 0.05 * i, 0.70, 0.45))
            umrande(cr, (0.5, 0.33, 0.16), 0.8)
    elif name == 'Kohle':
        for x, y, r in ((10, 19, 7), (20, 20, 7), (15, 12, 6)):
            klumpen(cr, (0.18, 0.18, 0.2), x, y, r, rng)
    elif name == 'Eisen':
        barren(cr, (0.55, 0.57, 0.62))
    elif name == 'Eisenerz':
        klumpen(cr, (0.55, 0.35, 0.28), 15, 16, 11, rng, 9)
        for _ in range(6):
            kreis(cr, rng.uniform(8, 22), rng.uniform(10, 22), 1.3)
            fuelle(cr, (0.75, 0.45, 0.3))
    elif name == 'Muenze':
        kugel(cr, 15, 15, 11, (0.95, 0.75, 0.2), 0.5)
        kreis(cr, 15, 15, 8)
        umrande(cr, (0.6, 0.42, 0.05), 1.2)
        text(cr, 'T', 15, 20, 12, (0.6, 0.42, 0.05), mitte=True)
    elif name == 'Zalp':
        g2 = cairo.RadialGradient(12, 14, 1, 15, 17, 12)
        g2.add_color_stop_rgb(0, 1.0, 0.8, 0.5)
        g2.add_color_stop_rgb(1, 0.8, 0.45, 0.12)
        ellipse(cr, 15, 17, 10, 11)
        cr.set_source(g2)
        cr.fill()
        cr.move_to(5, 14)
        cr.curve_to(6, 2, 24, 2, 25, 14)
        cr.close_path()
        fuelle(cr, (0.2, 0.55, 0.3))
        for dx in (-4, 4):
            ellipse(cr, 15 + dx, 17, 2.5, 3)
            fuelle(cr, (1, 1, 1))
            kreis(cr, 15 + dx, 17.5, 1.3)
            fuelle(cr, (0.1, 0.1, 0.15))
        cr.arc(15, 21, 3.5, 0.3, math.pi - 0.3)
        umrande(cr, (0.45, 0.2, 0.1), 1)
    elif name == 'Gold':
        for x, y, r in ((11, 18, 7), (19, 16, 6)):
            klumpen(cr, (0.98, 0.8, 0.15), x, y, r, rng, 8)
        for x, y in ((9, 14), (18, 12)):
            kreis(cr, x, y, 1.3)
            fuelle(cr, (1, 1, 0.85))
    elif name == 'Brot':
        ellipse(cr, 15, 17, 12, 8, -0.2)
        cr.set_source(verlauf(5, 8, 25, 25, (0.92, 0.65, 0.3), (0.7, 0.4, 0.15)))
        cr.fill()
        for i in range(3):
            cr.move_to(9 + 5 * i, 13 + i * -1)
            cr.line_to(12 + 5 * i, 20 - i)
            umrande(cr, (0.98, 0.85, 0.6), 1.3)
    elif name == 'Korn':
        for a in (-0.35, -0.15, 0.05, 0.25, 0.4):
            x = 15 + math.sin(a) * 14
            balken(cr, (15, 27), (x, 7), (0.8, 0.62, 0.2), 1.2)
            ellipse(cr, x, 7, 2, 4, a)
            fuelle(cr, (0.95, 0.78, 0.3))
        cr.rectangle(11, 18, 8, 2.5)
        fuelle(cr, (0.6, 0.4, 0.15))
    elif name == 'Oel':
        zylinder(cr, 15, 27, 9, 21, (0.2, 0.3, 0.55), (0.3, 0.4, 0.65))
        for y in (11, 19):
            cr.rectangle(6, y, 18, 1.5)
            fuelle(cr, (0.12, 0.18, 0.35))
        ellipse(cr, 15, 17, 3, 4)
        fuelle(cr, (0.1, 0.1, 0.12))
    elif name == 'Schwefel':
        for x, y, h in ((9, 26, 14), (16, 26, 19), (22, 26, 12), (13, 26, 9)):
            vieleck(cr, [(x - 4, y), (x - 3, y - h * 0.7), (x, y - h), (x + 3, y - h * 0.7), (x + 4, y)])
            cr.set_source(verlauf(x - 4, 0, x + 4, 0, (1.0, 0.98, 0.5), (0.9, 0.8, 0.1), (0.7, 0.6, 0.05)))
            cr.fill_preserve()
            umrande(cr, (0.55, 0.45, 0.05), 0.7)
    elif name == 'Uran':
        schein(cr, 15, 15, 14, (0.3, 1.0, 0.2))
        for x, y, r in ((11, 17, 6), (19, 15, 6), (15, 11, 5)):
            klumpen(cr, (0.35, 0.95, 0.3), x, y, r, rng, 6)
    elif name == 'Stahl':
        # an I-beam seen end on and along
        vieleck(cr, [(3, 22), (19, 6), (27, 6), (11, 22)])
        fuelle(cr, (0.55, 0.6, 0.68))
        vieleck(cr, [(3, 22), (11, 22), (11, 26), (3, 26)])
        fuelle(cr, (0.35, 0.38, 0.45))
        vieleck(cr, [(11, 22), (27, 6), (27, 10), (11, 26)])
        fuelle(cr, (0.42, 0.46, 0.54))
        cr.move_to(7, 22)
        cr.line_to(23, 6)
        umrande(cr, (0.78, 0.82, 0.88), 1.2)
    elif name == 'Stein':
        kasten(cr, Proj(12, 20), -0.12, -0.12, 0.12, 0.12, 0, 10, (0.72, 0.7, 0.66))
    elif name == 'Zeitspule':
        schein(cr, 15, 15, 14, (0.3, 0.6, 1.0))
        cr.rectangle(7, 5, 16, 3)
        cr.rectangle(7, 22, 16, 3)
        fuelle(cr, (0.7, 0.5, 0.2))
        cr.rectangle(10, 8, 10, 14)
        fuelle(cr, (0.4, 0.8, 1.0))
        for y in range(9, 22, 2):
            cr.move_to(10, y)
            cr.line_to(20, y + 1)
        umrande(cr, (0.9, 0.98, 1.0), 0.8)
    elif name == 'Waffe':
        balken(cr, (4, 22), (26, 8), (0.35, 0.32, 0.3), 2.6)
        vieleck(cr, [(3, 21), (10, 18), (12, 22), (5, 27)])
        fuelle(cr, (0.55, 0.33, 0.15))
        balken(cr, (12, 18), (13, 21), (0.3, 0.3, 0.3), 1.2)
    elif name == 'Munition':
        for dx in (-7, 0, 7):
            cr.rectangle(15 + dx - 2.8, 12, 5.6, 14)
            fuelle(cr, (0.8, 0.6, 0.2))
            cr.move_to(15 + dx - 2.8, 12)
            cr.curve_to(15 + dx - 2.8, 6, 15 + dx + 2.8, 6, 15 + dx + 2.8, 12)
            fuelle(cr, (0.6, 0.6, 0.62))
            cr.rectangle(15 + dx - 2.8, 12, 5.6, 14)
            umrande(cr, (0.4, 0.28, 0.08), 0.7)


def schein(cr, x, y, r, farbe):
    """A soft glow of the colour around (x, y)."""
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, *aufhellen(farbe, 0.3), 0.8)
    g.add_color_stop_rgba(1, *farbe, 0)
    kreis(cr, x, y, r)
    cr.set_source(g)
    cr.fill()


class _Tagstil:
    nacht = winter = False

    def __call__(self, name, heller=0.0):
        from leinwand import TAG
        return aufhellen(TAG[name], heller)

    def t(self, farbe, heller=0.0):
        return aufhellen(farbe, heller)


_TAGSTIL = _Tagstil()


def ware_bei(cr, g, x, y, groesse=30):
    cr.save()
    cr.translate(x, y)
    cr.scale(groesse / 30, groesse / 30)
    ware(cr, g)
    cr.restore()


@bild('Baumaterial.png', 30, 30, 18, ort='A')
def baumaterial(cr, stil, k):
    ware(cr, k + 1)


# Cost icons: Münze, Holz, Brett, Stein, 15 x 15 each; pure black would turn transparent.
@bild('BauKosten.png', 15, 15, 4, ort='A')
def baukosten(cr, stil, k):
    ware_bei(cr, [6, 1, 2, 15][k], 0, 0, 15)


# --- work states and warning signs ------------------------------------------------------

def zahnrad(cr, x, y, r, winkel, farbe, zaehne=8):
    for i in range(zaehne):
        a = winkel + i * 2 * math.pi / zaehne
        cr.save()
        cr.translate(x, y)
        cr.rotate(a)
        cr.rectangle(r - 1, -2, 3.5, 4)
        cr.restore()
    kreis(cr, x, y, r)
    fuelle(cr, farbe)
    kreis(cr, x, y, r * 0.4)
    fuelle(cr, aufhellen(farbe, 0.6))


@bild('Arbeit.png', 30, 23, 10, ort='A')
def arbeit(cr, stil, k):
    """0-7 working (a turning gear, frame 0 also the menus' choice mark), 8 no energy,
    9 switched off."""
    if k < 8:
        zahnrad(cr, 15, 11.5, 7.5, k * math.pi / 32, (0.2, 0.65, 0.25))
        kreis(cr, 15, 11.5, 7.5)
        umrande(cr, (0.08, 0.3, 0.1), 0.8)
    elif k == 8:
        kreis(cr, 15, 11.5, 10.5)
        fuelle(cr, (0.95, 0.85, 0.2))
        umrande_rot = (0.8, 0.1, 0.05)
        kreis(cr, 15, 11.5, 10.5)
        umrande(cr, umrande_rot, 1.5)
        vieleck(cr, [(17, 2.5), (9, 13), (14, 13), (12, 21), (21, 9.5), (16, 9.5)])
        fuelle(cr, (0.15, 0.12, 0.1))
    else:
        kreis(cr, 15, 11.5, 10.5)
        fuelle(cr, (0.85, 0.12, 0.08))
        cr.arc(15, 12.5, 6, -math.pi / 2 + 0.6, 3 * math.pi / 2 - 0.6)
        umrande(cr, (1, 1, 1), 2.2)
        balken(cr, (15, 4.5), (15, 12), (1, 1, 1), 2.2)


@bild('Warnung.png', 40, 40, 10, ort='A')
def warnung(cr, stil, k):
    """The sign behind a warning icon: frame 0 at rest, 1-9 blinking."""
    hell = 0.5 + 0.5 * math.cos(k * 2 * math.pi / 10) if k else 1.0
    rot = (0.95, 0.25 + 0.4 * (1 - hell), 0.1)
    cr.move_to(20, 1)
    cr.line_to(39, 38.5)
    cr.line_to(1, 38.5)
    cr.close_path()
    fuelle(cr, rot)
    cr.move_to(20, 6)
    cr.line_to(35, 36)
    cr.line_to(5, 36)
    cr.close_path()
    fuelle(cr, aufhellen((1.0, 0.92, 0.55), 0.4 * (1 - hell)))
    cr.rectangle(5, 13, 30, 23)
    fuelle(cr, aufhellen((1.0, 0.92, 0.55), 0.4 * (1 - hell)))
    cr.rectangle(5, 13, 30, 23)
    umrande(cr, rot, 1.2)


@bild('Bau.png', 30, 30, ort='A')
def bau_warnung(cr, stil, k):
    """Missing building-material industry: a saw over logs and a stone."""
    baumstamm(cr, 4, 24, 16, 4, _TAGSTIL)
    kasten(cr, Proj(22, 25), -0.06, -0.06, 0.06, 0.06, 0, 6, (0.72, 0.7, 0.66))
    vieleck(cr, [(6, 10), (24, 4), (26, 8), (8, 14)])
    fuelle(cr, (0.7, 0.72, 0.76))
    for i in range(6):
        vieleck(cr, [(8 + 3 * i, 13.5 - i), (9.5 + 3 * i, 15.5 - i), (11 + 3 * i, 12.8 - i)])
        fuelle(cr, (0.55, 0.57, 0.6))
    cr.rectangle(2, 9, 6, 5)
    fuelle(cr, (0.5, 0.3, 0.12))


@bild('KeinHQ.png', 30, 30, ort='A')
def kein_hq(cr, stil, k):
    """No headquarters: a little hall with its flag, crossed out."""
    P = Proj(8, 22, 0.55)
    kasten(cr, P, -0.2, -0.2, 0.9, 0.4, 0, 8, (0.7, 0.68, 0.63), oben=True)
    balken(cr, (17, 14), (17, 3), (0.3, 0.25, 0.2), 1.2)
    vieleck(cr, [(17, 3), (25, 5), (17, 7)])
    fuelle(cr, (0.15, 0.35, 0.8))
    balken(cr, (3, 3), (27, 27), (0.85, 0.1, 0.05), 3)


# --- status board and panels --------------------------------------------------------------

def mondlicht(stil, farbe):
    """Night shows boards only half darkened, so the numbers on them stay readable."""
    if not stil.nacht:
        return farbe
    dunkel = stil.t(farbe)
    return tuple(0.5 * a + 0.5 * b for a, b in zip(farbe, dunkel))


def holzmaserung(cr, stil, breite, hoehe, seed, grund=(0.72, 0.55, 0.34)):
    cr.rectangle(0, 0, breite, hoehe)
    fuelle(cr, mondlicht(stil, grund))
    rng = zufall(seed)
    for i in range(int(hoehe / 3)):
        y = i * 3 + rng.uniform(0, 2)
        cr.move_to(0, y)
        for x in range(0, breite + 10, 10):
            cr.line_to(x, y + math.sin(x * 0.05 + i) * 1.2)
        umrande(cr, mondlicht(stil, aufhellen(grund, rng.uniform(-0.2, 0.1))), rng.uniform(0.5, 1.4), 0.6)


@bild('Brett.bmp', 100, 100)
def brett(cr, stil, k):
    """The status board's wood, tiled every 100 pixels; no magenta anywhere."""
    holzmaserung(cr, stil, 100, 100, 'Brett')
    for y in (0, 50):
        cr.rectangle(0, y, 100, 1.5)
        fuelle(cr, stil.t((0.45, 0.3, 0.16)))
    for x, y in ((4, 6), (96, 6), (4, 56), (96, 56)):
        kreis(cr, x, y, 1.6)
        fuelle(cr, stil.t((0.35, 0.33, 0.3)))
    if stil.winter:
        cr.rectangle(0, 0, 100, 3)
        fuelle(cr, (0.95, 0.97, 1.0))


@bild('MenuHaupt.bmp', 96, 96, ort='A')
def menu_haupt(cr, stil, k):
    """Panel background: parchment, tiled on a 96-pixel grid."""
    cr.rectangle(0, 0, 96, 96)
    fuelle(cr, (0.90, 0.84, 0.68))
    rng = zufall('MenuHaupt')
    for _ in range(60):
        x, y = rng.uniform(0, 96), rng.uniform(0, 96)
        for dx in (-96, 0, 96):
            for dy in (-96, 0, 96):
                kreis(cr, x + dx, y + dy, rng.uniform(2, 7))
        fuelle(cr, aufhellen((0.90, 0.84, 0.68), rng.uniform(-0.06, 0.05)), 0.5)


@bild('MenuVert.bmp', 4, 96, ort='A')
def menu_vert(cr, stil, k):
    cr.set_source(verlauf(0, 0, 4, 0, (0.55, 0.4, 0.22), (0.35, 0.22, 0.1)))
    cr.paint()


@bild('MenuHoriz.bmp', 96, 4, ort='A')
def menu_horiz(cr, stil, k):
    cr.set_source(verlauf(0, 0, 0, 4, (0.55, 0.4, 0.22), (0.35, 0.22, 0.1)))
    cr.paint()


@bild('MenuAus.bmp', 10, 10, ort='A')
def menu_aus(cr, stil, k):
    cr.rectangle(0, 0, 10, 10)
    fuelle(cr, (0.75, 0.15, 0.1))
    cr.rectangle(0.5, 0.5, 9, 9)
    umrande(cr, (0.4, 0.05, 0.03), 1)
    balken(cr, (2.8, 2.8), (7.2, 7.2), (1, 1, 1), 1.6)
    balken(cr, (7.2, 2.8), (2.8, 7.2), (1, 1, 1), 1.6)


def knopf(cr, breite=40, hoehe=40, farbe=(0.93, 0.86, 0.68)):
    """The common frame of every menu button: a bevelled wooden edge around a plate."""
    cr.rectangle(0, 0, breite, hoehe)
    fuelle(cr, (0.42, 0.27, 0.12))
    vieleck(cr, [(0, 0), (breite, 0), (breite - 3, 3), (3, 3), (3, hoehe - 3), (0, hoehe)])
    fuelle(cr, (0.66, 0.48, 0.26))
    cr.rectangle(3, 3, breite - 6, hoehe - 6)
    cr.set_source(verlauf(0, 3, 0, hoehe - 3, aufhellen(farbe, 0.25), farbe))
    cr.fill()


def knopf_bild(name, zeichne, ort='A', breite=40, hoehe=40):
    def f(cr, stil, k):
        knopf(cr, breite, hoehe)
        cr.save()
        cr.rectangle(3, 3, breite - 6, hoehe - 6)
        cr.clip()
        zeichne(cr, stil)
        cr.restore()
    bild(name, breite, hoehe, ort=ort)(f)


def sichtbarer_teil(flaeche, breite, hoehe, x0=0):
    """The rectangle of the frame at x0 that holds the picture's solid pixels."""
    a = pixel(flaeche)[:hoehe, x0:x0 + breite, 3]
    zeilen, spalten = np.nonzero(a.max(axis=1) > 150)[0], np.nonzero(a.max(axis=0) > 150)[0]
    if not len(zeilen):
        return (x0, 0, breite, hoehe)
    return (x0 + int(spalten[0]), int(zeilen[0]), int(spalten[-1] - spalten[0] + 1), int(zeilen[-1] - zeilen[0] + 1))


def gebaeude_knopf(name, bildname, rahmen=None, ort='A'):
    """A catalogue button showing the building's own picture, scaled to fit."""
    def zeichne(cr, stil):
        eintrag, flaeche = bild_von(bildname, stil)
        quelle = rahmen or sichtbarer_teil(flaeche, eintrag.breite, eintrag.hoehe)
        klebe_skaliert(cr, flaeche, quelle, 4, 4, 32, 32)
    knopf_bild(name, zeichne, ort)


for _knopf, _bild in (('MenuZeitkr', 'Zeitkraftwerk.png'), ('MenuKohle', 'Kohlekraftwerk.png'),
                      ('MenuAKW', 'Atomkraftwerk.png'), ('MenuMineKlein', 'BergwerkKlein.png'),
                      ('MenuMineMittel', 'BergwerkMittel.png'), ('MenuMineGross', 'BergwerkGross.png'),
                      ('MenuBohr', 'Bohrturm.png'), ('MenuEisen', 'Eisenhuette.png'), ('MenuMunz', 'Munzprag.png'),
                      ('MenuStahl', 'Stahlwerk.png'), ('MenuFabrik', 'Fabrik.png'), ('MenuHolzf', 'Holzfaeller.png'),
                      ('MenuSaege', 'Saegewerk.png'), ('MenuStein', 'Steinmetz.png'), ('MenuBahn', 'Bahnhof.png'),
                      ('MenuAufzug', 'Aufzug.png'), ('MenuHafen', 'Luftschiffhafen.png'), ('MenuHQ', 'HauptQ.png'),
                      ('MenuGeoFr', 'Geoforscher.png'), ('MenuKloster', 'Zeitkloster.png'),
                      ('MenuKaserne', 'Kaserne.png'), ('MenuKatapult', 'Katapult.png'), ('MenuDorf', 'Dorf.png'),
                      ('MenuFarm', 'Bauernhof.png'), ('MenuBack', 'Backerei.png')):
    gebaeude_knopf(_knopf + '.bmp', _bild)


def pfeil(cr, x, y, winkel, laenge, farbe, breite=5):
    cr.save()
    cr.translate(x, y)
    cr.rotate(winkel)
    vieleck(cr, [(-laenge / 2, -breite / 2), (laenge / 2 - 7, -breite / 2), (laenge / 2 - 7, -breite - 2),
                 (laenge / 2, 0), (laenge / 2 - 7, breite + 2), (laenge / 2 - 7, breite / 2), (-laenge / 2, breite / 2)])
    cr.restore()
    fuelle(cr, farbe, erhalte=True)
    umrande(cr, aufhellen(farbe, -0.5), 0.8)


def _strasse(cr, stil):
    vieleck(cr, [(6, 30), (26, 10), (34, 18), (14, 38)])
    fuelle(cr, (0.7, 0.6, 0.44))
    cr.move_to(10, 30)
    cr.line_to(29, 11)
    cr.move_to(16, 34)
    cr.line_to(33, 17)
    umrande(cr, (0.5, 0.42, 0.3), 1)
    kreis(cr, 29, 29, 7)
    fuelle(cr, (0.2, 0.65, 0.25))
    balken(cr, (25.5, 29), (28, 32), (1, 1, 1), 2)
    balken(cr, (28, 32), (33, 26), (1, 1, 1), 2)


def _ufer(cr, stil):
    from boden import feld_pfad
    cr.save()
    cr.translate(4, 10)
    cr.scale(0.32, 0.32)
    feld_pfad(cr)
    fuelle(cr, (0.42, 0.68, 0.27))
    cr.restore()
    cr.save()
    cr.translate(18, 14)
    cr.scale(0.2, 0.2)
    feld_pfad(cr)
    fuelle(cr, (0.72, 0.7, 0.66))
    cr.restore()
    pfeil(cr, 26, 28, -math.pi / 4, 16, (0.9, 0.75, 0.2), 3)


def _abriss(cr, stil):
    kasten(cr, Proj(12, 30, 0.5), -0.2, -0.2, 0.5, 0.5, 0, 12, (0.66, 0.36, 0.26))
    balken(cr, (20, 12), (34, 34), (0.45, 0.3, 0.15), 2.5)
    vieleck(cr, [(14, 6), (26, 10), (24, 14), (12, 11)])
    fuelle(cr, (0.5, 0.5, 0.55))


def _kraft(cr, stil):
    vieleck(cr, [(24, 4), (10, 22), (19, 22), (15, 36), (31, 16), (22, 16)])
    fuelle(cr, (1.0, 0.85, 0.15), erhalte=True)
    umrande(cr, (0.5, 0.35, 0.0), 1)


def _baumat(cr, stil):
    ware_bei(cr, 2, 4, 10, 24)
    ware_bei(cr, 15, 14, 12, 24)


def _montan(cr, stil):
    balken(cr, (8, 34), (30, 8), (0.45, 0.3, 0.15), 3)
    cr.move_to(16, 8)
    cr.curve_to(24, 4, 34, 8, 36, 16)
    cr.curve_to(32, 12, 26, 10, 20, 12)
    cr.close_path()
    fuelle(cr, (0.55, 0.56, 0.6))
    ware_bei(cr, 3, 4, 18, 18)


def _industrie(cr, stil):
    vieleck(cr, [(4, 36), (4, 20), (12, 14), (12, 20), (20, 14), (20, 20), (28, 14), (28, 36)])
    fuelle(cr, (0.66, 0.36, 0.26))
    cr.rectangle(29, 8, 6, 28)
    fuelle(cr, (0.5, 0.3, 0.2))
    for x in (8, 16, 24):
        cr.rectangle(x - 2, 26, 4, 5)
        fuelle(cr, (0.95, 0.85, 0.4))
    kreis(cr, 32, 6, 3)
    fuelle(cr, (0.7, 0.7, 0.7), 0.8)


def _agrar(cr, stil):
    ware_bei(cr, 10, 2, 4, 30)
    ware_bei(cr, 9, 14, 16, 22)


def _infra(cr, stil):
    eintrag, flaeche = bild_von('Zug.png', stil)
    klebe_skaliert(cr, flaeche, sichtbarer_teil(flaeche, 80, 60, 80), 4, 4, 32, 32)


def _divers(cr, stil):
    zahnrad(cr, 14, 16, 8, 0.2, (0.55, 0.57, 0.62))
    zahnrad(cr, 26, 26, 6, 0.5, (0.75, 0.6, 0.2))


def _zurueck(cr, stil):
    pfeil(cr, 20, 20, math.pi, 28, (0.3, 0.55, 0.85), 7)


def _bruecke(cr, stil):
    eintrag, flaeche = bild_von('BahnNS.bmp', stil)
    klebe_skaliert(cr, flaeche, (0, 0, 100, 100), 3, 3, 34, 34)


def _trans(cr, stil):
    ware_bei(cr, 3, 3, 5, 18)
    ware_bei(cr, 15, 19, 17, 18)
    pfeil(cr, 22, 12, 0, 16, (0.2, 0.65, 0.25), 3)
    pfeil(cr, 18, 30, math.pi, 16, (0.85, 0.3, 0.15), 3)


def _richtung(winkel):
    return lambda cr, stil: pfeil(cr, 20, 20, winkel, 28, (0.9, 0.72, 0.15), 7)


def _zeit(auf):
    def zeichne(cr, stil):
        ware_bei(cr, 16, 4, 6, 28)
        pfeil(cr, 31, 20, -math.pi / 2 if auf else math.pi / 2, 22, (0.2, 0.65, 0.25) if auf else (0.85, 0.25, 0.1), 4)
    return zeichne


def _ware(g):
    return lambda cr, stil: ware_bei(cr, g, 5, 5, 30)


def _holzbrett(cr, stil):
    ware_bei(cr, 1, 2, 4, 22)
    ware_bei(cr, 1, 2, 14, 22)
    ware_bei(cr, 2, 17, 10, 20)
    text(cr, '2:1', 21, 36, 8, (0.3, 0.2, 0.1), mitte=True)


def _einheit(name):
    def zeichne(cr, stil):
        from strategie import einheit
        einheit(cr, name, 25, 27, 0.9)
    return zeichne


for _name, _zeichne in (('MenuTsteStrabauJa', _strasse), ('MenuUfer', _ufer), ('MenuAbriss', _abriss),
                        ('MenuKraft', _kraft), ('MenuBaumat', _baumat), ('MenuMontan', _montan),
                        ('MenuIndustrie', _industrie), ('MenuAgrar', _agrar), ('MenuInfra', _infra),
                        ('MenuDivers', _divers), ('MenuZuruck', _zurueck), ('MenuBruecke', _bruecke),
                        ('MenuTrans', _trans), ('MenuNord', _richtung(-3 * math.pi / 4)),
                        ('MenuOst', _richtung(-math.pi / 4)), ('MenuSued', _richtung(math.pi / 4)),
                        ('MenuWest', _richtung(3 * math.pi / 4)), ('MenuZeitAuf', _zeit(True)),
                        ('MenuZeitAb', _zeit(False)), ('MenuMunition', _ware(18)), ('MenuWaffen', _ware(17)),
                        ('MenuHolzBrett', _holzbrett)):
    knopf_bild(_name + '.bmp', _zeichne)

for _name, _einh in (('MenuArtillerie', 'Artillerie'), ('MenuPanzer', 'Panzer'), ('MenuInfant', 'Infanterist')):
    knopf_bild(_name + '.bmp', _einheit(_einh), breite=50, hoehe=50)


# The main menu's four buttons come with each pack.
def _bau(cr, stil):
    balken(cr, (8, 34), (26, 12), stil.t((0.5, 0.33, 0.15)), 3)
    cr.rectangle(19, 5, 16, 9)
    fuelle(cr, stil.t((0.5, 0.5, 0.55)))
    ware_bei(cr, 15, 4, 16, 18)


def _anaus(cr, stil):
    kreis(cr, 20, 21, 12)
    fuelle(cr, stil.t((0.2, 0.65, 0.25)))
    cr.arc(20, 22, 7, -math.pi / 2 + 0.6, 3 * math.pi / 2 - 0.6)
    umrande(cr, (1, 1, 1), 2.5)
    balken(cr, (20, 12), (20, 21), (1, 1, 1), 2.5)


def _strat(cr, stil):
    cr.rectangle(5, 7, 30, 26)
    fuelle(cr, stil.t((0.9, 0.82, 0.6)))
    for x, y, r in ((12, 14, 5), (24, 22, 7), (14, 26, 4)):
        kreis(cr, x, y, r)
        fuelle(cr, stil.t((0.45, 0.65, 0.3)))
    vieleck(cr, [(28, 9), (36, 11), (28, 14)])
    fuelle(cr, stil.t((0.8, 0.15, 0.1)))
    balken(cr, (28, 9), (28, 20), (0.2, 0.15, 0.1), 1)


def _speichern(cr, stil):
    cr.rectangle(7, 7, 26, 26)
    fuelle(cr, stil.t((0.2, 0.3, 0.6)))
    cr.rectangle(11, 7, 16, 10)
    fuelle(cr, stil.t((0.85, 0.85, 0.88)))
    cr.rectangle(22, 9, 3, 6)
    fuelle(cr, stil.t((0.2, 0.3, 0.6)))
    cr.rectangle(10, 21, 20, 12)
    fuelle(cr, stil.t((0.95, 0.95, 0.95)))


for _name, _zeichne in (('MenuBau', _bau), ('MenuAnAus', _anaus), ('MenuStrat', _strat),
                        ('MenuSpeichern', _speichern)):
    knopf_bild(_name + '.bmp', _zeichne, ort='P')


@bild('MenuLager.bmp', 40, 40, ort='A')
def menu_lager(cr, stil, k):
    """The frame of a goods cell; the icon sits at +5, +5."""
    cr.rectangle(0, 0, 40, 40)
    fuelle(cr, (0.45, 0.3, 0.15))
    cr.rectangle(2, 2, 36, 36)
    fuelle(cr, (0.96, 0.92, 0.8))
    cr.rectangle(4, 4, 32, 32)
    umrande(cr, (0.75, 0.62, 0.42), 1)


@bild('MenuSchlacht.bmp', 36, 20, ort='A')
def menu_schlacht(cr, stil, k):
    """The small plate under a number."""
    cr.rectangle(0, 0, 36, 20)
    fuelle(cr, (0.45, 0.3, 0.15))
    cr.rectangle(1.5, 1.5, 33, 17)
    fuelle(cr, (0.98, 0.95, 0.86))


@bild('LagerBefehl.png', 11, 20, 5, ort='A')
def lager_befehl(cr, stil, k):
    """Transport modes: 0 always import, 1 import as needed, 2 ignore, 3 export as
    needed, 4 always export."""
    farbe = [(0.15, 0.6, 0.2), (0.45, 0.75, 0.3), (0.55, 0.55, 0.55), (0.9, 0.55, 0.2), (0.85, 0.2, 0.1)][k]
    cr.rectangle(0.5, 0.5, 10, 19)
    fuelle(cr, (1, 1, 1), 0.85)
    umrande_f = aufhellen(farbe, -0.4)
    if k == 2:
        cr.rectangle(2, 9, 7, 2.5)
        fuelle(cr, farbe)
        return
    runter = k < 2
    for i in range(2 if k in (0, 4) else 1):
        y = (4 + 7 * i) if k in (0, 4) else 7
        if runter:
            vieleck(cr, [(1.5, y), (9.5, y), (5.5, y + 6)])
        else:
            vieleck(cr, [(1.5, y + 6), (9.5, y + 6), (5.5, y)])
        fuelle(cr, farbe, erhalte=True)
        umrande(cr, umrande_f, 0.6)


@bild('Treibstoff.png', 47, 79, 2, ort='A')
def treibstoff(cr, stil, k):
    """The airship's fuel gauge: left half empty, right half full."""
    cr.rectangle(8, 4, 31, 71)
    cr.set_source(verlauf(8, 0, 39, 0, (0.6, 0.62, 0.66), (0.85, 0.87, 0.9), (0.45, 0.47, 0.52)))
    cr.fill()
    cr.rectangle(13, 9, 21, 61)
    fuelle(cr, (0.12, 0.13, 0.16))
    if k:
        cr.rectangle(13, 9, 21, 61)
        cr.set_source(verlauf(13, 0, 34, 0, (0.95, 0.6, 0.15), (1.0, 0.85, 0.3), (0.8, 0.45, 0.1)))
        cr.fill()
    for i in range(6):
        y = 9 + i * 12
        cr.move_to(13, y)
        cr.line_to(19, y)
    umrande(cr, (0.9, 0.9, 0.9), 1)
    cr.rectangle(8, 4, 31, 71)
    umrande(cr, (0.25, 0.25, 0.28), 1.5)
    text(cr, 'F' if k else 'E', 23.5, 78, 7, (0.2, 0.2, 0.2), mitte=True)


@bild('Pflanze.png', 33, 50, 3, ort='A')
def pflanze(cr, stil, k):
    """Soil quality: 0 a withered plant, 1 a normal one, 2 a lush one."""
    ellipse(cr, 16.5, 45, 13, 4)
    fuelle(cr, (0.45, 0.3, 0.16))
    farbe = [(0.6, 0.55, 0.2), (0.35, 0.62, 0.22), (0.2, 0.7, 0.2)][k]
    hoehe = [22, 30, 38][k]
    balken(cr, (16.5, 45), (16.5 + (4 if k == 0 else 0), 45 - hoehe), aufhellen(farbe, -0.2), 1.8)
    for i in range(2 + 2 * k):
        y = 42 - (i + 1) * hoehe / (3 + 2 * k)
        s = 1 if i % 2 else -1
        haengen = 6 if k == 0 else -2
        ellipse(cr, 16.5 + s * 6, y + haengen * 0.4, 6, 2.5, s * (0.5 if k == 0 else -0.4))
        fuelle(cr, farbe)
    if k == 2:
        for dx in (-3, 3):
            kreis(cr, 16.5 + dx, 45 - hoehe - 2, 2.5)
            fuelle(cr, (0.95, 0.8, 0.2))


@bild('Pfeile.png', 27, 30, 4, ort='A')
def pfeile(cr, stil, k):
    """Arrow buttons: -10, +10, -1, +1."""
    knopf(cr, 27, 30)
    links = k in (0, 2)
    doppelt = k in (0, 1)
    farbe = (0.2, 0.6, 0.25) if not links else (0.8, 0.3, 0.12)
    for i in range(2 if doppelt else 1):
        x = 13.5 + (i * 6 - 3 if doppelt else 0)
        if links:
            vieleck(cr, [(x + 4, 8), (x + 4, 22), (x - 4, 15)])
        else:
            vieleck(cr, [(x - 4, 8), (x - 4, 22), (x + 4, 15)])
        fuelle(cr, farbe)


@bild('Geomenu.png', 290, 200, ort='A')
def geomenu(cr, stil, k):
    """The geologist's panel: a bar place for each raw material in each stratum, the oil
    column, and room for the soil-quality plant; the bottom-right corner stays clear for
    the close box."""
    cr.rectangle(0, 0, 290, 200)
    fuelle(cr, (0.90, 0.84, 0.68))
    # strata behind the grid
    for s, farbe in enumerate(((0.55, 0.42, 0.26), (0.48, 0.38, 0.3), (0.42, 0.38, 0.36))):
        cr.rectangle(70, 48 + 41 * s, 172, 24)
        fuelle(cr, farbe, 0.35)
    namen = ['oben', 'Mitte', 'unten']
    for s in range(3):
        text(cr, namen[s], 22, 64 + 41 * s, 11, (0.3, 0.2, 0.1))
    for c, g in enumerate((3, 5, 15, 8, 12, 13)):
        x = 78 + 30 * c
        ware_bei(cr, g, x - 5, 18, 25)
        for s in range(3):
            cr.rectangle(x - 0.5, 51.5 + 41 * s, 16, 16)
            fuelle(cr, (0.98, 0.96, 0.9))
            cr.rectangle(x - 0.5, 51.5 + 41 * s, 16, 16)
            umrande(cr, (0.35, 0.25, 0.15), 1)
    # the oil column, only the bottom stratum
    ware_bei(cr, 11, 254, 140, 22)
    cr.rectangle(258.5, 171.5, 16, 16)
    fuelle(cr, (0.98, 0.96, 0.9))
    cr.rectangle(258.5, 171.5, 16, 16)
    umrande(cr, (0.35, 0.25, 0.15), 1)
    text(cr, 'Bodenschichten', 70, 14, 11, (0.3, 0.2, 0.1))
    text(cr, 'Boden', 52, 178, 10, (0.3, 0.2, 0.1), fett=False)
    cr.rectangle(0.5, 0.5, 289, 199)
    umrande(cr, (0.45, 0.3, 0.15), 1)
    cr.set_operator(cairo.OPERATOR_CLEAR)
    cr.rectangle(274, 189, 16, 11)
    cr.fill()
    cr.set_operator(cairo.OPERATOR_OVER)


@bild('Icon.bmp', 32, 32, ort='A')
def icon(cr, stil, k):
    """The window icon: a floating island with a house under a blue sky."""
    cr.set_source(verlauf(0, 0, 0, 32, (0.35, 0.6, 0.92), (0.7, 0.85, 0.98)))
    cr.paint()
    vieleck(cr, [(3, 17), (16, 12), (29, 17), (20, 30), (14, 31)])
    fuelle(cr, (0.5, 0.35, 0.2))
    vieleck(cr, [(2, 17), (16, 11), (30, 17), (16, 22)])
    fuelle(cr, (0.42, 0.68, 0.27))
    P = Proj(14, 17, 0.22)
    kasten(cr, P, -0.3, -0.3, 0.3, 0.3, 0, 14, (0.93, 0.87, 0.73), oben=False)
    from leinwand import dach_sattel
    dach_sattel(cr, P, -0.3, -0.3, 0.3, 0.3, 14, 12, (0.74, 0.24, 0.16), 'u')
