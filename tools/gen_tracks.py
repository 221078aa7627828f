#!/usr/bin/python3
"""Designs the built-in tracks: turns each circuit description tools/tracks/<Name>.txt into
tools/tracks/<Name>.layout, the complete track (cells, objects, check-point lines, racing lines,
pit-lane and wall points) as plain integers, which tools/track_author.cpp (built with the game)
writes to data/Inc/Tracks/<Name>.trk through the game's own track writer.

A circuit description is a list of pieces laid one after another by a turtle that starts on a
cell with a heading and must come back to it:

    name Devuze           the track's name
    colour 3              the track colour index, 1-8
    start 3 2 E           the first cell and the heading (N, E, S or W)
    PIT G S S             pit entry; the one-cell pieces that follow run beside the pit lane
                          (tiles of the pit lane on their right); pit exit
    G                     the starting grid: three cells, positions 9-12, 5-8, 1-4
    F                     the start and finish line
    S 3 / K 2 / B 1       plain, kerbed and bridge straights (count, default 1)
    T R / C L / W R / V L tight (radius 128), medium (384), fast (640) and sweeping (896)
                          corners to the right or left
    H R / H L             a hairpin turning right or left
    Z R / Z L             an S-bend moving one cell to the right or left
    X R / X L             a chicane that swings out to the right or left
    + / O                 a crossing / a flyover: the second time the turtle meets the cell it
                          drives through it
    *boost *weapon        pads on the next piece: a boost pad on the fast racing line, a pair of
                          weapon pads across the road
    *beacon R / *beacon L a beacon beside the next piece

Everything else is derived from the tiles' centre lines (tools/tiles.json) and their terrain
patterns: the racing lines (four or five, each the line of least bending within its own band
of the road, wide into a corner, in at the apex and wide out again, given as points on tarmac
with straights between them that stay on tarmac; all of them keep to the pit side before the
pit entry and may use the whole road through hairpins and tight corners), the pit-lane points
(on the pit lane, from where it has left the road to where it joins it again), the check-point
lines (line 1 on the start and finish line, the others spread over the lap, none beside the pit
lane or at a crossing, each across its own road only), and the walls (the outlines of the track
and pit lane, a little outside their edges).

Run: /usr/bin/python3 tools/gen_tracks.py [--author build/track_author] [names...]
Deterministic; rewrites every layout (and, with --author, every track file).
"""

import argparse
import json
import math
import os
import subprocess
import sys

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TILES = os.path.join(ROOT, "data", "Data", "Media", "Tiles", "Track")
TRACKS = os.path.join(HERE, "tracks")
OUT = os.path.join(ROOT, "data", "Inc", "Tracks")
NAMES = ["Test_Track", "Devuze", "Vedo", "Rurodu", "Vorezaz"]

CELL = 256
GRID_W, GRID_H = 30, 24
WORLD_W, WORLD_H = GRID_W * CELL, GRID_H * CELL
ROAD_HW = 96
OFF, TARMAC, PIT = 0, 1, 2

SIDES = "NESW"
STEP = {"N": (0, -1), "E": (1, 0), "S": (0, 1), "W": (-1, 0)}
ANGLE = {"E": 0, "S": 90, "W": 180, "N": 270}

PIECES = {  # token: (file, how the route is chosen)
    "S": ("Track_01.png", "ahead"), "K": ("Track_17.png", "ahead"),
    "B": ("Track_20.png", "ahead"), "F": ("Track_09.png", "ahead"),
    "T": ("Track_02.png", "turn"), "C": ("Track_03.png", "turn"),
    "W": ("Track_04.png", "turn"), "V": ("Track_19.png", "turn"),
    "H": ("Track_15.png", "shift"), "Z": ("Track_06.png|Track_07.png", "shift"),
    "X": ("Track_08.png", "bulge"), "+": ("Track_05.png", "ahead"),
    "O": ("Track_21.png", "ahead"),
}
GRID = ["Track_12.png", "Track_11.png", "Track_10.png"]  # in driving order
PIT_ENTRY, PIT_EXIT, PIT_LANE = "Track_13.png", "Track_14.png", "Track_18.png"
CROSSINGS = ("Track_05.png", "Track_21.png")
TIGHT = ("Track_02.png", "Track_15.png")  # the tight corner and the hairpin

