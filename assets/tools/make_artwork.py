#!/usr/bin/env python3
"""Draws the phone's own artwork as SVG files under assets/images/.

Wallpapers, the recorder's backgrounds, the dead-battery and alarm glyphs,
the built-in contact pictures and the sample pictures are all made here from
plain shapes and gradients, so every picture is ours and can be redrawn.

The output sticks to what Qt SVG draws (SVG Tiny 1.2): paths, basic shapes,
groups with transforms, linear and radial gradients, fill and stop opacity.
No filters, masks, CSS or text. Soft light comes from stacked translucent
gradients. Group opacity is avoided where children overlap, because Qt applies
it to each child on its own; overlapping parts are merged into one path
instead.

Run it from anywhere: python3 assets/tools/make_artwork.py
The same input always gives the same files (every picture has its own seed).
"""

import math
import os
import random
import re
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "images")
PHONE_W, PHONE_H = 1080, 2400


# ---------------------------------------------------------------------------
# Numbers, colours and the document
# ---------------------------------------------------------------------------

def num(v):
    """Short text for a coordinate: one decimal at most."""
    if isinstance(v, int):
        return str(v)
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in t)


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, f):
    """Darker towards black for f < 0, lighter towards white for f > 0."""
    return mix(c, "#000000", -f) if f < 0 else mix(c, "#ffffff", f)


ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def check_path(d):
    """Fails on path data with a wrong number of values: Qt would silently drop the rest of the path."""
    for cmd, args in re.findall(r"([MLHVCSQTAZmlhvcsqtaz])([^MLHVCSQTAZmlhvcsqtaz]*)", d):
        n = len(re.findall(r"-?[0-9]*\.?[0-9]+(?:e-?[0-9]+)?", args))
        k = ARITY[cmd.upper()]
        if (k == 0 and n) or (k and (n == 0 or n % k)):
            raise ValueError("bad path segment %r%r" % (cmd, args[:40]))


class Svg:
    """One SVG document: gradients go to <defs>, shapes to the body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.count = 0
        self.stack = [self.body]

    def _id(self):
        self.count += 1
        return "g%d" % self.count

    @staticmethod
    def _attrs(attrs):
        out = []
        for k, v in attrs.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            out.append('%s="%s"' % (k, num(v) if isinstance(v, (int, float)) else v))
        return " ".join(out)

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            extra = '' if op >= 1 else ' stop-opacity="%s"' % ("%.3g" % op)
            out.append('<stop offset="%s" stop-color="%s"%s/>' % ("%.3g" % off, col, extra))
        return "".join(out)

    def linear(self, stops, x1, y1, x2, y2):
        """A gradient along the line (x1,y1)-(x2,y2) in picture coordinates."""
        gid = self._id()
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
            '</linearGradient>' % (gid, num(x1), num(y1), num(x2), num(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def per_shape(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient laid over the bounding box (0..1) of whichever shape uses it, so one definition serves
        many shapes. A path's box is that of all its sub-paths together."""
        gid = self._id()
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, x1, y1, x2, y2, self._stops(stops)))
        return "url(#%s)" % gid

    def vertical(self, stops, y1=0, y2=None):
        return self.linear(stops, 0, y1, 0, self.h if y2 is None else y2)

    def radial(self, stops, cx, cy, r, fx=None, fy=None, sx=1.0, sy=1.0, angle=0):
        """A round gradient, optionally squashed by (sx, sy) and turned by angle about its centre."""
        gid = self._id()
        tf = ""
        if sx != 1 or sy != 1 or angle:
            tf = ' gradientTransform="translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)"' % (
                num(cx), num(cy), num(angle), "%.4g" % sx, "%.4g" % sy, num(-cx), num(-cy))
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (num(fx), num(fy))
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s%s>%s'
            '</radialGradient>' % (gid, num(cx), num(cy), num(r), focus, tf, self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, tag, **attrs):
        self.stack[-1].append("<%s %s/>" % (tag, self._attrs(attrs)))

    def path(self, d, fill="none", **attrs):
        check_path(d)
        self.add("path", d=d, fill=fill, **attrs)

    def rect(self, x, y, w, h, fill, **attrs):
        self.add("rect", x=x, y=y, width=w, height=h, fill=fill, **attrs)

    def circle(self, cx, cy, r, fill, **attrs):
        self.add("circle", cx=cx, cy=cy, r=r, fill=fill, **attrs)

    def ellipse(self, cx, cy, rx, ry, fill, **attrs):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **attrs)

    def group(self, **attrs):
        """Use as `with svg.group(transform=...):`; shapes added inside go into the group."""
        doc = self

        class _Group:
            def __enter__(self):
                self.items = []
                doc.stack.append(self.items)

            def __exit__(self, *exc):
                doc.stack.pop()
                doc.stack[-1].append("<g %s>%s</g>" % (doc._attrs(attrs), "".join(self.items)))
        return _Group()

    def fill_all(self, fill):
        self.rect(0, 0, self.w, self.h, fill)

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, "\n".join(self.defs), "\n".join(self.body)))

    def save(self, rel):
        path = os.path.join(ROOT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())


# ---------------------------------------------------------------------------
# Shapes
# ---------------------------------------------------------------------------

def pt(x, y):
    return "%s,%s" % (num(x), num(y))


def path_of(*items):
    """Path data from commands and points: path_of("M", (0, 0), "Q", (5, 9), (10, 0), "z")."""
    return " ".join(i if isinstance(i, str) else pt(*i) for i in items).replace(" z", "z")


def circle_d(cx, cy, r):
    """A circle as a sub-path, so many circles can share one fill without overlaps doubling up."""
    return "M%sa%s,%s 0 1,0 %s,0a%s,%s 0 1,0 %s,0z" % (
        pt(cx - r, cy), num(r), num(r), num(2 * r), num(r), num(r), num(-2 * r))


def ellipse_d(cx, cy, rx, ry):
    return "M%sa%s,%s 0 1,0 %s,0a%s,%s 0 1,0 %s,0z" % (
        pt(cx - rx, cy), num(rx), num(ry), num(2 * rx), num(rx), num(ry), num(-2 * rx))


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%sh%sa%s,%s 0 0 1 %s,%sv%sa%s,%s 0 0 1 %s,%sh%sa%s,%s 0 0 1 %s,%sv%sa%s,%s 0 0 1 %s,%sz" % (
        pt(x + r, y), num(w - 2 * r), num(r), num(r), num(r), num(r), num(h - 2 * r),
        num(r), num(r), num(-r), num(r), num(-(w - 2 * r)), num(r), num(r), num(-r), num(-r),
        num(-(h - 2 * r)), num(r), num(r), num(r), num(-r)))


def poly_d(points, close=True):
    return "M" + "L".join(pt(x, y) for x, y in points) + ("z" if close else "")


