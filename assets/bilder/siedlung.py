# The buildings of settlement, transport and war: headquarters, village, station, lift,
# airship port, time monastery, barracks and catapult.
import math

from leinwand import (Proj, vieleck, fuelle, umrande, kreis, ellipse, kugel, schatten, kasten, dach_sattel,
                      dach_walm, zylinder, fenster, tuer)
from bauteile import (gebaeude, haus, schnee_kante, platz, holzstapel, steinblock, rad, balken, fahne, glut)
from figuren import luftschiff


# --- settlement and transport ---------------------------------------------------------------

@gebaeude('HauptQ.png', 30, 115, 2, 2, 2)
def hauptquartier(cr, stil, k, P):
    """A fortified hall with a flag; frame 1 is the construction site."""
    platz(cr, P, stil, (-0.25, -0.1, 1.4, 1.4), 'strasse', 0.45)
    box = (-0.15, 0.2, 1.15, 1.25)
    u0, v0, u1, v1 = box
    if k == 1:
        # foundations, scaffolding and stacked material
        kasten(cr, P, u0, v0, u1, v1, 0, 6, stil('wand_stein'))
        kasten(cr, P, u0, v0, u0 + 0.5, v1, 6, 16, stil('wand_stein'), oben=True)
        for u in (u0, u0 + 0.45, u0 + 0.9, u1):
            for v in (v0, v1):
                balken(cr, P(u, v), P(u, v, 34), stil('holz'), 1.4)
        for z in (12, 24, 34):
            balken(cr, P(u0, v1, z), P(u1, v1, z), stil('holz'), 1.4)
            balken(cr, P(u0, v0, z), P(u0, v1, z), stil('holz'), 1.4)
        holzstapel(cr, P, stil, 1.1, 1.3, 2)
        for i in range(3):
            steinblock(cr, P, stil, 0.1 + 0.12 * i, 1.32, 0, 0.1)
        return
    schatten(cr, P, u0, v0, u1, v1, 40)
    kasten(cr, P, u0, v0, u1, v1, 0, 22, stil('wand_stein'), oben=False)
    for s in (0.2, 0.4, 0.6, 0.8):
        fenster(cr, P, stil, 's', box, s, 9, hoehe=8)
        fenster(cr, P, stil, 'w', box, s, 9, hoehe=8)
    tuer(cr, P, stil, 's', box, 0.5, breite=0.2, hoehe=14)
    dach_sattel(cr, P, u0, v0, u1, v1, 22, 18, stil('dach_rot'), 'u', giebel=stil('wand_stein'))
    # corner towers with battlements
    for u, v in ((u0 - 0.05, v1 - 0.25), (u1 - 0.25, v1 - 0.25)):
        kasten(cr, P, u, v, u + 0.3, v + 0.3, 0, 34, stil('wand_stein', -0.05))
        for i in range(3):
            kasten(cr, P, u + 0.1 * i, v + 0.25, u + 0.1 * i + 0.05, v + 0.3, 34, 38, stil('wand_stein', -0.05))
        fenster(cr, P, stil, 's', (u, v, u + 0.3, v + 0.3), 0.5, 20, hoehe=6)
    x, y = P(0.5, 0.73, 40)
    fahne(cr, x, y + 4, 30, stil('flagge'), stil, 2, 1.1)
    if stil.winter:
        schnee_kante(cr, P, box, 22)


