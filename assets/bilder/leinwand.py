# The drawing ground of every picture: the packs' palettes, the picture register, the
# projection of the island view, the shared shapes (diamond, box on a footprint, roofs,
# chimney, window, shadow) and the writers for PNG and BMP.
import math
import random

import cairo
import numpy as np

# --- palettes ---------------------------------------------------------------------------

TAG = {
    'gras': (0.42, 0.68, 0.27), 'gras_hell': (0.56, 0.79, 0.34), 'gras_dunkel': (0.29, 0.52, 0.19),
    'erde': (0.56, 0.38, 0.22), 'erde_dunkel': (0.36, 0.23, 0.13),
    'fels': (0.56, 0.53, 0.49), 'fels_hell': (0.72, 0.70, 0.66), 'fels_dunkel': (0.36, 0.34, 0.33),
    'himmel_oben': (0.33, 0.58, 0.90), 'himmel_unten': (0.66, 0.83, 0.98), 'wolke': (1.0, 1.0, 1.0),
    'wolke_schatten': (0.70, 0.76, 0.86),
    'dach_rot': (0.74, 0.24, 0.16), 'dach_braun': (0.52, 0.31, 0.17), 'dach_grau': (0.44, 0.47, 0.53),
    'dach_gruen': (0.30, 0.52, 0.45),
    'wand': (0.93, 0.87, 0.73), 'wand_stein': (0.70, 0.68, 0.63), 'ziegel': (0.66, 0.36, 0.26),
    'holz': (0.62, 0.43, 0.24), 'holz_dunkel': (0.40, 0.26, 0.14),
    'fenster': (0.30, 0.45, 0.62), 'metall': (0.58, 0.60, 0.64), 'metall_dunkel': (0.30, 0.32, 0.36),
    'laub': (0.22, 0.50, 0.18), 'laub_hell': (0.40, 0.68, 0.26), 'nadel': (0.12, 0.38, 0.20),
    'stamm': (0.42, 0.28, 0.15), 'strasse': (0.70, 0.60, 0.44), 'strasse_rand': (0.50, 0.42, 0.30),
    'korn': (0.90, 0.76, 0.30), 'wasser': (0.25, 0.50, 0.80), 'glut': (1.0, 0.55, 0.12),
    'flagge': (0.15, 0.35, 0.80), 'schnee': (0.95, 0.97, 1.0),
}

# Colours that keep their own light at night (lit windows, fire, glowing things).
LEUCHTEND = {'glut'}


def nacht(farbe):
    """The night look: darker, less saturated, tinted dark blue."""
    r, g, b = farbe
    grau = 0.3 * r + 0.59 * g + 0.11 * b
    r, g, b = (0.45 * r + 0.55 * grau, 0.45 * g + 0.55 * grau, 0.45 * b + 0.55 * grau)
    return (0.40 * r + 0.02, 0.45 * g + 0.04, 0.62 * b + 0.12)