def smooth_d(points, closed=False, tension=1.0):
    """A curve through every point (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if closed:
        get = lambda i: points[i % n]
        segs = range(n)
    else:
        get = lambda i: points[max(0, min(n - 1, i))]
        segs = range(n - 1)
    d = "M" + pt(*points[0])
    k = tension / 6.0
    for i in segs:
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += "C%s %s %s" % (pt(*c1), pt(*c2), pt(*p2))
    return d + ("z" if closed else "")


def ridge_points(rng, x0, x1, y, amp, steps=7, rough=0.55, peaks=None):
    """A mountain skyline by midpoint displacement; peaks adds (x, height, half width) summits on top."""
    n = 2 ** steps
    ys = [0.0] * (n + 1)
    ys[0] = rng.uniform(-0.5, 0.5) * amp
    ys[n] = rng.uniform(-0.5, 0.5) * amp
    step, scale = n, amp
    while step > 1:
        half = step // 2
        for i in range(half, n, step):
            ys[i] = (ys[i - half] + ys[i + half]) / 2 + rng.uniform(-1, 1) * scale
        step, scale = half, scale * rough
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        h = ys[i]
        for px, ph, pw in (peaks or []):
            h -= ph * max(0.0, 1 - abs(x - px) / pw) ** 1.6
        pts.append((round(x), round(y + h)))
    return pts


RIDGE_TENSION = 0.4  # below 1 the skyline keeps sharper peaks between its points


def ridge_d(points, bottom):
    """Closes a skyline down to the given bottom line."""
    return smooth_d(points, tension=RIDGE_TENSION) + "L%sL%sz" % (pt(points[-1][0], bottom), pt(points[0][0], bottom))


def wave_points(x0, x1, y, parts, n=48):
    """A smooth line made of sine parts [(amplitude, wavelength, phase)]."""
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y + sum(a * math.sin(2 * math.pi * x / wl + ph) for a, wl, ph in parts)))
    return pts


def blob_points(rng, cx, cy, r, n=7, wobble=0.22, sx=1.0, sy=1.0):
    pts = []
    off = rng.uniform(0, math.tau)
    for i in range(n):
        a = off + math.tau * i / n
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy))
    return pts


def pine_d(x, base, h, w, rng, tiers=None):
    """A fir tree silhouette: stacked jagged tiers on a short trunk."""
    tiers = tiers or max(3, int(h / w * 1.6))
    left, right = [], []
    top = base - h
    for i in range(tiers):
        t = (i + 1) / tiers
        y = top + h * 0.92 * t
        half = w / 2 * (0.25 + 0.75 * t) * rng.uniform(0.9, 1.1)
        inner = half * 0.55
        left.append((x - half, y))
        right.append((x + half, y))
        if i < tiers - 1:
            left.append((x - inner, y - h * 0.02))
            right.append((x + inner, y - h * 0.02))
    pts = [(x, top)] + right + [(x + w * 0.05, base - h * 0.08), (x + w * 0.05, base),
                                (x - w * 0.05, base), (x - w * 0.05, base - h * 0.08)] + left[::-1]
    return poly_d(pts)


def tree_row_d(rng, x0, x1, base_fn, hmin, hmax, spacing):
    """Many firs standing on the line base_fn(x), as one path."""
    d = []
    x = x0
    while x < x1:
        h = rng.uniform(hmin, hmax)
        d.append(pine_d(x, base_fn(x) + h * 0.12, h, h * rng.uniform(0.32, 0.42), rng))
        x += spacing * rng.uniform(0.5, 1.2)
    return "".join(d)


def stars(svg, rng, n, x0, y0, x1, y1, rmin=1.2, rmax=3.2, color="#ffffff", fade=True):
    """Scattered stars in three brightness classes, thinning out downwards when fade is set."""
    classes = [[], [], []]
    for _ in range(n):
        x = rng.uniform(x0, x1)
        t = rng.random() ** (1.8 if fade else 1.0)
        y = y0 + (y1 - y0) * t
        k = rng.choices((0, 1, 2), (5, 3, 1))[0]
        r = rmin + (rmax - rmin) * (k / 2) * rng.uniform(0.7, 1.0)
        classes[k].append(circle_d(x, y, r))
    for k, items in enumerate(classes):
        if items:
            svg.path("".join(items), fill=color, fill_opacity=(0.35, 0.6, 0.9)[k])
    # a few bright ones with a soft halo
    for _ in range(max(1, n // 100)):
        x, y = rng.uniform(x0, x1), y0 + (y1 - y0) * (0.15 + 0.85 * rng.random() ** 2)
        glow(svg, x, y, 26, 26, color, 0.35)
        svg.circle(x, y, rmax * 1.1, color)


def glow(svg, cx, cy, rx, ry, color, opacity, core=0.0):
    """Soft light: an ellipse that fades from color at its centre to nothing at its edge."""
    r = max(rx, ry)
    g = svg.radial([(0, color, opacity), (max(core, 0.001), color, opacity),
                    (core + (1 - core) * 0.45, color, opacity * 0.45),
                    (1, color, 0)], cx, cy, r, sx=rx / r, sy=ry / r)
    svg.ellipse(cx, cy, rx, ry, g)


def glints(svg, dashes, colour, opacities):
    """Short flat highlights on water, each fading out at its two ends. dashes: (x, y, w, h, class)."""
    fills = [svg.per_shape([(0, colour, 0), (0.5, colour, o), (1, colour, 0)], 0, 0, 1, 0) for o in opacities]
    for x, y, w, h, k in dashes:
        # a shape of its own each, since the gradient spans the bounding box of the whole path
        svg.path(rrect_d(x, y, w, h, h / 2), fills[k])


def haze(svg, y_mid, height, color, opacity, x0=0, x1=None):
    """A horizontal band of mist, densest in its middle."""
    x1 = svg.w if x1 is None else x1
    g = svg.vertical([(0, color, 0), (0.5, color, opacity), (1, color, 0)], y_mid - height / 2, y_mid + height / 2)
    svg.rect(x0, y_mid - height / 2, x1 - x0, height, g)


def low_mist(svg, y_bottom, height, color, opacity):
    """Mist lying on a line: clear above, densest at the line itself (nothing below it)."""
    g = svg.vertical([(0, color, 0), (1, color, opacity)], y_bottom - height, y_bottom)
    svg.rect(0, y_bottom - height, svg.w, height, g)


def sky(svg, stops, y0=0, y1=None):
    svg.rect(0, y0, svg.w, (svg.h if y1 is None else y1) - y0, svg.vertical(stops, y0, y1))


def mountain_range(svg, rng, y, amp, top, bottom, base=None, steps=7, rough=0.55, peaks=None,
                   rim=None, y_fade=None):
    """One range of mountains: its colour runs from `top` at the ridge to `bottom` lower down.

    rim lights the ridge line with a thin lighter edge. Returns the skyline points."""
    base = svg.h if base is None else base
    pts = ridge_points(rng, -40, svg.w + 40, y, amp, steps, rough, peaks)
    high = min(p[1] for p in pts)
    fade_to = y_fade if y_fade is not None else base
    svg.path(ridge_d(pts, base), svg.vertical([(0, top), (1, bottom)], high, fade_to))
    if rim:
        col, op = rim
        svg.path(smooth_d(pts, tension=RIDGE_TENSION), stroke=col, stroke_width=3, stroke_opacity=op,
                 stroke_linejoin="round")
    return pts


def soft_cloud(svg, rng, cx, cy, w, h, lit, dark, opacity):
    """A cloud bank from overlapping ellipses: lit underside, darker top."""
    d = []
    for _ in range(7):
        ex = cx + rng.uniform(-0.4, 0.4) * w
        d.append(ellipse_d(ex, cy + rng.uniform(-0.25, 0.2) * h, w * rng.uniform(0.18, 0.32),
                           h * rng.uniform(0.3, 0.55)))
    g = svg.vertical([(0, dark, opacity * 0.6), (0.6, mix(dark, lit, 0.6), opacity), (1, lit, opacity)],
                     cy - h * 0.8, cy + h * 0.7)
    svg.path("".join(d), g)


def reflect(svg, y_line):
    """A group whose shapes are mirrored about the horizontal line y_line."""
    return svg.group(transform="matrix(1 0 0 -1 0 %s)" % num(2 * y_line))


# ---------------------------------------------------------------------------
# Wallpapers (1080 x 2400)
# ---------------------------------------------------------------------------

def wallpaper_blue_hour(svg, rng):
    """Layered ranges at blue hour over a still lake, the sky glowing where the sun went down."""
    lake = 1880
    sun = (600, 1480)

    def sky_and_ranges(mirrored):
        with_stars = not mirrored
        sky(svg, [(0, "#050a1f"), (0.22, "#0c1a42"), (0.42, "#1d3270"), (0.53, "#38498c"),
                  (0.61, "#635f9f"), (0.68, "#a47a9f"), (0.74, "#d6968c"), (0.79, "#e8ad8c")], 0, lake)
        glow(svg, sun[0], sun[1], 900, 380, "#ffc49a", 0.42)
        glow(svg, sun[0], sun[1] + 40, 380, 140, "#ffe2bc", 0.5)
        if with_stars:
            stars(svg, rng, 150, 0, 0, svg.w, 1100, 1.0, 2.8)
            # the evening star, low in the west
            glow(svg, 250, 930, 60, 60, "#fff6e6", 0.45)
            svg.circle(250, 930, 4.5, "#fffaf0")
            for cx, cy, w, h in ((260, 1210, 560, 60), (860, 1130, 500, 44), (560, 1290, 700, 40)):
                soft_cloud(svg, rng, cx, cy, w, h, "#eaa391", "#4f5290", 0.38)
        r = random.Random(12012)
        layers = [
            (1440, 150, "#7572ad", "#b99cbc", [(760, 220, 260), (180, 120, 200)], ("#ffd2b8", 0.45)),
            (1560, 130, "#53579a", "#9586b2", [(320, 230, 300), (980, 140, 220)], ("#f0bfb8", 0.3)),
            (1670, 110, "#343d7c", "#6c6ba0", [(640, 170, 280)], ("#c9a6c0", 0.2)),
            (1770, 90, "#1d2559", "#44477a", [(120, 150, 260), (900, 90, 200)], None),
        ]
        for i, (y, amp, top, bottom, peaks, rim) in enumerate(layers):
            pts = mountain_range(svg, r, y, amp, top, bottom, base=lake, steps=7, rough=0.6, peaks=peaks, rim=rim)
            if mirrored:
                continue
            # warm light on the slopes that face the afterglow, fading with distance from it
            warm = svg.radial([(0, "#ffc9a8", 0.4 - i * 0.08), (1, "#ffc9a8", 0)], sun[0], sun[1] - 200, 700,
                              sx=1.0, sy=0.6)
            svg.path(ridge_d(pts, lake), warm)
            low_mist(svg, lake, 150, "#dcb2c2", 0.3)

    sky_and_ranges(False)
    with reflect(svg, lake):
        sky_and_ranges(True)
    # water: the mirrored picture under a tint that darkens towards the viewer
    tint = svg.vertical([(0, "#2a2f63", 0.5), (0.42, "#141a40", 0.82), (0.62, "#060a1c", 1), (1, "#050818")],
                       lake, svg.h)
    svg.rect(0, lake, svg.w, svg.h - lake, tint)
    # faint ripples catching the afterglow, each fading out at both ends
    ripple = svg.per_shape([(0, "#ffd2b0", 0), (0.5, "#ffd2b0", 0.3), (1, "#ffd2b0", 0)], 0, 0, 1, 0)
    for i in range(26):
        y = lake + 6 + 320 * (i / 26) ** 1.6
        w = rng.uniform(60, 220) * (1 + i / 12)
        x = sun[0] + rng.gauss(0, 220) - w / 2
        svg.path(rrect_d(x, y, w, 1.5 + i * 0.1, 1), ripple)
    haze(svg, lake, 60, "#e6b8b8", 0.35)
    # a lit window across the lake, and its light drawn out on the water
    wx = 330
    glow(svg, wx, lake - 6, 40, 22, "#ffc070", 0.6)
    svg.rect(wx - 3, lake - 10, 6, 6, "#ffd890")
    svg.path(rrect_d(wx - 2.5, lake + 2, 5, 110, 2.5), svg.vertical([(0, "#ffc070", 0.5), (1, "#ffc070", 0)],
                                                                   lake, lake + 112))
    # dark shore and firs in front
    shore = [(-20, 2180), (220, 2200), (480, 2250), (720, 2280), (900, 2230), (1100, 2210)]
    svg.path(smooth_d(shore) + "L1100,2420L-20,2420z", "#050818")
    svg.path(tree_row_d(rng, -30, 330, lambda x: 2225 - (330 - x) * 0.12, 90, 260, 30), "#04061a")
    svg.path(tree_row_d(rng, 820, 1120, lambda x: 2225, 80, 220, 30), "#04061a")
    # darker corners hold the eye in the middle
    svg.fill_all(svg.radial([(0, "#02040f", 0), (0.62, "#02040f", 0), (1, "#02040f", 0.45)], 540, 1350, 1450,
                            sy=1.0))


def birds(svg, rng, cx, cy, n, size, color, spread=160):
    d = []
    for _ in range(n):
        x, y = cx + rng.uniform(-spread, spread), cy + rng.uniform(-spread, spread) * 0.5
        s = size * rng.uniform(0.6, 1.1)
        d.append("M%sq%s,%s %s,%sq%s,%s %s,%s" % (pt(x - s, y - s * 0.2), num(s * 0.5), num(-s * 0.5), num(s), num(s * 0.2),
                                                   num(s * 0.5), num(-s * 0.5), num(s), num(-s * 0.2)))
    svg.path("".join(d), stroke=color, stroke_width=max(2.0, size * 0.16), stroke_linecap="round",
             stroke_linejoin="round", stroke_opacity=0.8)


def wallpaper_dusk_ranges(svg, rng):
    """Warm dusk: the sun half hidden behind the farthest range, ranges fading to plum."""
    sky(svg, [(0, "#150b26"), (0.2, "#2c1443"), (0.38, "#55204f"), (0.5, "#8e3456"),
              (0.58, "#c25453"), (0.64, "#e27a4f"), (0.7, "#efa060")], 0, 1700)
    sun = (400, 1420)
    glow(svg, sun[0], sun[1], 760, 460, "#ff9a5a", 0.45)
    glow(svg, sun[0], sun[1], 260, 220, "#ffd08a", 0.6)
    svg.circle(sun[0], sun[1], 78, "#ffe3a8")
    for cx, cy, w, h in ((760, 1060, 600, 50), (230, 1180, 520, 40), (640, 1270, 500, 34)):
        soft_cloud(svg, rng, cx, cy, w, h, "#ff9e6a", "#5e2450", 0.45)
    layers = [
        (1440, 120, "#b4506d", "#d77c70", [(820, 160, 260)]),
        (1560, 140, "#8a3a63", "#b4596a", [(200, 200, 240), (700, 120, 220)]),
        (1700, 130, "#5f2756", "#8a4464", [(980, 200, 260), (430, 110, 200)]),
        (1850, 120, "#3c1844", "#603158", [(150, 160, 240)]),
        (2020, 110, "#1f0c2a", "#301640", [(760, 170, 300)]),
    ]
    for i, (y, amp, top, bottom, peaks) in enumerate(layers):
        pts = mountain_range(svg, rng, y, amp, top, bottom, steps=7, rough=0.58, peaks=peaks, y_fade=y + 320,
                             rim=("#ffc38a", 0.35 - i * 0.06) if i < 3 else None)
        warm = svg.radial([(0, "#ffb27a", 0.35 - i * 0.06), (1, "#ffb27a", 0)], sun[0], sun[1], 700, sy=0.55)
        svg.path(ridge_d(pts, svg.h), warm)
        if i < len(layers) - 1:
            low_mist(svg, y + 260, 240, "#e3876f", 0.25 - i * 0.03)
    birds(svg, rng, 700, 1180, 5, 16, "#2a1030")


def dune_row(svg, rng, base, height, n, lit_c, dark_c, bottom):
    """A row of dunes: long lit windward slopes, steep shaded lee faces behind curved crests."""
    span = (svg.w + 200) / n
    x = -100 - rng.uniform(0, span * 0.5)
    trough_y = base
    surface = "M%s" % pt(x, trough_y)
    shadows = []
    while x < svg.w + 100:
        w = span * rng.uniform(0.8, 1.25)
        crest_x = x + w * rng.uniform(0.55, 0.7)
        crest_y = base - height * rng.uniform(0.6, 1.0)
        next_x = x + w
        next_y = base + rng.uniform(-0.12, 0.12) * height
        up = "C%s %s %s" % (pt(x + (crest_x - x) * 0.45, trough_y - (trough_y - crest_y) * 0.1),
                             pt(crest_x - (crest_x - x) * 0.3, crest_y + 2), pt(crest_x, crest_y))
        down = "C%s %s %s" % (pt(crest_x + (next_x - crest_x) * 0.25, crest_y + (next_y - crest_y) * 0.5),
                               pt(next_x - (next_x - crest_x) * 0.3, next_y), pt(next_x, next_y))
        surface += up + down
        # the lee face: from the crest down the surface, back along the curved foot line
        shadows.append("M%s%sQ%s %sz" % (pt(crest_x, crest_y), down,
                                          pt(crest_x + (next_x - crest_x) * 0.08, next_y + height * 0.3),
                                          pt(crest_x, crest_y)))
        x, trough_y = next_x, next_y
    surface += "L%sL%sz" % (pt(x, bottom), pt(-100 - span, bottom))
    svg.path(surface, svg.vertical([(0, lit_c), (0.6, mix(lit_c, dark_c, 0.5)), (1, dark_c)], base - height, bottom))
    svg.path("".join(shadows), svg.vertical([(0, dark_c, 0.75), (1, dark_c, 0.35)], base - height, bottom))


def wallpaper_dunes(svg, rng):
    """Sand dunes at the end of the day, sharp crests with lit and shaded faces."""
    sky(svg, [(0, "#1b1533"), (0.22, "#33214b"), (0.4, "#573055"), (0.52, "#84425a"),
              (0.6, "#ad5d62"), (0.67, "#cf8068")], 0, 1650)
    glow(svg, 300, 1520, 620, 300, "#ffbf80", 0.4)
    glow(svg, 300, 1520, 170, 160, "#fff0c0", 0.7)
    svg.circle(300, 1520, 66, "#fff3cf", fill_opacity=0.95)
    stars(svg, rng, 60, 0, 0, svg.w, 800, 1.0, 2.4)
    for cx, cy, w, h in ((700, 1000, 700, 40), (320, 1180, 520, 30)):
        soft_cloud(svg, rng, cx, cy, w, h, "#f2a07a", "#4a2a58", 0.4)
    rows = [
        (1560, 70, 4, "#dc9a78", "#a9656a"),
        (1680, 120, 3, "#cf845f", "#8a4758"),
        (1840, 170, 3, "#bb6b4c", "#6c3548"),
        (2060, 230, 2, "#a0563e", "#51273a"),
        (2330, 300, 2, "#80412f", "#361829"),
    ]
    for i, (base, height, n, lit_c, dark_c) in enumerate(rows):
        dune_row(svg, rng, base, height, n, lit_c, dark_c, svg.h + 10)
        if i < len(rows) - 1:
            haze(svg, rows[i + 1][0] - rows[i + 1][1] * 0.2, 260, "#f0a77c", 0.3 - i * 0.05)
    # fine ripples on the nearest sand
    ripples = []
    for k in range(6):
        y = 2280 + k * 22 + rng.uniform(-4, 4)
        pts = wave_points(-20, svg.w + 20, y, [(6, 260, rng.uniform(0, 6)), (3, 90, rng.uniform(0, 6))], 24)
        ripples.append(smooth_d(pts))
    svg.path("".join(ripples), stroke="#e89b76", stroke_width=2, stroke_opacity=0.07)


def wallpaper_ocean_dawn(svg, rng):
    """Open sea at dawn: the sun just clearing the horizon, its light laid across the water."""
    horizon = 1640
    sky(svg, [(0, "#0b1632"), (0.3, "#1b3061"), (0.52, "#3f528b"), (0.66, "#7d6c9c"),
              (0.78, "#b87b8c"), (0.88, "#dc9a83"), (1, "#efb98c")], 0, horizon)
    sun = (540, horizon)
    glow(svg, sun[0], sun[1], 900, 380, "#ffb98a", 0.35)
    glow(svg, sun[0], sun[1], 300, 200, "#fff1cc", 0.7)
    stars(svg, rng, 40, 0, 0, svg.w, 600, 1.0, 2.2)
    for cx, cy, w, h, op in ((250, 1060, 700, 34, 0.4), (820, 1220, 620, 30, 0.45), (420, 1360, 900, 22, 0.5),
                             (800, 1500, 600, 16, 0.45)):
        soft_cloud(svg, rng, cx, cy, w, h, "#ffc2a0", "#3d4a86", op)
    svg.path("M%sa80,80 0 0 1 160,0z" % pt(sun[0] - 80, horizon), "#fff3d6")
    # a far headland on the left
    head = ridge_points(rng, -40, 420, horizon, 18, 5, 0.5, [(40, 70, 300)])
    svg.path(ridge_d(head, horizon + 2), "#463d6e")
    sea = svg.vertical([(0, "#6c6a9c"), (0.05, "#414a82"), (0.4, "#1c2a5a"), (1, "#070e26")], horizon, svg.h)
    svg.rect(0, horizon, svg.w, svg.h - horizon, sea)
    glow(svg, sun[0], horizon + 10, 700, 90, "#ffc9a0", 0.45)
    # glitter: short bright dashes that widen and thin out towards the viewer
    glow(svg, sun[0], horizon + 420, 190, 460, "#ffc98f", 0.16)
    dashes = []
    for i in range(420):
        t = rng.random() ** 1.5
        w = rng.uniform(10, 36) * (0.6 + t * 2.4)
        dashes.append((sun[0] + rng.gauss(0, 16 + t * 150) - w / 2, horizon + 6 + t * 760, w, 1.5 + t * 3.5,
                       rng.choices((0, 1, 2), (6, 3, 1))[0]))
    glints(svg, dashes, "#ffe2b8", (0.3, 0.55, 0.9))
    # long swells
    swells = []
    for k in range(20):
        y = horizon + 30 + (k / 20) ** 1.6 * 740
        pts = wave_points(-20, svg.w + 20, y, [(3 + k * 0.6, 300 + k * 30, rng.uniform(0, 6))], 20)
        swells.append(smooth_d(pts))
    svg.path("".join(swells), stroke="#9aa6d6", stroke_width=2.5, stroke_opacity=0.12)
    haze(svg, horizon, 50, "#ffd7b5", 0.5)


def wallpaper_aurora(svg, rng):
    """Northern lights in curtains over dark hills and a spruce forest."""
    sky(svg, [(0, "#02050f"), (0.3, "#05122a"), (0.55, "#072038"), (0.72, "#0a2c3c"), (0.8, "#0d3a3e")], 0, 1950)
    stars(svg, rng, 240, 0, 0, svg.w, 1800, 0.9, 2.6)
    glow(svg, 560, 1450, 900, 420, "#1dbf8e", 0.14)
    curtains = [
        (1150, 460, 0.32, [(160, 1500, 3.1), (50, 420, 1.1)]),
        (1380, 600, 0.5, [(200, 1900, 1.6), (60, 500, 0.4)]),
        (1600, 420, 0.55, [(130, 1300, 4.2), (40, 360, 2.2)]),
    ]
    for y, h, op, parts in curtains:
        phase = rng.uniform(0, 6)
        step = 16
        hem = lambda x: y + sum(a * math.sin(2 * math.pi * x / wl + ph) for a, wl, ph in parts)
        height = lambda x: h * (0.6 + 0.4 * math.sin(x / 230 + phase) ** 2)
        # the curtain is drawn as thin upright strips standing on the hem, all sharing one gradient laid over
        # each strip; their faint seams read as the aurora's rays
        curtain = svg.per_shape([(0, "#ff7fcb", 0), (0.4, "#a77dff", op * 0.16), (0.8, "#3df5b0", op * 0.42),
                                 (0.93, "#6dffc8", op * 0.7), (0.975, "#e6fff4", op), (1, "#6dffc8", op * 0.3)])
        for x in range(-step, svg.w + step, step):
            x2 = x + step
            y1, y2 = hem(x), hem(x2)
            flicker = rng.uniform(0.75, 1.0)
            svg.path(poly_d([(x, y1), (x2, y2), (x2, y2 - height(x2) * flicker), (x, y1 - height(x) * flicker)]),
                     curtain)
        # a few brighter rays
        rays = []
        for _ in range(30):
            x = rng.uniform(0, svg.w)
            rw = rng.uniform(3, 9)
            rh = height(x) * rng.uniform(0.4, 0.8)
            rays.append(rrect_d(x, hem(x) - rh, rw, rh, rw / 2))
        svg.path("".join(rays), svg.vertical([(0, "#e6fff4", 0), (1, "#e6fff4", op * 0.3)], y - h, y + 120))
    hills = [(1880, 90, "#0a2230", "#06141f", "#2de0a5", 0.3), (2010, 110, "#061722", "#040d16", "#26c791", 0.14)]
    for y, amp, top, bottom, rim, op in hills:
        mountain_range(svg, rng, y, amp, top, bottom, steps=6, rough=0.5, rim=(rim, op))
    ground = lambda x: 2130 + 40 * math.sin(x / 260)
    svg.path(tree_row_d(rng, -30, svg.w + 30, ground, 90, 230, 26), "#020a10")
    svg.path(smooth_d([(x, ground(x) - 6) for x in range(-40, svg.w + 81, 60)]) + "L1120,2420L-40,2420z",
             svg.vertical([(0, "#020a10"), (1, "#01050a")], 2100, 2400))


def wallpaper_waves(svg, rng):
    """Soft abstract waves: translucent ribbons drifting across a deep indigo ground."""
    svg.fill_all(svg.vertical([(0, "#080620"), (0.45, "#140f3d"), (1, "#1d1250")]))
    glow(svg, 200, 1500, 900, 700, "#4c2a9a", 0.45)
    glow(svg, 960, 1900, 700, 600, "#c23c8c", 0.3)
    glow(svg, 860, 520, 640, 520, "#3b2a8a", 0.35)
    bands = [
        (1050, 260, ["#2d6bff", "#7b4dff", "#d454ff"], 0.35),
        (1250, 300, ["#1ec8e6", "#3a6bff", "#8b4dff"], 0.45),
        (1450, 320, ["#7b3cff", "#d44cc6", "#ff8a7a"], 0.5),
        (1650, 280, ["#3a2cff", "#9e46ff", "#ff5fae"], 0.55),
        (1860, 340, ["#ff5f9a", "#ff8a7a", "#ffb86b"], 0.6),
        (2080, 320, ["#5a2de0", "#b33ad6", "#ff5f9a"], 0.65),
    ]
    for k, (y, h, cols, op) in enumerate(bands):
        tilt = -0.28
        ph1, ph2 = rng.uniform(0, 6), rng.uniform(0, 6)
        top = [(x, y + tilt * (x - 540)) for x, y in wave_points(-80, svg.w + 80, y, [(90, 1500, ph1), (30, 620, ph2)], 30)]
        bot = [(x, yy + h * (0.6 + 0.4 * math.sin(x / 400 + ph2))) for x, yy in top]
        d = smooth_d(top) + "L" + smooth_d(bot[::-1])[1:] + "z"
        g = svg.linear([(0, cols[0], op), (0.5, cols[1], op), (1, cols[2], op)], 0, y + 300, svg.w, y - 300)
        svg.path(d, g)
        # depth: a darker underside and a lit upper edge
        under = svg.vertical([(0, "#05031a", 0), (1, "#05031a", 0.35)], y, y + h + 120)
        svg.path(d, under)
        svg.path(smooth_d(top), stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.22)
        svg.path(smooth_d([(x, yy + 14) for x, yy in top]), stroke="#ffffff", stroke_width=10, stroke_opacity=0.05)
    # grain of light specks
    stars(svg, rng, 70, 0, 0, svg.w, 1000, 0.8, 2.0, "#c9b8ff")


def wallpaper_fog_forest(svg, rng):
    """Rows of firs stepping back into fog under a pale, veiled sun."""
    sky(svg, [(0, "#15232a"), (0.25, "#2a4146"), (0.5, "#56716f"), (0.62, "#7f9893"), (0.75, "#94aba3")])
    glow(svg, 760, 700, 420, 420, "#f2ead0", 0.35)
    svg.circle(760, 700, 95, "#eae6cf", fill_opacity=0.55)
    birds(svg, rng, 380, 900, 6, 14, "#2a3b3e", 200)
    rows = [
        (1250, 60, 150, 24, "#83a09a", "#a3b8b0"),
        (1420, 90, 220, 30, "#6b8983", "#93aba3"),
        (1600, 120, 300, 36, "#4f6d69", "#85a099"),
        (1800, 160, 380, 44, "#34504e", "#6f8c86"),
        (2030, 220, 480, 55, "#1d3234", "#52706b"),
        (2300, 300, 620, 70, "#0c1a1d", "#2c4442"),
    ]
    for i, (base, hmin, hmax, gap, col, mist) in enumerate(rows):
        wob = rng.uniform(0, 6)
        ground = lambda x, base=base, wob=wob: base + 40 * math.sin(x / 300 + wob)
        svg.path(tree_row_d(rng, -40, svg.w + 40, ground, hmin, hmax, gap), col)
        ground_d = smooth_d([(x, ground(x)) for x in range(-40, svg.w + 81, 80)]) + "L%sL%sz" % (
            pt(svg.w + 80, svg.h), pt(-40, svg.h))
        svg.path(ground_d, col)
        if i < len(rows) - 1:
            low_mist(svg, base + 90, 260 + i * 30, mist, 0.75)
            haze(svg, base + 110, 80, mist, 0.5)


def lit_windows(rng, x, y, w, h, cell_w, cell_h, chance):
    """Window rectangles on a facade; returns path data for a few light colours."""
    out = [[], [], []]
    cols = max(1, int((w - cell_w * 0.6) // cell_w))
    rows = max(1, int((h - cell_h) // cell_h))
    ox = x + (w - cols * cell_w) / 2 + cell_w * 0.2
    for r in range(rows):
        for c in range(cols):
            if rng.random() < chance:
                k = rng.choices((0, 1, 2), (6, 3, 1))[0]
                out[k].append("M%sh%sv%sh%sz" % (pt(ox + c * cell_w, y + cell_h * 0.7 + r * cell_h),
                                                 num(cell_w * 0.55), num(cell_h * 0.5), num(-cell_w * 0.55)))
    return out


def wallpaper_city(svg, rng):
    """A city skyline at night: three depths of towers, lit windows, and their light on the river."""
    river = 2020
    sky(svg, [(0, "#03040d"), (0.3, "#0a0c25"), (0.55, "#1c1440"), (0.75, "#3d1e55"), (0.84, "#6b2e63")], 0, river)
    glow(svg, 540, 1850, 1000, 420, "#ff6a8a", 0.25)
    stars(svg, rng, 80, 0, 0, svg.w, 1000, 0.8, 2.0)
    # crescent moon
    glow(svg, 820, 520, 150, 150, "#fff1d8", 0.22)
    svg.path("M%sa70,70 0 1,0 60,110a58,58 0 1,1 -60,-110z" % pt(800, 440), "#fff2da")
    layers = [
        (1460, 1760, 40, 110, "#2a1d4a", 0.18, ["#b98cff", "#ffb3d9", "#ffffff"], 14, 18),
        (1560, 1900, 70, 150, "#181436", 0.3, ["#ffd27a", "#9fd8ff", "#fff4c4"], 18, 24),
        (1700, 2030, 100, 200, "#0b0a1f", 0.42, ["#ffc861", "#ffe7a8", "#8fd0ff"], 22, 30),
    ]
    reflections = []
    for top_min, top_max, wmin, wmax, col, chance, lights, cw, ch in layers:
        x = -20
        facade, windows = [], [[], [], []]
        while x < svg.w + 20:
            w = rng.uniform(wmin, wmax)
            top = rng.uniform(top_min, top_max) if rng.random() > 0.15 else top_min - rng.uniform(150, 300)
            facade.append("M%sh%sV%sH%sz" % (pt(x, top), num(w), num(river), num(x)))
            if rng.random() < 0.35:  # a mast or a stepped crown
                if rng.random() < 0.5:
                    facade.append("M%sh%sV%sH%sz" % (pt(x + w / 2 - 2, top - rng.uniform(40, 110)), num(4), num(top),
                                                     num(x + w / 2 - 2)))
                else:
                    facade.append("M%sh%sV%sH%sz" % (pt(x + w * 0.2, top - 30), num(w * 0.6), num(top), num(x + w * 0.2)))
            for k, items in enumerate(lit_windows(rng, x, top, w, river - top - 20, cw, ch, chance)):
                windows[k] += items
            if rng.random() < 0.5:
                reflections.append((x + w / 2, w, lights[0]))
            x += w + rng.uniform(-10, 14)
        svg.path("".join(facade), col)
        for k, items in enumerate(windows):
            svg.path("".join(items), lights[k], fill_opacity=(0.55, 0.75, 0.9)[k])
        low_mist(svg, river, 160, "#7a3d6e", 0.25)
    water = svg.vertical([(0, "#1a1236"), (1, "#03030c")], river, svg.h)
    svg.rect(0, river, svg.w, svg.h - river, water)
    streaks = [[], []]
    for cx, w, col in reflections:
        for j in range(rng.randint(3, 7)):
            y = river + 10 + j * rng.uniform(30, 60)
            ww = w * rng.uniform(0.2, 0.6)
            streaks[j % 2].append(rrect_d(cx - ww / 2 + rng.uniform(-10, 10), y, ww, rng.uniform(3, 8), 2))
    svg.path("".join(streaks[0]), "#ffc861", fill_opacity=0.3)
    svg.path("".join(streaks[1]), "#b98cff", fill_opacity=0.25)
    haze(svg, river, 40, "#ff8fb0", 0.3)


def wallpaper_bokeh(svg, rng):
    """Out-of-focus lights: discs of three sizes drifting over a dark plum ground."""
    svg.fill_all(svg.vertical([(0, "#07050e"), (0.5, "#1a0c26"), (1, "#0a0716")]))
    glow(svg, 600, 1400, 900, 1000, "#3b1450", 0.6)
    glow(svg, 300, 1900, 600, 500, "#10384a", 0.5)
    colours = ["#ffc46b", "#ff6fa3", "#5ee0d6", "#a27bff", "#ff9a5c"]
    for count, rmin, rmax, op in ((14, 140, 230, 0.13), (26, 60, 120, 0.22), (30, 16, 44, 0.5)):
        for _ in range(count):
            # mostly along a gentle diagonal, as lights along a street would fall
            t = rng.random()
            x = -100 + t * (svg.w + 200) + rng.gauss(0, 160)
            y = 2150 - t * 1300 + rng.gauss(0, 260)
            r = rng.uniform(rmin, rmax)
            c = rng.choice(colours)
            g = svg.radial([(0, c, op * 0.55), (0.8, c, op * 0.75), (0.95, c, op), (1, c, op * 0.2)], x, y, r)
            svg.circle(x, y, r, g)
    stars(svg, rng, 50, 0, 300, svg.w, 2300, 1.0, 2.5, "#ffe0b0", fade=False)


def wallpaper_planet(svg, rng):
    """A ringed giant rising over the curved edge of a moon, seen from its surface."""
    svg.fill_all(svg.vertical([(0, "#020308"), (0.6, "#060a1e"), (1, "#0b1230")]))
    stars(svg, rng, 260, 0, 0, svg.w, 2000, 0.8, 2.6, fade=False)
    glow(svg, 300, 700, 800, 500, "#3a1f6e", 0.25)
    cx, cy, r = 600, 1080, 340
    ring = lambda rx, ry, w, c, o, front: svg.path(
        ("M%sA%s,%s 0 0 0 %s" if front else "M%sA%s,%s 0 0 1 %s") % (pt(cx - rx, cy), num(rx), num(ry), pt(cx + rx, cy)),
        stroke=c, stroke_width=w, stroke_opacity=o, transform="rotate(-16 %s %s)" % (num(cx), num(cy)))
    rings = [(560, 120, 26, "#d9b98c", 0.55), (615, 134, 14, "#f0d7ad", 0.4), (660, 145, 8, "#c7a07a", 0.35)]
    for rx, ry, w, c, o in rings:
        ring(rx, ry, w, c, o, False)
    glow(svg, cx, cy, r + 90, r + 90, "#6fa0ff", 0.25, core=0.7)
    bands = [(0, "#f2d6ac"), (0.12, "#e0b48a"), (0.2, "#f5e1c0"), (0.3, "#c98f6a"), (0.38, "#e9c59c"),
             (0.48, "#b67a5c"), (0.55, "#e6c7a0"), (0.66, "#d2a27a"), (0.76, "#f0dcba"), (0.86, "#b98466"), (1, "#d8b08c")]
    ang = math.radians(-16)
    dx, dy = math.sin(ang) * r, math.cos(ang) * r
    svg.circle(cx, cy, r, svg.linear(bands, cx + dx, cy - dy, cx - dx, cy + dy))
    # night side: shade thickens away from the light in the upper left
    svg.circle(cx, cy, r, svg.radial([(0, "#000000", 0), (0.55, "#050818", 0.15), (0.8, "#050818", 0.6),
                                       (1, "#050818", 0.92)], cx - r * 0.45, cy - r * 0.5, r * 1.75))
    svg.circle(cx, cy, r, svg.radial([(0, "#fff6e0", 0.35), (1, "#fff6e0", 0)], cx - r * 0.5, cy - r * 0.5, r * 0.9))
    for rx, ry, w, c, o in rings:
        ring(rx, ry, w, c, o + 0.15, True)
    # a small moon
    svg.circle(200, 560, 34, svg.radial([(0, "#c9cdd8"), (1, "#4a4f66")], 188, 548, 40))
    # the surface we stand on, with its thin atmosphere at the limb
    R = 2600
    glow(svg, 540, 1880 + R, R + 120, R + 120, "#4fa6ff", 0.5, core=0.93)
    svg.circle(540, 1880 + R, R, svg.vertical([(0, "#2a3050"), (0.03, "#141a30"), (0.1, "#070a16")], 1880, 2400))
    svg.path(ridge_d(ridge_points(rng, -40, svg.w + 40, 1960, 40, 6, 0.5, [(260, 150, 220), (820, 100, 180)]), 2420),
             svg.vertical([(0, "#1a2038"), (0.4, "#0e1222"), (1, "#05070f")], 1800, 2400))
    haze(svg, 1885, 40, "#8fc6ff", 0.35)


def wallpaper_pastel_blobs(svg, rng):
    """Pastel colour fields: soft blobs of lilac, peach and mint melting into one another."""
    svg.fill_all(svg.linear([(0, "#33295f"), (0.45, "#6a5394"), (1, "#b97a98")], 0, 0, svg.w * 0.4, svg.h))
    blobs = [
        (900, 500, 420, "#9c7fe0", "#5b49a8", 0.8),
        (150, 900, 480, "#6fb6d8", "#4a6fb0", 0.55),
        (820, 1350, 520, "#f2a6b6", "#b06aa8", 0.6),
        (250, 1800, 560, "#ffb59a", "#d4708e", 0.6),
        (900, 2200, 480, "#7fe3c6", "#4f9fc4", 0.7),
        (500, 1150, 300, "#c9a8f0", "#8f6ad0", 0.45),
    ]
    for cx, cy, r, light, dark, op in blobs:
        glow(svg, cx, cy, r * 1.35, r * 1.35, light, op * 0.35, core=0.55)
        pts = blob_points(rng, cx, cy, r, 9, 0.14)
        g = svg.radial([(0, light, op), (0.7, mix(light, dark, 0.5), op * 0.85), (1, dark, op * 0.6)],
                       cx - r * 0.3, cy - r * 0.35, r * 1.3)
        svg.path(smooth_d(pts, closed=True), g)
        glow(svg, cx - r * 0.25, cy - r * 0.3, r * 0.6, r * 0.5, "#ffffff", 0.12)
    # darker veil at the top keeps the status bar readable
    svg.rect(0, 0, svg.w, 700, svg.vertical([(0, "#1e1740", 0.65), (1, "#1e1740", 0)], 0, 700))
    for _ in range(26):
        x, y, r = rng.uniform(0, svg.w), rng.uniform(300, 2300), rng.uniform(6, 22)
        svg.circle(x, y, r, "#ffffff", fill_opacity=rng.uniform(0.08, 0.22))


def wallpaper_dark_minimal(svg, rng):
    """Near black with a single faint arc of light, like the rim of an eclipse."""
    svg.fill_all(svg.vertical([(0, "#07080b"), (0.6, "#0c0d12"), (1, "#101118")]))
    cx, cy, r = 760, 1720, 760
    # light from behind the disc spills round its upper left edge
    glow(svg, cx - 260, cy - 300, r + 300, r + 300, "#2f4a8a", 0.55, core=0.55)
    glow(svg, cx, cy, r + 120, r + 120, "#5a7fd0", 0.35, core=0.85)
    svg.circle(cx, cy, r, svg.radial([(0, "#07080b"), (0.9, "#090a0f"), (1, "#10131c")], cx, cy, r))
    rim = svg.linear([(0, "#7fa8ff", 0), (0.3, "#9fc0ff", 0.3), (0.5, "#eef3ff", 1), (0.7, "#9fc0ff", 0.3),
                      (1, "#7fa8ff", 0)], cx - r, cy + r * 0.4, cx + r * 0.4, cy - r)
    svg.circle(cx, cy, r, "none", stroke=rim, stroke_width=4)
    svg.circle(cx, cy, r + 10, "none", stroke=rim, stroke_width=14, stroke_opacity=0.3)
    svg.circle(cx, cy, r + 34, "none", stroke=rim, stroke_width=36, stroke_opacity=0.1)
    stars(svg, rng, 30, 0, 0, svg.w, 1100, 0.8, 1.8, "#c8d4ff")


def wallpaper_light(svg, rng):
    """A bright one: layered paper waves in pale peach, sky and lilac on warm white."""
    svg.fill_all(svg.vertical([(0, "#e9eef6"), (0.5, "#f6f1ec"), (1, "#fbeee6")]))
    glow(svg, 820, 500, 700, 600, "#ffffff", 0.8)
    layers = [
        (1150, "#dfe6f5", "#c7d4ee"),
        (1400, "#e9ddf2", "#d3c3ea"),
        (1650, "#f9e1d4", "#f0c6b4"),
        (1880, "#d6e8ef", "#b9d6e3"),
        (2100, "#f6d2cc", "#eab2aa"),
    ]
    for i, (y, light, dark) in enumerate(layers):
        pts = wave_points(-40, svg.w + 40, y, [(70, 1400, rng.uniform(0, 6)), (25, 520, rng.uniform(0, 6))], 28)
        body = smooth_d(pts) + "L%sL%sz" % (pt(svg.w + 40, svg.h), pt(-40, svg.h))
        # a soft shadow cast on the layer behind, then the sheet itself
        shadow = smooth_d([(x, yy - 14) for x, yy in pts]) + "L%sL%sz" % (pt(svg.w + 40, svg.h), pt(-40, svg.h))
        svg.path(shadow, svg.vertical([(0, "#6a5a80", 0), (0.03, "#6a5a80", 0.08), (0.1, "#6a5a80", 0)],
                                      y - 120, y + 600))
        svg.path(body, svg.linear([(0, light), (1, dark)], 0, y - 100, svg.w * 0.3, y + 500))
        svg.path(smooth_d(pts), stroke="#ffffff", stroke_width=3, stroke_opacity=0.7)
    svg.circle(300, 700, 120, svg.radial([(0, "#ffe7c9"), (1, "#ffc9a6")], 260, 660, 140), fill_opacity=0.9)


def wallpaper_low_poly(svg, rng):
    """A faceted crystal field: triangles shading from teal to violet, lit from the upper right."""
    cols, rows = 7, 14
    cw, ch = svg.w / cols, svg.h / rows
    grid = [[(c * cw + (rng.uniform(-0.35, 0.35) * cw if 0 < c < cols else 0),
              r * ch + (rng.uniform(-0.35, 0.35) * ch if 0 < r < rows else 0)) for c in range(cols + 1)]
            for r in range(rows + 1)]
    stops = ["#061a2a", "#0b3a4a", "#14506a", "#2c3f7a", "#4a2f78", "#5f2a6a", "#2a1540"]

    def base_colour(y):
        t = max(0.0, min(0.999, y / svg.h)) * (len(stops) - 1)
        i = int(t)
        return mix(stops[i], stops[i + 1], t - i)

    # a ground under the facets, so their antialiased seams never show through
    svg.fill_all(svg.vertical([(k / (len(stops) - 1), c) for k, c in enumerate(stops)]))
    for r in range(rows):
        for c in range(cols):
            a, b = grid[r][c], grid[r][c + 1]
            d, e = grid[r + 1][c], grid[r + 1][c + 1]
            tris = [(a, b, e), (a, e, d)] if (r + c) % 2 else [(a, b, d), (b, e, d)]
            for tri in tris:
                mx = sum(p[0] for p in tri) / 3
                my = sum(p[1] for p in tri) / 3
                light = 0.18 * (mx / svg.w) - 0.1 * (my / svg.h) + rng.uniform(-0.07, 0.07)
                col = shade(base_colour(my), light)
                svg.path(poly_d(tri), col, stroke=col, stroke_width=1, stroke_linejoin="round")
    glow(svg, 880, 300, 700, 600, "#5fd0ff", 0.18)
    glow(svg, 200, 1900, 700, 600, "#d45fff", 0.14)


def wallpaper_galaxy(svg, rng):
    """The Milky Way arching across a desert night, over low dark hills."""
    svg.fill_all(svg.vertical([(0, "#02030a"), (0.7, "#070a1c"), (1, "#0d1228")]))
    angle = -62
    cx, cy = 560, 1150
    with svg.group(transform="rotate(%s %s %s)" % (angle, cx, cy)):
        for dx, dy, w, h, c, o in ((0, 0, 1700, 420, "#2e3478", 0.4), (-200, 20, 900, 260, "#6a4f9a", 0.3),
                                   (260, -10, 640, 220, "#e8b78a", 0.32), (120, 0, 360, 140, "#fff0d8", 0.4),
                                   (-700, -20, 600, 200, "#3f66b0", 0.3), (700, 30, 500, 180, "#b06aa8", 0.25)):
            glow(svg, cx + dx, cy + dy, w, h, c, o)
        # dust lanes split the bright core
        for _ in range(12):
            glow(svg, cx + rng.uniform(-900, 900), cy + rng.gauss(0, 30), rng.uniform(140, 360),
                 rng.uniform(20, 50), "#03040c", 0.6)
        dense = [[], []]
        for _ in range(700):
            x = cx + rng.uniform(-1500, 1500)
            y = cy + rng.gauss(0, 130)
            dense[rng.random() < 0.2].append(circle_d(x, y, rng.uniform(0.8, 1.8)))
        svg.path("".join(dense[0]), "#ffffff", fill_opacity=0.45)
        svg.path("".join(dense[1]), "#ffffff", fill_opacity=0.85)
    stars(svg, rng, 200, 0, 0, svg.w, 2100, 0.8, 2.6, fade=False)
    glow(svg, 540, 2150, 1000, 300, "#2c4a7a", 0.35)
    far = ridge_points(rng, -40, svg.w + 40, 2080, 60, 6, 0.5, [(300, 60, 260)])
    svg.path(ridge_d(far, svg.h), svg.vertical([(0, "#0b1022"), (1, "#05070f")], 2000, 2400))
    near = ridge_points(rng, -40, svg.w + 40, 2220, 50, 6, 0.5, [(860, 110, 300)])
    svg.path(ridge_d(near, svg.h), "#020309")
    # a small tent lit from inside, on the far slope
    tx = 700
    ty = min(y for x, y in far if abs(x - tx) < 20) + 14
    glow(svg, tx, ty - 10, 90, 50, "#ffb260", 0.35)
    svg.path(poly_d([(tx - 26, ty), (tx, ty - 34), (tx + 26, ty)]), "#ffb260")
    svg.path(poly_d([(tx - 5, ty), (tx, ty - 18), (tx + 5, ty)]), "#fff0c8")


def lone_tree_d(x, base, h, rng):
    """A broad deciduous tree: trunk and forked limbs under a crown of overlapping lobes."""
    d = "M%sC%s %s %sL%sC%s %s %sz" % (
        pt(x - h * 0.035, base), pt(x - h * 0.02, base - h * 0.3), pt(x - h * 0.06, base - h * 0.45),
        pt(x - h * 0.12, base - h * 0.62), pt(x - h * 0.09, base - h * 0.64),
        pt(x - h * 0.01, base - h * 0.5), pt(x + h * 0.02, base - h * 0.3), pt(x + h * 0.035, base))
    d += "M%sQ%s %sL%sQ%s %sz" % (pt(x, base - h * 0.38), pt(x + h * 0.06, base - h * 0.5),
                                   pt(x + h * 0.14, base - h * 0.6), pt(x + h * 0.16, base - h * 0.58),
                                   pt(x + h * 0.08, base - h * 0.48), pt(x + h * 0.015, base - h * 0.3))
    for k in range(22):
        a = math.pi + math.pi * (k + rng.uniform(0, 1)) / 22
        rr = rng.uniform(0.07, 0.16) * h
        reach = rng.uniform(0.22, 0.42) * h
        cx = x + math.cos(a) * reach
        cy = base - h * 0.62 + math.sin(a) * reach * 0.6
        d += ellipse_d(cx, cy, rr, rr * 0.8)
    d += ellipse_d(x, base - h * 0.7, h * 0.28, h * 0.13)
    return d


def wallpaper_golden_hills(svg, rng):
    """Rolling farmland at golden hour, a single broad tree on the nearest rise."""
    sky(svg, [(0, "#1a2446"), (0.25, "#323d6a"), (0.45, "#5e5a80"), (0.58, "#9c6c74"), (0.66, "#c4876c"),
              (0.71, "#dea574")], 0, 1700)
    sun = (300, 1500)
    glow(svg, sun[0], sun[1], 700, 340, "#ffc27a", 0.4)
    glow(svg, sun[0], sun[1], 160, 150, "#fff2c6", 0.75)
    for cx, cy, w, h in ((700, 1100, 640, 50), (300, 1260, 520, 36), (800, 1380, 460, 28)):
        soft_cloud(svg, rng, cx, cy, w, h, "#ffc08a", "#4d4e7a", 0.42)
    hills = [
        (1560, 40, "#9a8c78", "#c0a488"),
        (1640, 60, "#7a8062", "#a39a74"),
        (1760, 80, "#5b6f48", "#83895a"),
        (1900, 100, "#3f5934", "#5e6e40"),
        (2080, 120, "#263d22", "#34492a"),
    ]
    for i, (y, amp, top, bottom) in enumerate(hills):
        pts = wave_points(-40, svg.w + 40, y, [(amp, rng.uniform(700, 1300), rng.uniform(0, 6)),
                                                (amp * 0.35, rng.uniform(300, 500), rng.uniform(0, 6))], 30)
        if i == len(hills) - 1:
            # the tree stands behind the nearest crest, so the hill hides its roots
            x, y_top = min((p for p in pts if 640 < p[0] < 980), key=lambda p: p[1])
            crown = lone_tree_d(x, y_top + 40, 470, rng)
            svg.path(crown, "#17231a")
            svg.path(crown, svg.radial([(0, "#ffcf8a", 0.3), (1, "#ffcf8a", 0)], x - 260, y_top - 380, 340))
        body = smooth_d(pts) + "L%sL%sz" % (pt(svg.w + 40, svg.h), pt(-40, svg.h))
        svg.path(body, svg.vertical([(0, top), (1, bottom)], y - amp, y + 300))
        svg.path(body, svg.radial([(0, "#ffc98a", 0.45 - i * 0.07), (1, "#ffc98a", 0)], sun[0], sun[1], 900, sy=0.5))
        svg.path(smooth_d(pts), stroke="#ffd9a0", stroke_width=3, stroke_opacity=0.3 - i * 0.05)
        if i == 2:
            rows = "".join(smooth_d([(x, yy + 22 * k + 10) for x, yy in pts[::3]]) for k in range(1, 6))
            svg.path(rows, stroke=shade(top, -0.25), stroke_width=3, stroke_opacity=0.18)
    birds(svg, rng, 760, 1180, 4, 15, "#2a2a3e")


# ---------------------------------------------------------------------------
# Portraits (512 x 512): invented people, head and shoulders, centred for a round crop
# ---------------------------------------------------------------------------

class Person:
    """What sets one portrait apart from another."""

    def __init__(self, skin, hair, style, shirt, collar, bg, **extra):
        self.skin, self.hair, self.style = skin, hair, style
        self.shirt, self.collar, self.bg = shirt, collar, bg
        self.eyes = extra.get("eyes", "#3b2a20")
        self.lips = extra.get("lips", mix(skin, "#b0455a", 0.45))
        self.brows = extra.get("brows", shade(hair, -0.25))
        self.beard = extra.get("beard")            # None, "stubble", "short", "full"
        self.glasses = extra.get("glasses")        # None or frame colour
        self.earrings = extra.get("earrings")      # None, ("stud" | "hoop", colour)
        self.smile = extra.get("smile", "closed")  # "closed", "open", "soft"
        self.freckles = extra.get("freckles", False)
        self.scarf = extra.get("scarf")            # headscarf colour
        self.face_w = extra.get("face_w", 84)
        self.jaw = extra.get("jaw", 0.5)            # 0 narrow chin .. 1 square jaw
        self.second = extra.get("second", shade(shirt, -0.3))  # jacket or stripe colour
        self.brow_lift = extra.get("brow_lift", 0)


CX, HEAD_Y = 256, 222  # centre of the face


def face_d(w, jaw, top=108, chin=336):
    """The outline of the face: round crown, cheeks, then a jaw that narrows to the chin."""
    cx = CX
    jw = w * (0.48 + 0.3 * jaw)        # half width at the jaw corner
    jy = 290 + 10 * jaw
    return ("M%sC%s %s %sC%s %s %sC%s %s %sC%s %s %sC%s %s %sC%s %s %sz" % (
        pt(cx, top), pt(cx + w * 0.62, top), pt(cx + w, top + 44), pt(cx + w, 214),
        pt(cx + w, 250), pt(cx + jw + 10, jy - 16), pt(cx + jw, jy),
        pt(cx + jw - 6, jy + 30), pt(cx + 36, chin), pt(cx, chin),
        pt(cx - 36, chin), pt(cx - jw + 6, jy + 30), pt(cx - jw, jy),
        pt(cx - jw - 10, jy - 16), pt(cx - w, 250), pt(cx - w, 214),
        pt(cx - w, top + 44), pt(cx - w * 0.62, top), pt(cx, top)))


def portrait_background(svg, rng, p):
    a, b = p.bg
    svg.fill_all(svg.radial([(0, shade(a, 0.12)), (0.6, a), (1, b)], 150, 120, 560))
    # two soft shapes give the backdrop some depth without pulling the eye
    glow(svg, rng.uniform(380, 470), rng.uniform(60, 160), 220, 220, shade(a, 0.35), 0.35)
    glow(svg, rng.uniform(40, 140), rng.uniform(380, 480), 200, 200, shade(b, -0.25), 0.35)


def hair_gradient(svg, colour, top=90, bottom=420):
    return svg.linear([(0, shade(colour, 0.18)), (0.45, colour), (1, shade(colour, -0.3))], 180, top, 330, bottom)


def hair_back(svg, p):
    """Hair that falls behind the face and shoulders."""
    s, w = p.style, p.face_w
    g = hair_gradient(svg, p.hair)
    dark = shade(p.hair, -0.35)
    if s in ("long", "long_wavy"):
        wav = 14 if s == "long_wavy" else 0
        d = ("M%sC%s %s %sC%s %s %sC%s %s %sL%sC%s %s %sC%s %s %sC%s %s %sz" % (
            pt(CX, 88), pt(CX + w + 40, 88), pt(CX + w + 36, 170), pt(CX + w + 30, 260),
            pt(CX + w + 26 + wav, 330), pt(CX + w + 56 - wav, 380), pt(CX + w + 44, 440),
            pt(CX + w + 20, 450), pt(CX + 60, 440), pt(CX + 40, 430), pt(CX - 40, 430),
            pt(CX - 60, 440), pt(CX - w - 20, 450), pt(CX - w - 44, 440),
            pt(CX - w - 56 + wav, 380), pt(CX - w - 26 - wav, 330), pt(CX - w - 30, 260),
            pt(CX - w - 36, 170), pt(CX - w - 40, 88), pt(CX, 88)))
        svg.path(d, g)
        svg.path(d, svg.vertical([(0, dark, 0), (0.6, dark, 0), (1, dark, 0.45)], 88, 450))
    elif s == "bob":
        d = ("M%sC%s %s %sC%s %s %sC%s %s %sC%s %s %sC%s %s %sz" % (
            pt(CX, 84), pt(CX + w + 46, 84), pt(CX + w + 40, 200), pt(CX + w + 34, 300),
            pt(CX + w + 30, 345), pt(CX + w - 10, 352), pt(CX + 40, 340),
            pt(CX, 336), pt(CX, 336), pt(CX - 40, 340),
            pt(CX - w + 10, 352), pt(CX - w - 30, 345), pt(CX - w - 34, 300),
            pt(CX - w - 40, 200), pt(CX - w - 46, 84), pt(CX, 84)))
        svg.path(d, g)
    elif s in ("curly", "afro"):
        big = s == "afro"
        lobes = []
        n = 26 if big else 22
        for i in range(n):
            a = math.pi * 0.85 + (math.pi * 1.3) * i / (n - 1)
            rx = (w + (70 if big else 38))
            ry = (150 if big else 130)
            x = CX + math.cos(a) * rx
            y = (200 if big else 214) + math.sin(a) * ry
            if not big and y > 330:
                continue
            lobes.append(circle_d(x, y, (44 if big else 34) + 6 * math.sin(i * 2.3)))
        lobes.append(ellipse_d(CX, 200 if big else 205, w + (62 if big else 30), 140 if big else 118))
        svg.path("".join(lobes), g)
        svg.path("".join(lobes), svg.radial([(0, dark, 0), (0.7, dark, 0.1), (1, dark, 0.5)], CX, 230, 230))
    elif s == "ponytail":
        d = "M%sC%s %s %sC%s %s %sC%s %s %sz" % (
            pt(CX + w - 10, 200), pt(CX + w + 60, 210), pt(CX + w + 70, 320), pt(CX + w + 30, 400),
            pt(CX + w + 10, 420), pt(CX + w - 20, 400), pt(CX + w + 6, 330),
            pt(CX + w + 20, 280), pt(CX + w, 240), pt(CX + w - 10, 200))
        svg.path(d, g)
    elif s == "bun_top":
        svg.circle(CX, 78, 46, g)
        svg.path("M%sa46,46 0 0 0 70,0" % pt(CX - 35, 96), stroke=shade(p.hair, 0.25), stroke_width=4,
                 stroke_opacity=0.35, stroke_linecap="round")
    if p.scarf:
        c = p.scarf
        d = ("M%sC%s %s %sC%s %s %sC%s %s %sC%s %s %sC%s %s %sz" % (
            pt(CX, 80), pt(CX + w + 62, 80), pt(CX + w + 56, 220), pt(CX + w + 40, 320),
            pt(CX + w + 30, 380), pt(CX + w + 120, 420), pt(CX + w + 150, 520),
            pt(CX + 40, 540), pt(CX - 40, 540), pt(CX - w - 150, 520),
            pt(CX - w - 120, 420), pt(CX - w - 30, 380), pt(CX - w - 40, 320),
            pt(CX - w - 56, 220), pt(CX - w - 62, 80), pt(CX, 80)))
        svg.path(d, shade(c, -0.18))


def torso(svg, p):
    """Shoulders, the neck and the neckline of the clothes."""
    skin_dark = shade(p.skin, -0.16)
    # neck, darker under the chin
    neck = "M%sC%s %s %sL%sC%s %s %sL%sz" % (pt(CX - 42, 290), pt(CX - 40, 340), pt(CX - 44, 370), pt(CX - 50, 396),
                                              pt(CX + 50, 396), pt(CX + 44, 370), pt(CX + 40, 340), pt(CX + 42, 290),
                                              pt(CX - 42, 290))
    svg.path(neck, svg.vertical([(0, shade(p.skin, -0.3)), (0.35, skin_dark), (1, shade(p.skin, -0.08))], 300, 396))
    body = "M%sC%s %s %sC%s %s %sL%sC%s %s %sC%s %s %sz" % (
        pt(40, 520), pt(44, 450), pt(90, 408), pt(170, 392), pt(196, 386), pt(212, 380), pt(CX - 40, 376),
        pt(CX + 40, 376), pt(300, 380), pt(316, 386), pt(342, 392), pt(422, 408), pt(468, 450), pt(472, 520))
    shirt = svg.linear([(0, shade(p.shirt, 0.15)), (0.5, p.shirt), (1, shade(p.shirt, -0.2))], 60, 380, 460, 520)
    c = p.collar
    if c == "turtleneck":
        svg.path(body, shirt)
        svg.path(rrect_d(CX - 50, 320, 100, 90, 24), svg.linear([(0, shade(p.shirt, 0.1)), (1, shade(p.shirt, -0.15))],
                                                               CX - 50, 0, CX + 50, 0))
        svg.path("M%sQ%s %sM%sQ%s %s" % (pt(CX - 44, 350), pt(CX, 362), pt(CX + 44, 350), pt(CX - 46, 378),
                                          pt(CX, 392), pt(CX + 46, 378)),
                 stroke=shade(p.shirt, -0.3), stroke_width=3, stroke_opacity=0.5, stroke_linecap="round")
    elif c == "vneck":
        svg.path(body, shirt)
        svg.path(poly_d([(CX - 48, 370), (CX, 450), (CX + 48, 370)]), shade(p.skin, -0.08))
        svg.path("M%sL%sL%s" % (pt(CX - 50, 376), pt(CX, 452), pt(CX + 50, 376)), stroke=shade(p.shirt, -0.2),
                 stroke_width=8, stroke_linejoin="round")
    elif c == "hoodie":
        hood = "M%sC%s %s %sC%s %s %sC%s %s %sC%s %s %sz" % (
            pt(CX - 96, 384), pt(CX - 100, 340), pt(CX - 70, 330), pt(CX - 46, 340),
            pt(CX - 30, 380), pt(CX + 30, 380), pt(CX + 46, 340),
            pt(CX + 70, 330), pt(CX + 100, 340), pt(CX + 96, 384),
            pt(CX + 40, 420), pt(CX - 40, 420), pt(CX - 96, 384))
        svg.path(body, shirt)
        svg.path(hood, svg.vertical([(0, shade(p.shirt, -0.25)), (1, shade(p.shirt, 0.08))], 330, 420))
        svg.path("M%sq-4,40 -2,70M%sq4,40 2,70" % (pt(CX - 24, 410), pt(CX + 24, 410)), stroke="#f2f2f2",
                 stroke_width=5, stroke_linecap="round", stroke_opacity=0.85)
    elif c == "collar":
        svg.path(body, shirt)
        svg.path("M%sQ%s %s" % (pt(CX - 46, 370), pt(CX, 424), pt(CX + 46, 370)), shade(p.skin, -0.1))
        for side in (-1, 1):
            svg.path(poly_d([(CX + side * 50, 366), (CX + side * 4, 428), (CX + side * 30, 432), (CX + side * 78, 392)]),
                     shade(p.shirt, 0.25), stroke=shade(p.shirt, -0.15), stroke_width=2, stroke_linejoin="round")
        svg.path("M%sL%s" % (pt(CX, 430), pt(CX, 520)), stroke=shade(p.shirt, -0.2), stroke_width=2.5)
        svg.circle(CX, 468, 4, shade(p.shirt, -0.25))
    elif c == "jacket":
        svg.path(body, svg.linear([(0, shade(p.second, 0.15)), (1, shade(p.second, -0.2))], 60, 380, 460, 520))
        svg.path("M%sC%s %s %sL%sC%s %s %sz" % (pt(CX - 60, 384), pt(CX - 40, 420), pt(CX - 30, 470), pt(CX - 26, 520),
                                              pt(CX + 26, 520), pt(CX + 30, 470), pt(CX + 40, 420), pt(CX + 60, 384)), shirt)
        svg.path("M%sQ%s %s" % (pt(CX - 44, 370), pt(CX, 420), pt(CX + 44, 370)), shade(p.skin, -0.1))
        for side in (-1, 1):
            svg.path(poly_d([(CX + side * 60, 382), (CX + side * 26, 470), (CX + side * 40, 520), (CX + side * 96, 520),
                             (CX + side * 70, 450), (CX + side * 92, 420), (CX + side * 80, 392)]),
                     shade(p.second, -0.12), stroke=shade(p.second, 0.2), stroke_width=2, stroke_opacity=0.6)
    else:  # crew neck
        svg.path(body, shirt)
        svg.path("M%sQ%s %s" % (pt(CX - 48, 370), pt(CX, 430), pt(CX + 48, 370)), shade(p.skin, -0.08))
        svg.path("M%sQ%s %s" % (pt(CX - 50, 377), pt(CX, 430), pt(CX + 50, 377)), stroke=shade(p.shirt, -0.18),
                 stroke_width=8, stroke_linecap="round")
    # light across the shoulders from the upper left
    svg.path(body, svg.radial([(0, "#ffffff", 0.16), (1, "#ffffff", 0)], 130, 400, 200))


def head(svg, p):
    w = p.face_w
    ear = shade(p.skin, -0.06)
    for side in (-1, 1):
        x = CX + side * (w - 2)
        svg.ellipse(x, 234, 17, 28, ear)
        svg.path("M%sq%s,-12 0,-28" % (pt(x + side * 2, 248), num(side * 10)), stroke=shade(p.skin, -0.25),
                 stroke_width=3, stroke_linecap="round", stroke_opacity=0.5)
    d = face_d(w, p.jaw)
    svg.path(d, svg.radial([(0, shade(p.skin, 0.08)), (0.65, p.skin), (1, shade(p.skin, -0.1))], 236, 196, 160))
    # shading on the far cheek and under the jaw
    svg.path(d, svg.linear([(0, "#000000", 0), (0.6, "#000000", 0), (1, shade(p.skin, -0.5), 0.22)], 180, 180, 340, 330))
    blush = mix(p.skin, "#ff5d6a", 0.55)
    for x in (CX - 46, CX + 46):
        glow(svg, x, 270, 30, 20, blush, 0.22)


def features(svg, p):
    """Brows, eyes, nose and mouth."""
    line = shade(p.skin, -0.55)
    lift = p.brow_lift
    for side in (-1, 1):
        ex = CX + side * 36
        # eye: almond white, iris with a catch light, the upper lid as a line
        svg.path("M%sQ%s %sQ%s %sz" % (pt(ex - 15, 228), pt(ex, 214), pt(ex + 15, 228), pt(ex, 238), pt(ex - 15, 228)),
                 "#fbf8f4")
        svg.circle(ex, 227, 8.5, p.eyes)
        svg.circle(ex, 227, 4.2, "#15100e")
        svg.circle(ex + 3, 224, 2.4, "#ffffff")
        svg.path("M%sQ%s %s" % (pt(ex - 16, 228), pt(ex, 212), pt(ex + 16, 227)), stroke=line, stroke_width=3.4,
                 stroke_linecap="round")
        # brow
        bx0, bx1 = ex - side * 18, ex + side * 20
        svg.path("M%sQ%s %s" % (pt(bx0, 203 - lift), pt(ex + side * 2, 190 - lift * 1.5), pt(bx1, 198 - lift)),
                 stroke=p.brows, stroke_width=7, stroke_linecap="round")
    # nose: a soft shadow on one side and the tip
    svg.path(path_of("M", (CX + 5, 240), "Q", (CX + 12, 262), (CX + 12, 272)), stroke=shade(p.skin, -0.3),
             stroke_width=3.2, stroke_linecap="round", stroke_opacity=0.6)
    svg.path(path_of("M", (CX - 12, 276), "Q", (CX, 284), (CX + 12, 276)), stroke=shade(p.skin, -0.32),
             stroke_width=3.5, stroke_linecap="round", stroke_opacity=0.7)
    glow(svg, CX, 258, 14, 26, "#ffffff", 0.12)
    if p.freckles:
        dots = "".join(circle_d(CX + side * (30 + 9 * k) + (k % 2) * 3, 258 + (k * 7) % 12, 2)
                       for side in (-1, 1) for k in range(5))
        svg.path(dots, shade(p.skin, -0.35), fill_opacity=0.5)
    mouth_y = 303
    if p.smile == "open":
        m = "M%sQ%s %sQ%s %sz" % (pt(CX - 26, mouth_y - 4), pt(CX, mouth_y + 2), pt(CX + 26, mouth_y - 4),
                                    pt(CX, mouth_y + 30), pt(CX - 26, mouth_y - 4))
        svg.path(m, shade(p.lips, -0.35))
        svg.path("M%sQ%s %sL%sQ%s %sz" % (pt(CX - 22, mouth_y - 2), pt(CX, mouth_y + 3), pt(CX + 22, mouth_y - 2),
                                         pt(CX + 18, mouth_y + 6), pt(CX, mouth_y + 10), pt(CX - 18, mouth_y + 6)), "#ffffff")
        svg.path("M%sQ%s %s" % (pt(CX - 26, mouth_y - 4), pt(CX, mouth_y + 30), pt(CX + 26, mouth_y - 4)),
                 stroke=p.lips, stroke_width=4, stroke_linecap="round")
    elif p.smile == "soft":
        svg.path("M%sQ%s %s" % (pt(CX - 20, mouth_y), pt(CX, mouth_y + 9), pt(CX + 20, mouth_y)), stroke=p.lips,
                 stroke_width=6, stroke_linecap="round")
    else:
        svg.path("M%sQ%s %sQ%s %sz" % (pt(CX - 24, mouth_y - 2), pt(CX, mouth_y + 4), pt(CX + 24, mouth_y - 2),
                                      pt(CX, mouth_y + 18), pt(CX - 24, mouth_y - 2)), p.lips)
        svg.path("M%sQ%s %s" % (pt(CX - 24, mouth_y - 2), pt(CX, mouth_y + 6), pt(CX + 24, mouth_y - 2)),
                 stroke=shade(p.lips, -0.35), stroke_width=2.5, stroke_linecap="round")


def beard(svg, p):
    if not p.beard:
        return
    w, jaw = p.face_w, p.jaw
    jw = w * (0.48 + 0.3 * jaw)
    op = {"stubble": 0.28, "short": 0.8, "full": 0.95}[p.beard]
    drop = {"stubble": 0, "short": 10, "full": 34}[p.beard]
    d = path_of("M", (CX - w + 2, 232),
                "C", (CX - w + 4, 270), (CX - jw - 4, 290), (CX - jw + 10, 312),
                "C", (CX - 40, 336 + drop), (CX - 14, 342 + drop), (CX, 342 + drop),
                "C", (CX + 14, 342 + drop), (CX + 40, 336 + drop), (CX + jw - 10, 312),
                "C", (CX + jw + 4, 290), (CX + w - 4, 270), (CX + w - 2, 232),
                "C", (CX + w - 12, 252), (CX + w - 22, 266), (CX + 44, 288),
                "C", (CX + 30, 284), (CX + 12, 284), (CX, 288),
                "C", (CX - 12, 284), (CX - 30, 284), (CX - 44, 288),
                "C", (CX - w + 22, 266), (CX - w + 12, 252), (CX - w + 2, 232), "z")
    svg.path(d, hair_gradient(svg, p.hair, 230, 380), fill_opacity=op)


def hair_front(svg, p):
    """Hair over the forehead and temples, drawn after the face."""
    s, w = p.style, p.face_w
    g = hair_gradient(svg, p.hair)
    hl = shade(p.hair, 0.35)

    def shine(d):
        svg.path(d, stroke=hl, stroke_width=6, stroke_linecap="round", stroke_opacity=0.35)

    if p.scarf:
        c = p.scarf
        # the wrap around the face and over the shoulders, with an opening for the face
        rim = path_of("M", (CX, 92),
                      "C", (CX + w + 30, 92), (CX + w + 28, 200), (CX + w + 14, 290),
                      "C", (CX + w + 6, 350), (CX + w + 70, 380), (CX + w + 110, 420),
                      "C", (CX + w + 130, 450), (CX + w + 120, 500), (CX + w + 110, 520),
                      "L", (CX - w - 110, 520),
                      "C", (CX - w - 120, 500), (CX - w - 130, 450), (CX - w - 110, 420),
                      "C", (CX - w - 70, 380), (CX - w - 6, 350), (CX - w - 14, 290),
                      "C", (CX - w - 28, 200), (CX - w - 30, 92), (CX, 92), "z",
                      "M", (CX, 124),
                      "C", (CX - w + 8, 124), (CX - w + 4, 190), (CX - w + 10, 250),
                      "C", (CX - w + 20, 320), (CX - 30, 338), (CX, 338),
                      "C", (CX + 30, 338), (CX + w - 20, 320), (CX + w - 10, 250),
                      "C", (CX + w - 4, 190), (CX + w - 8, 124), (CX, 124), "z")
        svg.path(rim, svg.linear([(0, shade(c, 0.15)), (0.5, c), (1, shade(c, -0.22))], 150, 90, 380, 520),
                 fill_rule="evenodd")
        # a soft fold under the chin and the shadow the face casts on the cloth
        svg.path(path_of("M", (CX - 70, 372), "Q", (CX, 420), (CX + 70, 372)), stroke=shade(c, -0.25), stroke_width=5,
                 stroke_linecap="round", stroke_opacity=0.5)
        svg.path(path_of("M", (CX - 50, 334), "Q", (CX, 356), (CX + 50, 334)),
                 stroke=shade(c, -0.3), stroke_width=8, stroke_opacity=0.3, stroke_linecap="round")
        return
    if s in ("short", "ponytail", "bun_top", "long", "long_wavy", "quiff"):
        part = {"short": 0.35, "quiff": 0.2, "ponytail": 0.0, "bun_top": 0.0, "long": -0.2, "long_wavy": 0.3}[s]
        px = CX + part * w
        top = 92 if s != "quiff" else 74
        temple = 222 if s in ("short", "quiff") else 236
        d = "M%sC%s %s %sC%s %s %sC%s %s %sC%s %s %sC%s %s %sC%s %s %sz" % (
            pt(CX - w - 6, temple), pt(CX - w - 14, 130), pt(CX - 50, top), pt(CX, top),
            pt(CX + 50, top), pt(CX + w + 14, 130), pt(CX + w + 6, temple),
            pt(CX + w - 6, 190), pt(CX + w - 14, 166), pt(CX + w - 24, 150),
            pt(px + 30, 170), pt(px + 10, 150), pt(px, 134),
            pt(px - 30, 162), pt(CX - w + 20, 150), pt(CX - w + 10, 170),
            pt(CX - w + 2, 190), pt(CX - w - 2, 205), pt(CX - w - 6, temple))
        svg.path(d, g)
        if s == "quiff":
            svg.path(path_of("M", (CX - w + 6, 150), "C", (CX - 70, 70), (CX + 20, 54), (CX + 70, 84),
                             "C", (CX + 90, 100), (CX + w + 4, 130), (CX + w, 170),
                             "C", (CX + 40, 120), (CX - 30, 130), (CX - w + 6, 150), "z"), g)
        shine("M%sQ%s %s" % (pt(CX - 50, 116), pt(CX - 20, 100), pt(CX + 20, 100)))
        if s in ("long", "long_wavy"):
            wav = 16 if s == "long_wavy" else 4
            for side in (-1, 1):
                o = lambda dx, y: pt(CX + side * (w + dx), y)
                strand = "M%sC%s %s %sC%s %s %sC%s %s %sC%s %s %sz" % (
                    o(-14, 150), o(40, 190), o(44 + wav, 300), o(44, 370),
                    o(42 - wav, 410), o(52, 436), o(40, 456),
                    o(10, 430), o(-8 + wav, 390), o(-16, 330),
                    o(-20, 280), o(-4, 210), o(-14, 150))
                svg.path(strand, g)
    elif s == "bob":
        d = path_of("M", (CX - w - 24, 300),
                    "C", (CX - w - 36, 160), (CX - 60, 88), (CX, 88),
                    "C", (CX + 60, 88), (CX + w + 36, 160), (CX + w + 24, 300),
                    "C", (CX + w + 10, 310), (CX + w - 4, 280), (CX + w - 6, 230),
                    "C", (CX + w - 8, 190), (CX + w - 10, 176), (CX + w - 20, 172),
                    "Q", (CX, 180), (CX - w + 20, 172),
                    "C", (CX - w + 10, 176), (CX - w + 8, 190), (CX - w + 6, 230),
                    "C", (CX - w + 4, 280), (CX - w - 10, 310), (CX - w - 24, 300), "z")
        svg.path(d, g)
        shine("M%sQ%s %s" % (pt(CX - 60, 112), pt(CX - 20, 96), pt(CX + 30, 98)))
    elif s in ("curly", "afro"):
        lobes = []
        n = 9
        for i in range(n):
            t = i / (n - 1)
            x = CX - w + 2 * w * t
            y = 136 - 36 * math.sin(math.pi * t) + (6 if i % 2 else 0)
            lobes.append(circle_d(x, y + (10 if s == "afro" else 0), 24 if s == "curly" else 20))
        svg.path("".join(lobes), g)
        arcs = "".join("M%sq10,-9 20,0" % pt(CX - w + 12 + 2 * w * t, 128 - 36 * math.sin(math.pi * t))
                       for t in (0.12, 0.4, 0.68))
        svg.path(arcs, stroke=hl, stroke_width=4, stroke_linecap="round", stroke_opacity=0.3)
    elif s == "buzz":
        d = "M%sC%s %s %sC%s %s %sC%s %s %sC%s %s %sz" % (
            pt(CX - w - 2, 200), pt(CX - w - 4, 130), pt(CX - 50, 102), pt(CX, 102),
            pt(CX + 50, 102), pt(CX + w + 4, 130), pt(CX + w + 2, 200),
            pt(CX + w - 12, 156), pt(CX + 40, 136), pt(CX, 140),
            pt(CX - 40, 136), pt(CX - w + 12, 156), pt(CX - w - 2, 200))
        svg.path(d, p.hair, fill_opacity=0.88)
    elif s == "bald":
        shine("M%sQ%s %s" % (pt(CX - 46, 128), pt(CX - 10, 112), pt(CX + 26, 116)))
        for side in (-1, 1):
            svg.path("M%sC%s %s %sC%s %s %sz" % (
                pt(CX + side * (w + 2), 240), pt(CX + side * (w + 6), 200), pt(CX + side * (w - 2), 176),
                pt(CX + side * (w - 14), 168), pt(CX + side * (w - 6), 190), pt(CX + side * (w - 8), 220),
                pt(CX + side * (w + 2), 240)), p.hair)
    if s == "bun_top":
        svg.path("M%sQ%s %s" % (pt(CX - 30, 104), pt(CX, 96), pt(CX + 30, 104)), stroke=shade(p.hair, -0.3),
                 stroke_width=8, stroke_linecap="round")


def extras(svg, p):
    if p.earrings:
        kind, colour = p.earrings
        for side in (-1, 1):
            x = CX + side * (p.face_w - 2)
            if kind == "hoop":
                svg.circle(x, 272, 13, "none", stroke=colour, stroke_width=4)
            else:
                svg.circle(x, 258, 5, colour)
                svg.circle(x - 1.5, 256.5, 1.6, "#ffffff", fill_opacity=0.8)
    if p.glasses:
        frame = p.glasses
        for side in (-1, 1):
            ex = CX + side * 36
            svg.path(rrect_d(ex - 26, 208, 52, 40, 14), "#ffffff", fill_opacity=0.12, stroke=frame, stroke_width=5)
            svg.path("M%sL%s" % (pt(ex + side * 26, 220), pt(CX + side * (p.face_w - 4), 218)), stroke=frame,
                     stroke_width=5, stroke_linecap="round")
        svg.path("M%sQ%s %s" % (pt(CX - 10, 222), pt(CX, 214), pt(CX + 10, 222)), stroke=frame, stroke_width=4.5)


def portrait(svg, rng, p):
    portrait_background(svg, rng, p)
    hair_back(svg, p)
    torso(svg, p)
    head(svg, p)
    beard(svg, p)
    features(svg, p)
    hair_front(svg, p)
    extras(svg, p)


PEOPLE = [
    Person("#f2cfb8", "#9a4a2c", "long", "#2f8f7a", "crew", ("#7cc6c0", "#2e6f86"), earrings=("stud", "#f2c14e"),
           eyes="#4f7a3a", face_w=80, jaw=0.3),
    Person("#b57a52", "#1e1a19", "short", "#2c3e6b", "collar", ("#f5a25d", "#c4573a"), beard="short", face_w=86,
           jaw=0.75),
    Person("#6b4029", "#1b1310", "afro", "#f2c230", "crew", ("#b9a2e6", "#6a4fb0"), earrings=("hoop", "#f2c14e"),
           smile="open", face_w=80, jaw=0.3, lips="#8a3a40"),
    Person("#f0cab0", "#d7ad5c", "quiff", "#8d97a6", "hoodie", ("#9fd0f5", "#3f7fc4"), glasses="#2a2a33",
           eyes="#4a6f9a", face_w=84, jaw=0.6, smile="soft"),
    Person("#ebc3a1", "#16141b", "bob", "#e8735a", "turtleneck", ("#a8e6cf", "#3f9f8a"), face_w=80, jaw=0.25,
           eyes="#2a1d18"),
    Person("#d9a57f", "#bdb6ae", "bald", "#3f5f4a", "collar", ("#e9dcc6", "#b29a78"), beard="full", glasses="#5a3a22",
           face_w=88, jaw=0.7, brows="#8d8780", smile="soft"),
    Person("#c98e64", "#2a1a14", "hidden", "#2f3a66", "crew", ("#6f8fe0", "#24336f"), scarf="#c77b8b", face_w=78,
           jaw=0.3, smile="open"),
    Person("#4f2f20", "#120c0a", "buzz", "#f4f4f2", "crew", ("#ffd36b", "#e08a2e"), face_w=86, jaw=0.7,
           smile="open", beard="stubble", lips="#6e3a34"),
    Person("#f6d9c6", "#c2562b", "curly", "#f7f4ef", "jacket", ("#f7b6c8", "#c9568a"), second="#4c6fa8",
           freckles=True, eyes="#5f7d48", face_w=80, jaw=0.3),
    Person("#c28a62", "#2a1c16", "ponytail", "#e9e4da", "jacket", ("#8fa3b8", "#3b4d63"), second="#5d6b3a",
           beard="stubble", face_w=85, jaw=0.65, smile="soft"),
    Person("#8a5638", "#1a1210", "bun_top", "#7b4fc4", "vneck", ("#ffc6a6", "#e0806a"), earrings=("stud", "#e8e8f0"),
           face_w=80, jaw=0.3, lips="#8c3c48", smile="open"),
    Person("#e2b48e", "#5a3a22", "short", "#c9443c", "hoodie", ("#9fe0a8", "#3a9a68"), face_w=84, jaw=0.55,
           smile="open", brow_lift=2),
]

SAMPLE_PEOPLE = {
    "profile": Person("#d6a07a", "#3a2318", "long_wavy", "#e0a430", "vneck", ("#f2a8b8", "#b85a7e"),
                      earrings=("hoop", "#e6c25a"), face_w=80, jaw=0.3, smile="open"),
    "ic": Person("#f0cdb5", "#3b2a20", "short", "#4a78c2", "collar", ("#8fe0cc", "#2f8f86"), beard="stubble",
                 face_w=86, jaw=0.7, eyes="#5a7390"),
    "contact": Person("#5e3826", "#17100c", "curly", "#d63e4a", "crew", ("#8fb8f0", "#3b5fb0"), glasses="#e8c36a",
                      face_w=80, jaw=0.35, smile="soft", lips="#7e3a3e"),
}


# ---------------------------------------------------------------------------
# Recorder backgrounds, dead battery, charging plug, alarm clock
# ---------------------------------------------------------------------------

def sound_waves(svg, rng, y, colour, strength):
    """Several traces of a voice: sine lines swelling in the middle and dying away at the edges."""
    for k in range(7):
        freq = rng.uniform(120, 260)
        phase = rng.uniform(0, 6)
        amp = rng.uniform(60, 200)
        pts = []
        for i in range(121):
            x = -20 + (svg.w + 40) * i / 120
            env = math.exp(-((x - svg.w * 0.5) / (svg.w * 0.28)) ** 2)
            wobble = math.sin(2 * math.pi * x / freq + phase) * math.sin(2 * math.pi * x / (freq * 3.7) + phase * 0.5)
            pts.append((x, y + amp * env * wobble))
        svg.path(smooth_d(pts), stroke=colour, stroke_width=2 + (k % 3), stroke_opacity=strength * (0.5 + 0.5 * (k % 2)),
                 stroke_linecap="round")
    # a row of level bars low on the screen
    bars = []
    for i in range(54):
        x = 60 + i * 18
        env = math.exp(-((x - svg.w * 0.5) / (svg.w * 0.32)) ** 2)
        h = 12 + env * rng.uniform(30, 150)
        bars.append(rrect_d(x, 1980 - h / 2, 8, h, 4))
    svg.path("".join(bars), colour, fill_opacity=strength * 0.6)


def recorder_red(svg, rng):
    svg.fill_all(svg.vertical([(0, "#5c0714"), (0.45, "#9e1426"), (1, "#3a040c")]))
    glow(svg, 540, 1000, 900, 800, "#e0283c", 0.45)
    glow(svg, 540, 1100, 500, 300, "#ff6a6a", 0.18)
    for r in (300, 460, 640, 840):
        svg.circle(540, 1100, r, "none", stroke="#ffffff", stroke_width=2, stroke_opacity=0.05)
    sound_waves(svg, rng, 1100, "#ffd6d6", 0.22)
    svg.rect(0, 1900, svg.w, 500, svg.vertical([(0, "#2a0208", 0), (1, "#2a0208", 0.6)], 1900, 2400))


def recorder_black(svg, rng):
    svg.fill_all(svg.vertical([(0, "#0a0a0c"), (0.5, "#121215"), (1, "#070708")]))
    glow(svg, 540, 1100, 800, 600, "#3a1a20", 0.4)
    for r in (300, 460, 640, 840):
        svg.circle(540, 1100, r, "none", stroke="#ffffff", stroke_width=2, stroke_opacity=0.035)
    sound_waves(svg, rng, 1100, "#d8d8e0", 0.14)


def dead_battery(svg, rng):
    """An empty battery in outline, with the thin red sliver of what is left."""
    grey = "#d9d9dc"
    svg.path(rrect_d(128, 92, 144, 262, 26), "#ffffff", fill_opacity=0.04, stroke=grey, stroke_width=14)
    svg.path(rrect_d(168, 56, 64, 30, 9), grey)
    svg.path(rrect_d(148, 316, 104, 18, 7), svg.vertical([(0, "#ff5a4f"), (1, "#d62a22")], 316, 334))


def charging_plug(svg, rng):
    """A charging cable's plug, tip up, the cable trailing down."""
    metal = svg.linear([(0, "#8a8d94"), (0.35, "#f2f3f5"), (0.6, "#b9bcc3"), (1, "#6e7178")], 78, 0, 122, 0)
    body = svg.linear([(0, "#b8b9bd"), (0.3, "#f7f7f8"), (0.7, "#dcdde0"), (1, "#9c9da2")], 66, 0, 134, 0)
    svg.path("M100,200C100,176 100,160 100,146", stroke=svg.linear([(0, "#a9aaae"), (0.4, "#f0f0f2"), (1, "#9a9b9f")],
                                                                   90, 0, 110, 0),
             stroke_width=18, stroke_linecap="round")
    svg.path(rrect_d(86, 112, 28, 42, 8), body)
    svg.path(rrect_d(66, 50, 68, 72, 16), body)
    svg.path(rrect_d(70, 54, 60, 10, 5), "#ffffff", fill_opacity=0.35)
    svg.path(rrect_d(78, 16, 44, 38, 12), metal)
    svg.path(rrect_d(87, 26, 26, 14, 7), "#3a3c42")


