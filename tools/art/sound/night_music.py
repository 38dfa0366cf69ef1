"""The night: on tiptoe in D minor. A clarinet creeps, a vibraphone dreams, a bassoon follows."""

from functools import partial

from mastering import looped_mix
from midi import (BASSOON, BRUSH_KIT, CELESTA, CLARINET, JAZZ_GUITAR, PIZZICATO, SLOW_STRINGS,
                  UPRIGHT_BASS, VIBRAPHONE, Part)

TEMPO = 84
VERSE = "Dm Dm Gm Dm Bb A Dm A".split()
BRIDGE = "Gm Gm Dm Dm Bb Gm Em A".split()
CHORDS = VERSE + BRIDGE + VERSE

# Each chord's bass line and the notes above it.
HARMONY = {
    "Dm": ("D2 - . . A1 . . C#2", "A3+D4+F4"),
    "Gm": ("G1 - . . D2 . . Bb1", "Bb3+D4+G4"),
    "Bb": ("Bb1 - . . F2 . . Bb1", "Ab3+D4+F4"),
    "Em": ("E2 - . . Bb1 . . G1", "Bb3+D4+G4"),
    "A": ("A1 - . . E2 . A1 C#2", "G3+C#4+E4"),
}

CREEP = """
    D4  .   F4  .   G#4 A4  .   .   | .   F4  E4  D4  E4  .   A3  .
    G4  .   Bb4 .   C#5 D5  .   .   | .   A4  G#4 A4  F4  -   -   .
    F4  .   Ab4 .   D5  -   C5  Bb4 | A4  .   G4  .   E4  F4  G4  C#4
    D4  -   -   -   .   .   .   .   | .   .   .   .   .   .   .   .
"""
DREAM = """
    D5  -   -   -   Bb4 -   A4  G4  | A4  -   Bb4 -   E5  -   -   -
    F5  -   -   E5  D5  -   A4  -   | B4  -   -   -   -   -   A4  C5
    D5  -   -   F5  Ab5 -   F5  -   | G5  -   -   D5  Bb4 -   -   -
    E5  -   D5  -   Bb4 -   G4  -   | A4  -   C#5 -   E5  -   -   -
"""
SHADOW = """
    .   .   .   .   .   .   F3  E3  | D3  .   .   .   .   .   F3  F#3
    G3  .   .   .   .   .   Bb3 G3  | F3  .   .   .   D3  .   A2  .
    Bb2 -   -   .   F3  -   -   .   | E3  .   C#3 .   A2  -   -   .
    .   .   F3  E3  D3  .   Bb2 .   | A2  .   .   G#2 A2  .   .   .
"""
GLINT = ". . . . A5 F5 E5 D5 | C#5 - E5 - Bb5 - A5 -"

# The hi-hat's pedal on the backbeat, over a swirl of the brushes.
BRUSHES = "E2 - G#2 . E2 - G#2 G#2"


def compose():
    part = partial(Part, tempo=TEMPO, swing=0.62)
    clarinet = part(CLARINET).play(CREEP, 0, 62, legato=0.7).play(CREEP, 16, 66, legato=0.8)
    vibraphone = part(VIBRAPHONE).play(DREAM, 8, 66, legato=0.98)
    bassoon = part(BASSOON).play(SHADOW, 16, 66, legato=0.65)
    celesta = part(CELESTA).play(GLINT, 6, 62).play(". . . . . . . . | . . . . E5 - C#5 -", 22, 56)
    bass, plucks, guitar, strings = map(part, (UPRIGHT_BASS, PIZZICATO, JAZZ_GUITAR, SLOW_STRINGS))
    drums = part(BRUSH_KIT, drums=True)

    for bar, chord in enumerate(CHORDS):
        line, voicing = HARMONY[chord]
        bass.play(line, bar, 84)
        drums.play(BRUSHES, bar, 50)
        if bar // 8 == 1:
            strings.play(f"{voicing} - - - - - - -", bar, 52, legato=0.98)
            guitar.play(". {} {} {} - - . .".format(*voicing.split("+")), bar, 56)
        else:
            plucks.play(f". . {voicing} . . . {voicing} .", bar, 56)

    return looped_mix(len(CHORDS) * 4 * 60 / TEMPO, 2.4, 0.35, [
        (clarinet, 0, -0.2), (vibraphone, 0, 0.2), (bassoon, -3, 0.4), (celesta, -4, 0.5),
        (bass, -3, 0), (plucks, -5, 0.35), (guitar, -8, -0.5), (strings, -9, -0.3),
        (drums, -14, -0.2)])
