# The strategy screen: the map of the 18 provinces, its icons, flags and units, and the
# two end screens.
import math

import cairo
import numpy as np

from leinwand import (bild, Proj, vieleck, fuelle, umrande, verlauf, kreis, ellipse, kugel, aufhellen, zufall,
                      kasten, text)
from boden import als_flaeche, periodisches_rauschen
from bauteile import balken, fahne

# The provinces: position on the 640 x 480 map, and neighbours.
PROVINZEN = [(77, 94), (155, 79), (323, 84), (237, 177), (461, 57), (436, 147), (365, 187), (194, 225), (564, 141),
             (495, 190), (333, 267), (140, 288), (240, 274), (480, 298), (455, 351), (385, 390), (524, 366), (59, 315)]
NACHBARN = [(1,), (0, 2, 3), (1, 3, 4, 5), (1, 6, 7), (2, 5, 8), (2, 4, 6, 8, 9), (3, 5, 9, 10), (3, 11, 12),
            (4, 5, 9), (5, 6, 8, 13), (6, 12, 13), (7, 12, 17), (7, 10, 11), (9, 10, 14), (13, 15, 16), (14,), (14,),
            (11,)]


def landkarte(stil):
    """The map as an RGB array: a continent of provinces around their towns, in the sky."""
    h, w = 480, 640
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    punkte = np.array(PROVINZEN, np.float32)
    abstand = np.stack([np.hypot(x - px, y - py) for px, py in punkte])
    naechste = np.argmin(abstand, axis=0)
    kleinste = np.min(abstand, axis=0)
    # the coast: within reach of a town, frayed by noise
    rauschen = np.tile(periodisches_rauschen(256, 3, 12), (2, 3))[:h, :w]
    land = kleinste < 62 + 14 * rauschen
    # a border where the nearest town changes
    grenze = np.zeros((h, w), bool)
    grenze[:, 1:] |= naechste[:, 1:] != naechste[:, :-1]
    grenze[1:, :] |= naechste[1:, :] != naechste[:-1, :]
    kueste = np.zeros((h, w), bool)
    kueste[:, 1:] |= land[:, 1:] != land[:, :-1]
    kueste[1:, :] |= land[1:, :] != land[:-1, :]
    himmel = np.array(stil('himmel_unten')) * 0.75 + np.array(stil('himmel_oben')) * 0.25
    rgb = np.empty((h, w, 3), np.float32)
    rgb[:] = himmel
    rgb *= (1 + 0.05 * rauschen)[..., None]
    rng = np.random.RandomState(5)
    grundfarbe = np.array(stil('gras')) * 0.55 + np.array(stil.t((0.85, 0.78, 0.55))) * 0.45
    tonung = np.array([grundfarbe * rng.uniform(0.88, 1.08) for _ in PROVINZEN])
    landfarbe = tonung[naechste] * (1 + 0.06 * rauschen)[..., None]
    # relief: lighter toward the upper left of each province's hills
    relief = np.tile(periodisches_rauschen(256, 9, 20, 0.7), (2, 3))[:h, :w]
    landfarbe *= (1 + 0.07 * relief)[..., None]
    rgb[land] = landfarbe[land]
    rgb[land & grenze] = rgb[land & grenze] * 0.55
    rgb[kueste] = np.array(stil('erde_dunkel'))
    # the island's underside hanging into the sky below the coast
    unter = np.zeros((h, w), bool)
    for d in range(1, 14):
        unter[d:, :] |= land[:-d, :]
    unter &= ~land
    rgb[unter] = np.array(stil('erde')) * 0.8
    return np.clip(rgb, 0, 1)


