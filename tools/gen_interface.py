#!/usr/bin/python3
"""Draws the interface pictures: the tournament table's result icons Media/Interface/Super.png,
Gold.png, Silver.png and Bronze.png, the padlock Media/Interface/PadLock.png, and the
instructions picture data/Inc/Instrucs.png that shows before every race.

Unlike the race art these are drawn by the menus with alpha blending and are never tinted, so
they carry their own colours and a real alpha channel.

- The result icons hang from their handle at the middle of their top edge, on the top edge of a
  table row, centred in the result column (90 pixels for the image). They are 24 pixels high,
  the height of the ship icons, so any row that keeps a ship icon keeps them too.
- The padlock stands in the same result column, handled the same way, and in the ship table's
  icon column (32 pixels for the image), hung there from (16, 0) at a point 5 pixels inside the
  cell: its left 11 columns fall outside the cell and are cut off. So the lock is drawn a little
  right of the image's middle, wholly inside the columns that both tables show.
- The instructions picture covers the centred 800 x 600 layout over the menus' moving star
  field: outside its panels it is clear, so the stars show, and its bottom rows stay empty for
  the blinking "Press Shoot to continue" line that the game writes 40 pixels above the bottom.
  The pads and weapons in it are the race's own images, drawn as the race draws them.

Deterministic; needs the embedded fonts (tools/gen_fonts.py) and the race art
(tools/gen_objects.py, tools/gen_weapons.py). Run with /usr/bin/python3 tools/gen_interface.py.
"""

import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import neon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INC = os.path.join(ROOT, "data", "Inc")
MEDIA = os.path.join(ROOT, "data", "Data", "Media")
INTERFACE = os.path.join(MEDIA, "Interface")
DISPLAY_FONT = os.path.join(INC, "goodtime.ttf")
TEXT_FONT = os.path.join(INC, "trebucbd.ttf")

SS = 4  # supersampling of the small icons
ICON_H = 24
MEDAL_W = 28
SUPER_W = 48
LOCK_W = 32
LOCK_X = 19.5  # the lock's middle: right of centre, clear of the 11 columns the ship table cuts

W, H = 800, 600
PANELS_END = 520  # below the panels and their glow the picture is clear for the prompt line

PINK = (255, 40, 190)
CYAN = (40, 230, 255)
VIOLET = (150, 70, 255)
PANEL_FILL = (4, 6, 22)
PANEL_ALPHA = 0.62
TEXT = (218, 230, 246)


def rgb(c):
    return np.asarray(c, dtype=np.float64) / 255.0


# ---------------------------------------------------------------- small painted icons


