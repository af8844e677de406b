#!/usr/bin/env python3
"""Draws the power clip's screen pictures as Netpbm sources.

Run it from anywhere after changing a picture below; it rewrites the .pgm
files beside itself, which are committed and packed by the build:

    python3 resources/screen/clipora/make_art.py

Every picture is a coverage picture that the screens tint: the meters'
scale pieces and bezel are drawn from the screen geometry they sit in, so
they line up with the ticks the screens draw from the needle tables.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from art_geometry import *  # noqa: E402,F401,F403


def save(name, rows):
    write_pgm(HERE, name, rows, 255)


def stroke(points, half):
    def fn(x, y):
        return 1.0 if polyline_dist(x, y, points) <= half else 0.0
    return fn


def union(*fns):
    def fn(x, y):
        return max(f(x, y) for f in fns)
    return fn


# --- seven-segment figures ----------------------------------------------------

SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def seven_segment(ch, x0, y0, w, h, t):
    """Bevelled segments of a figure in the box (x0, y0, w, h), t thick."""
    gap = t * 0.18
    half = t / 2.0
    xl, xr = x0 + half, x0 + w - half
    yt, ym, yb = y0 + half, y0 + h / 2.0, y0 + h - half

    def hseg(y):
        a, b = xl + half + gap, xr - half - gap
        return [(a - half, y), (a, y - half), (b, y - half), (b + half, y), (b, y + half), (a, y + half)]

    def vseg(x, ya, yb_):
        a, b = ya + half + gap, yb_ - half - gap
        return [(x, a - half), (x + half, a), (x + half, b), (x, b + half), (x - half, b), (x - half, a)]

    polys = {
        "a": hseg(yt), "g": hseg(ym), "d": hseg(yb),
        "f": vseg(xl, yt, ym), "b": vseg(xr, yt, ym),
        "e": vseg(xl, ym, yb), "c": vseg(xr, ym, yb),
    }
    shapes = [polys[s] for s in SEGMENTS[ch]]

    def fn(x, y):
        return 1.0 if any(in_poly(x, y, p) for p in shapes) else 0.0
    return fn


def digit(ch):
    # The "1" has only its right-hand segments: moved to the middle of its
    # cell, so that a figure reads evenly spaced.
    x0 = 14 + 4.2 / 2 - 22 if ch == "1" else 3
    return sample(28, 30, seven_segment(ch, x0, 0.5, 22, 29, 4.2))


def numeral(ch, width):
    return sample(width, 24, seven_segment(ch, (width - 13) / 2.0, 1, 13, 22, 3.0))


def point():
    return sample(16, 32, lambda x, y: 1.0 if math.hypot(x - 8, y - 26.5) <= 3.0 else 0.0)


def letter_a(w, h, top, half):
    mid = w / 2.0
    return union(stroke([(3.5, h - half), (mid, top), (w - 3.5, h - half)], half),
                 stroke([(mid - (w - 7) * 0.28, h - (h - top) * 0.35), (mid + (w - 7) * 0.28, h - (h - top) * 0.35)],
                        half * 0.8))


def big_a():
    return sample(32, 30, letter_a(32, 29.5, 10, 2.2))


def big_v():
    return sample(32, 30, stroke([(5, 10), (16, 28), (27, 10)], 2.2))


# --- the half-circle meter ------------------------------------------------------

HALF_CX, HALF_CY = 120.5, 138.5


def scale_segment(left, top, w, h, degrees):
    """A radial bar of the half-circle scale, drawn where the image sits."""
    a = math.radians(degrees)
    outer = (HALF_CX + 116 * math.cos(a) - left, HALF_CY - 116 * math.sin(a) - top)
    inner = (HALF_CX + 97 * math.cos(a) - left, HALF_CY - 97 * math.sin(a) - top)
    return sample(w, h, stroke([outer, inner], 1.7))


def unit_amps():
    return sample(24, 17, letter_a(24, 16.5, 1.5, 1.4))


def unit_milliamps():
    m = [(1.2, 16), (1.2, 7.5)] + arc_points(3.9, 9.2, 2.7, 180, 0, steps=8) + [(6.6, 16)]
    m2 = [(6.6, 9.2)] + arc_points(9.3, 9.2, 2.7, 180, 0, steps=8) + [(12, 16)]
    a = letter_a(12, 16.5, 1.5, 1.3)

    def fn(x, y):
        if polyline_dist(x, y, m) <= 1.1 or polyline_dist(x, y, m2) <= 1.1:
            return 1.0
        return a(x - 12, y) if x >= 12 else 0.0
    return sample(24, 17, fn)


def hub():
    """A domed cap: bright toward the upper left, a darker rim."""
    def fn(x, y):
        d = math.hypot(x - 12, y - 12)
        if d > 11.2:
            return 0.0
        if d > 9.8:
            return 0.55
        light = 1.0 - 0.5 * math.hypot(x - 9, y - 8.5) / 12.0
        return max(0.3, light)
    return sample(24, 24, fn)


# --- the circular meter ---------------------------------------------------------

RING_CX, RING_CY = 120.0, 120.0


def bezel(left, top, w, h):
    """Part of the round bezel: a rim with a bright crest, cut where the image sits."""
    def fn(x, y):
        d = math.hypot(x + left - RING_CX, y + top - RING_CY)
        if d < 114.5 or d > 120:
            return 0.0
        t = (d - 114.5) / 5.5
        return 0.35 + 0.65 * math.sin(math.pi * t)
    return sample(w, h, fn)


def mark(w, h, outer, inner):
    return sample(w, h, stroke([outer, inner], 1.2))


# --- icons ------------------------------------------------------------------------

def header_glyph():
    """32 x 16: the clip itself, a meter body on a cable."""
    body = lambda x, y: in_round_rect(x, y, 9, 2.5, 23, 13.5, 2.5)
    window = lambda x, y: in_round_rect(x, y, 11.3, 4.8, 20.7, 8.6, 1.0)
    bolt = [(17.5, 9.6), (14.3, 12.4), (16.2, 12.4), (14.6, 14.6)]

    def fn(x, y):
        if body(x, y):
            return 0.0 if window(x, y) else 1.0
        if abs(y - 8) <= 1.3 and (x <= 9 or x >= 23):
            return 1.0
        return 0.0
    return sample(32, 16, fn)


def plug():
    def fn(x, y):
        if in_round_rect(x, y, 3, 5, 13, 11.5, 2.0):
            return 1.0
        if (4.8 <= x <= 6.6 or 9.4 <= x <= 11.2) and 1 <= y <= 5:
            return 1.0
        if 7 <= x <= 9 and 11.5 <= y <= 15.5:
            return 1.0
        return 0.0
    return sample(16, 16, fn)


def thermometer():
    def fn(x, y):
        if math.hypot(x - 8, y - 12) <= 3.3:
            return 1.0
        if in_round_rect(x, y, 6.2, 1, 9.8, 11, 1.8):
            inner = in_round_rect(x, y, 7.3, 2.1, 8.7, 11, 0.7)
            return 0.9 if not inner or y > 6 else 0.25
        if 11 <= x <= 13.5 and (abs(y - 3.5) < 0.6 or abs(y - 6.5) < 0.6):
            return 0.8
        return 0.0
    return sample(16, 16, fn)


def shield():
    outline = [(8, 1), (14, 3.5), (13.3, 9), (8, 15), (2.7, 9), (2, 3.5)]
    check = [(5, 8), (7.3, 10.5), (11.2, 5.5)]

    def fn(x, y):
        if in_poly(x, y, outline):
            return 0.15 if polyline_dist(x, y, check) <= 1.1 else 1.0
        return 0.0
    return sample(16, 16, fn)


def usb():
    trunk = [(8, 15), (8, 2.5)]
    left = [(8, 11), (4, 8), (4, 6)]
    right = [(8, 9.5), (12, 7), (12, 5.5)]
    head = [(8, 0.5), (10.3, 3.5), (5.7, 3.5)]

    def fn(x, y):
        if in_poly(x, y, head) or math.hypot(x - 4, y - 5) <= 1.8 or in_round_rect(x, y, 10.5, 3.7, 13.5, 6.3, 0.3):
            return 1.0
        if math.hypot(x - 8, y - 14) <= 1.9:
            return 1.0
        return 1.0 if min(polyline_dist(x, y, p) for p in (trunk, left, right)) <= 0.9 else 0.0
    return sample(16, 16, fn)


def bolt():
    poly = [(9.5, 0.5), (3, 9), (7.5, 9), (6, 15.5), (13, 6.5), (8.5, 6.5)]
    return sample(16, 16, lambda x, y: 1.0 if in_poly(x, y, poly) else 0.0)


def battery():
    def fn(x, y):
        if in_round_rect(x, y, 28, 5, 31, 11, 0.8):
            return 1.0
        if in_round_rect(x, y, 1, 1.5, 28, 14.5, 2.0) and not in_round_rect(x, y, 2.6, 3.1, 26.4, 12.9, 1.0):
            return 1.0
        for i in range(3):
            if in_round_rect(x, y, 4.5 + 7.5 * i, 4.6, 9.5 + 7.5 * i, 11.4, 0.6):
                return 0.85
        return 0.0
    return sample(32, 16, fn)


def cable():
    """32 x 16: a connector with its lead, the clip's output."""
    wave = [(0.5 + 13.5 * i / 20.0, 8 + 3 * math.sin(i / 20.0 * 2 * math.pi)) for i in range(21)]

    def fn(x, y):
        if polyline_dist(x, y, wave) <= 1.2:
            return 1.0
        if in_round_rect(x, y, 14, 3, 25, 13, 1.5):
            return 1.0
        if 25 <= x <= 31 and (abs(y - 5.5) <= 1.0 or abs(y - 10.5) <= 1.0):
            return 1.0
        return 0.0
    return sample(32, 16, fn)


