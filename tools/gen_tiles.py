#!/usr/bin/python3
"""Generates the track tiles: Media/Tiles/Track/Track_NN.png with their terrain patterns
(Pat...) and mini-map images (Mini...), and tools/tiles.json, the description of every tile that
track-authoring scripts read.

Every tile is built from centre lines. A road is 192 units wide and always crosses a cell edge
at its middle, 32 units in from each corner, straight and at right angles, so any tile joins any
other at any quarter turn. A pit lane is 128 units wide and likewise centred in its cell.

Run with /usr/bin/python3 tools/gen_tiles.py from anywhere; it rewrites every output.
"""

import json
import math
import os
import re

import numpy as np
from PIL import Image

import neon

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "Data", "Media", "Tiles", "Track")
JSON = os.path.join(ROOT, "tools", "tiles.json")

CELL = 256
ROAD_HW = 96  # road half width: edges 32 units in from the cell border
PIT_HW = 64  # pit lane half width
MINI = 16  # mini-map pixels per cell
DASH_PERIOD = 64
DASH_HALF = 12
KERB_W = 15  # kerb band, from the road edge inwards
KERB_GAP = 4  # dark gap between the edge line and the kerb blocks
KERB_STRIPE = 16
SMOOTH = 20  # fillet of the inner corners where roads meet
INSET = 12  # the faint line inside each road edge

TARMAC = (128, 128, 128)
KERB = (255, 0, 0)
PIT = (0, 255, 0)

GRID_SLOTS = [(208, 81), (144, 177), (80, 81), (16, 177)]


class Route:
    """One centre line through a tile. ends are (side, (cx, cy)) openings or None for an end
    that stops inside another road."""

    def __init__(self, kind, pts, start, end, dashes=True, kerbs=True, meets=None):
        self.kind = kind
        self.meets = meets  # where a route that stops inside another road meets its centre line
        self.pts = neon.resample(pts, 4.0)
        self.hw = ROAD_HW if kind == "road" else PIT_HW
        self.start, self.end = start, end
        self.dashes, self.kerbs = dashes, kerbs
        self.length = float(neon.lengths(self.pts)[-1])


class Tile:
    def __init__(self, name, n, kind, text, routes, smooth=SMOOTH, extra=None, grid=None):
        self.name, self.n, self.kind, self.text = name, n, kind, text
        self.routes, self.smooth, self.extra, self.grid = routes, smooth, extra, grid

    @property
    def size(self):
        return self.n * CELL


# ---------------------------------------------------------------- tile geometry

C, H = CELL, CELL // 2


def W(row=0):
    return ("W", (0, row))


def E(n, row=0):
    return ("E", (n - 1, row))


def N(col=0):
    return ("N", (col, 0))


def S(n, col=0):
    return ("S", (col, n - 1))


def straight_route(dashes=True):
    return Route("road", [(0, H), (C, H)], W(), E(1), dashes=dashes)


def corner(name, n, text):
    # Enters the left edge of the top row heading +x, leaves the bottom edge of the right
    # column heading +y: a quarter circle about the bottom-left corner.
    r = n * C - H
    pts = neon.arc(0, n * C, r, -90, 0, step=4.0)
    return Tile(name, n, "corner", text, [Route("road", pts, W(), S(n, n - 1))])


def s_bend(name, down, text):
    y0, y1 = (H, C + H) if down else (C + H, H)
    pts = neon.curve_x(lambda x: y0 + (y1 - y0) * neon.smootherstep(x / (2 * C)), 0, 2 * C)
    return Tile(name, 2, "s_bend", text,
                [Route("road", pts, W(0 if down else 1), E(2, 1 if down else 0))])


def chicane(name, text):
    # Right, left, right: a cosine swing of 88 units, so every bend has the same radius.
    swing = 88.0

    def f(x):
        return H + swing * (1 - math.cos(2 * math.pi * x / (2 * C))) / 2

    pts = neon.curve_x(f, 0, 2 * C, step=2.0)
    return Tile(name, 2, "chicane", text, [Route("road", pts, W(), E(2))])


def hairpin(name, text):
    pts = neon.join(neon.segment((0, H), (C, H)), neon.arc(C, C, H, -90, 90, step=3.0),
                    neon.segment((C, C + H), (0, C + H)))
    return Tile(name, 2, "hairpin", text, [Route("road", pts, W(0), W(1))])


