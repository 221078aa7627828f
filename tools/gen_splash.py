#!/usr/bin/python3
"""Draws the title picture shown while the game starts: data/Inc/Splash1.jpg (800x600 JPEG).

Neon line art on a night sky: a star field, a glowing horizon with a perspective grid, the
title "VELQUOR" in neon tubes and a racing ship trailing its exhaust. The bottom 40 rows stay
dark, as the loading bar is drawn over them. Deterministic (fixed seed); needs the embedded
goodtime.ttf, so run tools/gen_fonts.py first.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INC = os.path.join(ROOT, "data", "Inc")
W, H = 800, 600
HORIZON = 368

PINK = (255, 40, 190)
CYAN = (40, 230, 255)
VIOLET = (150, 70, 255)
ORANGE = (255, 150, 40)


def layer():
    img = Image.new("RGB", (W, H), (0, 0, 0))
    return img, ImageDraw.Draw(img)


def as_float(img):
    return np.asarray(img, dtype=np.float64) / 255.0


def glow(img, radii_gains, core=1.0):
    """The layer itself plus blurred copies of it: the light of a neon tube."""
    out = as_float(img) * core
    for radius, gain in radii_gains:
        out += as_float(img.filter(ImageFilter.GaussianBlur(radius))) * gain
    return out


def sky(rng):
    y = np.linspace(0.0, 1.0, H)[:, None]
    top = np.array([0.012, 0.008, 0.045])
    mid = np.array([0.10, 0.025, 0.16])
    t = np.clip(y / (HORIZON / H), 0, 1)
    grad = top + (mid - top) * t[..., None] ** 2.2
    below = np.clip((y - HORIZON / H) / (1 - HORIZON / H), 0, 1)
    floor = mid * (1 - below[..., None]) * 0.55 + np.array([0.01, 0.005, 0.03])
    img = np.where((y < HORIZON / H)[..., None], grad, floor) * np.ones((1, W, 1))
    # Faint nebula clouds.
    noise = rng.random((H // 20, W // 20))
    cloud = Image.fromarray((noise * 255).astype(np.uint8)).resize((W, H), Image.BICUBIC)
    cloud = as_float(cloud.filter(ImageFilter.GaussianBlur(18)))[..., None]
    fade = np.clip(1 - np.abs(y - 0.35) / 0.35, 0, 1)[..., None]
    img += cloud * fade * np.array([0.10, 0.02, 0.16]) * 0.8
    return img


def stars(rng):
    img, d = layer()
    for _ in range(420):
        x, y = rng.random() * W, rng.random() * (HORIZON - 10)
        if math.hypot(x - W / 2, y - HORIZON) < 158:
            continue
        b = rng.random() ** 3
        c = tuple(int(v * (0.35 + 0.65 * b)) for v in
                  [(255, 255, 255), (190, 220, 255), (255, 210, 240)][rng.integers(3)])
        if b > 0.75:
            d.ellipse((x - 1.2, y - 1.2, x + 1.2, y + 1.2), fill=c)
            d.line((x - 5, y, x + 5, y), fill=tuple(v // 2 for v in c))
            d.line((x, y - 5, x, y + 5), fill=tuple(v // 2 for v in c))
        else:
            d.point((x, y), fill=c)
    return glow(img, [(2, 0.8)])


def horizon_and_grid():
    img, d = layer()
    # The sun: neon stripes of a disc sitting on the horizon, warm at the top, pink below.
    cx, r = W // 2, 150
    for i in range(2, r, 5):
        yy = HORIZON - i
        half = math.sqrt(max(r * r - i * i, 0))
        t = i / r
        col = (255, int(70 + 150 * t), int(170 - 130 * t))
        width = 3 if i < 60 else 2
        d.line((cx - half, yy, cx + half, yy), fill=tuple(int(v * 0.55) for v in col), width=width)
    sun = glow(img, [(30, 0.9), (8, 0.5)], core=0.9)

    img, d = layer()
    d.line((0, HORIZON, W, HORIZON), fill=PINK, width=2)
    # Perspective lines toward a vanishing point on the horizon.
    for k in range(-14, 15):
        x_far = W / 2 + k * 18
        x_near = W / 2 + k * 150
        d.line((x_far, HORIZON, x_near, H + 40), fill=VIOLET, width=2)
    # Cross lines that crowd together toward the horizon.
    for k in range(1, 14):
        y = HORIZON + (H + 60 - HORIZON) * (k / 13.0) ** 2.1
        d.line((0, y, W, y), fill=VIOLET, width=2)
    grid = glow(img, [(6, 0.9), (2, 0.6)], core=0.8)
    # The grid fades into the distance.
    y = np.linspace(0.0, 1.0, H)[:, None, None]
    fade = np.clip((y * H - HORIZON) / 140.0, 0.15, 1.0)
    fade[: HORIZON - 2] = 1.0
    return sun + grid * fade


def ship():
    img, d = layer()
    cx, cy, s = 400, 436, 1.0

    def poly(points, colour, width=3):
        pts = [(cx + x * s, cy + y * s) for x, y in points]
        d.line(pts + [pts[0]], fill=colour, width=width, joint="curve")

    # Hull, seen from above and behind, nose up the screen.
    hull = [(0, -92), (22, -40), (30, 10), (74, 34), (80, 52), (30, 46), (18, 60),
            (-18, 60), (-30, 46), (-80, 52), (-74, 34), (-30, 10), (-22, -40)]
    poly(hull, CYAN, 3)
    poly([(0, -62), (11, -30), (0, -10), (-11, -30)], (200, 250, 255), 2)  # canopy
    poly([(30, 12), (46, 40), (30, 44)], PINK, 2)  # fins
    poly([(-30, 12), (-46, 40), (-30, 44)], PINK, 2)
    d.line((cx, cy - 8, cx, cy + 40), fill=CYAN, width=2)
    body = glow(img, [(10, 1.1), (3, 0.8)], core=1.0)

    img, d = layer()
    # Exhaust: two flames stretching down toward the viewer.
    for side in (-1, 1):
        x = cx + side * 12
        for i in range(18):
            t = i / 17.0
            w = 9 * (1 - t) + 1
            col = tuple(int(c * (1 - t) ** 1.4) for c in ORANGE)
            d.ellipse((x - w, cy + 62 + i * 3.2 - w * 0.6, x + w, cy + 62 + i * 3.2 + w * 0.6),
                      fill=col)
    flame = glow(img, [(8, 1.2), (3, 0.7)], core=0.7)
    return body + flame


def title():
    font = ImageFont.truetype(os.path.join(INC, "goodtime.ttf"), 104)
    text = "VELQUOR"
    box = font.getbbox(text)
    tw, th = box[2] - box[0], box[3] - box[1]
    x, y = (W - tw) // 2 - box[0], 70 - box[1]
    # Neon tubes: the outline of each letter.
    filled = Image.new("L", (W, H), 0)
    ImageDraw.Draw(filled).text((x, y), text, font=font, fill=255)
    grown = filled.filter(ImageFilter.MaxFilter(7))
    shrunk = filled.filter(ImageFilter.MinFilter(3))
    ring = np.clip(as_float(grown) - as_float(shrunk), 0, 1)
    tube = Image.fromarray((ring * 255).astype(np.uint8))
    colour = np.array(PINK) / 255.0
    core = np.array([1.0, 0.85, 0.97])
    halo = as_float(tube.filter(ImageFilter.GaussianBlur(14)))[..., None] * colour * 1.6
    halo += as_float(tube.filter(ImageFilter.GaussianBlur(4)))[..., None] * colour * 1.1
    inner = as_float(filled)[..., None] * colour * 0.12
    return halo + inner + ring[..., None] * core


def tagline():
    font = ImageFont.truetype(os.path.join(INC, "goodtime.ttf"), 20)
    text = "  ".join("ANTI-GRAVITY COMBAT RACING".split(" "))
    spaced = " ".join(text)
    img, d = layer()
    box = font.getbbox(spaced)
    d.text(((W - (box[2] - box[0])) // 2 - box[0], 206), spaced, font=font, fill=CYAN)
    return glow(img, [(5, 0.9)], core=1.0)


def main():
    rng = np.random.default_rng(20260415)
    canvas = sky(rng)
    canvas += stars(rng)
    canvas += horizon_and_grid()
    canvas += ship()
    canvas += title()
    canvas += tagline()
    # Keep the rows under the loading bar dark.
    y = np.arange(H)[:, None, None]
    canvas *= np.where(y >= H - 40, 0.35, 1.0)
    # Soft tone curve so overlapping glows saturate toward white instead of clipping hard.
    canvas = 1.0 - np.exp(-canvas * 1.25)
    out = np.clip(np.round(canvas * 255), 0, 255).astype(np.uint8)
    Image.fromarray(out, "RGB").save(os.path.join(INC, "Splash1.jpg"), quality=90,
                                     optimize=True, subsampling=0)


if __name__ == "__main__":
    main()
