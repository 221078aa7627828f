"""Race frames for the contact sheet, drawn the way the game draws them.

A frame is a canvas of light (h x w x 3, 0 = black, 1 = full), cleared to black; images are
added onto it with their alpha, tinted, turned and scaled about their handle, as the game's
additive blending does, and the few alpha-blended parts (the start banner) are mixed in. On top
of the drawing sit small copies of the game's own rules, so that particles, projectiles,
motion-blur ghosts and the head-up display look as they will in a race: the particle emitters
and their decay per step, the star field's layers, the shots' moves and trails, the ghosts'
fading, and the layout of the display.
"""

import math
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "Data")
WEAPONS = os.path.join(DATA, "Media", "Weapons")
CARS = os.path.join(DATA, "Media", "Cars")
STAR = os.path.join(DATA, "Media", "Interface", "Star.png")
# The race font: the face the game embeds as its medium font, at the game's 32 pixels.
RACE_FONT = "/usr/share/fonts/opentype/ferrite-core/FerriteCoreDX-Medium.otf"
FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SIZE = 32
STEP_MS = 1000.0 / 60  # one update step at 60 updates a second


def hexrgb(h):
    """(r, g, b) from 0 to 1 of a colour text: its last six hexadecimal digits."""
    h = h[-6:]
    return np.array([int(h[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.float64) / 255.0


def tuning():
    """The values of the tuning file, by key (numbers where they are numbers)."""
    out = {}
    with open(os.path.join(DATA, "Settings", "Engine.ini")) as fh:
        for line in fh:
            key, _, value = line.strip().partition("=")
            try:
                out[key] = float(value)
            except ValueError:
                out[key] = value
    return out


class Rng:
    """The game's two random draws."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def rand(self, a, b):
        return self.r.randint(min(a, b), max(a, b))

    def rnd(self, a, b):
        return a + self.r.random() * (b - a)


# ---------------------------------------------------------------- images


_images = {}
_turned = {}


def load(path):
    if path not in _images:
        _images[path] = Image.open(path).convert("RGBA")
    return _images[path]


def weapon(name):
    return load(os.path.join(WEAPONS, name))


def ship_image(n):
    return load(os.path.join(CARS, "Car_%d.png" % n))


_frames = {}


def frames(img, w, h):
    """The cells of an image cut into frames of w x h, row by row."""
    key = (id(img), w, h)
    if key not in _frames:
        _frames[key] = (img, [img.crop((x, y, x + w, y + h))
                              for y in range(0, img.height - h + 1, h)
                              for x in range(0, img.width - w + 1, w)])
    return _frames[key][1]


def light_of(img):
    a = np.asarray(img).astype(np.float64) / 255.0
    return a[:, :, :3] * a[:, :, 3:4]


def turned(img, rot, scale):
    """The image's light scaled and turned clockwise on the screen by rot degrees about its
    centre. Sprites are drawn over and over, so their results are kept; tiles are not."""
    rot %= 360
    key = (id(img), round(rot) % 360, round(scale, 2))
    if key in _turned:
        return _turned[key][1]
    out = img
    if scale != 1.0:
        out = out.resize((max(1, round(img.width * scale)), max(1, round(img.height * scale))),
                         Image.LANCZOS)
    if rot % 90 == 0:
        for _ in range(int(rot) // 90):
            out = out.transpose(Image.Transpose.ROTATE_270)
    else:
        out = out.rotate(-rot, resample=Image.BICUBIC, expand=True)
    light = light_of(out)
    if img.width * img.height <= 128 * 128:
        _turned[key] = (img, light)  # holding the image keeps its id from being reused
    return light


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


def draw(canvas, img, x, y, rot=0.0, scale=1.0, tint=(1, 1, 1), alpha=1.0, corner=False):
    """Draws an image with its handle at (x, y): at its centre, or with corner at its top-left
    corner, about which it then turns and scales. Alpha is clamped to 0..1 as the game does."""
    alpha = min(max(alpha, 0.0), 1.0)
    if alpha <= 0:
        return
    if corner:
        c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        hx, hy = img.width * scale / 2, img.height * scale / 2
        x, y = x + hx * c - hy * s, y + hx * s + hy * c
    add(canvas, turned(img, rot, scale), x, y, tint, alpha)


def rect(canvas, x, y, w, h, colour, alpha=1.0, blend="add"):
    H, W = canvas.shape[:2]
    x0, y0, x1, y1 = max(0, int(x)), max(0, int(y)), min(W, int(x + w)), min(H, int(y + h))
    if x1 <= x0 or y1 <= y0:
        return
    c = np.asarray(colour, dtype=np.float64)
    if blend == "add":
        canvas[y0:y1, x0:x1] += c * alpha
    else:
        canvas[y0:y1, x0:x1] = canvas[y0:y1, x0:x1] * (1 - alpha) + c * alpha


def to_image(canvas):
    return Image.fromarray((np.clip(canvas, 0, 1) * 255).astype(np.uint8), "RGB")


# ---------------------------------------------------------------- text


_fonts = {}


def font(scale):
    size = max(4, round(FONT_SIZE * scale))
    if size not in _fonts:
        path = RACE_FONT if os.path.isfile(RACE_FONT) else FALLBACK_FONT
        _fonts[size] = ImageFont.truetype(path, size)
    return _fonts[size]


def text_size(s):
    """Width and height of a text in the race font at scale 1."""
    f = font(1.0)
    ascent, descent = f.getmetrics()
    return int(math.ceil(f.getlength(s))), ascent + descent


def text(canvas, s, x, y, h_align=0, v_align=0, scale=1.0, colour=(1, 1, 1), alpha=1.0,
         blend="add"):
    """Draws a text as the game does: aligned by the text's size at scale 1 (halved in whole
    pixels), then drawn with its top-left corner at the point, at the scale."""
    w, h = text_size(s)
    if h_align == 1:
        x -= (w // 2) * scale
    elif h_align == 2:
        x -= w * scale
    if v_align == 1:
        y -= (h // 2) * scale
    elif v_align == 2:
        y -= h * scale
    f = font(scale)
    ascent, descent = f.getmetrics()
    mask = Image.new("L", (int(f.getlength(s)) + 4, ascent + descent + 4), 0)
    ImageDraw.Draw(mask).text((0, 0), s, font=f, fill=255)
    m = np.asarray(mask).astype(np.float64)[:, :, None] / 255.0 * min(max(alpha, 0.0), 1.0)
    H, W = canvas.shape[:2]
    x0, y0 = int(round(x)), int(round(y))
    sx0, sy0 = max(0, -x0), max(0, -y0)
    dx0, dy0, dx1, dy1 = max(0, x0), max(0, y0), min(W, x0 + m.shape[1]), min(H, y0 + m.shape[0])
    if dx1 <= dx0 or dy1 <= dy0:
        return
    m = m[sy0:sy0 + dy1 - dy0, sx0:sx0 + dx1 - dx0]
    c = np.asarray(colour, dtype=np.float64)[None, None, :]
    if blend == "add":
        canvas[dy0:dy1, dx0:dx1] += m * c
    else:
        canvas[dy0:dy1, dx0:dx1] = canvas[dy0:dy1, dx0:dx1] * (1 - m) + m * c


def lap_time(ms, short=False):
    """The game's lap-time text."""
    if ms < 1:
        return "--:--:--"
    m, s, r = ms // 60000, (ms % 60000) // 1000, ms % 1000
    return "%02d:%02d:%03d" % (m, s, r) if not short else "%02d:%s" % (s, ("%03d" % r)[:2])


def place(n):
    return {1: "1st", 2: "2nd", 3: "3rd"}.get(n, "%dth" % n)


# ---------------------------------------------------------------- star field


class StarField:
    """Eight layers of stars, far and faint to near and bright, each moving with the scroll
    offset by its depth."""

    def __init__(self, w, h, per_layer, rng):
        self.w, self.h = w, h
        self.stars = []
        for i in range(1, 9):
            for _ in range(per_layer):
                x, y = rng.rnd(0, w), rng.rnd(0, h)
                self.stars.append((x, y, rng.rnd(8 * i - 4, 8 * i + 4), 32 * i - 1))

    def draw(self, canvas, scroll_x, scroll_y, factor):
        img = load(STAR)
        ox = abs(10000 + scroll_x * factor)
        oy = abs(10000 + scroll_y * factor)
        W, H = self.w, self.h
        for x, y, z, intensity in self.stars:
            px = W - abs(math.fmod(ox * z + x, W))
            py = H - abs(math.fmod(oy * z + y, H))
            alpha, d = intensity / 255.0, intensity / 512.0
            if d <= 0.25:
                ix, iy = int(px), int(py)
                if 0 <= ix < canvas.shape[1] and 0 <= iy < canvas.shape[0]:
                    canvas[iy, ix] += int(intensity) / 255.0 * alpha
            else:
                draw(canvas, img, px, py, 0, d, alpha=alpha)


# ---------------------------------------------------------------- particles

FLARE, SPARK, BIT, RING = 1, 2, 4, 8


class Particles:
    """The particle list with the game's emitters, decay and drawing."""

    def __init__(self, rng, limit=2000):
        self.rng, self.limit = rng, limit
        self.list = []
        self.clock = 0.0

    def create(self, x, y, direction, speed, alpha, scale, rgb, typ, im=0):
        if len(self.list) > self.limit:
            return
        a = math.radians(direction)
        self.list.append(dict(typ=typ, x=float(int(x)), y=float(int(y)),
                              xv=math.cos(a) * speed, yv=math.sin(a) * speed, a=alpha,
                              scale=scale, rgb=rgb, im=im, birth=self.clock))

    def colour(self, text, random_if_empty=False):
        if random_if_empty and text == "":
            return np.array([self.rng.rand(1, 255) for _ in range(3)]) / 255.0
        return hexrgb(text) if len(text) >= 6 else np.zeros(3)

    def explosion(self, x, y, colour, kind, size):
        rgb, R = self.colour(colour), self.rng
        for _ in range(80 if kind == SPARK else 40):
            self.create(x, y, R.rand(1, 360), R.rnd(6, 16), R.rnd(1, 1.5), R.rnd(1.5, 3) * size,
                        rgb, kind)

    def ring(self, x, y, alpha):
        self.create(x, y, 0, 0, alpha, 0.25, np.ones(3), RING)

    def collision(self, x, y, direction, colour):
        rgb, R = self.colour(colour), self.rng
        heading = direction
        for _ in range(R.rand(5, 10)):
            heading += R.rand(-90, 90)
            self.create(x, y, heading, R.rnd(3, 5), 1, 1, rgb, BIT, R.rand(0, 3))

    def smoke(self, x, y, colour, direction, speed, alpha):
        rgb = self.colour(colour, random_if_empty=True)
        self.create(x, y, direction, speed, alpha, self.rng.rnd(1, 2), rgb, FLARE)

    def update(self):
        """One update step of every particle."""
        self.clock += STEP_MS
        keep = []
        for p in self.list:
            p["x"] += p["xv"]
            p["y"] += p["yv"]
            t, old = p["typ"], self.clock > p["birth"] + 1000
            if t in (FLARE, SPARK, BIT):
                p["xv"] *= 0.97
                p["yv"] *= 0.97
            p["a"] *= {FLARE: 0.96, SPARK: 0.94, BIT: 0.95 if old else 1.0, RING: 0.94}[t]
            if t == RING:
                p["scale"] *= 1.1
                if old:
                    p["a"] *= 0.95
            if p["a"] >= 0.1:
                keep.append(p)
        self.list = keep

    def draw(self, canvas, ox, oy, zoom):
        images = {FLARE: weapon("Flare.png"), SPARK: weapon("Spark.png"),
                  RING: weapon("Shield.png")}
        bits = frames(weapon("Bits.png"), 4, 4)
        for p in self.list:
            rot = math.degrees(math.atan2(p["yv"], p["xv"]))
            sx, sy = ox + p["x"] * zoom, oy + p["y"] * zoom
            if p["typ"] == BIT:
                draw(canvas, bits[p["im"]], sx, sy, rot, zoom * p["scale"], p["rgb"], p["a"],
                     corner=True)
            else:
                draw(canvas, images[p["typ"]], sx, sy, rot, zoom * p["scale"], p["rgb"], p["a"])


# ---------------------------------------------------------------- shots and ships


class Shot:
    """A projectile: plasma, laser, mine, missile, cannon or bomb, in its firer's colour."""

    IMAGES = {"plasma": "Plasma.png", "laser": "Laser.png", "mine": "Mine.png",
              "missile": "Missile.png", "cannon": "Cannon.png", "bomb": "Bomb.png"}

    def __init__(self, kind, x, y, direction, speed, colour, target=None, turn=4.0):
        self.kind, self.x, self.y, self.direction, self.speed = kind, x, y, direction, speed
        self.colour, self.target, self.turn = colour, target, turn
        self.live = True

    def update(self, particles):
        """One update step: turn, move and leave a smoke puff behind (no hits here)."""
        if self.kind == "mine":
            self.direction += 1
        elif self.kind == "bomb":
            self.direction -= 1
            return
        elif self.kind == "missile" and self.target is not None:
            tx, ty = self.target()
            want = math.degrees(math.atan2(ty - self.y, tx - self.x))
            d = (want - self.direction + 180) % 360 - 180
            if abs(d) < 45:
                self.direction += self.turn if d >= 0 else -self.turn
        a = math.radians(self.direction)
        self.x += self.speed * math.cos(a)
        self.y += self.speed * math.sin(a)
        if self.kind in ("plasma", "missile"):
            dist, slow = (16, 0.75) if self.kind == "plasma" else (32, 0.85)
            back = math.radians(self.direction + 180)
            particles.smoke(int(self.x + dist * math.cos(back)),
                            int(self.y + dist * math.sin(back)), self.colour, self.direction,
                            self.speed * slow, 1.0)

    def draw(self, canvas, ox, oy, zoom):
        if self.live:
            draw(canvas, weapon(self.IMAGES[self.kind]), ox + self.x * zoom, oy + self.y * zoom,
                 self.direction, zoom, hexrgb(self.colour))


class Ship:
    """A ship moving along a path (a function of the step number giving x, y and heading),
    with its motion-blur ghosts and its rings."""

    def __init__(self, n, colour, path, speed, boost=0.0, player=False, flash=0.0,
                 weapon_shield=0.0, damage=0.0):
        self.n, self.colour, self.path, self.speed, self.boost = n, colour, path, speed, boost
        self.player, self.flash, self.weapon_shield, self.damage = (player, flash,
                                                                    weapon_shield, damage)
        self.step = 0
        self.x, self.y, self.direction = path(0)
        self.ghosts = []

    def update(self, topspeed=10.0):
        """One update step: on along the path, a new ghost when fast, every ghost fading."""
        self.step += 1
        self.x, self.y, self.direction = self.path(self.step)
        if self.speed > topspeed * 0.5 and self.damage < 100:
            f = 0.2 + self.boost / 100 if self.boost > 0 else 0.2
            self.ghosts.append([int(self.x), int(self.y), self.speed / topspeed * f,
                                self.direction, 1.0])
        for g in self.ghosts:
            g[2] *= 0.85
            g[4] *= 0.9
        self.ghosts = [g for g in self.ghosts if g[2] >= 0.05 and g[4] >= 0.1]

    def draw(self, canvas, ox, oy, zoom, rng):
        if self.damage >= 100:
            return
        px, py = ox + self.x * zoom, oy + self.y * zoom
        draw(canvas, ship_image(self.n), px, py, self.direction, zoom)
        ring = weapon("Shield.png")
        if self.weapon_shield > 0:
            tint = np.array([rng.rand(1, 255) for _ in range(3)]) / 255.0
            draw(canvas, ring, px, py, self.direction, zoom * 1.2, tint, self.weapon_shield)
        elif self.flash > 0:
            draw(canvas, ring, px, py, self.direction, zoom, hexrgb(self.colour), self.flash)

    def draw_ghosts(self, canvas, ox, oy, zoom):
        for x, y, a, r, s in self.ghosts:
            draw(canvas, ship_image(self.n), int(ox + x * zoom), int(oy + y * zoom), r, s * zoom,
                 alpha=a)


def straight(x1, y1, heading, speed, steps):
    """A path that ends at (x1, y1) after the given steps along a fixed heading."""
    a = math.radians(heading)

    def at(k):
        back = (steps - k) * speed
        return x1 - back * math.cos(a), y1 - back * math.sin(a), heading
    return at


def bend(cx, cy, r, angle1, speed, steps, clockwise=True):
    """A path round (cx, cy) at radius r that ends at the given angle after the given steps."""
    sign = 1 if clockwise else -1

    def at(k):
        ang = angle1 - sign * math.degrees((steps - k) * speed / r)
        a = math.radians(ang)
        return cx + r * math.cos(a), cy + r * math.sin(a), ang + sign * 90
    return at


# ---------------------------------------------------------------- the player's display


def race_display(canvas, player, order, lap, laps, lap_ms, record_ms, icon, race_type=1):
    """The head-up display of the player's ship: lap counter, lap time and record at the upper
    right, the weapon slot with the damage meter at the top centre, the position ladder down the
    right edge."""
    H, W = canvas.shape[:2]
    cx = W // 2
    if laps < 99:
        text(canvas, "Lap %d / %d" % (lap, laps), W - 225, 10)
    text(canvas, lap_time(lap_ms), W - 225, 42)
    text(canvas, lap_time(record_ms), W - 225, 74, colour=(0, 150 / 255, 0))
    tint = hexrgb(player.colour)
    if icon:
        draw(canvas, weapon(icon), cx, 50, tint=tint)
    draw(canvas, weapon("Container.png"), cx, 50, tint=tint)
    if race_type != 3:
        red = (1.0, 0.0, 0.0)
        draw(canvas, weapon("DamageMeter.png"), cx - 32, 69, tint=red, corner=True)
        rect(canvas, cx - 25, 82, int(player.damage / 2), 6, red)
    for row, ship in enumerate(order):
        y = 124 + 25 * row
        alpha = 1.0 if ship.damage < 100 else 0.25
        draw(canvas, ship_image(ship.n), W - 32, y, 0, 0.75, alpha=alpha)
        if ship.player:
            draw(canvas, weapon("Shield.png"), W - 32, y, 0, 0.75, alpha=alpha)
            s = place(row + 1)
            text(canvas, s, W - 54 - text_size(s)[0], y, 0, 1)


def start_banner(canvas, track_name, music, race_number=None, fade=20.0):
    """The banner over the grid: a green band with the track's name and the music's title."""
    H, W = canvas.shape[:2]
    rect(canvas, 0, H - 130, W, 100, (0, 192 / 255, 0), 0.5 * fade if fade <= 1 else 0.5,
         blend="mix")
    if race_number is not None:
        text(canvas, "Race %d" % race_number, W // 2, H - 110, 1, 1, 0.4, alpha=fade,
             blend="mix")
    text(canvas, track_name, W // 2, H - 80, 1, 1, 1.0, alpha=fade, blend="mix")
    text(canvas, "Music : " + music, W // 2, H - 50, 1, 1, 0.4, alpha=fade, blend="mix")


def message(canvas, s, x, y, scale, duration, shown, blend="add"):
    """A screen message shown for `shown` of its `duration` ms: fading in over its first
    quarter, out over its last, growing as it shows."""
    d = max(1, duration // 100)
    alpha = 1.0
    if shown < 25 * d:
        alpha = shown / d / 25
    if shown > 75 * d:
        alpha = (duration - shown) / d / 25
    text(canvas, s, x, y, 1, 1, scale + shown / d / 200, alpha=alpha, blend=blend)