def menu_icon():
    def fn(x, y):
        for row in (3, 8, 13):
            if math.hypot(x - 2.5, y - row) <= 1.6:
                return 1.0
            if 5.5 <= x <= 14.5 and abs(y - row) <= 1.0:
                return 1.0
        return 0.0
    return sample(16, 16, fn)


def arrow_icon():
    """16 x 16: a key with a triangle pointing right (the screens turn it)."""
    tri = [(6, 4), (12, 8), (6, 12)]

    def fn(x, y):
        if in_poly(x, y, tri):
            return 1.0
        ring = in_round_rect(x, y, 0.5, 0.5, 15.5, 15.5, 3.5) and not in_round_rect(x, y, 1.8, 1.8, 14.2, 14.2, 2.3)
        return 0.7 if ring else 0.0
    return sample(16, 16, fn)


def main():
    save("header_glyph", header_glyph())
    save("segment_level", scale_segment(3, 135, 24, 7, 180))
    save("segment_low", scale_segment(11, 91, 20, 12, 157.5))
    save("segment_mid", scale_segment(36, 54, 20, 18, 135))
    save("segment_high", scale_segment(73, 30, 12, 20, 112.5))
    save("unit_amps", unit_amps())
    save("unit_milliamps", unit_milliamps())
    save("hub", hub())
    for name, fn in (("plug", plug), ("thermometer", thermometer), ("shield", shield), ("usb", usb),
                     ("bolt", bolt), ("battery", battery), ("cable", cable)):
        save("icon_" + name, fn())
    for d in "0123456789":
        save("digit_" + d, digit(d))
    save("digit_point", point())
    save("digit_a", big_a())
    save("digit_v", big_v())
    save("bezel_arc", bezel(16, 0, 104, 60))
    save("bezel_side", bezel(0, 60, 24, 60))
    save("mark_level", mark(8, 4, (0.8, 2), (7.2, 2)))
    save("mark_30", mark(8, 7, (1.2, 1.6), (6.8, 4.9)))
    save("mark_60", mark(8, 9, (2.0, 1.2), (5.8, 7.8)))
    for ch, width in zip("01234", (20, 12, 24, 20, 20)):
        save("numeral_" + ch, numeral(ch, width))
    save("menu_icon", menu_icon())
    save("arrow_icon", arrow_icon())


if __name__ == "__main__":
    main()