def pit_branch(entry):
    """Main straight along the top row; the pit lane leaves it (entry) or joins it (exit) and
    runs along the bottom row, centred in its cell."""
    L = 2 * C
    # The lane starts on the middle of the main road, so its edges keep clear of the road's
    # edges until the split and the road keeps its cross-section at the tile edge.
    y_in, y_out = float(H), C + H
    x0, x1 = 24.0, 440.0

    def f(x):
        return y_in + (y_out - y_in) * neon.smootherstep((x - x0) / (x1 - x0))

    pts = neon.join(neon.segment((0, y_in), (x0, y_in)), neon.curve_x(f, x0, x1),
                    neon.segment((x1, y_out), (L, y_out)))
    if not entry:
        pts = [(L - x, y) for x, y in reversed(pts)]
    main = Route("road", [(0, H), (L, H)], W(), E(2))
    if entry:
        pit = Route("pit", pts, None, E(2, 1), dashes=False, kerbs=False)
    else:
        pit = Route("pit", pts, W(1), None, dashes=False, kerbs=False)
    return [main, pit]


# ---------------------------------------------------------------- decorations


def deco_start(g, fields, light):
    # Chequered line across the road, two squares deep.
    sq = 16
    x0 = H - sq
    for col in range(2):
        for row in range(12):
            y = 32 + row * sq
            on = (row + col) % 2 == 0
            sd = neon.box_sdf(g, x0 + col * sq + 1, y + 1, x0 + (col + 1) * sq - 1, y + sq - 1)
            light += neon.fill(sd) * (0.78 if on else 0.10)
    frame = [((x0 - 3, 32), (x0 - 3, 224)), ((x0 + 2 * sq + 3, 32), (x0 + 2 * sq + 3, 224))]
    light += neon.neon(neon.segments_field(g, frame), 0.7, 0.7, halo=0.5, radius=3, reach=12)


def deco_grid(first_position):
    def draw(g, fields, light):
        segs = []
        # A bracket just ahead of each ship's nose (ships are about 28 long and 18 wide).
        for k, (sx, sy) in enumerate(GRID_SLOTS):
            fx = sx + 19
            segs += [((fx, sy - 14), (fx, sy + 14)), ((fx, sy - 14), (fx - 11, sy - 14)),
                     ((fx, sy + 14), (fx - 11, sy + 14))]
        light += neon.neon(neon.segments_field(g, segs), 1.1, 0.95, halo=0.55, radius=3.5,
                           reach=14)
        digits = []
        for k, (sx, sy) in enumerate(GRID_SLOTS):
            digits += neon.digit_strokes(str(first_position + k), sx + 25, sy - 6, 5, 12, 3)
        light += neon.neon(neon.segments_field(g, digits), 0.8, 0.75, halo=0.4, radius=2.5,
                           reach=8)

    return draw


def deco_pit(g, fields, light):
    # Pit boxes: bays marked along the far side of the lane, and a dotted guide line.
    segs = []
    for x in (32, 96, 160, 224):
        segs.append(((x, H + PIT_HW - 2), (x, H + PIT_HW - 26)))
    light += neon.neon(neon.segments_field(g, segs), 1.0, 0.7, halo=0.5, radius=3, reach=12)
    dots = [((x - 4, H - 14), (x + 4, H - 14)) for x in range(16, C, 32)]
    light += neon.neon(neon.segments_field(g, dots), 1.0, 0.35, halo=0.4, radius=2, reach=8)


def deco_pit_guide(entry):
    """The pit lane's dotted guide line, carried on from the pit-lane tiles up to where the lane
    leaves (or joins) the main road."""

    def draw(g, fields, light):
        pit = fields[1]
        length = float(neon.lengths(pit_branch(entry)[1].pts)[-1])
        # Dots every 32 units, 16 from the edge where the lane meets a pit-lane tile.
        base = (length - 16.0) % 32.0 if entry else 16.0
        k = np.round((pit["s"] - base) / 32.0)
        u = np.maximum(np.abs(pit["s"] - (base + 32.0 * k)) - 4.0, 0.0)
        dd = np.hypot(u, pit["side"] + 14.0)
        road = np.minimum(fields[0]["sd"], neon.BIG)
        light += np.clip((road - 8.0) / 12.0, 0.0, 1.0) * neon.neon(dd, 1.0, 0.35, halo=0.4,
                                                                     radius=2, reach=8)

    return draw