@bild('StratKarte.bmp', 640, 480)
def strat_karte(cr, stil, k):
    rgb = landkarte(stil)
    cr.set_source_surface(als_flaeche(np.dstack([rgb, np.ones(rgb.shape[:2])])), 0, 0)
    cr.paint()
    # roads between neighbouring provinces
    cr.set_dash([5, 3])
    for i, nachbarn in enumerate(NACHBARN):
        for j in nachbarn:
            if j > i:
                cr.move_to(*PROVINZEN[i])
                cr.line_to(*PROVINZEN[j])
    umrande(cr, stil.t((0.45, 0.3, 0.15)), 1.6, 0.8)
    cr.set_dash([])
    # a town at each province's place
    for i, (x, y) in enumerate(PROVINZEN):
        kreis(cr, x, y, 7)
        fuelle(cr, stil.t((0.95, 0.9, 0.75)))
        kreis(cr, x, y, 7)
        umrande(cr, stil.t((0.35, 0.22, 0.1)), 1.5)
        for dx in (-3, 0, 3):
            cr.rectangle(x + dx - 1.3, y - 2 - (dx == 0) * 2, 2.6, 5 + (dx == 0) * 2)
        fuelle(cr, stil('dach_rot') if not stil.winter else stil.t((0.6, 0.3, 0.25)))
    # compass rose in the free corner at the bottom right
    x, y = 600, 300
    for i in range(4):
        a = i * math.pi / 2
        vieleck(cr, [(x, y), (x + math.cos(a + 0.3) * 8, y + math.sin(a + 0.3) * 8),
                     (x + math.cos(a) * 22, y + math.sin(a) * 22), (x + math.cos(a - 0.3) * 8, y + math.sin(a - 0.3) * 8)])
        fuelle(cr, stil.t((0.45, 0.3, 0.15)) if i % 2 else stil.t((0.8, 0.65, 0.35)))
    text(cr, 'N', x, y - 26, 12, stil.t((0.35, 0.22, 0.1)), mitte=True)
    cr.rectangle(1.5, 1.5, 637, 477)
    umrande(cr, stil.t((0.4, 0.27, 0.12)), 3)


@bild('StratFahne.bmp', 27, 30, 3, ort='A')
def strat_fahne(cr, stil, k):
    """A province's flag: 0 enemy, 1 neutral, 2 the player's."""
    farbe = [(0.85, 0.12, 0.08), (0.85, 0.85, 0.82), (0.12, 0.35, 0.85)][k]
    cr.rectangle(0, 0, 2.5, 30)
    fuelle(cr, (0.35, 0.25, 0.15))
    cr.move_to(2.5, 2)
    cr.curve_to(10, 0, 16, 5, 26, 3)
    cr.line_to(26, 17)
    cr.curve_to(16, 19, 10, 14, 2.5, 16)
    cr.close_path()
    fuelle(cr, farbe)
    cr.move_to(2.5, 2)
    cr.curve_to(10, 0, 16, 5, 26, 3)
    cr.line_to(26, 17)
    cr.curve_to(16, 19, 10, 14, 2.5, 16)
    umrande(cr, aufhellen(farbe, -0.5), 1)
    kreis(cr, 14, 9.5, 3)
    fuelle(cr, (1.0, 0.85, 0.2) if k != 1 else (0.5, 0.5, 0.5))


