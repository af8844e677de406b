#!/usr/bin/env python3
"""Draws the hot-air station's screen pictures as Netpbm sources.

Run it from anywhere after changing a picture below; it rewrites the .pgm
and .ppm files beside itself, which are committed and packed by the build:

    python3 resources/screen/calidor/make_art.py

Coverage pictures are tinted by the screens; the menu icons and the
power-off emblem are colour. The speaker and the lock are the shared ones
of ../common/, the set-point digits the library's 20-pixel strip.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from art_geometry import *  # noqa: E402,F401,F403


def arrow():
    """16 x 16: an arrow pointing right, toward the reading beside it."""
    poly = [(1.5, 6), (8, 6), (8, 2.5), (14.5, 8), (8, 13.5), (8, 10), (1.5, 10)]
    return sample(16, 16, lambda x, y: 1.0 if in_poly(x, y, poly) else 0.0)


def flag():
    """24 x 27: a pennant on its pole."""
    cloth = [(5, 2.5), (22.5, 8), (5, 14)]

    def fn(x, y):
        if 2 <= x <= 4.5 and 1 <= y <= 26:
            return 1.0
        if math.hypot(x - 3.25, y - 1.5) < 1.6:
            return 1.0
        if in_poly(x, y, cloth):
            # a fold across the cloth gives it some depth
            return 0.6 if 12.5 <= x <= 13.5 else 1.0
        return 0.0
    return sample(24, 27, fn)


def fan(size):
    """size x size: five slim blades round a hub, each symmetric about its
    axis, so that the flipped and turned pictures the screens draw look like
    the same fan a few degrees further on."""
    c = size / 2.0
    r_out = size * 0.47
    r_hub = size * 0.15

    def fn(x, y):
        dx, dy = x - c, c - y
        d = math.hypot(dx, dy)
        if d <= r_hub:
            return 0.0 if d <= r_hub * 0.4 else 1.0
        if d > r_out:
            return 0.0
        a = math.degrees(math.atan2(dy, dx))
        for k in range(5):
            off = (a - (90 + 72 * k) + 180) % 360 - 180
            # a blade widens toward its rounded tip
            u = d / r_out
            half = 9 + 16 * u * (1.0 - 0.8 * max(0.0, u - 0.8) / 0.2)
            if abs(off) <= half:
                return 1.0 - 0.3 * u
        return 0.0
    return sample(size, size, fn)


def thermometer(width):
    """width x 16: a bulb on the left and as much of the stem as fits; the
    three widths are the blinking status icon's frames."""
    def fn(x, y):
        if math.hypot(x - 6.5, y - 8) <= 5.5:
            return 0.0 if math.hypot(x - 5.2, y - 6.6) < 1.3 else 1.0
        if 10 <= x <= width - 1.5 and 5.5 <= y <= 10.5:
            if x >= width - 3.5:
                return 1.0 if in_round_rect(x, y, 10, 5.5, width - 1.5, 10.5, 2.5) else 0.0
            return 1.0
        return 0.0
    return sample(width, 16, fn)


def stand():
    """64 x 50: the handle resting in its stand, nozzle down."""
    handle = [(10, 6), (46, 26), (42.5, 32.5), (6.5, 12.5)]
    nozzle = [(44, 27.5), (56, 34), (53.5, 38.5), (41.5, 31.5)]
    cradle = arc_points(38, 26, 13, 200, 340, steps=20)

    def fn(x, y):
        if in_round_rect(x, y, 4, 44, 60, 49, 2.0):
            return 0.85
        if 36 <= x <= 40 and 38 <= y <= 44.5:
            return 0.75
        if polyline_dist(x, y, cradle) < 1.6:
            return 1.0
        if in_poly(x, y, nozzle):
            return 0.7
        if in_poly(x, y, handle):
            grip = (x - 6.5) % 6.0
            return 0.55 if grip < 1.1 and x < 34 else 1.0
        return 0.0
    return sample(64, 50, fn)


def warning_half():
    """32 x 57: the left half of a warning triangle with its exclamation mark;
    the screen draws it again mirrored on the right."""
    outer = [(32.5, 2), (32.5, 55), (1, 55)]
    inner = [(32.5, 12), (32.5, 49.5), (9.5, 49.5)]

    def fn(x, y):
        if in_poly(x, y, outer) and not in_poly(x, y, inner):
            return 1.0
        if x >= 28.5 and 19 <= y <= 38:
            return 1.0
        if math.hypot(x - 32, y - 44) <= 3.4:
            return 1.0
        return 0.0
    return sample(32, 57, fn)


