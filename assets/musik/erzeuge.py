#!/usr/bin/python3
"""Composes, plays and encodes the background music of every graphics pack into
<game folder>/Ton: the tracks as Ogg Vorbis and one playlist per pack ("Tag.txt" ...),
one file name per line, LF line ends and no line break after the last name.

Same sources and tools give the same bytes. A stamp in Ton/ remembers the hash of the
generator; when it matches and every file is there, nothing is done.

Usage: /usr/bin/python3 assets/musik/erzeuge.py <game folder>
"""
import fcntl
import hashlib
import multiprocessing
import os
import subprocess
import sys
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True   # nothing generated in the source tree
sys.path.insert(0, HIER)

import numpy as np  # noqa: E402

from instrumente import RATE  # noqa: E402
from raum import Mischpult, als_pcm  # noqa: E402
from satz import Satz  # noqa: E402
from stuecke import PACKS, stuecke  # noqa: E402

STEMPEL = '.musik-stempel'
QUALITAET = '3'


def werkzeug_stand():
    """What the output depends on besides our sources: the encoder and numpy."""
    encoder = subprocess.run(['oggenc', '--version'], capture_output=True, text=True, check=True)
    return encoder.stdout.strip() + ' numpy ' + np.__version__


def fingerabdruck():
    pruefsumme = hashlib.sha256()
    for name in sorted(os.listdir(HIER)):
        if name.endswith('.py'):
            pruefsumme.update(name.encode() + b'\0')
            with open(os.path.join(HIER, name), 'rb') as datei:
                pruefsumme.update(datei.read() + b'\0')
    pruefsumme.update(werkzeug_stand().encode())
    return pruefsumme.hexdigest()


def schreibe_fertig(pfad, inhalt):
    """Writes next to the target and renames, so a file is either whole or absent."""
    zwischen = pfad + '.neu'
    with open(zwischen, 'wb') as datei:
        datei.write(inhalt)
    os.replace(zwischen, pfad)


def erzeuge_stueck(aufgabe):
    """Composes and renders one track and encodes it; returns its length in seconds."""
    nummer, ordner = aufgabe
    stueck = stuecke()[nummer]
    noten, ende = Satz(stueck).setze()
    pult = Mischpult(ende, stueck['stimmen'])
    for note in noten:
        pult.spiele(note)
    schlag = 60.0 / stueck['tempo']
    stereo = pult.abmischen(stueck['raum'], stueck['echo_schlaege'] * schlag,
                            stueck['lautheit'], stueck['samen'])
    ziel = os.path.join(ordner, stueck['datei'])
    zwischen = ziel + '.neu'
    subprocess.run(['oggenc', '-Q', '-q', QUALITAET, '-r', '-B', '16', '-C', '2',
                    '-R', str(RATE), '--raw-endianness', '0', '-s', str(1000 + nummer),
                    '-t', stueck['titel'], '-a', 'Trebolandium', '-l', stueck['pack'],
                    '-o', zwischen, '-'],
                   input=als_pcm(stereo), check=True)
    os.replace(zwischen, ziel)
    return stereo.shape[1] / RATE


def main():
    if len(sys.argv) != 2:
        sys.exit('Aufruf: erzeuge.py <Spielordner>')
    ordner = os.path.join(sys.argv[1], 'Ton')
    os.makedirs(ordner, exist_ok=True)
    # One generator at a time per folder; a second one waits and then finds all done.
    with open(os.path.join(ordner, '.musik-sperre'), 'w') as sperre:
        fcntl.flock(sperre, fcntl.LOCK_EX)
        erzeuge_ordner(ordner)


def erzeuge_ordner(ordner):
    alle = stuecke()
    dateien = [s['datei'] for s in alle] + [pack + '.txt' for pack in PACKS]
    stempel_pfad = os.path.join(ordner, STEMPEL)
    stempel = fingerabdruck()
    alter_stand = ''
    if os.path.exists(stempel_pfad):
        with open(stempel_pfad, encoding='ascii', errors='replace') as datei:
            alter_stand = datei.read()
    zeilen = alter_stand.splitlines()
    if zeilen[:1] == [stempel] and all(os.path.exists(os.path.join(ordner, d)) for d in dateien):
        print('Musik: aktuell')
        return

    beginn = time.monotonic()
    aufgaben = [(nummer, ordner) for nummer in range(len(alle))]
    arbeiter = max(1, min(len(aufgaben), os.cpu_count() or 1, 4))
    try:
        pool = multiprocessing.get_context('fork').Pool(arbeiter)
    except OSError:     # no shared memory for worker processes here: one after the other
        laengen = [erzeuge_stueck(aufgabe) for aufgabe in aufgaben]
    else:
        with pool:
            laengen = pool.map(erzeuge_stueck, aufgaben, chunksize=1)
    for pack in PACKS:
        namen = [s['datei'] for s in alle if s['pack'] == pack]
        schreibe_fertig(os.path.join(ordner, pack + '.txt'), '\n'.join(namen).encode('ascii'))
    # Tracks of an earlier version that are no longer listed go away.
    for alt in zeilen[1:]:
        if alt not in dateien and os.path.basename(alt) == alt and alt.endswith('.ogg'):
            pfad = os.path.join(ordner, alt)
            if os.path.exists(pfad):
                os.remove(pfad)
    schreibe_fertig(stempel_pfad, '\n'.join([stempel] + dateien).encode('ascii') + b'\n')
    print('Musik: %d Stuecke, %.0f s Musik, erzeugt in %.1f s'
          % (len(alle), sum(laengen), time.monotonic() - beginn))


if __name__ == '__main__':
    main()
