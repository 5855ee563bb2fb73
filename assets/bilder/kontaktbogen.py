# The contact sheet of one archive: every picture with its name, size and frames, on a
# chequer so transparency shows; frame borders are marked.
import cairo
import numpy as np

BREITE = 1400
RAND = 10


def als_flaeche(rgba):
    h, w, _ = rgba.shape
    a = rgba[..., 3:4].astype(np.uint16)
    vor = (rgba[..., :3].astype(np.uint16) * a // 255).astype(np.uint8)
    bgra = np.dstack([vor[..., 2], vor[..., 1], vor[..., 0], rgba[..., 3]])
    flaeche = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ziel = np.ndarray((h, flaeche.get_stride() // 4, 4), np.uint8, flaeche.get_data())
    ziel[:, :w] = bgra
    flaeche.mark_dirty()
    return flaeche


def zeichne(archiv, fertig, pfad):
    # lay out: each picture scaled down to at most 640 px wide
    platz = []
    x = y = RAND
    zeilenhoehe = 0
    for eintrag, rgba in fertig:
        h, w, _ = rgba.shape
        f = min(1.0, 640.0 / w, 300.0 / h)
        bw, bh = int(w * f), int(h * f)
        kw = max(bw, 120)
        if x + kw > BREITE - RAND:
            x = RAND
            y += zeilenhoehe + 30
            zeilenhoehe = 0
        platz.append((x, y, f, bw, bh))
        x += kw + 14
        zeilenhoehe = max(zeilenhoehe, bh)
    hoehe = y + zeilenhoehe + 40
    bogen = cairo.ImageSurface(cairo.FORMAT_RGB24, BREITE, hoehe)
    cr = cairo.Context(bogen)
    cr.set_source_rgb(0.22, 0.22, 0.25)
    cr.paint()
    karo = cairo.ImageSurface(cairo.FORMAT_RGB24, 16, 16)
    kc = cairo.Context(karo)
    kc.set_source_rgb(0.55, 0.55, 0.58)
    kc.paint()
    kc.set_source_rgb(0.7, 0.7, 0.72)
    kc.rectangle(0, 0, 8, 8)
    kc.rectangle(8, 8, 8, 8)
    kc.fill()
    muster = cairo.SurfacePattern(karo)
    muster.set_extend(cairo.EXTEND_REPEAT)
    for (eintrag, rgba), (x, y, f, bw, bh) in zip(fertig, platz):
        cr.rectangle(x, y + 14, bw, bh)
        cr.set_source(muster)
        cr.fill()
        cr.save()
        cr.translate(x, y + 14)
        cr.scale(f, f)
        cr.set_source_surface(als_flaeche(rgba), 0, 0)
        cr.get_source().set_filter(cairo.FILTER_NEAREST if f >= 1 else cairo.FILTER_GOOD)
        cr.paint()
        cr.restore()
        cr.set_source_rgba(1, 0.9, 0.2, 0.8)
        cr.set_line_width(1)
        for k in range(1, eintrag.bilder):
            fx = x + k * eintrag.breite * f + 0.5
            cr.move_to(fx, y + 14)
            cr.line_to(fx, y + 14 + bh)
        cr.stroke()
        cr.set_source_rgb(1, 1, 1)
        cr.select_font_face('DejaVu Sans', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        cr.set_font_size(10)
        cr.move_to(x, y + 10)
        cr.show_text('%s  %dx%d%s' % (eintrag.name, eintrag.breite, eintrag.hoehe,
                                      '  x%d' % eintrag.bilder if eintrag.bilder > 1 else ''))
    cr.set_font_size(14)
    cr.move_to(RAND, hoehe - 12)
    cr.show_text('Kontaktbogen %s: %d Bilder' % (archiv, len(fertig)))
    bogen.write_to_png(pfad)
