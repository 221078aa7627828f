#!/usr/bin/python3
"""Checks the race art in a data folder the way the game loads it: the tile and object lists
with their ids, every image with its size and layout, the terrain patterns and the mini-map
images, the ship sprites, the weapon, effect and head-up display images, the star, the menus'
result icons and padlock, and the embedded instructions picture. Exits 1 with a list of faults.

Usage: /usr/bin/python3 tools/check_art.py [data folder [embedded folder]]
       (defaults: data/Data and data/Inc of the repository)
"""

import json
import os
import sys

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
CELL, MINI = 256, 16
SHIP_SIZE = (32, 24)  # 32: the widest picture the ship tables show
LEGAL = {(0, 0, 0), (128, 128, 128), (255, 0, 0), (0, 255, 0)}
ROAD, PIT = ((128, 128, 128), (255, 0, 0)), ((0, 255, 0),)

# The weapon and effect images. All are tinted or drawn white, and all but the damage meter and
# the debris strip are drawn about their centre.
PROJECTILES = {"Plasma.png": (28, 20), "Laser.png": (32, 8), "Mine.png": (22, 22),
               "Missile.png": (28, 16), "Cannon.png": (22, 12), "Bomb.png": (26, 26)}
ICONS = {"Plasma3.png": (32, 24), "Laser3.png": (32, 24), "Turbo.png": (32, 24),
         "WeaponShield.png": (32, 24)}
EFFECTS = {"Flare.png": (24, 24), "Spark.png": (16, 6), "Shield.png": (60, 60)}
CONTAINER = ("Container.png", (60, 36))
METER = ("DamageMeter.png", (64, 24))
METER_BAR = (7, 13, 50, 6)  # where the game fills the bar inside the meter: x, y, width, height
BITS = ("Bits.png", (16, 4), (4, 4), 4)  # frames of 4 x 4, cut row by row from the first cell
STAR = ("Star.png", (32, 32))
SPINNING = ("Mine.png", "Bomb.png", "Shield.png", "Flare.png")  # turned about their centre
SLOT_Y, METER_Y = 50, 69  # the weapon slot's centre and the meter's top on the screen
LIT = 64  # an alpha from which a pixel is plainly seen

# The menus' pictures, alpha-blended and never tinted. The result icons hang from the middle of
# their top edge in the tournament table's result column; the padlock also stands in the ship
# table's icon column, hung from (16, 0) at a point 5 pixels inside the cell, so its left 11
# columns are cut off there.
RESULTS = ("Super.png", "Gold.png", "Silver.png", "Bronze.png")
RESULT_WIDTH = 90  # the image width of the result column
ROW_IMAGE_H = 24  # as high as a ship icon: a row that keeps those keeps these
PADLOCK = "PadLock.png"
PADLOCK_CUT = 16 - 5
INSTRUCTIONS = ("Instrucs.png", (800, 600))
PROMPT_BAND = 600 - 40 - 24  # rows from here down carry the blinking prompt line at 800 x 600

faults = []


def fault(text):
    faults.append(text)


def qualifying(folder):
    """Names that take an id: the sorted .png names without "Pat" or "Mini" (case-sensitive)."""
    names = sorted(os.listdir(folder), key=lambda n: n.encode())
    return [n for n in names if n[-4:] == ".png" and "Pat" not in n and "Mini" not in n]


def open_image(path, size=None, modes=("RGBA",)):
    if not os.path.isfile(path):
        fault("missing: " + path)
        return None
    img = Image.open(path)
    if img.format != "PNG" or getattr(img, "n_frames", 1) != 1:
        fault("not a single-frame PNG: " + path)
    if img.mode not in modes:
        fault("%s: mode %s, want %s" % (path, img.mode, "/".join(modes)))
    if size and img.size != tuple(size):
        fault("%s: size %s, want %s" % (path, img.size, tuple(size)))
    return img


def border(pat, cx, cy, side):
    """The pattern's pixels along one side of a footprint cell, in the side's own order."""
    x0, y0 = cx * CELL, cy * CELL
    if side == "N":
        return pat[y0, x0:x0 + CELL]
    if side == "S":
        return pat[y0 + CELL - 1, x0:x0 + CELL]
    if side == "W":
        return pat[y0:y0 + CELL, x0]
    return pat[y0:y0 + CELL, x0 + CELL - 1]