class Stil:
    """A pack's palette. stil('gras') gives a named colour, stil.t((r, g, b)) any other
    colour as the pack shows it (night tint), stil.fenster the window glass."""

    def __init__(self, paket):
        self.paket = paket
        self.nacht = paket == 'Nacht'
        self.winter = paket == 'Winter'
        p = dict(TAG)
        if self.winter:
            p.update({
                'gras': (0.88, 0.92, 0.97), 'gras_hell': (0.97, 0.98, 1.0), 'gras_dunkel': (0.74, 0.80, 0.90),
                'fels': (0.52, 0.56, 0.63), 'fels_hell': (0.70, 0.74, 0.80), 'fels_dunkel': (0.34, 0.37, 0.44),
                'erde': (0.48, 0.40, 0.34), 'erde_dunkel': (0.32, 0.27, 0.25),
                'himmel_oben': (0.62, 0.72, 0.84), 'himmel_unten': (0.86, 0.90, 0.95),
                'dach_rot': (0.90, 0.92, 0.96), 'dach_braun': (0.88, 0.90, 0.95), 'dach_grau': (0.86, 0.89, 0.94),
                'dach_gruen': (0.87, 0.90, 0.95),
                'laub': (0.50, 0.42, 0.34), 'laub_hell': (0.92, 0.94, 0.98), 'nadel': (0.14, 0.32, 0.24),
                'strasse': (0.66, 0.62, 0.58), 'strasse_rand': (0.50, 0.47, 0.45), 'korn': (0.90, 0.92, 0.95),
                'wasser': (0.70, 0.82, 0.92),
            })
        if self.nacht:
            p = {k: (v if k in LEUCHTEND else nacht(v)) for k, v in p.items()}
            # a moonlit sky: light enough that the game's near-black frame-rate and clock
            # text over it reads at a glance, dark enough for the stars
            p['himmel_oben'] = (0.34, 0.40, 0.64)
            p['himmel_unten'] = (0.48, 0.54, 0.78)
            p['wolke'] = (0.82, 0.85, 0.94)
            p['wolke_schatten'] = (0.56, 0.61, 0.77)
            p['fenster'] = (1.0, 0.84, 0.36)
        self.farben = p

    def __call__(self, name, heller=0.0):
        return aufhellen(self.farben[name], heller)

    def t(self, farbe, heller=0.0):
        farbe = aufhellen(farbe, heller)
        return nacht(farbe) if self.nacht else farbe

    @property
    def fenster(self):
        return self.farben['fenster']


SCHNEESCHATTEN = (0.42, 0.50, 0.68)


def aufhellen(farbe, um):
    """Lighter toward white (um > 0) or darker toward black (um < 0); snow-white
    surfaces darken toward a cold blue instead, as snow in shade does."""
    if um >= 0:
        return tuple(c + (1 - c) * um for c in farbe)
    if min(farbe) > 0.84:
        return tuple(c + (s - c) * -um * 1.3 for c, s in zip(farbe, SCHNEESCHATTEN))
    return tuple(c * (1 + um) for c in farbe)


# --- the picture register ---------------------------------------------------------------

BILDER = []


class Eintrag:
    def __init__(self, name, breite, hoehe, bilder, ort, zeichne, danach=None):
        self.name, self.breite, self.hoehe = name, breite, hoehe
        self.bilder, self.ort, self.zeichne = bilder, ort, zeichne
        self.danach = danach


def bild(name, breite, hoehe, bilder=1, ort='P', danach=None):
    """Registers a drawing function for the picture `name`: a strip of `bilder` frames,
    each breite x hoehe. ort: 'P' one per pack, 'A' the common archive, 'L' loose file.
    The function is called per frame as f(cr, stil, k), with cr clipped to the frame.
    `danach`, when given, turns the finished strip into the one written (as hartes_alpha)."""
    def dekoriere(f):
        BILDER.append(Eintrag(name, breite, hoehe, bilder, ort, f, danach))
        return f
    return dekoriere


# Pictures with no colour key: drawn opaque everywhere.
OPAK = {'Lade.bmp', 'FE.bmp', 'Brett.bmp', 'StratKarte.bmp', 'StratAusbild.bmp', 'Gewonnen.bmp',
        'Versagt.bmp', 'Icon.bmp', 'MenuHaupt.bmp', 'MenuVert.bmp', 'MenuHoriz.bmp'}


def zeichne_streifen(eintrag, stil):
    flaeche = cairo.ImageSurface(cairo.FORMAT_ARGB32, eintrag.breite * eintrag.bilder, eintrag.hoehe)
    for k in range(eintrag.bilder):
        cr = cairo.Context(flaeche)
        cr.translate(k * eintrag.breite, 0)
        cr.rectangle(0, 0, eintrag.breite, eintrag.hoehe)
        cr.clip()
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        eintrag.zeichne(cr, stil, k)
    if eintrag.danach:
        flaeche = eintrag.danach(flaeche)
    return flaeche


