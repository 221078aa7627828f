#!/usr/bin/python3
"""Writes the menus' skin below data/Data/Skin/ and the language flags below data/Data/Media/.

The GUI tints every skin image with the tuning file's colours (panel, gadget and text colour), so
the skin is drawn in white and shaped by its alpha alone: thin bright tube lines with a soft halo
around translucent glass, the same neon look as the race. What is drawn untinted has colours of
its own: the pointers, the logo of the settings window, the small exit button and the flags.

    graphics/                 nine-slice frames (15 x 15), arrows, bars, check box, icons
    graphics/cursors/         normal, mouseover, mousedown, caret
    graphics/Buttons/         LogoVQ.png, QuitSmall.png
    ../Media/Nations/         NationIm_44.png (English), NationIm_49.png (German)

Deterministic: no randomness, no time stamps; run it again to rebuild the same bytes.
"""
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

import neon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "Data")
SKIN = os.path.join(DATA, "Skin", "graphics")
FONT = os.path.join(ROOT, "data", "Inc", "goodtime.ttf")

CYAN = (0.25, 0.9, 1.0)
MAGENTA = (1.0, 0.25, 0.85)


def save(img, *parts):
    path = os.path.join(*parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    neon.save_png(img, path)


def white(alpha):
    """A white RGBA image whose alpha is the array alpha (0..1)."""
    a = np.round(np.clip(alpha, 0.0, 1.0) * 255).astype(np.uint8)
    rgb = np.full(a.shape + (3,), 255, dtype=np.uint8)
    return Image.fromarray(np.dstack([rgb, a[:, :, None]]), "RGBA")


# ---------------------------------------------------------------- nine-slice frames


def frame(glass, tube, halo=0.0, inner=0.0, inset=1):
    """A 15 x 15 frame: a tube line at distance inset from the edge, an optional halo outside it
    and glow inside it, and glass in the middle. Every row of the stretched edge slices and the
    whole centre slice are uniform along their stretch, so the frame scales without seams."""
    a = np.zeros((15, 15))
    for y in range(15):
        for x in range(15):
            d = min(x, y, 14 - x, 14 - y)
            if d < inset:
                v = halo
            elif d == inset:
                v = tube
            elif d == inset + 1:
                v = max(glass, inner)
            elif d == inset + 2:
                v = max(glass, inner * 0.45)
            else:
                v = glass
            a[y, x] = v
    # Round the corners: the tube turns a pixel inwards, the halo fades there.
    for cx, cy in ((0, 0), (14, 0), (0, 14), (14, 14)):
        sx, sy = (1 if cx == 0 else -1), (1 if cy == 0 else -1)
        for i in range(inset + 1):
            for j in range(inset + 1):
                a[cy + sy * j, cx + sx * i] = 0.0 if i + j < inset else halo * 0.5
        a[cy + sy * inset, cx + sx * inset] = tube * 0.55
        a[cy + sy * (inset + 1), cx + sx * inset] = tube
        a[cy + sy * inset, cx + sx * (inset + 1)] = tube
    return white(a)


def arrow(direction):
    """A 15 x 15 scroll-bar button: a small glass frame with a solid arrow head."""
    g = neon.Grid(60, 60)
    heads = {"up": [(30, 16), (44, 40), (16, 40)], "down": [(30, 44), (16, 20), (44, 20)],
             "left": [(16, 30), (40, 16), (40, 44)], "right": [(44, 30), (20, 44), (20, 16)]}
    sd = neon.polygon_sdf(g, heads[direction])
    head = neon.fill(sd).reshape(15, 4, 15, 4).mean(axis=(1, 3))
    base = np.asarray(frame(0.30, 0.85, inset=0))[:, :, 3] / 255.0
    return white(np.maximum(base, head))


def bar(vertical):
    """A scroll bar's bar and a slider's knob: 15 x 7 (or 7 x 15) with three-pixel end caps and
    the stretched middle row (column) between them."""
    a = np.zeros((7, 15))
    for r in range(7):
        end = min(r, 6 - r)
        for c in range(15):
            edge = min(c, 14 - c)
            if edge == 0:
                v = 0.0
            elif edge == 1 or end == 0:
                v = 1.0
            elif edge == 2 or end == 1:
                v = 0.75
            else:
                v = 0.55
            if end == 0 and edge <= 2:
                v = 0.0 if edge <= 1 else 0.6
            a[r, c] = v
    return white(a if vertical else a.T)


def check_box():
    """Two 15 x 15 cells side by side: the empty box and the ticked one."""
    a = np.zeros((15, 30))
    box = np.asarray(frame(0.22, 1.0, inset=1))[:, :, 3] / 255.0
    a[:, :15] = box
    a[:, 15:] = box
    g = neon.Grid(60, 60)
    d = neon.segments_field(g, [((14, 31), (25, 43)), ((25, 43), (46, 17))], reach=20)
    tick = neon.line(d, 3.6).reshape(15, 4, 15, 4).mean(axis=(1, 3))
    a[:, 15:] = np.maximum(a[:, 15:], tick)
    return white(a)


def magnifier():
    g = neon.Grid(48, 40)
    ring = np.abs(np.hypot(g.x - 18, g.y - 17) - 11)
    handle = neon.segments_field(g, [((26, 25), (40, 36))], reach=12)
    a = np.maximum(neon.line(ring, 2.2), neon.line(handle, 3.0))
    return white(a.reshape(10, 4, 12, 4).mean(axis=(1, 3)))


def combo_arrow():
    g = neon.Grid(32, 24)
    sd = neon.polygon_sdf(g, [(2, 3), (30, 3), (16, 21)])
    return white(neon.fill(sd).reshape(6, 4, 8, 4).mean(axis=(1, 3)))


# ---------------------------------------------------------------- pointers


def cursor_image(w, h, outline, hot=None, ss=4):
    """A white pointer with a dark edge and a cyan halo, from a polygon (or a list of polygons)
    in pixel units."""
    g = neon.Grid(w * ss, h * ss)
    sd = None
    for poly in outline:
        s = neon.polygon_sdf(g, [(x * ss, y * ss) for x, y in poly]) / ss
        sd = s if sd is None else np.minimum(sd, s)
    body = neon.fill(sd * ss)
    edge = neon.fill((sd - 1.0) * ss) - body
    halo = 0.55 * np.exp(-np.clip(sd - 1.0, 0, None) / 1.2) * (sd > 0.9)
    rgb = np.zeros(sd.shape + (3,))
    rgb += body[:, :, None] * 1.0
    rgb += edge[:, :, None] * np.array([0.05, 0.1, 0.18])
    cov = np.clip(body + edge, 0, 1)
    a = np.clip(cov + halo * (1 - cov), 0, 1)
    glow_rgb = np.array(CYAN)
    rgb = rgb + (halo * (1 - cov))[:, :, None] * glow_rgb
    rgb = np.where(a[:, :, None] > 1e-6, rgb / np.maximum(a[:, :, None], 1e-6), 1.0)
    a = a.reshape(h, ss, w, ss).mean(axis=(1, 3))
    rgb = rgb.reshape(h, ss, w, ss, 3).mean(axis=(1, 3))
    out = np.dstack([np.clip(rgb, 0, 1), a[:, :, None]])
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


def cursors():
    arrow_poly = [(0.2, 0.2), (0.2, 15.5), (4.2, 11.8), (7.0, 18.0), (9.6, 16.9), (6.9, 10.9),
                  (12.2, 10.9)]
    hand = [
        [(3.6, 0.2), (6.6, 0.2), (6.6, 8.0), (3.6, 8.0)],  # the pointing finger, tip at (5, 0)
        [(1.0, 7.0), (12.6, 7.0), (12.6, 14.0), (10.6, 18.2), (3.0, 18.2), (1.0, 13.0)],
    ]
    caret = [[(1.0, 0.2), (8.0, 0.2), (8.0, 1.8), (5.2, 1.8), (5.2, 16.6), (8.0, 16.6),
              (8.0, 18.2), (1.0, 18.2), (1.0, 16.6), (3.8, 16.6), (3.8, 1.8), (1.0, 1.8)]]
    down = cursor_image(16, 20, hand)
    # The pressed hand is a shade darker, so a press shows.
    dark = np.asarray(down).astype(np.float64)
    dark[:, :, :3] *= 0.78
    return {
        "normal": cursor_image(16, 20, [arrow_poly]),
        "mouseover": cursor_image(16, 20, hand),
        "mousedown": Image.fromarray(np.round(dark).astype(np.uint8), "RGBA"),
        "caret": cursor_image(9, 19, caret),
    }


# ---------------------------------------------------------------- logo, exit button, flags


def logo():
    """VELQUOR as a neon sign: the game's display face traced as tubes that run from cyan to
    magenta, over a faint fill, with a racing line underneath. 560 x 110."""
    w, h, ss = 560, 110, 3
    font = ImageFont.truetype(FONT, 78 * ss)
    text = "VELQUOR"
    box = font.getbbox(text)
    mask = Image.new("L", (w * ss, h * ss), 0)
    tx = (w * ss - (box[2] - box[0])) // 2 - box[0]
    ty = 8 * ss - box[1]
    ImageDraw.Draw(mask).text((tx, ty), text, font=font, fill=255)
    inner = mask.filter(ImageFilter.MinFilter(2 * int(2.4 * ss) + 1))
    m = np.asarray(mask, dtype=np.float64) / 255.0
    tube = np.clip(m - np.asarray(inner, dtype=np.float64) / 255.0, 0, 1)
    body = np.asarray(inner, dtype=np.float64) / 255.0
    # The racing line: a long stroke under the letters with a bright head on the right.
    g = neon.Grid(w * ss, h * ss)
    base_y = (box[3] - box[1] + 8 * ss) + 12 * ss
    streak = neon.segments_field(g, [((40 * ss, base_y), ((w - 40) * ss, base_y))], reach=30 * ss)
    fade = np.clip((g.x / ss - 40) / (w - 80), 0, 1)
    streak_core = neon.line(streak, 1.1 * ss) * (0.25 + 0.75 * fade)
    small = lambda a: a.reshape(h, ss, w, ss).mean(axis=(1, 3))
    tube, body, streak_core = small(tube), small(body), small(streak_core)
    halo = neon.blur(tube, 3.2) * 1.6 + neon.blur(tube, 9.0) * 0.9
    streak_halo = neon.blur(streak_core, 3.0) * 1.4
    t = np.clip((np.arange(w) - 40) / (w - 80), 0, 1)[None, :]
    colour = (np.array(CYAN)[None, None, :] * (1 - t[:, :, None]) +
              np.array(MAGENTA)[None, None, :] * t[:, :, None])
    core_colour = 0.7 + 0.3 * colour
    light = (tube[:, :, None] * core_colour + np.clip(halo, 0, 1)[:, :, None] * colour * 0.8 +
             body[:, :, None] * colour * 0.16 + streak_core[:, :, None] * core_colour +
             np.clip(streak_halo, 0, 1)[:, :, None] * colour * 0.7)
    return neon.to_rgba(light)


def quit_small():
    """16 x 16: a ring with a cross, the exit and back button."""
    s = neon.Sprite(16, 16, ss=6)
    ring = np.abs(s.circle_sd(0, 0, 6.4))
    cross = s.seg_d([((-2.6, -2.6), (2.6, 2.6)), ((-2.6, 2.6), (2.6, -2.6))])
    s.tube(ring, MAGENTA, width=0.55, halo=0.5, radius=1.0, reach=2.2)
    s.tube(cross, (1.0, 0.45, 0.9), width=0.6, halo=0.4, radius=0.9, reach=2.0)
    s.add(0.22 * neon.fill(s.circle_sd(0, 0, 6.0) * s.ss), np.array(MAGENTA))
    return s.image()


def flag(size, paint):
    """A flag of size (w, h) painted by paint(u, v) with u, v from 0 to 1, averaged over 4 x 4
    samples a pixel."""
    w, h = size
    ss = 4
    u = (np.arange(w * ss) + 0.5)[None, :] / (w * ss)
    v = (np.arange(h * ss) + 0.5)[:, None] / (h * ss)
    u, v = np.broadcast_to(u, (h * ss, w * ss)), np.broadcast_to(v, (h * ss, w * ss))
    rgb = paint(u, v).reshape(h, ss, w, ss, 3).mean(axis=(1, 3))
    return Image.fromarray(np.round(rgb).astype(np.uint8), "RGB")


def union_flag(u, v):
    # Measured in units of a 60 x 30 field, the flag's own proportions stretched to the image.
    x, y = u * 60.0, v * 30.0
    blue, white_, red = np.array([1, 33, 105]), np.array([255, 255, 255]), np.array([200, 16, 46])
    out = np.broadcast_to(blue, x.shape + (3,)).astype(np.float64).copy()
    cx, cy = x - 30.0, y - 15.0
    norm = np.hypot(60.0, 30.0)
    # Signed distances to the two diagonals.
    d1 = (cx * 30.0 - cy * 60.0) / norm   # top-left to bottom-right
    d2 = (cx * 30.0 + cy * 60.0) / norm   # bottom-left to top-right
    out[(np.abs(d1) < 3) | (np.abs(d2) < 3)] = white_
    # The red saltire lies on the left of each arm, seen from the centre: counterchanged.
    left = cx < 0
    top = cy < 0
    r1 = (left & top & (d1 > -2) & (d1 < 0)) | (~left & ~top & (d1 > 0) & (d1 < 2))
    r2 = (~left & top & (d2 > -2) & (d2 < 0)) | (left & ~top & (d2 > 0) & (d2 < 2))
    out[r1 | r2] = red
    out[(np.abs(cx) < 5) | (np.abs(cy) < 5)] = white_
    out[(np.abs(cx) < 3) | (np.abs(cy) < 3)] = red
    return out


def german_flag(u, v):
    colours = np.array([[0, 0, 0], [221, 0, 0], [255, 206, 0]], dtype=np.float64)
    return colours[np.minimum((v * 3).astype(int), 2)]


def main():
    frames = {
        "panel.png": frame(0.95, 1.0, halo=0.45, inner=0.95),
        "button.png": frame(0.30, 1.0, halo=0.30, inner=0.70),
        "textfield.png": frame(0.18, 0.80, inner=0.35),
        "combobox.png": frame(0.26, 0.95, inner=0.55),
        "menu.png": frame(1.0, 1.0, halo=0.25, inner=1.0),
        "progress.png": frame(0.25, 0.90, inner=0.45),
    }
    for name, img in frames.items():
        save(img, SKIN, name)
    save(white(np.full((15, 15), 0.28)), SKIN, "scrollback.png")
    for direction in ("up", "down", "left", "right"):
        save(arrow(direction), SKIN, "scroll%s.png" % direction)
    save(bar(True), SKIN, "vscrollbar.png")
    save(bar(False), SKIN, "hscrollbar.png")
    save(check_box(), SKIN, "checkbox.png")
    save(magnifier(), SKIN, "search.png")
    save(combo_arrow(), SKIN, "combobox arrow.png")
    for name, img in cursors().items():
        save(img, SKIN, "cursors", name + ".png")
    save(logo(), SKIN, "Buttons", "LogoVQ.png")
    save(quit_small(), SKIN, "Buttons", "QuitSmall.png")
    nations = os.path.join(DATA, "Media", "Nations")
    save(flag((60, 40), union_flag), nations, "NationIm_44.png")
    save(flag((60, 40), german_flag), nations, "NationIm_49.png")


if __name__ == "__main__":
    main()
