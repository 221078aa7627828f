#!/usr/bin/python3
"""Draws docs/contact_sheet.png: the race art as a race shows it, added onto black.

At the top a sample circuit put together from the tiles: the whole of it small, with the
mini-map, and an 800 x 600 frame at zoom 1 on the starting grid with the ships in their slots,
over the star field and the background grid in the track colour. Below, every tile with its
terrain pattern and mini-map image, the objects and the twelve ships, tinted with their team
colours and as they are.

Run with /usr/bin/python3 tools/gen_contact_sheet.py after the other generators.
"""

import json
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "Data")
TILES = os.path.join(DATA, "Media", "Tiles", "Track")
OBJECTS = os.path.join(DATA, "Media", "Tiles", "Objects")
CARS = os.path.join(DATA, "Media", "Cars")
OUT = os.path.join(ROOT, "docs", "contact_sheet.png")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

TRACK_COLOURS = ["FF0000", "00FF66", "0066FF", "FFFF00", "00FFFF", "FF66FF", "FF9900", "6600FF"]
TEAM = ["ff6600", "0080ff", "00ffff", "ce67e9", "ffff00", "ff7091", "0080ff", "8000ff",
        "00f900", "d40000", "3fa971", "ffffff"]
NAMES = ["Ranger", "Sting", "Gecko", "Neon", "Ty", "Roza", "Fedz", "Vio", "Krait", "Octo",
         "Hutt", "Geo"]
PIT_TILE = 17
SLOTS = [(208, 81), (144, 177), (80, 81), (16, 177)]

# A sample circuit: (file, column, row, rotation), driven clockwise, grid on the top straight
# with the pit lane in the row below it.
CIRCUIT = [
    ("Track_02.png", 0, 1, 270), ("Track_13.png", 1, 1, 0),
    ("Track_12.png", 3, 1, 0), ("Track_11.png", 4, 1, 0), ("Track_10.png", 5, 1, 0),
    ("Track_18.png", 3, 2, 0), ("Track_18.png", 4, 2, 0), ("Track_18.png", 5, 2, 0),
    ("Track_14.png", 6, 1, 0), ("Track_09.png", 8, 1, 0), ("Track_03.png", 9, 1, 0),
    ("Track_20.png", 10, 3, 90), ("Track_17.png", 10, 4, 90), ("Track_04.png", 8, 5, 90),
    ("Track_01.png", 7, 7, 180), ("Track_08.png", 5, 6, 180), ("Track_01.png", 4, 7, 180),
    ("Track_01.png", 3, 7, 180), ("Track_01.png", 2, 7, 180), ("Track_03.png", 0, 6, 180),
    ("Track_01.png", 0, 5, 90), ("Track_01.png", 0, 4, 90), ("Track_01.png", 0, 3, 90),
    ("Track_01.png", 0, 2, 90),
]
CIRCUIT_W, CIRCUIT_H = 11, 8
GRID_TILES = {"Track_10.png": 1, "Track_11.png": 5, "Track_12.png": 9}