@gebaeude('Dorf.png', 7, 118, 3, 3)
def dorf(cr, stil, k, P):
    """A cluster of houses around a well."""
    platz(cr, P, stil, (0.4, 0.4, 2.0, 2.0), 'strasse', 0.35)
    x, y = P(1.2, 1.25)
    zylinder(cr, x, y, 6, 6, stil('wand_stein'), stil('wasser'))
    balken(cr, (x - 6, y - 6), (x - 6, y - 16), stil('holz_dunkel'), 1.2)
    balken(cr, (x + 6, y - 6), (x + 6, y - 16), stil('holz_dunkel'), 1.2)
    dach_sattel(cr, Proj(x, y - 16), -0.1, -0.08, 0.1, 0.08, 0, 5, stil('dach_braun'), 'u')
    haeuser = [((0.35, 0.0, 0.85, 0.4), 'dach_rot', 'u'), ((1.3, 0.7, 1.75, 1.15), 'dach_braun', 'v'),
               ((0.1, 0.8, 0.5, 1.35), 'dach_rot', 'v'), ((0.2, 1.75, 0.75, 2.2), 'dach_grau', 'u'),
               ((1.0, 1.8, 1.5, 2.3), 'dach_rot', 'u'), ((1.8, 1.5, 2.25, 2.0), 'dach_braun', 'v'),
               ((1.4, 0.15, 1.8, 0.5), 'dach_rot', 'u')]
    for box, dach, laengs in sorted(haeuser, key=lambda h: h[0][1] - h[0][2]):
        haus(cr, P, stil, box, 13, 12, dach, 'wand', laengs, fw=(0.5,), fs=(0.3, 0.75), tuer_an=('s', 0.5))
    # a tree or two
    for u, v in ((0.9, 0.6), (2.2, 1.0)):
        x, y = P(u, v)
        balken(cr, (x, y), (x, y - 12), stil('stamm'), 2)
        for dx, dy in ((-4, -14), (4, -15), (0, -20)):
            kugel(cr, x + dx, y + dy, 6, stil('laub') if not stil.winter else stil('laub'), 0.3)


@gebaeude('Bahnhof.png', 44, 69, 1, 1, breite=100)
def bahnhof(cr, stil, k, P):
    """A platform under a roof on posts, beside the track, with the station house behind."""
    # the track along the platform's west side
    for u in (-0.47, -0.39):
        balken(cr, P(u, -0.32), P(u, 0.45), stil('metall_dunkel'), 1.2)
    for i in range(8):
        v = -0.28 + i * 0.1
        balken(cr, P(-0.5, v), P(-0.36, v), stil('holz_dunkel'), 1.4, 0.8)
    box = (-0.33, -0.35, 0.08, 0.42)
    schatten(cr, P, *box, 18)
    kasten(cr, P, *box, 0, 4, stil('wand_stein'))
    haus(cr, P, stil, (0.12, -0.1, 0.4, 0.32), 13, 10, 'dach_rot', 'ziegel', 'v', fw=(0.5,), fs=(0.5,),
         tuer_an=('w', 0.3))
    # posts and the canopy
    for u, v in ((-0.28, -0.28), (-0.28, 0.35), (0.02, 0.35)):
        balken(cr, P(u, v, 4), P(u, v, 18), stil('metall_dunkel'), 1.6)
    dach_sattel(cr, P, -0.3, -0.32, 0.05, 0.39, 18, 7, stil('dach_gruen'), 'v', ueber=0.03)
    # the station clock and a bench
    x, y = P(0.02, 0.39, 12)
    kreis(cr, x, y, 3.5)
    fuelle(cr, (0.97, 0.97, 0.95))
    umrande(cr, (0.15, 0.15, 0.15), 0.8)
    kasten(cr, P, -0.2, 0.25, -0.05, 0.3, 4, 7, stil('holz'))


