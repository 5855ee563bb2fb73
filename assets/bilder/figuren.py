# Things that move: the Zalpe, the train, the wagon and the airship, the icons over a
# Zalp, the battle on the strategy map and the mouse pointer.
import math

import cairo

from leinwand import (bild, Proj, vieleck, fuelle, umrande, verlauf, kreis, ellipse, kugel, aufhellen, kasten,
                      zylinder, hartes_alpha)
from bauteile import balken, baumstamm, glut

# --- the Zalp ---------------------------------------------------------------------------

KOERPER = (0.95, 0.62, 0.22)
MUETZE = (0.20, 0.55, 0.30)


def zalp(cr, stil, richtung, schritt, arbeit=False):
    """A small round Zalp, feet at (19, 40). richtung 0 N, 1 E, 2 S, 3 W; schritt 0-4. The
    frame leaves room at the sides for the swinging arms and hammer."""
    x = 19.0
    bob = abs(math.sin(schritt * math.pi / 5 * 2)) * 1.5
    phase = math.sin(schritt * 2 * math.pi / 5)
    # shadow
    ellipse(cr, x + 2, 40, 7, 2.2)
    fuelle(cr, (0, 0, 0), 0.3)
    # feet
    for seite in (-1, 1):
        fx = x + seite * 3.5 + (phase * 2.5 * seite if not arbeit else 0)
        ellipse(cr, fx, 38.5 - (max(0, phase * seite) * 2 if not arbeit else 0), 3, 1.8)
        fuelle(cr, stil.t((0.35, 0.2, 0.1)))
    hinten = richtung in (0, 1)
    blick = -1 if richtung in (0, 3) else 1
    cy = 27 - bob
    # arms
    for seite in (-1, 1):
        if arbeit:
            a = math.sin(schritt * 2 * math.pi / 5) * 0.9 - 0.5
            ax, ay = x + seite * 7, cy - 1
            ex, ey = ax + math.cos(a) * 5 * seite, ay - math.sin(a) * 5
        else:
            ax, ay = x + seite * 8, cy + 1
            ex, ey = ax + seite * 1.5, ay + 5 + phase * seite * 1.5
        balken(cr, (ax, ay), (ex, ey), stil.t(aufhellen(KOERPER, -0.25)), 2.6)
    if arbeit:  # the hammer in the right hand
        a = math.sin(schritt * 2 * math.pi / 5) * 0.9 - 0.5
        hx, hy = x + 7 + math.cos(a) * 5, cy - 1 - math.sin(a) * 5
        balken(cr, (hx, hy), (hx + math.cos(a + 1.2) * 5, hy - math.sin(a + 1.2) * 5), stil.t((0.45, 0.3, 0.15)), 1.4)
        kreis(cr, hx + math.cos(a + 1.2) * 5, hy - math.sin(a + 1.2) * 5, 1.8)
        fuelle(cr, stil.t((0.5, 0.5, 0.55)))
    # the round body
    g = cairo.RadialGradient(x - 3, cy - 4, 1, x, cy, 11)
    g.add_color_stop_rgb(0, *stil.t(aufhellen(KOERPER, 0.35)))
    g.add_color_stop_rgb(1, *stil.t(aufhellen(KOERPER, -0.3)))
    ellipse(cr, x, cy, 8.5, 10)
    cr.set_source(g)
    cr.fill()
    # cap
    cr.move_to(x - 8, cy - 5)
    cr.curve_to(x - 7, cy - 15, x + 7, cy - 15, x + 8, cy - 5)
    cr.close_path()
    fuelle(cr, stil.t(MUETZE))
    kreis(cr, x + 2 * blick, cy - 13, 1.8)
    fuelle(cr, stil.t((0.95, 0.9, 0.3)))
    if not hinten:
        # face: two big eyes and a smile, looking to its side
        for dx in (-2.8, 2.8):
            ex = x + dx + 1.5 * blick
            ellipse(cr, ex, cy - 2, 2.1, 2.6)
            fuelle(cr, (1, 1, 1))
            kreis(cr, ex + 0.8 * blick, cy - 1.7, 1.1)
            fuelle(cr, (0.05, 0.05, 0.1))
        cr.arc(x + 1.5 * blick, cy + 2.5, 2.8, 0.3, math.pi - 0.3)
        umrande(cr, stil.t((0.45, 0.2, 0.1)), 0.9)
    else:
        # a little backpack
        cr.rectangle(x - 4 - blick, cy - 1, 8, 8)
        fuelle(cr, stil.t((0.55, 0.35, 0.18)))


