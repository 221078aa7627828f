"""Drawing helpers shared by the race-art generators.

Everything a race shows is added onto a black screen, so the art is built as light: intensity
fields (0 = nothing, 1 = full brightness) made from distances to centre lines, strokes and
shapes. Distances are measured from pixel centres, so a shape's edge is exact and its lines are
anti-aliased without supersampling.
"""

import math
import os

import numpy as np
from PIL import Image

BIG = 1.0e4  # "far away" for distance fields


# ---------------------------------------------------------------- paths


def arc(cx, cy, r, a0, a1, step=6.0):
    """Points on a circle about (cx, cy), angles in degrees (y down, so growing angles turn
    clockwise on the screen), from a0 to a1 inclusive."""
    n = max(2, int(math.ceil(abs(math.radians(a1 - a0)) * r / step)) + 1)
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in np.linspace(a0, a1, n)]


def segment(p0, p1, step=16.0):
    n = max(2, int(math.ceil(math.dist(p0, p1) / step)) + 1)
    return [(p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t)
            for t in np.linspace(0.0, 1.0, n)]


def smootherstep(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * t * (t * (t * 6 - 15) + 10)


def smootherstep_array(t):
    t = np.clip(t, 0.0, 1.0)
    return t * t * t * (t * (t * 6 - 15) + 10)


def curve_x(f, x0, x1, step=4.0):
    """Points (x, f(x)) for x from x0 to x1."""
    n = max(2, int(math.ceil(abs(x1 - x0) / step)) + 1)
    return [(x, f(x)) for x in np.linspace(x0, x1, n)]


def mirror(upper):
    """A closed outline from its upper half (nose to tail, y <= 0)."""
    lower = [(x, -y) for x, y in reversed(upper) if abs(y) > 1e-9]
    return list(upper) + lower


def join(*parts):
    """Concatenates point lists, dropping repeated joint points."""
    out = []
    for part in parts:
        for p in part:
            if not out or math.dist(out[-1], p) > 1e-6:
                out.append((float(p[0]), float(p[1])))
    return out


def lengths(pts):
    """Cumulative arc length at each point."""
    p = np.asarray(pts, dtype=np.float64)
    seg = np.hypot(*(p[1:] - p[:-1]).T)
    return np.concatenate([[0.0], np.cumsum(seg)])


def resample(pts, step):
    """The polyline at (nearly) even spacing, end points kept."""
    cum = lengths(pts)
    n = max(2, int(round(cum[-1] / step)) + 1)
    s = np.linspace(0.0, cum[-1], n)
    p = np.asarray(pts)
    return list(zip(np.interp(s, cum, p[:, 0]), np.interp(s, cum, p[:, 1])))


def point_at(pts, s):
    cum = lengths(pts)
    p = np.asarray(pts)
    return float(np.interp(s, cum, p[:, 0])), float(np.interp(s, cum, p[:, 1]))


def sub_path(pts, s0, s1, step=2.0):
    cum = lengths(pts)
    s = np.linspace(s0, s1, max(2, int(math.ceil((s1 - s0) / step)) + 1))
    p = np.asarray(pts)
    return list(zip(np.interp(s, cum, p[:, 0]), np.interp(s, cum, p[:, 1])))


def curvature(pts):
    """Signed curvature at each point (positive: turning clockwise on the screen, i.e. right)."""
    p = np.asarray(pts, dtype=np.float64)
    k = np.zeros(len(p))
    for i in range(1, len(p) - 1):
        a, b, c = p[i - 1], p[i], p[i + 1]
        ab, bc, ac = b - a, c - b, c - a
        cross = ab[0] * bc[1] - ab[1] * bc[0]
        den = np.linalg.norm(ab) * np.linalg.norm(bc) * np.linalg.norm(ac)
        k[i] = 2.0 * cross / den if den > 1e-9 else 0.0
    if len(p) > 2:
        k[0], k[-1] = k[1], k[-2]
    return k


# ---------------------------------------------------------------- fields


class Grid:
    """Pixel-centre coordinates of a w x h image."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.x = (np.arange(w, dtype=np.float64) + 0.5)[None, :]
        self.y = (np.arange(h, dtype=np.float64) + 0.5)[:, None]

    def zeros(self):
        return np.zeros((self.h, self.w), dtype=np.float64)

    def full(self, v):
        return np.full((self.h, self.w), v, dtype=np.float64)


def _near_segment(grid, a, b, reach):
    """The window of pixels within reach of the segment a-b (as a pair of slices, or None when
    it misses the image), with each pixel's parameter t along the segment and its distance."""
    (ax, ay), (bx, by) = a, b
    x0 = max(0, int(math.floor(min(ax, bx) - reach)))
    x1 = min(grid.w, int(math.ceil(max(ax, bx) + reach)) + 1)
    y0 = max(0, int(math.floor(min(ay, by) - reach)))
    y1 = min(grid.h, int(math.ceil(max(ay, by) + reach)) + 1)
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy
    if x0 >= x1 or y0 >= y1 or ll < 1e-12:
        return None
    px = grid.x[:, x0:x1]
    py = grid.y[y0:y1, :]
    t = np.clip(((px - ax) * dx + (py - ay) * dy) / ll, 0.0, 1.0)
    d = np.hypot(px - (ax + t * dx), py - (ay + t * dy))
    return (slice(y0, y1), slice(x0, x1)), px, py, t, d


def polyline_field(grid, pts, reach):
    """Distance from every pixel centre to the polyline, with the arc length of the nearest point
    and the signed side (positive: right of the direction of travel). Pixels farther than reach
    from every segment keep distance BIG."""
    dist = grid.full(BIG)
    along = grid.zeros()
    side = grid.zeros()
    cum = lengths(pts)
    for i in range(len(pts) - 1):
        near = _near_segment(grid, pts[i], pts[i + 1], reach)
        if near is None:
            continue
        win, px, py, t, d = near
        better = d < dist[win]
        if not better.any():
            continue
        dist[win][better] = d[better]
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        seglen = math.hypot(bx - ax, by - ay)
        along[win][better] = (cum[i] + t * seglen)[better]
        cross = ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / seglen
        side[win][better] = np.broadcast_to(cross, d.shape)[better]
    return dist, along, side


def segments_field(grid, segs, reach=24.0):
    """Distance from every pixel centre to the nearest of a list of segments ((x0, y0), (x1, y1))."""
    dist = grid.full(BIG)
    for a, b in segs:
        near = _near_segment(grid, a, b, reach)
        if near is not None:
            win, _, _, _, d = near
            np.minimum(dist[win], d, out=dist[win])
    return dist


def polygon_sdf(grid, poly):
    """Signed distance to a closed polygon (negative inside), even-odd rule."""
    segs = [(poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly))]
    d = segments_field(grid, segs, reach=max(grid.w, grid.h))
    inside = np.zeros((grid.h, grid.w), dtype=bool)
    px, py = grid.x, grid.y
    for (ax, ay), (bx, by) in segs:
        if ay == by:
            continue
        cond = (ay > py) != (by > py)
        xint = ax + (py - ay) * (bx - ax) / (by - ay)
        inside ^= cond & (px < xint)
    return np.where(inside, -d, d)