def check_seams(t, pat, alpha, desc, profiles):
    """Every cell side on the tile's outline shows the one road (or pit lane) cross-section
    where the description opens it and nothing elsewhere, in the pattern and in the drawing
    (which must equal that of the plain straight or pit-lane tile there, and be dark at a closed
    side), so tiles join at any rotation without a visible seam."""
    opened = {(o["side"], tuple(o["cell"])): o["kind"] for o in t["openings"]}
    n = t["cells"][0]
    for c in range(n):
        for side, cell in (("N", (c, 0)), ("S", (c, n - 1)), ("W", (0, c)), ("E", (n - 1, c))):
            kind = opened.get((side, cell))
            px = [tuple(p) for p in border(pat, cell[0], cell[1], side)]
            want = ["off"] * CELL
            if kind:
                half = desc["road" if kind == "road" else "pit_lane"]["half_width"]
                want[CELL // 2 - half:CELL // 2 + half] = [kind] * (2 * half)
            got = ["road" if p in ROAD else "pit" if p in PIT else "off" for p in px]
            if got != want:
                fault("%s: side %s of cell %s does not match its opening (%s)" %
                      (t["file"], side, cell, kind or "none"))
            drawn = border(alpha, cell[0], cell[1], side).astype(int)
            ref = profiles.get(kind) if kind else np.zeros(CELL, dtype=int)
            if ref is not None and np.abs(drawn - ref).max() > 8:
                fault("%s: the drawing at side %s of cell %s shows a seam" % (t["file"], side,
                                                                               cell))


def check_drawn_edges(t, alpha, pat):
    """The drawn road edge lies on the pattern's road outline."""
    road = np.any(pat != 0, axis=2)
    edge = road & ~(np.roll(road, 1, 0) & np.roll(road, -1, 0) & np.roll(road, 1, 1) &
                    np.roll(road, -1, 1))
    edge[0, :] = edge[-1, :] = edge[:, 0] = edge[:, -1] = False  # the tile border is no outline
    if edge.any() and np.mean(alpha[edge] >= 128) < 0.97:
        fault("%s: the drawn edge does not follow the pattern's road outline" % t["file"])
    if np.mean(alpha[road] >= 12) < 0.999:
        fault("%s: parts of the pattern's road are not drawn" % t["file"])


def lit_box(alpha, threshold=LIT):
    """The bounding box (x0, y0, x1, y1), exclusive ends, of the plainly lit pixels."""
    ys, xs = np.nonzero(alpha >= threshold)
    if not len(xs):
        return None
    return xs.min(), ys.min(), xs.max() + 1, ys.max() + 1


def check_grey(path, img):
    """A tinted image must be white or grey where it shows, or the tint comes out wrong. Gives
    the alpha channel."""
    a = np.asarray(img.convert("RGBA")).astype(int)
    if np.any((a[:, :, 3] > 0) & ((a[:, :, 0] != a[:, :, 1]) | (a[:, :, 1] != a[:, :, 2]))):
        fault("%s: coloured pixels in an image the game tints" % path)
    return a[:, :, 3]


def check_light(path, img, centred=True):
    """A tinted light whose glow fades out before its border (or the game shows the cut edge)
    and, when it turns, about its centre."""
    alpha = check_grey(path, img)
    if max(alpha[0].max(), alpha[-1].max(), alpha[:, 0].max(), alpha[:, -1].max()) > 4:
        fault("%s: the glow is cut off at the image border" % path)
    if not (alpha >= LIT).any():
        fault("%s: nothing plainly lit" % path)
    if centred and os.path.basename(path) in SPINNING and alpha.sum():
        h, w = alpha.shape
        cy = (alpha * (np.arange(h)[:, None] + 0.5)).sum() / alpha.sum()
        cx = (alpha * (np.arange(w)[None, :] + 0.5)).sum() / alpha.sum()
        if abs(cx - w / 2) > 0.5 or abs(cy - h / 2) > 0.5:
            fault("%s: not centred, so it wobbles as it turns" % path)
    return alpha


def check_weapons(data):
    """The images of the weapon set, the particles and the star."""
    weapons = os.path.join(data, "Media", "Weapons")
    for name, size in list(PROJECTILES.items()) + list(ICONS.items()) + list(EFFECTS.items()):
        path = os.path.join(weapons, name)
        img = open_image(path, size)
        if img is not None:
            check_light(path, img)

    # The slot sits over the icon of the held weapon and ends above the damage meter.
    path = os.path.join(weapons, CONTAINER[0])
    slot = open_image(path, CONTAINER[1])
    if slot is not None:
        alpha = check_light(path, slot)
        if SLOT_Y + slot.height / 2 > METER_Y:
            fault("%s: reaches down over the damage meter" % path)
        # The opening: how far the unlit middle reaches from the centre, across and down.
        h, w = alpha.shape
        lit_x = np.nonzero(alpha[h // 2, w // 2:] >= LIT)[0]
        lit_y = np.nonzero(alpha[h // 2:, w // 2] >= LIT)[0]
        ox = lit_x[0] if len(lit_x) else w
        oy = lit_y[0] if len(lit_y) else h
        for name in list(PROJECTILES) + list(ICONS):
            icon = os.path.join(weapons, name)
            if not os.path.isfile(icon):
                continue
            box = lit_box(np.asarray(Image.open(icon).convert("RGBA"))[:, :, 3])
            iw, ih = Image.open(icon).size
            if box and (max(iw / 2 - box[0], box[2] - iw / 2) > ox or
                        max(ih / 2 - box[1], box[3] - ih / 2) > oy):
                fault("%s: does not fit inside the weapon slot's opening" % icon)

    path = os.path.join(weapons, METER[0])
    meter = open_image(path, METER[1])
    if meter is not None:
        alpha = check_light(path, meter, centred=False)
        x, y, bw, bh = METER_BAR
        if meter.width < x + bw or meter.height < y + bh:
            fault("%s: too small for the bar the game fills in it" % path)
        elif alpha[y:y + bh, x:x + bw].max() >= LIT:
            fault("%s: the bar's slot at %s is not left open" % (path, METER_BAR[:2]))

    # The ring must enclose a ship, whose corners lie half its diagonal from its centre.
    path = os.path.join(weapons, "Shield.png")
    if os.path.isfile(path):
        alpha = np.asarray(Image.open(path).convert("RGBA"))[:, :, 3].astype(int)
        h, w = alpha.shape
        r = np.hypot(np.arange(w)[None, :] + 0.5 - w / 2, np.arange(h)[:, None] + 0.5 - h / 2)
        corner = np.hypot(*SHIP_SIZE) / 2
        if alpha[r < corner].max() >= LIT:
            fault("%s: the ring does not clear a %d x %d ship" % ((path,) + SHIP_SIZE))

    name, size, (fw, fh), count = BITS
    path = os.path.join(weapons, name)
    strip = open_image(path, size)
    if strip is not None:
        alpha = check_grey(path, strip)
        across = strip.width // fw
        cells = [alpha[k // across * fh:(k // across + 1) * fh,
                       k % across * fw:(k % across + 1) * fw] for k in range(count)]
        if strip.width // fw * (strip.height // fh) < count:
            fault("%s: fewer than %d frames of %d x %d" % (path, count, fw, fh))
        elif any(not (c >= LIT).any() for c in cells):
            fault("%s: an empty debris frame" % path)
        elif len({c.tobytes() for c in cells}) != count:
            fault("%s: the debris frames are not %d different shapes" % (path, count))

    path = os.path.join(data, "Media", "Interface", STAR[0])
    img = open_image(path, STAR[1])
    if img is not None:
        check_light(path, img)


def check_interface(data, embedded):
    """The result icons, the padlock and the instructions picture."""
    interface = os.path.join(data, "Media", "Interface")
    seen = {}
    for name in RESULTS + (PADLOCK,):
        path = os.path.join(interface, name)
        img = open_image(path)
        if img is None:
            continue
        widest = SHIP_SIZE[0] if name == PADLOCK else RESULT_WIDTH
        if img.width > widest or img.height > ROW_IMAGE_H:
            fault("%s: %d x %d, larger than %d x %d" % (path, img.width, img.height, widest,
                                                       ROW_IMAGE_H))
        px = np.asarray(img).astype(int)
        alpha = px[:, :, 3]
        box = lit_box(alpha)
        if box is None:
            fault("%s: nothing plainly shown" % path)
            continue
        if alpha[-1, 0] or alpha[-1, -1]:
            fault("%s: no clear corners, so it covers the row behind it" % path)
        lit = alpha >= LIT
        if np.all(px[lit, 0] == px[lit, 1]) and np.all(px[lit, 1] == px[lit, 2]):
            fault("%s: grey, but the menus draw it untinted" % path)
        seen.setdefault(img.tobytes(), []).append(name)
        centre = (alpha * (np.arange(img.width)[None, :] + 0.5)).sum() / alpha.sum()
        if name == PADLOCK:
            if box[0] < PADLOCK_CUT:
                fault("%s: lit left of column %d, which the ship table cuts off" %
                      (path, PADLOCK_CUT))
            if abs(centre - img.width // 2) > 5:
                fault("%s: too far off the middle of the result column" % path)
        elif abs(centre - img.width // 2) > 1:
            fault("%s: not centred under its top-centre handle" % path)
    for names in seen.values():
        if len(names) > 1:
            fault("%s are the same picture" % " and ".join(names))

    name, size = INSTRUCTIONS
    path = os.path.join(embedded, name)
    img = open_image(path, size)
    if img is not None:
        alpha = np.asarray(img)[:, :, 3].astype(int)
        if (alpha == 0).mean() < 0.1:
            fault("%s: hardly any clear background for the star field" % path)
        if alpha[PROMPT_BAND:].max() > 4:
            fault("%s: covers the rows of the blinking prompt from %d down" % (path, PROMPT_BAND))


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "data", "Data")
    embedded = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "data", "Inc")
    with open(os.path.join(HERE, "tiles.json")) as fh:
        desc = json.load(fh)
    tiles = desc["tiles"]

    track = os.path.join(data, "Media", "Tiles", "Track")
    names = qualifying(track)
    if names != [t["file"] for t in tiles] or [t["id"] for t in tiles] != list(range(len(tiles))):
        fault("track tile ids differ from tiles.json: %s" % names)
    if len(names) < 21:
        fault("only %d track tiles, the built-in tracks need 21" % len(names))
    for tid, name in ((9, "Track_10.png"), (10, "Track_11.png"), (11, "Track_12.png")):
        if tid >= len(names) or names[tid] != name or tiles[tid].get("grid") is None:
            fault("tile id %d must be the grid tile %s" % (tid, name))
    if len(names) > 17 and (names[17] != desc["pit_tile"] or not tiles[17]["pit_lane"]):
        fault("tile id 17 must be the pit-lane tile")

    profiles = {}  # the drawn cross-sections of the plain straight and of the pit lane
    for kind, tid in (("road", 0), ("pit", 17)):
        path = os.path.join(track, tiles[tid]["file"]) if tid < len(tiles) else ""
        if os.path.isfile(path):
            profiles[kind] = np.asarray(Image.open(path).convert("RGBA"))[:, 0, 3].astype(int)
    for t in tiles:
        n = t["cells"][0]
        if t["cells"] != [n, n] or t["size"] != [n * CELL, n * CELL]:
            fault("%s: footprint and size disagree in tiles.json" % t["file"])
        img = open_image(os.path.join(track, t["file"]), t["size"])
        patimg = open_image(os.path.join(track, "Pat" + t["file"]), t["size"], ("RGB",))
        open_image(os.path.join(track, "Mini" + t["file"]), [n * MINI, n * MINI])
        if img is None or patimg is None or img.size != patimg.size:
            continue
        pat = np.asarray(patimg.convert("RGB"))
        colours = {tuple(c) for c in np.unique(pat.reshape(-1, 3), axis=0)}
        if not colours <= LEGAL:
            fault("%s: illegal pattern colours %s" % (t["file"], sorted(colours - LEGAL)))
            continue
        if t["pit_lane"] != ((0, 255, 0) in colours):
            fault("%s: pit lane in the pattern and in tiles.json disagree" % t["file"])
        alpha = np.asarray(img.convert("RGBA"))[:, :, 3]
        check_seams(t, pat, alpha, desc, profiles)
        check_drawn_edges(t, alpha, pat)

    objects = os.path.join(data, "Media", "Tiles", "Objects")
    onames = qualifying(objects)
    if len(onames) < 3 or "Boost" not in onames[0] or "Weapon" not in onames[1]:
        fault("objects: id 0 must be the boost pad, id 1 the weapon pad, 3 or more: %s" % onames)
    for name in onames:
        open_image(os.path.join(objects, name))

    seen = set()
    for n in range(1, 13):
        img = open_image(os.path.join(data, "Media", "Cars", "Car_%d.png" % n), SHIP_SIZE)
        if img is not None:
            seen.add(img.tobytes())
    if len(seen) != 12:
        fault("the twelve ships are not twelve distinct images")

    check_weapons(data)
    check_interface(data, embedded)

    for f in faults:
        print("FAULT:", f)
    print("%d faults in %d tiles, %d objects, 12 ships, the weapon, effect and star images, the "
          "result icons, the padlock and the instructions picture" %
          (len(faults), len(names), len(onames)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
