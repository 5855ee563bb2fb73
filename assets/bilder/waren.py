# The goods icons, 30 x 30 each, in the order of the goods; drawn by every picture that
# shows a good (status board, cost label, menus, geologist's panel).
import math

import cairo

from leinwand import (bild, Proj, vieleck, fuelle, umrande, verlauf, kreis, ellipse, kugel, aufhellen, zufall,
                      kasten, zylinder, text, TAG, hartes_alpha)
from bauteile import balken, baumstamm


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
        # three sawn boards: bright cut faces, dark edges and outlines against the board
        for i in range(3):
            o = 5 * i
            vieleck(cr, [(2, 21 - o), (19, 10 - o), (27, 14 - o), (10, 25 - o)])
            fuelle(cr, (0.99, 0.86, 0.55))
            vieleck(cr, [(2, 21 - o), (10, 25 - o), (10, 28 - o), (2, 24 - o)])
            fuelle(cr, (0.62, 0.36, 0.14))
            vieleck(cr, [(10, 25 - o), (27, 14 - o), (27, 17 - o), (10, 28 - o)])
            fuelle(cr, (0.45, 0.25, 0.1))
            cr.move_to(6, 21 - o)
            cr.line_to(21, 12 - o)
            umrande(cr, (0.78, 0.56, 0.28), 0.8)
            vieleck(cr, [(2, 21 - o), (19, 10 - o), (27, 14 - o), (27, 17 - o), (10, 28 - o), (2, 24 - o)])
            umrande(cr, KANTE, 1.0)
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
        # shining nuggets: bright yellow gold shading to orange, with sparkles
        for x, y, r in ((10, 20, 7), (20, 19, 6.5), (15, 12, 6)):
            punkte = [(x + math.cos(a) * r * rng.uniform(0.8, 1.05), y + math.sin(a) * r * rng.uniform(0.7, 0.9))
                      for a in (i * 2 * math.pi / 8 for i in range(8))]
            vieleck(cr, punkte)
            g2 = cairo.LinearGradient(x - r, y - r, x + r, y + r)
            g2.add_color_stop_rgb(0, 1.0, 0.98, 0.62)
            g2.add_color_stop_rgb(0.45, 1.0, 0.82, 0.08)
            g2.add_color_stop_rgb(1, 0.82, 0.48, 0.02)
            cr.set_source(g2)
            cr.fill_preserve()
            umrande(cr, (0.5, 0.28, 0.02), 1.0)
        for x, y, r in ((8, 17, 3), (17, 9, 3.5), (22, 17, 2.5)):
            vieleck(cr, [(x - r, y), (x - r * 0.2, y - r * 0.2), (x, y - r), (x + r * 0.2, y - r * 0.2), (x + r, y),
                         (x + r * 0.2, y + r * 0.2), (x, y + r), (x - r * 0.2, y + r * 0.2)])
            fuelle(cr, (1, 1, 0.92))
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
        # a black steel drum with ribs and its bung, a yellow label with an oil drop
        zylinder(cr, 15, 27, 9, 20, (0.2, 0.2, 0.22), (0.3, 0.3, 0.33))
        for y in (12, 21):
            cr.rectangle(6, y, 18, 1.6)
            fuelle(cr, (0.45, 0.45, 0.48))
        kreis(cr, 18, 7, 1.6)
        fuelle(cr, (0.55, 0.55, 0.58))
        cr.rectangle(9, 14, 12, 6)
        fuelle(cr, (0.98, 0.8, 0.1))
        cr.move_to(15, 14.5)
        cr.curve_to(17, 17, 17.5, 19.5, 15, 19.5)
        cr.curve_to(12.5, 19.5, 13, 17, 15, 14.5)
        fuelle(cr, (0.08, 0.07, 0.06))
        kreis(cr, 15, 17, 9.5)
        cr.new_path()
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
@bild('BauKosten.png', 15, 15, 4, ort='A', danach=hartes_alpha)
def baukosten(cr, stil, k):
    ware_bei(cr, [6, 1, 2, 15][k], 0, 0, 15)