WALL_MARGIN = 8  # walls stand this far outside the track's edge
CHECK_HALF = ROAD_HW + 20  # half the length of a check-point line
BANDS = [(-60, 60), (-60, 16), (-16, 60), (-34, 34), (-8, 8)]  # of the racing lines


def turn(side, quarter_turns):
    return SIDES[(SIDES.index(side) + quarter_turns) % 4]


def rotate_point(x, y, size, k):
    for _ in range(k):
        x, y = size - y, x
    return x, y


def rotate_cell(i, j, n, k):
    for _ in range(k):
        i, j = n - 1 - j, i
    return i, j


SKETCH = None  # the layout being laid, drawn with the message when it cannot be finished


def fail(text):
    if SKETCH is not None:
        rows = []
        for y in range(GRID_H):
            row = ""
            for x in range(GRID_W):
                v = SKETCH.cells.get((x, y))
                row += "." if v is None else ("#" if isinstance(v[0], str) else "+")
            rows.append("%2d %s" % (y, row))
        x, y = SKETCH.at
        sys.stderr.write("   " + "".join(str(i % 10) for i in range(GRID_W)) + "\n" +
                         "\n".join(rows) + "\nturtle at %d,%d heading %s\n" %
                         (x, y, SKETCH.heading))
    sys.exit("gen_tracks: " + text)