class Icon:
    """A small picture painted at SS times its size in premultiplied RGBA, layer over layer, and
    averaged down. Coordinates and distances are in final pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.g = neon.Grid(w * SS, h * SS)
        self.x = self.g.x / SS
        self.y = self.g.y / SS
        self.px = np.zeros((h * SS, w * SS, 4))

    def circle(self, cx, cy, r):
        return np.hypot(self.x - cx, self.y - cy) - r

    def ellipse(self, cx, cy, rx, ry):
        # Not an exact distance, but close enough near the outline for edges and rims.
        k = np.hypot((self.x - cx) / rx, (self.y - cy) / ry)
        return (k - 1.0) * min(rx, ry)

    def box(self, x0, y0, x1, y1, r=0.0):
        return neon.box_sdf(self.g, (x0 + r) * SS, (y0 + r) * SS, (x1 - r) * SS,
                            (y1 - r) * SS) / SS - r

    def poly(self, pts):
        return neon.polygon_sdf(self.g, [(x * SS, y * SS) for x, y in pts]) / SS

    def text(self, s, size, cx, cy):
        """Signed-distance-like field of a text centred on (cx, cy): -0.5 inside, 0.5 outside."""
        font = ImageFont.truetype(TEXT_FONT, size * SS)
        mask = Image.new("L", (self.w * SS, self.h * SS), 0)
        ImageDraw.Draw(mask).text((cx * SS, cy * SS), s, font=font, fill=255, anchor="mm")
        return 0.5 - np.asarray(mask, dtype=np.float64) / 255.0

    def paint(self, sd, colour, alpha=1.0):
        """Lays the shape sd < 0 over the picture; colour is (r, g, b) 0..1 or an h x w x 3
        field of them."""
        cover = neon.fill(sd * SS) * alpha
        col = np.broadcast_to(np.asarray(colour, dtype=np.float64), self.px[:, :, :3].shape)
        src = np.dstack([col * cover[:, :, None], cover])
        self.px = src + self.px * (1.0 - cover[:, :, None])

    def halo(self, sd, colour, radius, strength):
        """A soft glow round the shape sd < 0, laid under what is painted after it."""
        a = strength * np.exp(-(np.maximum(sd, 0.0) / radius) ** 2)
        self.paint(np.full(sd.shape, -1.0), colour, a)

    def metal(self, light, mid, dark, angle=35.0, lo=-9.0, hi=9.0):
        """A polished gradient across the picture: light toward the upper left, dark below."""
        a = math.radians(angle)
        t = ((self.x - self.w / 2) * math.cos(a) + (self.y - self.h / 2) * math.sin(a) - lo)
        t = np.clip(t / (hi - lo), 0.0, 1.0)[:, :, None]
        up = rgb(light) + (rgb(mid) - rgb(light)) * np.clip(t * 2, 0, 1)
        down = rgb(mid) + (rgb(dark) - rgb(mid)) * np.clip(t * 2 - 1, 0, 1)
        return np.where(t < 0.5, up, down)

    def image(self):
        s = SS
        p = self.px.reshape(self.h, s, self.w, s, 4).mean(axis=(1, 3))
        a = p[:, :, 3:4]
        col = np.where(a > 1e-6, p[:, :, :3] / np.maximum(a, 1e-6), 0.0)
        out = np.clip(np.dstack([col, a]), 0.0, 1.0)
        return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


# (light, mid, dark) of each metal, and its ribbon colour
METALS = {
    "Gold": ((255, 240, 150), (240, 178, 36), (140, 82, 8)),
    "Silver": ((252, 254, 255), (182, 194, 212), (84, 96, 118)),
    "Bronze": ((255, 204, 160), (200, 114, 54), (102, 50, 22)),
}
RIBBONS = {"Gold": (230, 30, 90), "Silver": (30, 120, 255), "Bronze": (20, 170, 110)}


def medal(name, place):
    """A disc of polished metal with its place engraved, hanging from a two-strap ribbon."""
    light, mid, dark = METALS[name]
    ic = Icon(MEDAL_W, ICON_H)
    cx, cy, r = MEDAL_W / 2, 14.6, 8.9
    ribbon = rgb(RIBBONS[name])
    shade = ribbon * 0.55
    for side in (-1, 1):
        strap = ic.poly([(cx + side * 8.5, 0), (cx + side * 3.5, 0), (cx - side * 2.0, 9.5),
                         (cx + side * 3.0, 9.5)])
        ic.paint(strap, shade if side < 0 else ribbon)
        stripe = ic.poly([(cx + side * 6.6, 0), (cx + side * 5.4, 0), (cx + side * 0.4, 9.5),
                          (cx + side * 1.6, 9.5)])
        ic.paint(stripe, ribbon * 0.35 + 0.65)
    disc = ic.circle(cx, cy, r)
    ic.halo(disc, rgb(mid), 1.2, 0.45)
    ic.paint(disc, rgb(dark) * 0.8)
    ic.paint(ic.circle(cx, cy, r - 1.0), ic.metal(light, mid, dark, lo=-8, hi=10))
    ring = np.abs(ic.circle(cx, cy, r - 2.9)) - 0.35
    ic.paint(ring, rgb(dark), 0.55)
    ic.paint(ic.circle(cx, cy, r - 3.3), ic.metal(mid, light, mid, angle=215, lo=-7, hi=7))
    # The place, stamped in: a dark face with a bright lower edge.
    ic.paint(ic.text(str(place), 11, cx + 0.35, cy + 0.45), rgb(light), 0.9)
    ic.paint(ic.text(str(place), 11, cx, cy), rgb(dark))
    ic.paint(ic.ellipse(cx - 3.4, cy - 4.6, 2.6, 1.2), (1, 1, 1), 0.55)
    return ic.image()


def star_points(cx, cy, r_out, r_in, n=5, turn=-90.0):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + k * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle(ic, cx, cy, size, colour):
    """A four-pointed glint of neon light."""
    sd = ic.poly(star_points(cx, cy, size, size * 0.22, n=4, turn=0))
    ic.halo(sd, rgb(colour), 1.6, 0.7)
    ic.paint(sd, rgb(colour) * 0.4 + 0.6)


def super_trophy():
    """A gold cup with a star on it between neon glints: every race of a tournament won."""
    ic = Icon(SUPER_W, ICON_H)
    cx = SUPER_W / 2
    light, mid, dark = METALS["Gold"]
    sparkle(ic, cx - 16.0, 9.0, 5.0, CYAN)
    sparkle(ic, cx + 16.5, 13.5, 4.6, PINK)
    sparkle(ic, cx + 14.0, 4.6, 2.6, CYAN)
    sparkle(ic, cx - 14.0, 18.5, 2.4, PINK)
    bowl = np.maximum(ic.ellipse(cx, 1.0, 8.2, 11.6), 1.0 - ic.y)
    handles = np.minimum(np.abs(ic.circle(cx - 8.0, 5.6, 3.1)) - 0.9,
                         np.abs(ic.circle(cx + 8.0, 5.6, 3.1)) - 0.9)
    stem = ic.poly([(cx - 1.4, 12.0), (cx + 1.4, 12.0), (cx + 1.1, 17.0), (cx - 1.1, 17.0)])
    knot = ic.ellipse(cx, 14.6, 2.6, 1.2)
    foot = ic.poly([(cx - 2.0, 17.0), (cx + 2.0, 17.0), (cx + 5.2, 20.0), (cx - 5.2, 20.0)])
    plinth = ic.box(cx - 6.5, 20.0, cx + 6.5, 23.6, 0.8)
    cup = np.minimum.reduce([bowl, handles, stem, knot, foot, plinth])
    ic.halo(cup, rgb(PINK), 1.6, 0.55)
    ic.paint(cup, rgb(dark) * 0.75)
    ic.paint(cup + 0.55, ic.metal(light, mid, dark, lo=-10, hi=10))
    ic.paint(ic.box(cx - 8.2, 0.6, cx + 8.2, 2.2, 0.6), rgb(light))
    ic.paint(ic.box(cx - 5.5, 21.2, cx + 5.5, 22.2), rgb(dark), 0.6)
    star = ic.poly(star_points(cx, 6.6, 4.0, 1.7))
    ic.halo(star, (1, 1, 1), 0.8, 0.5)
    ic.paint(star, (1.0, 0.99, 0.9))
    ic.paint(ic.ellipse(cx - 4.6, 4.0, 1.0, 2.4), (1, 1, 1), 0.5)
    return ic.image()


def padlock():
    """A steel padlock, shut."""
    ic = Icon(LOCK_W, ICON_H)
    x = LOCK_X
    arch = np.maximum(np.abs(ic.circle(x, 7.4, 4.6)) - 1.15, ic.y - 7.4)
    legs = np.minimum(ic.box(x - 5.75, 7.3, x - 3.45, 12.0), ic.box(x + 3.45, 7.3, x + 5.75, 12.0))
    shackle = np.minimum(arch, legs)
    ic.halo(shackle, rgb(CYAN), 0.9, 0.35)
    ic.paint(shackle, rgb((40, 46, 60)))
    ic.paint(shackle + 0.7, ic.metal((245, 248, 255), (170, 180, 198), (90, 98, 116), angle=0,
                                     lo=-6, hi=6))
    body = ic.box(x - 7.5, 10.6, x + 7.5, 23.4, 2.2)
    ic.halo(body, rgb(CYAN), 0.9, 0.35)
    ic.paint(body, rgb((34, 40, 56)))
    ic.paint(body + 1.0, ic.metal((214, 224, 240), (122, 136, 162), (56, 64, 86), lo=-9, hi=11))
    ic.paint(ic.box(x - 6.2, 11.8, x + 6.2, 12.9, 0.5), (1, 1, 1), 0.45)
    hole = np.minimum(ic.circle(x, 15.8, 1.7),
                      ic.poly([(x - 0.8, 16.2), (x + 0.8, 16.2), (x + 1.3, 20.3),
                               (x - 1.3, 20.3)]))
    ic.paint(hole - 0.45, rgb((190, 205, 230)), 0.8)
    ic.paint(hole, rgb((12, 14, 24)))
    return ic.image()


# ---------------------------------------------------------------- the instructions picture


class Picture:
    """The instructions picture: translucent panel fills below, light above. Light is added as
    the race adds it and is laid over the fills with its brightest channel as its alpha, so
    over the star field it looks the way the race shows the same art."""

    def __init__(self):
        self.g = neon.Grid(W, H)
        self.fill = np.zeros((H, W, 4))  # premultiplied
        self.light = np.zeros((H, W, 3))

    def add(self, field, colour):
        self.light += field[:, :, None] * np.asarray(colour, dtype=np.float64)[None, None, :]

    def glow(self, mask, colour, core, radii_gains):
        """A shape of light (mask 0..1): a core that whitens toward its middle, and halos."""
        c = rgb(colour)
        self.add(mask * core, c * 0.45 + 0.55)
        for radius, gain in radii_gains:
            self.add(neon.blur(mask, radius) * gain, c)

    def tube(self, d, colour, width=1.0, strength=1.0, halo=0.5, radius=3.0, reach=14.0):
        """A neon line at distance d: nearly white core, coloured halo."""
        c = rgb(colour)
        self.add(strength * neon.line(d, width), c * 0.5 + 0.5)
        self.add(strength * halo * neon.glow(d, radius, reach), c)

    def panel_fill(self, sd, colour=PANEL_FILL, alpha=PANEL_ALPHA):
        cover = neon.fill(sd) * alpha
        src = np.dstack([rgb(colour)[None, None, :] * cover[:, :, None], cover])
        self.fill = src + self.fill * (1.0 - cover[:, :, None])

    def sprite(self, path, cx, cy, tint=(255, 255, 255), corner=False):
        """Adds an image of the race's art as the race draws it: its light, tinted."""
        img = Image.open(path).convert("RGBA")
        a = np.asarray(img, dtype=np.float64) / 255.0
        light = a[:, :, :3] * a[:, :, 3:4] * rgb(tint)[None, None, :]
        h, w = light.shape[:2]
        x0, y0 = (int(cx), int(cy)) if corner else (int(round(cx - w / 2)), int(round(cy - h / 2)))
        self.light[y0:y0 + h, x0:x0 + w] += light

    def image(self):
        light = np.clip(self.light, 0.0, 1.0)
        la = light.max(axis=2, keepdims=True)
        out = np.dstack([light, la]) + self.fill * (1.0 - la)  # premultiplied
        a = out[:, :, 3:4]
        col = np.where(a > 1e-6, out[:, :, :3] / np.maximum(a, 1e-6), 0.0)
        res = np.clip(np.dstack([col, a]), 0.0, 1.0)
        res[a[:, :, 0] < 0.5 / 255] = 0.0  # clear pixels carry no colour
        return Image.fromarray(np.round(res * 255).astype(np.uint8), "RGBA")


