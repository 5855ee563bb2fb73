# The parts buildings are made of: the building register with its frame size, a house
# with walls, windows, door and roof, yards, logs, stones, wheels, beams, flags, heaps,
# glows and halls. Each building in gebaeude.py and siedlung.py is a short composition.
import math

import cairo

from leinwand import (aufhellen, bild, Proj, vieleck, fuelle, umrande, verlauf, kreis, ellipse, zufall, schatten, kasten,
                      dach_sattel, dach_walm, dach_flach, fenster, tuer)


def gebaeude(name, hx, hy, w, h, bilder=1, breite=None, hoehe=None):
    """Registers a building picture with the frame size that reaches from the hotspot to
    the footprint's right and bottom corners (or wider, for the menus that show it)."""
    b = breite or hx + 50 * (w + h) - 50
    hh = hoehe or hy + 50 * h

    def dekoriere(f):
        bild(name, b, hh, bilder)(lambda cr, stil, k: f(cr, stil, k, Proj(hx, hy)))
        return f
    return dekoriere


def haus(cr, P, stil, box, wand, first, dach='dach_rot', wandfarbe='wand', laengs='u', fw=(), fs=(), tuer_an=None,
         walm=False, flach=False, wandfarbe_direkt=None):
    """A house: shadow, walls with windows and door, roof."""
    u0, v0, u1, v1 = box
    schatten(cr, P, u0, v0, u1, v1, wand + first * 0.6)
    farbe = wandfarbe_direkt or stil(wandfarbe)
    kasten(cr, P, u0, v0, u1, v1, 0, wand, farbe, oben=flach)
    for s in fw:
        fenster(cr, P, stil, 'w', box, s, wand * 0.3, hoehe=max(4, wand * 0.42))
    for s in fs:
        fenster(cr, P, stil, 's', box, s, wand * 0.3, hoehe=max(4, wand * 0.42))
    if tuer_an:
        tuer(cr, P, stil, tuer_an[0], box, tuer_an[1], hoehe=wand * 0.72)
    if flach:
        dach_flach(cr, P, u0, v0, u1, v1, wand, stil(dach))
    elif walm:
        dach_walm(cr, P, u0, v0, u1, v1, wand, first, stil(dach))
    else:
        dach_sattel(cr, P, u0, v0, u1, v1, wand, first, stil(dach), laengs, giebel=farbe)
    if stil.winter and not flach:
        schnee_kante(cr, P, box, wand)


def schnee_kante(cr, P, box, z):
    u0, v0, u1, v1 = box
    vieleck(cr, [P(u0 - 0.04, v1 + 0.04, z), P(u1 + 0.04, v1 + 0.04, z), P(u1 + 0.04, v1 + 0.04, z - 2),
                 P(u0 - 0.04, v1 + 0.04, z - 2)])
    fuelle(cr, (0.97, 0.98, 1.0))


def platz(cr, P, stil, box, farbe='strasse', alpha=0.35):
    """A trodden yard under a building: soft, so that with colour keys it drops out
    rather than turning into a chequer."""
    u0, v0, u1, v1 = box
    vieleck(cr, [P(u0, v0), P(u1, v0), P(u1, v1), P(u0, v1)])
    fuelle(cr, stil(farbe), min(alpha, 0.38))


def baumstamm(cr, x, y, laenge, r, stil):
    """A log lying along the west-east diagonal, its cut end toward the viewer."""
    cr.save()
    cr.translate(x, y)
    cr.rotate(-math.pi / 4)
    cr.rectangle(0, -r, laenge, 2 * r)
    cr.set_source(verlauf(0, -r, 0, r, stil('stamm', 0.2), stil('stamm', -0.3)))
    cr.fill()
    cr.restore()
    ellipse(cr, x, y, r * 0.8, r, -0.4)
    fuelle(cr, stil.t((0.86, 0.70, 0.45)))
    ellipse(cr, x, y, r * 0.35, r * 0.45, -0.4)
    umrande(cr, stil.t((0.6, 0.42, 0.22)), 0.6)


def holzstapel(cr, P, stil, u, v, reihen=3):
    for reihe in range(reihen):
        for i in range(reihen - reihe):
            x, y = P(u, v + 0.09 * i + 0.045 * reihe, 5 * reihe)
            baumstamm(cr, x, y, 24, 3.2, stil)


def steinblock(cr, P, stil, u, v, z=0, g=0.08, hoehe=6):
    kasten(cr, P, u, v, u + g, v + g, z, z + hoehe, stil('fels_hell'))


def rad(cr, x, y, r, winkel, farbe, speichen=6, breite=1.4):
    """A winding wheel seen face on."""
    kreis(cr, x, y, r)
    umrande(cr, farbe, breite + 0.6)
    for i in range(speichen):
        a = winkel + i * 2 * math.pi / speichen
        cr.move_to(x, y)
        cr.line_to(x + math.cos(a) * r, y + math.sin(a) * r)
    umrande(cr, farbe, breite * 0.7)
    kreis(cr, x, y, 1.6)
    fuelle(cr, farbe)


