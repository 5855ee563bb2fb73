# The menu buttons: one common frame around a pictogram; the catalogue buttons show the
# building's own picture.
import math

import numpy as np

from leinwand import (bild, bild_von, pixel, klebe_skaliert, Proj, vieleck, fuelle, umrande, verlauf, kreis,
                      aufhellen, kasten, text)
from bauteile import balken, zahnrad
from waren import ware_bei


def knopf(cr, breite=40, hoehe=40, farbe=(0.93, 0.86, 0.68)):
    """The common frame of every menu button: a bevelled wooden edge around a plate."""
    cr.rectangle(0, 0, breite, hoehe)
    fuelle(cr, (0.42, 0.27, 0.12))
    vieleck(cr, [(0, 0), (breite, 0), (breite - 3, 3), (3, 3), (3, hoehe - 3), (0, hoehe)])
    fuelle(cr, (0.66, 0.48, 0.26))
    cr.rectangle(3, 3, breite - 6, hoehe - 6)
    cr.set_source(verlauf(0, 3, 0, hoehe - 3, aufhellen(farbe, 0.25), farbe))
    cr.fill()


def knopf_bild(name, zeichne, ort='A', breite=40, hoehe=40):
    def f(cr, stil, k):
        knopf(cr, breite, hoehe)
        cr.save()
        cr.rectangle(3, 3, breite - 6, hoehe - 6)
        cr.clip()
        zeichne(cr, stil)
        cr.restore()
    bild(name, breite, hoehe, ort=ort)(f)


def sichtbarer_teil(flaeche, breite, hoehe, x0=0):
    """The rectangle of the frame at x0 that holds the picture's solid pixels."""
    a = pixel(flaeche)[:hoehe, x0:x0 + breite, 3]
    zeilen, spalten = np.nonzero(a.max(axis=1) > 150)[0], np.nonzero(a.max(axis=0) > 150)[0]
    if not len(zeilen):
        return (x0, 0, breite, hoehe)
    return (x0 + int(spalten[0]), int(zeilen[0]), int(spalten[-1] - spalten[0] + 1), int(zeilen[-1] - zeilen[0] + 1))


def gebaeude_knopf(name, bildname, rahmen=None, ort='A'):
    """A catalogue button showing the building's own picture, scaled to fit."""
    def zeichne(cr, stil):
        eintrag, flaeche = bild_von(bildname, stil)
        quelle = rahmen or sichtbarer_teil(flaeche, eintrag.breite, eintrag.hoehe)
        klebe_skaliert(cr, flaeche, quelle, 4, 4, 32, 32)
    knopf_bild(name, zeichne, ort)


for _knopf, _bild in (('MenuZeitkr', 'Zeitkraftwerk.png'), ('MenuKohle', 'Kohlekraftwerk.png'),
                      ('MenuAKW', 'Atomkraftwerk.png'), ('MenuMineKlein', 'BergwerkKlein.png'),
                      ('MenuMineMittel', 'BergwerkMittel.png'), ('MenuMineGross', 'BergwerkGross.png'),
                      ('MenuBohr', 'Bohrturm.png'), ('MenuEisen', 'Eisenhuette.png'), ('MenuMunz', 'Munzprag.png'),
                      ('MenuStahl', 'Stahlwerk.png'), ('MenuFabrik', 'Fabrik.png'), ('MenuHolzf', 'Holzfaeller.png'),
                      ('MenuSaege', 'Saegewerk.png'), ('MenuStein', 'Steinmetz.png'), ('MenuBahn', 'Bahnhof.png'),
                      ('MenuAufzug', 'Aufzug.png'), ('MenuHafen', 'Luftschiffhafen.png'), ('MenuHQ', 'HauptQ.png'),
                      ('MenuGeoFr', 'Geoforscher.png'), ('MenuKloster', 'Zeitkloster.png'),
                      ('MenuKaserne', 'Kaserne.png'), ('MenuKatapult', 'Katapult.png'), ('MenuDorf', 'Dorf.png'),
                      ('MenuFarm', 'Bauernhof.png'), ('MenuBack', 'Backerei.png')):
    gebaeude_knopf(_knopf + '.bmp', _bild)


def pfeil(cr, x, y, winkel, laenge, farbe, breite=5):
    cr.save()
    cr.translate(x, y)
    cr.rotate(winkel)
    vieleck(cr, [(-laenge / 2, -breite / 2), (laenge / 2 - 7, -breite / 2), (laenge / 2 - 7, -breite - 2),
                 (laenge / 2, 0), (laenge / 2 - 7, breite + 2), (laenge / 2 - 7, breite / 2), (-laenge / 2, breite / 2)])
    cr.restore()
    fuelle(cr, farbe, erhalte=True)
    umrande(cr, aufhellen(farbe, -0.5), 0.8)