class Layout:
    """The cells, the road's centre line in driving order and the pit lane's, as the turtle
    lays them."""

    def __init__(self, desc, name):
        self.desc = {t["file"]: t for t in desc["tiles"]}
        self.name = name
        self.colour = 1
        self.cells = {}  # (x, y) -> (file, rotation) for anchors, (x, y) -> (ax, ay) covered
        self.centre = []  # [(x, y)] world units
        self.pieces = []  # (token, file, s0, s1, anchor, cells) along the centre line
        self.pit = []  # the pit lane's centre line
        self.pit_span = None  # (s0, s1) of the road from the pit entry to the pit exit
        self.marks = []  # (mark, argument, piece index)

    def free(self, cells):
        for c in cells:
            if not (0 <= c[0] < GRID_W and 0 <= c[1] < GRID_H):
                fail("%s: piece %d leaves the grid at %s" % (self.name, len(self.pieces), c))
            if c in self.cells:
                fail("%s: piece %d overlaps cell %s" % (self.name, len(self.pieces), c))

    def add_centre(self, pts):
        for p in pts:
            if not self.centre or math.dist(self.centre[-1], p) > 1e-6:
                self.centre.append(p)

    def length(self):
        p = np.asarray(self.centre)
        return float(np.hypot(*(p[1:] - p[:-1]).T).sum()) if len(p) > 1 else 0.0

    def placements(self, file, route_kind="road"):
        """Every way to lay one of the tile's routes from the turtle: (k, forward, entry cell,
        exit side, exit cell, route)."""
        t = self.desc[file]
        n = t["cells"][0]
        for route in t["routes"]:
            if route["kind"] != route_kind or not route["from"] or not route["to"]:
                continue
            for k in range(4):
                for fwd in (True, False):
                    a, b = (route["from"], route["to"]) if fwd else (route["to"], route["from"])
                    if turn(a["side"], k) != turn(self.heading, 2):
                        continue
                    yield (k, fwd, rotate_cell(*a["cell"], n, k), turn(b["side"], k),
                           rotate_cell(*b["cell"], n, k), route)

    def lay(self, token, file, how, arg):
        t = self.desc[file]
        n = t["cells"][0]
        cx, cy = self.at
        right = STEP[turn(self.heading, 1)]
        chosen = None
        for k, fwd, ec, xs, xc, route in self.placements(file):
            ax, ay = cx - ec[0], cy - ec[1]
            nx, ny = ax + xc[0] + STEP[xs][0], ay + xc[1] + STEP[xs][1]
            lateral = (nx - cx) * right[0] + (ny - cy) * right[1]
            cells = [(ax + i, ay + j) for i in range(n) for j in range(n)]
            bulge = max((c[0] - cx) * right[0] + (c[1] - cy) * right[1] for c in cells)
            ok = {
                "ahead": xs == self.heading,  # the way the tile is drawn preferred
                "turn": xs == turn(self.heading, 1 if arg == "R" else 3),
                "shift": (lateral > 0) == (arg == "R") and lateral != 0,
                "bulge": xs == self.heading and (bulge > 0) == (arg == "R"),
            }[how]
            if ok and (chosen is None or fwd):
                chosen = (k, fwd, (ax, ay), xs, (nx, ny), route, cells)
        if chosen is None:
            fail("%s: no way to lay %s %s heading %s" % (self.name, token, arg or "", self.heading))
        k, fwd, (ax, ay), xs, nxt, route, cells = chosen
        self.free(cells)
        for c in cells:
            self.cells[c] = (ax, ay)
        self.cells[(ax, ay)] = (file, 90 * k)
        s0 = self.length()
        self.add_centre(self.route_points(route, k, fwd, ax, ay, n))
        self.pieces.append((token, file, s0, self.length(), (ax, ay), cells))
        self.at, self.heading = nxt, xs
        return (ax, ay), k

    def route_points(self, route, k, fwd, ax, ay, n):
        pts = route["centre"] if fwd else route["centre"][::-1]
        out = []
        for x, y in pts:
            x, y = rotate_point(x, y, n * CELL, k)
            out.append((ax * CELL + x, ay * CELL + y))
        return out

    def cross_again(self):
        """Drives through a crossing laid before, along its other road."""
        cell = self.at
        file, rot = self.cells[cell]
        k = rot // 90
        for route in self.desc[file]["routes"]:
            for fwd in (True, False):
                a, b = (route["from"], route["to"]) if fwd else (route["to"], route["from"])
                if turn(a["side"], k) == turn(self.heading, 2) and turn(b["side"], k) == self.heading:
                    s0 = self.length()
                    self.add_centre(self.route_points(route, k, fwd, cell[0], cell[1], 1))
                    self.pieces.append(("again", file, s0, self.length(), cell, []))
                    self.at = (cell[0] + STEP[self.heading][0], cell[1] + STEP[self.heading][1])
                    return
        fail("%s: cannot drive through the crossing at %s heading %s" % (self.name, cell,
                                                                         self.heading))

    def one(self, token, arg=None):
        if token in ("+", "O") and self.at in self.cells and isinstance(self.cells[self.at][0],
                                                                        str):
            return self.cross_again()
        if token == "G":
            for file in GRID:
                self.lay("G", file, "ahead", None)
            return
        files, how = PIECES[token]
        if "|" in files:  # the S-bends: one tile for each side
            files = files.split("|")[0 if arg == "R" else 1]
        self.lay(token, files, how, arg)

    def pit_lane(self, inner):
        s_start = self.length()
        (ax, ay), k = self.lay("PIT", PIT_ENTRY, "ahead", None)
        self.pit += self.route_points(self.pit_route(PIT_ENTRY), k, True, ax, ay, 2)
        right = STEP[turn(self.heading, 1)]
        for token, arg in inner:
            before = len(self.pieces)
            self.one(token, arg)
            for piece in self.pieces[before:]:
                for c in piece[5]:
                    lane = (c[0] + right[0], c[1] + right[1])
                    self.free([lane])
                    self.cells[lane] = (PIT_LANE, ANGLE[self.heading])
                    route = self.pit_route(PIT_LANE)
                    self.pit += self.route_points(route, ANGLE[self.heading] // 90, True,
                                                  lane[0], lane[1], 1)
        (ax, ay), k = self.lay("PIT", PIT_EXIT, "ahead", None)
        self.pit += self.route_points(self.pit_route(PIT_EXIT), k, True, ax, ay, 2)
        self.pit_span = (s_start, self.length())

    def pit_route(self, file):
        return next(r for r in self.desc[file]["routes"] if r["kind"] == "pit")

    def build(self, lines):
        start = None
        tokens = []
        for raw in lines:
            words = raw.split("#")[0].split()
            if not words:
                continue
            if words[0] == "name":
                if words[1] != self.name:
                    fail("%s: the description names %s" % (self.name, words[1]))
            elif words[0] == "colour":
                self.colour = int(words[1])
            elif words[0] == "start":
                start = ((int(words[1]), int(words[2])), words[3])
            else:
                tokens.append(words)
        if not start:
            fail(self.name + ": no start")
        self.at, self.heading = start
        for words in tokens:
            head = words[0]
            if head.startswith("*"):
                self.marks.append((head[1:], words[1] if len(words) > 1 else None,
                                   len(self.pieces)))
            elif head == "PIT":
                inner, i = [], 1
                while i < len(words):
                    arg = words[i + 1] if i + 1 < len(words) and words[i + 1] in "RL" else None
                    inner.append((words[i], arg))
                    i += 2 if arg else 1
                self.pit_lane(inner)
            elif head in PIECES or head == "G":
                if head in ("S", "K", "B") and len(words) > 1:
                    for _ in range(int(words[1])):
                        self.one(head)
                else:
                    self.one(head, words[1] if len(words) > 1 else None)
            else:
                fail("%s: unknown piece %s" % (self.name, head))
        if (self.at, self.heading) != start:
            fail("%s: the circuit ends at %s heading %s, not at its start %s" %
                 (self.name, self.at, self.heading, start))
        if self.pit_span is None:
            fail(self.name + ": no pit lane")