def box_sdf(grid, x0, y0, x1, y1):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2, (y1 - y0) / 2
    qx = np.abs(grid.x - cx) - hx
    qy = np.abs(grid.y - cy) - hy
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    inside = np.minimum(np.maximum(qx, qy), 0)
    return outside + inside


def smin(a, b, k):
    """Smooth minimum of two distance fields: rounds the inner corners where they meet."""
    if k <= 0:
        return np.minimum(a, b)
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0.0, 1.0)
    return b * (1 - h) + a * h - k * h * (1 - h)


# ---------------------------------------------------------------- light profiles


def fill(sd):
    """Anti-aliased coverage of the shape sd < 0."""
    return np.clip(0.5 - sd, 0.0, 1.0)


def line(d, half_width):
    """Anti-aliased core of a line at distance d, full inside half_width."""
    return np.clip(half_width + 0.5 - d, 0.0, 1.0)


def glow(d, radius, reach):
    """A soft halo that falls to exactly zero at distance reach."""
    g = 0.6 * np.exp(-(d / radius) ** 2) + 0.4 * np.exp(-d / (radius * 2.2))
    window = np.clip((reach - d) / (reach * 0.45), 0.0, 1.0) ** 2
    return g * window


def neon(d, half_width, strength=1.0, halo=0.45, radius=4.0, reach=22.0):
    """A neon tube: bright core plus halo."""
    return strength * (line(d, half_width) + halo * glow(d, radius, reach))


def blur(a, radius):
    """Separable Gaussian blur of a 2-D array (edges padded with zero)."""
    if radius <= 0:
        return a
    n = int(math.ceil(radius * 3))
    k = np.exp(-0.5 * (np.arange(-n, n + 1) / radius) ** 2)
    k /= k.sum()
    out = np.apply_along_axis(lambda r: np.convolve(r, k, mode="same"), 1, a)
    return np.apply_along_axis(lambda c: np.convolve(c, k, mode="same"), 0, out)


# ---------------------------------------------------------------- digits

