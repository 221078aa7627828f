#!/usr/bin/python3
"""Draws docs/contact_sheet.png: the race art as a race shows it, added onto black, and the
menus' pictures as the menus show them.

At the top a sample circuit put together from the tiles: the whole of it small, with the
mini-map, and race frames at zoom 1 and 0.6 over the star field and the background grid in the
track colour. Then two moments of a race with everything the game draws in them: the start with
its banner and countdown, and a fight into the first corner with shots, mines, a bomb going off,
a ship destroyed, motion blur and the head-up display. Below, every tile with its terrain pattern
and mini-map image, the objects, the twelve ships, and the weapon, effect and display images as
the game draws them. Last, the instructions picture over the star field and the result icons
and padlock in the menus' tables.

Run with /usr/bin/python3 tools/gen_contact_sheet.py after the other generators.
"""

import json
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import race_scene as rs
from race_scene import draw, hexrgb, load, weapon

ROOT = rs.ROOT
TILES = os.path.join(rs.DATA, "Media", "Tiles", "Track")
OBJECTS = os.path.join(rs.DATA, "Media", "Tiles", "Objects")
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
PLAYER = 1  # the ship the player drives in the race moments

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
# The placed objects: (file, world x, world y, rotation).
PLACED = [("Obj_00_Boost.png", 9.0 * 256 + 60, 1 * 256 + 128, 0),
          ("Obj_01_Weapon.png", 7 * 256 + 96, 1 * 256 + 80, 0),
          ("Obj_01_Weapon.png", 7 * 256 + 96, 1 * 256 + 176, 0),
          ("Obj_02_Beacon.png", 6 * 256 + 40, 2 * 256 + 230, 0),
          ("Obj_05_Stand.png", 4 * 256 + 128, 0 * 256 + 216, 0),
          ("Obj_03_Chevrons.png", 10 * 256 + 230, 1 * 256 + 240, 90),
          ("Obj_04_Pylon.png", 2 * 256 + 200, 6 * 256 + 180, 0)]
# The corner after the start line: the centre of its arc, and the radius of its centre line.
CORNER = (9 * 256, 3 * 256, 384)

ENGINE = rs.tuning()


def glow_dot_profile(d, width):
    """The embedded glow dot's falloff, stretched over a line's width."""
    r = np.asarray(d) * 64.0 / width
    pts = [(0, 255), (1.6, 172), (2.5, 42), (3.5, 30), (10.5, 27), (22.5, 21), (31.5, 15),
           (45.5, 7), (56.5, 3), (63.5, 1), (70, 0)]
    xs, ys = zip(*pts)
    return np.interp(r, xs, ys) / 255.0


def star_field(canvas, seed, ox=0.0, oy=0.0):
    """The race's star field (at high detail) for a camera origin of (ox, oy)."""
    h, w = canvas.shape[:2]
    rs.StarField(w, h, int(ENGINE["numstars"]), rs.Rng(seed)).draw(canvas, ox, oy, -0.01)


def background_grid(canvas, colour, ox, oy):
    h, w = canvas.shape[:2]
    gx, gy = int(np.fmod(ox, 32)), int(np.fmod(oy, 32))
    xs = np.arange(w) + 0.5
    ys = np.arange(h) + 0.5
    dx = np.abs(((xs - gx) + 16) % 32 - 16)
    dy = np.abs(((ys - gy) + 16) % 32 - 16)
    v = np.maximum(glow_dot_profile(dx, 13)[None, :], glow_dot_profile(dy, 13)[:, None])
    canvas += v[:, :, None] * colour[None, None, :]


def draw_circuit(canvas, desc, colour, ox, oy, scale, race_type=1):
    ids = {t["file"]: t["id"] for t in desc["tiles"]}
    for name, col, row, rot in CIRCUIT:
        img = load(os.path.join(TILES, name))
        cx = ox + col * 256 * scale + img.width * scale / 2
        cy = oy + row * 256 * scale + img.height * scale / 2
        tint = hexrgb("00FF00") if ids[name] == PIT_TILE else colour
        if ids[name] == PIT_TILE and race_type in (3, 4):
            tint = hexrgb("808080")
        draw(canvas, img, cx, cy, rot, scale, tint)


