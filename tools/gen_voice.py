#!/usr/bin/python3
"""Generates the announcer's voice: the countdown, the race calls and the weapon names.

espeak-ng speaks each line in a low American male voice; sox gives it the colour of a race
radio (a 300 Hz to 3.4 kHz band with a presence lift, a little drive) and compresses it. The game
plays every voice sample at rate 0.9, lower and slower, so each one is made 1/0.9 times faster and
higher here and sounds natural in the race. The countdown calls come one a second: each lasts
well under 0.9 s, so it has ended when the next is due.

Writes data/Data/Media/Sounds/Voice/*.ogg (22050 Hz mono). Run with
/usr/bin/python3 tools/gen_voice.py (tools/gen_sounds.py runs it too).
"""

import os
import subprocess
import tempfile

import numpy as np

from sound_kit import CEILING_DB, db, encode_ogg, fade, limit, read_wav

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VOICE = os.path.join(ROOT, "data", "Data", "Media", "Sounds", "Voice")
RATE = 22050
PLAY_RATE = 0.9  # the rate the announcer channel plays at

LINES = [
    ("1", "One!"),
    ("2", "Two!"),
    ("3", "Three!"),
    ("go", "Go!"),
    ("damagecritical", "Damage critical!"),
    ("newrecord", "New record!"),
    ("finallap", "Final lap!"),
    ("eliminated", "Eliminated!"),
    ("plasma", "Plasma!"),
    ("cannon", "Cannon!"),
    ("laser", "Laser!"),
    ("mines", "Mines!"),
    ("missile", "Missile!"),
    ("shield", "Shield!"),
    ("turbo", "Turbo!"),
    ("bomb", "Bomb!"),
]

SPEAKER = ["espeak-ng", "-v", "en-us+m3", "-p", "34", "-s", "150", "-a", "160"]

# Speeds the line up against the slower playback, then the radio band, a presence lift, a little
# drive and a fast compressor.
RADIO = [
    "gain", "-10", "speed", "%.6f" % (1.0 / PLAY_RATE),
    "highpass", "-2", "300", "highpass", "-2", "300", "lowpass", "-2", "3400", "lowpass", "-2",
    "3400",
    "equalizer", "2200", "1.2q", "+5", "equalizer", "180", "1q", "-3",
    "overdrive", "6", "20",
    "compand", "0.002,0.06", "6:-70,-70,-45,-20,-25,-10,0,-5", "-3", "-40", "0.004",
    "rate", "-v", str(RATE),
]
MARGIN = (0.012, 0.03)  # kept before the first and after the last audible sound, in seconds
PAD = (0.01, 0.02)  # silence around the line


def speak(text, tmp):
    """The line spoken, through the radio, cut to its audible part with soft edges."""
    raw = os.path.join(tmp, "raw.wav")
    radio = os.path.join(tmp, "radio.wav")
    subprocess.run(SPEAKER + ["-w", raw, text], check=True)
    subprocess.run(["sox", "-R", "-D", raw, "-b", "16", radio] + RADIO, check=True)
    pcm, rate = read_wav(radio)
    assert rate == RATE
    x = pcm[:, 0] - np.mean(pcm[:, 0])
    loud = np.nonzero(np.abs(x) > 0.01 * np.max(np.abs(x)))[0]
    first = max(0, loud[0] - int(MARGIN[0] * RATE))
    last = min(len(x), loud[-1] + int(MARGIN[1] * RATE))
    x = x[first:last] / np.max(np.abs(x))
    x = fade(limit(x * db(CEILING_DB + 2.5), db(CEILING_DB - 0.2)), MARGIN[0] * 0.8,
             MARGIN[1] * 0.8, RATE)
    return np.concatenate((np.zeros(int(PAD[0] * RATE)), x, np.zeros(int(PAD[1] * RATE))))


def main():
    written = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in LINES:
            path = os.path.join(VOICE, name + ".ogg")
            encode_ogg(path, speak(text, tmp), rate=RATE, quality=5, peak_db=CEILING_DB, lift=True)
            written.append(path)
            print("wrote", os.path.relpath(path, ROOT))
    return written


if __name__ == "__main__":
    main()