def deco_crossing(g, fields, light):
    # Box junction: an outlined square with light diagonal hatching.
    a, b = 52, C - 52
    box = neon.box_sdf(g, a, a, b, b)
    light += neon.neon(np.abs(box), 0.8, 0.45, halo=0.4, radius=3, reach=10)
    u = (g.x + g.y) % 26.0
    hatch = neon.line(np.minimum(u, 26.0 - u), 0.8) * neon.fill(box + 4)
    light += 0.16 * hatch


def deco_bridge(g, fields, light):
    segs = []
    for y, ye in ((18, 32), (C - 18, C - 32)):
        segs.append(((24, y), (C - 24, y)))
        for x in range(32, C - 16, 32):
            segs.append(((x, y), (x, ye)))
    light += neon.neon(neon.segments_field(g, segs), 0.8, 0.6, halo=0.35, radius=2.5, reach=9)


def deco_kerbed(g, fields, light):
    pass  # the kerbs come from the route; nothing more to draw


# ---------------------------------------------------------------- the tile list

# Ids are positions in the sorted list of names, so the numbering of the files is the id + 1.
TILES = [
    Tile("Track_01.png", 1, "straight", "Straight", [straight_route()]),
    corner("Track_02.png", 1, "Tight corner, radius 128"),
    corner("Track_03.png", 2, "Corner, radius 384"),
    corner("Track_04.png", 3, "Fast corner, radius 640"),
    Tile("Track_05.png", 1, "crossing", "Crossing",
         [Route("road", [(0, H), (C, H)], W(), E(1), dashes=False),
          Route("road", [(H, 0), (H, C)], N(), S(1), dashes=False)],
         extra=deco_crossing),
    s_bend("Track_06.png", True, "S-bend, one cell to the right"),
    s_bend("Track_07.png", False, "S-bend, one cell to the left"),
    chicane("Track_08.png", "Chicane"),
    Tile("Track_09.png", 1, "start", "Start and finish line",
         [Route("road", [(0, H), (C, H)], W(), E(1), dashes=False)], extra=deco_start),
    Tile("Track_10.png", 1, "grid", "Starting grid, positions 1-4",
         [straight_route(dashes=False)], extra=deco_grid(1), grid=[1, 2, 3, 4]),
    Tile("Track_11.png", 1, "grid", "Starting grid, positions 5-8",
         [straight_route(dashes=False)], extra=deco_grid(5), grid=[5, 6, 7, 8]),
    Tile("Track_12.png", 1, "grid", "Starting grid, positions 9-12",
         [straight_route(dashes=False)], extra=deco_grid(9), grid=[9, 10, 11, 12]),
    Tile("Track_13.png", 2, "pit_entry", "Pit entry: the pit lane leaves to the right",
         pit_branch(True), extra=deco_pit_guide(True)),
    Tile("Track_14.png", 2, "pit_exit", "Pit exit: the pit lane joins from the right",
         pit_branch(False), extra=deco_pit_guide(False)),
    hairpin("Track_15.png", "Hairpin"),
    Tile("Track_16.png", 1, "junction", "T-junction",
         [Route("road", [(0, H), (C, H)], W(), E(1), dashes=False),
          Route("road", [(H, 176), (H, C)], None, S(1), dashes=False, meets=(H, H))]),
    Tile("Track_17.png", 1, "straight", "Straight with kerbs", [
        Route("road", [(0, H), (C, H)], W(), E(1), dashes=True, kerbs="both")],
        extra=deco_kerbed),
    Tile("Track_18.png", 1, "pit_lane", "Pit lane",
         [Route("pit", [(0, H), (C, H)], W(), E(1), dashes=False, kerbs=False)], extra=deco_pit),
    corner("Track_19.png", 4, "Sweeper, radius 896"),
    Tile("Track_20.png", 1, "straight", "Bridge straight", [straight_route()], extra=deco_bridge),
    Tile("Track_21.png", 1, "flyover", "Flyover: the north-south road passes over",
         [Route("road", [(0, H), (C, H)], W(), E(1), dashes=False),
          Route("road", [(H, 0), (H, C)], N(), S(1), dashes=True)], smooth=0),
]

