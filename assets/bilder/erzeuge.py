# Draws every picture of the game and the launcher into <raw folder>/<archive>/ (Tag,
# Nacht, Winter, Allgemein) and <raw folder>/lose/, and one contact sheet per archive
# into <sheet folder>.  Usage: erzeuge.py <raw folder> <sheet folder>
import os
import sys
from multiprocessing import get_context

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import leinwand  # noqa: E402
import boden  # noqa: E402,F401  (the modules register their pictures)
import gebaeude  # noqa: E402,F401
import siedlung  # noqa: E402,F401
import figuren  # noqa: E402,F401
import waren  # noqa: E402,F401
import knoepfe  # noqa: E402,F401
import oberflaeche  # noqa: E402,F401
import strategie  # noqa: E402,F401
import starter  # noqa: E402,F401
import kontaktbogen  # noqa: E402

PAKETE = ['Tag', 'Nacht', 'Winter']


def zeichne_archiv(auftrag):
    archiv, roh, bogen = auftrag
    stil = leinwand.Stil(archiv if archiv in PAKETE else 'Tag')
    if archiv in PAKETE:
        eintraege = [e for e in leinwand.BILDER if e.ort == 'P']
    elif archiv == 'Allgemein':
        eintraege = [e for e in leinwand.BILDER if e.ort == 'A']
    else:
        eintraege = [e for e in leinwand.BILDER if e.ort == 'L']
    ordner = os.path.join(roh, archiv)
    os.makedirs(ordner, exist_ok=True)
    fertig = []
    for eintrag in eintraege:
        flaeche = leinwand.zeichne_streifen(eintrag, stil)
        assert (eintrag.breite * eintrag.bilder, eintrag.hoehe) == (flaeche.get_width(), flaeche.get_height())
        rgba = leinwand.speichere(eintrag, flaeche, os.path.join(ordner, eintrag.name))
        fertig.append((eintrag, rgba))
    kontaktbogen.zeichne(archiv, fertig, os.path.join(bogen, archiv + '.png'))
    return archiv, len(fertig)


def main():
    roh, bogen = sys.argv[1], sys.argv[2]
    os.makedirs(bogen, exist_ok=True)
    namen = [e.name for e in leinwand.BILDER]
    doppelt = {n for n in namen if namen.count(n) > 1}
    if doppelt:
        sys.exit('doppelt gezeichnet: %s' % sorted(doppelt))
    auftraege = [(a, roh, bogen) for a in PAKETE + ['Allgemein', 'lose']]
    try:
        pool = get_context('fork').Pool(4)
    except OSError:  # no shared memory for worker processes here: one after the other
        ergebnisse = map(zeichne_archiv, auftraege)
        pool = None
    else:
        ergebnisse = pool.imap_unordered(zeichne_archiv, auftraege)
    for archiv, anzahl in ergebnisse:
        print('%-10s %3d Bilder' % (archiv, anzahl))
    if pool:
        pool.close()
        pool.join()


if __name__ == '__main__':
    main()
