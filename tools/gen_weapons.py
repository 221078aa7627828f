#!/usr/bin/python3
"""Generates the weapon images of Media/Weapons: the six projectiles, the head-up display's
weapon icons, the weapon slot and the damage meter, and the shield ring.

All of them are white light on transparency, because the game tints every one of them: the
projectiles and the weapon icons with the firing (or the player's) ship's colour, the slot with
the player's colour, the meter red, and the ring with a team colour or a random colour.

- Projectiles face +x and are drawn at track scale, so one pixel is one track unit at zoom 1,
  next to 32 x 24 ships. The same images are the head-up display's icons at scale 1, so each
  one fits inside the weapon slot's opening.
- The weapon slot is drawn centred 50 pixels from the top of the screen and must end above the
  damage meter, which starts at 69: it is 36 pixels high.
- The damage meter's top-left corner is drawn at (centre - 32, 69) and the game fills its bar
  at (centre - 25, 82), up to 50 x 6 pixels: the image leaves that slot open at (7, 13).
- The shield ring is drawn about a ship at 1 (hit flash) or 1.2 (weapon shield) times the
  zoom, so its clear inside encloses the ship's corners; it is also the mini-map marker
  (scale 0.3), the ladder marker (0.75) and the shock-wave particle (from 0.25 up to about 9).

Run with /usr/bin/python3 tools/gen_weapons.py.
"""

import math
import os

import numpy as np

import neon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Data", "Media", "Weapons")

WHITE = np.array([1.0, 1.0, 1.0])

SLOT = (60, 36)  # the weapon slot image
METER = (64, 24)
METER_BAR = (7, 13, 50, 6)  # x, y, greatest width, height of the bar the game fills
RING = 60
RING_RADIUS = 24.0


def taper(sp, x0, x1, head=1.0, tail=0.0):
    """Brightness along x from tail (x0) to head (x1), final pixels, clipped outside."""
    (a, _), (b, _) = sp.to_px([(x0, 0), (x1, 0)])
    t = np.clip((sp.g.x - a) / (b - a), 0.0, 1.0)
    return np.broadcast_to(tail + (head - tail) * t, (sp.g.h, sp.g.w))


# ---------------------------------------------------------------- projectiles


def plasma_orb(sp, cx, cy, r=3.6, tail=9.0, strength=1.0):
    """A ball of plasma with a comet tail toward -x."""
    d = sp.circle_sd(cx, cy, 0.0)
    sp.add(strength * np.exp(-(d / (r * 0.62)) ** 2), WHITE)
    sp.add(strength * 0.55 * neon.glow(np.maximum(d - r * 0.4, 0), r * 0.55, r * 2.0), WHITE)
    sp.tube(np.abs(sp.circle_sd(cx, cy, r)), WHITE, width=0.35, core=0.55 * strength,
            halo=0.6, radius=1.0, reach=3.0)
    if tail > 0:
        streak = sp.seg_d([((cx - r * 0.5, cy), (cx - tail, cy))])
        fade = taper(sp, cx - tail, cx - r * 0.5, 1.0, 0.0)
        sp.add(strength * 0.75 * fade * neon.line(streak * sp.ss, 0.9 * sp.ss), WHITE)
        sp.add(strength * 0.45 * fade * neon.glow(streak, 1.4, 4.0), WHITE)


def plasma():
    # A glowing ball trailing a short tail; its smoke puffs come from the game.
    sp = neon.Sprite(28, 20)
    plasma_orb(sp, 3.5, 0.0, r=4.4, tail=10.0)
    return sp.image()


def laser_bolt(sp, x0, x1, cy=0.0, strength=1.0):
    """A thin bolt of light along x, brightest at its head (x1)."""
    d = sp.seg_d([((x0, cy), (x1, cy))])
    fade = taper(sp, x0, x1, 1.0, 0.35)
    sp.add(strength * fade * neon.line(d * sp.ss, 0.55 * sp.ss), WHITE)
    sp.add(strength * 0.8 * fade * neon.glow(d, 1.1, 3.2), WHITE)
    head = sp.circle_sd(x1 - 1.0, cy, 0.0)
    sp.add(strength * 0.6 * np.exp(-(head / 1.3) ** 2), WHITE)


def laser():
    sp = neon.Sprite(32, 8)
    laser_bolt(sp, -12.5, 12.5)
    return sp.image()


def mine():
    # A spiked disc with a lit centre; the game turns it a degree per step.
    sp = neon.Sprite(22, 22)
    ring = np.abs(sp.circle_sd(0, 0, 5.0))
    sp.tube(ring, WHITE, width=0.55, core=0.9, halo=0.7, radius=1.2, reach=3.5)
    spikes = []
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        c, s = math.cos(a), math.sin(a)
        spikes.append(((c * 6.0, s * 6.0), (c * 8.3, s * 8.3)))
    sp.tube(sp.seg_d(spikes), WHITE, width=0.5, core=0.85, halo=0.6, radius=1.0, reach=2.8)
    # One bright lamp on the rim so the spin reads.
    sp.hot_dot(0, -5.0, 0.9, 0.9)
    sp.hot_dot(0, 0, 1.5, 1.0)
    sp.add(0.3 * neon.fill(sp.circle_sd(0, 0, 4.4) * sp.ss), WHITE)
    return sp.image()


