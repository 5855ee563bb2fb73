# The working buildings of the island view: raw materials, processing and power. Each
# picture's hotspot is the centre of the origin field (the footprint's left-corner field);
# the footprint reaches +x (up-right) and +y (down-right). Chimneys stand where the game
# lets the smoke rise.
import math

import cairo

from leinwand import (Proj, vieleck, fuelle, umrande, verlauf, kreis, ellipse, kugel, aufhellen, zufall,
                      schatten, kasten, dach_sattel, dach_flach, zylinder, schornstein, fenster)
from bauteile import (gebaeude, haus, platz, holzstapel, steinblock, rad, balken, fahne, erdhuegel, glut, halle,
                      saegeblatt, baumstamm)


# --- raw materials ----------------------------------------------------------------------

@gebaeude('Holzfaeller.png', 32, 54, 1, 1)
def holzfaeller(cr, stil, k, P):
    platz(cr, P, stil, (-0.3, -0.2, 0.45, 0.45), 'erde', 0.35)
    box = (-0.28, -0.12, 0.12, 0.28)
    haus(cr, P, stil, box, 11, 12, 'dach_braun', 'holz', 'v', fw=(0.5,), tuer_an=('s', 0.5))
    holzstapel(cr, P, stil, 0.08, 0.3)
    # chopping block with an axe
    x, y = P(-0.1, 0.42)
    zylinder(cr, x, y, 4, 5, stil('stamm'), stil.t((0.85, 0.7, 0.45)))
    balken(cr, (x, y - 5), (x + 5, y - 13), stil('holz_dunkel'), 1.6)
    vieleck(cr, [(x - 1, y - 7), (x + 2, y - 5), (x + 1, y - 2), (x - 2, y - 3)])
    fuelle(cr, stil('metall', 0.2))


@gebaeude('Steinmetz.png', 49, 74, 1, 1)
def steinmetz(cr, stil, k, P):
    platz(cr, P, stil, (-0.4, -0.25, 0.45, 0.45), 'fels', 0.3)
    box = (-0.35, -0.2, 0.05, 0.2)
    haus(cr, P, stil, box, 12, 13, 'dach_grau', 'wand_stein', 'u', fw=(0.5,), tuer_an=('s', 0.5))
    for u, v, z in ((0.12, 0.12, 0), (0.24, 0.12, 0), (0.12, 0.24, 0), (0.24, 0.24, 0), (0.16, 0.16, 6),
                    (-0.25, 0.3, 0), (-0.13, 0.3, 0)):
        steinblock(cr, P, stil, u, v, z, 0.1)
    # a rough block being worked, with a hammer on it
    x, y = P(0.3, -0.1)
    vieleck(cr, [(x - 8, y + 2), (x - 6, y - 8), (x + 3, y - 10), (x + 8, y - 3), (x + 6, y + 3)])
    fuelle(cr, stil('fels'))
    balken(cr, (x - 2, y - 9), (x + 6, y - 16), stil('holz_dunkel'), 1.4)


@gebaeude('Geoforscher.png', 52, 76, 1, 1)
def geoforscher(cr, stil, k, P):
    box = (-0.3, -0.15, 0.1, 0.25)
    haus(cr, P, stil, box, 11, 11, 'dach_gruen', 'holz', 'v', fw=(0.5,), tuer_an=('s', 0.5))
    # a theodolite on its tripod
    x, y = P(0.3, 0.15)
    for dx in (-6, 0, 6):
        balken(cr, (x + dx, y + (3 if dx == 0 else 0)), (x, y - 16), stil('holz_dunkel'), 1.2)
    cr.rectangle(x - 4, y - 21, 8, 5)
    fuelle(cr, stil('metall', 0.1))
    cr.rectangle(x + 4, y - 20, 3, 3)
    fuelle(cr, stil('metall_dunkel'))
    # core samples and a survey flag
    for i in range(3):
        zx, zy = P(-0.2 + 0.08 * i, 0.42)
        zylinder(cr, zx, zy, 2, 6 + 2 * i, stil(['erde', 'fels', 'korn'][i]))
    fx, fy = P(0.35, -0.25)
    fahne(cr, fx, fy, 22, stil.t((0.95, 0.5, 0.1)), stil, 1, 0.6)


