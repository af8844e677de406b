#!/usr/bin/env python3
"""Draws the screen pictures several instruments share as Netpbm sources.

Run it from anywhere after changing a picture below; it rewrites the .pgm
and .ppm files beside itself, which are committed and packed by the build:

    python3 resources/screen/common/make_art.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from art_geometry import *  # noqa: E402,F401,F403


def speaker():
    body = [(1.5, 5.5), (4.5, 5.5), (9, 1.5), (9, 14.5), (4.5, 10.5), (1.5, 10.5)]
    waves = [arc_points(9, 8, 3.5, -45, 45, steps=8), arc_points(9, 8, 6.0, -50, 50, steps=10)]

    def fn(x, y):
        if in_poly(x, y, body):
            return 1.0
        for w in waves:
            if polyline_dist(x, y, w) < 0.75:
                return 1.0
        return 0.0
    return sample(16, 16, fn)


def led(color):
    """16 x 16 colour on black: a round indicator lamp."""
    def fn(x, y):
        d = math.hypot(x - 8, y - 8)
        if d > 6.5:
            return BLACK
        glow = 0.55 + 0.45 * (1.0 - d / 6.5)
        c = tuple(v * glow for v in color)
        hl = math.hypot(x - 6, y - 5.5)
        if hl < 2.2:
            c = mix(c, WHITE, 0.75 * (1 - hl / 2.2))
        if d > 5.6:
            c = mix(c, BLACK, 0.45)
        return c
    return sample(16, 16, fn)


def lock():
    """16 x 28 coverage: a padlock."""
    shackle = arc_points(8, 10, 5, 0, 180, steps=16)
    legs = [[(13, 10), (13, 14)], [(3, 10), (3, 14)]]

    def fn(x, y):
        if in_round_rect(x, y, 1, 13, 15, 27, 2.0):
            if math.hypot(x - 8, y - 18.5) < 2.0 or (abs(x - 8) < 0.9 and 18.5 <= y <= 23.5):
                return 0.0
            return 1.0 - 0.25 * ((y - 13) / 14.0)
        if polyline_dist(x, y, shackle) < 1.3:
            return 0.9
        for leg in legs:
            if polyline_dist(x, y, leg) < 1.3:
                return 0.9
        return 0.0
    return sample(16, 28, fn)


def menu_arrow16():
    """16 x 16 colour on white (the key): points left, mirrored on screen."""
    poly = [(2, 8), (8, 2), (8, 5.5), (14, 5.5), (14, 10.5), (8, 10.5), (8, 14)]

    def fn(x, y):
        return (0x10, 0x30, 0xC0) if in_poly(x, y, poly) else WHITE
    rows = sample(16, 16, fn)
    # Hard edges: a half-covered pixel would not match the white key.
    return [[(0x10, 0x30, 0xC0) if px != WHITE and px[0] < 200 else WHITE for px in row] for row in rows]


def gear_icon():
    """24 x 24 colour on white: a blue gear."""
    def fn(x, y):
        dx, dy = x - 12, y - 12
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx)
        tooth = 0.5 + 0.5 * math.cos(8 * a)
        outer = 8.2 + 2.6 * (1 if tooth > 0.5 else 0)
        if d <= outer and d >= 3.6:
            shade = 1.0 - 0.35 * (y / 24.0)
            return (0x20 * shade, 0x60 * shade, 0xE0 * shade)
        return WHITE
    return sample(24, 24, fn)


def main():
    write_ppm(HERE, "menu_arrow", menu_arrow16())
    write_pgm(HERE, "speaker", speaker(), 255)
    write_ppm(HERE, "cv_icon", led((0x30, 0xFF, 0x40)))
    write_ppm(HERE, "cc_icon", led((0xFF, 0x30, 0x20)))
    write_pgm(HERE, "lock", lock(), 255)
    write_ppm(HERE, "gear_icon", gear_icon())


if __name__ == "__main__":
    main()