def alarm_clock(svg, rng):
    """An alarm clock glyph: round face, two bells, hands and feet, white on nothing."""
    white = "#ffffff"
    for side in (-1, 1):
        svg.path("M-46,0A46,46 0 0 1 46,0z", white,
                 transform="translate(%s 98) rotate(%s)" % (num(200 + side * 100), num(side * 40)))
    svg.circle(200, 222, 124, "none", stroke=white, stroke_width=24)
    svg.path("M200,222V150M200,222L252,250", stroke=white, stroke_width=20, stroke_linecap="round",
             stroke_linejoin="round")
    svg.circle(200, 222, 15, white)
    svg.path("M126,326L100,358M274,326L300,358", stroke=white, stroke_width=22, stroke_linecap="round")


# ---------------------------------------------------------------------------
# Sample photos: pictures someone might send in a chat
# ---------------------------------------------------------------------------

def palm_d(base_x, base_y, top_x, top_y, rng, size=1.0):
    """A palm: a leaning, tapering trunk and a crown of drooping fronds (as one path)."""
    w0, w1 = 28 * size, 12 * size
    mx = (base_x + top_x) / 2 + 150 * size
    d = path_of("M", (base_x - w0, base_y), "Q", (mx - w0, (base_y + top_y) / 2), (top_x - w1, top_y),
                "L", (top_x + w1, top_y), "Q", (mx + w0, (base_y + top_y) / 2), (base_x + w0, base_y), "z")
    for k in range(9):
        a = math.radians(-170 + k * 42 + rng.uniform(-8, 8))
        length = rng.uniform(230, 300) * size
        tip = (top_x + math.cos(a) * length, top_y + math.sin(a) * length * 0.45 + length * 0.35)
        ctrl = (top_x + math.cos(a) * length * 0.55, top_y - 70 * size + math.sin(a) * length * 0.3)
        wid = 34 * size
        d += path_of("M", (top_x, top_y), "Q", (ctrl[0], ctrl[1] - wid), tip, "Q", (ctrl[0], ctrl[1] + wid * 0.4),
                     (top_x, top_y + 6), "z")
    return d