@gebaeude('BergwerkKlein.png', 29, 40, 1, 1, breite=90)
def bergwerk_klein(cr, stil, k, P):
    erdhuegel(cr, P, stil, 0.05, 0.05, 28, 26, 'fels')
    # the timbered shaft entrance, facing down-left
    x, y = P(-0.15, 0.2)
    vieleck(cr, [(x - 9, y + 4), (x - 9, y - 10), (x, y - 15), (x + 9, y - 10), (x + 9, y + 4)])
    fuelle(cr, stil('holz'))
    vieleck(cr, [(x - 6, y + 4), (x - 6, y - 8), (x, y - 12), (x + 6, y - 8), (x + 6, y + 4)])
    fuelle(cr, (0.06, 0.05, 0.05))
    # rails and a mine cart coming out
    for d in (-3, 3):
        balken(cr, (x + d, y + 4), (x + d + 14, y + 18), stil('metall_dunkel'), 1.0)
    kasten(cr, Proj(x + 6, y + 14), -0.06, -0.06, 0.06, 0.06, 0, 5, stil('metall'))
    erdhuegel(cr, P, stil, 0.35, 0.35, 8, 7, 'erde')


def foerderturm(cr, P, stil, u, v, hoehe, winkel, farbe, stahl=False):
    """A headframe over a shaft with its winding wheel."""
    x, y = P(u, v)
    b = 9 if not stahl else 12
    for dx in (-b, b):
        balken(cr, (x + dx, y), (x + dx * 0.3, y - hoehe), farbe, 2.4 if stahl else 2.0)
    for t in (0.3, 0.6):
        balken(cr, (x - b * (1 - 0.7 * t), y - hoehe * t), (x + b * (1 - 0.7 * t), y - hoehe * t), farbe, 1.2)
        balken(cr, (x - b * (1 - 0.7 * t), y - hoehe * t), (x + b * (1 - 0.7 * (t + 0.3)), y - hoehe * (t + 0.3)), farbe, 0.9)
    balken(cr, (x + b + 2, y + 2), (x + 3, y - hoehe * 0.85), farbe, 1.8)  # strut
    rad(cr, x, y - hoehe, 7 if not stahl else 9, winkel, aufhellen(farbe, -0.2))
    balken(cr, (x, y - hoehe + 7), (x, y), stil.t((0.2, 0.2, 0.2)), 0.6)


@gebaeude('BergwerkMittel.png', 53, 88, 1, 1, 6)
def bergwerk_mittel(cr, stil, k, P):
    platz(cr, P, stil, (-0.4, -0.3, 0.4, 0.45), 'erde', 0.35)
    erdhuegel(cr, P, stil, 0.3, 0.3, 14, 14, 'fels')
    box = (-0.38, 0.05, -0.05, 0.38)
    haus(cr, P, stil, box, 10, 9, 'dach_braun', 'holz', 'u', fs=(0.5,), tuer_an=('w', 0.5))
    kasten(cr, P, -0.08, -0.22, 0.15, 0.0, 0, 4, stil('holz_dunkel'))
    foerderturm(cr, P, stil, 0.03, -0.12, 52, k * math.pi / 9, stil('holz_dunkel'))


@gebaeude('BergwerkGross.png', 35, 89, 2, 2, 10)
def bergwerk_gross(cr, stil, k, P):
    platz(cr, P, stil, (-0.3, -0.2, 1.3, 1.4), 'erde', 0.3)
    erdhuegel(cr, P, stil, 1.1, 1.15, 24, 24, 'fels')
    erdhuegel(cr, P, stil, 0.55, 1.3, 16, 14, 'erde')
    halle(cr, P, stil, (-0.25, 0.45, 0.35, 1.15), 16, 10, 'dach_grau', 'ziegel', 'v')
    kasten(cr, P, 0.55, 0.15, 0.95, 0.55, 0, 6, stil('metall_dunkel'))
    foerderturm(cr, P, stil, 0.75, 0.35, 56, k * math.pi / 15, stil('metall_dunkel', 0.1), True)
    x, y = P(0.75, 0.35, 56)
    balken(cr, (x, y), P(0.25, 0.8, 26), stil.t((0.15, 0.15, 0.15)), 0.7)