def pixel(flaeche):
    """The surface as an (h, w, 4) uint8 array of straight (not premultiplied) RGBA."""
    flaeche.flush()
    h, w = flaeche.get_height(), flaeche.get_width()
    daten = np.ndarray((h, flaeche.get_stride() // 4, 4), np.uint8, flaeche.get_data())[:, :w]
    b, g, r, a = (daten[..., i].astype(np.float32) for i in range(4))
    teiler = np.maximum(a, 1) / 255.0
    rgba = np.stack([r / teiler, g / teiler, b / teiler, a], axis=-1)
    return np.clip(rgba + 0.5, 0, 255).astype(np.uint8)


def als_flaeche(rgba):
    """An (h, w, 4) float array in 0..1 (straight alpha) as a cairo surface."""
    h, w, _ = rgba.shape
    a = rgba[..., 3:4]
    vor = np.clip(rgba[..., :3] * a * 255 + 0.5, 0, 255).astype(np.uint8)
    al = np.clip(rgba[..., 3] * 255 + 0.5, 0, 255).astype(np.uint8)
    flaeche = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ziel = np.ndarray((h, flaeche.get_stride() // 4, 4), np.uint8, flaeche.get_data())
    ziel[:, :w] = np.dstack([vor[..., 2], vor[..., 1], vor[..., 0], al])
    flaeche.mark_dirty()
    return flaeche


def hartes_alpha(flaeche):
    """For pictures the game draws with the colour key: every pixel either fully there or
    fully away (half-covered pixels decide by their cover, as the BMP writer does), so no
    edge turns into a chequer or blends with the key colour."""
    rgba = pixel(flaeche).astype(np.float32) / 255.0
    rgba[..., 3] = rgba[..., 3] >= 0.5
    return als_flaeche(rgba)


def nur_innen(innen):
    """For pieces pasted onto a keyed picture that keep their soft edges inside it: every
    pixel outside the boolean (h, w) mask `innen` (the keyed picture's drawn pixels, tiled
    along the strip) is cleared, so nothing blends with the key colour."""
    def danach(flaeche):
        rgba = pixel(flaeche).astype(np.float32) / 255.0
        h, w = rgba.shape[:2]
        maske = np.tile(innen, (1, w // innen.shape[1]))
        rgba[..., 3] *= maske
        return als_flaeche(rgba)
    return danach


def schreibe_bmp(pfad, rgb):
    """24-bit uncompressed BMP, bottom-up, as SDL_LoadBMP and IMG_Load read it."""
    h, w, _ = rgb.shape
    zeile = (w * 3 + 3) & ~3
    kopf = bytearray(54)
    groesse = 54 + zeile * h
    kopf[0:2] = b'BM'
    kopf[2:6] = groesse.to_bytes(4, 'little')
    kopf[10:14] = (54).to_bytes(4, 'little')
    kopf[14:18] = (40).to_bytes(4, 'little')
    kopf[18:22] = w.to_bytes(4, 'little')
    kopf[22:26] = h.to_bytes(4, 'little')
    kopf[26:28] = (1).to_bytes(2, 'little')
    kopf[28:30] = (24).to_bytes(2, 'little')
    kopf[34:38] = (zeile * h).to_bytes(4, 'little')
    kopf[38:42] = kopf[42:46] = (2835).to_bytes(4, 'little')
    daten = np.zeros((h, zeile), np.uint8)
    daten[:, :w * 3] = rgb[::-1, :, ::-1].reshape(h, w * 3)
    with open(pfad, 'wb') as aus:
        aus.write(bytes(kopf))
        aus.write(daten.tobytes())


def ohne_magenta(rgb):
    """Moves exact magenta, the colour key, to a neighbour colour."""
    treffer = (rgb[..., 0] == 255) & (rgb[..., 1] == 0) & (rgb[..., 2] == 255)
    rgb[treffer] = (254, 0, 254)
    return rgb


def speichere(eintrag, flaeche, pfad):
    """Writes the strip; returns the straight RGBA pixels as the game sees them."""
    rgba = pixel(flaeche)
    if eintrag.name.endswith('.png'):
        flaeche.write_to_png(pfad)
        return rgba
    rgb = ohne_magenta(rgba[..., :3].copy())
    if eintrag.name in OPAK:
        deckend = rgba[..., 3:4].astype(np.float32) / 255.0
        rgb = ohne_magenta((rgb * deckend + 0.5).astype(np.uint8))
        rgba = np.dstack([rgb, np.full(rgb.shape[:2], 255, np.uint8)])
    else:
        # Colour key: half-covered pixels decide hard, so no edge blends into magenta.
        leer = rgba[..., 3] < 128
        rgb[leer] = (255, 0, 255)
        rgba = np.dstack([rgb, np.where(leer, 0, 255).astype(np.uint8)])
    schreibe_bmp(pfad, rgb)
    return rgba


# --- paths and fills --------------------------------------------------------------------

def vieleck(cr, punkte):
    cr.move_to(*punkte[0])
    for p in punkte[1:]:
        cr.line_to(*p)
    cr.close_path()


def fuelle(cr, farbe, alpha=1.0, erhalte=False):
    cr.set_source_rgba(*farbe, alpha)
    cr.fill_preserve() if erhalte else cr.fill()


def umrande(cr, farbe, breite=1.0, alpha=1.0, erhalte=False):
    cr.set_source_rgba(*farbe, alpha)
    cr.set_line_width(breite)
    cr.stroke_preserve() if erhalte else cr.stroke()


def verlauf(x0, y0, x1, y1, *stopps):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for i, farbe in enumerate(stopps):
        g.add_color_stop_rgba(i / max(1, len(stopps) - 1), *farbe, 1) if len(farbe) == 3 else \
            g.add_color_stop_rgba(i / max(1, len(stopps) - 1), *farbe)
    return g


def kreis(cr, x, y, r):
    cr.new_sub_path()
    cr.arc(x, y, r, 0, 2 * math.pi)


def ellipse(cr, x, y, rx, ry, winkel=0.0):
    cr.save()
    cr.translate(x, y)
    cr.rotate(winkel)
    cr.scale(rx, ry)
    cr.new_sub_path()
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()


def kugel(cr, x, y, r, farbe, glanz=0.35):
    """A shaded ball, lit from the upper left."""
    g = cairo.RadialGradient(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r)
    g.add_color_stop_rgb(0, *aufhellen(farbe, glanz))
    g.add_color_stop_rgb(1, *aufhellen(farbe, -0.35))
    kreis(cr, x, y, r)
    cr.set_source(g)
    cr.fill()


def raute(cr, cx, cy, breite, hoehe):
    vieleck(cr, [(cx - breite / 2, cy), (cx, cy - hoehe / 2), (cx + breite / 2, cy), (cx, cy + hoehe / 2)])


def zufall(name):
    """A random source of its own per picture, so every build draws the same bytes."""
    return random.Random(sum(ord(c) * 131 ** i for i, c in enumerate(name)) % 2 ** 31)


# --- the island view's projection -------------------------------------------------------

class Proj:
    """Field coordinates to picture pixels. (u, v) are fields along +x (up-right) and +y
    (down-right), measured from the anchor field's centre, which lies at the hotspot; z is
    the height in pixels."""

    def __init__(self, hx, hy, massstab=1.0):
        self.hx, self.hy, self.m = hx, hy, massstab

    def __call__(self, u, v, z=0.0):
        return (self.hx + 50 * self.m * (u + v), self.hy + 50 * self.m * (v - u) - z * self.m)


def schatten(cr, P, u0, v0, u1, v1, hoehe, alpha=0.28):
    """The soft shadow of a block standing on the footprint, falling to the lower right."""
    d = hoehe * 0.55 / 50.0
    cr.push_group()
    for du, dv in ((0, 0), (0, d), (-d * 0.3, d)):
        vieleck(cr, [P(u0 + du, v0 + dv), P(u1 + du, v0 + dv), P(u1 + du, v1 + dv), P(u0 + du, v1 + dv)])
        cr.set_source_rgb(0, 0, 0)
        cr.fill()
    cr.pop_group_to_source()
    cr.paint_with_alpha(alpha)


def kasten(cr, P, u0, v0, u1, v1, z0, z1, farbe, stil=None, oben=True, linie=True):
    """A box standing on the footprint from z0 to z1: the west wall (lit), the south wall
    (in shade) and, when asked, the top."""
    dunkel = aufhellen(farbe, -0.38)
    mittel = aufhellen(farbe, -0.12)
    # west wall: u = u0, from v0 to v1
    vieleck(cr, [P(u0, v0, z0), P(u0, v1, z0), P(u0, v1, z1), P(u0, v0, z1)])
    a, b = P(u0, v0, z1), P(u0, v1, z0)
    cr.set_source(verlauf(a[0], a[1], b[0], b[1], aufhellen(mittel, 0.08), aufhellen(mittel, -0.1)))
    cr.fill()
    # south wall: v = v1, from u0 to u1
    vieleck(cr, [P(u0, v1, z0), P(u1, v1, z0), P(u1, v1, z1), P(u0, v1, z1)])
    fuelle(cr, dunkel)
    if oben:
        vieleck(cr, [P(u0, v0, z1), P(u1, v0, z1), P(u1, v1, z1), P(u0, v1, z1)])
        fuelle(cr, farbe)
    if linie:
        kante = aufhellen(farbe, -0.6)
        cr.move_to(*P(u0, v1, z0))
        cr.line_to(*P(u0, v1, z1))
        umrande(cr, kante, 0.8, 0.5)
        umrande_kasten(cr, P, u0, v0, u1, v1, z0, z1, kante)


def umrande_kasten(cr, P, u0, v0, u1, v1, z0, z1, kante):
    vieleck(cr, [P(u0, v0, z0), P(u0, v1, z0), P(u1, v1, z0), P(u1, v1, z1), P(u1, v0, z1), P(u0, v0, z1)])
    umrande(cr, kante, 0.8, 0.55)


def dach_sattel(cr, P, u0, v0, u1, v1, z, first, farbe, laengs='u', ueber=0.04, giebel=None):
    """A gable roof on the box top at height z; the ridge runs along u or v and rises
    `first` pixels. The lit side faces north (up-left)."""
    hell, dunkel = aufhellen(farbe, 0.12), aufhellen(farbe, -0.32)
    kante = aufhellen(farbe, -0.55)
    if laengs == 'u':
        vm = (v0 + v1) / 2
        a0, a1 = u0 - ueber, u1 + ueber
        nord = [P(a0, v0 - ueber, z), P(a1, v0 - ueber, z), P(a1, vm, z + first), P(a0, vm, z + first)]
        sued = [P(a0, vm, z + first), P(a1, vm, z + first), P(a1, v1 + ueber, z), P(a0, v1 + ueber, z)]
        wand = [P(u0, v0, z), P(u0, v1, z), P(u0, vm, z + first)]
        first_a, first_b = P(a0, vm, z + first), P(a1, vm, z + first)
        vieleck(cr, wand)
        fuelle(cr, aufhellen(giebel or farbe, -0.15))
        vieleck(cr, nord)
        fuelle(cr, hell)
        vieleck(cr, sued)
        fuelle(cr, dunkel)
    else:
        um = (u0 + u1) / 2
        a0, a1 = v0 - ueber, v1 + ueber
        west = [P(u0 - ueber, a0, z), P(um, a0, z + first), P(um, a1, z + first), P(u0 - ueber, a1, z)]
        ost = [P(um, a0, z + first), P(u1 + ueber, a0, z), P(u1 + ueber, a1, z), P(um, a1, z + first)]
        wand = [P(u0, v1, z), P(u1, v1, z), P(um, v1, z + first)]
        first_a, first_b = P(um, a0, z + first), P(um, a1, z + first)
        vieleck(cr, ost)
        fuelle(cr, aufhellen(farbe, 0.02))
        vieleck(cr, wand)
        fuelle(cr, aufhellen(giebel or farbe, -0.4))
        vieleck(cr, west)
        fuelle(cr, hell)
    # tiles: a few lines across the roof
    cr.move_to(*first_a)
    cr.line_to(*first_b)
    umrande(cr, kante, 1.2, 0.8)


def dach_walm(cr, P, u0, v0, u1, v1, z, first, farbe, ueber=0.04):
    """A pyramid roof with its top over the middle of the footprint."""
    um, vm = (u0 + u1) / 2, (v0 + v1) / 2
    s = P(um, vm, z + first)
    a, b, c, d = P(u0 - ueber, v0 - ueber, z), P(u1 + ueber, v0 - ueber, z), \
        P(u1 + ueber, v1 + ueber, z), P(u0 - ueber, v1 + ueber, z)
    for ecken, um_hell in (([a, b, s], 0.15), ([b, c, s], -0.05), ([c, d, s], -0.33), ([d, a, s], 0.02)):
        vieleck(cr, ecken)
        fuelle(cr, aufhellen(farbe, um_hell))
    vieleck(cr, [a, b, c, d])
    umrande(cr, aufhellen(farbe, -0.55), 0.8, 0.5)


def dach_flach(cr, P, u0, v0, u1, v1, z, farbe, rand=3):
    vieleck(cr, [P(u0, v0, z), P(u1, v0, z), P(u1, v1, z), P(u0, v1, z)])
    fuelle(cr, farbe)
    e = 0.05
    vieleck(cr, [P(u0 + e, v0 + e, z), P(u1 - e, v0 + e, z), P(u1 - e, v1 - e, z), P(u0 + e, v1 - e, z)])
    fuelle(cr, aufhellen(farbe, -0.15))
    vieleck(cr, [P(u0 + e, v0 + e, z - rand), P(u1 - e, v0 + e, z - rand), P(u1 - e, v1 - e, z), P(u0 + e, v1 - e, z)])
    fuelle(cr, aufhellen(farbe, -0.05))


def zylinder(cr, x, y, r, hoehe, farbe, deckel=None):
    """An upright cylinder standing on the picture point (x, y); circles stay round in
    this view, heights rise straight up."""
    g = verlauf(x - r, 0, x + r, 0, aufhellen(farbe, 0.25), farbe, aufhellen(farbe, -0.45))
    cr.rectangle(x - r, y - hoehe, 2 * r, hoehe)
    kreis(cr, x, y, r)
    cr.set_source(g)
    cr.fill()
    kreis(cr, x, y - hoehe, r)
    fuelle(cr, deckel or aufhellen(farbe, 0.1))


def schornstein(cr, x, y, laenge, farbe, breite=4.5, glut=False, stil=None):
    """A chimney whose top (where smoke leaves) is at (x, y), reaching `laenge` down."""
    zylinder(cr, x, y + laenge, breite, laenge, farbe)
    kreis(cr, x, y, breite * 0.65)
    fuelle(cr, (0.1, 0.08, 0.07) if not glut else (1.0, 0.55, 0.12))
    cr.rectangle(x - breite, y + 2, breite * 2, 1.6)
    fuelle(cr, aufhellen(farbe, -0.3))


def wandpunkt(P, seite, u0, v0, u1, v1, s, z):
    """A point on a visible wall: seite 'w' (u = u0, s along v) or 's' (v = v1, s along u)."""
    if seite == 'w':
        return P(u0, v0 + (v1 - v0) * s, z)
    return P(u0 + (u1 - u0) * s, v1, z)


def fenster(cr, P, stil, seite, box, s, z, breite=0.12, hoehe=7, farbe=None, rahmen=None):
    """A window on a visible wall of the box (u0, v0, u1, v1): centred at s along the
    wall, from height z up `hoehe` pixels."""
    u0, v0, u1, v1 = box
    ds = breite / 2 / max(0.01, (v1 - v0) if seite == 'w' else (u1 - u0))
    ecken = [wandpunkt(P, seite, u0, v0, u1, v1, s - ds, z), wandpunkt(P, seite, u0, v0, u1, v1, s + ds, z),
             wandpunkt(P, seite, u0, v0, u1, v1, s + ds, z + hoehe), wandpunkt(P, seite, u0, v0, u1, v1, s - ds, z + hoehe)]
    vieleck(cr, ecken)
    fuelle(cr, rahmen or stil.t((0.95, 0.93, 0.88)))
    mitte = [(a[0] * 0.8 + sum(p[0] for p in ecken) / 4 * 0.2, a[1] * 0.8 + sum(p[1] for p in ecken) / 4 * 0.2)
             for a in ecken]
    vieleck(cr, mitte)
    fuelle(cr, farbe or stil.fenster)
    if stil.nacht and farbe is None:
        cx = sum(p[0] for p in ecken) / 4
        cy = sum(p[1] for p in ecken) / 4
        g = cairo.RadialGradient(cx, cy, 0, cx, cy, 9)
        g.add_color_stop_rgba(0, 1.0, 0.85, 0.4, 0.35)
        g.add_color_stop_rgba(1, 1.0, 0.85, 0.4, 0.0)
        cr.set_source(g)
        kreis(cr, cx, cy, 9)
        cr.fill()


def tuer(cr, P, stil, seite, box, s, breite=0.14, hoehe=10, farbe=None):
    u0, v0, u1, v1 = box
    ds = breite / 2 / max(0.01, (v1 - v0) if seite == 'w' else (u1 - u0))
    ecken = [wandpunkt(P, seite, u0, v0, u1, v1, s - ds, 0), wandpunkt(P, seite, u0, v0, u1, v1, s + ds, 0),
             wandpunkt(P, seite, u0, v0, u1, v1, s + ds, hoehe), wandpunkt(P, seite, u0, v0, u1, v1, s - ds, hoehe)]
    vieleck(cr, ecken)
    fuelle(cr, farbe or stil('holz_dunkel'))
    umrande(cr, stil.t((0.2, 0.12, 0.06)), 0.7, 0.6)


def boden_flecken(cr, P, u0, v0, u1, v1, farbe, alpha=0.85):
    """A trodden patch of ground under a building."""
    vieleck(cr, [P(u0, v0), P(u1, v0), P(u1, v1), P(u0, v1)])
    fuelle(cr, farbe, alpha)


def text(cr, inhalt, x, y, groesse, farbe=(0, 0, 0), fett=True, mitte=False, schrift='DejaVu Sans'):
    cr.select_font_face(schrift, cairo.FONT_SLANT_NORMAL,
                        cairo.FONT_WEIGHT_BOLD if fett else cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_size(groesse)
    if mitte:
        ausdehnung = cr.text_extents(inhalt)
        x -= ausdehnung.width / 2 + ausdehnung.x_bearing
    cr.move_to(x, y)
    cr.set_source_rgb(*farbe)
    cr.show_text(inhalt)
    return cr.text_extents(inhalt).x_advance


def bild_von(name, stil):
    """Draws a registered picture again (for a menu button or an icon); returns the strip."""
    for eintrag in BILDER:
        if eintrag.name == name:
            return eintrag, zeichne_streifen(eintrag, stil)
    raise KeyError(name)


def klebe_skaliert(cr, flaeche, quelle, x, y, breite, hoehe):
    """Pastes the source rectangle (sx, sy, sw, sh) of the surface scaled into the box,
    keeping its proportions, centred."""
    sx, sy, sw, sh = quelle
    f = min(breite / sw, hoehe / sh)
    cr.save()
    cr.translate(x + (breite - sw * f) / 2, y + (hoehe - sh * f) / 2)
    cr.scale(f, f)
    cr.rectangle(0, 0, sw, sh)
    cr.clip()
    cr.set_source_surface(flaeche, -sx, -sy)
    cr.get_source().set_filter(cairo.FILTER_GOOD)
    cr.paint()
    cr.restore()