def font(path, size):
    return ImageFont.truetype(path, size)


def text_mask(s, face, x, y, anchor="la"):
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).text((x, y), s, font=face, fill=255, anchor=anchor)
    return np.asarray(mask, dtype=np.float64) / 255.0


def write(pic, s, face, x, y, colour=TEXT, anchor="la", shine=0.0, room=None):
    """Plain text in light, with an optional faint halo in its own colour. A text wider than
    room stops the generator, so no text runs over a frame."""
    if room is not None and face.getlength(s) > room:
        raise ValueError("%r is %d pixels wide, the room is %d" % (s, face.getlength(s), room))
    m = text_mask(s, face, x, y, anchor)
    pic.add(m, rgb(colour))
    if shine:
        pic.add(neon.blur(m, 2.5) * shine, rgb(colour))


def bevel_outline(x0, y0, x1, y1, bev):
    return [(x0 + bev, y0), (x1 - bev, y0), (x1, y0 + bev), (x1, y1 - bev), (x1 - bev, y1),
            (x0 + bev, y1), (x0, y1 - bev), (x0, y0 + bev)]


def panel(pic, x0, y0, x1, y1, title, colour, heading):
    """A bevelled frame of neon tube with its title set into the top edge."""
    outline = bevel_outline(x0, y0, x1, y1, 12)
    sd = neon.polygon_sdf(pic.g, outline)
    pic.panel_fill(sd)
    tw = heading.getlength(title)
    tx = x0 + 30
    # The frame breaks around the title.
    gap = (pic.g.y < y0 + 6) & (pic.g.x > tx - 10) & (pic.g.x < tx + tw + 10)
    frame = np.where(gap, neon.BIG, np.abs(sd))
    pic.tube(frame, colour, width=0.7, strength=0.9, halo=0.55, radius=3.0, reach=12.0)
    corners = []
    for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1]):
        if ax != bx and ay != by:  # the bevels: brighter brackets there
            corners.append(((ax, ay), (bx, by)))
    pic.tube(neon.segments_field(pic.g, corners), colour, width=1.3, strength=0.8, halo=0.4)
    pic.glow(text_mask(title, heading, tx, y0, "lm"), colour, 1.0, [(2.0, 0.8), (6.0, 0.5)])


