#!/usr/bin/python3
"""Generates the small lights of the effects: the particle images Media/Weapons/Flare.png,
Spark.png and Bits.png, and the star of the star field, Media/Interface/Star.png.

Particles are tinted (team, weapon, track or random colours) and added onto the screen, so they
are white light on transparency. A particle turns to point along its motion and grows with the
track zoom: flares are drawn at 1 to 3 times their size, sparks at 1.5 to 3, debris bits at 1.
Bits.png is a strip of four 4 x 4 frames, cut from its top-left cell onwards; a debris bit
turns about its top-left corner. The star is drawn white at 0.31 to 0.5 of its size, by alpha
blending in the menus and added in races.

Run with /usr/bin/python3 tools/gen_effects.py.
"""

import os

import numpy as np

import neon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WEAPONS = os.path.join(ROOT, "data", "Data", "Media", "Weapons")
INTERFACE = os.path.join(ROOT, "data", "Data", "Media", "Interface")

WHITE = np.array([1.0, 1.0, 1.0])


def window(r, reach):
    """1 in the middle, falling smoothly to exactly 0 at distance reach."""
    return neon.smootherstep_array((reach - r) / (reach * 0.5))


def flare():
    # A soft round glow with a hot core, a little longer along its motion.
    sp = neon.Sprite(24, 24)
    (cx, cy), = sp.to_px([(0, 0)])
    u = (sp.g.x - cx) / sp.ss / 1.2
    v = (sp.g.y - cy) / sp.ss
    r = np.hypot(u, v)
    light = 0.85 * np.exp(-(r / 2.2) ** 2) + 0.35 * np.exp(-r / 3.2)
    sp.add(np.clip(light, 0, 1) * window(r, 10.5), WHITE)
    return sp.image()


def spark():
    # A thin streak, brightest and widest at its head (+x), fading along its tail.
    sp = neon.Sprite(16, 6)
    (cx, cy), = sp.to_px([(0, 0)])
    x = (sp.g.x - cx) / sp.ss
    y = (sp.g.y - cy) / sp.ss
    t = np.clip((x + 7.0) / 12.0, 0.0, 1.0)  # 0 at the tail, 1 at the head
    width = 0.35 + 0.65 * t
    along = np.clip(t, 0, 1) ** 1.5 * neon.smootherstep_array((7.0 - x) / 2.0)
    light = along * (np.exp(-(y / width) ** 2) + 0.25 * np.exp(-np.abs(y) / (1.2 * width)))
    sp.add(np.clip(light, 0, 1) * window(np.abs(y), 3.0), WHITE)
    return sp.image()


# Debris frames are too small to draw: each is given pixel by pixel (brightness 0 to 1).
BIT_SHAPES = [
    [[0.0, 0.5, 0.5, 0.0],  # a chip
     [0.5, 1.0, 1.0, 0.5],
     [0.5, 1.0, 1.0, 0.5],
     [0.0, 0.5, 0.5, 0.0]],
    [[0.0, 0.0, 0.4, 1.0],  # a shard
     [0.0, 0.4, 1.0, 0.4],
     [0.4, 1.0, 0.4, 0.0],
     [1.0, 0.4, 0.0, 0.0]],
    [[1.0, 0.5, 0.0, 0.0],  # a bent strip
     [1.0, 0.5, 0.0, 0.0],
     [1.0, 1.0, 1.0, 0.5],
     [0.5, 0.5, 0.5, 0.2]],
    [[1.0, 1.0, 0.7, 0.2],  # a splinter
     [1.0, 0.8, 0.3, 0.0],
     [0.7, 0.3, 0.0, 0.0],
     [0.2, 0.0, 0.0, 0.0]],
]


def bits():
    # Four debris shapes side by side, one per 4 x 4 frame.
    light = np.concatenate([np.asarray(f, dtype=np.float64) for f in BIT_SHAPES], axis=1)
    return neon.to_rgba(light)


def star():
    # A point of light in a soft halo with faint cross-shaped rays.
    sp = neon.Sprite(32, 32)
    (cx, cy), = sp.to_px([(0, 0)])
    x = (sp.g.x - cx) / sp.ss
    y = (sp.g.y - cy) / sp.ss
    r = np.hypot(x, y)
    light = np.exp(-(r / 2.0) ** 2) + 0.3 * np.exp(-r / 3.0)
    rays = 0.35 * (np.exp(-(y / 0.7) ** 2) + np.exp(-(x / 0.7) ** 2)) * np.exp(-r / 5.0)
    sp.add(np.clip(light + rays, 0, 1) * window(r, 15.5), WHITE)
    return sp.image()


IMAGES = [
    (WEAPONS, "Flare.png", flare),
    (WEAPONS, "Spark.png", spark),
    (WEAPONS, "Bits.png", bits),
    (INTERFACE, "Star.png", star),
]


def main():
    neon.write_images(IMAGES)


if __name__ == "__main__":
    main()