def photo_beach(svg, rng):
    """A beach at sunset, a palm leaning in from the left."""
    horizon = 700
    sky(svg, [(0, "#27295a"), (0.3, "#5d4584"), (0.6, "#c7637a"), (0.85, "#f39a68"), (1, "#fbc27a")], 0, horizon)
    sun = (1040, 650)
    glow(svg, sun[0], sun[1], 900, 420, "#ffb070", 0.5)
    glow(svg, sun[0], sun[1], 200, 180, "#fff0c0", 0.8)
    svg.circle(sun[0], sun[1], 62, "#fff4d2")
    for cx, cy, w, h in ((400, 260, 700, 50), (1200, 380, 600, 40), (700, 520, 900, 28)):
        soft_cloud(svg, rng, cx, cy, w, h, "#ffb08a", "#5a3e7a", 0.55)
    island = ridge_points(rng, 160, 640, horizon, 14, 5, 0.5, [(380, 50, 200)])
    svg.path(ridge_d(island, horizon + 2), "#4a3460")
    svg.rect(0, horizon, svg.w, 260, svg.vertical([(0, "#a86682"), (0.3, "#6a4c80"), (1, "#2e2f5c")], horizon, 960))
    glow(svg, sun[0], horizon + 120, 120, 200, "#ffc98f", 0.25)
    dashes = []
    for _ in range(180):
        t = rng.random() ** 1.5
        w = rng.uniform(20, 60) * (0.5 + t)
        dashes.append((sun[0] + rng.gauss(0, 24 + t * 140) - w / 2, horizon + 4 + t * 240, w, 2 + t * 4,
                       rng.choices((0, 1), (2, 1))[0]))
    glints(svg, dashes, "#ffe2b0", (0.45, 0.85))
    # wet sand mirrors the sky, dry sand warms towards us
    shore = wave_points(-20, svg.w + 20, 930, [(14, 700, 1.0), (6, 260, 2.0)], 24)
    svg.path(smooth_d(shore) + "L1620,1220L-20,1220z", svg.vertical([(0, "#c58a86"), (0.25, "#d9a27e"), (1, "#e9bf8e")],
                                                                    920, 1200))
    svg.path(smooth_d(shore), stroke="#fff4e6", stroke_width=6, stroke_opacity=0.7, stroke_linecap="round")
    foam = wave_points(-20, svg.w + 20, 952, [(10, 540, 0.4), (5, 190, 1.2)], 24)
    svg.path(smooth_d(foam), stroke="#fff4e6", stroke_width=3, stroke_opacity=0.35)
    glow(svg, sun[0], 980, 500, 50, "#ffd2a0", 0.35)
    # footprints leading away
    prints = "".join(ellipse_d(700 + k * 60 + (k % 2) * 22, 1180 - k * 34, 10 - k * 0.6, 5 - k * 0.3) for k in range(9))
    svg.path(prints, "#b07a62", fill_opacity=0.45)
    svg.path(palm_d(160, 1220, 300, 380, rng), "#24142a")
    svg.path(palm_d(-40, 1220, 30, 520, rng, 0.7), "#2c1a32")


