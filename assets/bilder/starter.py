# The two loose pictures: the launcher's start screen "FE.bmp", which carries the look of
# every control at its place, and the loading screen "Lade.bmp".
import math

import cairo

from leinwand import (vieleck, fuelle, umrande, verlauf, kreis, ellipse, zufall, text, bild)
from bauteile import balken
from strategie import insel
from knoepfe import pfeil
from waren import ware_bei

SCHRIFT = 'DejaVu Sans'


def wolke(cr, x, y, s, alpha=0.85):
    cr.push_group()
    for dx, dy, r in ((-30, 4, 16), (-12, -6, 20), (10, -2, 18), (28, 6, 13), (0, 8, 16)):
        kreis(cr, x + dx * s, y + dy * s, r * s)
    cr.set_source_rgb(1, 1, 1)
    cr.fill()
    cr.pop_group_to_source()
    cr.paint_with_alpha(alpha)


def gemaelde(cr, rng):
    """Sky with floating islands, the common ground of both pictures."""
    cr.set_source(verlauf(0, 0, 0, 480, (0.30, 0.55, 0.88), (0.70, 0.85, 0.98)))
    cr.paint()
    for x, y, s in ((90, 200, 1.0), (560, 140, 0.8), (300, 420, 1.3), (610, 440, 0.9), (40, 450, 0.7)):
        wolke(cr, x, y, s, 0.75)
    for x, y, s in ((140, 300, 0.55), (520, 230, 0.45), (420, 440, 0.6)):
        insel(cr, x, y, s, True, rng)


# --- the launcher -----------------------------------------------------------------------

# Every control of the start screen: rectangle, caption inside, icon.
KNOEPFE = [
    # saved-game choice
    (65, 114, 'L\u00f6schen', 'loeschen'), (116, 114, 'Auto', 'auto'), (214, 114, 'Erster', 'anfang'),
    (254, 114, 'Zur\u00fcck', 'zurueck'), (343, 114, 'Vor', 'vor'), (383, 114, 'Letzter', 'ende'),
    (531, 114, 'Start', 'start'), (65, 154, 'Sicher?', 'bestaetigen'),
    # display
    (79, 220, '640', 'aufl1'), (79, 260, '800', 'aufl2'), (79, 300, '1024', 'aufl3'),
    (168, 220, 'Keine', 'alpha0'), (168, 260, 'Etwas', 'alpha1'), (168, 300, 'Voll', 'alpha2'),
    (257, 220, '16 Bit', 'farb16'), (257, 260, '32 Bit', 'farb32'),
    (340, 220, 'Voll', 'vollbild'), (340, 260, 'Fenster', 'fenster'),
    (420, 220, 'Kein', 'himmel0'), (420, 260, 'Einfach', 'himmel1'), (420, 300, 'Sch\u00f6n', 'himmel2'),
    # packs
    (470, 260, 'Tag', 'tag'), (510, 260, 'Nacht', 'nacht'), (550, 260, 'Winter', 'winter'),
    # a new world
    (79, 352, 'Klein', 'karte1'), (79, 392, 'Normal', 'karte2'), (79, 432, 'Gro\u00df', 'karte3'),
    (168, 352, 'Klein', 'insel1'), (168, 392, 'Normal', 'insel2'), (168, 432, 'Gro\u00df', 'insel3'),
    (257, 352, 'Leicht', 'feind1'), (257, 392, 'Normal', 'feind2'), (257, 432, 'Schwer', 'feind3'),
    (339, 352, 'Wenig', 'roh1'), (339, 392, 'Normal', 'roh2'), (339, 432, 'Viel', 'roh3'),
    (598, 437, 'Ende', 'schliessen'),
]

# Headings over the columns: (x centre, y, text)
SPALTEN = [(99, 217, 'Aufl\u00f6sung'), (188, 217, 'Transparenz'), (277, 217, 'Farbtiefe'), (360, 217, 'Anzeige'),
           (440, 217, 'Himmel'), (530, 256, 'Grafikpaket'), (99, 351, 'Welt'), (188, 351, 'Inseln'),
           (277, 351, 'Gegner'), (359, 351, 'Rohstoffe')]