@gebaeude('Aufzug.png', 46, 123, 2, 1, 14)
def aufzug(cr, stil, k, P):
    """A lift: frames 0-6 the lower station (the cabin climbing the tower), 7-13 the upper
    station (the winding gear turning at the island's edge)."""
    platz(cr, P, stil, (-0.3, -0.2, 1.4, 0.45), 'strasse', 0.35)
    farbe = stil('metall_dunkel', 0.1)
    if k < 7:
        x, y = P(0.5, 0.05)
        hoehe = 88
        for dx in (-10, 10):
            balken(cr, (x + dx, y), (x + dx, y - hoehe), farbe, 2)
        for i in range(12):
            z = i * hoehe / 12
            balken(cr, (x - 10, y - z), (x + 10, y - z - hoehe / 12), farbe, 0.8)
            balken(cr, (x - 10, y - z), (x + 10, y - z), farbe, 0.8)
        cz = (k / 6) * (hoehe - 20)
        kasten(cr, Proj(x, y), -0.08, -0.08, 0.08, 0.08, cz, cz + 16, stil('holz'))
        fenster(cr, Proj(x, y), stil, 's', (-0.08, -0.08, 0.08, 0.08), 0.5, cz + 6, breite=0.1, hoehe=6)
        balken(cr, (x, y - hoehe), (x, y - cz - 16), stil.t((0.15, 0.15, 0.15)), 0.7)
        balken(cr, (x - 13, y - hoehe), (x + 13, y - hoehe), farbe, 2.4)
        rad(cr, x, y - hoehe - 4, 4, k * math.pi / 6, farbe, 4, 1)
        haus(cr, P, stil, (0.85, -0.05, 1.3, 0.4), 12, 10, 'dach_grau', 'ziegel', 'v', fs=(0.5,))
    else:
        haus(cr, P, stil, (-0.25, -0.05, 0.45, 0.4), 16, 12, 'dach_grau', 'ziegel', 'u', fs=(0.3, 0.7))
        # the jib reaching out over the edge with the cable going down
        a, b = P(0.6, 0.15, 30), P(1.35, 0.25, 34)
        balken(cr, P(0.6, 0.15), a, farbe, 2)
        balken(cr, a, b, farbe, 2.4)
        balken(cr, P(0.6, 0.15, 12), b, farbe, 1.2)
        rad(cr, b[0], b[1], 7, (k - 7) * math.pi / 7, farbe)
        balken(cr, (b[0] + 7, b[1]), (b[0] + 7, 173), stil.t((0.15, 0.15, 0.15)), 0.8)
        x, y = P(0.1, 0.4, 8)
        rad(cr, x, y, 6, -(k - 7) * math.pi / 7, farbe)