def photo_coffee(svg, rng):
    """A cup of coffee with a heart drawn in the foam, on a café table by the window."""
    table_y = 760
    svg.rect(0, 0, svg.w, table_y + 20, svg.vertical([(0, "#2c1d18"), (0.6, "#4a3024"), (1, "#6a4530")], 0, table_y))
    glow(svg, 160, 300, 500, 500, "#ffe0b0", 0.35)  # the window
    for _ in range(18):
        x, y, r = rng.uniform(0, svg.w), rng.uniform(60, table_y - 60), rng.uniform(20, 70)
        c = rng.choice(["#ffcf8a", "#ffb36b", "#ffe6c0"])
        svg.circle(x, y, r, svg.radial([(0, c, 0.3), (0.85, c, 0.4), (1, c, 0.1)], x, y, r))
    # wooden table top, planks widening towards us
    svg.rect(0, table_y, svg.w, svg.h - table_y, svg.vertical([(0, "#8a5a3a"), (0.5, "#a06a42"), (1, "#6e4428")],
                                                               table_y, svg.h))
    seams, grain = [], []
    y, gap = table_y, 60
    while y < svg.h:
        y += gap
        gap *= 1.35
        seams.append("M0,%sH%s" % (num(y), num(svg.w)))
    for _ in range(40):
        y0 = rng.uniform(table_y + 20, svg.h)
        pts = wave_points(-20, svg.w + 20, y0, [(rng.uniform(2, 8), rng.uniform(200, 500), rng.uniform(0, 6))], 16)
        grain.append(smooth_d(pts))
    svg.path("".join(grain), stroke="#5a3520", stroke_width=2, stroke_opacity=0.25)
    svg.path("".join(seams), stroke="#3e2414", stroke_width=4, stroke_opacity=0.6)
    glow(svg, 300, 900, 700, 300, "#ffd9a8", 0.25)
    cx = 600
    # saucer
    svg.ellipse(cx + 30, 1200, 400, 120, "#2a160c", fill_opacity=0.35)
    svg.ellipse(cx, 1150, 360, 118, svg.linear([(0, "#fbf8f3"), (0.6, "#e9e3da"), (1, "#bfb6aa")], 240, 0, 960, 0))
    svg.ellipse(cx, 1142, 250, 74, svg.linear([(0, "#d9d2c7"), (1, "#f4f0ea")], 0, 1070, 0, 1210))
    svg.ellipse(cx + 16, 1158, 150, 30, "#5a4434", fill_opacity=0.35)
    # handle behind the cup's right side
    svg.path("M%sC%s %s %s" % (pt(cx + 190, 900), pt(cx + 330, 880), pt(cx + 320, 1070), pt(cx + 170, 1060)),
             stroke=svg.linear([(0, "#e9e3da"), (1, "#a89e92")], cx + 180, 0, cx + 330, 0), stroke_width=38,
             stroke_linecap="round")
    body = path_of("M", (cx - 215, 880), "C", (cx - 215, 1000), (cx - 170, 1120), (cx - 92, 1150),
                   "Q", (cx, 1168), (cx + 92, 1150), "C", (cx + 170, 1120), (cx + 215, 1000), (cx + 215, 880), "z")
    svg.path(body, svg.linear([(0, "#ffffff"), (0.35, "#f6f2ec"), (0.75, "#d8d0c4"), (1, "#a99f92")], cx - 215, 0,
                              cx + 215, 0))
    svg.path(rrect_d(cx - 170, 900, 26, 180, 13), "#ffffff", fill_opacity=0.5)
    svg.ellipse(cx, 880, 215, 68, "#f8f5f0")
    svg.ellipse(cx, 886, 192, 56, svg.radial([(0, "#c9915a"), (0.7, "#9a5e30"), (1, "#5e3418")], cx - 30, 876, 200))
    # a heart poured into the foam
    heart = path_of("M", (cx, 916), "C", (cx - 70, 896), (cx - 100, 868), (cx - 60, 856),
                    "C", (cx - 30, 848), (cx - 8, 860), (cx, 874),
                    "C", (cx + 8, 860), (cx + 30, 848), (cx + 60, 856),
                    "C", (cx + 100, 868), (cx + 70, 896), (cx, 916), "z")
    svg.path(heart, "#f7e7cf")
    svg.path(path_of("M", (cx, 880), "L", (cx, 926)), stroke="#f7e7cf", stroke_width=5, stroke_linecap="round")
    svg.ellipse(cx, 886, 192, 56, "none", stroke="#e8c79c", stroke_width=6, stroke_opacity=0.6)
    # steam
    steam = "".join(smooth_d([(cx + dx + 18 * math.sin(k * 1.3 + dx), 820 - k * 60) for k in range(7)])
                    for dx in (-60, 10, 70))
    svg.path(steam, stroke=svg.vertical([(0, "#ffffff", 0), (0.6, "#ffffff", 0.16), (1, "#ffffff", 0.03)], 420, 830),
             stroke_width=26, stroke_linecap="round")
    # a biscuit by the cup
    svg.ellipse(cx - 250, 1188, 58, 20, "#a86a36")
    svg.ellipse(cx - 250, 1180, 58, 20, svg.radial([(0, "#e6ad6a"), (1, "#b8773e")], cx - 260, 1174, 66))