def draw_objects(canvas, ox, oy, scale, resting=()):
    """The placed objects; those listed in resting (pads just taken) are drawn faint."""
    for i, (name, x, y, rot) in enumerate(PLACED):
        draw(canvas, load(os.path.join(OBJECTS, name)), ox + x * scale, oy + y * scale, rot,
             scale, alpha=0.5 if i in resting else 1.0)


def grid_ship(pos):
    return ((pos * 5) % 12) + 1  # any order will do


def ships_on_grid():
    """(grid position, world x, y, heading) of every ship."""
    out = []
    for name, col, row, rot in CIRCUIT:
        if name in GRID_TILES:
            for k, (sx, sy) in enumerate(SLOTS):
                out.append((GRID_TILES[name] + k, col * 256 + sx, row * 256 + sy, rot))
    return out


def draw_ships(canvas, ox, oy, scale):
    for pos, x, y, rot in ships_on_grid():
        draw(canvas, rs.ship_image(grid_ship(pos)), ox + x * scale, oy + y * scale, rot, scale)


def draw_minimap(canvas, ox, oy, alpha, ships=None):
    """The mini-map: the tiles' mini images, then a dot for every ship (the player's in a ring
    of its colour, a destroyed ship's faint). ships: (number, x, y, heading, destroyed)."""
    for name, col, row, rot in CIRCUIT:
        img = load(os.path.join(TILES, "Mini" + name))
        draw(canvas, img, ox + col * 16 + img.width // 2, oy + row * 16 + img.height // 2, rot,
             alpha=alpha)
    if ships is None:
        ships = [(grid_ship(p), x, y, r, False) for p, x, y, r in ships_on_grid()]
    for n, x, y, rot, destroyed in ships:
        a = 0.25 if destroyed else 1.0
        mx, my = x / 16 + ox, y / 16 + oy
        if n == PLAYER:
            draw(canvas, weapon("Shield.png"), mx, my, 0, 0.3, hexrgb(TEAM[n - 1]), a)
        draw(canvas, rs.ship_image(n), mx, my, rot, 0.4, alpha=a)


def frame(w, h, colour, desc, centre, scale, seed, ships=True, resting=()):
    canvas = np.zeros((h, w, 3))
    ox, oy = w // 2 - centre[0] * scale, h // 2 - centre[1] * scale
    star_field(canvas, seed, ox, oy)
    background_grid(canvas, colour, ox, oy)
    draw_circuit(canvas, desc, colour, ox, oy, scale)
    draw_objects(canvas, ox, oy, scale, resting)
    if ships:
        draw_ships(canvas, ox, oy, scale)
    return canvas, ox, oy


# ---------------------------------------------------------------- two moments of a race


def grid_moment(desc):
    """Four seconds after the grid first shows: the banner, the countdown's "2", the player's
    ship ringed in its colour, and the display before the start."""
    canvas, ox, oy = frame(800, 600, hexrgb(TRACK_COLOURS[2]), desc, (4 * 256 + 128, 1 * 256 + 230),
                           1.0, 5)
    for pos, x, y, rot in ships_on_grid():
        if grid_ship(pos) == PLAYER:
            draw(canvas, weapon("Shield.png"), ox + x, oy + y, rot, 1.0, hexrgb(TEAM[PLAYER - 1]))
    draw_minimap(canvas, 10, 10, 0.2)
    order = [rs.Ship(grid_ship(p), TEAM[grid_ship(p) - 1], lambda k: (0, 0, 0), 0,
                     player=grid_ship(p) == PLAYER) for p in range(1, 13)]
    player = next(s for s in order if s.player)
    rs.race_display(canvas, player, order, 0, 5, 0, 47815, None)
    rs.start_banner(canvas, "Vedo", "Night Circuit : The Velquor team")
    rs.message(canvas, "2", 400, 200, 2.0, 750, 300, blend="mix")
    return canvas