def einheit(cr, art, x, y, m=1.0):
    """A unit standing on (x, y): Artillerie, Panzer or Infanterist."""
    cr.save()
    cr.translate(x, y)
    cr.scale(m, m)
    oliv, dunkel = (0.38, 0.45, 0.25), (0.22, 0.26, 0.15)
    if art == 'Artillerie':
        balken(cr, (-4, -6), (18, -16), dunkel, 3.5)
        vieleck(cr, [(-14, 2), (-8, -10), (6, -10), (10, 2)])
        fuelle(cr, oliv)
        for dx in (-9, 5):
            kreis(cr, dx, 2, 6)
            fuelle(cr, (0.3, 0.22, 0.12))
            kreis(cr, dx, 2, 2)
            fuelle(cr, (0.6, 0.5, 0.3))
        balken(cr, (-14, 0), (-20, 8), dunkel, 2)
    elif art == 'Panzer':
        cr.rectangle(-18, -4, 36, 10)
        fuelle(cr, dunkel)
        for dx in range(-15, 18, 6):
            kreis(cr, dx, 1, 2.8)
            fuelle(cr, (0.15, 0.15, 0.12))
        vieleck(cr, [(-16, -4), (-12, -11), (12, -11), (16, -4)])
        fuelle(cr, oliv)
        ellipse(cr, -1, -14, 8, 5)
        fuelle(cr, aufhellen(oliv, 0.1))
        balken(cr, (5, -15), (22, -17), dunkel, 2.5)
    else:
        for dx in (-9, 0, 9):
            ellipse(cr, dx, -9, 3.5, 6)
            fuelle(cr, oliv)
            kreis(cr, dx, -17, 3)
            fuelle(cr, (0.95, 0.8, 0.6))
            cr.move_to(dx - 3.5, -18)
            cr.arc(dx, -18, 3.6, math.pi, 2 * math.pi)
            fuelle(cr, dunkel)
            balken(cr, (dx - 2, -3), (dx - 2, 2), dunkel, 1.8)
            balken(cr, (dx + 2, -3), (dx + 2, 2), dunkel, 1.8)
            balken(cr, (dx + 4, -4), (dx + 5, -22), (0.3, 0.2, 0.12), 1.2)
    cr.restore()


for _name, _art in (('StratArtillerie.png', 'Artillerie'), ('StratPanzer.png', 'Panzer'),
                    ('StratInfanterist.png', 'Infanterist')):
    bild(_name, 90, 48, ort='A')(lambda cr, stil, k, a=_art: einheit(cr, a, 45, 38, 1.5))


@bild('StratInsel.png', 100, 100, ort='A')
def strat_insel(cr, stil, k):
    """Back to the island: a floating island with a house, and an arrow."""
    from boden import feld_pfad
    cr.save()
    cr.translate(14, 22)
    cr.scale(0.72, 0.5)
    vieleck(cr, [(0, 50), (100, 50), (75, 110), (50, 125), (25, 110)])
    cr.set_source(verlauf(0, 0, 100, 0, (0.6, 0.42, 0.25), (0.4, 0.27, 0.15)))
    cr.fill()
    feld_pfad(cr)
    fuelle(cr, (0.42, 0.68, 0.27))
    cr.restore()
    P = Proj(46, 46, 0.5)
    from leinwand import dach_sattel
    kasten(cr, P, -0.3, -0.3, 0.3, 0.3, 0, 12, (0.93, 0.87, 0.73), oben=False)
    dach_sattel(cr, P, -0.3, -0.3, 0.3, 0.3, 12, 12, (0.74, 0.24, 0.16), 'u')
    from knoepfe import pfeil
    pfeil(cr, 30, 84, math.pi, 40, (0.95, 0.8, 0.2), 8)
    text(cr, 'Insel', 66, 90, 11, (1, 1, 1))


@bild('StratMuni.png', 48, 50, ort='A')
def strat_muni(cr, stil, k):
    from waren import ware_bei
    kreis(cr, 24, 25, 23)
    fuelle(cr, (0.95, 0.9, 0.75), 0.85)
    ware_bei(cr, 18, 6, 7, 36)


@bild('StratWaffe.png', 48, 50, ort='A')
def strat_waffe(cr, stil, k):
    from waren import ware_bei
    kreis(cr, 24, 25, 23)
    fuelle(cr, (0.95, 0.9, 0.75), 0.85)
    ware_bei(cr, 17, 6, 7, 36)


@bild('StratAusbild.bmp', 40, 40, ort='A')
def strat_ausbild(cr, stil, k):
    """Train troops: a soldier with a plus."""
    from knoepfe import knopf
    knopf(cr)
    einheit(cr, 'Infanterist', 17, 34, 0.75)
    kreis(cr, 31, 11, 6)
    fuelle(cr, (0.2, 0.6, 0.25))
    balken(cr, (31, 7.5), (31, 14.5), (1, 1, 1), 2)
    balken(cr, (27.5, 11), (34.5, 11), (1, 1, 1), 2)


