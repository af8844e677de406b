#!/usr/bin/env python3
"""Draws the soldering station's screen pictures as Netpbm sources.

Run it from anywhere after changing a picture below; it rewrites the .pgm
and .ppm files beside itself, which are committed and packed by the build:

    python3 resources/screen/solvane/make_art.py

Coverage pictures are tinted by the screens; the thermometer scale is the
one colour picture. The speaker is the shared one of ../common.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from art_geometry import *  # noqa: E402,F401,F403


def stroke(points, width):
    """A polyline of the given width, as a coverage function."""
    def fn(x, y):
        return 1.0 if polyline_dist(x, y, points) <= width / 2.0 else 0.0
    return fn


# --- icons -------------------------------------------------------------------

def arrow_right():
    """16 x 16: a solid arrow head pointing right (slider ends, menu hints)."""
    return sample(16, 16, lambda x, y: 1.0 if in_poly(x, y, [(4, 2), (13, 8), (4, 14)]) else 0.0)


def arrow_up():
    """16 x 16: a chevron pointing up (menu page marks, the mode marker)."""
    head = [(8, 2), (14.5, 9), (11, 9), (11, 14), (5, 14), (5, 9), (1.5, 9)]
    return sample(16, 16, lambda x, y: 1.0 if in_poly(x, y, head) else 0.0)


def menu_icon():
    """16 x 16: three list lines with their bullets."""
    def fn(x, y):
        for row in (3.5, 8, 12.5):
            if math.hypot(x - 2.5, y - row) <= 1.6:
                return 1.0
            if 5.5 <= x <= 14.5 and abs(y - row) <= 1.0:
                return 1.0
        return 0.0
    return sample(16, 16, fn)


def iron_icon():
    """40 x 56: a soldering iron standing tip down, its cable leaving at the top."""
    grip = [(13, 8), (27, 8), (25, 30), (15, 30)]
    collar = [(14, 30), (26, 30), (24, 35), (16, 35)]
    shaft = [(18, 35), (22, 35), (21.5, 47), (18.5, 47)]
    tip = [(18.5, 47), (21.5, 47), (20, 54.5)]

    def fn(x, y):
        if in_poly(x, y, grip):
            # grip rings stay dark
            return 0.45 if int(y) in (13, 18, 23) else 1.0
        if in_poly(x, y, collar) or in_poly(x, y, shaft) or in_poly(x, y, tip):
            return 1.0
        if polyline_dist(x, y, [(20, 8), (20, 4), (26, 1.5), (34, 1.5)]) <= 1.2:
            return 0.8
        return 0.0
    return sample(40, 56, fn)


def fault_half(w, h):
    """One half of the fault mark: a broken stroke that the mirrored copy turns into an X."""
    sx, sy = w / 32.0, h / 57.0
    upper = [(4 * sx, 6 * sy), (26 * sx, 26 * sy)]
    lower = [(27 * sx, 31 * sy), (w - 1.5 * sx, 51 * sy)]
    width = max(2.2, 6.0 * sx)

    def fn(x, y):
        return 1.0 if min(seg_dist(x, y, *upper[0], *upper[1]), seg_dist(x, y, *lower[0], *lower[1])) <= width / 2 else 0.0
    return sample(w, h, fn)


def slider_knob():
    """56 x 30: the set-point slider's knob, a raised rounded block with a pointer below."""
    def fn(x, y):
        if in_round_rect(x, y, 0.5, 0.5, 55.5, 24.5, 6):
            if not in_round_rect(x, y, 2, 2, 54, 23, 5):
                return 1.0
            return 0.75
        if in_poly(x, y, [(22, 24), (34, 24), (28, 29.5)]):
            return 1.0
        return 0.0
    return sample(56, 30, fn)


def pwm_knob():
    """24 x 24: a round knob with a bright rim and a centre line."""
    def fn(x, y):
        d = math.hypot(x - 12, y - 12)
        if d <= 11.2:
            if d >= 9.5:
                return 1.0
            if abs(x - 12) <= 1.0 and d <= 7:
                return 1.0
            return 0.55
        return 0.0
    return sample(24, 24, fn)


def handle_end():
    """60 x 44: the rear end of an iron handle with its cable sleeve."""
    body = [(0, 8), (34, 8), (40, 12), (40, 32), (34, 36), (0, 36)]

    def fn(x, y):
        if in_poly(x, y, body):
            if x < 34 and int(x) % 8 in (5, 6):
                return 0.4
            return 1.0
        if 40 <= x <= 52 and 16 <= y <= 28:
            return 0.75 if int(x) % 4 != 0 else 0.35
        if polyline_dist(x, y, [(52, 22), (59, 22)]) <= 2.5:
            return 0.9
        return 0.0
    return sample(60, 44, fn)