def corner_moment(desc):
    """A second of racing into the first corner, drawn at its last step: the player fourth and
    boosting with a triple laser in hand, a missile closing on it, cannon shells and plasma bolts
    in flight, mines laid at the corner, a shielded ship, a bomb's blast and a wreck."""
    steps = 60
    cx, cy, r = CORNER
    topspeed = ENGINE["topspeed_standard"]
    rng = rs.Rng(8)
    fx = rs.Particles(rng, int(ENGINE["maxparticles"]))

    def ship(n, path, speed, **kw):
        return rs.Ship(n, TEAM[n - 1], path, speed, player=n == PLAYER, **kw)

    ships = {
        2: ship(2, rs.bend(cx, cy, 400, -26, 10.0, steps), 10.0),
        3: ship(3, rs.bend(cx, cy, 345, -44, 9.8, steps), 9.8, weapon_shield=30.0),
        9: ship(9, rs.bend(cx, cy, 440, -71, 9.6, steps), 9.6),
        1: ship(1, rs.straight(2200, 412, 0, 11.0, steps), 11.0, boost=80, damage=35),
        8: ship(8, rs.straight(2075, 446, -1, 10.0, steps), 10.0),
        11: ship(11, rs.straight(1990, 332, 1, 10.0, steps), 10.0),
        6: ship(6, rs.straight(1958, 452, -2, 9.8, steps), 9.8),
        7: ship(7, rs.straight(1905, 378, 0, 10.0, steps), 10.0),
        4: ship(4, rs.straight(1690, 350, 0, 10.0, steps), 10.0),
        5: ship(5, rs.straight(1600, 430, 0, 10.0, steps), 10.0),
        12: ship(12, rs.straight(1480, 390, 0, 10.0, steps), 10.0),
        10: ship(10, rs.straight(2302, 462, 0, 0.0, steps), 0.0, damage=100),
    }
    order = [ships[n] for n in (2, 3, 9, 1, 8, 11, 6, 7, 4, 5, 12, 10)]
    reach = {"plasma": 32, "laser": 24, "mine": 24, "missile": 24, "cannon": 24}
    shots = [(None, rs.Shot("mine", 2372, 438, 30, ENGINE["weaponspeed_mine"], TEAM[1])),
             (None, rs.Shot("mine", 2402, 456, 45, ENGINE["weaponspeed_mine"], TEAM[1]))]

    def fire(n, kind, heading_offset=0.0, target=None):
        s = ships[n]
        shot = rs.Shot(kind, s.x, s.y, s.direction + heading_offset,
                       ENGINE["weaponspeed_" + kind], s.colour, target,
                       ENGINE["weaponturn_missile"])
        shots.append((n, shot))

    wreck = ships[10]
    for k in range(1, steps + 1):
        for s in ships.values():
            s.update(topspeed)
            if s.weapon_shield > 0:
                d = rng.rand(-25, 25)
                a = math.radians(s.direction - 180 + d)
                fx.smoke(int(s.x + 32 * math.cos(a)), int(s.y + 32 * math.sin(a)), "", s.direction,
                         s.speed, 1)
        if k >= 41:  # the wreck burns
            d = rng.rand(-15, 15)
            a = math.radians(wreck.direction - 180 + d)
            fx.smoke(int(wreck.x + 16 * math.cos(a)), int(wreck.y + 16 * math.sin(a)),
                     wreck.colour, rng.rand(1, 360), rng.rnd(2, 3), 1)
        if k == 40:  # Octo is destroyed
            fx.ring(int(wreck.x), int(wreck.y), 5)
            fx.explosion(int(wreck.x), int(wreck.y), wreck.colour, rs.SPARK, 1.5)
        if k == 47:  # the bomb Krait dropped a second ago goes off
            bx, by = 2424, 372
            fx.explosion(bx, by, TEAM[8], rs.FLARE, 1.0)
            fx.explosion(bx, by, TEAM[8], rs.SPARK, 1.0)
            fx.ring(bx, by, 1.0)
        if k in (30, 36, 42, 48, 54, 60):
            fire(11, "cannon")
        if k == 40:
            for off in (0, -6, 6):
                fire(6, "plasma", off)
        if k == 50:
            fire(8, "missile", 0, lambda: (ships[1].x, ships[1].y))
        if k == 52:
            fire(7, "laser")
        for firer, shot in shots:
            if not shot.live:
                continue
            shot.update(fx)
            if shot.kind == "bomb":
                continue
            for s in order:
                if s.n == firer or s.damage >= 100:
                    continue
                if math.hypot(s.x - shot.x, s.y - shot.y) < reach[shot.kind]:
                    fx.collision(int(s.x), int(s.y), s.direction, s.colour)
                    s.flash = 1.0
                    shot.live = False
                    kind = {"plasma": rs.FLARE, "mine": rs.FLARE}.get(shot.kind, rs.SPARK)
                    fx.explosion(int(shot.x), int(shot.y), shot.colour, kind, 1.0)
                    if shot.kind == "missile":
                        fx.explosion(int(shot.x), int(shot.y), shot.colour, rs.FLARE, 1.0)
                    break
        for s in ships.values():
            s.flash = max(0.0, s.flash - 0.025)
        fx.update()

    canvas, ox, oy = frame(800, 600, hexrgb(TRACK_COLOURS[5]), desc, (2330, 440), 1.0, 9,
                           ships=False, resting=(0,))
    fx.draw(canvas, ox, oy, 1.0)
    for s in order:
        s.draw(canvas, ox, oy, 1.0, rng)
    for s in order:
        s.draw_ghosts(canvas, ox, oy, 1.0)
    for _, shot in shots:
        shot.draw(canvas, ox, oy, 1.0)
    draw_minimap(canvas, 10, 10, 0.2,
                 [(s.n, s.x, s.y, s.direction, s.damage >= 100) for s in order])
    rs.race_display(canvas, ships[PLAYER], order, 3, 5, 37482, 52906, "Laser3.png")
    rs.message(canvas, "Laser x 3", 400, 500, 0.75, 1500, 620)
    return canvas


