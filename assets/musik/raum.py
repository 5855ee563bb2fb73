"""Mixing: notes into a stereo picture, an echo for the tune, a room around it all,
and the level set so that every track is equally loud and never clips."""
import numpy as np

from instrumente import RATE

VORLAUF = 0.3       # seconds of quiet before the first note
NACHHALL = 4.0      # seconds of ring-out after the last bar
BLOCK = 1 << 15     # block length of the room's convolution


def _seiten(pan):
    """Left and right gain for a place between -1 (left) and 1 (right), equal power."""
    winkel = (np.clip(pan, -1.0, 1.0) + 1.0) * np.pi / 4
    return np.cos(winkel), np.sin(winkel)


def raumantwort(dauer, samen, rate):
    """The echo of a room: two decorrelated bursts of noise dying away, losing their
    brightness as they go (a smoothed copy takes over towards the end)."""
    n = int(dauer * rate)
    t = np.arange(n) / rate
    rng = np.random.default_rng(samen)
    antwort = []
    for _ in range(2):
        rauschen = rng.standard_normal(n)
        weich = rauschen.copy()
        for _ in range(6):
            weich = 0.5 * (weich + np.roll(weich, 1))
        mischung = np.clip(t / dauer * 1.6, 0.0, 1.0)
        kurve = np.exp(-6.9 * t / dauer)          # -60 dB at the end
        kurve[:int(0.012 * rate)] = 0.0           # a short gap before the room answers
        seite = ((1 - mischung) * rauschen + mischung * weich * 2.5) * kurve
        antwort.append(seite / np.sqrt(np.sum(seite ** 2)))
    return antwort


def falte(signal, antwort):
    """Convolution by overlap-add of FFT blocks: long signal, long answer, no memory
    beyond a few blocks."""
    groesse = 1
    while groesse < BLOCK + len(antwort) - 1:
        groesse *= 2
    spektrum = np.fft.rfft(antwort, groesse)
    ergebnis = np.zeros(len(signal) + len(antwort) - 1)
    for anfang in range(0, len(signal), BLOCK):
        stueck = signal[anfang:anfang + BLOCK]
        if not np.any(stueck):
            continue
        block = np.fft.irfft(np.fft.rfft(stueck, groesse) * spektrum, groesse)
        ende = min(anfang + groesse, len(ergebnis))
        ergebnis[anfang:ende] += block[:ende - anfang]
    return ergebnis[:len(signal)]