@gebaeude('Bohrturm.png', 45, 52, 1, 1, 6)
def bohrturm(cr, stil, k, P):
    platz(cr, P, stil, (-0.35, -0.3, 0.4, 0.45), 'erde', 0.3)
    # oil drums
    for i in range(3):
        x, y = P(-0.25 + 0.09 * i, 0.38)
        zylinder(cr, x, y, 3, 7, stil.t((0.15, 0.25, 0.5)))
    # derrick: a tall narrow lattice pyramid
    kasten(cr, P, -0.15, -0.2, 0.15, 0.1, 0, 5, stil('holz_dunkel'))
    x, y = P(0.0, -0.05, 5)
    top = y - 40
    stahl = stil.t((0.55, 0.25, 0.18))
    for dx in (-11, 11):
        balken(cr, (x + dx, y), (x + dx * 0.2, top), stahl, 2.2)
    balken(cr, (x, y + 3), (x, top), aufhellen(stahl, -0.3), 1.6)
    for i in range(1, 6):
        t = i / 6
        w0 = 11 * (1 - 0.8 * t)
        balken(cr, (x - w0, y - 40 * t), (x + w0, y - 40 * t), stahl, 1.0)
        w1 = 11 * (1 - 0.8 * (t - 1 / 6))
        balken(cr, (x - w1, y - 40 * (t - 1 / 6)), (x + w0, y - 40 * t), stahl, 0.7)
    cr.rectangle(x - 4, top - 3, 8, 4)
    fuelle(cr, stahl)
    # pump jack at the front, nodding over the frames
    px, py = P(0.1, 0.25)
    a = math.sin(k * 2 * math.pi / 6) * 0.35
    balken(cr, (px - 4, py), (px, py - 12), stil('metall_dunkel'), 2)
    balken(cr, (px + 4, py), (px, py - 12), stil('metall_dunkel'), 2)
    kx, ky = px - 14 * math.cos(a), py - 12 + 14 * math.sin(a)
    ex, ey = px + 12 * math.cos(a), py - 12 - 12 * math.sin(a)
    balken(cr, (kx, ky), (ex, ey), stil.t((0.8, 0.6, 0.1)), 3)
    vieleck(cr, [(kx - 3, ky - 3), (kx + 1, ky - 4), (kx + 1, ky + 5), (kx - 3, ky + 4)])
    fuelle(cr, stil.t((0.8, 0.6, 0.1)))
    balken(cr, (kx - 1, ky + 4), (kx - 1, py), stil.t((0.2, 0.2, 0.2)), 0.8)
    kreis(cr, px, py - 12, 1.5)
    fuelle(cr, stil('metall_dunkel'))


@gebaeude('Bauernhof.png', 43, 54, 2, 2)
def bauernhof(cr, stil, k, P):
    # the grain field: rows of ripe grain on the right part of the footprint
    feld = (0.35, 0.55, 1.3, 1.45)
    u0, v0, u1, v1 = feld
    vieleck(cr, [P(u0, v0), P(u1, v0), P(u1, v1), P(u0, v1)])
    fuelle(cr, stil('erde'))
    for i in range(10):
        u = u0 + 0.04 + i * (u1 - u0 - 0.08) / 9
        a, b = P(u, v0 + 0.03), P(u, v1 - 0.03)
        balken(cr, a, b, stil('korn', -0.15), 4.5)
        balken(cr, (a[0], a[1] - 2), (b[0], b[1] - 2), stil('korn', 0.15), 2.5)
    # fence
    for u in (u0 - 0.03,):
        balken(cr, P(u, v0), P(u, v1), stil('holz'), 1.2)
    # the barn and a small farm house
    box = (-0.35, -0.05, 0.25, 0.6)
    haus(cr, P, stil, box, 16, 14, 'dach_rot', 'holz', 'v', fw=(0.3,), tuer_an=('s', 0.5))
    haus(cr, P, stil, (0.0, 0.85, 0.3, 1.3), 11, 10, 'dach_braun', 'wand', 'u', fw=(0.5,), fs=(0.5,))
    # a hay bale
    x, y = P(-0.3, 0.9)
    zylinder(cr, x, y, 5, 7, stil('korn', -0.1))


# --- processing -------------------------------------------------------------------------

