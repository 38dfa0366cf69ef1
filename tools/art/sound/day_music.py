"""The day: three choruses of a lazy blues shuffle in E. Harmonica, muted trumpet, then both."""

from functools import partial

from mastering import looped_mix
from midi import (BRUSH_KIT, HARMONICA, MUTED_TRUMPET, ORGAN, PIANO, STEEL_GUITAR, UPRIGHT_BASS,
                  Part)

TEMPO = 102
CHORDS = "E A E E A A E E C B E B".split() * 3
SEMITONES_FROM_E = {"E": 0, "A": 5, "B": 7, "C": 8}
VOICINGS = {"E": "G#3+D4+F#4", "A": "G3+C#4+F#4", "B": "A3+D#4+F#4", "C": "Bb3+E4+G4"}

THEME = """
    .   B4  D5  E5  ~G5 -   E5  D5  | E5  -   -   .   .   .   G4  A4
    Bb4 A4  G4  E4  .   G4  -   E4  | -   -   .   .   .   .   .   .
    .   C#5 E5  F#5 ~G5 -   E5  C#5 | E5  -   -   .   .   .   G4  A4
    Bb4 B4  D5  B4  .   A4  G4  E4  | -   -   .   .   .   .   B4  D5
    ~E5 -   -   G5  E5  -   C5  Bb4 | ~B4 -   -   D5  B4  A4  G4  A4
    ~G#4 -  E4  -   -   -   .   .   | .   .   .   .   .   .   .   .
"""
SOLO = """
    ~B4 -   .   B4  .   G4  G#4 E4  | ~A4 -   .   A4  .   G4  E4  C#4
    D4  E4  .   G4  G#4 B4  C#5 E5  | ~D5 -   -   -   B4  .   .   .
    ~E5 -   .   E5  .   C#5 A4  G4  | A4  C5  C#5 E5  ~G5 -   E5  .
    .   D5  B4  .   Bb4 A4  G4  G#4 | E4  -   -   .   .   .   E4  F#4
    G4  -   Bb4 -   ~D5 -   C5  Bb4 | A4  -   F#4 A4  ~B4 -   A4  G4
    E4  -   -   -   .   .   .   .   | .   .   .   .   .   .   .   .
"""
CALLS = """
    .   B4  D5  E5  ~G5 -   E5  G5  | ~A5 -   -   G5  E5  -   .   .
    .   .   .   .   .   .   .   .   | .   .   .   .   .   .   E5  G5
    ~A5 -   G5  A5  -   G5  E5  C#5 | ~E5 -   -   -   -   .   .   .
    .   .   .   .   .   .   .   .   | .   .   .   .   .   .   B4  D5
    ~E5 -   -   G5  E5  -   C5  Bb4 | ~B4 -   -   D5  B4  A4  G4  A4
    ~G#4 -  E4  -   -   -   -   .   | .   .   .   .   .   .   .   .
"""
ANSWERS = """
    .   .   .   .   .   .   .   .   | .   .   .   .   .   .   G4  A4
    Bb4 A4  G4  E4  .   G4  G#4 B4  | ~D5 -   B4  -   .   .   .   .
    .   .   .   .   .   .   .   .   | .   .   .   .   .   .   G4  A4
    Bb4 B4  D5  B4  .   A4  G4  E4  | -   -   -   .   .   .   G#4 B4
    C5  -   -   E5  C5  -   G4  E4  | F#4 -   -   A4  F#4 -   D#4 -
    E4  -   B3  -   -   -   -   .   | .   .   .   .   .   .   .   .
"""
PIANO_FILL = ". G4+B4 G#4+B4 E5 D5+G5 B4 A4+C#5 G#4+B4"
TURNAROUND = ". . D5+E5 B4 C#5+E5 A4 C5+E5 A4 | B4+D#5 - . A4+C5+E5 A4+B4+D#5 - - ."

BOOGIE = "E2+B2 E2+B2 E2+C#3 E2+B2 E2+D3 E2+B2 E2+C#3 E2+B2"
STROLL = "E1 - - . B1 - - D2"
WALKS = ("E1 - G#1 - B1 - C#2 -", "E2 - D2 - B1 - G1 G#1")

# On the brush kit C2 is the kick, D2 a tap, E2 a swirl, G#2 the hi-hat's pedal and D#3 the ride.
BEAT = "C2 . D2+G#2 . C2 . D2+G#2 ."
FILL = "C2 . D2+G#2 D2 C2 D2 D2+G#2 D2"
SWIRL = "E2 - - . E2 - - ."
RIDE = "D#3 . D#3 D#3 D#3 . D#3 D#3"


def compose():
    part = partial(Part, tempo=TEMPO, swing=2 / 3)
    harmonica = part(HARMONICA).play(THEME).play(CALLS, 24)
    trumpet = part(MUTED_TRUMPET).play(SOLO, 12, 80).play(ANSWERS, 24, 76)
    guitar, bass, piano, organ = map(part, (STEEL_GUITAR, UPRIGHT_BASS, PIANO, ORGAN))
    drums = part(BRUSH_KIT, drums=True)

    for bar, chord in enumerate(CHORDS):
        chorus, place = divmod(bar, 12)
        shift, voicing = SEMITONES_FROM_E[chord], VOICINGS[chord]
        guitar.play(BOOGIE, bar, 62 if chorus == 1 else 76, shift, legato=0.7)
        bass.play(WALKS[bar % 2] if chorus else STROLL, bar, 96, shift)
        drums.play(FILL if place % 4 == 3 else BEAT, bar, 70).play(RIDE if chorus else SWIRL, bar, 48)
        if chorus == 0 and place in (3, 7):
            piano.play(PIANO_FILL, bar, 70)
        if chorus == 1 and place < 10:
            piano.play(f"{voicing} - . {voicing} . . . .", bar, 60)
        if chorus == 2:
            organ.play(f"{voicing} - - - - - - -", bar, 60)
        if place == 10:
            piano.play(TURNAROUND, bar, 74)

    return looped_mix(len(CHORDS) * 4 * 60 / TEMPO, 1.3, 0.22, [
        (harmonica, 0, -0.2), (trumpet, -1, 0.3), (guitar, -6, -0.5), (bass, -5, 0),
        (piano, -3, 0.45), (organ, -12, 0.5), (drums, -7, 0.1)])