def hexrgb(h):
    return np.array([int(h[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.float64) / 255.0


_cache = {}


def load(path):
    if path not in _cache:
        _cache[path] = Image.open(path).convert("RGBA")
    return _cache[path]


def light_of(img):
    a = np.asarray(img).astype(np.float64) / 255.0
    return a[:, :, :3] * a[:, :, 3:4]


def turned(img, rot, scale):
    if scale != 1.0:
        img = img.resize((max(1, round(img.width * scale)), max(1, round(img.height * scale))),
                         Image.LANCZOS)
    if rot % 90 == 0:
        for _ in range((rot // 90) % 4):
            img = img.transpose(Image.Transpose.ROTATE_270)  # clockwise on the screen
        return img
    return img.rotate(-rot, resample=Image.BICUBIC, expand=True)


def add(canvas, light, cx, cy, tint=(1.0, 1.0, 1.0), alpha=1.0):
    """Adds light centred on (cx, cy), as the game's additive blending does."""
    h, w = light.shape[:2]
    x0, y0 = int(round(cx - w / 2)), int(round(cy - h / 2))
    H, W = canvas.shape[:2]
    sx0, sy0 = max(0, -x0), max(0, -y0)
    dx0, dy0 = max(0, x0), max(0, y0)
    dx1, dy1 = min(W, x0 + w), min(H, y0 + h)
    if dx1 <= dx0 or dy1 <= dy0:
        return
    part = light[sy0:sy0 + dy1 - dy0, sx0:sx0 + dx1 - dx0]
    canvas[dy0:dy1, dx0:dx1] += part * np.asarray(tint)[None, None, :] * alpha


def draw_image(canvas, img, cx, cy, rot=0, scale=1.0, tint=(1, 1, 1), alpha=1.0):
    add(canvas, light_of(turned(img, rot, scale)), cx, cy, tint, alpha)


def glow_dot_profile(d, width):
    """The embedded glow dot's falloff, stretched over a line's width."""
    r = np.asarray(d) * 64.0 / width
    pts = [(0, 255), (1.6, 172), (2.5, 42), (3.5, 30), (10.5, 27), (22.5, 21), (31.5, 15),
           (45.5, 7), (56.5, 3), (63.5, 1), (70, 0)]
    xs, ys = zip(*pts)
    return np.interp(r, xs, ys) / 255.0


def star_field(canvas, seed, count):
    rnd = random.Random(seed)
    h, w = canvas.shape[:2]
    for _ in range(count):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        v = rnd.uniform(0.15, 0.9)
        r = 0.6 if v < 0.6 else rnd.uniform(1.0, 2.0)
        x0, x1 = int(max(0, x - 6)), int(min(w, x + 7))
        y0, y1 = int(max(0, y - 6)), int(min(h, y + 7))
        yy, xx = np.mgrid[y0:y1, x0:x1]
        d = np.hypot(xx + 0.5 - x, yy + 0.5 - y)
        canvas[y0:y1, x0:x1] += (v * np.exp(-(d / r) ** 2))[:, :, None] * np.array(
            [0.85, 0.9, 1.0])


def background_grid(canvas, colour, ox, oy):
    h, w = canvas.shape[:2]
    gx, gy = int(np.fmod(ox, 32)), int(np.fmod(oy, 32))
    xs = np.arange(w) + 0.5
    ys = np.arange(h) + 0.5
    dx = np.abs(((xs - gx) + 16) % 32 - 16)
    dy = np.abs(((ys - gy) + 16) % 32 - 16)
    v = np.maximum(glow_dot_profile(dx, 13)[None, :], glow_dot_profile(dy, 13)[:, None])
    canvas += v[:, :, None] * colour[None, None, :]


def circuit_tiles():
    out = []
    for name, col, row, rot in CIRCUIT:
        out.append((name, col, row, rot))
    return out


def draw_circuit(canvas, desc, colour, ox, oy, scale, race_type=1):
    ids = {t["file"]: t["id"] for t in desc["tiles"]}
    for name, col, row, rot in circuit_tiles():
        img = load(os.path.join(TILES, name))
        cx = ox + col * 256 * scale + img.width * scale / 2
        cy = oy + row * 256 * scale + img.height * scale / 2
        tint = hexrgb("00FF00") if ids[name] == PIT_TILE else colour
        if ids[name] == PIT_TILE and race_type in (3, 4):
            tint = hexrgb("808080")
        draw_image(canvas, img, cx, cy, rot, scale, tint)


def ships_on_grid():
    out = []
    for name, col, row, rot in circuit_tiles():
        if name in GRID_TILES:
            for k, (sx, sy) in enumerate(SLOTS):
                out.append((GRID_TILES[name] + k, col * 256 + sx, row * 256 + sy, rot))
    return out


def draw_ships(canvas, ox, oy, scale, player=1):
    for pos, x, y, rot in ships_on_grid():
        n = ((pos * 5) % 12) + 1  # any order will do
        img = load(os.path.join(CARS, "Car_%d.png" % n))
        draw_image(canvas, img, ox + x * scale, oy + y * scale, rot, scale)


def draw_minimap(canvas, ox, oy, alpha):
    for name, col, row, rot in circuit_tiles():
        img = load(os.path.join(TILES, "Mini" + name))
        draw_image(canvas, img, ox + col * 16 + img.width / 2, oy + row * 16 + img.height / 2,
                   rot, 1.0, alpha=alpha)
    for pos, x, y, rot in ships_on_grid():
        n = ((pos * 5) % 12) + 1
        img = load(os.path.join(CARS, "Car_%d.png" % n))
        draw_image(canvas, img, ox + x / 16, oy + y / 16, rot, 0.4)


def frame(w, h, colour, desc, centre, scale, seed):
    canvas = np.zeros((h, w, 3))
    star_field(canvas, seed, int(w * h / 2500))
    ox, oy = w // 2 - centre[0] * scale, h // 2 - centre[1] * scale
    background_grid(canvas, colour, ox, oy)
    draw_circuit(canvas, desc, colour, ox, oy, scale)
    objects = [("Obj_00_Boost.png", 9.0 * 256 + 60, 1 * 256 + 128, 0),
               ("Obj_01_Weapon.png", 7 * 256 + 96, 1 * 256 + 80, 0),
               ("Obj_01_Weapon.png", 7 * 256 + 96, 1 * 256 + 176, 0),
               ("Obj_02_Beacon.png", 6 * 256 + 40, 2 * 256 + 230, 0),
               ("Obj_05_Stand.png", 4 * 256 + 128, 0 * 256 + 216, 0),
               ("Obj_03_Chevrons.png", 10 * 256 + 230, 1 * 256 + 240, 90),
               ("Obj_04_Pylon.png", 2 * 256 + 200, 6 * 256 + 180, 0)]
    for name, x, y, rot in objects:
        draw_image(canvas, load(os.path.join(OBJECTS, name)), ox + x * scale, oy + y * scale,
                   rot, scale)
    draw_ships(canvas, ox, oy, scale)
    return canvas


def to_image(canvas):
    return Image.fromarray((np.clip(canvas, 0, 1) * 255).astype(np.uint8), "RGB")


def paste(sheet, canvas, x, y):
    sheet.paste(to_image(canvas), (x, y))


def main():
    with open(os.path.join(ROOT, "tools", "tiles.json")) as fh:
        desc = json.load(fh)
    W = 1920
    font = ImageFont.truetype(FONT, 15)
    small = ImageFont.truetype(FONT, 12)
    head = ImageFont.truetype(FONT_BOLD, 22)

    parts = []  # (image, x, y)
    y = 16
    labels = []  # (x, y, text, font)
    labels.append((24, y, "Velquor race art: everything drawn additively on black", head))
    y += 40

    # Sample circuit, whole, at zoom 0.25, and a race frame at zoom 1.
    cyan = hexrgb(TRACK_COLOURS[4])
    over = np.zeros((CIRCUIT_H * 64 + 40, CIRCUIT_W * 64 + 40, 3))
    star_field(over, 3, 300)
    draw_circuit(over, desc, cyan, 20, 20, 0.25)
    draw_ships(over, 20, 20, 0.25)
    draw_minimap(over, over.shape[1] // 2 - CIRCUIT_W * 8, 20 + 64 * 3 + 16, 0.75)
    parts.append((over, 24, y))
    labels.append((24, y + over.shape[0] + 4,
                   "Sample circuit, zoom 0.25, track colour 5, with its mini-map inside", font))
    race = frame(800, 600, hexrgb(TRACK_COLOURS[2]), desc, (4 * 256 + 128, 1 * 256 + 230),
                 1.0, 5)
    draw_minimap(race, 10, 10, 0.2)
    parts.append((race, 24 + over.shape[1] + 24, y))
    labels.append((24 + over.shape[1] + 24, y + 604,
                   "800 x 600 at zoom 1, track colour 3: grid, pit lane, pads", font))
    race2 = frame(1920 - over.shape[1] - 800 - 96, 600, hexrgb(TRACK_COLOURS[0]), desc,
                  (9 * 256 + 200, 3 * 256), 0.6, 7)
    parts.append((race2, 24 + over.shape[1] + 24 + 824, y))
    labels.append((24 + over.shape[1] + 848, y + 604, "zoom 0.6, track colour 1", font))
    y += max(over.shape[0], 600) + 36
    wide = frame(1872, 1053, hexrgb(TRACK_COLOURS[6]), desc, (7 * 256 + 100, 2 * 256 + 100),
                 1.0, 11)
    draw_minimap(wide, 10, 10, 0.2)
    parts.append((wide, 24, y))
    labels.append((24, y + wide.shape[0] + 4, "1920 x 1080 at zoom 1 (cropped to the sheet), "
                   "track colour 7: grid, pit exit, start line, corner", font))
    y += wide.shape[0] + 40

    # Tiles with their patterns and mini-map images.
    labels.append((24, y, "Track tiles, tinted with the eight track colours in turn (id 17 "
                   "green), with terrain pattern and mini-map image", head))
    y += 36
    # Each tile fills a 256 box (a one-cell tile at its real size), with its pattern and its
    # mini-map image beside it at half that.
    for i, t in enumerate(desc["tiles"]):
        col, row = i % 4, i // 4
        x, yy = 24 + col * 472, y + row * 290
        n = t["cells"][0]
        img = load(os.path.join(TILES, t["file"]))
        scale = 1.0 / n
        colour = hexrgb("00FF00") if t["id"] == PIT_TILE else hexrgb(TRACK_COLOURS[i % 8])
        tile_c = np.zeros((256, 256, 3))
        draw_image(tile_c, img, 128, 128, 0, scale, colour)
        pat = Image.open(os.path.join(TILES, "Pat" + t["file"])).convert("RGB")
        pat = pat.resize((128, 128), Image.NEAREST)
        mini = load(os.path.join(TILES, "Mini" + t["file"]))
        k = 128 // mini.width
        mini = mini.resize((mini.width * k, mini.height * k), Image.NEAREST)
        mini_c = np.zeros((128, 128, 3))
        draw_image(mini_c, mini, 64, 64)
        parts.append((tile_c, x, yy))
        parts.append((np.asarray(pat).astype(np.float64) / 255.0, x + 264, yy))
        parts.append((mini_c, x + 264, yy + 128))
        labels.append((x + 264 + 136, yy + 4, "id %d" % t["id"], font))
        labels.append((x + 264 + 136, yy + 24, "%dx%d" % (n, n), small))
        labels.append((x + 264 + 136, yy + 150, "mini x%d" % k, small))
        labels.append((x + 264 + 136, yy + 6 + 128 - 34, "pattern", small))
        labels.append((x, yy + 259, "%s  %s" % (t["file"], t["text"]), small))
    y += ((len(desc["tiles"]) + 3) // 4) * 290 + 20

    # Objects.
    labels.append((24, y, "Objects (id 0 boost pad, id 1 weapon pad, scenery), x2", head))
    y += 36
    x = 24
    tallest = 0
    for i, name in enumerate(sorted(os.listdir(OBJECTS))):
        img = load(os.path.join(OBJECTS, name))
        c = np.zeros((img.height * 2 + 8, img.width * 2 + 8, 3))
        draw_image(c, img, c.shape[1] / 2, c.shape[0] / 2, 0, 2.0)
        parts.append((c, x, y))
        text = "%d  %s" % (i, name)
        labels.append((x, y + c.shape[0] + 2, text, small))
        x += max(c.shape[1], int(small.getlength(text))) + 40
        tallest = max(tallest, c.shape[0])
    y += tallest + 40

    # Ships: per ship x3 tinted, x3 as it is, and x1 tinted as at zoom 1.
    labels.append((24, y, "Ships Car_1 .. Car_12 (32 x 24): tinted with the team colour and as "
                   "they are, x3; tinted at x1", head))
    y += 40
    for n in range(1, 13):
        col, row = (n - 1) % 6, (n - 1) // 6
        x, yy = 24 + col * 312, y + row * 120
        img = load(os.path.join(CARS, "Car_%d.png" % n))
        for k, (tint, sc) in enumerate(((hexrgb(TEAM[n - 1]), 3.0), ((1, 1, 1), 3.0),
                                        (hexrgb(TEAM[n - 1]), 1.0))):
            c = np.zeros((int(img.height * sc), int(img.width * sc), 3))
            draw_image(c, img, c.shape[1] / 2, c.shape[0] / 2, 0, sc, tint)
            parts.append((c, x + k * 106, yy + 20 + (24 if sc == 1.0 else 0)))
        labels.append((x, yy, "%d %s  #%s" % (n, NAMES[n - 1], TEAM[n - 1]), small))
    y += 2 * 120 + 10

    sheet = Image.new("RGB", (W, y), (0, 0, 0))
    for canvas, px, py in parts:
        paste(sheet, canvas, px, py)
    draw = ImageDraw.Draw(sheet)
    for lx, ly, text, f in labels:
        draw.text((lx, ly), text, fill=(200, 210, 225), font=f)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    sheet.save(OUT, optimize=True)
    print("wrote", OUT)


if __name__ == "__main__":
    main()