@gebaeude('Saegewerk.png', 21, 100, 2, 2)
def saegewerk(cr, stil, k, P):
    """A shed with the log store at the back, and in front the saw bench: a log running
    into the big circular saw, cut planks stacked beside it, a heap of sawdust."""
    platz(cr, P, stil, (-0.3, -0.2, 1.4, 1.4), 'erde', 0.3)
    haus(cr, P, stil, (0.35, -0.3, 1.3, 0.35), 14, 12, 'dach_braun', 'holz', 'u', fs=(0.3, 0.7),
         tuer_an=('w', 0.5))
    holzstapel(cr, P, stil, 0.05, -0.3, 3)
    # the saw bench along u, the blade standing up through its middle
    bank = (-0.25, 0.75, 1.05, 0.95)
    schatten(cr, P, *bank, 8)
    kasten(cr, P, *bank, 0, 7, stil('holz_dunkel'))
    x, y = P(0.45, 0.85, 14)
    saegeblatt(cr, x, y, 17, stil('metall', 0.15), winkel=0.3)
    kasten(cr, P, bank[0], 0.85, bank[2], bank[3], 0, 7, stil('holz_dunkel'), oben=False)
    # the log fed in from the left, and the plank already cut off on the right
    lx, ly = P(-0.2, 0.85, 10)
    baumstamm(cr, lx, ly, 30, 4, stil)
    kasten(cr, P, 0.62, 0.78, 1.02, 0.9, 7, 9, stil.t((0.95, 0.8, 0.52)))
    # cut planks stacked in the yard, bright against the ground, and sawdust
    for i in range(5):
        kasten(cr, P, 0.2, 1.1 + 0.005 * i, 1.1, 1.32 + 0.005 * i, 2 * i, 2 * i + 2, stil.t((0.93, 0.78, 0.5)))
    x, y = P(1.2, 0.62)
    vieleck(cr, [(x - 12, y + 2), (x - 3, y - 7), (x + 4, y - 6), (x + 12, y + 2)])
    fuelle(cr, stil.t((0.93, 0.84, 0.6)))


@gebaeude('Backerei.png', 35, 48, 1, 1, 6)
def backerei(cr, stil, k, P):
    box = (-0.3, -0.05, 0.2, 0.35)
    haus(cr, P, stil, box, 12, 12, 'dach_rot', 'wand', 'u', fw=(0.5,), tuer_an=('s', 0.3))
    # the oven's glow through the front window flickers
    x, y = P(0.13, 0.35, 6)
    glut(cr, x, y, 6, 0.6 + 0.4 * abs(math.sin(k * math.pi / 3)))
    schornstein(cr, 60, 8, 22, stil('ziegel'), 4, stil=stil)
    # a pretzel sign on its arm
    sx, sy = P(-0.3, 0.3, 10)
    balken(cr, (sx, sy), (sx - 7, sy), stil('metall_dunkel'), 1)
    kreis(cr, sx - 7, sy + 5 + math.sin(k * math.pi / 3), 3.2)
    umrande(cr, stil.t((0.75, 0.45, 0.15)), 1.8)


@gebaeude('Munzprag.png', 28, 92, 2, 2, 2)
def munzpraegung(cr, stil, k, P):
    platz(cr, P, stil, (-0.2, 0.0, 1.3, 1.4), 'fels', 0.3)
    box = (-0.2, 0.45, 0.8, 1.3)
    haus(cr, P, stil, box, 20, 16, 'dach_grau', 'wand_stein', 'u', fw=(0.25, 0.75), fs=(0.2, 0.45, 0.8),
         tuer_an=('s', 0.62), walm=True)
    # the coin sign over the door
    x, y = P(0.42, 1.3, 23)
    kugel(cr, x, y, 6.5, stil.t((0.95, 0.78, 0.2)), 0.5)
    kreis(cr, x, y, 4)
    umrande(cr, stil.t((0.65, 0.45, 0.05)), 1)
    # chimneys of the melting furnace, glowing while the press works
    schornstein(cr, 21, 50, 34, stil('ziegel'), 4.5, glut=bool(k), stil=stil)
    schornstein(cr, 143, 63, 34, stil('ziegel'), 4.5, glut=bool(k), stil=stil)
    if k:
        for s in (0.2, 0.45, 0.8):
            x, y = P(-0.2 + s * 1.0, 1.3, 8)
            glut(cr, x, y, 7, 0.8)