def missile():
    # A slim rocket with tail fins and a hot exhaust.
    sp = neon.Sprite(28, 16)
    body = neon.mirror([(10.5, 0), (8, -1.3), (5.5, -1.8), (-6.5, -1.8), (-6.5, 0)])
    fins = neon.mirror([(-2.5, -1.8), (-7.5, -5.0), (-8.5, -5.0), (-7.0, -1.8)])
    sd = np.minimum(sp.poly_sd(body), sp.poly_sd(fins))
    sp.shape(sd, WHITE, body=0.35, width=0.4, halo=0.7, radius=0.9, reach=2.8)
    sp.tube(sp.seg_d([((5.5, -1.8), (5.5, 1.8))]), WHITE, width=0.25, core=0.5, halo=0.3,
            radius=0.6, reach=2.0)
    flame = sp.hot_dot(-8.2, 0, 1.1, 1.0)
    sp.add(0.55 * neon.glow(flame, 1.3, 4.0), WHITE)
    return sp.image()


def cannon():
    # A shell with a tracer streak behind it.
    sp = neon.Sprite(22, 12)
    shell = neon.mirror([(7.0, 0), (5.4, -1.9), (2.0, -2.3), (-2.0, -2.3), (-2.0, 0)])
    sp.shape(sp.poly_sd(shell), WHITE, body=0.8, width=0.4, halo=0.6, radius=0.9, reach=2.5)
    sp.tube(sp.seg_d([((-0.8, -2.3), (-0.8, 2.3))]), WHITE, width=0.25, core=0.4, halo=0.2,
            radius=0.5, reach=1.5)
    streak = sp.seg_d([((-2.5, 0), (-8.0, 0))])
    fade = taper(sp, -8.0, -2.5, 0.9, 0.0)
    sp.add(fade * neon.line(streak * sp.ss, 0.55 * sp.ss), WHITE)
    sp.add(0.5 * fade * neon.glow(streak, 1.0, 2.8), WHITE)
    return sp.image()


def bomb():
    # A round charge with three hazard blades and a fuse lamp; it turns slowly while it waits.
    sp = neon.Sprite(26, 26)
    sp.shape(sp.circle_sd(0, 0, 9.0), WHITE, body=0.12, width=0.6, halo=0.75, radius=1.4,
             reach=4.0)
    blades = None
    for k in range(3):
        a0 = k * 120 - 90
        wedge = [(0, 0)] + [(6.8 * math.cos(math.radians(a)), 6.8 * math.sin(math.radians(a)))
                            for a in np.linspace(a0 - 28, a0 + 28, 8)]
        s = sp.poly_sd(wedge)
        blades = s if blades is None else np.minimum(blades, s)
    hub = sp.circle_sd(0, 0, 2.4)
    blades = np.maximum(blades, -(hub - 0.9))  # a dark gap about the hub
    sp.add(0.75 * neon.fill(blades * sp.ss), WHITE)
    sp.add(0.9 * neon.fill(hub * sp.ss), WHITE)
    sp.hot_dot(9.0, 0, 1.2, 1.0)
    return sp.image()


# ---------------------------------------------------------------- icons of the display only


def plasma3():
    # Three plasma balls fanning out, as the triple shot leaves the ship.
    sp = neon.Sprite(32, 24)
    for dy, dx in ((-5.8, -4.0), (5.8, -4.0), (0.0, 3.0)):
        plasma_orb(sp, dx + 4.0, dy, r=2.7, tail=8.0, strength=0.95)
    return sp.image()


def laser3():
    # Three laser bolts spreading apart.
    sp = neon.Sprite(32, 24)
    for k in (-1, 0, 1):
        x0, y0, x1, y1 = -12.0 + abs(k) * 1.5, k * 3.2, 12.5 - abs(k) * 1.5, k * 8.0
        d = sp.seg_d([((x0, y0), (x1, y1))])
        fade = taper(sp, x0, x1, 1.0, 0.4)
        sp.add(fade * neon.line(d * sp.ss, 0.5 * sp.ss), WHITE)
        sp.add(0.75 * fade * neon.glow(d, 1.0, 3.0), WHITE)
        sp.hot_dot(x1 - 0.8, y1, 1.1, 0.6)
    return sp.image()