def _strasse(cr, stil):
    vieleck(cr, [(6, 30), (26, 10), (34, 18), (14, 38)])
    fuelle(cr, (0.7, 0.6, 0.44))
    cr.move_to(10, 30)
    cr.line_to(29, 11)
    cr.move_to(16, 34)
    cr.line_to(33, 17)
    umrande(cr, (0.5, 0.42, 0.3), 1)
    kreis(cr, 29, 29, 7)
    fuelle(cr, (0.2, 0.65, 0.25))
    balken(cr, (25.5, 29), (28, 32), (1, 1, 1), 2)
    balken(cr, (28, 32), (33, 26), (1, 1, 1), 2)


def _ufer(cr, stil):
    from boden import feld_pfad
    cr.save()
    cr.translate(4, 10)
    cr.scale(0.32, 0.32)
    feld_pfad(cr)
    fuelle(cr, (0.42, 0.68, 0.27))
    cr.restore()
    cr.save()
    cr.translate(18, 14)
    cr.scale(0.2, 0.2)
    feld_pfad(cr)
    fuelle(cr, (0.72, 0.7, 0.66))
    cr.restore()
    pfeil(cr, 26, 28, -math.pi / 4, 16, (0.9, 0.75, 0.2), 3)


def _abriss(cr, stil):
    kasten(cr, Proj(12, 30, 0.5), -0.2, -0.2, 0.5, 0.5, 0, 12, (0.66, 0.36, 0.26))
    balken(cr, (20, 12), (34, 34), (0.45, 0.3, 0.15), 2.5)
    vieleck(cr, [(14, 6), (26, 10), (24, 14), (12, 11)])
    fuelle(cr, (0.5, 0.5, 0.55))


def _kraft(cr, stil):
    vieleck(cr, [(24, 4), (10, 22), (19, 22), (15, 36), (31, 16), (22, 16)])
    fuelle(cr, (1.0, 0.85, 0.15), erhalte=True)
    umrande(cr, (0.5, 0.35, 0.0), 1)


def _baumat(cr, stil):
    ware_bei(cr, 2, 4, 10, 24)
    ware_bei(cr, 15, 14, 12, 24)


def _montan(cr, stil):
    balken(cr, (8, 34), (30, 8), (0.45, 0.3, 0.15), 3)
    cr.move_to(16, 8)
    cr.curve_to(24, 4, 34, 8, 36, 16)
    cr.curve_to(32, 12, 26, 10, 20, 12)
    cr.close_path()
    fuelle(cr, (0.55, 0.56, 0.6))
    ware_bei(cr, 3, 4, 18, 18)


def _industrie(cr, stil):
    vieleck(cr, [(4, 36), (4, 20), (12, 14), (12, 20), (20, 14), (20, 20), (28, 14), (28, 36)])
    fuelle(cr, (0.66, 0.36, 0.26))
    cr.rectangle(29, 8, 6, 28)
    fuelle(cr, (0.5, 0.3, 0.2))
    for x in (8, 16, 24):
        cr.rectangle(x - 2, 26, 4, 5)
        fuelle(cr, (0.95, 0.85, 0.4))
    kreis(cr, 32, 6, 3)
    fuelle(cr, (0.7, 0.7, 0.7), 0.8)


def _agrar(cr, stil):
    ware_bei(cr, 10, 2, 4, 30)
    ware_bei(cr, 9, 14, 16, 22)


def _infra(cr, stil):
    eintrag, flaeche = bild_von('Zug.png', stil)
    klebe_skaliert(cr, flaeche, sichtbarer_teil(flaeche, 80, 60, 80), 4, 4, 32, 32)


def _divers(cr, stil):
    zahnrad(cr, 14, 16, 8, 0.2, (0.55, 0.57, 0.62))
    zahnrad(cr, 26, 26, 6, 0.5, (0.75, 0.6, 0.2))


def _zurueck(cr, stil):
    pfeil(cr, 20, 20, math.pi, 28, (0.3, 0.55, 0.85), 7)


def _bruecke(cr, stil):
    eintrag, flaeche = bild_von('BahnNS.bmp', stil)
    klebe_skaliert(cr, flaeche, (0, 0, 100, 100), 3, 3, 34, 34)


def _trans(cr, stil):
    ware_bei(cr, 3, 3, 5, 18)
    ware_bei(cr, 15, 19, 17, 18)
    pfeil(cr, 22, 12, 0, 16, (0.2, 0.65, 0.25), 3)
    pfeil(cr, 18, 30, math.pi, 16, (0.85, 0.3, 0.15), 3)


