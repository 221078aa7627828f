#!/usr/bin/python3
"""Checks the sounds of a data folder the way the game plays them: the interface sounds, the
effects, the three terrain loops and the announcer's voice. Every file must be there, be an Ogg
Vorbis sound of one or two channels at 22050 or 44100 Hz that decodes whole, last under 20 s
(longer ones would be streamed) and stay below clipping without a DC offset. A loop must join its
own start without a step or a bend and keep its level across the seam; a one-shot must start and
end in silence. The countdown calls come one a second and are played at rate 0.9, so each must
be over within 0.9 s of file. Exits 1 with a list of faults.

Usage: /usr/bin/python3 tools/check_sounds.py [data folder]  (default: data/Data of the repository)
"""

import os
import subprocess
import sys

import numpy as np

from sound_kit import decode_ogg

HERE = os.path.dirname(os.path.abspath(__file__))

ONCE, LOOP, CALL = "one-shot", "loop", "countdown call"
SKIN = ["Click", "Open"]
EFFECTS = ["Boost", "WeaponPickUp", "Explosion_Small", "Explosion_Medium", "Explosion_Large",
           "Crash_Ship", "Crash_Wall", "Laser", "Ricochet", "Plasma", "Mine", "Missile", "Cannon",
           "Shield", "Bomb"]
LOOPS = ["Recharge", "Thrust", "Grid"]
CALLS = ["1", "2", "3", "go"]
VOICES = ["damagecritical", "newrecord", "finallap", "eliminated", "plasma", "cannon", "laser",
          "mines", "missile", "shield", "turbo", "bomb"]
SOUNDS = ([("Skin/Sounds/%s.ogg" % n, ONCE) for n in SKIN] +
          [("Media/Sounds/%s.ogg" % n, ONCE) for n in EFFECTS] +
          [("Media/Sounds/%s.ogg" % n, LOOP) for n in LOOPS] +
          [("Media/Sounds/Voice/%s.ogg" % n, CALL) for n in CALLS] +
          [("Media/Sounds/Voice/%s.ogg" % n, ONCE) for n in VOICES])

RATES = (22050, 44100)
MAX_SECONDS = 20.0  # longer sounds are streamed, not decoded at load
CALL_SECONDS = 0.9  # a countdown call, slowed to rate 0.9, ends before the next one a second on
PEAK = 10 ** (-0.9 / 20)  # the highest sample allowed: -0.9 dBFS
DC = 0.005
EDGE = 0.02  # the first sample of a one-shot
TAIL = (0.005, 0.01)  # a one-shot's last 5 ms peak below -40 dBFS
SEAM_LEVEL_DB = 3.0  # a loop's level over the 20 ms each side of its seam

faults = []


def fault(text):
    faults.append(text)


def is_vorbis(path):
    with open(path, "rb") as f:
        head = f.read(36)
    return head[:4] == b"OggS" and head[28:35] == b"\x01vorbis"


def rms_db(x):
    return 10 * np.log10(np.mean(x * x) + 1e-20)


def check_seam(name, x, rate):
    """The last frame must lead into the first as any frame leads into the next: no larger step
    than the loop takes anywhere else, no sharper bend, and the same level either side."""
    wrapped = np.concatenate((x[-2:], x[:2]))
    step = abs(wrapped[2] - wrapped[1])
    bend = abs(wrapped[2] - 2 * wrapped[1] + wrapped[0])
    steps = np.abs(np.diff(x))
    bends = np.abs(np.diff(x, 2))
    if step > np.percentile(steps, 99.9):
        fault("%s: a step of %.4f at the seam (the loop's steps reach %.4f)" %
              (name, step, np.percentile(steps, 99.9)))
    if bend > np.percentile(bends, 99.9):
        fault("%s: a bend of %.4f at the seam (the loop's bends reach %.4f)" %
              (name, bend, np.percentile(bends, 99.9)))
    w = int(0.02 * rate)
    gap = abs(rms_db(x[:w]) - rms_db(x[-w:]))
    if gap > SEAM_LEVEL_DB:
        fault("%s: the level jumps by %.1f dB at the seam" % (name, gap))


def check(root, rel, kind):
    path = os.path.join(root, rel)
    if not os.path.isfile(path):
        fault("missing: " + rel)
        return
    if not is_vorbis(path):
        fault("not Ogg Vorbis: " + rel)
        return
    try:
        pcm, rate = decode_ogg(path)
    except subprocess.CalledProcessError:
        fault("does not decode: " + rel)
        return
    seconds = len(pcm) / rate
    if pcm.shape[1] not in (1, 2):
        fault("%s: %d channels" % (rel, pcm.shape[1]))
    if rate not in RATES:
        fault("%s: %d Hz" % (rel, rate))
    if not 0 < seconds < MAX_SECONDS:
        fault("%s: lasts %.2f s" % (rel, seconds))
    if kind == CALL and seconds > CALL_SECONDS:
        fault("%s: lasts %.2f s, more than %.2f s" % (rel, seconds, CALL_SECONDS))
    if len(pcm) < rate // 50:
        return
    peak = np.max(np.abs(pcm))
    if peak > PEAK:
        fault("%s: peaks at %.2f dBFS" % (rel, 20 * np.log10(peak)))
    for x in pcm.T:
        if abs(np.mean(x)) > DC:
            fault("%s: DC offset %.4f" % (rel, np.mean(x)))
        if rms_db(x) < -45:
            fault("%s: nearly silent" % rel)
        if kind == LOOP:
            check_seam(rel, x, rate)
            continue
        if abs(x[0]) > EDGE:
            fault("%s: starts at %.3f, not in silence" % (rel, x[0]))
        if np.max(np.abs(x[-int(TAIL[0] * rate):])) > TAIL[1]:
            fault("%s: does not end in silence" % rel)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(HERE), "data",
                                                              "Data")
    for rel, kind in SOUNDS:
        check(root, rel, kind)
    for f in faults:
        print("FAULT:", f)
    print("%d faults in %d sounds (%d loops, %d countdown calls)" %
          (len(faults), len(SOUNDS), len(LOOPS), len(CALLS)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