# ---------------------------------------------------------------- rendering


def extended(route, size):
    """The centre line with straight stubs beyond the tile edges, so that the fields near an edge
    are those of a road that goes on."""
    pts = list(route.pts)
    ext = 64.0

    def stub(p, q):  # continue from q through p outward
        dx, dy = p[0] - q[0], p[1] - q[1]
        d = math.hypot(dx, dy)
        return (p[0] + dx / d * ext, p[1] + dy / d * ext)

    head = [stub(pts[0], pts[1])] if route.start else []
    tail = [stub(pts[-1], pts[-2])] if route.end else []
    return head + pts + tail, (ext if route.start else 0.0)


def route_field(g, route, size):
    pts, offset = extended(route, size)
    d, s, side = neon.polyline_field(g, pts, route.hw + 48)
    return {"d": d, "s": s - offset, "side": side, "sd": d - route.hw}


def kerb_runs(route):
    """Arc-length ranges, with the side (+1 right, -1 left), where the road bends enough to
    carry a kerb on its inner edge."""
    if route.kerbs == "both":  # edge to edge, so that kerbed tiles in a row join up
        return [(-1e9, 1e9, 1), (-1e9, 1e9, -1)]
    if not route.kerbs:
        return []
    k = neon.curvature(route.pts)
    s = neon.lengths(route.pts)
    runs = []
    start = None
    for i in range(len(k)):
        sign = int(np.sign(k[i])) if abs(k[i]) > 1.0 / 1100 else 0
        if start is None and sign:
            start, cur = i, sign
        elif start is not None and sign != cur:
            runs.append((s[start], s[i - 1], cur))
            start, cur = (i, sign) if sign else (None, 0)
    if start is not None:
        runs.append((s[start], s[-1], cur))
    out = []
    for s0, s1, side in runs:
        s0, s1 = max(s0, 28.0), min(s1, route.length - 28.0)
        i0, i1 = np.searchsorted(s, [s0, s1])
        edge = np.sum(np.diff(s[i0:i1 + 1]) * (1 - side * route.hw * k[i0:i1]))
        if edge > 48:  # too short a kerb on a tight inner edge looks like a blot
            out.append((s0, s1, side))
    return out


def edge_length(route, side):
    """Arc length measured along the kerb line on one side, as a function of centre arc length."""
    k = neon.curvature(route.pts)
    s = neon.lengths(route.pts)
    off = route.hw - KERB_W / 2
    rate = 1.0 - side * off * k
    e = np.concatenate([[0.0], np.cumsum(0.5 * (rate[1:] + rate[:-1]) * np.diff(s))])
    return s, e


