#!/usr/bin/python3
"""Generates the twelve ship sprites Media/Cars/Car_1.png .. Car_12.png.

Each craft faces +x in a 32 x 24 image (one pixel is one track unit at zoom 1): a hull about 28
long and 18 wide, the size the 27-unit contact distance between two ships gives, with room for
the glow. 32 is also the widest picture the ship tables show in their icon column. The line art
is white-hot with a halo in a light shade of the team colour, so a ship reads as its team when
drawn as it is and keeps its hue when tinted with the team colour.

Run with /usr/bin/python3 tools/gen_ships.py.
"""

import os

import numpy as np

import neon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Data", "Media", "Cars")

W, H = 32, 24
UNIT = 0.64  # the designs below are drawn on a 44 x 28 layout

# The team colours of the ship table in the database template, by ship number.
TEAM = {
    1: ("Ranger", "ff6600"), 2: ("Sting", "0080ff"), 3: ("Gecko", "00ffff"),
    4: ("Neon", "ce67e9"), 5: ("Ty", "ffff00"), 6: ("Roza", "ff7091"), 7: ("Fedz", "0080ff"),
    8: ("Vio", "8000ff"), 9: ("Krait", "00f900"), 10: ("Octo", "d40000"),
    11: ("Hutt", "3fa971"), 12: ("Geo", "ffffff"),
}


