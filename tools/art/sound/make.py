#!/usr/bin/python3
"""Makes content/sounds and the sound records, and fails if a clip is off.

Every effect is mastered to one loudness. The mix is in the records: each theme's EFFECTS table
gives a sound type its recipe and the volume at which the game plays it.
"""

import json
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import checks
import day_music
import digging
import handling
import jingles
import night_music
import people
import prison
from dsp import RATE, reseed, samples
from mastering import EFFECT_LOUDNESS, MUSIC_LOUDNESS, loudness, master_effect

CONTENT = Path(__file__).resolve().parents[3] / "content"
RECORDS = CONTENT / "Data Assets/SoundDatas/Sounds.json"
BUDGET_BYTES = 3_000_000

MUSIC = {"DayMusic": (day_music.compose, 0.45), "NightMusic": (night_music.compose, 0.36)}
SOUNDS = MUSIC | digging.EFFECTS | handling.EFFECTS | jingles.EFFECTS | people.EFFECTS | prison.EFFECTS


def clip_path(name):
    return f"sounds/{name}.ogg"


def encode(name, clip, quality):
    """Writes the clip and returns what the game will hear when it decodes it."""
    clip = np.atleast_2d(clip)
    path = CONTENT / clip_path(name)
    pcm = np.round(clip.T * 32767).clip(-32767, 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", "--quiet", "--serial", "1", "--raw", "-C", str(len(clip)), "-R", str(RATE),
                    "-q", str(quality), "-o", path, "-"], input=pcm, check=True)
    decoded = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path])
    return np.frombuffer(decoded, "<i2").reshape(-1, len(clip)).T / 32768


def encode_loop(name, loop):
    """Encoding leaves a small, unpredictable step at the join: move the join until it is smooth."""
    for milliseconds in range(0, 100, 5):
        clip = encode(name, np.roll(loop, samples(milliseconds / 1000), axis=1), quality=3)
        if not any(checks.seam_faults(clip)):
            break
    return clip


def make(name):
    """Makes one clip and returns its faults."""
    reseed(name)
    recipe, _ = SOUNDS[name]
    if name in MUSIC:
        clip = encode_loop(name, recipe())
        faults = [*checks.level_faults(clip, MUSIC_LOUDNESS), *checks.seam_faults(clip)]
    else:
        clip = encode(name, master_effect(recipe(), digging.SECONDS.get(name)), quality=5)
        faults = [*checks.level_faults(clip, EFFECT_LOUDNESS), *checks.edge_faults(clip)]
    print(f"{name:18} {clip.shape[1] / RATE:6.2f} s  peak {checks.peak(clip):5.1f} dB"
          f"  loudness {loudness(clip):5.1f} dB", flush=True)
    return [f"{name} {fault}" for fault in faults]


def write_records():
    lines = [
        f'    "{name}": ' + json.dumps({"soundType": name, "audioClip": clip_path(name), "clipVolume": volume})
        for name, (_, volume) in sorted(SOUNDS.items())
    ]
    RECORDS.parent.mkdir(parents=True, exist_ok=True)
    RECORDS.write_text('{\n  "type": "SoundDataSO",\n  "records": {\n' + ",\n".join(lines) + "\n  }\n}\n")


def main():
    (CONTENT / "sounds").mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(max_workers=3) as pool:
        faults = [fault for found in pool.map(make, SOUNDS) for fault in found]
    write_records()
    size = sum((CONTENT / clip_path(name)).stat().st_size for name in SOUNDS)
    print(f"{len(SOUNDS)} clips, {size} bytes")
    if size > BUDGET_BYTES:
        faults.append(f"The clips take more than {BUDGET_BYTES} bytes")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