@bild('Zalp.png', 38, 44, 25)
def zalp_bild(cr, stil, k):
    if k < 20:
        zalp(cr, stil, k // 5, k % 5)
    else:
        zalp(cr, stil, 2, k - 20, arbeit=True)


# --- vehicles ---------------------------------------------------------------------------

RICHTUNG = {0: ('v', -1), 1: ('u', 1), 2: ('v', 1), 3: ('u', -1)}


def achsen_kasten(cr, P, richtung, a0, a1, b0, b1, z0, z1, farbe):
    """A box given along the direction of travel (a forward, b across)."""
    achse, s = RICHTUNG[richtung]
    if achse == 'u':
        u0, u1, v0, v1 = sorted((a0 * s, a1 * s)) + [b0, b1]
    else:
        v0, v1, u0, u1 = sorted((a0 * s, a1 * s)) + [b0, b1]
    kasten(cr, P, u0, v0, u1, v1, z0, z1, farbe)


def achsen_punkt(P, richtung, a, b, z):
    achse, s = RICHTUNG[richtung]
    return P(a * s, b, z) if achse == 'u' else P(b, a * s, z)


def tiefe(P, richtung, a):
    return achsen_punkt(P, richtung, a, 0, 0)[1]


def raeder(cr, P, stil, richtung, positionen, r=4.5):
    for a in positionen:
        x, y = achsen_punkt(P, richtung, a, 0.15, r)
        kreis(cr, x, y, r)
        fuelle(cr, stil.t((0.15, 0.12, 0.12)))
        kreis(cr, x, y, r * 0.5)
        fuelle(cr, stil.t((0.75, 0.2, 0.15)))


# Chimney tops of the locomotive where the game lets its smoke rise, per direction:
# (position along the direction of travel, height).
LOK_SCHORNSTEIN = {0: (0.2, 26), 1: (0.2, 26), 2: (0.2, 20), 3: (0.32, 26)}


@bild('Zug.png', 80, 74, 4)
def zug(cr, stil, k):
    """A steam locomotive heading N, E, S, W."""
    P = Proj(40, 48)
    ellipse(cr, 44, 52, 30, 6)
    fuelle(cr, (0, 0, 0), 0.25)
    teile = []
    rot, schwarz = stil.t((0.65, 0.12, 0.1)), stil.t((0.16, 0.17, 0.2))
    teile.append((-0.42, lambda: achsen_kasten(cr, P, k, -0.42, 0.4, -0.14, 0.14, 3, 8, schwarz)))
    teile.append((0.0, lambda: achsen_kasten(cr, P, k, -0.1, 0.36, -0.1, 0.1, 8, 20, stil.t((0.18, 0.3, 0.22)))))
    # the cab, low enough that its roof stays in the frame when it is at the back (S, W)
    teile.append((-0.3, lambda: achsen_kasten(cr, P, k, -0.36, -0.1, -0.13, 0.13, 8, 22, rot)))
    a, z = LOK_SCHORNSTEIN[k]
    reihe = sorted(teile, key=lambda t: tiefe(P, k, t[0]))
    raeder(cr, P, stil, k, (-0.3, -0.05, 0.2))
    for _, teil in reihe:
        teil()
    # cab window and roof
    x, y = achsen_punkt(P, k, -0.24, 0.13, 15)
    cr.rectangle(x - 3, y - 3, 6, 5)
    fuelle(cr, stil.fenster)
    x, y = achsen_punkt(P, k, a, 0, z)
    zylinder(cr, x, y + 9, 3, 9, schwarz)
    kreis(cr, x, y, 3.6)
    fuelle(cr, stil.t((0.1, 0.1, 0.1)))
    lx, ly = achsen_punkt(P, k, 0.38, 0, 15)
    kreis(cr, lx, ly, 2.4)
    fuelle(cr, (1.0, 0.9, 0.5) if stil.nacht else stil.t((0.95, 0.9, 0.6)))
    if stil.nacht:
        glut(cr, lx, ly, 8, 0.5)
    if stil.winter:
        x, y = achsen_punkt(P, k, -0.23, 0, 22)
        ellipse(cr, x, y, 8, 3)
        fuelle(cr, (0.97, 0.98, 1.0))


@bild('Waggon.png', 80, 76, 4)
def waggon(cr, stil, k):
    """A goods wagon heading N, E, S, W."""
    P = Proj(40, 53)
    ellipse(cr, 44, 57, 28, 6)
    fuelle(cr, (0, 0, 0), 0.25)
    raeder(cr, P, stil, k, (-0.25, 0.25), 4)
    achsen_kasten(cr, P, k, -0.36, 0.36, -0.13, 0.13, 4, 8, stil.t((0.16, 0.17, 0.2)))
    achsen_kasten(cr, P, k, -0.34, 0.34, -0.12, 0.12, 8, 22, stil('holz'))
    for a in (-0.2, 0.0, 0.2):
        p, q = achsen_punkt(P, k, a, 0.12, 8), achsen_punkt(P, k, a, 0.12, 22)
        if RICHTUNG[k][0] == 'v':
            p, q = achsen_punkt(P, k, -0.34, (a + 0.2) * 0.6 - 0.12, 8), achsen_punkt(P, k, -0.34, (a + 0.2) * 0.6 - 0.12, 22)
        balken(cr, p, q, stil('holz_dunkel'), 1)
    achsen_kasten(cr, P, k, -0.36, 0.36, -0.14, 0.14, 22, 24, stil('dach_grau') if not stil.winter else (0.95, 0.96, 1))


@bild('Luftschiff.png', 120, 120, 24)
def luftschiff(cr, stil, k):
    """An airship; six frames of turning propellers for each of N, E, S, W."""
    richtung, schritt = k // 6, k % 6
    # the screen direction of travel: N up-left, E up-right, S down-right, W down-left
    dx, dy = [(-1, -1), (1, -1), (1, 1), (-1, 1)][richtung]
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n
    cx, cy = 60, 44
    winkel = math.atan2(dy, dx)
    tx, ty = cx - dx * 38, cy - dy * 38

    def flossen():
        for s_ in (-1, 1):
            vieleck(cr, [(tx + dx * 12, ty + dy * 12), (tx - dx * 6 - dy * 15 * s_, ty - dy * 6 + dx * 15 * s_),
                         (tx - dx * 3, ty - dy * 3)])
            fuelle(cr, stil.t((0.72, 0.2, 0.15)))
        vieleck(cr, [(tx + dx * 12, ty + dy * 12), (tx - dx * 5, ty - dy * 5 - 15), (tx - dx * 3, ty - dy * 3)])
        fuelle(cr, stil.t((0.82, 0.26, 0.18)))

    heck_vorn = ty > cy  # the tail is nearer the viewer: its fins hide part of the hull
    if not heck_vorn:
        flossen()
    # the gondola hangs well below the hull, on four lines
    gx, gy = cx + dx * 3, cy + 34
    for t in (-9, 9):
        balken(cr, (cx + dx * t, cy + 6), (gx + dx * t * 0.7, gy - 3), stil.t((0.35, 0.3, 0.25)), 0.7)
    cr.save()
    cr.translate(gx, gy)
    cr.rotate(winkel)
    cr.rectangle(-13, -4, 26, 8)
    cr.restore()
    fuelle(cr, stil('holz'), erhalte=True)
    umrande(cr, stil('holz_dunkel'), 0.8)
    for t in (-7, -1, 5):
        kreis(cr, gx + dx * t, gy - 1, 1.3)
        fuelle(cr, stil.fenster)
    # propeller at the gondola's back, blades turning
    px, py = gx - dx * 16, gy
    for i in range(2):
        a = schritt * math.pi / 6 + i * math.pi / 2
        balken(cr, (px - math.cos(a) * 6, py - math.sin(a) * 6 * 0.6), (px + math.cos(a) * 6, py + math.sin(a) * 6 * 0.6),
               stil.t((0.3, 0.3, 0.32)), 1.6)
    kreis(cr, px, py, 1.4)
    fuelle(cr, stil.t((0.2, 0.2, 0.2)))
    # the hull
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(winkel)
    cr.scale(46, 17)
    kreis(cr, 0, 0, 1)
    cr.restore()
    g = cairo.RadialGradient(cx - 10, cy - 10, 2, cx, cy, 48)
    g.add_color_stop_rgb(0, *stil.t((0.97, 0.95, 0.88)))
    g.add_color_stop_rgb(0.6, *stil.t((0.82, 0.78, 0.68)))
    g.add_color_stop_rgb(1, *stil.t((0.5, 0.46, 0.4)))
    cr.set_source(g)
    cr.fill()
    for t in (-0.5, 0.0, 0.5):  # seams
        cr.save()
        cr.translate(cx + dx * 46 * t, cy + dy * 46 * t)
        cr.rotate(winkel)
        cr.scale(1.5, 17 * math.sqrt(1 - t * t))
        cr.arc(0, 0, 1, -math.pi / 2, math.pi / 2)
        cr.restore()
        umrande(cr, stil.t((0.55, 0.5, 0.42)), 0.8, 0.6)
    if heck_vorn:
        flossen()
    if stil.nacht:
        glut(cr, cx + dx * 44, cy + dy * 44, 6, 0.8)


# --- small icons ------------------------------------------------------------------------

@bild('IconZalpe.png', 20, 20, 5)
def icon_zalpe(cr, stil, k):
    """Over a Zalp: 1 going to a tree, 2 carrying wood, 3 carrying stone, 4 going to a rock."""
    if k == 0:
        return
    kreis(cr, 10, 10, 9)
    fuelle(cr, (1, 1, 1), 0.85)
    umrande_kreis = (0.3, 0.3, 0.3)
    kreis(cr, 10, 10, 9)
    umrande(cr, umrande_kreis, 1)
    if k == 1:
        balken(cr, (10, 17), (10, 10), (0.45, 0.3, 0.15), 2)
        kugel(cr, 10, 8, 5, (0.25, 0.6, 0.2))
    elif k == 2:
        baumstamm(cr, 6, 13, 10, 3, stil)
    elif k == 3:
        kasten(cr, Proj(10, 13), -0.06, -0.06, 0.06, 0.06, 0, 6, (0.7, 0.68, 0.64))
    else:
        vieleck(cr, [(4, 15), (6, 9), (11, 6), (15, 9), (16, 15)])
        fuelle(cr, (0.55, 0.53, 0.5))
        balken(cr, (7, 5), (14, 13), (0.45, 0.3, 0.15), 1.4)
        balken(cr, (5, 8), (10, 3), (0.4, 0.4, 0.45), 1.6)


@bild('Schlacht.png', 40, 40, 10, ort='A')
def schlacht(cr, stil, k):
    """A battle: dust, crossed sabres and muzzle flashes."""
    for i in range(5):
        a = i * 1.3 + k * 0.4
        r = 9 + 2 * math.sin(k * 0.9 + i)
        g = cairo.RadialGradient(20 + 7 * math.cos(a), 22 + 5 * math.sin(a), 0, 20 + 7 * math.cos(a),
                                 22 + 5 * math.sin(a), r)
        g.add_color_stop_rgba(0, 0.75, 0.68, 0.55, 0.85)
        g.add_color_stop_rgba(1, 0.75, 0.68, 0.55, 0)
        cr.set_source(g)
        kreis(cr, 20 + 7 * math.cos(a), 22 + 5 * math.sin(a), r)
        cr.fill()
    s = math.sin(k * math.pi / 5) * 0.25
    for seite in (-1, 1):
        cr.save()
        cr.translate(20, 20)
        cr.rotate(seite * (0.75 + s))
        cr.rectangle(-1.2, -16, 2.4, 24)
        fuelle(cr, (0.85, 0.87, 0.9))
        cr.rectangle(-4, 6, 8, 2.5)
        fuelle(cr, (0.7, 0.55, 0.15))
        cr.rectangle(-1.4, 8, 2.8, 6)
        fuelle(cr, (0.35, 0.2, 0.1))
        cr.restore()
    if k % 3 == 0:
        x, y = (8, 28) if k % 2 else (32, 12)
        for i in range(8):
            a = i * math.pi / 4
            vieleck(cr, [(x, y), (x + math.cos(a) * 7, y + math.sin(a) * 7), (x + math.cos(a + 0.4) * 3, y + math.sin(a + 0.4) * 3)])
            fuelle(cr, (1.0, 0.8, 0.2))


@bild('MausZeiger.png', 18, 23, ort='A', danach=hartes_alpha)
def mauszeiger(cr, stil, k):
    """The pointer; its tip is the bottom-left pixel (0, 22)."""
    punkte = [(0.2, 22.8), (2.5, 8), (6.5, 11.5), (13, 1), (17, 4.5), (10.5, 14.5), (15, 17.5)]
    vieleck(cr, punkte)
    cr.set_source(verlauf(0, 23, 17, 0, (0.95, 0.95, 0.9), (1, 1, 1)))
    cr.fill_preserve()
    umrande(cr, (0.05, 0.05, 0.05), 1.2)