def photo_street(svg, rng):
    """A city street at night in one-point perspective: lit windows, shop signs, lamps, wet road."""
    f, vx, vy, eye = 700, 800, 560, 1.6
    near = 7

    def at(x, y, z):
        return (vx + f * x / z, vy - f * (y - eye) / z)

    svg.fill_all("#0b0a16")  # side alleys seen between the buildings
    sky(svg, [(0, "#05060f"), (0.6, "#131235"), (1, "#2e1b45")], 0, vy + 40)
    glow(svg, vx, vy, 500, 220, "#ff7aa0", 0.25)
    # the far end of the street
    far = 90
    xs = -8.0
    while xs < 8:
        w = rng.uniform(2, 4)
        h = rng.uniform(14, 40)
        svg.path(poly_d([at(xs, 0, far), at(xs + w, 0, far), at(xs + w, h, far), at(xs, h, far)]), "#1d1838")
        xs += w
    # road and pavements
    svg.path(poly_d([at(-6, 0, 1), at(6, 0, 1), at(6, 0, far), at(-6, 0, far)]),
             svg.vertical([(0, "#1a1830"), (1, "#08080f")], vy, svg.h))
    for side in (-1, 1):
        svg.path(poly_d([at(side * 6, 0, 1), at(side * 4.6, 0, 1), at(side * 4.6, 0, far), at(side * 6, 0, far)]),
                 "#22203a")
    dashes = []
    for z in range(4, far, 6):
        dashes.append(poly_d([at(-0.08, 0, z), at(0.08, 0, z), at(0.08, 0, z + 2.5), at(-0.08, 0, z + 2.5)]))
    svg.path("".join(dashes), "#e8e4d8", fill_opacity=0.6)
    # facades with windows and shop fronts
    lights = ["#ffcf7a", "#ffe7b0", "#9fd6ff"]
    signs = ["#ff4fa0", "#3fe0ff", "#ffb13f", "#9b6bff"]
    reflections = []
    for side in (-1, 1):
        x = side * 6
        z = 1.0
        while z < far:
            depth = rng.uniform(5, 12)
            top = rng.uniform(12, 34)
            z2 = min(far, z + depth)
            shade_c = mix("#1c1a33", "#0d0c1a", rng.random())
            svg.path(poly_d([at(x, 0, z), at(x, 0, z2), at(x, top, z2), at(x, top, z)]), shade_c)
            win = [[], [], []]
            floors = int((top - 4) / 3.2)
            cols = max(1, int(depth / 2.2))
            for fl in range(floors):
                for c in range(cols):
                    if rng.random() < 0.4:
                        za = z + (c + 0.25) * depth / cols
                        zb = za + depth / cols * 0.5
                        ya = 4 + fl * 3.2
                        win[rng.choices((0, 1, 2), (5, 3, 2))[0]].append(
                            poly_d([at(x, ya, za), at(x, ya, zb), at(x, ya + 1.8, zb), at(x, ya + 1.8, za)]))
            for k, items in enumerate(win):
                svg.path("".join(items), lights[k], fill_opacity=0.8)
            # a glowing shop front at street level
            c = rng.choice(signs)
            shop = poly_d([at(x, 0.2, z + 0.5), at(x, 0.2, z2 - 0.5), at(x, 2.6, z2 - 0.5), at(x, 2.6, z + 0.5)])
            svg.path(shop, c, fill_opacity=0.22)
            svg.path(poly_d([at(x, 2.9, z + 0.8), at(x, 2.9, z2 - 0.8), at(x, 3.4, z2 - 0.8), at(x, 3.4, z + 0.8)]), c,
                     fill_opacity=0.9)
            mid = at(x, 3.1, max(near, (z + z2) / 2))
            glow(svg, mid[0], mid[1], 900 / max(z, near), 400 / max(z, near), c, 0.35)
            reflections.append((x, 3.1, max(near, (z + z2) / 2), c))
            z = z2 + rng.uniform(0, 1.5)
    # street lamps
    for side in (-1, 1):
        for z in range(5, 75, 9):
            base, head = at(side * 5.0, 0, z), at(side * 5.0, 5.2, z)
            arm = at(side * 4.1, 5.2, z)
            svg.path("M%sL%sL%s" % (pt(*base), pt(*head), pt(*arm)), stroke="#0a0a14", stroke_width=max(1.5, 60 / z),
                     stroke_linejoin="round")
            glow(svg, arm[0], arm[1], 900 / z, 900 / z, "#ffd59a", 0.5)
            svg.circle(arm[0], arm[1], max(2.0, 30 / z), "#fff4dc")
            reflections.append((side * 4.1, 5.2, z, "#ffd59a"))
    # the wet road mirrors the lights as long streaks towards us
    # (a mirror image sits straight below its light; the wet surface stretches it)
    for x, y, z, c in reflections:
        lx, ly = at(x, y, z)
        gy = at(x * 0.8, 0, z)[1]
        bottom = min(svg.h, gy + 1.6 * (gy - ly))
        w = min(12.0, max(3.0, 120 / z))
        svg.path(rrect_d(lx - w / 2, gy, w, bottom - gy, w / 2), svg.vertical([(0, c, 0.3), (1, c, 0)], gy, bottom))
        glow(svg, lx, gy + (bottom - gy) * 0.25, w * 5, (bottom - gy) * 0.35, c, 0.1)
    # cars: tail lights going away on the right, headlights coming on the left
    for z in (9, 18, 34, 55):
        for dx in (-0.7, 0.7):
            p = at(2.0 + dx, 0.8, z)
            glow(svg, p[0], p[1], 220 / z * 4, 120 / z * 4, "#ff2a3a", 0.5)
            svg.circle(p[0], p[1], max(2.0, 50 / z), "#ff5a5a")
    for z in (14, 28, 47):
        for dx in (-0.7, 0.7):
            p = at(-2.2 + dx, 0.7, z)
            glow(svg, p[0], p[1], 300 / z * 4, 160 / z * 4, "#fff2d0", 0.55)
            svg.circle(p[0], p[1], max(2.0, 60 / z), "#ffffff")
    haze(svg, vy + 20, 120, "#ff8fb0", 0.15)