def hochofen(cr, stil, x, y, unten, oben, hoehe, glueht):
    """A blast furnace: a tapering brick tower standing on the picture point (x, y), held
    by iron bands, its tap hole at the foot glowing while it works."""
    vieleck(cr, [(x - unten, y), (x - oben, y - hoehe), (x + oben, y - hoehe), (x + unten, y)])
    ziegel = stil('ziegel', -0.05)
    cr.set_source(verlauf(x - unten, 0, x + unten, 0, aufhellen(ziegel, 0.2), ziegel, aufhellen(ziegel, -0.45)))
    cr.fill()
    for t in (0.2, 0.45, 0.7, 0.95):
        b = unten + (oben - unten) * t
        balken(cr, (x - b, y - hoehe * t), (x + b, y - hoehe * t), stil('metall_dunkel'), 1.6)
    vieleck(cr, [(x - 4, y), (x - 4, y - 6), (x + 4, y - 6), (x + 4, y)])
    fuelle(cr, (1.0, 0.6, 0.15) if glueht else stil.t((0.12, 0.1, 0.1)))
    if glueht:
        glut(cr, x, y - 3, 12, 1.0)


@gebaeude('Eisenhuette.png', 39, 89, 2, 1, 2)
def eisenhuette(cr, stil, k, P):
    """Red brick: the tapering blast furnace under the tall stack, the hot-blast stove
    beside it, heaps of red ore and black coke; the tap hole glows while it works."""
    platz(cr, P, stil, (-0.3, -0.2, 1.4, 0.45), 'erde', 0.35)
    erdhuegel(cr, P, stil, 1.2, 0.25, 13, 11, 'erde_dunkel')
    x, y = P(1.05, 0.42)
    vieleck(cr, [(x - 12, y + 2), (x - 5, y - 9), (x + 2, y - 10), (x + 11, y + 2)])
    fuelle(cr, stil.t((0.62, 0.3, 0.22)))
    for dx, dy in ((-5, -3), (0, -6), (4, -2), (-1, -1)):
        kreis(cr, x + dx, y + dy, 1.4)
        fuelle(cr, stil.t((0.8, 0.42, 0.28)))
    # the casting shed with its small stack at the front
    haus(cr, P, stil, (-0.35, 0.0, 0.2, 0.42), 10, 7, 'dach_grau', 'ziegel', 'u', fw=(0.5,))
    schornstein(cr, 53, 54, 14, stil('metall_dunkel'), 3.5, glut=bool(k), stil=stil)
    # the hot-blast stove: a tall brick cylinder with a dome, its stack on top
    zylinder(cr, 92, 62, 7, 30, stil('ziegel', -0.2))
    schornstein(cr, 92, 23, 10, stil('ziegel'), 4.5, glut=bool(k), stil=stil)
    # the blast furnace, its stack rising where the smoke leaves
    hochofen(cr, stil, 70, 64, 15, 8, 34, bool(k))
    schornstein(cr, 70, 7, 24, stil('ziegel', -0.1), 5.5, glut=bool(k), stil=stil)
    balken(cr, (92, 40), (77, 36), stil('metall_dunkel'), 2.2)  # the hot-blast main


