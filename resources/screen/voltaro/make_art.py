#!/usr/bin/env python3
"""Draws the power supply's screen pictures as Netpbm sources.

Run it from anywhere after changing a picture below; it rewrites the .pgm
and .ppm files beside itself, which are committed and packed by the build:

    python3 resources/screen/voltaro/make_art.py

The pictures several instruments share are drawn by ../common/make_art.py;
the helpers below come from ../common/art_geometry.py.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from art_geometry import *  # noqa: E402,F401,F403


# --- frame of the standard screen -------------------------------------------

def edge_shade():
    """8 x 238: the metal frame's left edge; its last column spans the screen."""
    def level(x, y):
        base = 0.42 - 0.22 * (y / 237.0)
        if y < 1:
            base = 0.15
        elif y < 3:
            base = 0.62
        elif y > 235:
            base = 0.05
        if x < 1:
            return 0.12
        if x < 2:
            return 0.75
        if x < 3:
            return 0.58
        return base
    return [[level(x, y) for x in range(8)] for y in range(238)]


def inner_shade():
    """8 x 197: the sunken edge of the black dial face."""
    def level(x, y):
        if y < 1:
            return 0.10
        if y < 2:
            return 0.05
        if y >= 196:
            return 0.55
        if y >= 195:
            return 0.35
        if x < 1:
            return 0.14
        if x < 2:
            return 0.07
        return 0.0
    return [[level(x, y) for x in range(8)] for y in range(197)]


def rivet(size, r):
    """A domed rivet lit from the upper left; 0 outside is the key."""
    c = size / 2.0

    def fn(x, y):
        d = math.hypot(x - c, y - c)
        if d > r:
            return 0.0
        light = 1.0 - math.hypot(x - (c - r * 0.35), y - (c - r * 0.35)) / (r * 1.6)
        rim = 0.18 if d > r - 1.2 else 0.0
        return max(1.0 / 63, min(1.0, 0.22 + 0.75 * max(0.0, light) - rim))
    rows = sample(size, size, fn)
    # Every covered pixel must differ from the key, or it would not be drawn.
    return [[v if v == 0.0 else max(v, 1.0 / 63) for v in row] for row in rows]


def corner_cap():
    c = 12.0

    def fn(x, y):
        d = math.hypot(x - c, y - c)
        if d > 9.0:
            return 0.0
        slot = abs((x - c) - (y - c)) < 1.1 and d < 6.5
        if slot:
            return 0.10
        light = 1.0 - math.hypot(x - 9, y - 9) / 14.0
        return max(0.0, min(1.0, 0.25 + 0.7 * light)) if d < 8.0 else 0.45
    rows = sample(24, 24, fn)
    return [[v if v == 0.0 else max(v, 1.0 / 63) for v in row] for row in rows]


def panel_corner():
    """8 x 8 colour: rounds the grey lower panel's top-left corner."""
    panel = (0xC6, 0xC3, 0xC6)

    def fn(x, y):
        inside = math.hypot(x - 8.0, y - 9.0) <= 8.0 and y >= 1.0
        return panel if inside else BLACK
    return sample(8, 8, fn)


def arrow32():
    """32 x 16 coverage: a chunky arrow pointing right, lit from above."""
    shaft = [(1, 5), (17, 5), (17, 11), (1, 11)]
    head = [(16, 0.5), (31, 8), (16, 15.5)]

    def fn(x, y):
        if in_poly(x, y, shaft) or in_poly(x, y, head):
            return 1.0 - 0.35 * (y / 16.0)
        return 0.0
    return sample(32, 16, fn)


def title_emblem():
    """84 x 20 coverage: a badge with a lightning bolt and speed stripes."""
    bolt = [(22, 1.5), (12, 11), (19, 11), (14, 18.5), (28, 7.5), (21, 7.5), (27, 1.5)]

    def fn(x, y):
        if not in_round_rect(x, y, 0.5, 0.5, 83.5, 19.5, 9.5):
            return 0.0
        if in_poly(x, y, bolt):
            return 0.0
        for k in range(4):
            # Slanted gaps that turn the right half into speed stripes.
            u = x - 40 - 11 * k + (y - 10) * 0.6
            if 0 <= u < 3:
                return 0.0
        return 0.95 - 0.3 * (y / 20.0)
    return sample(84, 20, fn)