# Panels behind the groups: (x, y, w, h, title)
GRUPPEN = [(55, 99, 530, 97, 'Spielstand'), (55, 199, 410, 142, 'Grafik'), (466, 237, 130, 69, ''),
           (55, 342, 335, 137, 'Neues Spiel')]


def symbol(cr, art, x, y):
    """The icon of a launcher button in its 40 x 40 box at (x, y); the caption sits below."""
    cx, cy = x + 20.5, y + 15
    gruen, rot, blau = (0.2, 0.6, 0.25), (0.8, 0.2, 0.12), (0.2, 0.4, 0.75)
    if art in ('anfang', 'zurueck', 'vor', 'ende'):
        richtung = 1 if art in ('vor', 'ende') else -1
        vieleck(cr, [(cx - 6 * richtung, cy - 7), (cx + 6 * richtung, cy), (cx - 6 * richtung, cy + 7)])
        fuelle(cr, blau)
        if art in ('anfang', 'ende'):
            cr.rectangle(cx + 7 * richtung - 1.5, cy - 7, 3, 14)
            fuelle(cr, blau)
    elif art == 'start':
        vieleck(cr, [(cx - 7, cy - 9), (cx + 9, cy), (cx - 7, cy + 9)])
        fuelle(cr, gruen)
    elif art == 'loeschen':
        balken(cr, (cx - 6, cy - 6), (cx + 6, cy + 6), rot, 3.5)
        balken(cr, (cx + 6, cy - 6), (cx - 6, cy + 6), rot, 3.5)
    elif art == 'bestaetigen':
        balken(cr, (cx - 7, cy), (cx - 2, cy + 6), rot, 3.5)
        balken(cr, (cx - 2, cy + 6), (cx + 8, cy - 7), rot, 3.5)
    elif art == 'auto':
        cr.arc(cx, cy, 7, 0.3, 2 * math.pi - 0.6)
        umrande(cr, gruen, 2.5)
        vieleck(cr, [(cx + 4, cy - 9), (cx + 11, cy - 6), (cx + 5, cy - 1)])
        fuelle(cr, gruen)
    elif art.startswith('aufl'):
        n = int(art[-1])
        w, h = 8 + 4 * n, 6 + 3 * n
        cr.rectangle(cx - w / 2, cy - h / 2, w, h)
        fuelle(cr, (0.25, 0.3, 0.4))
        cr.rectangle(cx - w / 2 + 1.5, cy - h / 2 + 1.5, w - 3, h - 3)
        fuelle(cr, (0.55, 0.75, 0.95))
    elif art.startswith('alpha'):
        n = int(art[-1])
        cr.rectangle(cx - 9, cy - 6, 11, 11)
        fuelle(cr, rot)
        cr.rectangle(cx - 2, cy - 2, 11, 11)
        fuelle(cr, blau, [1.0, 0.75, 0.5][n])
    elif art.startswith('farb'):
        stufen = 4 if art == 'farb16' else 8
        for i in range(stufen):
            cr.rectangle(cx - 10 + i * 20 / stufen, cy - 6, 20 / stufen + 0.3, 12)
            t = i / (stufen - 1)
            fuelle(cr, (1 - t, 0.3 + 0.5 * math.sin(t * math.pi), t))
    elif art in ('vollbild', 'fenster'):
        if art == 'vollbild':
            cr.rectangle(cx - 11, cy - 8, 22, 16)
            fuelle(cr, (0.55, 0.75, 0.95))
            cr.rectangle(cx - 11, cy - 8, 22, 16)
            umrande(cr, (0.25, 0.3, 0.4), 2)
        else:
            cr.rectangle(cx - 8, cy - 6, 16, 12)
            fuelle(cr, (0.55, 0.75, 0.95))
            cr.rectangle(cx - 8, cy - 6, 16, 3)
            fuelle(cr, blau)
            cr.rectangle(cx - 8, cy - 6, 16, 12)
            umrande(cr, (0.25, 0.3, 0.4), 1)
    elif art.startswith('himmel'):
        n = int(art[-1])
        cr.rectangle(cx - 11, cy - 8, 22, 16)
        fuelle(cr, (0.55, 0.75, 0.95) if n else (0.45, 0.45, 0.5))
        for i in range(n):
            wolke(cr, cx - 4 + 8 * i, cy - 1 + 3 * i, 0.22, 1.0)
    elif art == 'tag':
        kreis(cr, cx, cy, 6)
        fuelle(cr, (1.0, 0.8, 0.15))
        for i in range(8):
            a = i * math.pi / 4
            balken(cr, (cx + math.cos(a) * 8, cy + math.sin(a) * 8), (cx + math.cos(a) * 11, cy + math.sin(a) * 11),
                   (1.0, 0.7, 0.1), 1.6)
    elif art == 'nacht':
        kreis(cr, cx, cy, 11)
        fuelle(cr, (0.1, 0.12, 0.3))
        kreis(cr, cx - 1, cy, 7)
        fuelle(cr, (1.0, 0.95, 0.6))
        kreis(cr, cx + 2, cy - 2, 6)
        fuelle(cr, (0.1, 0.12, 0.3))
    elif art == 'winter':
        for i in range(3):
            a = i * math.pi / 3
            balken(cr, (cx - math.cos(a) * 10, cy - math.sin(a) * 10), (cx + math.cos(a) * 10, cy + math.sin(a) * 10),
                   (0.3, 0.55, 0.85), 2)
    elif art.startswith('karte'):
        n = int(art[-1]) + 1
        s = 18 / n
        for i in range(n):
            for j in range(n):
                cr.rectangle(cx - 9 + i * s + 0.5, cy - 9 + j * s + 0.5, s - 1, s - 1)
        fuelle(cr, (0.35, 0.6, 0.3))
    elif art.startswith('insel'):
        n = int(art[-1])
        s = 0.35 + 0.2 * n
        vieleck(cr, [(cx - 16 * s, cy), (cx + 16 * s, cy), (cx, cy + 14 * s)])
        fuelle(cr, (0.55, 0.38, 0.22))
        ellipse(cr, cx, cy, 17 * s, 5 * s)
        fuelle(cr, (0.42, 0.68, 0.27))
    elif art.startswith('feind'):
        n = int(art[-1])
        for i in range(n):
            dx = (i - (n - 1) / 2) * 8
            balken(cr, (cx + dx, cy + 9), (cx + dx, cy - 8), (0.5, 0.5, 0.55), 2)
            balken(cr, (cx + dx - 3.5, cy + 4), (cx + dx + 3.5, cy + 4), (0.6, 0.45, 0.1), 2)
    elif art.startswith('roh'):
        n = int(art[-1])
        for i in range(n + 1):
            ware_bei(cr, [3, 5, 8, 13][i % 4], cx - 9 + (i % 2) * 6 - (n - 1) * 2, cy - 8 + (i // 2) * 5 - n, 16)
    elif art == 'schliessen':
        cr.rectangle(cx - 7, cy - 10, 14, 20)
        fuelle(cr, (0.45, 0.28, 0.12))
        kreis(cr, cx + 3, cy, 1.4)
        fuelle(cr, (1.0, 0.85, 0.2))
        pfeil(cr, cx + 5, cy + 6, 0, 12, rot, 2)


def knopf_zeichnen(cr, x, y, beschriftung, art):
    # the 41 x 41 pixels from x to x + 40: a bevelled plate
    cr.rectangle(x, y, 41, 41)
    fuelle(cr, (0.40, 0.26, 0.12))
    cr.rectangle(x + 1, y + 1, 39, 39)
    cr.set_source(verlauf(0, y, 0, y + 40, (0.99, 0.95, 0.84), (0.86, 0.78, 0.6)))
    cr.fill()
    vieleck(cr, [(x + 1, y + 40), (x + 40, y + 40), (x + 40, y + 1), (x + 38, y + 3), (x + 38, y + 38), (x + 3, y + 38)])
    fuelle(cr, (0.62, 0.5, 0.32))
    symbol(cr, art, x, y)
    cr.select_font_face(SCHRIFT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    groesse = 9.0
    cr.set_font_size(groesse)
    while cr.text_extents(beschriftung).x_advance > 36 and groesse > 6:
        groesse -= 0.5
        cr.set_font_size(groesse)
    text(cr, beschriftung, x + 20.5, y + 36, groesse, (0.2, 0.12, 0.05), mitte=True)


def tafel(cr, x, y, w, h, titel):
    r = 8
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()
    fuelle(cr, (0.96, 0.91, 0.78), 0.82, erhalte=True)
    umrande(cr, (0.45, 0.3, 0.15), 1.5)
    if titel:
        cr.save()
        cr.translate(x + 13, y + h - 6)
        cr.rotate(-math.pi / 2)
        text(cr, titel, 0, 0, 11, (0.45, 0.3, 0.15))
        cr.restore()


@bild('FE.bmp', 640, 480, ort='L')
def fe(cr, stil, k):
    rng = zufall('FE')
    gemaelde(cr, rng)
    # the banner for the three hover lines, with the title painted faintly into it
    cr.rectangle(0, 0, 640, 94)
    cr.set_source(verlauf(0, 0, 0, 94, (0.98, 0.95, 0.86), (0.93, 0.87, 0.72)))
    cr.fill()
    cr.rectangle(0, 92, 640, 3)
    fuelle(cr, (0.45, 0.3, 0.15))
    cr.select_font_face('DejaVu Serif', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(66)
    ausdehnung = cr.text_extents('Trebolandium')
    cr.move_to(320 - ausdehnung.width / 2 - ausdehnung.x_bearing, 74)
    cr.text_path('Trebolandium')
    cr.set_source_rgba(0.8, 0.6, 0.25, 0.45)
    cr.fill()
    for x, y, w, h, titel in GRUPPEN:
        tafel(cr, x - 40 if titel else x, y, w + (40 if titel else 0), h, titel)
    for x, y, t in SPALTEN:
        text(cr, t, x, y - (1 if y < 300 else 0), 9 if y < 300 else 8, (0.35, 0.22, 0.1), mitte=True)
    # the name field and its label
    text(cr, 'Name:', 186, 187, 12, (0.35, 0.22, 0.1))
    cr.rectangle(230, 173, 173, 18)
    fuelle(cr, (1, 1, 1))
    cr.rectangle(230.5, 173.5, 172, 17)
    umrande(cr, (0.35, 0.22, 0.1), 1)
    text(cr, 'Spiel-', 318.5, 130, 8, (0.35, 0.22, 0.1), mitte=True)
    text(cr, 'stand', 318.5, 142, 8, (0.35, 0.22, 0.1), mitte=True)
    for x, y, beschriftung, art in KNOEPFE:
        knopf_zeichnen(cr, x, y, beschriftung, art)


@bild('Lade.bmp', 640, 480, ort='L')
def lade(cr, stil, k):
    rng = zufall('Lade')
    gemaelde(cr, rng)
    cr.select_font_face('DejaVu Serif', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(72)
    ausdehnung = cr.text_extents('Trebolandium')
    x = 320 - ausdehnung.width / 2 - ausdehnung.x_bearing
    cr.move_to(x + 3, 153)
    cr.text_path('Trebolandium')
    cr.set_source_rgba(0.1, 0.08, 0.2, 0.5)
    cr.fill()
    cr.move_to(x, 150)
    cr.text_path('Trebolandium')
    cr.set_source(verlauf(0, 90, 0, 150, (1.0, 0.92, 0.5), (0.9, 0.6, 0.15)))
    cr.fill_preserve()
    umrande(cr, (0.45, 0.25, 0.05), 2)
    text(cr, 'Die Inseln werden geladen ...', 320, 200, 18, (0.15, 0.2, 0.35), fett=False, mitte=True)
