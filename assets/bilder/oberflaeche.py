# The game's panels and icons: work states, warning signs, the status board, the menu
# panel pieces and the small pictures of the transport, mine and geologist panels.
import math

import cairo

from leinwand import (bild, Proj, vieleck, fuelle, umrande, verlauf, kreis, ellipse, aufhellen, zufall, kasten,
                      text, hartes_alpha)
from bauteile import balken, baumstamm, zahnrad
from waren import ware_bei, _TAGSTIL
from knoepfe import knopf


# --- work states and warning signs ------------------------------------------------------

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


@bild('Warnung.png', 40, 40, 10, ort='A', danach=hartes_alpha)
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


@bild('Bau.png', 30, 30, ort='A', danach=hartes_alpha)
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


@bild('KeinHQ.png', 30, 30, ort='A', danach=hartes_alpha)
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