def flames(width):
    """width x 18: a row of flame tongues, eight pixels apart, rising from the
    bottom edge; the screen draws the row again upside down beneath it."""
    count = max(1, int(round(width / 8.0)))

    def fn(x, y):
        k = min(count - 1, int(x // 8))
        cx = 8 * k + 4
        t = (18 - y) / 18.0  # 0 at the base, 1 at the tip
        tall = 0.8 + 0.2 * ((k * 37) % 5) / 4.0
        if t > tall:
            return 0.0
        half = 3.6 * math.sin(math.pi * min(1.0, (t / tall) * 0.85 + 0.15)) * (1.0 - 0.55 * t)
        lean = 0.8 * math.sin(t * 3.0 + k)
        if abs(x - cx - lean) <= half:
            core = abs(x - cx - lean) < half * 0.45 and t < 0.55 * tall
            return 0.55 if core else 1.0
        return 0.0
    return sample(width, 18, fn)


BAR_SIZES = [(20, 7), (20, 8), (20, 9), (24, 9), (20, 10), (20, 12), (24, 14), (24, 19), (24, 23), (32, 23), (36, 22)]
BAR_OFFSETS = [(53, 149), (44, 141), (35, 132), (26, 123), (20, 113), (14, 101), (8, 87), (3, 68), (0, 45), (0, 22),
               (2, 0)]


def bar_segment(i):
    """One block of the curved bar (segment 0 at the bottom): a slanted block
    whose left edge carries on from the block below, with a gap above it."""
    w, h = BAR_SIZES[i]
    dx = BAR_OFFSETS[i][0]
    below = BAR_OFFSETS[i - 1][0] if i > 0 else dx + (dx - BAR_OFFSETS[1][0])
    slant = below - dx  # how far right the block's bottom sits
    thick = min(w, 18)

    def fn(x, y):
        if y > h - 2:
            return 0.0
        t = y / max(1.0, h - 2.0)
        left = max(0.0, min(w - thick, slant * t))
        return 1.0 if left <= x <= left + thick else 0.0
    return sample(w, h, fn)


def heat_gun_icon():
    """24 x 24 colour on white: the menu's title icon, a hot-air handle
    breathing heat."""
    body = [(3, 12), (14, 7), (16.5, 12.5), (5.5, 17.5)]
    nozzle = [(14, 7.5), (19, 5.5), (20.5, 9), (16.3, 12)]
    waves = [arc_points(21.0, 10.5 + k * 0.0, 2.5 + 2.2 * k, 30, 90, steps=8) for k in range(2)]

    def fn(x, y):
        if in_poly(x, y, nozzle):
            return (0x70, 0x70, 0x78)
        if in_poly(x, y, body):
            return (0xD0, 0x40, 0x20)
        if polyline_dist(x, y, [(7, 16), (9, 22)]) < 1.5:
            return (0x30, 0x30, 0x30)
        for k, w in enumerate(waves):
            if polyline_dist(x, y, w) < 0.8:
                return (0xF0, 0x80, 0x20)
        return WHITE
    return sample(24, 24, fn)


def quit_icon():
    """16 x 16 colour on white: a bent arrow pointing back."""
    def fn(x, y):
        if in_poly(x, y, [(1.5, 6.5), (6.5, 1.5), (6.5, 11.5)]):
            return (0x20, 0x60, 0xD0)
        if polyline_dist(x, y, [(6, 6.5), (11, 6.5)]) < 1.5:
            return (0x20, 0x60, 0xD0)
        if polyline_dist(x, y, arc_points(11, 10, 3.5, 90, -90, steps=12)) < 1.5:
            return (0x20, 0x60, 0xD0)
        if polyline_dist(x, y, [(11, 13.5), (5, 13.5)]) < 1.5:
            return (0x20, 0x60, 0xD0)
        return WHITE
    return sample(16, 16, fn)


def item_icon():
    """16 x 16 colour on white: three rows, the middle one chosen."""
    def fn(x, y):
        for k, row in enumerate((3.5, 8, 12.5)):
            if k == 1 and polyline_dist(x, y, [(1.5, row - 2.2), (4.2, row), (1.5, row + 2.2)]) < 1.0:
                return (0xE0, 0x30, 0x20)
            if 6 <= x <= 14.5 and abs(y - row) < 1.1:
                return (0xE0, 0x30, 0x20) if k == 1 else (0x50, 0x50, 0x58)
        return WHITE
    return sample(16, 16, fn)


BANNER = (0x00, 0xA2, 0xEF)  # the banner colour 0x051D the emblem is recoloured into


def power_emblem():
    """40 x 40 colour: a white power sign on a black ground that the screen
    turns into the banner colour; soft edges are mixed toward the banner."""
    ring = arc_points(20, 21, 12.5, 120, 420, steps=48)

    def fn(x, y):
        d = min(polyline_dist(x, y, ring), polyline_dist(x, y, [(20, 5.5), (20, 20)]))
        if d < 2.2:
            return WHITE
        return BLACK
    rows = sample(40, 40, fn)
    out = []
    for row in rows:
        line = []
        for px in row:
            cover = px[0] / 255.0
            line.append(BLACK if cover < 0.02 else mix(BANNER, WHITE, cover))
        out.append(line)
    return out


def main():
    write_pgm(HERE, "arrow", arrow(), 255)
    write_pgm(HERE, "flag", flag(), 255)
    write_pgm(HERE, "fan", fan(32), 255)
    write_pgm(HERE, "fan_small", fan(24), 255)
    write_pgm(HERE, "blink_a", thermometer(16), 255)
    write_pgm(HERE, "blink_b", thermometer(24), 255)
    write_pgm(HERE, "blink_c", thermometer(32), 255)
    write_pgm(HERE, "stand", stand(), 255)
    write_pgm(HERE, "warning", warning_half(), 255)
    for k, w in enumerate((16, 32, 40, 56)):
        write_pgm(HERE, "flame_%d" % k, flames(w), 255)
    for i in range(len(BAR_SIZES)):
        write_pgm(HERE, "bar_%d" % i, bar_segment(i), 255)
    write_ppm(HERE, "menu_title_icon", heat_gun_icon())
    write_ppm(HERE, "menu_quit_icon", quit_icon())
    write_ppm(HERE, "menu_item_icon", item_icon())
    write_ppm(HERE, "power_emblem", power_emblem())


if __name__ == "__main__":
    main()
