#!/usr/bin/python3
"""Generates the track objects Media/Tiles/Objects/*.png. Their ids are their positions in the
sorted list of names: Obj_00_Boost.png is id 0 (the boost pad), Obj_01_Weapon.png id 1 (the
weapon pad); the rest are scenery.

Objects are drawn as they are (not tinted by the track colour), so they carry their own colours.
A pad is taken within 24 units of its centre, so the pads are about 48 units across.

Run with /usr/bin/python3 tools/gen_objects.py.
"""

import math
import os

import numpy as np

import neon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Data", "Media", "Tiles", "Objects")

WHITE = np.array([1.0, 1.0, 1.0])


def rounded_square_sd(sp, half, radius):
    c, k = sp.w * sp.ss / 2, (half - radius) * sp.ss
    return neon.box_sdf(sp.g, c - k, c - k, c + k, c + k) / sp.ss - radius


def regular(n, r, phase=0.0, cx=0.0, cy=0.0):
    return [(cx + r * math.cos(phase + 2 * math.pi * k / n),
             cy + r * math.sin(phase + 2 * math.pi * k / n)) for k in range(n)]


def chevron_strokes(xs, back, tip, half):
    """Chevrons pointing along +x, one at each x."""
    segs = []
    for x in xs:
        segs += [((x - back, -half), (x + tip, 0)), ((x + tip, 0), (x - back, half))]
    return segs


def boost():
    # Three chevrons pointing along +x inside a rounded square: electric cyan.
    col = np.array([0.45, 0.9, 1.0])
    sp = neon.Sprite(64, 64)
    sp.shape(rounded_square_sd(sp, 23, 7), col, width=0.8, halo=0.8, radius=2.0, reach=8)
    sp.tube(sp.seg_d(chevron_strokes((-10, -1, 8), 5, 4, 11)), col, width=1.3, halo=0.9,
            radius=2.2, reach=8)
    return sp.image()


def weapon():
    # A hexagon with a crosshair star: hot amber.
    col = np.array([1.0, 0.72, 0.25])
    sp = neon.Sprite(64, 64)
    sp.shape(sp.poly_sd(regular(6, 25, math.pi / 6)), col, width=0.8, halo=0.8, radius=2.0,
             reach=8)
    ring = sp.circle_sd(0, 0, 12)
    sp.tube(np.abs(ring), col, width=0.7, core=0.9, halo=0.7, radius=1.8, reach=6)
    segs = []
    for a in range(0, 360, 90):
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        segs.append(((c * 7, s * 7), (c * 18, s * 18)))
    sp.tube(sp.seg_d(segs), col, width=0.9, halo=0.7, radius=1.8, reach=6)
    sp.hot_dot(0, 0, 2.2)
    return sp.image()


def beacon():
    # A marker light on a post, seen from above: white-blue lamp in a ring.
    col = np.array([0.6, 0.8, 1.0])
    sp = neon.Sprite(32, 32)
    ring = sp.circle_sd(0, 0, 9)
    sp.tube(np.abs(ring), col, width=0.6, core=0.8, halo=0.7, radius=1.6, reach=6)
    dot = sp.hot_dot(0, 0, 3.0)
    sp.add(0.5 * neon.glow(dot, 3.0, 12.0), col * 0.5 + 0.5)
    return sp.image()


def chevrons():
    # A corner warning board: three chevrons on a bar, pointing along +x.
    col = np.array([1.0, 0.9, 0.45])
    sp = neon.Sprite(96, 32)
    board = neon.box_sdf(sp.g, 8 * sp.ss, 8 * sp.ss, 88 * sp.ss, 24 * sp.ss) / sp.ss
    sp.tube(np.abs(board), col, width=0.6, core=0.8, halo=0.6, radius=1.6, reach=6)
    sp.tube(sp.seg_d(chevron_strokes((-24, -4, 16), 5, 3, 5)), col, width=1.0, halo=0.7,
            radius=1.6, reach=6)
    return sp.image()


def pylon():
    # A triangular track marker: magenta-pink.
    col = np.array([1.0, 0.4, 0.85])
    sp = neon.Sprite(32, 32)
    sp.shape(sp.poly_sd(regular(3, 10, 0.0)), col, body=0.15, width=0.7, halo=0.8, radius=1.8,
             reach=6)
    sp.hot_dot(0, 0, 1.6, 0.8)
    return sp.image()


def stand():
    # A grandstand beside the track: tiers of seats with a row of floodlights.
    col = np.array([0.55, 0.75, 1.0])
    sp = neon.Sprite(128, 64)
    outline = neon.box_sdf(sp.g, 8 * sp.ss, 10 * sp.ss, 120 * sp.ss, 54 * sp.ss) / sp.ss
    sp.tube(np.abs(outline), col, width=0.7, halo=0.6, radius=1.8, reach=6)
    tiers = [((-52, y), (52, y)) for y in (-12, -4, 4, 12)]
    sp.tube(sp.seg_d(tiers), col, width=0.35, core=0.45, halo=0.4, radius=1.2, reach=4)
    lamps = sp.circle_sd(0, 0, 0) + neon.BIG
    for x in range(-48, 49, 24):
        lamps = np.minimum(lamps, sp.circle_sd(x, -26, 0))
    sp.add(1.0 * np.exp(-(lamps / 1.6) ** 2) + 0.35 * neon.glow(lamps, 2.5, 7), WHITE * 0.6 +
           col * 0.4)
    return sp.image()


OBJECTS = [
    ("Obj_00_Boost.png", boost),
    ("Obj_01_Weapon.png", weapon),
    ("Obj_02_Beacon.png", beacon),
    ("Obj_03_Chevrons.png", chevrons),
    ("Obj_04_Pylon.png", pylon),
    ("Obj_05_Stand.png", stand),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    assert [n for n, _ in OBJECTS] == sorted(n for n, _ in OBJECTS)
    for name, make in OBJECTS:
        neon.save_png(make(), os.path.join(OUT, name))
        print("wrote", name)


if __name__ == "__main__":
    main()