def keycap(pic, x0, y0, w, h, colour, label=None, arrow=None, face=None):
    """A key drawn in neon: rounded outline, lit face, an arrow or a word on it."""
    sd = neon.box_sdf(pic.g, x0 + 4, y0 + 4, x0 + w - 4, y0 + h - 4) - 4
    pic.panel_fill(sd, (10, 20, 40), 0.5)
    pic.add(0.10 * neon.fill(sd), rgb(colour))
    pic.tube(np.abs(sd), colour, width=0.6, strength=0.9, halo=0.45, radius=2.0, reach=8.0)
    cx, cy = x0 + w / 2, y0 + h / 2
    if arrow is not None:
        a = math.radians(arrow)
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        tip = (cx + ux * 7, cy + uy * 7)
        tail = (cx - ux * 7, cy - uy * 7)
        segs = [(tail, tip),
                (tip, (tip[0] - ux * 5 + vx * 5, tip[1] - uy * 5 + vy * 5)),
                (tip, (tip[0] - ux * 5 - vx * 5, tip[1] - uy * 5 - vy * 5))]
        pic.tube(neon.segments_field(pic.g, segs), (255, 255, 255), width=0.9, strength=0.95,
                 halo=0.4, radius=1.6, reach=6.0)
    if label:
        write(pic, label, face, cx, cy + 1, (255, 255, 255), "mm", shine=0.25)