def hochtasten(signal, teilung, n):
    """n samples at teilung times the rate of the signal, by linear interpolation
    (a signal one sample short is held at its last value)."""
    bedarf = -(-n // teilung)
    if len(signal) < bedarf:
        signal = np.pad(signal, (0, bedarf - len(signal)), mode='edge')
    naechste = np.append(signal[1:], signal[-1:])
    schritt = (np.arange(teilung, dtype=np.float32) / teilung)[None, :]
    voll = signal[:, None] + (naechste - signal)[:, None] * schritt
    return voll.reshape(-1)[:n]


def halliere(send, dauer, samen):
    """The room's answer to the send, left and right. The room is dark, so it is
    computed at half the sample rate and brought back by linear interpolation."""
    halb = send[:len(send) // 2 * 2].reshape(-1, 2).mean(axis=1)
    return [hochtasten(falte(halb, antwort).astype(np.float32), 2, len(send))
            for antwort in raumantwort(dauer, samen, RATE // 2)]


class Mischpult:
    """Adds every note to four buses: the dry left and right, the send to the room
    and the send to the echo. Instruments at a fraction of the sample rate have buses
    of their own, brought up to the full rate when mixing down. One scratch buffer
    serves all notes, so no note costs a fresh allocation."""

    def __init__(self, dauer, stimmen):
        self.n = int((VORLAUF + dauer + NACHHALL) * RATE)
        self.stimmen = stimmen
        self.busse = {}         # sample-rate divisor -> (left, right, room, echo)
        self.zettel = np.empty(self.n, dtype=np.float32)
        self.zaehler = {}

    def _busse(self, teilung):
        if teilung not in self.busse:
            self.busse[teilung] = np.zeros((4, self.n // teilung + 1), dtype=np.float32)
        return self.busse[teilung]

    def spiele(self, note):
        stimme = self.stimmen[note.stimme]
        instrument = stimme['instrument']
        busse = self._busse(instrument.teilung)
        anzahl = self.zaehler.get(note.stimme, 0)
        self.zaehler[note.stimme] = anzahl + 1
        welle = instrument.note(note.midi, note.dauer, anzahl)
        anfang = int(round((VORLAUF + note.beginn) * instrument.rate))
        ende = min(anfang + len(welle), busse.shape[1])
        if ende <= anfang:
            return
        welle = welle[:ende - anfang]
        zettel = self.zettel[:ende - anfang]
        # Low notes to one side, high notes to the other, around the voice's place.
        links, rechts = _seiten(stimme['pan'] + stimme.get('breite', 0.0) * (note.midi - 64) / 24)
        pegel = note.staerke * stimme['pegel']
        for bus, anteil in enumerate((links, rechts, stimme['hall'], stimme.get('echo', 0.0))):
            if anteil:
                np.multiply(welle, np.float32(pegel * anteil), out=zettel)
                busse[bus, anfang:ende] += zettel

    def _zusammen(self):
        """All buses at the full sample rate (linear interpolation for the others)."""
        voll = self._busse(1)[:, :self.n]
        for teilung, busse in self.busse.items():
            if teilung != 1:
                for bus in range(4):
                    if np.any(busse[bus]):
                        voll[bus] += hochtasten(busse[bus], teilung, self.n)
        return voll

    def abmischen(self, raum, echo_zeit, lautheit, samen):
        """The finished stereo track, float32 of shape (2, n), peak at most 0.75."""
        busse = self._zusammen()
        summe, hall, echo = busse[:2], busse[2], busse[3]
        if np.any(echo):
            # Ping-pong: each repeat softer and on the other side.
            versatz = int(echo_zeit * RATE)
            for k in range(1, 5):
                if k * versatz >= self.n:
                    break
                wiederholung = echo[:self.n - k * versatz] * np.float32(0.45 ** k)
                summe[k % 2, k * versatz:] += wiederholung
                wiederholung *= np.float32(0.5)
                hall[k * versatz:] += wiederholung
        links, rechts = halliere(hall, raum, samen)
        summe[0] += links
        summe[1] += rechts
        # The ring-out fades to exact silence so the next track may follow.
        aus = int(2.5 * RATE)
        ausklang = (0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, aus))) ** 2
        summe[:, -aus:] *= ausklang.astype(np.float32)
        # Loudness first; the few plucked attacks that then rise above 0.75 (by at most
        # 6 dB) are taken down by the limiter.
        effektiv = float(np.sqrt(np.mean(np.square(summe))))
        spitze = float(max(summe.max(), -summe.min()))
        summe *= np.float32(min(lautheit / effektiv, 1.5 / spitze))
        return begrenze(summe, 0.75)


def begrenze(stereo, schwelle, block=256):
    """Look-ahead limiter: the gain needed by each short block, taken as the least of
    its neighbours and interpolated between block centres, so no sample ends up above
    the threshold while the gain moves smoothly."""
    betrag = np.abs(stereo).max(axis=0)
    betrag = np.pad(betrag, (0, -len(betrag) % block))
    spitzen = betrag.reshape(-1, block).max(axis=1)
    noetig = np.minimum(1.0, schwelle / np.maximum(spitzen, 1e-9))
    nachbarn = np.pad(noetig, 3, mode='edge')
    gehalten = np.min([nachbarn[k:k + len(noetig)] for k in range(7)], axis=0)
    if gehalten.min() >= 1.0:
        return stereo
    # Block k's gain holds at its centre; linear in between.
    verlauf = hochtasten(gehalten.astype(np.float32), block, stereo.shape[1])
    stereo[:, block // 2:] *= verlauf[:stereo.shape[1] - block // 2]
    stereo[:, :block // 2] *= verlauf[0]
    return stereo


def als_pcm(stereo):
    """Interleaved signed 16-bit little-endian samples, as the encoder reads them."""
    stereo = np.clip(np.round(stereo * 32767.0), -32767, 32767).astype('<i2')
    return stereo.T.tobytes()