def usb_port():
    """40 x 60 coverage, drawn turned a quarter clockwise (60 x 40 on screen)."""
    def screen(x, y):  # in the 60 x 40 picture as it appears
        outer = in_round_rect(x, y, 2, 3, 58, 25, 2.5)
        inner = in_round_rect(x, y, 4.2, 5.2, 55.8, 22.8, 1.5)
        if outer and not inner:
            return 1.0
        if in_round_rect(x, y, 9, 9, 51, 15, 0.8):
            return 0.85
        if inner and 11 <= x <= 17 and 17 <= y <= 20:
            return 0.55
        if inner and 43 <= x <= 49 and 17 <= y <= 20:
            return 0.55
        # The trident: a stem with a round end, two branches and an arrow.
        if polyline_dist(x, y, [(12, 33), (48, 33)]) < 0.9:
            return 1.0
        if math.hypot(x - 11, y - 33) < 2.6:
            return 1.0
        if in_poly(x, y, [(48, 29.5), (55, 33), (48, 36.5)]):
            return 1.0
        if polyline_dist(x, y, [(20, 33), (25, 29), (33, 29)]) < 0.8:
            return 1.0
        if in_round_rect(x, y, 32.5, 27.3, 36, 30.7, 0.3):
            return 1.0
        if polyline_dist(x, y, [(27, 33), (31, 37), (38, 37)]) < 0.8:
            return 1.0
        if math.hypot(x - 39, y - 37) < 1.7:
            return 1.0
        return 0.0
    shown = sample(60, 40, screen)
    # Stored column r read bottom up becomes screen row r.
    return [[shown[col][59 - row] for col in range(40)] for row in range(60)]


# --- car-mode dashboard -------------------------------------------------------

def band_tile():
    """16 x 14 colour: brushed metal for the top band."""
    def fn(x, y):
        t = y / 13.0
        v = 0.62 - 0.45 * t + (0.04 if int(x) % 4 == 0 else 0.0)
        if y < 1:
            v = 0.85
        if y >= 13:
            v = 0.08
        g = 255 * max(0.0, min(1.0, v))
        return (g * 0.92, g * 0.95, g)
    return sample(16, 14, fn)


def bezel_accent():
    """16 x 6 coverage-6: a wedge, thin toward the gauge centre (left)."""
    def fn(x, y):
        half = 0.6 + 2.4 * (x / 16.0)
        if abs(y - 3.0) <= half and x >= 1.0:
            return 0.55 + 0.45 * (1.0 - abs(y - 3.0) / 3.0)
        return 0.0
    return sample(16, 6, fn)


DIGIT_STROKES = {
    # Centre lines in an 8 x 13 glyph box, y down.
    "0": [arc_points(4, 6.5, 6.5, 0, 360, rx=4, steps=40)],
    "1": [[(1.8, 2.6), (4.6, 0.2), (4.6, 13)]],
    "2": [arc_points(4, 4, 4, 165, -35, steps=20) + [(0, 13), (8.3, 13)]],
    "3": [arc_points(4, 3.4, 3.4, 155, -90, steps=20), arc_points(4, 9.65, 3.35, 90, -155, steps=20)],
    "4": [[(6.2, 13), (6.2, 0), (0, 9), (8.6, 9)]],
    "5": [[(7.6, 0), (1.2, 0), (0.6, 5.6)], arc_points(3.9, 8.75, 4.25, 128, -145, steps=22)],
    "6": [arc_points(4, 9, 4, 0, 360, steps=32),
          [(0 + 6.6 * t * t, 9 - 9 * (2 * t - t * t)) for t in [i / 12 for i in range(13)]]],
}