def endbild(cr, sieg):
    g = verlauf(0, 0, 0, 480, *(((0.95, 0.7, 0.35), (0.95, 0.85, 0.6), (0.55, 0.75, 0.95)) if sieg else
                                ((0.12, 0.1, 0.14), (0.3, 0.18, 0.16), (0.2, 0.15, 0.15))))
    cr.set_source(g)
    cr.paint()
    if sieg:
        glanz = cairo.RadialGradient(320, 250, 10, 320, 250, 300)
        glanz.add_color_stop_rgba(0, 1, 1, 0.8, 0.8)
        glanz.add_color_stop_rgba(1, 1, 1, 0.8, 0)
        cr.set_source(glanz)
        cr.paint()
    rng = zufall('Ende%d' % sieg)
    for i, (x, y, s) in enumerate(((150, 330, 1.0), (470, 300, 0.8), (320, 380, 1.4))):
        insel(cr, x, y, s, sieg, rng)
    x, y = 320, 380 - 70
    farbe = (0.12, 0.35, 0.85) if sieg else (0.85, 0.12, 0.08)
    class _S:
        nacht = winter = False

        def t(self, f, h=0.0):
            return f
    fahne(cr, x, y, 90, farbe, _S(), 4, 3.0)
    titel = 'Gewonnen!' if sieg else 'Versagt!'
    unter = 'Alle Provinzen geh\u00f6ren dir.' if sieg else 'Der Feind hat alle Provinzen erobert.'
    text(cr, titel, 322, 112, 64, (0.2, 0.12, 0.05) if sieg else (0.05, 0.02, 0.02), mitte=True)
    text(cr, titel, 320, 110, 64, (1.0, 0.85, 0.3) if sieg else (0.8, 0.15, 0.1), mitte=True)
    text(cr, unter, 320, 150, 20, (0.25, 0.15, 0.05) if sieg else (0.85, 0.8, 0.75), mitte=True)


def insel(cr, x, y, s, hell, rng):
    vieleck(cr, [(x - 80 * s, y), (x + 80 * s, y), (x + 45 * s, y + 40 * s), (x + 10 * s, y + 75 * s),
                 (x - 20 * s, y + 55 * s), (x - 55 * s, y + 30 * s)])
    cr.set_source(verlauf(x - 80 * s, 0, x + 80 * s, 0, (0.6, 0.42, 0.25), (0.35, 0.22, 0.12)))
    cr.fill()
    ellipse(cr, x, y, 82 * s, 16 * s)
    fuelle(cr, (0.42, 0.68, 0.27) if hell else (0.25, 0.3, 0.22))
    for _ in range(4):
        tx = x + rng.uniform(-55, 55) * s
        balken(cr, (tx, y + 2 * s), (tx, y - 14 * s), (0.4, 0.28, 0.15), 2 * s)
        kugel(cr, tx, y - 18 * s, 8 * s, (0.22, 0.5, 0.18) if hell else (0.2, 0.22, 0.16))


@bild('Gewonnen.bmp', 640, 480, ort='A')
def gewonnen(cr, stil, k):
    endbild(cr, True)


@bild('Versagt.bmp', 640, 480, ort='A')
def versagt(cr, stil, k):
    endbild(cr, False)
    rng = zufall('Rauch')
    for _ in range(40):
        x, y, r = rng.uniform(0, 640), rng.uniform(220, 480), rng.uniform(20, 60)
        g = cairo.RadialGradient(x, y, 0, x, y, r)
        g.add_color_stop_rgba(0, 0.3, 0.27, 0.27, 0.35)
        g.add_color_stop_rgba(1, 0.3, 0.27, 0.27, 0)
        kreis(cr, x, y, r)
        cr.set_source(g)
        cr.fill()