@gebaeude('Stahlwerk.png', 31, 117, 2, 2, 2)
def stahlwerk(cr, stil, k, P):
    """Blue-grey steel: a long hall of corrugated steel with a roof light and three steel
    stacks, the converter in front pouring glowing steel into a ladle while it works,
    steel girders stacked in the yard."""
    platz(cr, P, stil, (-0.25, -0.1, 1.4, 1.4), 'strasse', 0.3)
    stahl = stil.t((0.52, 0.6, 0.72))
    box = (0.15, -0.05, 1.35, 0.6)
    schatten(cr, P, *box, 30)
    kasten(cr, P, *box, 0, 26, stahl, oben=False)
    for i in range(13):  # corrugation on the south wall
        u = box[0] + (box[2] - box[0]) * i / 12
        balken(cr, P(u, box[3], 1), P(u, box[3], 25), aufhellen(stahl, -0.5), 0.6, 0.6)
    tor = [P(0.55, box[3], 0), P(0.9, box[3], 0), P(0.9, box[3], 16), P(0.55, box[3], 16)]
    vieleck(cr, tor)
    fuelle(cr, (1.0, 0.62, 0.2) if k else stil.t((0.12, 0.13, 0.16)))
    dach_sattel(cr, P, *box, 26, 10, stil.t((0.42, 0.48, 0.58)), 'u')
    a, b = P(box[0] + 0.05, (box[1] + box[3]) / 2, 36), P(box[2] - 0.05, (box[1] + box[3]) / 2, 36)
    balken(cr, a, b, stil.t((0.75, 0.85, 0.95)) if not stil.nacht else stil.fenster, 3)
    for x, y in ((50, 48), (75, 62), (97, 75)):
        schornstein(cr, x, y, 34, stil('metall', -0.1), 4.5, glut=bool(k), stil=stil)
        cr.rectangle(x - 4.5, y + 5, 9, 3)
        fuelle(cr, stil.t((0.85, 0.2, 0.15)))
    # the converter: a pear-shaped vessel on its trunnions, tilted toward the ladle
    x, y = P(0.15, 1.0, 12)
    cr.save()
    cr.translate(x, y)
    cr.rotate(-0.6 if k else -0.2)
    cr.scale(1.25, 1.25)
    cr.move_to(-9, 10)
    cr.curve_to(-12, -2, -8, -12, -4, -14)
    cr.line_to(4, -14)
    cr.curve_to(8, -12, 12, -2, 9, 10)
    cr.close_path()
    cr.restore()
    cr.set_source(verlauf(x - 14, 0, x + 14, 0, stil.t((0.62, 0.64, 0.7)), stil.t((0.25, 0.26, 0.3))))
    cr.fill()
    if k:
        glut(cr, x + 8, y - 14, 9, 1.0)
    for dx in (-15, 15):
        balken(cr, (x + dx, y + 16), (x + dx, y - 2), stil('metall_dunkel'), 2.4)
        balken(cr, (x + dx, y - 2), (x, y - 2), stil('metall_dunkel'), 1.6)
    lx, ly = P(0.6, 1.15, 0)
    if k:
        balken(cr, (x + 8, y - 12), (lx, ly - 9), (1.0, 0.7, 0.2), 2.6)
        glut(cr, lx, ly - 9, 10, 0.9)
    zylinder(cr, lx, ly, 6, 9, stil.t((0.3, 0.3, 0.33)), (1.0, 0.6, 0.15) if k else None)
    # girders, the steel made here
    for i in range(3):
        kasten(cr, P, 0.85, 1.0 + 0.1 * i, 1.35, 1.06 + 0.1 * i, 0, 3, stil.t((0.6, 0.66, 0.76)))


@gebaeude('Fabrik.png', 33, 125, 3, 3, 2)
def fabrik(cr, stil, k, P):
    """A large hall with four chimneys; its sign shows what is made: 0 weapons, 1 ammunition."""
    platz(cr, P, stil, (-0.3, -0.2, 2.4, 2.4), 'strasse', 0.4)
    # saw-tooth roofed hall
    box = (-0.2, 0.5, 2.2, 2.3)
    u0, v0, u1, v1 = box
    schatten(cr, P, u0, v0, u1, v1, 40)
    kasten(cr, P, u0, v0, u1, v1, 0, 24, stil('ziegel'), oben=False)
    for s in [i / 8 + 0.06 for i in range(8)]:
        fenster(cr, P, stil, 's', box, s, 7, breite=0.16, hoehe=10)
    for s in [i / 6 + 0.08 for i in range(6)]:
        fenster(cr, P, stil, 'w', box, s, 7, breite=0.16, hoehe=10)
    for i in range(5):
        a = v0 + (v1 - v0) * i / 5
        b = v0 + (v1 - v0) * (i + 1) / 5
        vieleck(cr, [P(u0, a, 24), P(u1, a, 24), P(u1, b, 36), P(u0, b, 36)])
        fuelle(cr, stil('dach_grau', 0.1))
        vieleck(cr, [P(u0, b, 24), P(u1, b, 24), P(u1, b, 36), P(u0, b, 36)])
        fuelle(cr, stil.fenster if stil.nacht else stil.t((0.55, 0.65, 0.75)))
    # chimneys along the back
    for x, y in ((161, 11), (189, 33), (218, 58), (219, 98)):
        schornstein(cr, x, y, 48 if y < 90 else 30, stil('ziegel', -0.1), 5.5, stil=stil)
    # the sign: a rifle or shells
    x, y = P(0.4, 2.3, 16)
    cr.rectangle(x - 12, y - 8, 24, 14)
    fuelle(cr, stil.t((0.9, 0.85, 0.7)))
    umrande(cr, stil.t((0.3, 0.2, 0.1)), 1)
    if k == 0:
        balken(cr, (x - 9, y + 2), (x + 9, y - 4), stil.t((0.25, 0.2, 0.15)), 2)
        balken(cr, (x - 9, y + 2), (x - 5, y + 4), stil.t((0.5, 0.3, 0.1)), 3)
    else:
        for dx in (-6, 0, 6):
            cr.rectangle(x + dx - 2, y - 4, 4, 8)
            fuelle(cr, stil.t((0.75, 0.55, 0.15)))
            kreis(cr, x + dx, y - 4, 2)
            fuelle(cr, stil.t((0.75, 0.55, 0.15)))
    # crates by the gate
    for i in range(3):
        kasten(cr, P, 2.0 - 0.15 * i, 2.35, 2.12 - 0.15 * i, 2.47, 0, 7, stil('holz'))