def render(tile):
    size = tile.size
    g = neon.Grid(size, size)
    fields = [route_field(g, r, size) for r in tile.routes]

    # Signed distance to the road surface (roads and pit lanes together).
    sd = fields[0]["sd"]
    for f in fields[1:]:
        sd = neon.smin(sd, f["sd"], tile.smooth)
    road_sd = neon.BIG + g.zeros()
    for r, f in zip(tile.routes, fields):
        if r.kind == "road":
            road_sd = np.minimum(road_sd, f["sd"])

    terrain = np.zeros((size, size, 3), dtype=np.uint8)
    inside = sd < 0
    terrain[inside] = TARMAC
    if any(r.kind == "pit" for r in tile.routes):
        terrain[inside & ~(road_sd < 0)] = PIT

    light = g.zeros()
    deep = np.maximum(-sd, 0.0)
    surface = neon.fill(sd) * (0.12 + 0.14 * np.exp(-deep / 16.0))
    # Green, the pit lane's colour, looks brighter than most track colours: a dimmer surface.
    pit_sd = neon.BIG + g.zeros()
    for r, f in zip(tile.routes, fields):
        if r.kind == "pit":
            pit_sd = np.minimum(pit_sd, f["sd"])
    pit_only = neon.fill(pit_sd) * np.clip(road_sd / 32.0, 0.0, 1.0)
    light += surface * (1.0 - 0.4 * pit_only)

    inset = g.zeros()
    if tile.kind == "flyover":
        over, under = fields[1], fields[0]
        gap = np.clip((over["sd"] - 3.0) / 2.0, 0.0, 1.0)
        light += neon.neon(np.abs(over["sd"]), 1.25, 1.0, halo=0.5, radius=3.5, reach=26)
        light += gap * neon.neon(np.abs(under["sd"]), 1.25, 1.0, halo=0.5, radius=3.5, reach=26)
        inset = neon.neon(np.abs(over["sd"] + INSET), 0.5, 0.22, halo=0.3, radius=2.0, reach=6)
        inset += gap * neon.neon(np.abs(under["sd"] + INSET), 0.5, 0.22, halo=0.3, radius=2.0,
                                 reach=6)
        span = neon.fill(neon.box_sdf(g, 0, 26, size, size - 26))
        light += span * neon.neon(np.abs(over["sd"] - 6.0), 0.7, 0.55, halo=0.3, radius=2,
                                  reach=6)
        masks = [gap, np.ones_like(gap)]
    else:
        light += neon.neon(np.abs(sd), 1.25, 1.0, halo=0.5, radius=3.5, reach=26)
        # A faint second line just inside the edge, hidden by kerb blocks.
        inset = neon.neon(np.abs(sd + INSET), 0.5, 0.22, halo=0.3, radius=2.0, reach=6)
        masks = [np.ones_like(sd)] * len(fields)

    for r, f, m in zip(tile.routes, fields, masks):
        if r.dashes:
            n = max(1, int(round(r.length / DASH_PERIOD)))
            period = r.length / n
            k = np.floor(f["s"] / period)
            c = (k + 0.5) * period
            u = np.maximum(np.abs(f["s"] - c) - DASH_HALF, 0.0)
            valid = (k >= 0) & (k < n)
            if tile.kind == "start":
                valid &= (c < H - 40) | (c > H + 40)
            dd = np.where(valid, np.hypot(u, f["d"]), neon.BIG)
            light += m * neon.neon(dd, 1.3, 0.5, halo=0.45, radius=2.5, reach=9)
        for s0, s1, side in kerb_runs(r):
            s_c, e_c = edge_length(r, side)
            e = np.interp(f["s"], s_c, e_c)
            taper = np.clip(np.minimum(f["s"] - s0, s1 - f["s"]) / 18.0, 0.0, 1.0)
            width = KERB_W * neon.smootherstep_array(taper)
            on_side = (f["side"] * side > 0) & (f["s"] >= s0) & (f["s"] <= s1)
            inner = f["d"] - (r.hw - width)
            band = neon.fill(f["sd"] + KERB_GAP) * np.clip(inner + 0.5, 0.0, 1.0) * on_side
            # Blocks of KERB_STRIPE, a dark one where the edge length is 0 (the tile edge of
            # an edge-to-edge kerb); the faint inset line shows between the blocks.
            phase = math.pi * (e / KERB_STRIPE - 0.5)
            stripe = 0.5 + 0.5 * np.clip(3.0 * np.sin(phase), -1, 1)
            light += band * 0.75 * stripe
            inset *= 1.0 - on_side * np.clip(width / 4.0, 0.0, 1.0) * stripe
            terrain[on_side & (inner > 0) & (f["sd"] < 0)] = KERB

    light += inset
    if tile.extra:
        tile.extra(g, fields, light)

    return light, terrain, sd, road_sd


def mini_image(tile, sd, road_sd, terrain):
    n = tile.n
    m = MINI * n
    b = CELL // MINI

    def block(a):
        return a.reshape(m, b, m, b).mean(axis=(1, 3))

    cover = block((sd < 0).astype(np.float64))
    pit = block(np.all(terrain == PIT, axis=2).astype(np.float64))
    edge = block((np.abs(sd) < 10).astype(np.float64))
    white = 0.40 * cover + 0.85 * edge
    light = np.repeat(white[:, :, None], 3, axis=2)
    green = np.array([0.35, 1.0, 0.55])
    light = light * (1 - pit[:, :, None]) + (0.40 * pit + 0.85 * edge * pit)[:, :, None] * green
    return neon.to_rgba(light)


def polyline_json(route):
    pts = neon.resample(route.pts, 16.0)
    if route.meets:
        pts = [route.meets] + pts
    return [[round(x, 1), round(y, 1)] for x, y in pts]