def balken(cr, a, b, farbe, breite=2.0, alpha=1.0):
    cr.move_to(*a)
    cr.line_to(*b)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    umrande(cr, farbe, breite, alpha)
    cr.set_line_cap(cairo.LINE_CAP_BUTT)


def fahne(cr, x, y, stange, farbe, stil, welle=0.0, groesse=1.0):
    balken(cr, (x, y), (x, y - stange), stil.t((0.3, 0.25, 0.2)), 1.6)
    ty = y - stange
    b, h = 16 * groesse, 10 * groesse
    cr.move_to(x, ty)
    cr.curve_to(x + b * 0.35, ty - 2 + welle, x + b * 0.65, ty + 2 - welle, x + b, ty + welle * 0.5)
    cr.line_to(x + b, ty + h + welle * 0.5)
    cr.curve_to(x + b * 0.65, ty + h + 2 - welle, x + b * 0.35, ty + h - 2 + welle, x, ty + h)
    cr.close_path()
    fuelle(cr, farbe)


def erdhuegel(cr, P, stil, u, v, r, hoehe, farbe='erde'):
    """A heap (spoil, coal, ore) centred on (u, v)."""
    x, y = P(u, v)
    vieleck(cr, [(x - r * 1.1, y + 2), (x - r * 0.5, y - hoehe * 0.7), (x, y - hoehe), (x + r * 0.6, y - hoehe * 0.6),
                 (x + r * 1.1, y + 2)])
    cr.set_source(verlauf(x - r, y - hoehe, x + r, y, stil(farbe, 0.15), stil(farbe), stil(farbe, -0.35)))
    cr.fill()
    rng = zufall('huegel%d%d' % (x, y))
    for _ in range(int(r)):
        kreis(cr, x + rng.uniform(-r * 0.8, r * 0.8), y - rng.uniform(0, hoehe * 0.6), rng.uniform(0.8, 1.6))
        fuelle(cr, stil(farbe, -0.3), 0.7)
    if stil.winter:
        vieleck(cr, [(x - r * 0.5, y - hoehe * 0.7), (x, y - hoehe), (x + r * 0.6, y - hoehe * 0.6),
                     (x + r * 0.2, y - hoehe * 0.55), (x - r * 0.2, y - hoehe * 0.62)])
        fuelle(cr, (0.96, 0.97, 1.0))


def glut(cr, x, y, r, staerke=1.0):
    g = cairo.RadialGradient(x, y, 0, x, y, r)
    g.add_color_stop_rgba(0, 1.0, 0.9, 0.5, 0.95 * staerke)
    g.add_color_stop_rgba(0.4, 1.0, 0.5, 0.1, 0.7 * staerke)
    g.add_color_stop_rgba(1, 1.0, 0.3, 0.0, 0.0)
    kreis(cr, x, y, r)
    cr.set_source(g)
    cr.fill()


def halle(cr, P, stil, box, wand, first, dach='dach_grau', wandfarbe='ziegel', laengs='u', fenster_an=True):
    u0, v0, u1, v1 = box
    fw = [i / 4 + 0.125 for i in range(4)] if fenster_an else ()
    fs = [i / 5 + 0.1 for i in range(5)] if fenster_an else ()
    haus(cr, P, stil, box, wand, first, dach, wandfarbe, laengs, fw, fs)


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


def saegeblatt(cr, x, y, r, farbe, winkel=0.0):
    """A circular saw blade seen face on: a toothed steel disc with its hub."""
    zaehne = 18
    punkte = []
    for i in range(zaehne):
        a = winkel + i * 2 * math.pi / zaehne
        punkte.append((x + math.cos(a) * r * 0.86, y + math.sin(a) * r * 0.86))
        a2 = a + math.pi / zaehne * 0.6
        punkte.append((x + math.cos(a2) * r * 1.08, y + math.sin(a2) * r * 1.08))
    vieleck(cr, punkte)
    g = cairo.LinearGradient(x - r, y - r, x + r, y + r)
    g.add_color_stop_rgb(0, *aufhellen(farbe, 0.5))
    g.add_color_stop_rgb(0.5, *farbe)
    g.add_color_stop_rgb(1, *aufhellen(farbe, -0.35))
    cr.set_source(g)
    cr.fill_preserve()
    umrande(cr, aufhellen(farbe, -0.6), 0.7)
    kreis(cr, x, y, r * 0.55)
    umrande(cr, aufhellen(farbe, -0.25), 0.8, 0.7)
    kreis(cr, x, y, r * 0.2)
    fuelle(cr, (0.75, 0.2, 0.12))
