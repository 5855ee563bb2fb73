"""The instruments of our music: plucked string, soft pad, bell, flute and bass.

Every instrument turns one note (frequency in Hz, length in seconds) into a mono
waveform with a peak near 1; how loud a voice is heard is set by its level in the
track's description (a plucked note's peak is its short attack, so it needs more).
Nothing here is recursive per sample: the plucked string runs its delay line one
period at a time, everything else is plain numpy. Waveforms are cached per note
(as float32), so repeated notes cost nothing.
"""
import numpy as np

RATE = 44100
TABELLE = 4096


def frequenz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def _samen(*teile):
    """A fixed seed from note parameters (no Python hash: it changes per process)."""
    wert = 2166136261
    for teil in teile:
        for byte in repr(teil).encode():
            wert = ((wert ^ byte) * 16777619) & 0xFFFFFFFF
    return wert


def _rampe(n, anfang=True):
    """Half a raised cosine of n samples, rising (or falling) between 0 and 1."""
    if n <= 0:
        return np.zeros(0)
    x = np.linspace(0.0, np.pi, n, endpoint=False) if anfang else np.linspace(np.pi, 0.0, n)
    return 0.5 - 0.5 * np.cos(x)


def _ausklang(welle, sekunden, rate):
    """Fades the last seconds of a waveform to exact silence (no click at the end)."""
    n = min(len(welle), int(sekunden * rate))
    if n > 0:
        welle[-n:] *= _rampe(n, anfang=False)
    return welle


def _wellentabelle(obertoene):
    """One period of a waveform from (harmonic, amplitude) pairs, for phase lookup."""
    phase = np.arange(TABELLE) / TABELLE
    tabelle = np.zeros(TABELLE)
    for k, amplitude in obertoene:
        tabelle += amplitude * np.sin(2 * np.pi * k * phase)
    return tabelle / np.max(np.abs(tabelle))


class Instrument:
    """Caches rendered notes; subclasses implement _klang(freq, dauer, variante).
    An instrument with only low sounds (pad, bass) may play at a fraction of the
    sample rate; the mixer brings it up to the full rate."""
    varianten = 1

    def __init__(self, teilung=1):
        self._vorrat = {}
        self.teilung = teilung
        self.rate = RATE // teilung

    def note(self, midi, dauer, variante=0):
        schluessel = (midi, round(dauer, 3), variante % self.varianten)
        welle = self._vorrat.get(schluessel)
        if welle is None:
            welle = self._klang(frequenz(midi), dauer, schluessel[2]).astype(np.float32)
            self._vorrat[schluessel] = welle
        return welle


class Zupfer(Instrument):
    """Plucked string by Karplus-Strong: a burst of filtered noise circulating in a
    delay line of one period, averaged with its neighbour on every pass. The line has
    an integer length; the result is then resampled to the exact pitch."""
    varianten = 3

    def __init__(self, nachklang=2.0, helligkeit=0.5, klingt=1.6, teilung=1):
        super().__init__(teilung)
        self.nachklang = nachklang      # seconds until the fundamental falls by 60 dB
        self.helligkeit = helligkeit    # 0 dull (soft finger) .. 1 bright (plectrum)
        self.klingt = klingt            # how long a note rings at least

    def _klang(self, freq, dauer, variante):
        laenge = max(dauer, self.klingt)
        periode = int(self.rate / freq - 0.5)
        verhaeltnis = freq * (periode + 0.5) / self.rate     # <= 1: read the line a bit slower
        n = int(laenge * self.rate * verhaeltnis) + 2
        rng = np.random.default_rng(_samen('zupf', round(freq, 3), variante))
        anregung = rng.uniform(-1.0, 1.0, periode)
        # A softer pluck: smooth the burst a few times (each pass is a gentle low-pass).
        for _ in range(int(round((1.0 - self.helligkeit) * 6))):
            anregung = 0.5 * (anregung + np.roll(anregung, 1))
        anregung -= anregung.mean()
        anregung /= np.max(np.abs(anregung)) + 1e-12
        # Loss per pass so that the fundamental decays in self.nachklang seconds.
        verlust = 10.0 ** (-3.0 / (self.nachklang * freq)) / np.cos(np.pi * freq / self.rate)
        verlust = min(verlust, 0.9995)
        bloecke = n // periode + 2
        linie = np.zeros(1 + bloecke * periode)
        linie[1:1 + periode] = anregung
        for k in range(1, bloecke):
            alt = linie[(k - 1) * periode:(k - 1) * periode + periode + 1]
            linie[1 + k * periode:1 + (k + 1) * periode] = verlust * 0.5 * (alt[1:] + alt[:-1])
        roh = linie[1:]
        ziel = int(laenge * self.rate)
        stelle = np.arange(ziel) * verhaeltnis
        links = stelle.astype(np.int64)
        welle = roh[links] + (stelle - links) * (roh[links + 1] - roh[links])
        welle[:32] *= _rampe(32)
        return _ausklang(welle, min(0.25, laenge / 3), self.rate)


