#!/usr/bin/python3
"""Draws the two small glow pictures that are embedded in the game.

data/Inc/Flare.png        21x21 RGB: a blue-white glow fading to black at its rim (the loading bar).
data/Inc/glowing_dot.png  128x128 RGBA, every pixel white: the alpha falls off from the centre
                          (the texture of the glow lines).
"""
import os

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INC = os.path.join(ROOT, "data", "Inc")

# Alpha of the glow dot by distance from its centre (63.5, 63.5), linear in between.
DOT_PROFILE = [(0.0, 255), (0.75, 255), (1.6, 172), (2.5, 42), (3.5, 30), (10.5, 27),
               (22.5, 21), (31.5, 15), (45.5, 7), (56.5, 3), (63.5, 1), (76.5, 0)]


def radius_grid(size):
    c = (size - 1) / 2.0
    y, x = np.mgrid[0:size, 0:size].astype(np.float64)
    return np.hypot(x - c, y - c)


def glowing_dot():
    r = radius_grid(128)
    xs = [p[0] for p in DOT_PROFILE]
    ys = [p[1] for p in DOT_PROFILE]
    alpha = np.interp(r, xs, ys, right=0.0)
    alpha = np.clip(np.round(alpha), 0, 255).astype(np.uint8)
    rgba = np.full((128, 128, 4), 255, dtype=np.uint8)
    rgba[:, :, 3] = alpha
    Image.fromarray(rgba, "RGBA").save(os.path.join(INC, "glowing_dot.png"), optimize=True)


def flare():
    r = radius_grid(21) / 10.5
    # A hot white core that cools to blue and is black at the rim.
    core = np.exp(-(r / 0.28) ** 2)
    halo = np.clip(1.0 - r, 0.0, 1.0) ** 1.6
    red = 255 * np.clip(core + 0.35 * halo, 0, 1)
    green = 255 * np.clip(core + 0.6 * halo, 0, 1)
    blue = 255 * np.clip(core + 1.0 * halo, 0, 1)
    rgb = np.stack([red, green, blue], axis=-1)
    rgb[r >= 1.0] = 0
    Image.fromarray(np.round(rgb).astype(np.uint8), "RGB").save(
        os.path.join(INC, "Flare.png"), optimize=True)


def main():
    os.makedirs(INC, exist_ok=True)
    glowing_dot()
    flare()


if __name__ == "__main__":
    main()
