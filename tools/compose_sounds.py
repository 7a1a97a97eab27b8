#!/usr/bin/python3
"""Synthesises the music and the effects under Assets/BuildSource/Music. Needs python3-numpy and lame.

Tunes are in numbered notation on the pentatonic scale: 1 2 3 5 6 are the degrees, ' and , move an octave up and
down, each token is half a beat, - holds the note before it and . rests.
"""

import subprocess
import tempfile
import wave
from functools import cache
from pathlib import Path

import numpy as np

RATE = 32000
FOLDER = Path(__file__).resolve().parent.parent / "Assets/BuildSource/Music"
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
TONIC = 293.66
random = np.random.default_rng(1)


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def pitch(note):
    return TONIC * 2 ** (SEMITONES[note[0]] / 12 + note.count("'") - note.count(","))


def shaped(sound, attack=0.002, release=0.03):
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def noise(seconds, centre, octaves=1.0):
    count = len(times(seconds))
    frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = np.exp(-(np.log2(frequencies / centre) / octaves) ** 2)
    sound = np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * band, count)
    return sound / sound.std()


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


@cache
def string(frequency, seconds):
    """A zither string, plucked near the bridge; on a long note the left hand shakes it."""
    t = times(min(3.2, seconds + 1.4))
    shake = 0.007 * (seconds > 0.7) * np.clip(t * 3 - 0.6, 0, 1) * np.sin(2 * np.pi * 5.2 * t)
    phase = phase_of(frequency * (1 + shake + 0.004 * np.exp(-t * 30)))
    sound = sum(np.sin(np.pi * n * 0.16) / n ** 1.05 * np.sin(n * (1 + 6e-5 * n * n) * phase)
                * np.exp(-t * (1.3 + n * frequency / 420)) for n in range(1, min(18, int(9000 / frequency))))
    return shaped(sound + 0.05 * noise(len(t) / RATE + 0.01, 2600)[:len(t)] * np.exp(-t * 120), release=0.3)


@cache
def flute(frequency, seconds):
    t = times(seconds + 0.07)
    vibrato = 0.006 * np.clip(t * 2.2 - 0.4, 0, 1) * np.sin(2 * np.pi * 5 * t)
    phase = phase_of(frequency * (1 + vibrato - 0.025 * np.exp(-t * 32)))
    tone = sum(level * np.sin(n * phase) for n, level in enumerate((1, 0.3, 0.17, 0.05, 0.03), 1))
    breath = noise(seconds + 0.07, frequency * 3, 0.8) * (0.025 + 0.08 * np.exp(-t * 20))
    return 0.5 * shaped((tone + breath) * (0.75 + 0.25 * np.sin(np.pi * t / t[-1])), 0.05, 0.11)


def thump(frequency, seconds, skin):
    t = times(seconds)
    phase = phase_of(frequency * (1 + 0.9 * np.exp(-t * 36)))
    body = (np.sin(phase) + 0.4 * np.sin(1.6 * phase) * np.exp(-t * 14)) * np.exp(-t * 6 / seconds)
    return shaped(body + skin * noise(seconds, frequency * 9, 1.4) * np.exp(-t * 55))


def struck(frequency, seconds, partials):
    t = times(seconds)
    return shaped(sum(np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t * (5 + 2 * n) / seconds) / (n + 1)
                      for n, ratio in enumerate(partials)), 0.001, seconds / 8)


def block(frequency):
    return struck(frequency, 0.09, (1, 1.58, 2.7))


def bell(frequency, seconds):
    return struck(frequency, seconds, (1, 2.01, 2.76, 4.1))


DRUMS = {"O": thump(70, 0.6, 0.2), "o": 0.55 * thump(118, 0.3, 0.25), "x": 0.3 * block(920),
         "G": 0.5 * struck(147, 3.5, (1, 1.49, 2.02, 2.57, 3.3, 4.2, 5.6))}