class Flaeche(Instrument):
    """Soft pad: three slightly detuned voices of a mellow waveform, slow swell and
    long release, with a slow brightness sway."""

    def __init__(self, anschwellen=0.9, ausklang=1.6, teilung=4):
        super().__init__(teilung)
        self.anschwellen = anschwellen
        self.ausklang = ausklang
        self.dunkel = _wellentabelle([(1, 1.0), (2, 0.32), (3, 0.12), (4, 0.05)])
        self.hell = _wellentabelle([(k, 1.0 / k ** 1.3) for k in range(1, 9)])
        self._schwingungen = {}

    def _schwingung(self, freq, n):
        """The pad's raw tone at one pitch, computed once per pitch and extended when a
        longer note needs more of it."""
        vorrat = self._schwingungen.get(freq, np.zeros(0, dtype=np.float32))
        if len(vorrat) < n:
            t = np.arange(len(vorrat), n) / self.rate
            dunkel = np.zeros(len(t))
            hell = np.zeros(len(t))
            for verstimmung, phase0 in ((-0.0045, 0.0), (0.0, 0.33), (0.0052, 0.71)):
                index = ((freq * (1.0 + verstimmung) * t + phase0) % 1.0 * TABELLE).astype(np.int32)
                dunkel += self.dunkel[index]
                hell += self.hell[index]
            glanz = 0.35 * (0.5 + 0.5 * np.sin(2 * np.pi * 0.23 * t))
            neu = (dunkel + glanz * hell) / 3.6
            vorrat = np.concatenate((vorrat, neu.astype(np.float32)))
            self._schwingungen[freq] = vorrat
        return vorrat[:n]

    def _klang(self, freq, dauer, variante):
        n = int((dauer + self.ausklang) * self.rate)
        welle = self._schwingung(freq, n)
        huelle = np.ones(n)
        an = min(int(self.anschwellen * self.rate), n)
        huelle[:an] = _rampe(an)
        ende = int(dauer * self.rate)
        aus = n - ende
        if aus > 0:
            huelle[ende:] *= np.exp(-5.0 * np.arange(aus) / aus) * _rampe(aus, anfang=False)
        return welle * huelle


class Glocke(Instrument):
    """Bell: inharmonic partials, each dying away at its own rate; a slightly
    detuned twin of the fundamental gives the slow beating of a real bell."""
    TEILTOENE = (  # (ratio to the fundamental, amplitude, seconds to fall by 1/e)
        (0.5, 0.10, 2.2), (1.0, 1.0, 1.5), (1.0035, 0.45, 1.4), (2.0, 0.42, 1.0),
        (2.76, 0.30, 0.65), (4.07, 0.16, 0.4), (5.4, 0.09, 0.25), (6.8, 0.05, 0.15),
    )

    def __init__(self, klingt=4.0, weich=1.0):
        super().__init__()
        self.klingt = klingt
        self.weich = weich      # >1 lets the upper partials die faster (a softer mallet)

    def _klang(self, freq, dauer, variante):
        n = int(max(dauer, self.klingt) * self.rate)
        t = np.arange(n) / self.rate
        welle = np.zeros(n)
        for verhaeltnis, amplitude, abfall in self.TEILTOENE:
            f = freq * verhaeltnis
            if f > 0.45 * self.rate:
                continue
            if verhaeltnis > 1.5:
                abfall /= self.weich
            welle += amplitude * np.exp(-t / abfall) * np.sin(2 * np.pi * f * t)
        welle[:64] *= _rampe(64)
        welle /= np.max(np.abs(welle))
        return _ausklang(welle, 0.3, self.rate)


class Floete(Instrument):
    """Flute: a nearly pure tone with a few harmonics, breath at the attack and a
    vibrato that sets in after the note has started."""

    def _klang(self, freq, dauer, variante):
        n = int((dauer + 0.12) * self.rate)
        t = np.arange(n) / self.rate
        tiefe = 0.0045 * np.clip((t - 0.25) / 0.4, 0.0, 1.0)
        momentan = freq * (1.0 + tiefe * np.sin(2 * np.pi * 5.1 * t))
        phase = 2 * np.pi * np.cumsum(momentan) / self.rate
        welle = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.07 * np.sin(3 * phase)
        rng = np.random.default_rng(_samen('hauch', round(freq, 3)))
        hauch = rng.uniform(-1.0, 1.0, n)
        for _ in range(4):
            hauch = 0.5 * (hauch + np.roll(hauch, 1))
        welle += 0.25 * hauch * np.exp(-t / 0.08)
        huelle = np.ones(n)
        an = min(int(0.07 * self.rate), n)
        huelle[:an] = _rampe(an)
        welle *= huelle
        welle /= np.max(np.abs(welle))
        return _ausklang(welle, 0.14, self.rate)


class Bass(Instrument):
    """Round bass: fundamental with a little second and third harmonic, a soft thump
    at the start and a gentle decay while held."""

    def __init__(self, abfall=1.2, teilung=4):
        super().__init__(teilung)
        self.abfall = abfall

    def _klang(self, freq, dauer, variante):
        n = int((dauer + 0.1) * self.rate)
        t = np.arange(n) / self.rate
        phase = 2 * np.pi * freq * t
        welle = np.sin(phase) + 0.28 * np.sin(2 * phase) + 0.08 * np.sin(3 * phase)
        welle *= 0.55 + 0.45 * np.exp(-t / self.abfall)
        an = min(int(0.012 * self.rate), n)
        welle[:an] *= _rampe(an)
        welle /= np.max(np.abs(welle))
        return _ausklang(welle, 0.12, self.rate)