def turbo():
    # Two chevrons with speed lines: the boost store filled at once.
    sp = neon.Sprite(32, 24)
    segs = []
    for x in (-1.0, 7.0):
        segs += [((x - 5, -7), (x + 4, 0)), ((x + 4, 0), (x - 5, 7))]
    sp.tube(sp.seg_d(segs), WHITE, width=1.0, halo=0.8, radius=1.4, reach=3.6)
    lines = [((-12.5, y), (-8 + abs(y) * 0.5, y)) for y in (-5.0, 0.0, 5.0)]
    sp.tube(sp.seg_d(lines), WHITE, width=0.45, core=0.7, halo=0.5, radius=1.0, reach=3.0)
    return sp.image()


def weapon_shield():
    # A shield badge with an inner rim and a lit boss.
    sp = neon.Sprite(32, 24)
    outline = [(-7.5, -8), (7.5, -8), (7.5, -1), (5, 4.5), (0, 8.5), (-5, 4.5), (-7.5, -1)]
    sd = sp.poly_sd(outline)
    sp.shape(sd, WHITE, body=0.12, width=0.75, halo=0.8, radius=1.3, reach=3.4)
    inner = np.abs(sd + 2.6)
    sp.tube(inner, WHITE, width=0.3, core=0.5, halo=0.35, radius=0.8, reach=2.2)
    sp.hot_dot(0, -1.0, 1.5, 0.9)
    return sp.image()


# ---------------------------------------------------------------- display furniture


def container():
    # The weapon slot: a bevelled frame with brighter corner brackets.
    w, h = SLOT
    sp = neon.Sprite(w, h)
    hx, hy, bev = w / 2 - 4.0, h / 2 - 4.0, 5.0
    frame = [(-hx + bev, -hy), (hx - bev, -hy), (hx, -hy + bev), (hx, hy - bev),
             (hx - bev, hy), (-hx + bev, hy), (-hx, hy - bev), (-hx, -hy + bev)]
    sd = sp.poly_sd(frame)
    sp.tube(np.abs(sd), WHITE, width=0.4, core=0.6, halo=0.5, radius=1.1, reach=3.2)
    sp.add(0.035 * neon.fill(sd * sp.ss), WHITE)
    brackets = []
    for sx in (-1, 1):
        for sy in (-1, 1):
            cx, cy = sx * hx, sy * hy
            brackets += [((cx - sx * 9.0, cy), (cx - sx * bev, cy)),
                         ((cx - sx * bev, cy), (cx, cy - sy * bev)),
                         ((cx, cy - sy * bev), (cx, cy - sy * 8.0))]
    sp.tube(sp.seg_d(brackets), WHITE, width=0.75, core=1.0, halo=0.7, radius=1.3, reach=3.6)
    return sp.image()


def damage_meter():
    # A trough round the bar the game fills, with marks at every quarter above it.
    w, h = METER
    bx, by, bw, bh = METER_BAR
    sp = neon.Sprite(w, h)
    ss = sp.ss
    box = neon.box_sdf(sp.g, (bx - 2.0) * ss, (by - 2.0) * ss, (bx + bw + 2.0) * ss,
                       (by + bh + 2.0) * ss) / ss
    sp.tube(np.abs(box), WHITE, width=0.35, core=0.75, halo=0.5, radius=0.9, reach=2.2)
    trough = neon.box_sdf(sp.g, bx * ss, by * ss, (bx + bw) * ss, (by + bh) * ss) / ss
    sp.add(0.10 * neon.fill(trough * ss), WHITE)
    ticks = []
    for k in range(5):
        x = bx + bw * k / 4.0 - w / 2
        top = 5.0 if k in (0, 4) else 7.0
        ticks.append(((x, top - h / 2), (x, by - 4.5 - h / 2)))
    sp.tube(sp.seg_d(ticks), WHITE, width=0.35, core=0.8, halo=0.4, radius=0.7, reach=1.8)
    return sp.image()


def shield():
    # A thin ring of light with a faint skin inside, clear over the ship it surrounds.
    sp = neon.Sprite(RING, RING)
    d = sp.circle_sd(0, 0, RING_RADIUS)
    sp.tube(np.abs(d), WHITE, width=0.6, core=1.0, halo=0.8, radius=1.6, reach=5.0)
    inside = np.clip(-d, 0.0, None)
    sp.add(0.16 * np.exp(-inside / 1.8) * (d < 0), WHITE)
    return sp.image()


IMAGES = [
    ("Plasma.png", plasma),
    ("Laser.png", laser),
    ("Mine.png", mine),
    ("Missile.png", missile),
    ("Cannon.png", cannon),
    ("Bomb.png", bomb),
    ("Plasma3.png", plasma3),
    ("Laser3.png", laser3),
    ("Turbo.png", turbo),
    ("WeaponShield.png", weapon_shield),
    ("Container.png", container),
    ("DamageMeter.png", damage_meter),
    ("Shield.png", shield),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in IMAGES:
        neon.save_png(make(), os.path.join(OUT, name))
        print("wrote", name)


if __name__ == "__main__":
    main()
