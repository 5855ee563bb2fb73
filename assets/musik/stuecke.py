"""The tracks of the three packs: key, metre, tempo, chords, form and instruments.

Chords are scale steps, one per bar (0 = the key chord, 3 = the fourth, 4 = the fifth,
5 = the sixth, 6 = the seventh). A melody name that comes back brings its tune back.
Tag is pastoral and light (flute and plucked strings), Nacht calm and sparse (harp and
pad with long rests), Winter bell-like and slow.
"""
from instrumente import Bass, Flaeche, Floete, Glocke, Zupfer
from satz import Teil

PACKS = ('Tag', 'Nacht', 'Winter')

ACHTEL_AUF = [(0, 0), (0.5, 1), (1, 2), (1.5, 1), (2, 3), (2.5, 2), (3, 1), (3.5, 2)]
ACHTEL_WIEGE = [(0, 0), (0.5, 2), (1, 1), (1.5, 2), (2, 0), (2.5, 2), (3, 1), (3.5, 3)]
WALZER = [(1, 0), (1, 1), (1, 2), (2, 0), (2, 1), (2, 2)]
SPAERLICH = [(0, 0), (1.5, 1), (3, 2)]
SPAERLICH3 = [(0, 0), (1, 2), (2, 3)]
LANGSAM3 = [(0, 0), (1, 1), (2, 2)]


def _tag_stimmen(melodie_hall=0.35):
    return {
        'floete': dict(instrument=Floete(), pegel=0.26, pan=0.15, hall=melodie_hall, echo=0.25),
        'harfe': dict(instrument=Zupfer(nachklang=1.8, helligkeit=0.7, klingt=1.4),
                      pegel=1.5, pan=-0.1, hall=0.3, echo=0.2),
        'zupfen': dict(instrument=Zupfer(nachklang=1.4, helligkeit=0.45, klingt=1.2),
                       pegel=0.45, pan=-0.35, breite=0.4, hall=0.25),
        'flaeche': dict(instrument=Flaeche(anschwellen=0.6, ausklang=1.2),
                        pegel=0.14, pan=0.0, breite=0.5, hall=0.4),
        'bass': dict(instrument=Zupfer(nachklang=1.6, helligkeit=0.1, klingt=1.0, teilung=4),
                     pegel=0.75, pan=0.0, hall=0.1),
        'glocke': dict(instrument=Glocke(klingt=3.0, weich=1.5), pegel=0.42, pan=0.4, hall=0.5),
    }


def _nacht_stimmen():
    return {
        'harfe': dict(instrument=Zupfer(nachklang=3.0, helligkeit=0.35, klingt=2.5),
                      pegel=1.75, pan=-0.15, hall=0.55, echo=0.3),
        'glockenspiel': dict(instrument=Glocke(klingt=4.0, weich=2.0), pegel=0.53, pan=0.2,
                             hall=0.6, echo=0.25),
        'floete': dict(instrument=Floete(), pegel=0.24, pan=0.15, hall=0.6, echo=0.2),
        'zupfen': dict(instrument=Zupfer(nachklang=2.5, helligkeit=0.25, klingt=2.0),
                       pegel=0.45, pan=-0.3, breite=0.5, hall=0.5),
        'flaeche': dict(instrument=Flaeche(anschwellen=1.4, ausklang=2.2),
                        pegel=0.21, pan=0.0, breite=0.6, hall=0.55),
        'bass': dict(instrument=Bass(abfall=1.6), pegel=0.14, pan=0.0, hall=0.15),
        'glocke': dict(instrument=Glocke(klingt=4.0, weich=2.5), pegel=0.38, pan=0.45, hall=0.7),
    }


def _winter_stimmen():
    return {
        'glockenspiel': dict(instrument=Glocke(klingt=4.5, weich=1.0), pegel=0.55, pan=0.1,
                             hall=0.55, echo=0.22),
        'harfe': dict(instrument=Zupfer(nachklang=2.6, helligkeit=0.5, klingt=2.2),
                      pegel=1.8, pan=-0.2, hall=0.5, echo=0.2),
        'floete': dict(instrument=Floete(), pegel=0.23, pan=0.2, hall=0.55, echo=0.2),
        'zupfen': dict(instrument=Zupfer(nachklang=2.2, helligkeit=0.35, klingt=1.8),
                       pegel=0.44, pan=-0.3, breite=0.5, hall=0.45),
        'flaeche': dict(instrument=Flaeche(anschwellen=1.6, ausklang=2.4),
                        pegel=0.21, pan=0.0, breite=0.6, hall=0.55),
        'bass': dict(instrument=Bass(abfall=2.0), pegel=0.135, pan=0.0, hall=0.15),
        'glocke': dict(instrument=Glocke(klingt=5.0, weich=1.8), pegel=0.43, pan=-0.4, hall=0.7),
    }