def gauge_digit(ch, w, h):
    strokes = DIGIT_STROKES[ch]
    xs = [p[0] for s in strokes for p in s]
    ox = (w - (max(xs) - min(xs))) / 2.0 - min(xs)
    oy = (h - 13) / 2.0

    def fn(x, y):
        d = min(polyline_dist(x - ox, y - oy, s) for s in strokes)
        return 1.0 if d < 1.15 else 0.0
    return sample(w, h, fn)


def hub(size):
    r = size / 2.0 - 0.6
    return rivet(size, r)


def curve_emblem():
    """32 x 24 coverage: a scope screen with a wave on it."""
    wave = [(4 + i * 0.5, 12 - 5 * math.sin(i * 0.5 / 24 * 2 * math.pi * 1.5)) for i in range(49)]

    def fn(x, y):
        outer = in_round_rect(x, y, 0.5, 0.5, 31.5, 23.5, 3.5)
        inner = in_round_rect(x, y, 2.5, 2.5, 29.5, 21.5, 2.0)
        if outer and not inner:
            return 1.0
        if inner and polyline_dist(x, y, wave) < 1.0:
            return 1.0
        if inner and (abs(y - 12) < 0.3 or abs(x - 16) < 0.3):
            return 0.35
        return 0.0
    return sample(32, 24, fn)


# --- energy counter -----------------------------------------------------------

def panel_tile():
    """40 x 58 colour: perforated dark metal for the counter panels."""
    def fn(x, y):
        base = (0x28, 0x30, 0x3C)
        gx, gy = (x % 10) - 5, (y % 10) - 5
        d = math.hypot(gx, gy)
        if d < 2.0:
            return (0x0C, 0x0E, 0x12)
        if d < 2.8 and gy > 0:
            return (0x48, 0x52, 0x60)
        return mix(base, (0x1C, 0x22, 0x2A), y / 58.0)
    return sample(40, 58, fn)


# --- settings menu --------------------------------------------------------------

def quit_icon():
    """16 x 16 colour on white: a red round button with a cross."""
    def fn(x, y):
        d = math.hypot(x - 8, y - 8)
        if d > 7.2:
            return WHITE
        if polyline_dist(x, y, [(5, 5), (11, 11)]) < 1.1 or polyline_dist(x, y, [(11, 5), (5, 11)]) < 1.1:
            return WHITE
        return (0xE0, 0x30, 0x30)
    return sample(16, 16, fn)


def item_icon():
    """16 x 16 colour on white: a list of three items."""
    def fn(x, y):
        for row in (3.5, 8, 12.5):
            if math.hypot(x - 2.5, y - row) < 1.6:
                return (0x10, 0x80, 0x30)
            if 5.5 <= x <= 14.5 and abs(y - row) < 1.0:
                return (0x30, 0x30, 0x30)
        return WHITE
    return sample(16, 16, fn)


def main():
    write_pgm(HERE, "edge_shade", edge_shade(), 63)
    write_pgm(HERE, "inner_shade", inner_shade(), 63)
    write_pgm(HERE, "corner_cap", corner_cap(), 63)
    write_ppm(HERE, "panel_corner", panel_corner())
    write_pgm(HERE, "arrow", arrow32(), 255)
    write_pgm(HERE, "title_emblem", title_emblem(), 255)
    write_pgm(HERE, "usb_port", usb_port(), 255)
    write_ppm(HERE, "band_tile", band_tile())
    write_pgm(HERE, "bezel_accent", bezel_accent(), 63)
    sizes = {"0": (20, 17), "1": (12, 18), "2": (24, 18), "3": (20, 17), "4": (20, 17), "5": (20, 15), "6": (20, 16)}
    for ch, (w, h) in sizes.items():
        write_pgm(HERE, "gauge_digit_" + ch, gauge_digit(ch, w, h), 255)
    write_pgm(HERE, "hub_small", hub(16), 63)
    write_pgm(HERE, "hub_large", hub(24), 63)
    write_pgm(HERE, "curve_emblem", curve_emblem(), 255)
    write_ppm(HERE, "panel_tile", panel_tile())
    write_ppm(HERE, "quit_icon", quit_icon())
    write_ppm(HERE, "item_icon", item_icon())


if __name__ == "__main__":
    main()