def opening_json(end, kind):
    if end is None:
        return None
    side, (cx, cy) = end
    return {"side": side, "cell": [cx, cy], "kind": kind}


def describe(tile, tid):
    openings = []
    for r in tile.routes:
        for end in (r.start, r.end):
            o = opening_json(end, r.kind)
            if o and o not in openings:
                openings.append(o)
    d = {
        "file": tile.name,
        "id": tid,
        "kind": tile.kind,
        "text": tile.text,
        "cells": [tile.n, tile.n],
        "size": [tile.size, tile.size],
        "openings": openings,
        "routes": [{"kind": r.kind, "from": opening_json(r.start, r.kind),
                    "to": opening_json(r.end, r.kind), "length": round(r.length, 1),
                    "centre": polyline_json(r)} for r in tile.routes],
        "pit_lane": any(r.kind == "pit" for r in tile.routes),
    }
    if tile.grid:
        d["grid"] = {"positions": tile.grid, "slots": [list(s) for s in GRID_SLOTS],
                     "heading": 0}
    return d


def compact_json(doc):
    """Indented JSON that keeps each point list on one line."""
    lists = []

    def scalar(v):
        return v is None or isinstance(v, (str, int, float)) or (
            isinstance(v, list) and all(isinstance(x, (int, float)) for x in v))

    def hide(o):
        if isinstance(o, dict) and all(scalar(v) for v in o.values()) and len(json.dumps(o)) < 90:
            lists.append(json.dumps(o))
            return "@%d@" % (len(lists) - 1)
        if isinstance(o, dict):
            return {k: hide(v) for k, v in o.items()}
        if isinstance(o, list):
            if o and all(isinstance(v, (int, float)) for v in o):
                lists.append(json.dumps(o))
                return "@%d@" % (len(lists) - 1)
            if o and all(isinstance(v, list) and all(isinstance(x, (int, float)) for x in v)
                         for v in o):
                lists.append(json.dumps(o, separators=(",", ":")))
                return "@%d@" % (len(lists) - 1)
            return [hide(v) for v in o]
        return o

    text = json.dumps(hide(doc), indent=1)
    return re.sub(r'"@(\d+)@"', lambda m: lists[int(m.group(1))], text)


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sorted(t.name for t in TILES)
    assert names == [t.name for t in TILES], "list the tiles in id order"
    desc = []
    for tid, tile in enumerate(TILES):
        light, terrain, sd, road_sd = render(tile)
        neon.save_png(neon.to_rgba(light), os.path.join(OUT, tile.name))
        neon.save_png(Image.fromarray(terrain, "RGB"), os.path.join(OUT, "Pat" + tile.name))
        neon.save_png(mini_image(tile, sd, road_sd, terrain), os.path.join(OUT, "Mini" + tile.name))
        desc.append(describe(tile, tid))
        print("wrote", tile.name)
    doc = {
        "about": "Track tiles of Media/Tiles/Track. Coordinates are tile pixels = world units "
                 "at rotation 0, x right, y down. A tile turned by r degrees turns clockwise "
                 "about its centre: each quarter turn maps (x, y) to (size - y, x) and the "
                 "sides N->E->S->W->N. 'cell' is the footprint cell, counted from the anchor "
                 "(top-left) cell, whose side the route crosses. Every opening is centred on "
                 "its cell side. A route whose 'from' or 'to' is null leaves or joins another "
                 "route inside the tile. 'centre' is the route's centre line, a polyline in "
                 "the direction from 'from' to 'to'; any route may be driven either way.",
        "cell": CELL,
        "mini_per_cell": MINI,
        "road": {"half_width": ROAD_HW, "edge_offset": CELL // 2 - ROAD_HW},
        "pit_lane": {"half_width": PIT_HW, "edge_offset": CELL // 2 - PIT_HW},
        "terrain": {"off": [0, 0, 0], "tarmac": list(TARMAC), "kerb": list(KERB),
                    "pit_lane": list(PIT)},
        "grid_tiles": ["Track_10.png", "Track_11.png", "Track_12.png"],
        "pit_tile": TILES[17].name,
        "tiles": desc,
    }
    with open(JSON, "w") as fh:
        fh.write(compact_json(doc) + "\n")


if __name__ == "__main__":
    main()
