"""Composition: from a track's description to a list of notes.

Pitches are scale steps (0 = key note, 7 = an octave up) until they are turned into
MIDI numbers. A section is eight bars over a chord progression; its melody is built
from a two-bar motif that is repeated, fitted to the changing chords and closed by a
cadence, so the tune is recognisable on its return.
"""
import random
from dataclasses import dataclass

TONLEITERN = {
    'dur': (0, 2, 4, 5, 7, 9, 11),
    'moll': (0, 2, 3, 5, 7, 8, 10),
    'dorisch': (0, 2, 3, 5, 7, 9, 10),
    'lydisch': (0, 2, 4, 6, 7, 9, 11),
    'mixolydisch': (0, 2, 4, 5, 7, 9, 10),
}

# Rhythms of one bar: (onset, length) in beats; a motif draws its bars from one set.
RHYTHMEN = {
    'lebhaft4': [
        [(0, 1), (1, 1), (2, 1), (3, 1)],
        [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
        [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 2)],
        [(0, 2), (2, 1), (3, 1)],
        [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)],
    ],
    'walzer': [
        [(0, 2), (2, 1)],
        [(0, 1), (1, 1), (2, 1)],
        [(0, 1.5), (1.5, 0.5), (2, 1)],
        [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1)],
    ],
    'ruhig4': [
        [(0, 2), (2, 2)],
        [(0, 3), (3, 1)],
        [(1, 1), (2, 2)],
        [(0, 1), (1, 1), (2, 2)],
        [(0, 1.5), (1.5, 0.5), (2, 2)],
        [(2, 1), (3, 1)],
    ],
    'langsam3': [
        [(0, 2), (2, 1)],
        [(0, 3)],
        [(0, 1), (1, 2)],
        [(0, 1), (1, 1), (2, 1)],
    ],
}

# Steps between neighbouring notes of a motif, with their weights: mostly by step.
SCHRITTE = ((-2, 2), (-1, 6), (0, 1), (1, 6), (2, 3), (3, 1), (-3, 1), (4, 1))


@dataclass
class Note:
    beginn: float       # seconds
    dauer: float        # seconds
    midi: int
    staerke: float      # 0..1
    stimme: str         # which instrument plays it


@dataclass
class Teil:
    """A section: its chords (one scale step per bar) and what plays in it."""
    akkorde: list
    melodie: str = None     # name of the melody (same name = same tune), None = no melody
    stimme: str = None      # instrument of the melody
    oktave: int = 0         # melody shifted by octaves
    variante: bool = False  # embellish the repeated melody
    ohne: tuple = ()        # accompaniment voices that rest in this section
    terz: str = None        # instrument that doubles the tune a third below
    staerke: float = 1.0    # loudness of the whole section