def bundle_dog(svg, rng):
    """A friendly dog sitting in the grass, drawn from round shapes."""
    svg.fill_all(svg.vertical([(0, "#9fd4f0"), (0.6, "#d8eef5"), (1, "#f4f1e2")]))
    for cx, cy, w, h in ((300, 220, 500, 70), (900, 330, 420, 60)):
        soft_cloud(svg, rng, cx, cy, w, h, "#ffffff", "#e8f4fa", 0.8)
    svg.path(smooth_d(wave_points(-20, 1220, 820, [(30, 900, 1.0)], 20)) + "L1220,1220L-20,1220z",
             svg.vertical([(0, "#8cc66a"), (1, "#4f9a44")], 780, 1200))
    blades = "".join("M%sq%s,-30 %s,-%s" % (pt(x, 1200 - rng.uniform(0, 380)), num(rng.uniform(-6, 6)),
                                             num(rng.uniform(-10, 10)), num(rng.uniform(20, 40))) for x in range(0, 1200, 14))
    svg.path(blades, stroke="#3f8a38", stroke_width=3, stroke_linecap="round", stroke_opacity=0.5)
    fur, light, dark = "#d9974a", "#f6e2c0", "#a8652c"
    svg.ellipse(600, 1100, 330, 50, "#2f5a26", fill_opacity=0.3)
    # tail
    svg.path("M840,1020C960,1010 1000,900 960,820", stroke=fur, stroke_width=44, stroke_linecap="round")
    # body and chest
    body = path_of("M", (400, 1090), "C", (380, 900), (440, 700), (600, 690), "C", (760, 700), (820, 900), (800, 1090), "z")
    svg.path(body, svg.radial([(0, shade(fur, 0.15)), (1, dark)], 520, 760, 460))
    svg.path(path_of("M", (510, 1060), "C", (500, 900), (540, 760), (600, 760), "C", (660, 760), (700, 900), (690, 1060),
                     "z"), light)
    # front legs and paws
    for x in (520, 680):
        svg.path(rrect_d(x - 45, 880, 90, 220, 45), svg.linear([(0, fur), (1, dark)], x - 45, 0, x + 45, 0))
        svg.ellipse(x, 1090, 62, 34, light)
        svg.path("M%sv-16M%sv-16" % (pt(x - 16, 1110), pt(x + 16, 1110)), stroke=shade(light, -0.3), stroke_width=4,
                 stroke_linecap="round")
    # collar and tag
    svg.path(path_of("M", (470, 700), "Q", (600, 770), (730, 700)), stroke="#d63a4a", stroke_width=30, stroke_linecap="round")
    svg.circle(600, 770, 26, svg.radial([(0, "#ffe79a"), (1, "#d9a93a")], 592, 760, 30))
    # ears behind the head
    for side in (-1, 1):
        svg.path(path_of("M", (600 + side * 150, 380), "C", (600 + side * 270, 390), (600 + side * 280, 560),
                         (600 + side * 220, 640), "C", (600 + side * 180, 680), (600 + side * 140, 600),
                         (600 + side * 120, 480), "z"), dark)
    # head
    svg.ellipse(600, 500, 200, 185, svg.radial([(0, shade(fur, 0.2)), (0.7, fur), (1, dark)], 540, 430, 260))
    svg.path(path_of("M", (600, 360), "C", (560, 420), (560, 470), (600, 500), "C", (640, 470), (640, 420), (600, 360),
                     "z"), light, fill_opacity=0.8)
    svg.ellipse(600, 590, 120, 88, light)
    for side in (-1, 1):
        ex = 600 + side * 78
        svg.circle(ex, 480, 24, "#2a1a10")
        svg.circle(ex + 8, 471, 8, "#ffffff")
        svg.ellipse(ex - side * 4, 438, 22, 10, shade(fur, 0.3), transform="rotate(%s %s 438)" % (side * 12, num(ex)))
    # tongue, then nose and mouth over it
    svg.path(path_of("M", (570, 620), "C", (566, 700), (634, 700), (630, 620), "z"), "#e86a7a")
    svg.path("M600,632V676", stroke="#c94a5a", stroke_width=4, stroke_linecap="round")
    svg.path(path_of("M", (556, 548), "Q", (600, 528), (644, 548), "Q", (640, 582), (600, 590), "Q", (560, 582), (556, 548),
                     "z"), "#2a1a12")
    svg.ellipse(586, 548, 14, 7, "#ffffff", fill_opacity=0.45)
    svg.path("M600,590V612M600,612Q570,640 548,616M600,612Q630,640 652,616", stroke="#5a3a22", stroke_width=6,
             stroke_linecap="round", stroke_linejoin="round")