# --- power --------------------------------------------------------------------------------

@gebaeude('Kohlekraftwerk.png', 38, 94, 2, 2)
def kohlekraftwerk(cr, stil, k, P):
    platz(cr, P, stil, (-0.3, -0.2, 1.4, 1.4), 'erde', 0.3)
    erdhuegel(cr, P, stil, 1.05, 1.2, 22, 16, 'fels_dunkel')  # the coal heap
    x, y = P(1.05, 1.2)
    for i in range(12):
        r = zufall('kohle%d' % i)
        kreis(cr, x + r.uniform(-15, 15), y - r.uniform(0, 10), r.uniform(1, 2))
        fuelle(cr, (0.08, 0.08, 0.1))
    halle(cr, P, stil, (-0.3, 0.3, 0.7, 1.05), 26, 12, 'dach_grau', 'ziegel', 'v')
    kasten(cr, P, 0.5, -0.05, 1.1, 0.35, 0, 16, stil('metall'))
    dach_flach(cr, P, 0.5, -0.05, 1.1, 0.35, 16, stil('metall_dunkel'))
    schornstein(cr, 68, 26, 56, stil('ziegel', -0.1), 6, stil=stil)
    schornstein(cr, 86, 10, 70, stil('ziegel', -0.1), 6.5, stil=stil)
    schornstein(cr, 169, 47, 30, stil('metall_dunkel'), 4.5, stil=stil)
    # power line mast
    x, y = P(-0.2, 1.3)
    balken(cr, (x, y), (x, y - 26), stil('holz_dunkel'), 1.6)
    balken(cr, (x - 6, y - 22), (x + 6, y - 22), stil('holz_dunkel'), 1.4)


@gebaeude('Atomkraftwerk.png', 33, 118, 2, 2, 7)
def atomkraftwerk(cr, stil, k, P):
    """Domed reactor and cooling tower; frames 0-5 working (steam), 6 idle."""
    platz(cr, P, stil, (-0.3, -0.2, 1.4, 1.4), 'strasse', 0.4)
    # cooling tower, a waisted cylinder
    x, y = P(0.5, 0.4)
    r0, r1, h = 25, 18, 54
    cr.move_to(x - r0, y)
    cr.curve_to(x - r1 + 2, y - h * 0.5, x - r1, y - h * 0.7, x - r1 - 2, y - h)
    cr.line_to(x + r1 + 2, y - h)
    cr.curve_to(x + r1, y - h * 0.7, x + r1 - 2, y - h * 0.5, x + r0, y)
    cr.arc(x, y, r0, 0, math.pi)
    cr.close_path()
    cr.set_source(verlauf(x - r0, 0, x + r0, 0, stil.t((0.92, 0.9, 0.86)), stil.t((0.75, 0.74, 0.72)),
                          stil.t((0.45, 0.45, 0.46))))
    cr.fill()
    ellipse(cr, x, y - h, r1 + 2, r1 + 2)
    fuelle(cr, stil.t((0.35, 0.35, 0.38)))
    if k < 6:
        for i in range(4):
            t = (i + k / 6) / 4
            r = 10 + t * 7
            g = cairo.RadialGradient(x + t * 10, y - h - 4 - t * 34, 0, x + t * 10, y - h - 4 - t * 34, r)
            g.add_color_stop_rgba(0, *stil.t((0.97, 0.97, 0.98)), 0.95 - 0.5 * t)
            g.add_color_stop_rgba(1, *stil.t((0.9, 0.9, 0.93)), 0)
            kreis(cr, x + t * 10, y - h - 4 - t * 34, r)
            cr.set_source(g)
            cr.fill()
    # reactor building with the dome
    box = (-0.25, 0.7, 0.55, 1.35)
    kasten(cr, P, *box[:2], box[2], box[3], 0, 18, stil.t((0.8, 0.8, 0.78)), oben=True)
    dx, dy = P(0.15, 1.02, 18)
    cr.move_to(dx - 22, dy)
    cr.arc(dx, dy, 22, math.pi, 2 * math.pi)
    cr.close_path()
    g = cairo.RadialGradient(dx - 8, dy - 14, 2, dx, dy - 6, 26)
    g.add_color_stop_rgb(0, *stil.t((0.97, 0.97, 0.95)))
    g.add_color_stop_rgb(1, *stil.t((0.55, 0.56, 0.6)))
    cr.set_source(g)
    cr.fill()
    ellipse(cr, dx, dy, 22, 4)
    fuelle(cr, stil.t((0.6, 0.6, 0.62)))
    # radiation sign
    x, y = P(0.55, 1.1, 9)
    kreis(cr, x, y, 5)
    fuelle(cr, (1.0, 0.85, 0.1))
    for i in range(3):
        a = i * 2 * math.pi / 3 - math.pi / 2
        cr.move_to(x, y)
        cr.arc(x, y, 4, a - 0.5, a + 0.5)
        cr.close_path()
        fuelle(cr, (0.1, 0.1, 0.1))