class Satz:
    """Turns a track description (see stuecke.py) into notes."""

    def __init__(self, stueck):
        self.s = stueck
        self.leiter = TONLEITERN[stueck['tonart']]
        self.grundton = stueck['grundton']
        self.takt = stueck['takt']
        self.schlag = 60.0 / stueck['tempo']
        self.zufall = random.Random(stueck['samen'])
        self.melodien = {}
        self.noten = []
        self.offene_flaeche = {}

    # --- pitch ---------------------------------------------------------------
    def midi(self, stufe, oktave=0):
        return self.grundton + 12 * (stufe // 7 + oktave) + self.leiter[stufe % 7]

    @staticmethod
    def akkordtoene(akkord):
        return {akkord % 7, (akkord + 2) % 7, (akkord + 4) % 7}

    def naechster_akkordton(self, stufe, akkord, richtung=-1):
        """The chord tone nearest to a step; on a tie the one in the given direction."""
        vorzug = 1 if richtung > 0 else -1
        for abstand in (0, vorzug, -vorzug, 2 * vorzug, -2 * vorzug, 3 * vorzug, -3 * vorzug):
            if (stufe + abstand) % 7 in self.akkordtoene(akkord):
                return stufe + abstand
        return stufe

    # --- melody --------------------------------------------------------------
    def erfinde_motiv(self, rhythmen):
        """Two bars of rhythm and the steps between their notes."""
        z = self.zufall
        rhythmus = [z.choice(rhythmen) for _ in range(2)]
        anzahl = sum(len(takt) for takt in rhythmus)
        werte, gewichte = zip(*SCHRITTE)
        schritte = z.choices(werte, gewichte, k=anzahl - 1)
        return rhythmus, schritte

    def erfinde_melodie(self, akkorde):
        """Eight bars: the motif; the motif again, a step higher or lower and fitted to
        its chords; a second motif; then a cadence onto a chord tone of the last chord
        (the key note when the section closes on the key chord)."""
        z = self.zufall
        rhythmen = RHYTHMEN[self.s['rhythmen']]
        lage_unten, lage_oben = self.s['lage']
        motiv = self.erfinde_motiv(rhythmen)
        zweites = self.erfinde_motiv(rhythmen)
        plan = [(motiv, 0), (motiv, z.choice((-1, 1, 2))), (zweites, 0)]
        noten = []
        stufe = self.naechster_akkordton(z.choice((2, 4, 7)), akkorde[0])
        for teil, (m, verschiebung) in enumerate(plan):
            takte = akkorde[2 * teil:2 * teil + 2]
            rhythmus, schritte = m
            stufe = self.naechster_akkordton(stufe + verschiebung, takte[0], verschiebung)
            schritt = iter(schritte)
            erste = True
            for t, takt in enumerate(rhythmus):
                for beginn, dauer in takt:
                    weite = 0 if erste else next(schritt)
                    erste = False
                    vorher, stufe = stufe, stufe + weite
                    # Out of range: mirror the line back at the border.
                    if stufe > lage_oben:
                        stufe, weite = 2 * lage_oben - stufe, -weite
                    if stufe < lage_unten:
                        stufe, weite = 2 * lage_unten - stufe, -weite
                    # Strong beats and long notes sit on a chord tone, found in the
                    # direction the line was going; a move does not end as a repeat.
                    if beginn == 0 or (self.takt == 4 and beginn == 2) or dauer >= 2:
                        stufe = self.naechster_akkordton(stufe, takte[t], weite)
                        if stufe == vorher and weite != 0:
                            stufe = self.naechster_akkordton(stufe + 2 * (1 if weite > 0 else -1),
                                                             takte[t], weite)
                    noten.append((2 * teil + t, beginn, dauer, stufe))
        return noten + self.kadenz(stufe, akkorde[6:8], 6, rhythmen)

    def kadenz(self, stufe, takte, ab, rhythmen):
        """Two closing bars: a line that walks by steps towards a chord tone of the
        last chord and holds it for the whole last bar; on the key chord that is the
        key note itself."""
        vorletzter = self.zufall.choice(rhythmen)
        if takte[1] % 7 == 0:
            ziel = min((stufe - stufe % 7, stufe - stufe % 7 + 7), key=lambda s: abs(s - stufe))
        else:
            ziel = self.naechster_akkordton(stufe, takte[1])
        unten, oben = self.s['lage']
        while ziel > oben:
            ziel -= 7
        while ziel < unten:
            ziel += 7
        richtung = 1 if stufe >= ziel else -1
        nachbar = ziel + richtung
        noten = []
        k = len(vorletzter)
        if abs(stufe - nachbar) < k:
            # Too close to walk: run down (or up) the scale onto the goal instead.
            stufe = nachbar + richtung * k
        for i, (beginn, dauer) in enumerate(vorletzter):
            noten.append((ab, beginn, dauer, int(round(stufe + (nachbar - stufe) * (i + 1) / k))))
        noten.append((ab + 1, 0, self.takt, ziel))
        return noten

    def verziere(self, melodie):
        """A varied repeat: some long notes become two, the second a neighbour step."""
        z = self.zufall
        neu = []
        for takt, beginn, dauer, stufe in melodie:
            if dauer >= 2 and dauer < self.takt and z.random() < 0.6:
                neu.append((takt, beginn, dauer - 1, stufe))
                neu.append((takt, beginn + dauer - 1, 1, stufe + z.choice((-1, 1))))
            elif dauer == 1 and z.random() < 0.25:
                neu.append((takt, beginn, 0.5, stufe))
                neu.append((takt, beginn + 0.5, 0.5, stufe + z.choice((-1, 1))))
            else:
                neu.append((takt, beginn, dauer, stufe))
        return neu

    # --- accompaniment -------------------------------------------------------
    def lage(self, akkord, vorher, unten, oben):
        """The voicing of a chord in [unten, oben] that moves least from the last one."""
        klassen = sorted({self.midi(s) % 12 for s in (akkord, akkord + 2, akkord + 4)})
        kandidaten = [[]]
        for klasse in klassen:
            toene = [m for m in range(unten, oben + 1) if m % 12 == klasse]
            kandidaten = [k + [t] for k in kandidaten for t in toene]
        kandidaten = [sorted(k) for k in kandidaten if max(k) - min(k) <= 14]
        if not vorher:
            mitte = (unten + oben) / 2
            return min(kandidaten, key=lambda k: abs(sum(k) / len(k) - mitte))
        return min(kandidaten, key=lambda k: sum(min(abs(t - v) for v in vorher) for t in k)
                   + 0.1 * abs(sum(k) / len(k) - (unten + oben) / 2))

    def begleite(self, takt_nr, akkord, voicing, teil, letzter_takt):
        """Pad, bass and broken chords for one bar."""
        s = self.s
        t0 = takt_nr * self.takt * self.schlag
        bar = self.takt * self.schlag
        z = self.zufall
        ohne = teil.ohne
        laut = teil.staerke
        if 'flaeche' in s['begleitung'] and 'flaeche' not in ohne:
            # A tone the chord shares with the last one is held on, not struck again.
            gehalten = {}
            for ton in voicing:
                note = self.offene_flaeche.get(ton)
                if note is not None and abs(note.beginn + note.dauer - t0) < 1e-6:
                    note.dauer += bar
                else:
                    note = Note(t0, bar, ton, laut * s.get('flaeche_staerke', 0.5), 'flaeche')
                    self.noten.append(note)
                gehalten[ton] = note
            self.offene_flaeche = gehalten
            if letzter_takt:
                for note in gehalten.values():
                    note.dauer += bar / 2
        if 'bass' not in ohne:
            wurzel = self.midi(akkord, -1)
            while wurzel > s['bass_oben']:
                wurzel -= 12
            while wurzel < s['bass_oben'] - 12:
                wurzel += 12
            quinte = wurzel + 7 if wurzel + 7 <= s['bass_oben'] + 4 else wurzel - 5
            figur = s['bassfigur'] if not letzter_takt else 'ganz'
            if figur == 'ganz':
                schlaege = [(0, self.takt, wurzel)]
            elif figur == 'wechsel':
                schlaege = [(0, 2, wurzel), (2, 2, quinte)] if self.takt == 4 else [(0, 3, wurzel)]
            elif figur == 'walzer':
                schlaege = [(0, 1, wurzel)]
            else:  # 'halbe'
                schlaege = [(0, self.takt - 1, wurzel), (self.takt - 1, 1, wurzel)]
            for beginn, dauer, ton in schlaege:
                self.noten.append(Note(t0 + beginn * self.schlag, dauer * self.schlag * 0.95,
                                       ton, laut * (0.8 if beginn == 0 else 0.6), 'bass'))
        if 'zupfen' in s['begleitung'] and 'zupfen' not in ohne:
            folge = s['zupfmuster']
            toene = sorted(voicing)
            if letzter_takt:
                folge = [(0, 0), (0.5, 1), (1, 2)]
            for beginn, index in folge:
                ton = toene[index % len(toene)] + 12 * (index // len(toene))
                staerke = laut * (0.7 if beginn == int(beginn) else 0.55) * z.uniform(0.9, 1.1)
                zeit = t0 + beginn * self.schlag + (z.uniform(-0.004, 0.004) if t0 > 0 else 0)
                self.noten.append(Note(zeit, self.schlag, ton, staerke, 'zupfen'))
        if 'glocke' in s['begleitung'] and 'glocke' not in ohne and takt_nr % 2 == 0:
            self.noten.append(Note(t0, bar * 2, max(voicing) + 12, laut * 0.35, 'glocke'))

    # --- the whole track -----------------------------------------------------
    def setze(self):
        s = self.s
        takt_nr = 0
        voicing = None
        teile = s['form']
        alle = [(teil, akkord) for teil in teile for akkord in teil.akkorde]
        for i, (teil, akkord) in enumerate(alle):
            naechstes = alle[i + 1][1] if i + 1 < len(alle) else None
            voicing = self.lage(akkord, voicing, *s['flaeche_lage'])
            self.begleite(takt_nr, akkord, voicing, teil, naechstes is None)
            takt_nr += 1
        takt_nr = 0
        for teil in teile:
            if teil.melodie:
                if teil.melodie not in self.melodien:
                    self.melodien[teil.melodie] = self.erfinde_melodie(teil.akkorde)
                melodie = self.melodien[teil.melodie]
                if teil.variante:
                    melodie = self.verziere(melodie)
                self.spiele_melodie(melodie, takt_nr, teil)
            takt_nr += len(teil.akkorde)
        ende = takt_nr * self.takt * self.schlag
        self.noten.sort(key=lambda n: (n.beginn, n.stimme, n.midi))
        return self.noten, ende

    def spiele_melodie(self, melodie, takt_nr, teil):
        z = self.zufall
        for takt, beginn, dauer, stufe in melodie:
            t = ((takt_nr + takt) * self.takt + beginn) * self.schlag
            # Slight human timing and touch; the first beat of a bar a little stronger.
            t += z.uniform(-0.008, 0.008) if t > 0 else 0
            staerke = teil.staerke * (0.85 if beginn == 0 else 0.72) * z.uniform(0.92, 1.05)
            self.noten.append(Note(t, dauer * self.schlag * 0.92, self.midi(stufe, teil.oktave),
                                   staerke, teil.stimme))
            if teil.terz:
                # A third below stays in the chord or adds its sixth: a soft second voice.
                self.noten.append(Note(t + 0.012, dauer * self.schlag * 0.92,
                                       self.midi(stufe - 2, teil.oktave), 0.6 * staerke, teil.terz))