CONTROLS = [  # (keys, what they do)
    ([("arrow", 180), ("arrow", 0)], "STEER"),
    ([("arrow", 270)], "ACCELERATE"),
    ([("arrow", 90)], "BRAKE"),
    ([("key", "X")], "FIRE WEAPON"),
    ([("key", "ESC")], "PAUSE"),
]

PADS = [  # (image, name, colour of the name, lines of what it does)
    ("Obj_00_Boost.png", "BOOST PAD", (90, 235, 255),
     ["Drive over it to charge your boost.", "A used pad dims until it is ready."]),
    ("Obj_01_Weapon.png", "WEAPON PAD", (255, 196, 70),
     ["Gives you a random weapon while", "your weapon slot is empty; trailing",
      "ships draw shields and turbos more."]),
]

WEAPONS = [  # (icon, name, also comes three at a time, colour, what it does)
    ("Laser.png", "LASER", True, (255, 70, 80), "A fast bolt that ricochets off walls"),
    ("Plasma.png", "PLASMA", True, (60, 170, 255), "A glowing bolt that leaves a smoke trail"),
    ("Mine.png", "MINES", False, (255, 224, 40), "Three mines that circle where dropped"),
    ("Missile.png", "MISSILE", False, (255, 140, 40), "Homes in on the nearest rival"),
    ("Cannon.png", "CANNON", False, (110, 255, 90), "Twelve rapid shells: hold fire"),
    ("Bomb.png", "BOMB", False, (255, 60, 210), "Goes off after a moment: hits you too"),
    ("WeaponShield.png", "SHIELD", False, (70, 255, 220), "Shrugs off every hit for a while"),
    ("Turbo.png", "TURBO", False, (175, 120, 255), "An instant burst of boost"),
]