@gebaeude('Zeitkraftwerk.png', 35, 51, 2, 3)
def zeitkraftwerk(cr, stil, k, P):
    """A glowing clockwork tower beside its machine hall."""
    platz(cr, P, stil, (-0.3, 0.2, 1.4, 2.4), 'fels', 0.3)
    halle(cr, P, stil, (0.35, 1.45, 1.4, 2.4), 18, 12, 'dach_gruen', 'wand_stein', 'u')
    for x, y in ((207, 65), (200, 71)):
        schornstein(cr, x, y, 20, stil.t((0.7, 0.55, 0.25)), 4, glut=True, stil=stil)
    # brass machinery between tower and hall
    for u, v, r in ((0.45, 1.1, 9), (0.75, 1.15, 6)):
        x, y = P(u, v, 6)
        rad(cr, x, y, r, 0.3 + u, stil.t((0.85, 0.65, 0.2)), 8, 1.8)
    # the tower: stone, a clock face on each visible side, a glowing crown
    box = (-0.25, 1.05, 0.25, 1.55)
    schatten(cr, P, *box, 60)
    kasten(cr, P, *box, 0, 58, stil('wand_stein'))
    for seite, s_, z in (('w', 0.5, 40), ('s', 0.5, 40)):
        from leinwand import wandpunkt
        cx, cy = wandpunkt(P, seite, *box, s_, z)
        kreis(cr, cx, cy, 8)
        fuelle(cr, stil.t((0.96, 0.92, 0.75)))
        umrande(cr, stil.t((0.6, 0.45, 0.15)), 1.5)
        balken(cr, (cx, cy), (cx, cy - 5.5), (0.15, 0.1, 0.05), 1.2)
        balken(cr, (cx, cy), (cx + 4, cy + 1.5), (0.15, 0.1, 0.05), 1.2)
    for z in (18, 28):
        for s_ in (0.3, 0.7):
            fenster(cr, P, stil, 's', box, s_, z, breite=0.1, hoehe=6, farbe=(0.55, 0.9, 1.0))
    x, y = P(0.0, 1.3, 58)
    g = cairo.RadialGradient(x, y - 10, 2, x, y - 10, 30)
    g.add_color_stop_rgba(0, 0.7, 0.97, 1.0, 0.95)
    g.add_color_stop_rgba(1, 0.3, 0.6, 1.0, 0.0)
    kreis(cr, x, y - 10, 30)
    cr.set_source(g)
    cr.fill()
    kugel(cr, x, y - 10, 8, (0.55, 0.95, 1.0), 0.6)
    for i in range(4):
        a = i * math.pi / 2 + 0.4
        balken(cr, (x + math.cos(a) * 11, y - 10 + math.sin(a) * 11), (x + math.cos(a) * 16, y - 10 + math.sin(a) * 16),
               (0.75, 0.98, 1.0), 1.4)