@gebaeude('Luftschiffhafen.png', 34, 107, 2, 2, 12)
def luftschiffhafen(cr, stil, k, P):
    """A hangar and the mooring mast with its beacon blinking."""
    platz(cr, P, stil, (-0.3, -0.2, 1.4, 1.4), 'strasse', 0.4)
    # the hangar: a long barrel-roofed hall
    box = (-0.2, 0.75, 1.2, 1.35)
    u0, v0, u1, v1 = box
    schatten(cr, P, u0, v0, u1, v1, 30)
    kasten(cr, P, u0, v0, u1, v1, 0, 12, stil('metall'), oben=False)
    vp, zp = v0, 12
    for i in range(9):
        t = i / 8
        a = math.pi * t
        z = 12 + 20 * math.sin(a)
        v = v0 + (v1 - v0) * (1 - math.cos(a)) / 2
        if i:
            vieleck(cr, [P(u0, vp, zp), P(u1, vp, zp), P(u1, v, z), P(u0, v, z)])
            fuelle(cr, stil('dach_grau', 0.25 - 0.5 * t))
        vp, zp = v, z
    x0, y0 = P(u0, v0, 12)
    vieleck(cr, [P(u0, v0 + (v1 - v0) * (1 - math.cos(math.pi * i / 8)) / 2, 12 + 20 * math.sin(math.pi * i / 8))
                 for i in range(9)])
    fuelle(cr, stil('metall', -0.15))
    # the mooring mast
    x, y = P(0.5, 0.05)
    mast = 46
    for dx in (-7, 7):
        balken(cr, (x + dx, y), (x + dx * 0.2, y - mast), stil('metall_dunkel', 0.1), 2)
    for i in range(1, 6):
        z = i * mast / 6
        w = 7 * (1 - 0.8 * z / mast)
        balken(cr, (x - w, y - z), (x + w, y - z), stil('metall_dunkel', 0.1), 0.8)
        balken(cr, (x - w, y - z), (x + w * 0.9, y - z - mast / 6), stil('metall_dunkel', 0.1), 0.6)
    kasten(cr, Proj(x, y), -0.06, -0.06, 0.06, 0.06, mast - 2, mast + 3, stil('metall'))
    # the airship moored by its nose, riding the wind and bobbing over the frames, its
    # propeller turning; the beacon on the mast blinks
    s = 0.7
    bob = math.sin(k * 2 * math.pi / 12) * 1.5
    cx, cy = x - 23, y - mast + 23 + bob
    cr.save()
    cr.translate(cx - 60 * s, cy - 44 * s)
    cr.scale(s, s)
    luftschiff(cr, stil, 6 + k % 6)
    cr.restore()
    an = (k % 6) < 3
    kreis(cr, x, y - mast - 6, 2.5)
    fuelle(cr, (1.0, 0.2, 0.1) if an else stil.t((0.5, 0.15, 0.1)))
    if an:
        glut(cr, x, y - mast - 6, 8, 0.7)
    # a windsock
    sx, sy = P(1.2, 0.2)
    balken(cr, (sx, sy), (sx, sy - 24), stil('metall_dunkel'), 1)
    w = math.sin(k * math.pi / 6) * 2
    vieleck(cr, [(sx, sy - 24), (sx + 12, sy - 22 + w), (sx + 12, sy - 19 + w), (sx, sy - 18)])
    fuelle(cr, stil.t((1.0, 0.45, 0.1)))


@gebaeude('Zeitkloster.png', 32, 113, 2, 2)
def zeitkloster(cr, stil, k, P):
    """A cloister around a yard, with a clock tower."""
    platz(cr, P, stil, (-0.25, -0.1, 1.4, 1.4), 'gras_hell', 0.5)
    fl = [((-0.2, 0.2, 1.25, 0.5), 'u'), ((-0.2, 0.5, 0.1, 1.3), 'v'), ((0.1, 1.0, 1.25, 1.3), 'u'),
          ((0.95, 0.5, 1.25, 1.0), 'v')]
    for box, laengs in fl:
        haus(cr, P, stil, box, 12, 9, 'dach_rot', 'wand', laengs, fw=(0.3, 0.7), fs=(0.25, 0.5, 0.75))
    # the clock tower at the front corner
    box = (-0.2, 1.0, 0.15, 1.35)
    kasten(cr, P, *box, 0, 48, stil('wand'))
    dach_walm(cr, P, *box, 48, 22, stil('dach_gruen'))
    cx, cy = P(-0.2, 1.175, 36)
    kreis(cr, cx, cy, 6.5)
    fuelle(cr, stil.t((0.97, 0.93, 0.75)))
    umrande(cr, stil.t((0.6, 0.45, 0.15)), 1.2)
    balken(cr, (cx, cy), (cx - 1, cy - 4.5), (0.1, 0.1, 0.1), 1)
    balken(cr, (cx, cy), (cx + 3, cy + 1), (0.1, 0.1, 0.1), 1)
    tuer(cr, P, stil, 's', box, 0.5, breite=0.15, hoehe=12)
    # a little time spool glowing in the yard
    x, y = P(0.55, 0.75)
    kugel(cr, x, y - 6, 5, (0.55, 0.9, 1.0), 0.6)