def stuecke():
    """All tracks, in the order of their packs."""
    return [
        # --- Tag ----------------------------------------------------------------
        dict(pack='Tag', datei='Wiesenmorgen.ogg', titel='Wiesenmorgen', samen=11,
             tonart='dur', grundton=67, lage=(2, 11), takt=4, tempo=104, rhythmen='lebhaft4',
             begleitung={'flaeche', 'zupfen'}, zupfmuster=ACHTEL_AUF, bassfigur='wechsel',
             flaeche_lage=(55, 71), bass_oben=50, stimmen=_tag_stimmen(),
             raum=2.0, echo_schlaege=0.75, lautheit=0.11,
             form=[Teil([0, 3], ohne=('zupfen',), staerke=0.8),
                   Teil([0, 3, 4, 0, 5, 3, 4, 0], 'a', 'floete'),
                   Teil([0, 3, 4, 0, 5, 3, 4, 0], 'a', 'harfe', variante=True),
                   Teil([3, 4, 2, 5, 1, 4, 0, 0], 'b', 'floete'),
                   Teil([0, 3, 4, 0, 5, 3, 4, 0], 'a', 'floete', variante=True, terz='harfe'),
                   Teil([0])]),
        dict(pack='Tag', datei='Heuernte.ogg', titel='Heuernte', samen=23,
             tonart='dur', grundton=62, lage=(4, 13), takt=3, tempo=120, rhythmen='walzer',
             begleitung={'flaeche', 'zupfen'}, zupfmuster=WALZER, bassfigur='walzer',
             flaeche_lage=(57, 72), flaeche_staerke=0.35, bass_oben=50, stimmen=_tag_stimmen(),
             raum=1.8, echo_schlaege=1.0, lautheit=0.11,
             form=[Teil([0, 4], staerke=0.8),
                   Teil([0, 0, 3, 4, 0, 5, 4, 0], 'a', 'harfe'),
                   Teil([0, 0, 3, 4, 0, 5, 4, 0], 'a', 'floete', variante=True),
                   Teil([3, 3, 0, 0, 1, 4, 0, 0], 'b', 'floete'),
                   Teil([0, 0, 3, 4, 0, 5, 4, 0], 'a', 'harfe'),
                   Teil([3, 3, 0, 0, 1, 4, 0, 0], 'b', 'harfe', variante=True),
                   Teil([0, 0, 3, 4, 0, 5, 4, 0], 'a', 'floete', terz='floete'),
                   Teil([0])]),
        dict(pack='Tag', datei='Hirtenweise.ogg', titel='Hirtenweise', samen=37,
             tonart='mixolydisch', grundton=65, lage=(0, 10), takt=4, tempo=96,
             rhythmen='lebhaft4', begleitung={'flaeche', 'zupfen', 'glocke'},
             zupfmuster=ACHTEL_WIEGE, bassfigur='halbe', flaeche_lage=(53, 69), bass_oben=48,
             stimmen=_tag_stimmen(), raum=2.2, echo_schlaege=1.5, lautheit=0.11,
             form=[Teil([0, 6], ohne=('glocke',), staerke=0.8),
                   Teil([0, 6, 3, 0, 0, 6, 4, 0], 'a', 'floete', ohne=('glocke',)),
                   Teil([3, 3, 0, 0, 6, 6, 3, 0], 'b', 'harfe'),
                   Teil([0, 6, 3, 0, 0, 6, 4, 0], 'a', 'floete', variante=True, terz='floete'),
                   Teil([0])]),
        # --- Nacht --------------------------------------------------------------
        dict(pack='Nacht', datei='Sternenhimmel.ogg', titel='Sternenhimmel', samen=41,
             tonart='moll', grundton=57, lage=(2, 11), takt=4, tempo=76, rhythmen='ruhig4',
             begleitung={'flaeche', 'zupfen', 'glocke'}, zupfmuster=SPAERLICH, bassfigur='ganz',
             flaeche_lage=(52, 69), bass_oben=45, stimmen=_nacht_stimmen(),
             raum=3.2, echo_schlaege=1.5, lautheit=0.085,
             form=[Teil([0, 5], ohne=('zupfen', 'glocke'), staerke=0.8),
                   Teil([0, 5, 2, 6, 3, 5, 4, 0], 'a', 'harfe', oktave=1),
                   Teil([5, 6, 2, 0, 3, 4, 5, 4], 'b', 'glockenspiel', oktave=1, ohne=('glocke',)),
                   Teil([0, 5, 2, 6, 3, 5, 4, 0], 'a', 'harfe', oktave=1, variante=True,
                        terz='glockenspiel'),
                   Teil([0], ohne=('glocke',))]),
        dict(pack='Nacht', datei='Mondschein.ogg', titel='Mondschein', samen=53,
             tonart='dorisch', grundton=62, lage=(0, 9), takt=4, tempo=72, rhythmen='ruhig4',
             begleitung={'flaeche', 'zupfen'}, zupfmuster=SPAERLICH, bassfigur='ganz',
             flaeche_lage=(50, 67), bass_oben=45, stimmen=_nacht_stimmen(),
             raum=3.5, echo_schlaege=2.0, lautheit=0.085,
             form=[Teil([0], ohne=('zupfen',), staerke=0.8),
                   Teil([0, 3, 0, 3, 0, 6, 3, 0], 'a', 'floete', oktave=1),
                   Teil([2, 6, 3, 0, 2, 6, 4, 4], 'b', 'harfe', oktave=1),
                   Teil([0, 3, 0, 3, 0, 6, 3, 0], 'a', 'floete', oktave=1, variante=True,
                        terz='harfe'),
                   Teil([0])]),
        dict(pack='Nacht', datei='Nachtwache.ogg', titel='Nachtwache', samen=67,
             tonart='moll', grundton=64, lage=(0, 9), takt=3, tempo=84, rhythmen='langsam3',
             begleitung={'flaeche', 'zupfen', 'glocke'}, zupfmuster=LANGSAM3, bassfigur='ganz',
             flaeche_lage=(52, 69), bass_oben=47, stimmen=_nacht_stimmen(),
             raum=3.0, echo_schlaege=1.0, lautheit=0.085,
             form=[Teil([0, 5], ohne=('glocke',), staerke=0.8),
                   Teil([0, 5, 3, 4, 0, 5, 6, 0], 'a', 'glockenspiel'),
                   Teil([0, 5, 3, 4, 0, 5, 6, 0], 'a', 'harfe', oktave=1, variante=True),
                   Teil([3, 0, 5, 2, 3, 5, 4, 4], 'b', 'floete', oktave=1, ohne=('glocke',)),
                   Teil([0, 5, 3, 4, 0, 5, 6, 0], 'a', 'glockenspiel', terz='harfe'),
                   Teil([0])]),
        # --- Winter -------------------------------------------------------------
        dict(pack='Winter', datei='Schneefall.ogg', titel='Schneefall', samen=71,
             tonart='dur', grundton=72, lage=(0, 9), takt=3, tempo=60, rhythmen='langsam3',
             begleitung={'flaeche', 'zupfen'}, zupfmuster=SPAERLICH3, bassfigur='ganz',
             flaeche_lage=(55, 72), bass_oben=48, stimmen=_winter_stimmen(),
             raum=3.5, echo_schlaege=1.0, lautheit=0.09,
             form=[Teil([0, 3], ohne=('zupfen',), staerke=0.8),
                   Teil([0, 3, 5, 4, 0, 3, 4, 0], 'a', 'glockenspiel'),
                   Teil([5, 3, 0, 4, 5, 1, 4, 0], 'b', 'harfe'),
                   Teil([0, 3, 5, 4, 0, 3, 4, 0], 'a', 'glockenspiel', variante=True,
                        terz='glockenspiel'),
                   Teil([0])]),
        dict(pack='Winter', datei='Glockenfrost.ogg', titel='Glockenfrost', samen=83,
             tonart='lydisch', grundton=65, lage=(3, 12), takt=4, tempo=72, rhythmen='ruhig4',
             begleitung={'flaeche', 'zupfen', 'glocke'}, zupfmuster=SPAERLICH, bassfigur='halbe',
             flaeche_lage=(53, 70), bass_oben=47, stimmen=_winter_stimmen(),
             raum=3.8, echo_schlaege=1.5, lautheit=0.09,
             form=[Teil([0], ohne=('zupfen',), staerke=0.8),
                   Teil([0, 1, 0, 1, 5, 3, 4, 0], 'a', 'glockenspiel', ohne=('glocke',)),
                   Teil([3, 4, 2, 5, 1, 4, 0, 0], 'b', 'floete'),
                   Teil([0, 1, 0, 1, 5, 3, 4, 0], 'a', 'glockenspiel', variante=True,
                        ohne=('glocke',), terz='harfe'),
                   Teil([0])]),
        dict(pack='Winter', datei='Eisblumen.ogg', titel='Eisblumen', samen=97,
             tonart='moll', grundton=62, lage=(2, 11), takt=3, tempo=66, rhythmen='langsam3',
             begleitung={'flaeche', 'zupfen'}, zupfmuster=LANGSAM3, bassfigur='ganz',
             flaeche_lage=(50, 67), bass_oben=47, stimmen=_winter_stimmen(),
             raum=3.5, echo_schlaege=1.0, lautheit=0.09,
             form=[Teil([0, 6], ohne=('zupfen',), staerke=0.8),
                   Teil([0, 6, 5, 4, 0, 3, 4, 0], 'a', 'glockenspiel', oktave=1),
                   Teil([5, 2, 6, 0, 3, 0, 4, 4], 'b', 'harfe', oktave=1),
                   Teil([0, 6, 5, 4, 0, 3, 4, 0], 'a', 'glockenspiel', oktave=1, variante=True,
                        terz='glockenspiel'),
                   Teil([0])]),
    ]