# ---------------------------------------------------------------- the weapon set as drawn


def sheet_cell(w, h):
    return np.zeros((h, w, 3))


def weapons_section(parts, labels, y, small, head):
    """The weapon, effect and display images, each as the game draws it."""
    labels.append((24, y, "Projectiles as fired, x3 and at zoom 1, in four team colours; mines "
                   "and bombs spin as they wait", head))
    y += 36
    kinds = [("Plasma.png", "plasma bolt"), ("Laser.png", "laser bolt"), ("Mine.png", "mine"),
             ("Missile.png", "missile"), ("Cannon.png", "cannon shell"), ("Bomb.png", "bomb")]
    tints = [1, 2, 9, 6]
    for i, (name, what) in enumerate(kinds):
        x = 24 + i * 312
        labels.append((x, y, "%s  (%s)" % (name, what), small))
        for j, n in enumerate(tints):
            c = sheet_cell(150, 84)
            img = weapon(name)
            spin = -20 * j if name in ("Mine.png", "Bomb.png") else 0
            draw(c, img, 54, 42, spin, 3.0, hexrgb(TEAM[n - 1]))
            draw(c, img, 126, 42, spin, 1.0, hexrgb(TEAM[n - 1]))
            parts.append((c, x + (j % 2) * 152, y + 20 + (j // 2) * 86))
    y += 20 + 2 * 86 + 24

    labels.append((24, y, "The weapon slot in the player's colour, x2, with every weapon a ship "
                   "can hold; the damage meter in red, x2", head))
    y += 36
    icons = [(None, "none"), ("Plasma.png", "1 plasma"), ("Plasma3.png", "2 plasma x 3"),
             ("Laser.png", "3 laser"), ("Laser3.png", "4 laser x 3"), ("Mine.png", "5 mines"),
             ("Missile.png", "6 missile"), ("Turbo.png", "7 turbo"), ("Cannon.png", "8 cannon"),
             ("WeaponShield.png", "9 shield"), ("Bomb.png", "10 bomb")]
    tint = hexrgb(TEAM[PLAYER - 1])
    for i, (icon, what) in enumerate(icons):
        c = sheet_cell(132, 84)
        if icon:
            draw(c, weapon(icon), 66, 42, 0, 2.0, tint)
        draw(c, weapon("Container.png"), 66, 42, 0, 2.0, tint)
        parts.append((c, 24 + i * 140, y))
        labels.append((24 + i * 140, y + 86, what, small))
    y += 112
    for i, damage in enumerate((0, 30, 65, 100)):
        c = sheet_cell(148, 60)
        draw(c, weapon("DamageMeter.png"), 10, 6, 0, 2.0, (1, 0, 0), corner=True)
        rs.rect(c, 10 + 14, 6 + 26, int(damage / 2) * 2, 12, (1, 0, 0))
        parts.append((c, 24 + i * 160, y))
        labels.append((24 + i * 160, y + 62, "damage %d" % damage, small))

    # Shield rings beside the meters.
    x0 = 24 + 4 * 160 + 24
    labels.append((x0, y - 6, "Rings, x2: hit flash in the team colour, weapon shield (x1.2, a new "
                   "random colour every frame), ladder and mini-map markers", small))
    rng = rs.Rng(4)
    for i, n in enumerate((1, 2, 3, 9)):
        for j, shielded in enumerate((False, True)):
            c = sheet_cell(150, 150)
            draw(c, rs.ship_image(n), 75, 75, -30, 2.0)
            tint = (np.array([rng.rand(1, 255) for _ in range(3)]) / 255.0 if shielded
                    else hexrgb(TEAM[n - 1]))
            draw(c, weapon("Shield.png"), 75, 75, -30, 2.4 if shielded else 2.0, tint)
            parts.append((c, x0 + (i * 2 + j) * 124 - j * 2, y + 12))
    c = sheet_cell(100, 150)
    draw(c, rs.ship_image(1), 50, 40, 0, 1.5)
    draw(c, weapon("Shield.png"), 50, 40, 0, 1.5)
    draw(c, weapon("Shield.png"), 50, 110, 0, 0.6, hexrgb(TEAM[0]))
    draw(c, rs.ship_image(1), 50, 110, 0, 0.8)
    parts.append((c, x0 + 8 * 124, y + 12))
    y += 180

    labels.append((24, y, "Particles: Flare, Spark x4, the four debris frames of Bits x8; bursts "
                   "as the game makes them, at zoom 1, some steps after they began", head))
    y += 36
    c = sheet_cell(112, 112)
    draw(c, weapon("Flare.png"), 56, 56, 0, 4.0)
    parts.append((c, 24, y))
    c = sheet_cell(112, 112)
    draw(c, weapon("Spark.png"), 56, 56, 0, 4.0)
    parts.append((c, 24 + 120, y))
    c = sheet_cell(160, 112)
    for k, bit in enumerate(rs.frames(weapon("Bits.png"), 4, 4)):
        draw(c, bit, 8 + k * 38, 40, 0, 8.0, corner=True)
    parts.append((c, 24 + 240, y))
    labels.append((24, y + 114, "Flare.png   Spark.png   Bits.png, frames 0 to 3", small))
    bursts = [
        ("plasma bolt or mine ends:\n40 flares", 8,
         lambda p: p.explosion(130, 130, TEAM[5], rs.FLARE, 1.0)),
        ("laser, cannon, missile:\n80 sparks", 8,
         lambda p: p.explosion(130, 130, TEAM[1], rs.SPARK, 1.0)),
        ("missile on a ship:\nflares and sparks", 10,
         lambda p: (p.explosion(130, 130, TEAM[7], rs.FLARE, 1.0),
                    p.explosion(130, 130, TEAM[7], rs.SPARK, 1.0))),
        ("bomb blast:\nflares, sparks and a ring", 12,
         lambda p: (p.explosion(130, 130, TEAM[8], rs.FLARE, 1.0),
                    p.explosion(130, 130, TEAM[8], rs.SPARK, 1.0), p.ring(130, 130, 1.0))),
        ("ship destroyed:\nring at 5, 80 sparks x1.5", 14,
         lambda p: (p.ring(130, 130, 5), p.explosion(130, 130, TEAM[9], rs.SPARK, 1.5))),
        ("hits: debris bits\nin the ship's colour", 10,
         lambda p: [p.collision(130, 130, a, TEAM[2]) for a in (0, 120, 240)]),
    ]
    for i, (what, steps, make) in enumerate(bursts):
        p = rs.Particles(rs.Rng(30 + i))
        make(p)
        for _ in range(steps):
            p.update()
        c = sheet_cell(260, 260)
        p.draw(c, 0, 0, 1.0)
        x = 24 + 440 + i * 242
        parts.append((c[20:240, 20:240], x, y))
        labels.append((x, y + 222, "%s, step %d" % (what, steps), small))
    y += 266

    labels.append((24, y, "Trails at zoom 1: plasma bolts and a homing missile with their smoke, "
                   "the weapon shield's smoke; a bomb's ring after 2 to 26 steps", head))
    y += 36
    trail = sheet_cell(900, 240)
    p = rs.Particles(rs.Rng(41))
    bolts = [rs.Shot("plasma", 40, 50, off, ENGINE["weaponspeed_plasma"], TEAM[5])
             for off in (0, -5, 5)]
    target = (860.0, 130.0)
    missile = rs.Shot("missile", 40, 120, -20, ENGINE["weaponspeed_missile"], TEAM[7],
                      lambda: target, ENGINE["weaponturn_missile"])
    shielded = rs.Ship(3, TEAM[2], rs.straight(520, 200, 0, 10.0, 44), 10.0, weapon_shield=30)
    rng = rs.Rng(42)
    for _ in range(44):
        for s in bolts + [missile]:
            s.update(p)
        shielded.update(ENGINE["topspeed_standard"])
        a = math.radians(shielded.direction - 180 + rng.rand(-25, 25))
        p.smoke(int(shielded.x + 32 * math.cos(a)), int(shielded.y + 32 * math.sin(a)), "",
                shielded.direction, shielded.speed, 1)
        p.update()
    p.draw(trail, 0, 0, 1.0)
    for s in bolts + [missile]:
        s.draw(trail, 0, 0, 1.0)
    shielded.draw(trail, 0, 0, 1.0, rng)
    shielded.draw_ghosts(trail, 0, 0, 1.0)
    parts.append((trail, 24, y))
    rings = sheet_cell(900, 240)
    for i, steps in enumerate((2, 8, 14, 20, 26)):
        p = rs.Particles(rs.Rng(50))
        p.ring(90 + i * 180, 120, 1.0)
        for _ in range(steps):
            p.update()
        p.draw(rings, 0, 0, 1.0)
    parts.append((rings, 24 + 948, y))
    y += 264

    labels.append((24, y, "The star field: eight layers, far grey points to near stars of "
                   "Star.png at 0.31 to 0.5; Star.png x4", head))
    y += 36
    field = sheet_cell(1600, 160)
    rs.StarField(1600, 160, int(ENGINE["numstars"]) // 2, rs.Rng(61)).draw(field, 0, 0, -0.01)
    parts.append((field, 24, y))
    c = sheet_cell(160, 160)
    draw(c, load(rs.STAR), 80, 80, 0, 4.0)
    parts.append((c, 24 + 1600 + 24, y))
    y += 184
    return y


# ---------------------------------------------------------------- the menus' pictures


def mix(canvas, img, x, y, clip=None):
    """Lays an RGBA picture over the canvas by its alpha, top-left corner at (x, y), as the menus
    draw; clip (x0, y0, x1, y1) cuts it to a cell."""
    H, W = canvas.shape[:2]
    x0, y0, x1, y1 = clip if clip else (0, 0, W, H)
    px = np.asarray(img.convert("RGBA")).astype(np.float64) / 255.0
    ax0, ay0 = max(x, x0, 0), max(y, y0, 0)
    ax1, ay1 = min(x + img.width, x1, W), min(y + img.height, y1, H)
    if ax1 <= ax0 or ay1 <= ay0:
        return
    part = px[ay0 - y:ay1 - y, ax0 - x:ax1 - x]
    a = part[:, :, 3:4]
    canvas[ay0:ay1, ax0:ax1] = canvas[ay0:ay1, ax0:ax1] * (1 - a) + part[:, :, :3] * a


def table_rows(canvas, x, y, widths, rows, item_h):
    """Rows of a menu table in the skin's panel colour: (x of each column's start, top of each
    row). Columns lie 3 pixels apart, rows item_h + 2."""
    colour = hexrgb(ENGINE["colpanel"])
    lefts, tops = [], []
    for r in range(rows):
        top = y + r * (item_h + 2)
        tops.append(top)
        cx = x
        for w in widths:
            rs.rect(canvas, cx, top, w, item_h, colour, float(ENGINE["panalpha"]), blend="mix")
            if r == 0:
                lefts.append(cx)
            cx += w + 3
    return lefts, tops


def interface_section(parts, labels, y, small, head):
    """The result icons and the padlock in the tournament and ship tables, and the instructions
    picture over the star field with the blinking prompt line."""
    labels.append((24, y, "Menu pictures, alpha-blended and untinted: the instructions picture "
                   "before a race, the tables' result icons and padlock", head))
    y += 36
    screen = np.zeros((600, 800, 3))
    rs.StarField(800, 600, int(ENGINE["numstars"]), rs.Rng(71)).draw(screen, 0, 0, -0.01)
    mix(screen, load(os.path.join(ROOT, "data", "Inc", "Instrucs.png")), 0, 0)
    rs.text(screen, "Press Shoot to continue (X)", 400, 560, 1, 1)
    parts.append((screen, 24, y))
    labels.append((24, y + 604, "Instrucs.png over the menus' star field at 800 x 600, with the "
                   "prompt line in its first half-second", small))

    interface = os.path.join(rs.DATA, "Media", "Interface")
    icon = {n: load(os.path.join(interface, n + ".png"))
            for n in ("Super", "Gold", "Silver", "Bronze", "PadLock")}
    text_colour = hexrgb(ENGINE["coltext"])
    item_h = 30
    # The tournament table: name, races, result; each icon hangs from the top of its row,
    # its handle 3 pixels right of the middle of the result column.
    table = np.zeros((6 * (item_h + 2) + 8, 336, 3))
    widths = (160, 60, 100)
    lefts, tops = table_rows(table, 4, 4, widths, 6, item_h)
    results = [("Opener", "Gold"), ("Infra", "Silver"), ("Gamma", "Bronze"), ("Super", "Super"),
               ("Ultra", "PadLock"), ("Open", None)]
    for (name, result), top in zip(results, tops):
        rs.text(table, name, lefts[0] + 6, top + 6, scale=0.5, colour=text_colour, blend="mix")
        rs.text(table, "4", lefts[1] + 24, top + 6, scale=0.5, colour=text_colour, blend="mix")
        if result:
            img = icon[result]
            cell = (lefts[2], top, lefts[2] + widths[2], top + item_h)
            mix(table, img, lefts[2] + 3 + widths[2] // 2 - img.width // 2, top, cell)
    # The ship table's icon column: ships hang from (0, 1), the padlock from (16, 0), both 2
    # pixels into a cell that starts 3 pixels before the column's content.
    ships = np.zeros((4 * (item_h + 2) + 8, 336, 3))
    lefts, tops = table_rows(ships, 4, 4, (200, 40, 40), 4, item_h)
    for (n, locked), top in zip(((1, False), (2, False), (4, True), (5, True)), tops):
        content = lefts[0] + 5
        cell = (lefts[0], top, lefts[0] + 200, top + item_h)
        image_y = top + item_h // 2 - 12  # as laid out with the ship icon there
        if locked:
            mix(ships, icon["PadLock"], content - 16, image_y, cell)
        else:
            mix(ships, rs.ship_image(n), content, image_y - 1, cell)
        rs.text(ships, NAMES[n - 1], content + 35, top + 6, scale=0.5, colour=text_colour,
                blend="mix")
    x = 24 + 824
    parts.append((table, x, y))
    labels.append((x, y + table.shape[0] + 2, "tournament table, x1: Gold, Silver, Bronze, "
                   "Super, PadLock, no result", small))
    parts.append((ships, x + 360, y))
    labels.append((x + 360, y + ships.shape[0] + 2, "ship table, x1: the padlock cut at the "
                   "cell's edge", small))
    yy = y + table.shape[0] + 30
    big = crop_zoom(table, 0, 0, table.shape[1], table.shape[0], 2)
    parts.append((big, x, yy))
    labels.append((x, yy + big.shape[0] + 2, "tournament table, x2", small))
    return y + 660


# ---------------------------------------------------------------- the sheet


def crop_zoom(canvas, x0, y0, x1, y1, k):
    """A part of a frame, enlarged k times."""
    part = rs.to_image(canvas[y0:y1, x0:x1])
    part = part.resize((round(part.width * k), round(part.height * k)), Image.LANCZOS)
    return np.asarray(part).astype(np.float64) / 255.0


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
    star_field(over, 3)
    draw_circuit(over, desc, cyan, 20, 20, 0.25)
    draw_ships(over, 20, 20, 0.25)
    draw_minimap(over, over.shape[1] // 2 - CIRCUIT_W * 8, 20 + 64 * 3 + 16, 0.75)
    parts.append((over, 24, y))
    labels.append((24, y + over.shape[0] + 4,
                   "Sample circuit, zoom 0.25, track colour 5, with its mini-map inside", font))
    race, _, _ = frame(800, 600, hexrgb(TRACK_COLOURS[2]), desc, (4 * 256 + 128, 1 * 256 + 230),
                       1.0, 5)
    draw_minimap(race, 10, 10, 0.2)
    parts.append((race, 24 + over.shape[1] + 24, y))
    labels.append((24 + over.shape[1] + 24, y + 604,
                   "800 x 600 at zoom 1, track colour 3: grid, pit lane, pads", font))
    race2, _, _ = frame(1920 - over.shape[1] - 800 - 96, 600, hexrgb(TRACK_COLOURS[0]), desc,
                        (9 * 256 + 200, 3 * 256), 0.6, 7)
    parts.append((race2, 24 + over.shape[1] + 24 + 824, y))
    labels.append((24 + over.shape[1] + 848, y + 604, "zoom 0.6, track colour 1", font))
    y += max(over.shape[0], 600) + 36
    wide, _, _ = frame(1872, 1053, hexrgb(TRACK_COLOURS[6]), desc, (7 * 256 + 100, 2 * 256 + 100),
                       1.0, 11)
    draw_minimap(wide, 10, 10, 0.2)
    parts.append((wide, 24, y))
    labels.append((24, y + wide.shape[0] + 4, "1920 x 1080 at zoom 1 (cropped to the sheet), "
                   "track colour 7: grid, pit exit, start line, corner", font))
    y += wide.shape[0] + 40

    # Two moments of a race, with close-ups of the display.
    labels.append((24, y, "A race at 800 x 600: the start, and the fight into the first corner",
                   head))
    y += 36
    start = grid_moment(desc)
    corner = corner_moment(desc)
    parts.append((start, 24, y))
    labels.append((24, y + 604, "The grid: banner, countdown, the player's ring, the display "
                   "before the start", font))
    parts.append((corner, 24 + 824, y))
    labels.append((24 + 824, y + 604, "Lap 3: missile, cannon, plasma, laser, mines, a bomb's "
                   "blast, a wreck, a shielded ship, boost", font))
    x = 24 + 1648
    slot = crop_zoom(corner, 400 - 56, 26, 400 + 56, 100, 2)
    parts.append((slot, x, y))
    labels.append((x, y + slot.shape[0] + 2, "weapon slot and damage meter, x2", small))
    ladder = crop_zoom(corner, 800 - 140, 110, 800, 250, 1.75)
    parts.append((ladder, x, y + slot.shape[0] + 24))
    labels.append((x, y + slot.shape[0] + 24 + ladder.shape[0] + 2, "position ladder, x1.75",
                   small))
    y += 640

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
        colour = hexrgb("00FF00") if t["id"] == PIT_TILE else hexrgb(TRACK_COLOURS[i % 8])
        tile_c = np.zeros((256, 256, 3))
        draw(tile_c, img, 128, 128, 0, 1.0 / n, colour)
        pat = Image.open(os.path.join(TILES, "Pat" + t["file"])).convert("RGB")
        pat = pat.resize((128, 128), Image.NEAREST)
        mini = load(os.path.join(TILES, "Mini" + t["file"]))
        k = 128 // mini.width
        mini = mini.resize((mini.width * k, mini.height * k), Image.NEAREST)
        mini_c = np.zeros((128, 128, 3))
        draw(mini_c, mini, 64, 64)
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
        draw(c, img, c.shape[1] / 2, c.shape[0] / 2, 0, 2.0)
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
        img = rs.ship_image(n)
        for k, (tint, sc) in enumerate(((hexrgb(TEAM[n - 1]), 3.0), ((1, 1, 1), 3.0),
                                        (hexrgb(TEAM[n - 1]), 1.0))):
            c = np.zeros((int(img.height * sc), int(img.width * sc), 3))
            draw(c, img, c.shape[1] / 2, c.shape[0] / 2, 0, sc, tint)
            parts.append((c, x + k * 106, yy + 20 + (24 if sc == 1.0 else 0)))
        labels.append((x, yy, "%d %s  #%s" % (n, NAMES[n - 1], TEAM[n - 1]), small))
    y += 2 * 120 + 10

    y = weapons_section(parts, labels, y, small, head)
    y = interface_section(parts, labels, y, small, head)

    sheet = Image.new("RGB", (W, y), (0, 0, 0))
    for canvas, px, py in parts:
        sheet.paste(rs.to_image(canvas), (px, py))
    draw_text = ImageDraw.Draw(sheet)
    for lx, ly, text, f in labels:
        draw_text.text((lx, ly), text, fill=(200, 210, 225), font=f)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    sheet.save(OUT, optimize=True)
    print("wrote", OUT)


if __name__ == "__main__":
    main()