def heater(waves):
    """16 x 33: a heating coil; with waves, heat rising from it."""
    coil = [(8, 31)]
    for i in range(6):
        coil.append((3 if i % 2 == 0 else 13, 29 - 3.2 * i))
    coil.append((8, 8))

    def fn(x, y):
        if polyline_dist(x, y, coil) <= 1.2:
            return 1.0
        if waves:
            for cx in (4.5, 11.5):
                pts = [(cx + 1.6 * math.sin(t / 2.0), 6.5 - t * 0.8) for t in range(0, 8)]
                if polyline_dist(x, y, pts) <= 0.8:
                    return 0.85
        return 0.0
    return sample(16, 33, fn)


def thermometer_cap():
    """16 x 38: the bulb end of the thermometer, the scale's tube joining below."""
    def fn(x, y):
        if math.hypot(x - 8, y - 9) <= 7.5:
            return 1.0 if math.hypot(x - 8, y - 9) >= 5.5 or math.hypot(x - 8, y - 9) <= 4 else 0.3
        if 5 <= x <= 11 and 9 <= y <= 38:
            return 1.0 if x < 6.5 or x > 9.5 else 0.3
        return 0.0
    return sample(16, 38, fn)


def thermometer_scale():
    """16 x 162, colour: a tube filled from blue at the bottom to red at the top, with marks."""
    rows = []
    for y in range(162):
        t = y / 161.0
        fill = mix((230, 30, 20), (30, 90, 230), t)
        row = []
        for x in range(16):
            if 5 <= x <= 10:
                row.append(fill if 6 <= x <= 9 else (150, 150, 150))
            elif x >= 12 and y % 16 == 4:
                row.append((200, 200, 200))
            elif x >= 13 and y % 8 == 4:
                row.append((120, 120, 120))
            else:
                row.append(BLACK)
        rows.append(row)
    return rows


def emblem_quarter():
    """34 x 34: the top-left quarter of the round emblem drawn four-fold (68 x 68)."""
    def fn(x, y):
        d = math.hypot(x - 34, y - 34)
        if 30 <= d <= 33:
            return 1.0
        if 22 <= d <= 24:
            return 0.6
        angle = math.degrees(math.atan2(34 - y, 34 - x))
        if d < 22 and int(angle) % 30 < 6:
            return 0.45
        return 0.0
    return sample(34, 34, fn)


def heat_glyph():
    """32 x 16: three rising heat waves."""
    def fn(x, y):
        for cx in (7, 16, 25):
            pts = [(cx + 2.2 * math.sin((15 - t) / 2.2), t) for t in range(1, 16)]
            if polyline_dist(x, y, pts) <= 1.1:
                return 1.0
        return 0.0
    return sample(32, 16, fn)


def saver_logo():
    """160 x 35: the screensaver's logo, an iron laid flat over a swoosh."""
    body = [(8, 10), (70, 10), (78, 13), (78, 21), (70, 24), (8, 24)]
    collar = [(78, 12), (92, 14), (92, 20), (78, 22)]
    shaft = [(92, 15.5), (132, 16.2), (132, 17.8), (92, 18.5)]
    tip = [(132, 16.2), (150, 17), (132, 17.8)]

    def fn(x, y):
        if in_poly(x, y, body):
            return 0.5 if 20 <= x <= 64 and int(x) % 7 in (0, 1) else 1.0
        if in_poly(x, y, collar) or in_poly(x, y, shaft) or in_poly(x, y, tip):
            return 1.0
        swoosh = [(4 + 3 * i, 31 - 5 * math.sin(i / 16.0 * math.pi)) for i in range(0, 52)]
        if polyline_dist(x, y, swoosh) <= 1.3:
            return 0.9
        if polyline_dist(x, y, [(8, 17), (2, 17), (1, 8)]) <= 1.0:
            return 0.8
        return 0.0
    return sample(160, 35, fn)


def main():
    write_pgm(HERE, "arrow_right", arrow_right(), 255)
    write_pgm(HERE, "arrow_up", arrow_up(), 255)
    write_pgm(HERE, "menu_icon", menu_icon(), 255)
    write_pgm(HERE, "iron_icon", iron_icon(), 255)
    write_pgm(HERE, "fault_large", fault_half(32, 57), 255)
    write_pgm(HERE, "fault_small", fault_half(20, 36), 255)
    write_pgm(HERE, "slider_knob", slider_knob(), 255)
    write_pgm(HERE, "pwm_knob", pwm_knob(), 255)
    write_pgm(HERE, "handle_end", handle_end(), 255)
    write_pgm(HERE, "heater_waves", heater(True), 255)
    write_pgm(HERE, "heater_coil", heater(False), 255)
    write_pgm(HERE, "thermometer_cap", thermometer_cap(), 255)
    write_ppm(HERE, "thermometer_scale", thermometer_scale())
    write_pgm(HERE, "emblem_quarter", emblem_quarter(), 255)
    write_pgm(HERE, "heat_glyph", heat_glyph(), 255)
    write_pgm(HERE, "saver_logo", saver_logo(), 255)


if __name__ == "__main__":
    main()