# Seven-segment strokes in a 0..1 x 0..2 box: a top, b top-right, c bottom-right, d bottom,
# e bottom-left, f top-left, g middle.
_SEG = {
    "a": ((0, 0), (1, 0)), "b": ((1, 0), (1, 1)), "c": ((1, 1), (1, 2)), "d": ((0, 2), (1, 2)),
    "e": ((0, 1), (0, 2)), "f": ((0, 0), (0, 1)), "g": ((0, 1), (1, 1)),
}
_DIGITS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
    "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def digit_strokes(text, x, y, w, h, gap):
    """Segments that write the digits of text with the top-left corner at (x, y)."""
    segs = []
    for i, ch in enumerate(text):
        ox = x + i * (w + gap)
        for s in _DIGITS[ch]:
            (ax, ay), (bx, by) = _SEG[s]
            segs.append(((ox + ax * w, y + ay * h / 2), (ox + bx * w, y + by * h / 2)))
    return segs


# ---------------------------------------------------------------- output


def to_rgba(light, colour=None):
    """RGBA image from premultiplied light. light is h x w (white) or h x w x 3 (coloured); the
    alpha is the brightest channel, so added with its alpha the image gives back the light."""
    if light.ndim == 2:
        light = np.repeat(light[:, :, None], 3, axis=2)
        if colour is not None:
            light = light * np.asarray(colour, dtype=np.float64)[None, None, :] / 255.0
    light = np.clip(light, 0.0, 1.0)
    a = light.max(axis=2)
    rgb = np.where(a[:, :, None] > 1e-6, light / np.maximum(a[:, :, None], 1e-6), 1.0)
    # A fully transparent pixel stays white so filtering never pulls dark fringes in.
    rgb = np.where(a[:, :, None] > 1.0 / 512, rgb, 1.0)
    out = np.dstack([rgb, a[:, :, None]])
    return Image.fromarray(np.round(out * 255).astype(np.uint8), "RGBA")


def save_png(img, path):
    """Writes a PNG without any time stamp or metadata, so re-runs give the same bytes."""
    img.save(path, format="PNG", optimize=False, compress_level=9)


def write_images(images):
    """Makes and saves each (folder, file name, maker) of the list, creating the folders."""
    for folder, name, make in images:
        os.makedirs(folder, exist_ok=True)
        save_png(make(), os.path.join(folder, name))
        print("wrote", name)


# ---------------------------------------------------------------- sprites


class Sprite:
    """A small coloured light image drawn at a higher resolution and averaged down. Shapes are
    given in design units about the image centre (x forward, y down), unit final pixels each;
    distances and widths are in final pixels."""

    def __init__(self, w, h, ss=4, unit=1.0):
        self.w, self.h, self.ss, self.unit = w, h, ss, unit
        self.g = Grid(w * ss, h * ss)
        self.light = np.zeros((h * ss, w * ss, 3))

    def to_px(self, pts):
        s, u = self.ss, self.unit
        return [((x * u + self.w / 2) * s, (y * u + self.h / 2) * s) for x, y in pts]

    def poly_sd(self, poly):
        return polygon_sdf(self.g, self.to_px(poly)) / self.ss

    def seg_d(self, segs):
        px = [tuple(self.to_px([a, b])) for a, b in segs]
        return segments_field(self.g, px, reach=12 * self.ss) / self.ss

    def circle_sd(self, cx, cy, r):
        (px, py), = self.to_px([(cx, cy)])
        return (np.hypot(self.g.x - px, self.g.y - py) / self.ss) - r * self.unit

    def add(self, field, colour):
        self.light += field[:, :, None] * np.asarray(colour, dtype=np.float64)[None, None, :]

    def tube(self, d, colour, width=0.55, core=1.0, halo=0.7, radius=1.6, reach=6.0,
             white=0.75):
        """A neon tube at distance d (final pixels): a nearly white core in a coloured halo."""
        c = np.asarray(colour, dtype=np.float64)
        core_c = white + (1 - white) * c
        self.add(core * line(d * self.ss, width * self.ss) , core_c)
        self.add(core * halo * glow(d, radius, reach), c)

    def shape(self, sd, colour, body=0.10, **tube):
        """A faintly lit body (sd < 0, final pixels) outlined by a neon tube."""
        self.add(body * fill(sd * self.ss), np.asarray(colour, dtype=np.float64))
        self.tube(np.abs(sd), colour, **tube)

    def hot_dot(self, x, y, radius, strength=1.0):
        """A white-hot point of light."""
        d = self.circle_sd(x, y, 0.0)
        self.add(strength * np.exp(-(d / radius) ** 2), np.array([1.0, 1.0, 1.0]))
        return d

    def image(self):
        s = self.ss
        a = self.light.reshape(self.h, s, self.w, s, 3).mean(axis=(1, 3))
        return to_rgba(a)