def snow_caps_d(pts, snow_y, rng):
    """White caps on every part of a skyline that rises above the snow line."""
    d = []
    run = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if y0 < snow_y:
            run.append((x0, y0))
        if (y0 < snow_y) != (y1 < snow_y):
            t = (snow_y - y0) / (y1 - y0)
            cross = (x0 + (x1 - x0) * t, snow_y)
            if y0 < snow_y:
                run.append(cross)
                bottom = []
                a, b = run[0][0], cross[0]
                for k in range(1, 8):
                    bx = b - (b - a) * k / 8
                    bottom.append((bx, snow_y + (rng.uniform(10, 40) if k % 2 else rng.uniform(-5, 5))))
                d.append(poly_d(run + bottom))
                run = []
            else:
                run = [cross]
    return "".join(d)


def bundle_mountain_lake(svg, rng):
    """A clear mountain lake by day: snowy peaks, dark firs, the whole scene mirrored in still water."""
    lake = 760

    def scene():
        r = random.Random(4242)
        sky(svg, [(0, "#3f83d0"), (0.6, "#8cc0ea"), (1, "#d6ebf7")], 0, lake)
        for cx, cy, w, h in ((300, 160, 500, 70), (950, 260, 420, 50)):
            soft_cloud(svg, r, cx, cy, w, h, "#ffffff", "#dceaf6", 0.85)
        ranges = [(560, 160, "#8ea6c4", "#b7c9dc", [(420, 200, 220), (900, 150, 200)], 500),
                  (640, 120, "#5f7d9e", "#90a9c0", [(760, 150, 200), (160, 110, 160)], 560)]
        for y, amp, top, bottom, peaks, snow in ranges:
            pts = ridge_points(r, -40, svg.w + 40, y, amp, 7, 0.55, peaks)
            svg.path(ridge_d(pts, lake), svg.vertical([(0, top), (1, bottom)], y - amp - 150, lake))
            svg.path(snow_caps_d(pts, snow, r), svg.vertical([(0, "#ffffff"), (1, "#dfe9f3")], 300, snow + 40))
            low_mist(svg, lake, 120, "#e6f0f8", 0.45)
        svg.path(tree_row_d(r, -30, svg.w + 30, lambda x: lake + 4, 50, 130, 18), "#244536")
        svg.path(tree_row_d(r, -30, 380, lambda x: lake + 4, 90, 200, 22), "#16301f")

    scene()
    with reflect(svg, lake):
        scene()
    svg.rect(0, lake, svg.w, svg.h - lake, svg.vertical([(0, "#1d4a6a", 0.35), (1, "#0e2a40", 0.75)], lake, svg.h))
    glints(svg, [(rng.uniform(-50, svg.w), lake + 20 + (svg.h - lake) * (k / 30) ** 1.4, rng.uniform(80, 300),
                  2 + k * 0.1, 0) for k in range(30)], "#ffffff", (0.35,))
    # near shore: rocks and grass
    svg.path(smooth_d([(-20, 1130), (200, 1080), (420, 1120), (700, 1150), (1000, 1110), (1220, 1140)]) +
             "L1220,1220L-20,1220z", "#3a4a32")
    rocks = "".join(ellipse_d(x, 1120 + rng.uniform(-10, 20), rng.uniform(30, 70), rng.uniform(18, 34))
                    for x in (120, 260, 860, 980, 1100))
    svg.path(rocks, svg.vertical([(0, "#9aa0a6"), (1, "#5c6268")], 1080, 1160))


def bundle_cake(svg, rng):
    """A birthday cake with frosting drips and lit candles, on a plate among confetti."""
    svg.fill_all(svg.radial([(0, "#ffe3d6"), (0.6, "#f7b9c4"), (1, "#d9809e")], 600, 400, 900))
    for _ in range(14):
        x, y, r = rng.uniform(0, 1200), rng.uniform(0, 700), rng.uniform(30, 90)
        svg.circle(x, y, r, svg.radial([(0, "#ffffff", 0.25), (1, "#ffffff", 0)], x, y, r))
    svg.rect(0, 960, 1200, 240, svg.vertical([(0, "#f3e6dc"), (1, "#d8c4b8")], 960, 1200))
    confetti = [[], [], [], []]
    for _ in range(70):
        x, y = rng.uniform(0, 1200), rng.choice([rng.uniform(0, 600), rng.uniform(980, 1190)])
        confetti[rng.randrange(4)].append(
            "M%sl%s,%sl%s,%sl%s,%sz" % (pt(x, y), num(18), num(rng.uniform(-6, 6)), num(rng.uniform(-4, 4)), num(9),
                                       num(-18), num(rng.uniform(-6, 6))))
    for items, c in zip(confetti, ["#ffcf4a", "#4ac7e0", "#8a6bff", "#ff6a8a"]):
        svg.path("".join(items), c)
    # plate
    svg.ellipse(600, 1010, 470, 110, "#b89a90", fill_opacity=0.4)
    svg.ellipse(600, 985, 460, 100, svg.linear([(0, "#ffffff"), (1, "#e6e2e8")], 0, 885, 0, 1085))

    def tier(cx, top, w, h, side_c, drip_c, rim_h):
        rx, ry = w / 2, w * 0.11
        svg.path(path_of("M", (cx - rx, top), "L", (cx - rx, top + h), "A", (rx, ry), "0 0 0", (cx + rx, top + h),
                         "L", (cx + rx, top), "z"),
                 svg.linear([(0, shade(side_c, 0.12)), (0.5, side_c), (1, shade(side_c, -0.18))], cx - rx, 0, cx + rx, 0))
        drips = path_of("M", (cx - rx, top))
        x = cx - rx
        k = 0
        while x < cx + rx - 1:
            step = min(w / 9, cx + rx - x)
            depth = rim_h + (rng.uniform(20, 70) if k % 2 == 0 else rng.uniform(0, 12))
            sag = ry * math.sqrt(max(0.0, 1 - ((x + step / 2 - cx) / rx) ** 2))
            drips += path_of("C", (x, top + sag + depth + 10), (x + step, top + sag + depth + 10), (x + step, top + sag))
            x += step
            k += 1
        drips += path_of("L", (cx + rx, top), "z")
        svg.path(drips, drip_c)
        svg.ellipse(cx, top, rx, ry, svg.radial([(0, shade(drip_c, 0.3)), (1, drip_c)], cx - rx * 0.3, top - ry, rx))
        dots = "".join(rrect_d(cx + rng.uniform(-rx * 0.8, rx * 0.8), top + rng.uniform(-ry * 0.6, ry * 0.6), 14, 5, 2.5)
                       for _ in range(26))
        svg.path(dots, "#ff6a8a")

    tier(600, 760, 700, 220, "#f59ab2", "#fff4ee", 18)
    tier(600, 560, 480, 190, "#fff0e0", "#f37a9c", 14)
    # candles
    for k, x in enumerate((470, 535, 600, 665, 730)):
        top = 430 + abs(k - 2) * 14
        svg.path(rrect_d(x - 13, top, 26, 140, 6), svg.linear([(0, "#8fd8ff"), (1, "#4aa6e0")], x - 13, 0, x + 13, 0))
        stripes = "".join("M%sl26,-18v10l-26,18z" % pt(x - 13, top + 30 + 30 * s) for s in range(4))
        svg.path(stripes, "#ffffff", fill_opacity=0.8)
        svg.path("M%sv-14" % pt(x, top), stroke="#3a2a22", stroke_width=3, stroke_linecap="round")
        glow(svg, x, top - 40, 70, 80, "#ffc860", 0.45)
        flame = path_of("M", (x, top - 78), "C", (x + 22, top - 44), (x + 16, top - 16), (x, top - 14),
                        "C", (x - 16, top - 16), (x - 22, top - 44), (x, top - 78), "z")
        svg.path(flame, svg.vertical([(0, "#fff3b0"), (0.6, "#ffb13f"), (1, "#ff7a2a")], top - 78, top - 14))
        svg.ellipse(x, top - 30, 5, 10, "#ffffff", fill_opacity=0.85)


# ---------------------------------------------------------------------------
# The files
# ---------------------------------------------------------------------------

WALLPAPERS = [
    wallpaper_dusk_ranges, wallpaper_dunes, wallpaper_ocean_dawn, wallpaper_aurora, wallpaper_waves,
    wallpaper_fog_forest, wallpaper_city, wallpaper_bokeh, wallpaper_planet, wallpaper_pastel_blobs,
    wallpaper_dark_minimal, wallpaper_light, wallpaper_blue_hour, wallpaper_low_poly, wallpaper_galaxy,
]  # index 12, the blue hour, is the default


def draw(rel, w, h, fn, *args):
    """Draws one picture with a seed of its own, so a change to one leaves the others as they were."""
    svg = Svg(w, h)
    fn(svg, random.Random(zlib.crc32(rel.encode())), *args)
    svg.save(rel)


def main():
    for i, fn in enumerate(WALLPAPERS):
        draw("BGImages/bg%02d.svg" % i, PHONE_W, PHONE_H, fn)
    draw("Rekorder/red.svg", PHONE_W, PHONE_H, recorder_red)
    draw("Rekorder/black.svg", PHONE_W, PHONE_H, recorder_black)
    draw("DeadBattery/battery.svg", 400, 400, dead_battery)
    draw("DeadBattery/cable.svg", 200, 200, charging_plug)
    draw("Alarm/clock.svg", 400, 400, alarm_clock)
    for i, person in enumerate(PEOPLE):
        draw("generic/generic-%d.svg" % i, 512, 512, portrait, person)
    for name, person in SAMPLE_PEOPLE.items():
        draw("samples/%s.svg" % name, 512, 512, portrait, person)
    draw("samples/bg.svg", PHONE_W, PHONE_H, wallpaper_golden_hills)
    draw("samples/photo0.svg", 1600, 1200, photo_beach)
    draw("samples/photo1.svg", 1200, 1600, photo_coffee)
    draw("samples/photo2.svg", 1600, 1200, photo_street)
    draw("samples/bundle0.svg", 1200, 1200, bundle_dog)
    draw("samples/bundle1.svg", 1200, 1200, bundle_mountain_lake)
    draw("samples/bundle2.svg", 1200, 1200, bundle_cake)


if __name__ == "__main__":
    main()
