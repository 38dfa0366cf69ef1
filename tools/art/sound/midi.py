"""Scores in a small notation, played by the sound font.

A line has one word for each eighth note: a note ("F#4"), a chord ("E3+B3"), a note bent up
into ("~G4"), "-" to hold the last one or "." to rest. Bar lines ("|") are only for the reader.
"""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from dsp import RATE, dice

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_PER_BEAT = 480
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, PROGRAM, BEND = 0x80, 0x90, 0xC0, 0xE0
BEND_CENTRE, BEND_PER_SEMITONE = 64, 32

# General MIDI programs.
PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, ORGAN, HARMONICA = 0, 8, 9, 11, 12, 16, 22
STEEL_GUITAR, JAZZ_GUITAR, UPRIGHT_BASS, BRUSH_KIT, PIZZICATO, HARP = 25, 26, 32, 40, 45, 46
SLOW_STRINGS, MUTED_TRUMPET, BASSOON, CLARINET = 49, 59, 70, 71


def key_of(note):
    return "C.D.EF.G.A.B".index(note[0]) + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


class Part:
    """What one instrument plays. `swing` is where in a beat its second eighth falls."""

    def __init__(self, program, tempo, swing=0.5, drums=False):
        self._tempo = tempo
        self._swing = swing
        self._channel = DRUM_CHANNEL if drums else 0
        self._events = []
        self._send(0, PROGRAM, program)

    def play(self, line, bar=0, velocity=90, transpose=0, legato=0.92):
        words = line.replace("|", " ").split()
        for index, word in enumerate(words):
            if word in ("-", "."):
                continue
            held = next(n for n, later in enumerate(words[index + 1 :] + ["."], 1) if later != "-")
            start, end = (self._beat(bar * 8 + eighth) for eighth in (index, index + held))
            start += dice.uniform(0, 0.015)
            if word.startswith("~"):
                self._bend_up(start)
            for note in word.lstrip("~").split("+"):
                key = key_of(note) + transpose
                self._send(start, NOTE_ON, key, velocity + dice.randint(-6, 7))
                self._send(start + (end - start) * legato, NOTE_OFF, key, 0)
        return self

    def render(self):
        """The dry performance in mono, with time left for the last note to ring."""
        with tempfile.TemporaryDirectory() as folder:
            score, audio = Path(folder, "part.mid"), Path(folder, "part.raw")
            score.write_bytes(self._midi_file())
            subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw",
                            "-O", "float", "-o", "synth.dynamic-sample-loading=1",
                            "-F", audio, SOUND_FONT, score], check=True)
            return np.fromfile(audio, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)

    def _beat(self, eighth):
        return eighth // 2 + eighth % 2 * self._swing

    def _bend_up(self, beat):
        for step, flat in enumerate(np.linspace(1, 0, 9)):
            self._send(beat + step * 0.03, BEND, 0, round(BEND_CENTRE - flat * BEND_PER_SEMITONE))

    def _send(self, beat, status, *data):
        self._events.append((round(beat * TICKS_PER_BEAT), bytes([status | self._channel, *data])))

    def _midi_file(self):
        track = b"\x00\xff\x51\x03" + round(60e6 / self._tempo).to_bytes(3, "big")
        now = 0
        for tick, message in sorted(self._events, key=lambda event: event[0]):
            track += _variable_length(tick - now) + message
            now = tick
        track += _variable_length(4 * TICKS_PER_BEAT) + b"\xff\x2f\x00"
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track