def instructions():
    pic = Picture()
    title = font(DISPLAY_FONT, 40)
    heading = font(DISPLAY_FONT, 18)
    label = font(DISPLAY_FONT, 16)
    small_label = font(DISPLAY_FONT, 13)
    body = font(TEXT_FONT, 14)
    note = font(TEXT_FONT, 13)

    # The title between two fading rules.
    pic.glow(text_mask("RACE BRIEFING", title, W / 2, 36, "mm"), PINK, 1.0,
             [(2.5, 0.9), (8.0, 0.7), (18.0, 0.35)])
    half = title.getlength("RACE BRIEFING") / 2 + 22
    for side in (-1, 1):
        x_in, x_out = W / 2 + side * half, W / 2 + side * (half + 150)
        d = neon.segments_field(pic.g, [((x_in, 38), (x_out, 38))], reach=20)
        t = np.clip((pic.g.x - x_out) / (x_in - x_out), 0.0, 1.0) ** 1.5
        pic.add(t * neon.neon(d, 0.6, 0.9, 0.5, 2.5, 10.0), rgb(VIOLET) * 0.6 + 0.4 * rgb(PINK))

    # Controls: a key column, what the keys do, and where to change them.
    x0, y0, x1, y1 = 24, 72, 392, 284
    panel(pic, x0, y0, x1, y1, "CONTROLS", CYAN, heading)
    y = y0 + 18
    for keys, what in CONTROLS:
        x = x0 + 24
        for kind, value in keys:
            if kind == "arrow":
                keycap(pic, x, y, 30, 30, CYAN, arrow=value)
                x += 36
            else:
                w = 30 if len(value) == 1 else 50
                keycap(pic, x, y, w, 30, CYAN, label=value,
                       face=label if len(value) == 1 else small_label)
                x += w + 6
        write(pic, what, label, x0 + 116, y + 16, (225, 248, 255), "lm", shine=0.3,
              room=x1 - 16 - (x0 + 116))
        y += 32
    write(pic, "Default keys: change them on the Options screen.", note, x0 + 24, y1 - 26,
          (150, 196, 222), room=x1 - 16 - (x0 + 24))

    # Pads: the race's own pad images.
    x0, y0, x1, y1 = 408, 72, 776, 284
    panel(pic, x0, y0, x1, y1, "PADS", VIOLET, heading)
    room = x1 - 16 - (x0 + 104)
    for k, (image, name, colour, what) in enumerate(PADS):
        top = y0 + 22 + k * 96
        pic.sprite(os.path.join(MEDIA, "Tiles", "Objects", image), x0 + 58, top + 34)
        write(pic, name, heading, x0 + 104, top + 2, colour, shine=0.35, room=room)
        for j, line in enumerate(what):
            write(pic, line, body, x0 + 104, top + 26 + j * 17, room=room)

    # Weapons: their head-up display icons, each in the weapon slot as a race shows it.
    x0, y0, x1, y1 = 24, 300, 776, PANELS_END
    panel(pic, x0, y0, x1, y1, "WEAPONS", PINK, heading)
    slot = os.path.join(MEDIA, "Weapons", "Container.png")
    column = (x1 - x0) // 2
    for k, (icon, name, triple, colour, what) in enumerate(WEAPONS):
        col, row = k // 4, k % 4
        cx = x0 + 54 + col * column
        cy = y0 + 38 + row * 48
        room = x0 + (col + 1) * column - 16 - (cx + 44)
        pic.sprite(os.path.join(MEDIA, "Weapons", icon), cx, cy, colour)
        pic.sprite(slot, cx, cy, colour)
        tint = tuple(255 * (rgb(colour) * 0.45 + 0.55))
        write(pic, name, label, cx + 44, cy - 9, tint, "lm", shine=0.35, room=room)
        if triple:
            write(pic, "or three at once", note, cx + 52 + label.getlength(name), cy - 9,
                  (150, 170, 200), "lm")
        write(pic, what, body, cx + 44, cy + 9, anchor="lm", room=room)
    return pic.image()


IMAGES = [
    (INTERFACE, "Super.png", super_trophy),
    (INTERFACE, "Gold.png", lambda: medal("Gold", 1)),
    (INTERFACE, "Silver.png", lambda: medal("Silver", 2)),
    (INTERFACE, "Bronze.png", lambda: medal("Bronze", 3)),
    (INTERFACE, "PadLock.png", padlock),
    (INC, "Instrucs.png", instructions),
]


def main():
    neon.write_images(IMAGES)


if __name__ == "__main__":
    main()