def rgb(hexcol):
    return np.array([int(hexcol[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.float64) / 255.0


def halo_colour(hexcol):
    """A light, bright shade of the team colour for the halo."""
    c = rgb(hexcol)
    c = c / max(c.max(), 1e-6)
    return 0.30 + 0.70 * c


def flip(segs):
    return segs + [((ax, -ay), (bx, -by)) for (ax, ay), (bx, by) in segs]


# Each design: outline polygons, detail strokes, engine points, cockpit polygon.
DESIGNS = {
    1: dict(  # Ranger: clean delta arrow
        hulls=[neon.mirror([(21, 0), (4, -5), (-13, -13), (-16, -12), (-10, -4), (-14, 0)])],
        lines=flip([((4, -5), (-9, -3.5))]),
        engines=[(-13, -2.5), (-13, 2.5)],
        cockpit=neon.mirror([(10, 0), (5, -2.5), (0, 0)])),
    2: dict(  # Sting: needle with swept tail fins and a sting
        hulls=[neon.mirror([(22, 0), (10, -2.5), (-12, -3.5), (-16, -2), (-20, -1)]),
               neon.mirror([(-3, -3.5), (-15, -12), (-18, -11.5), (-12, -3.5)]),
               neon.mirror([(-3, 3.5), (-15, 12), (-18, 11.5), (-12, 3.5)])],
        lines=[((18, 0), (-8, 0))],
        engines=[(-16, 0)],
        cockpit=neon.mirror([(12, 0), (7, -1.8), (2, 0)])),
    3: dict(  # Gecko: flat body on four outrigger pods
        hulls=[neon.mirror([(15, 0), (10, -5), (-10, -5), (-14, 0)]),
               neon.mirror([(15, -9), (13, -12), (5, -12), (3, -9), (5, -6), (13, -6)]),
               neon.mirror([(-4, -9), (-6, -12), (-14, -12), (-16, -9), (-14, -6), (-6, -6)])],
        lines=flip([((6, -5), (8, -6)), ((-8, -5), (-9, -6))]) + [((12, 0), (-9, 0))],
        engines=[(-15, -9), (-15, 9)],
        cockpit=neon.mirror([(9, 0), (5, -2.5), (1, 0)])),
    4: dict(  # Neon: disc with a forward fin
        hulls=[[(11 * np.cos(a), 11 * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 28)[:-1]],
               neon.mirror([(20, 0), (9, -3), (9, 0)])],
        lines=[((-7, -8), (-15, -12)), ((-7, 8), (-15, 12)), ((-11, 0), (-17, 0))],
        rings=[(0, 0, 6.0)],
        engines=[(-15, -11), (-15, 11)],
        cockpit=None),
    5: dict(  # Ty: twin-hull catamaran
        hulls=[neon.mirror([(20, -8), (16, -11), (-16, -11), (-18, -8), (-16, -5), (16, -5)]),
               neon.mirror([(20, 8), (16, 5), (-16, 5), (-18, 8), (-16, 11), (16, 11)]),
               neon.mirror([(6, 0), (2, -5), (-8, -5), (-10, 0)])],
        lines=[((14, -5), (14, 5))],
        engines=[(-18, -8), (-18, 8)],
        cockpit=neon.mirror([(4, 0), (1, -2.5), (-3, 0)])),
    6: dict(  # Roza: forward-swept crescent wings
        hulls=[neon.mirror([(20, 0), (6, -3), (2, -6), (12, -13), (9, -14), (-8, -9), (-14, -5),
                       (-17, -2), (-14, 0)])],
        lines=flip([((2, -6), (-6, -4))]),
        engines=[(-15, -2.5), (-15, 2.5)],
        cockpit=neon.mirror([(12, 0), (7, -2.2), (3, 0)])),
    7: dict(  # Fedz: boxy racer with front and rear wings
        hulls=[neon.mirror([(16, -4), (16, -7), (10, -7), (8, -5), (-10, -5), (-12, -7), (-18, -7),
                       (-18, -4)]),
               neon.mirror([(21, -2), (21, -12), (18, -12), (17, -2)]),
               neon.mirror([(-13, -7), (-13, -12), (-19, -12), (-19, -7)])],
        lines=[((16, 0), (-16, 0))],
        engines=[(-18, -2.5), (-18, 2.5)],
        cockpit=neon.mirror([(8, 0), (4, -3), (-2, -3), (-4, 0)])),
    8: dict(  # Vio: manta ray
        hulls=[neon.mirror([(19, 0), (16, -3), (6, -6), (-2, -13), (-6, -14), (-8, -10), (-12, -4),
                       (-14, -1.5), (-21, -0.8)])],
        lines=flip([((6, -6), (-4, -5)), ((-2, -13), (-7, -5))]),
        engines=[(-12, -3), (-12, 3)],
        cockpit=neon.mirror([(12, 0), (8, -2.5), (4, 0)])),
    9: dict(  # Krait: long snake with a forked head
        hulls=[neon.mirror([(22, -4), (16, -2), (16, -6), (10, -6), (-6, -4), (-20, -2),
                            (-22, 0)])],
        lines=[((-2, -4.5), (-2, 4.5)), ((-8, -3.5), (-8, 3.5)), ((-14, -2.5), (-14, 2.5))],
        engines=[(-20, 0)],
        cockpit=neon.mirror([(11, 0), (7, -2.5), (3, 0)])),
    10: dict(  # Octo: octagonal hull with four thrusters
        hulls=[[(8 * np.cos(a) + 3, 8 * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 9)[:-1] +
                np.pi / 8]] +
              [[(-6, y - 1.5), (-18, y - 1.5), (-18, y + 1.5), (-6, y + 1.5)]
               for y in (-10.0, -4.0, 4.0, 10.0)],
        lines=flip([((10, -4), (19, -2))]),
        engines=[(-18, -10), (-18, -4), (-18, 4), (-18, 10)],
        cockpit=neon.mirror([(9, 0), (5, -3), (1, 0)])),
    11: dict(  # Hutt: heavy hammerhead
        hulls=[[(20, -13), (20, 13), (15, 13), (15, 6), (-14, 8), (-19, 4), (-19, -4),
                (-14, -8), (15, -6), (15, -13)]],
        lines=[((15, -6), (15, 6)), ((8, -6.5), (8, 6.5)), ((-8, -7.5), (-8, 7.5))],
        engines=[(-19, -2.5), (-19, 2.5)],
        cockpit=neon.mirror([(13, 0), (10, -3), (4, -3), (2, 0)])),
    12: dict(  # Geo: triangle set in a diamond
        hulls=[neon.mirror([(21, 0), (0, -12), (-18, 0)])],
        lines=[((15, 0), (-12, -8)), ((-12, -8), (-12, 8)), ((-12, 8), (15, 0))],
        engines=[(-18, 0)],
        cockpit=None),
}


def make(n):
    name, hexcol = TEAM[n]
    d = DESIGNS[n]
    halo = halo_colour(hexcol)
    sp = neon.Sprite(W, H, unit=UNIT)
    sd = None
    for poly in d["hulls"]:
        s = sp.poly_sd(poly)
        sd = s if sd is None else np.minimum(sd, s)
    sp.shape(sd, halo, body=0.18, width=0.45, halo=0.8, radius=1.0, reach=3.2)
    if d.get("lines"):
        sp.tube(sp.seg_d(d["lines"]), halo, width=0.28, core=0.5, halo=0.35, radius=0.7,
                reach=2.5)
    for cx, cy, r in d.get("rings", []):
        sp.tube(np.abs(sp.circle_sd(cx, cy, r)), halo, width=0.32, core=0.7, halo=0.45,
                radius=0.8, reach=2.8)
    if d.get("cockpit"):
        c = sp.poly_sd(d["cockpit"])
        sp.add(0.9 * neon.fill(c * sp.ss), np.array([1.0, 1.0, 1.0]))
        sp.add(0.35 * neon.glow(np.maximum(c, 0), 0.8, 2.5), halo)
    for ex, ey in d["engines"]:
        sp.add(0.8 * neon.glow(sp.hot_dot(ex, ey, 0.9), 1.2, 3.2), halo)
    return sp.image()


def main():
    os.makedirs(OUT, exist_ok=True)
    for n in range(1, 13):
        neon.save_png(make(n), os.path.join(OUT, "Car_%d.png" % n))
        print("wrote Car_%d.png" % n)


if __name__ == "__main__":
    main()