def _richtung(winkel):
    return lambda cr, stil: pfeil(cr, 20, 20, winkel, 28, (0.9, 0.72, 0.15), 7)


def _zeit(auf):
    def zeichne(cr, stil):
        ware_bei(cr, 16, 4, 6, 28)
        pfeil(cr, 31, 20, -math.pi / 2 if auf else math.pi / 2, 22, (0.2, 0.65, 0.25) if auf else (0.85, 0.25, 0.1), 4)
    return zeichne


def _ware(g):
    return lambda cr, stil: ware_bei(cr, g, 5, 5, 30)


def _holzbrett(cr, stil):
    ware_bei(cr, 1, 2, 4, 22)
    ware_bei(cr, 1, 2, 14, 22)
    ware_bei(cr, 2, 17, 10, 20)
    text(cr, '2:1', 21, 36, 8, (0.3, 0.2, 0.1), mitte=True)


def _einheit(name):
    def zeichne(cr, stil):
        from strategie import einheit
        einheit(cr, name, 25, 27, 0.9)
    return zeichne


for _name, _zeichne in (('MenuTsteStrabauJa', _strasse), ('MenuUfer', _ufer), ('MenuAbriss', _abriss),
                        ('MenuKraft', _kraft), ('MenuBaumat', _baumat), ('MenuMontan', _montan),
                        ('MenuIndustrie', _industrie), ('MenuAgrar', _agrar), ('MenuInfra', _infra),
                        ('MenuDivers', _divers), ('MenuZuruck', _zurueck), ('MenuBruecke', _bruecke),
                        ('MenuTrans', _trans), ('MenuNord', _richtung(-3 * math.pi / 4)),
                        ('MenuOst', _richtung(-math.pi / 4)), ('MenuSued', _richtung(math.pi / 4)),
                        ('MenuWest', _richtung(3 * math.pi / 4)), ('MenuZeitAuf', _zeit(True)),
                        ('MenuZeitAb', _zeit(False)), ('MenuMunition', _ware(18)), ('MenuWaffen', _ware(17)),
                        ('MenuHolzBrett', _holzbrett)):
    knopf_bild(_name + '.bmp', _zeichne)

for _name, _einh in (('MenuArtillerie', 'Artillerie'), ('MenuPanzer', 'Panzer'), ('MenuInfant', 'Infanterist')):
    knopf_bild(_name + '.bmp', _einheit(_einh), breite=50, hoehe=50)


# The main menu's four buttons come with each pack.
def _bau(cr, stil):
    balken(cr, (8, 34), (26, 12), stil.t((0.5, 0.33, 0.15)), 3)
    cr.rectangle(19, 5, 16, 9)
    fuelle(cr, stil.t((0.5, 0.5, 0.55)))
    ware_bei(cr, 15, 4, 16, 18)


def _anaus(cr, stil):
    kreis(cr, 20, 21, 12)
    fuelle(cr, stil.t((0.2, 0.65, 0.25)))
    cr.arc(20, 22, 7, -math.pi / 2 + 0.6, 3 * math.pi / 2 - 0.6)
    umrande(cr, (1, 1, 1), 2.5)
    balken(cr, (20, 12), (20, 21), (1, 1, 1), 2.5)


def _strat(cr, stil):
    cr.rectangle(5, 7, 30, 26)
    fuelle(cr, stil.t((0.9, 0.82, 0.6)))
    for x, y, r in ((12, 14, 5), (24, 22, 7), (14, 26, 4)):
        kreis(cr, x, y, r)
        fuelle(cr, stil.t((0.45, 0.65, 0.3)))
    vieleck(cr, [(28, 9), (36, 11), (28, 14)])
    fuelle(cr, stil.t((0.8, 0.15, 0.1)))
    balken(cr, (28, 9), (28, 20), (0.2, 0.15, 0.1), 1)


def _speichern(cr, stil):
    cr.rectangle(7, 7, 26, 26)
    fuelle(cr, stil.t((0.2, 0.3, 0.6)))
    cr.rectangle(11, 7, 16, 10)
    fuelle(cr, stil.t((0.85, 0.85, 0.88)))
    cr.rectangle(22, 9, 3, 6)
    fuelle(cr, stil.t((0.2, 0.3, 0.6)))
    cr.rectangle(10, 21, 20, 12)
    fuelle(cr, stil.t((0.95, 0.95, 0.95)))


for _name, _zeichne in (('MenuBau', _bau), ('MenuAnAus', _anaus), ('MenuStrat', _strat),
                        ('MenuSpeichern', _speichern)):
    knopf_bild(_name + '.bmp', _zeichne, ort='P')