@gebaeude('Kaserne.png', 38, 94, 2, 2, 10)
def kaserne(cr, stil, k, P):
    """Barracks: a long house, a drill yard and the flag waving."""
    platz(cr, P, stil, (-0.3, -0.15, 1.35, 1.35), 'strasse', 0.5)
    haus(cr, P, stil, (-0.25, 0.55, 0.25, 1.35), 16, 12, 'dach_grau', 'wand_stein', 'v', fw=(0.2, 0.5, 0.8),
         fs=(0.5,), tuer_an=('w', 0.5))
    haus(cr, P, stil, (0.45, -0.05, 1.3, 0.35), 14, 10, 'dach_grau', 'wand_stein', 'u', fs=(0.2, 0.5, 0.8))
    # soldiers drilling on the yard
    for i in range(3):
        for j in range(2):
            x, y = P(0.55 + 0.18 * i, 0.75 + 0.2 * j)
            dy = -2 if (k + i + j) % 2 else 0
            ellipse(cr, x, y, 3, 4)
            fuelle(cr, stil.t((0.25, 0.35, 0.2)))
            kreis(cr, x, y - 6 + dy, 2.5)
            fuelle(cr, stil.t((0.95, 0.8, 0.6)))
            balken(cr, (x + 3, y - 1), (x + 3, y - 11 + dy), stil.t((0.2, 0.15, 0.1)), 1)
    x, y = P(1.2, 1.2)
    fahne(cr, x, y, 40, stil.t((0.8, 0.15, 0.1)), stil, 3 * math.sin(k * math.pi / 5), 1.0)


@gebaeude('Katapult.png', 33, 34, 1, 1, 7)
def katapult(cr, stil, k, P):
    """A wooden catapult; its frames wind the arm back until it is loaded (6)."""
    u0, v0, u1, v1 = -0.3, -0.05, 0.3, 0.35
    schatten(cr, P, u0, v0, u1, v1, 14)
    holz, dunkel = stil('holz'), stil('holz_dunkel')
    # the base frame on four wheels
    for u, v in ((u0, v1), (u1, v1)):
        x, y = P(u, v, 4)
        kreis(cr, x, y, 5)
        fuelle(cr, dunkel)
        kreis(cr, x, y, 2)
        fuelle(cr, holz)
    kasten(cr, P, u0, v0, u1, v0 + 0.08, 3, 7, holz)
    kasten(cr, P, u0, v1 - 0.08, u1, v1, 3, 7, holz)
    kasten(cr, P, u0, v0, u0 + 0.08, v1, 3, 7, holz)
    kasten(cr, P, u1 - 0.08, v0, u1, v1, 3, 7, holz)
    # the uprights holding the axle, with a cross beam as the arm's stop
    vm = (v0 + v1) / 2
    for v in (v0 + 0.04, v1 - 0.04):
        balken(cr, P(0.0, v, 7), P(-0.05, v, 26), dunkel, 3)
    balken(cr, P(-0.05, v0 + 0.04, 26), P(-0.05, v1 - 0.04, 26), dunkel, 2.5)
    ax, ay = P(0.02, vm, 10)
    # the arm: upright when fired (0), wound back toward the ground when loaded (6)
    w = 0.1 + (k / 6) * 1.1
    ex, ey = ax + 24 * math.sin(w), ay - 24 * math.cos(w)
    balken(cr, (ax, ay), (ex, ey), stil('holz', 0.1), 3.4)
    kreis(cr, ex, ey, 5)
    fuelle(cr, dunkel)
    kreis(cr, ex, ey, 3.5)
    fuelle(cr, stil.t((0.25, 0.16, 0.08)))
    if k == 6:
        kugel(cr, ex, ey - 2, 4.2, stil('fels'))
    # the winch and its rope pulling the arm down
    wx, wy = P(u1 - 0.04, vm, 9)
    balken(cr, (wx, wy), (ax + (ex - ax) * 0.6, ay + (ey - ay) * 0.6), stil.t((0.75, 0.65, 0.45)), 0.9)
    kreis(cr, wx, wy, 3.5)
    fuelle(cr, holz)
    balken(cr, (wx - 4, wy - 2), (wx + 4, wy + 2), dunkel, 1.4)