class Track:
    def __init__(self, seconds, tempo=120):
        self.length = int(seconds * RATE)
        self.step = 30 / tempo
        self.samples = np.zeros(self.length + 6 * RATE)

    def add(self, start, sound, level=1.0):
        first = int(start * RATE)
        self.samples[first:first + len(sound)] += level * sound
        return self

    def tune(self, instrument, score, level, start=0, octave=0):
        tokens = score.replace("|", " ").split()
        for i, token in enumerate(tokens):
            if token[0] in SEMITONES:
                held = next((n for n, later in enumerate(tokens[i + 1:]) if later != "-"), len(tokens) - i - 1)
                accent = (1 if i % 2 == 0 else 0.82) * random.uniform(0.9, 1.05)
                self.add((start + i) * self.step + random.uniform(0, 0.008),
                         instrument(pitch(token) * 2 ** octave, (held + 1) * self.step), level * accent)
        return self

    def drums(self, pattern, level):
        for i, stroke in enumerate(pattern):
            if stroke in DRUMS:
                self.add(i * self.step, DRUMS[stroke], level)
        return self

    def finish(self, echo=0.0, loop=False):
        """A loop's last notes ring on into its beginning, so that it has no seam."""
        sound = self.samples
        if echo:
            room = noise(2, 900, 2.4) * np.exp(-times(2) * 3.4)
            size = 1 << len(sound).bit_length()
            wet = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size))
            sound = sound + echo * wet[:len(sound)]
        body, tail = sound[:self.length].copy(), sound[self.length:]
        if not loop:
            return shaped(body, 0.0005, self.length / RATE / 6)
        body[:len(tail)] += tail
        return body


CHORDS = {"1": "1, 5, 1 2 3", "2": "2, 6, 2 3 6", "3": "3, 6, 1 3 5", "5": "5,, 2, 5, 6, 2", "6": "6,, 3, 6, 1 3"}


def broken(roots, figure):
    """One bar for each root; the figure names the notes of its chord by position."""
    return " ".join(CHORDS[root].split()[int(step)] if step.isdigit() else step for root in roots for step in figure)