# ---------------------------------------------------------------- the terrain of the world


def terrain_of(rgb):
    t = np.zeros(rgb.shape[:2], dtype=np.uint8)
    r, g, b = rgb[..., 0], rgb[..., 1], rgb[..., 2]
    t[((r == 128) & (g == 128) & (b == 128)) | ((r == 255) & (g == 0) & (b == 0))] = TARMAC
    t[(r == 0) & (g == 255) & (b == 0)] = PIT
    return t


def world_terrain(layout):
    """The terrain of every world unit, laid from the tiles' patterns."""
    world = np.zeros((WORLD_H, WORLD_W), dtype=np.uint8)
    cache = {}
    for (x, y), v in layout.cells.items():
        if not isinstance(v[0], str):
            continue
        file, rot = v
        if file not in cache:
            cache[file] = terrain_of(np.asarray(Image.open(os.path.join(TILES, "Pat" + file))
                                                .convert("RGB")))
        pat = np.rot90(cache[file], k=-(rot // 90))  # turned clockwise on the screen
        h, w = pat.shape
        world[y * CELL:y * CELL + h, x * CELL:x * CELL + w] = pat
    return world


def terrain_at(world, x, y):
    xi, yi = int(x), int(y)
    if not (0 <= xi < WORLD_W and 0 <= yi < WORLD_H):
        return OFF
    return int(world[yi, xi])


def on_track(world, x, y, kinds=(TARMAC,), reach=0):
    """True when the terrain within reach of the point is all of the kinds."""
    for dx in (-reach, 0, reach):
        for dy in (-reach, 0, reach):
            if terrain_at(world, x + dx, y + dy) not in kinds:
                return False
    return True


# ---------------------------------------------------------------- geometry


def resample_loop(pts, step):
    p = np.asarray(pts + [pts[0]], dtype=np.float64)
    seg = np.hypot(*(p[1:] - p[:-1]).T)
    cum = np.concatenate([[0.0], np.cumsum(seg)])
    n = int(round(cum[-1] / step))
    s = np.arange(n) * cum[-1] / n
    return np.stack([np.interp(s, cum, p[:, 0]), np.interp(s, cum, p[:, 1])], axis=1), cum[-1]


def normals(loop):
    """The unit normals pointing to the right of the driving direction."""
    d = np.roll(loop, -1, axis=0) - np.roll(loop, 1, axis=0)
    d /= np.hypot(d[:, 0], d[:, 1])[:, None]
    return np.stack([-d[:, 1], d[:, 0]], axis=1)


def bending(p):
    """Each point's share of a closed line's bending: its turning angle squared over the length
    of line it stands for, about the integral of the squared curvature there."""
    a, b = p - np.roll(p, 1, 0), np.roll(p, -1, 0) - p
    la, lb = np.hypot(*a.T), np.hypot(*b.T)
    turn = np.arctan2(a[:, 0] * b[:, 1] - a[:, 1] * b[:, 0], np.sum(a * b, axis=1))
    return turn * turn / ((la + lb) / 2)


def smooth_line(centre, nrm, lo, hi, spacing=48):
    """The line of least bending through the band [lo, hi] about the closed centre line (its
    points 8 units apart), found on every spacing/8-th point by projected, normalised gradient
    steps and carried over to all of them."""
    n = len(centre)
    idx = np.arange(0, n, spacing // 8)
    c, nr, l, h = centre[idx], nrm[idx], lo[idx], hi[idx]
    m = len(idx)
    d = np.clip(np.zeros(m), l, h)
    mean_sq = np.zeros(m)
    eps = 0.5
    iterations = 3000
    for it in range(iterations):
        grad = np.zeros(m)
        for k in range(3):  # points three apart share no neighbour: moved together
            moved = np.zeros(m)
            moved[k::3] = eps
            ends = []
            for sign in (1, -1):
                e = bending(c + (d + sign * moved)[:, None] * nr)
                ends.append(np.roll(e, 1) + e + np.roll(e, -1))
            grad[k::3] = ((ends[0] - ends[1]) / (2 * eps))[k::3]
        mean_sq = 0.9 * mean_sq + 0.1 * grad * grad
        rate = 3.0 * (1 - it / iterations) + 0.05
        d = np.clip(d - rate * grad / (np.sqrt(mean_sq) + 1e-12), l, h)
    s = np.concatenate([idx, [n]])
    dense = np.interp(np.arange(n), s, np.concatenate([d, d[:1]]))
    return centre + np.clip(dense, lo, hi)[:, None] * nrm


def seg_point_distance(a, b, p):
    ab = b - a
    t = np.clip(np.dot(p - a, ab) / max(np.dot(ab, ab), 1e-9), 0, 1)
    return float(np.hypot(*(a + t * ab - p)))


def chord_ok(world, line, i, j, tolerance):
    """True when the straight from point i to point j of the dense line keeps within tolerance
    of it and on tarmac."""
    n = len(line)
    idx = [(i + m) % n for m in range((j - i) % n + 1)]
    a, b = line[idx[0]], line[idx[-1]]
    for m in idx[1:-1]:
        if seg_point_distance(a, b, line[m]) > tolerance:
            return False
    length = math.dist(a, b)
    for t in np.linspace(0, 1, max(2, int(length / 8))):
        q = a + t * (b - a)
        if not on_track(world, q[0], q[1], (TARMAC,), reach=8):
            return False
    return True


def way_points(world, line, first, spacing=(168, 280)):
    """Points along a closed dense line from index first: each as far on as the straight to it
    allows, that straight between spacing[0] and spacing[1] long; shorter only where a corner
    leaves no choice."""
    n = len(line)
    lo, hi = spacing

    def chord(i, k):
        return math.dist(line[i], line[(i + k) % n])

    picked = [first]
    i = first
    while True:
        left = (first - i) % n or n  # steps on to the first point again
        if len(picked) > 1 and left * 8 <= 2 * hi and chord(i, left) <= hi and (
                chord_ok(world, line, i, first, 14.0) or
                chord(i, left) < lo and chord_ok(world, line, i, first, 26.0)):
            break
        reach = []  # the steps whose straight is short enough, up to the first too long
        for k in range(1, min(left, 2 * hi // 8)):
            if chord(i, k) > hi:
                break
            reach.append(k)
        # Leave room for one more straight before the first point; halve what is left when it
        # is too long for one straight and too short for two of the usual length.
        room = [k for k in reach if chord((i + k) % n, left - k) >= lo] or reach or [1]
        if chord(i, left) < hi + lo and left // 2 in reach:
            room = [left // 2]
        step = None
        for tolerance, shortest in ((14.0, lo), (26.0, lo), (40.0, lo), (14.0, 0)):
            step = next((k for k in reversed(room) if chord(i, k) >= shortest and
                         chord_ok(world, line, i, (i + k) % n, tolerance)), None)
            if step:
                break
        i = (i + (step or 1)) % n
        picked.append(i)
    # A last straight too short: the point before it goes, when the straight past it holds.
    if math.dist(line[picked[-1]], line[first]) < lo and len(picked) > 3:
        last = picked[-2]
        if math.dist(line[last], line[first]) <= hi + 60 and chord_ok(world, line, last, first,
                                                                       26.0):
            picked.pop()
    return [(int(round(line[k][0])), int(round(line[k][1]))) for k in picked]


# ---------------------------------------------------------------- walls


def outlines(world, margin):
    """The outlines of the track (tarmac and pit lane) grown by margin, as closed polylines
    through the corners of 4-unit cells, simplified."""
    q = 4
    h, w = WORLD_H // q, WORLD_W // q
    on = (world > 0).reshape(h, q, w, q).any(axis=(1, 3))
    r = int(round(margin / q))
    grown = on.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy > r * r + r:
                continue
            shifted = np.zeros_like(on)
            ys, yd = (slice(max(0, dy), h + min(0, dy)), slice(max(0, -dy), h + min(0, -dy)))
            xs, xd = (slice(max(0, dx), w + min(0, dx)), slice(max(0, -dx), w + min(0, -dx)))
            shifted[yd, xd] = on[ys, xs]
            grown |= shifted
    g = np.pad(grown, 1)
    edges = {}  # vertex -> the vertices it leads to, walking with the inside on the left
    ys, xs = np.nonzero(g[1:, :] != g[:-1, :])  # horizontal edges between rows ys and ys+1
    for y, x in zip(ys, xs):
        a, b = (x - 1, y), (x, y)  # vertices in cell-corner units (padding removed)
        if g[y + 1, x]:  # inside below: walk toward -x
            edges.setdefault(b, []).append(a)
        else:
            edges.setdefault(a, []).append(b)
    ys, xs = np.nonzero(g[:, 1:] != g[:, :-1])
    for y, x in zip(ys, xs):
        a, b = (x, y - 1), (x, y)
        if g[y, x + 1]:  # inside toward +x: walk toward +y
            edges.setdefault(a, []).append(b)
        else:
            edges.setdefault(b, []).append(a)
    loops = []
    while edges:
        start = next(iter(edges))
        loop, v, prev = [start], start, None
        while True:
            nexts = edges[v]
            if len(nexts) > 1 and prev is not None:
                # At a corner shared by two diagonal cells, turn right: one outline for both.
                din = (v[0] - prev[0], v[1] - prev[1])
                nexts.sort(key=lambda n: -((din[0] * (n[1] - v[1])) - (din[1] * (n[0] - v[0]))))
            nxt = nexts.pop(0)
            if not nexts:
                del edges[v]
            prev, v = v, nxt
            if v == start:
                break
            loop.append(v)
        loops.append([(x * q, y * q) for x, y in loop])
    return [simplify_loop(l, 5.0) for l in loops if len(l) > 8]


def simplify(points, tolerance):
    """Douglas-Peucker: the fewest of the points that keep within tolerance of them all."""
    if len(points) < 3:
        return points
    p = np.asarray(points, float)
    a, b = p[0], p[-1]
    ab = b - a
    t = np.clip((p - a) @ ab / max(ab @ ab, 1e-9), 0, 1)
    dist = np.hypot(*(a + t[:, None] * ab - p).T)
    at = int(np.argmax(dist))
    if dist[at] <= tolerance:
        return [points[0], points[-1]]
    return simplify(points[:at + 1], tolerance)[:-1] + simplify(points[at:], tolerance)


def simplify_loop(loop, tolerance):
    # Split at the point farthest from the first, simplify both halves.
    p = np.asarray(loop, float)
    far = int(np.argmax(np.hypot(*(p - p[0]).T)))
    half1 = simplify(loop[:far + 1], tolerance)
    half2 = simplify(loop[far:] + [loop[0]], tolerance)
    return half1[:-1] + half2[:-1]


# ---------------------------------------------------------------- the whole track


def arc_gap(a, b, total):
    """How far b lies ahead of a around the lap, from -total/2 to total/2."""
    return (b - a + total / 2) % total - total / 2


def design(name):
    desc = json.load(open(os.path.join(HERE, "tiles.json")))
    layout = Layout(desc, name)
    global SKETCH
    SKETCH = layout
    layout.build(open(os.path.join(TRACKS, name + ".txt")).read().splitlines())
    SKETCH = None
    world = world_terrain(layout)

    centre, total = resample_loop(layout.centre, 8.0)
    n = len(centre)
    nrm = normals(centre)

    def piece_at(s):
        return int(round((s % total) / total * n)) % n

    # The check-point lines: line 1 across the start and finish line, the rest spread over the
    # lap, none inside a crossing or beside the pit lane, each across its own road only.
    finish = next(p for p in layout.pieces if p[0] == "F")
    s_finish = (finish[2] + finish[3]) / 2
    count = max(5, min(14, int(round(total / 1900))))
    pit0, pit1 = layout.pit_span
    banned = [(pit0 - 200, pit1 + 100)]  # stretches of the lap, from their start on
    for p in layout.pieces:
        if p[1] in CROSSINGS:
            banned.append((p[2] - 260, p[3] + 260))
    pit_pts = np.asarray(layout.pit)

    def check_line(s):
        i = piece_at(s)
        a, b = centre[i] - CHECK_HALF * nrm[i], centre[i] + CHECK_HALF * nrm[i]
        return i, a, b

    def isolated(s):
        i, a, b = check_line(s)
        for j in range(n):
            gap = min((j - i) % n, (i - j) % n) * total / n
            if gap > 360 and seg_point_distance(a, b, centre[j]) < ROAD_HW + 28:
                return False
        for q in pit_pts[::2]:
            if seg_point_distance(a, b, q) < 64 + 28:
                return False
        return True

    def allowed(s):
        for lo, hi in banned:
            if (s - lo) % total <= hi - lo:
                return False
        return isolated(s)

    # Spread over the part of the lap from the finish line to the pit entry.
    usable = (pit0 - 200 - s_finish) % total
    checks = [s_finish]
    for k in range(1, count):
        want = s_finish + k * usable / count
        for shift in [0] + [d * sgn for d in range(32, 700, 32) for sgn in (1, -1)]:
            s = want + shift
            if allowed(s) and all(abs(arc_gap(c, s, total)) > 600 for c in checks):
                checks.append(s)
                break
        else:
            print("  %s: no room for check-point line near %.0f" % (name, want % total))
    checks = sorted(checks, key=lambda s: (s - s_finish) % total)
    check_lines = [check_line(s)[1:] for s in checks]

    # The racing lines, each from just past the finish line.
    entry = next(p for p in layout.pieces if p[1] == PIT_ENTRY)
    tight = [p for p in layout.pieces if p[1] in TIGHT]
    lines = []
    for band in BANDS[:4 if total < 14000 else 5]:
        lo = np.full(n, float(band[0]))
        hi = np.full(n, float(band[1]))
        # Through hairpins and tight corners every line may use the whole road: there is only
        # one way round them at speed.
        for p in tight:
            for j in range(n):
                if -300 <= arc_gap(p[2], j * total / n, total) <= p[3] - p[2] + 200:
                    lo[j], hi[j] = BANDS[0]
        # Near the pit entry every line keeps to the pit's side so a ship can turn in.
        for j in range(n):
            if -480 <= arc_gap(entry[2], j * total / n, total) <= 320:
                lo[j] = max(lo[j], 56.0)
                hi[j] = max(hi[j], lo[j])
        dense = smooth_line(centre, nrm, lo, hi)
        first = piece_at(s_finish + 96)
        lines.append(way_points(world, dense, first))

    # The pit lane's points, on the pit lane, from where it leaves the road to where it joins.
    pit = resample_open(layout.pit, 8.0)
    green = [k for k, q in enumerate(pit) if on_track(world, q[0], q[1], (PIT,), reach=20)]
    if not green:
        fail(name + ": the pit lane has no pit-lane terrain")
    # The first where the lane has left the road, then one a little more than a driver's reach
    # (100 units) on from the one before.
    centre_line = np.asarray(layout.centre)
    k = next((k for k in green if np.min(np.hypot(*(centre_line - pit[k]).T)) >= 110), None)
    if k is None:
        fail(name + ": the pit lane never leaves the road")
    pit_points = []
    while k <= green[-1]:
        q = pit[k]
        if on_track(world, q[0], q[1], (PIT,), reach=20):
            pit_points.append((int(round(q[0])), int(round(q[1]))))
            k += 14  # 112 units on
        else:
            k += 1
    # The last point where the pit lane ends, the one before it moved there when that is near.
    end = pit[green[-1]]
    end = (int(round(end[0])), int(round(end[1])))
    if math.dist(pit_points[-1], end) > 110:
        pit_points.append(end)
    elif len(pit_points) > 1:
        pit_points[-1] = end

    walls = outlines(world, WALL_MARGIN)

    # Objects.
    objects = []
    fast = np.asarray(lines[0], float)
    for mark, arg, index in layout.marks:
        token, file, s0, s1, anchor, cells = layout.pieces[index]
        i = piece_at((s0 + s1) / 2)
        heading = math.degrees(math.atan2(-nrm[i][0], nrm[i][1])) % 360
        rot = int(round(heading / 15.0)) * 15 % 360
        if mark == "boost":
            # On the fast line: the point of it nearest the piece's middle.
            at = nearest_on(fast, centre[i])
            objects.append(("Obj_00_Boost.png", rot, int(at[0]), int(at[1])))
        elif mark == "weapon":
            for side in (-52, 52):
                q = centre[i] + side * nrm[i]
                objects.append(("Obj_01_Weapon.png", 0, int(round(q[0])), int(round(q[1]))))
        elif mark == "beacon":
            side = 1 if arg == "R" else -1
            q = centre[i] + side * (ROAD_HW + 70) * nrm[i]
            if terrain_at(world, q[0], q[1]) != OFF:
                fail("%s: the beacon at piece %d stands on the track" % (name, index))
            objects.append(("Obj_02_Beacon.png", 0, int(round(q[0])), int(round(q[1]))))
        else:
            fail("%s: unknown mark %s" % (name, mark))

    return layout, world, total, check_lines, lines, pit_points, walls, objects


def nearest_on(line, p):
    """The point of the closed polyline nearest p."""
    best, at = 1e18, line[0]
    for a, b in zip(line, np.roll(line, -1, axis=0)):
        ab = b - a
        t = np.clip(np.dot(p - a, ab) / max(np.dot(ab, ab), 1e-9), 0, 1)
        q = a + t * ab
        d = np.hypot(*(q - p))
        if d < best:
            best, at = d, q
    return np.round(at)


def resample_open(pts, step):
    p = np.asarray(pts, dtype=np.float64)
    seg = np.hypot(*(p[1:] - p[:-1]).T)
    cum = np.concatenate([[0.0], np.cumsum(seg)])
    s = np.arange(0, cum[-1], step)
    return np.stack([np.interp(s, cum, p[:, 0]), np.interp(s, cum, p[:, 1])], axis=1)


def write_layout(name, layout, check_lines, lines, pit_points, walls, objects):
    out = ["# " + name + ": written by tools/gen_tracks.py from tools/tracks/" + name + ".txt",
           "colour %d" % layout.colour]
    for (x, y), v in sorted(layout.cells.items()):
        if isinstance(v[0], str):
            out.append("tile %d %d %s %d" % (x, y, v[0], v[1]))
        elif v != (x, y):
            out.append("cover %d %d %d %d" % (x, y, v[0], v[1]))
    for file, rot, x, y in objects:
        out.append("object %s %d %d %d" % (file, rot, x, y))
    for k, (a, b) in enumerate(check_lines):
        out.append("checkpoint %d %d %d %d %d" % (k + 1, round(a[0]), round(a[1]), round(b[0]),
                                                  round(b[1])))
    for r, line in enumerate(lines):
        for k, (x, y) in enumerate(line):
            out.append("racing %d %d %d %d" % (r, k + 1, x, y))
    for k, (x, y) in enumerate(pit_points):
        out.append("pit %d %d %d" % (k + 1, x, y))
    wid = 0
    for loop in walls:
        closed = loop + [loop[0]]
        for k, (x, y) in enumerate(closed):
            wid += 1
            out.append("wall %d %d %d" % (0 if k == 0 else wid, x, y))
    path = os.path.join(TRACKS, name + ".layout")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")
    return path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--author", help="the built track_author tool; writes the .trk files")
    parser.add_argument("names", nargs="*", default=NAMES)
    args = parser.parse_args()
    for name in args.names:
        layout, world, total, checks, lines, pit, walls, objects = design(name)
        path = write_layout(name, layout, checks, lines, pit, walls, objects)
        print("%s: lap %.0f units, %d check-point lines, racing lines of %s points, %d pit "
              "points, %d walls of %d points, %d objects" %
              (name, total, len(checks), "/".join(str(len(l)) for l in lines), len(pit),
               len(walls), sum(len(w) + 1 for w in walls), len(objects)))
        if args.author:
            subprocess.run([args.author, os.path.join(ROOT, "data", "Data") + "/", path,
                            os.path.join(OUT, name + ".trk")], check=True)


if __name__ == "__main__":
    main()
