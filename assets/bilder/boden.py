# The ground: fields, island rims and underside, roads, rail bridges, shore extensions,
# the sky tiles and clouds, smoke, trees and rocks.
import math

import cairo
import numpy as np

from leinwand import (bild, vieleck, fuelle, umrande, verlauf, kreis, ellipse, kugel, aufhellen, zufall, als_flaeche,
                      nur_innen)

# Corners of the field diamond in its 100 x 100 frame, a hair outside so that
# neighbouring fields meet without a gap.
L, O, R, U = (-0.6, 50), (50, -0.6), (100.6, 50), (50, 100.6)
# Midpoints of the four sides: north (up-left), east (up-right), south, west.
SEITEN = {'Nord': (25, 25), 'Ost': (75, 25), 'Sud': (75, 75), 'West': (25, 75)}


def feld_pfad(cr):
    vieleck(cr, [L, O, R, U])


def feld_maske():
    """The pixels of the field diamond that the ground pictures (BMP, keyed) keep: those
    the diamond covers at least half, as the BMP writer decides."""
    flaeche = cairo.ImageSurface(cairo.FORMAT_ARGB32, 100, 100)
    cr = cairo.Context(flaeche)
    feld_pfad(cr)
    cr.set_source_rgb(1, 1, 1)
    cr.fill()
    flaeche.flush()
    daten = np.ndarray((100, flaeche.get_stride() // 4, 4), np.uint8, flaeche.get_data())[:, :100]
    return daten[..., 3] >= 128


# Pieces pasted onto "Feld.bmp" or "FeldBruecke.bmp" by the game: nothing outside the
# field's pixels, where the ground picture holds the colour key.
AUF_FELD = nur_innen(feld_maske())


def periodisches_rauschen(n, seed, frequenzen=10, steigung=1.1, raute=False):
    """Smooth noise that tiles seamlessly on an n x n square, about -1..1. With raute it
    also repeats when moved by half the square along both axes: on the field lattice,
    where the fields lie (n/2, n/2) and (n/2, -n/2) apart, it runs on from each field
    into the next; its slowest waves are left out, which would lie along the rows of
    fields as light and dark bands."""
    rng = np.random.RandomState(seed)
    y, x = np.mgrid[0:n, 0:n].astype(np.float32) / n
    summe = np.zeros((n, n), np.float32)
    gesamt = 0.0
    for _ in range(frequenzen * 3):
        fx, fy = rng.randint(-frequenzen, frequenzen + 1, 2)
        if (fx == 0 and fy == 0) or (raute and ((fx + fy) % 2 or max(abs(fx), abs(fy)) < 5)):
            continue
        a = 1.0 / math.hypot(fx, fy) ** steigung
        summe += a * np.cos(2 * math.pi * (fx * x + fy * y) + rng.uniform(0, 2 * math.pi))
        gesamt += a
    return summe / (gesamt * 0.35)


# Neighbouring fields lie these steps apart in the picture: whatever is drawn near one
# side of a field is drawn again shifted by them, so it runs on into the next field.
GITTER = [(0, 0), (100, 0), (-100, 0), (0, 100), (0, -100), (50, 50), (-50, -50), (50, -50), (-50, 50)]


@bild('Feld.bmp', 100, 100)
def feld(cr, stil, k):
    """A land field. The grass is one colour with a texture that repeats on the field
    lattice, and the tufts and patches near a side are continued across it, so the fields
    of an island meet without a seam."""
    n = periodisches_rauschen(100, 11, 10, 1.2, raute=True)
    fein = periodisches_rauschen(100, 12, 24, 0.6, raute=True)
    rgb = np.array(stil('gras')) * (1.0 + 0.02 * n + 0.015 * fein)[..., None]
    feld_pfad(cr)
    cr.clip()
    cr.set_source_surface(als_flaeche(np.dstack([rgb, np.ones((100, 100))])), 0, 0)
    cr.paint()
    rng = zufall('Feld')

    def ueberall(zeichne):
        for dx, dy in GITTER:
            zeichne(dx, dy)
    # Patches and tufts spread evenly (one in each cell of a grid, placed at random in it),
    # light and dark patches in turn, so no side of the field comes out lighter than the
    # opposite one.
    def verteilt(n):
        for i in range(n * n):
            yield (i % n + rng.uniform(0, 1)) * 100 / n, (i // n + rng.uniform(0, 1)) * 100 / n, i
    for x, y, i in verteilt(4):
        rx, ry, w = rng.uniform(5, 11), rng.uniform(3, 6), rng.uniform(0, 3)
        farbe = stil('gras_dunkel' if (i + i // 4) % 2 else 'gras_hell')

        def fleck(dx, dy):
            ellipse(cr, x + dx, y + dy, rx, ry, w)
            fuelle(cr, farbe, 0.2)
        ueberall(fleck)
    for x, y, _ in verteilt(8):
        farbe = stil('gras', rng.uniform(-0.25, 0.2))
        sx, sy = rng.uniform(-2, 2), rng.uniform(2, 4)

        def bueschel(dx, dy):
            cr.move_to(x + dx, y + dy)
            cr.line_to(x + dx + sx, y + dy - sy)
            umrande(cr, farbe, 1.1, 0.8)
        ueberall(bueschel)
    if stil.winter:
        for x, y, _ in verteilt(5):
            r = rng.uniform(0.6, 1.4)

            def flocke(dx, dy):
                kreis(cr, x + dx, y + dy, r)
                fuelle(cr, (1, 1, 1), 0.9)
            ueberall(flocke)
    else:
        for _ in range(6):  # little flowers
            x, y = rng.uniform(15, 85), rng.uniform(15, 85)
            farbe = stil.t(rng.choice([(1, 1, 0.9), (1, 0.85, 0.2), (0.9, 0.5, 0.8)]))

            def blume(dx, dy):
                kreis(cr, x + dx, y + dy, 1.1)
                fuelle(cr, farbe)
            ueberall(blume)


def rand_stueck(cr, stil, seite):
    """The island's edge along one side of the field: a lip of grass, and on the lower
    sides the top of the earth cliff below."""
    rng = zufall('Rand' + seite)
    ecken = {'Nord': (L, O), 'Ost': (O, R), 'Sud': (R, U), 'West': (U, L)}[seite]
    (ax, ay), (bx, by) = ecken
    # inward normal
    mx, my = (ax + bx) / 2, (ay + by) / 2
    nx, ny = 50 - mx, 50 - my
    laenge = math.hypot(nx, ny)
    nx, ny = nx / laenge, ny / laenge
    feld_pfad(cr)
    cr.clip()
    unten = seite in ('Sud', 'West')
    tiefe = 9 if unten else 6
    # jagged band along the edge
    punkte = [(ax, ay)]
    for i in range(1, 12):
        t = i / 12
        d = tiefe * rng.uniform(0.6, 1.2)
        punkte.append((ax + (bx - ax) * t + nx * d, ay + (by - ay) * t + ny * d))
    punkte.append((bx, by))
    vieleck(cr, punkte)
    if unten:
        fuelle(cr, stil('erde'))
        vieleck(cr, [(ax, ay)] + [(x - nx * 3.5, y - ny * 3.5) for x, y in punkte[1:-1]] + [(bx, by)])
        fuelle(cr, stil('gras_dunkel'))
    else:
        fuelle(cr, stil('gras_hell'), 0.9)
    # a few stones and tufts on the edge
    for _ in range(4):
        t = rng.uniform(0.1, 0.9)
        d = rng.uniform(2, tiefe)
        x, y = ax + (bx - ax) * t + nx * d, ay + (by - ay) * t + ny * d
        kugel(cr, x, y, rng.uniform(1.2, 2.2), stil('fels'))
    cr.move_to(ax, ay)
    cr.line_to(bx, by)
    umrande(cr, stil('erde_dunkel') if unten else stil('gras_dunkel'), 1.6, 0.9)


for _seite in ('Nord', 'Ost', 'Sud', 'West'):
    bild('Rand%s.png' % _seite, 100, 100, danach=AUF_FELD)(lambda cr, stil, k, s=_seite: rand_stueck(cr, stil, s))


BREITE_STRASSE = 22


def strassenband(cr, stil, ziel, breite=BREITE_STRASSE):
    """A road from the field's centre to a side midpoint (ziel), clipped to the field."""
    x, y = ziel
    dx, dy = x - 50, y - 50
    laenge = math.hypot(dx, dy)
    dx, dy = dx / laenge, dy / laenge
    px, py = -dy, dx
    cr.save()
    feld_pfad(cr)
    cr.clip()
    for b, farbe in ((breite, stil('strasse_rand')), (breite - 4, stil('strasse'))):
        h = b / 2
        vieleck(cr, [(50 + px * h, 50 + py * h), (x + dx * 3 + px * h, y + dy * 3 + py * h),
                     (x + dx * 3 - px * h, y + dy * 3 - py * h), (50 - px * h, 50 - py * h)])
        fuelle(cr, farbe)
    # wheel ruts and pebbles
    for s in (-4.5, 4.5):
        cr.move_to(50 + px * s, 50 + py * s)
        cr.line_to(x + dx * 3 + px * s, y + dy * 3 + py * s)
        umrande(cr, stil('strasse_rand', 0.1), 1.6, 0.55)
    rng = zufall('Strasse%d%d' % (x, y))
    for _ in range(8):
        t, q = rng.uniform(0.2, 1.05), rng.uniform(-7, 7)
        kreis(cr, 50 + dx * laenge * t + px * q, 50 + dy * laenge * t + py * q, 0.8)
        fuelle(cr, stil('strasse_rand', -0.2), 0.8)
    cr.restore()


@bild('Strasse.png', 100, 100, danach=AUF_FELD)
def strasse(cr, stil, k):
    kreis(cr, 50, 50, BREITE_STRASSE / 2)
    fuelle(cr, stil('strasse_rand'))
    kreis(cr, 50, 50, BREITE_STRASSE / 2 - 2)
    fuelle(cr, stil('strasse'))
    if stil.winter:
        kreis(cr, 50, 50, 5)
        fuelle(cr, (1, 1, 1), 0.5)


for _seite, _ziel in SEITEN.items():
    bild('Strasse%s.png' % _seite, 100, 100, danach=AUF_FELD)(lambda cr, stil, k, z=_ziel: strassenband(cr, stil, z))


@bild('FeldRahmen.bmp', 100, 130)
def feld_rahmen(cr, stil, k):
    """The island's underside below a border field: the field's centre is at (50, 0)."""
    rng = zufall('FeldRahmen')
    umriss = [(-1, 0), (50, -51), (101, 0), (97, 26), (88, 52), (76, 78), (63, 102), (50, 128), (38, 104),
              (24, 80), (11, 54), (2, 28)]
    vieleck(cr, umriss)
    cr.set_source(verlauf(0, 0, 100, 0, stil('erde', 0.05), stil('erde'), stil('erde', -0.35)))
    cr.fill_preserve()
    cr.save()
    cr.clip()
    # strata: earth, then rock further down
    for i, (y0, farbe) in enumerate(((40, 'erde_dunkel'), (62, 'fels'), (88, 'fels_dunkel'))):
        punkte = [(-5, y0 + rng.uniform(-4, 4))]
        for x in range(0, 110, 12):
            punkte.append((x, y0 + rng.uniform(-5, 5)))
        punkte += [(105, 140), (-5, 140)]
        vieleck(cr, punkte)
        cr.set_source(verlauf(0, 0, 100, 0, stil(farbe, 0.08), stil(farbe), stil(farbe, -0.35)))
        cr.fill()
    for _ in range(40):
        x, y = rng.uniform(5, 95), rng.uniform(45, 125)
        r = rng.uniform(1.5, 4)
        ellipse(cr, x, y, r * 1.4, r)
        fuelle(cr, stil('fels_dunkel' if rng.random() < 0.5 else 'fels_hell'), 0.55)
    # roots under the grass
    for _ in range(10):
        x = rng.uniform(5, 95)
        y = 50 - abs(x - 50) + 2
        cr.move_to(x, y)
        cr.curve_to(x + rng.uniform(-4, 4), y + 6, x + rng.uniform(-6, 6), y + 10, x + rng.uniform(-6, 6), y + 16)
        umrande(cr, stil('erde_dunkel', -0.2), 1.0, 0.7)
    if stil.winter:  # icicles hanging from the rock
        for _ in range(8):
            x = rng.uniform(20, 80)
            y = 110 - abs(x - 50) * 1.4
            vieleck(cr, [(x - 2, y - 4), (x + 2, y - 4), (x, y + rng.uniform(6, 12))])
            fuelle(cr, (0.85, 0.92, 1.0))
    cr.restore()
    vieleck(cr, umriss[2:] + [(-1, 0)])
    umrande(cr, stil('erde_dunkel', -0.4), 1.0, 0.6)


FARBEN_WAHL = [(0.2, 0.9, 0.25), (0.95, 0.15, 0.1), (1.0, 0.85, 0.1)]


@bild('FeldWahl.png', 100, 100, 3)
def feld_wahl(cr, stil, k):
    farbe = FARBEN_WAHL[k]
    vieleck(cr, [(2, 50), (50, 2), (98, 50), (50, 98)])
    fuelle(cr, farbe, 0.45)
    vieleck(cr, [(3, 50), (50, 3), (97, 50), (50, 97)])
    umrande(cr, farbe, 3)
    if k == 1:
        cr.move_to(36, 36)
        cr.line_to(64, 64)
        cr.move_to(64, 36)
        cr.line_to(36, 64)
        umrande(cr, farbe, 5)


def bruecke(cr, stil, richtung):
    """The rail bridge across one field: along (1, 1) for north-south, (1, -1) east-west."""
    dx, dy = richtung
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    px, py = -dy, dx
    feld_pfad(cr)
    cr.clip()

    def band(q0, q1, farbe):
        vieleck(cr, [(50 + px * q0 - dx * 80, 50 + py * q0 - dy * 80), (50 + px * q0 + dx * 80, 50 + py * q0 + dy * 80),
                     (50 + px * q1 + dx * 80, 50 + py * q1 + dy * 80), (50 + px * q1 - dx * 80, 50 + py * q1 - dy * 80)])
        fuelle(cr, farbe)

    band(-19, 19, stil('holz_dunkel'))
    for t in range(-70, 71, 7):  # sleepers across the deck
        cx, cy = 50 + dx * t, 50 + dy * t
        vieleck(cr, [(cx + px * 15 - dx * 2, cy + py * 15 - dy * 2), (cx + px * 15 + dx * 2, cy + py * 15 + dy * 2),
                     (cx - px * 15 + dx * 2, cy - py * 15 + dy * 2), (cx - px * 15 - dx * 2, cy - py * 15 - dy * 2)])
        fuelle(cr, stil('holz', 0.05))
    for q in (-8, 8):  # the rails
        band(q - 1.6, q + 1.6, stil('metall', 0.1))
        band(q + 0.6, q + 1.6, stil('metall_dunkel'))
    for q0 in (-21, 17):  # girders with rivets
        band(q0, q0 + 4, stil('metall_dunkel', 0.1))
        for t in range(-70, 71, 10):
            kreis(cr, 50 + dx * t + px * (q0 + 2), 50 + dy * t + py * (q0 + 2), 0.9)
            fuelle(cr, stil('metall', 0.2))
    if stil.winter:
        band(-19, -14, (0.95, 0.97, 1.0))


@bild('BahnNS.bmp', 100, 100)
def bahn_ns(cr, stil, k):
    bruecke(cr, stil, (1, 1))


@bild('BahnOW.bmp', 100, 100)
def bahn_ow(cr, stil, k):
    bruecke(cr, stil, (1, -1))


@bild('FeldBruecke.bmp', 100, 100)
def feld_bruecke(cr, stil, k):
    """A shore extension: a field paved with dressed stone, set into the sky."""
    feld_pfad(cr)
    fuelle(cr, stil('fels_dunkel'))
    feld_pfad(cr)
    cr.clip()
    rng = zufall('FeldBruecke')
    n = 5

    def p(u, v):  # (u, v) across the diamond from its left corner, 0 to 1 each
        return (50 * (u + v), 50 + 50 * (v - u))
    for j in range(n):
        versatz = 0.5 if j % 2 else 0.0
        for i in range(n + 1):
            u0, u1 = max(0.0, (i - versatz) / n), min(1.0, (i + 1 - versatz) / n)
            if u1 <= u0:
                continue
            v0, v1 = j / n, (j + 1) / n
            a, b = p(u0 + 0.015, v0 + 0.02), p(u1 - 0.015, v0 + 0.02)
            c, d = p(u1 - 0.015, v1 - 0.02), p(u0 + 0.015, v1 - 0.02)
            vieleck(cr, [a, b, c, d])
            cr.set_source(verlauf(a[0], a[1], c[0], c[1], stil('fels_hell', 0.1 + rng.uniform(-0.1, 0.05)),
                                  stil('fels_hell', -0.12 + rng.uniform(-0.1, 0.05))))
            cr.fill()
            cr.move_to(*b)
            cr.line_to(*c)
            cr.line_to(*d)
            umrande(cr, stil('fels_dunkel'), 0.9, 0.6)
    vieleck(cr, [(1, 50), (50, 1), (99, 50), (50, 99)])
    umrande(cr, stil('fels_dunkel', -0.3), 2)
    if stil.winter:
        for _ in range(25):
            kreis(cr, rng.uniform(10, 90), rng.uniform(10, 90), rng.uniform(1, 3))
            fuelle(cr, (1, 1, 1), 0.8)


# --- sky --------------------------------------------------------------------------------

def himmel(stil, tiefe):
    """An opaque sky tile; tiefe 0 (top layer) to 2 (bottom layer) darkens it."""
    n = periodisches_rauschen(256, 7 + tiefe, 6)
    oben, unten = np.array(stil('himmel_oben')), np.array(stil('himmel_unten'))
    t = np.clip(0.45 + 0.18 * n, 0, 1)[..., None]
    rgb = oben * (1 - t) + unten * t
    # the night sky darkens less with depth: the text over it must still read
    rgb *= 1.0 - (0.05 if stil.nacht else 0.12) * tiefe
    dunst = np.clip(periodisches_rauschen(256, 30 + tiefe, 12, 0.8) - 0.6, 0, 1)[..., None]
    rgb = rgb * (1 - 0.25 * dunst) + np.array(stil('wolke')) * 0.25 * dunst
    if stil.nacht:
        rng = np.random.RandomState(40 + tiefe)
        for _ in range(90):
            x, y = rng.randint(0, 256, 2)
            hell = rng.uniform(0.4, 1.0)
            rgb[y, x] = np.maximum(rgb[y, x], hell)
            if hell > 0.9:
                for ddx, ddy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    rgb[(y + ddy) % 256, (x + ddx) % 256] = np.maximum(rgb[(y + ddy) % 256, (x + ddx) % 256], hell * 0.5)
    return np.dstack([rgb, np.ones((256, 256))])


def wolken(stil, seed, anzahl):
    """A layer of clouds on a clear tile. The game draws it with the colour key, so each
    pixel is cloud or sky, nothing between: the clouds get their soft look from their
    shading (lit tops, grey-blue bellies, a darker rim below) instead of soft edges.
    Clouds of different sizes and shapes lie scattered over the tile and across its
    edges, so the repeat of the tile does not show as a grid."""
    rng = np.random.RandomState(seed)
    n = 256
    y, x = np.mgrid[0:n, 0:n].astype(np.float32)
    dichte = np.full((n, n), -1.0, np.float32)

    def wolkenteil(px, py, rx, ry):
        # an ellipse's density, measured across the tile's edges: the clouds wrap around
        dx = (x - px + n / 2) % n - n / 2
        dy = (y - py + n / 2) % n - n / 2
        return 1.0 - (dx * dx) / (rx * rx) - (dy * dy) / (ry * ry)
    # clouds from wisps to broad ones, none standing out as the mark of the tile's repeat,
    # spread evenly over the tile (and across its edges) with room between them, so no
    # row of sky stays empty
    lagen = []
    versuche = 0
    while len(lagen) < anzahl and versuche < 2000:
        versuche += 1
        breite = rng.uniform(13, 40)
        cx, cy = rng.uniform(0, n), rng.uniform(0, n)
        frei = True
        for ax, ay, ab in lagen:
            dx = (cx - ax + n / 2) % n - n / 2
            dy = (cy - ay + n / 2) % n - n / 2
            if abs(dx) < (breite + ab) * 1.1 + 8 and abs(dy) < 30 + (breite + ab) * 0.15:
                frei = False
        if frei:
            lagen.append((cx, cy, breite))
    for cx, cy, breite in lagen:
        boden = cy + breite * 0.22  # the level bottom of the cloud
        wolke = wolkenteil(cx, cy, breite, breite * 0.3)
        for _ in range(rng.randint(3, 7)):
            px = cx + rng.uniform(-0.65, 0.65) * breite
            r = rng.uniform(0.28, 0.5) * breite * (1.0 - 0.35 * abs(px - cx) / breite)
            wolke = np.maximum(wolke, wolkenteil(px, cy - rng.uniform(0.0, 0.25) * breite, r, r))
        unterhalb = ((y - boden + n / 2) % n - n / 2) / (0.08 * breite)
        dichte = np.maximum(dichte, np.minimum(wolke, -unterhalb))
    rand = periodisches_rauschen(n, seed + 1, 16, 0.9)
    d = dichte + 0.08 * rand
    da = d > 0.0
    # light from the upper left: compare with the density a little up-left
    oben = np.roll(np.roll(d, 4, 0), 4, 1)
    licht = np.clip((d - oben) * 2.5, -1, 1)
    hell, schatten = np.array(stil('wolke')), np.array(stil('wolke_schatten'))
    t = np.clip(0.45 - 0.55 * licht, 0, 1)
    # a thin darker rim along the lower right edge gives the cloud its outline
    unten = np.roll(np.roll(da, -2, 0), -2, 1)
    t = np.where(da & ~unten, np.minimum(1.0, t + 0.45), t)
    rgb = hell * (1 - t[..., None]) + schatten * t[..., None]
    return np.dstack([rgb, da.astype(np.float32)])


@bild('Wolke.png', 256, 256, 5)
def wolke(cr, stil, k):
    if k in (0, 2, 4):
        rgba = himmel(stil, {0: 2, 4: 1, 2: 0}[k])
    else:
        rgba = wolken(stil, 50 + k, 9 if k == 1 else 7)
    cr.set_source_surface(als_flaeche(rgba), 0, 0)
    cr.paint()


@bild('Rauch.png', 16, 16)
def rauch(cr, stil, k):
    for x, y, r in ((6, 9, 5), (10, 7, 5), (8, 6, 4)):
        g = cairo.RadialGradient(x - 1, y - 1, 0, x, y, r + 1)
        grau = stil.t((0.85, 0.85, 0.85))
        g.add_color_stop_rgba(0, *grau, 0.95)
        g.add_color_stop_rgba(0.7, *aufhellen(grau, -0.15), 0.8)
        g.add_color_stop_rgba(1, *aufhellen(grau, -0.2), 0)
        kreis(cr, x, y, r + 1)
        cr.set_source(g)
        cr.fill()


# --- trees and rocks --------------------------------------------------------------------

def baumschatten(cr, x, y, rx, ry):
    ellipse(cr, x + rx * 0.5, y + 1, rx, ry)
    fuelle(cr, (0, 0, 0), 0.3)


@bild('Baum1.png', 60, 100, 6)
def baum1(cr, stil, k):
    """A broad-leaved tree; its crown sways over the six frames."""
    s = math.sin(2 * math.pi * k / 6) * 1.8
    baumschatten(cr, 32, 96, 16, 5)
    cr.move_to(28, 98)
    cr.curve_to(28, 80, 29 + s * 0.3, 70, 29 + s * 0.5, 55)
    cr.line_to(32 + s * 0.5, 55)
    cr.curve_to(32, 70, 33, 80, 34, 98)
    cr.close_path()
    cr.set_source(verlauf(27, 0, 35, 0, stil('stamm', 0.15), stil('stamm', -0.3)))
    cr.fill()
    rng = zufall('Baum1')
    if stil.winter:
        for _ in range(9):  # bare branches with snow on them
            a = rng.uniform(-2.5, -0.6)
            l = rng.uniform(12, 22)
            x0, y0 = 30 + s * 0.5, rng.uniform(40, 62)
            x1, y1 = x0 + math.cos(a) * l + s, y0 + math.sin(a) * l
            cr.move_to(x0, y0)
            cr.line_to(x1, y1)
            umrande(cr, stil('stamm'), 2.2)
            cr.move_to(x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3 - 1.2)
            cr.line_to(x1, y1 - 1.2)
            umrande(cr, (0.97, 0.98, 1.0), 1.4)
        return
    for i in range(11):
        x = 30 + s + rng.uniform(-15, 15)
        y = 36 + rng.uniform(-16, 14)
        r = rng.uniform(8, 12)
        kugel(cr, x, y, r, stil('laub', rng.uniform(-0.1, 0.1)), 0.3)
    for i in range(8):
        kugel(cr, 26 + s + rng.uniform(-10, 8), 30 + rng.uniform(-12, 6), rng.uniform(4, 6), stil('laub_hell'), 0.3)


@bild('Baum2.png', 60, 100, 6)
def baum2(cr, stil, k):
    """A fir: tiers of needles, snowy in winter."""
    s = math.sin(2 * math.pi * k / 6 + 1.0) * 1.4
    baumschatten(cr, 32, 96, 13, 4)
    cr.rectangle(28, 80, 4, 18)
    fuelle(cr, stil('stamm', -0.1))
    for i, (y, b) in enumerate(((84, 22), (70, 19), (56, 15), (43, 11), (31, 7))):
        x = 30 + s * (i / 4)
        vieleck(cr, [(x - b, y), (x, y - 20), (x + b, y)])
        cr.set_source(verlauf(x - b, 0, x + b, 0, stil('nadel', 0.2), stil('nadel'), stil('nadel', -0.35)))
        cr.fill()
        if stil.winter:
            vieleck(cr, [(x - b * 0.85, y - 3), (x, y - 20), (x + b * 0.4, y - 9), (x - b * 0.2, y - 6)])
            fuelle(cr, (0.96, 0.97, 1.0))


@bild('Fels.png', 60, 50, 3)
def fels(cr, stil, k):
    """A rock; the frame is how many stones are left (0 the fewest)."""
    steine = [(30, 44, 11)] + [(19, 42, 8), (41, 42, 9)] * (k >= 1) + [(24, 33, 9), (37, 31, 8), (30, 24, 7)] * (k >= 2)
    ellipse(cr, 34, 46, 22 if k else 14, 4)
    fuelle(cr, (0, 0, 0), 0.28)
    for x, y, r in steine:
        vieleck(cr, [(x - r, y + 2), (x - r * 0.8, y - r * 0.6), (x - r * 0.2, y - r), (x + r * 0.6, y - r * 0.8),
                     (x + r, y - r * 0.1), (x + r * 0.8, y + 3)])
        g = cairo.LinearGradient(x - r, y - r, x + r, y + r)
        g.add_color_stop_rgb(0, *stil('fels_hell'))
        g.add_color_stop_rgb(0.5, *stil('fels'))
        g.add_color_stop_rgb(1, *stil('fels_dunkel'))
        cr.set_source(g)
        cr.fill_preserve()
        umrande(cr, stil('fels_dunkel', -0.4), 0.8)
        cr.move_to(x - r * 0.2, y - r)
        cr.line_to(x, y - r * 0.2)
        cr.line_to(x + r * 0.8, y + 2)
        umrande(cr, stil('fels_dunkel', -0.2), 0.7, 0.6)
        if stil.winter:
            vieleck(cr, [(x - r * 0.8, y - r * 0.5), (x - r * 0.2, y - r), (x + r * 0.6, y - r * 0.8),
                         (x + r * 0.3, y - r * 0.5)])
            fuelle(cr, (0.97, 0.98, 1.0))