def piece(tempo, tune, roots, figure, drums, voices):
    """The tune is played once by each of the voices in turn, over the same accompaniment."""
    steps = len(roots) * 8
    assert len(tune.replace("|", " ").split()) == steps
    track = Track(len(voices) * steps * 30 / tempo, tempo)
    for i, players in enumerate(voices):
        for instrument, level, octave in players:
            track.tune(instrument, tune, level, i * steps, octave)
    track.tune(string, broken(roots * len(voices), figure), 0.42)
    return track.drums(drums * (len(voices) * steps // len(drums)), 0.6).finish(0.3, loop=True)


def main_theme():
    tune = ("6, - 1 2 3 - - 5 | 6 - 5 3 5 - - - | 3 - 5 6 1' - 6 5 | 3 - - 2 3 - - . |"
            "2 - 3 5 6 - 5 3 | 2 - 1 6, 1 - 2 3 | 5 - 3 2 1 - 2 1 | 6, - - - - - . .")
    return piece(72, tune, "61632156", "01234-32", "G......." + "o......." * 7,
                 [[(string, 0.9, 0)], [(flute, 0.7, 1)], [(flute, 0.6, 1), (string, 0.6, 0)]])


def menu_song():
    tune = ("3 - - 5 2 - 1 - | 2 - 3 2 6, - - - | 5, - 6, 1 2 - 5 - | 3 - - - - - . . |"
            "5 - 6 1' 6 - 5 - | 3 - 5 3 2 - - - | 6, - 1 3 2 - 6, 5, | 1 - - - - - . .")
    return piece(64, tune, "16511251", "0-1-3-2-", ".", [[(string, 0.9, 1)], [(flute, 0.7, 0)]])


def map_loop():
    tune = ("1 - 2 3 5 - 5 6 | 5 - 3 2 3 - - . | 6 - 1' 6 5 - 3 5 | 2 - - 3 2 - - . |"
            "3 - 3 5 6 - 1' 2' | 1' - 6 5 6 - - . | 5 6 5 3 2 - 3 2 | 1 - - - - - . . |"
            "6 - - 5 6 - 1' - | 2' - 1' 6 5 - - . | 3 - - 2 3 - 5 - | 6 5 3 1 2 - - . |"
            "1 - 6, 1 2 - 3 5 | 3 - 2 1 6, - - . | 5, - 6, 1 3 - 2 - | 1 - - - - - . .")
    return piece(92, tune, "1165365165321651", "0-213-21", "o...x..." "o.x.x...", [[(string, 0.85, 0)], [(flute, 0.55, 1)]])


def battle_loop():
    tune = ("6, - 6, 1 2 - 3 - | 5 3 2 1 2 - - . | 3 - 3 5 6 - 5 6 | 1' 6 5 2 3 - - . |"
            "6 - - 5 6 - 1' 2' | 1' - 6 5 3 - 5 6 | 2 3 5 3 2 1 5, 1 | 6, - - - 6, . 6, . |"
            "3 3 3 2 3 - 6 - | 5 5 5 3 5 - 1' - | 6 6 6 5 6 - 2' 1' | 6 5 3 2 3 - - - |"
            "2' - - 1' 6 - 1' - | 5 - - 3 2 - 3 5 | 6 5 3 2 1 2 3 5 | 6 - - - - - . .")
    return piece(144, tune, "6263615661632556", "00201021", "O.xoO.xo" "O.xO.ox." "O.xoO.xo" "O.ooOooo",
                 [[(string, 0.8, 0), (string, 0.4, 1)], [(flute, 0.6, 1), (string, 0.55, 0)]])


def victory():
    track = Track(3, 190).tune(string, "5, 1 2 3 5 6 1' - - -", 0.8).tune(flute, ". . . 3 5 6 1' - - - - - -", 0.6, octave=1)
    return track.drums("O..o.oO", 0.8).add(0.95, DRUMS["G"]).finish(0.3)


def dice():
    track = Track(0.8)
    for i, start in enumerate((0, 0.05, 0.17, 0.24, 0.33, 0.41, 0.47, 0.52, 0.56, 0.59)):
        track.add(start, block(random.uniform(1400, 2400)), 0.86 ** i)
    return track.finish(0.1)


def hit():
    crack = noise(0.2, 2400, 1.3) * np.exp(-times(0.2) * 42)
    return Track(0.3).add(0, thump(105, 0.28, 0.5)).add(0, crack, 0.4).finish()


def dodge():
    t = times(0.3)
    gusts = (noise(0.3, centre, 0.5) * np.exp(-((t - peak) / 0.04) ** 2) for centre, peak in ((700, .07), (1500, .12), (2800, .17)))
    return shaped(sum(gusts))


def heal():
    track = Track(0.8)
    for i, note in enumerate(("1'", "3'", "5'", "1''")):
        track.add(i * 0.07, bell(pitch(note), 0.6))
    return track.finish(0.25)


def click():
    return Track(0.14).add(0, block(760)).finish()


def place_skill():
    return Track(0.6).add(0, thump(190, 0.15, 0.3)).add(0.03, string(pitch("5"), 0.1), 0.6).finish(0.1)


def coin():
    return Track(0.4).add(0, bell(pitch("5''"), 0.2), 0.7).add(0.06, bell(pitch("1'''"), 0.32)).finish()


# Each with its peak level. The coin sounds at every step of the road, so it is the quietest.
SOUNDS = {
    "Main Theme.mp3": (main_theme, 0.7), "Menu Song.mp3": (menu_song, 0.6), "大地图循环.mp3": (map_loop, 0.6),
    "战斗循环.mp3": (battle_loop, 0.75), "战斗胜利.mp3": (victory, 0.8), "按下按钮.mp3": (click, 0.45),
    "放入技能.mp3": (place_skill, 0.6), "coin01.mp3": (coin, 0.22), "dice.mp3": (dice, 0.6),
    "hit.wav": (hit, 0.8), "dodge.wav": (dodge, 0.5), "heal.wav": (heal, 0.4),
}


def write_wave(file, sound):
    with wave.open(str(file), "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes((sound * 32767).astype("<i2").tobytes())


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (compose, peak) in SOUNDS.items():
        sound = compose()
        sound *= peak / np.abs(sound).max()
        if name.endswith(".wav"):
            write_wave(FOLDER / name, sound)
            continue
        with tempfile.NamedTemporaryFile(suffix=".wav") as plain:
            write_wave(plain.name, sound)
            subprocess.run(["lame", "--quiet", "-b", "56", "--resample", "32", plain.name, FOLDER / name], check=True)


if __name__ == "__main__":
    main()
