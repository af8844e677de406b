"""Geometry and output helpers the instruments' art scripts share.

Every picture is plain geometry sampled SS x SS times per pixel, so edges
come out anti-aliased and the output is the same on every machine. Coverage
pictures are grey levels the screens tint with a colour; colour pictures are
RGB that the build reduces to RGB565 (exact black and white survive, which
the screens use as keys).
"""

import math
import os

SS = 4  # subsamples per pixel and axis


# --- geometry -------------------------------------------------------------

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy)


def polyline_dist(px, py, points):
    return min(seg_dist(px, py, *points[i], *points[i + 1]) for i in range(len(points) - 1))


def arc_points(cx, cy, r, deg_from, deg_to, rx=None, steps=24):
    """Points of an arc, angles counter-clockwise from the right, y down."""
    rx = r if rx is None else rx
    pts = []
    for i in range(steps + 1):
        a = math.radians(deg_from + (deg_to - deg_from) * i / steps)
        pts.append((cx + rx * math.cos(a), cy - r * math.sin(a)))
    return pts


def in_poly(px, py, poly):
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def in_round_rect(px, py, x0, y0, x1, y1, r):
    if px < x0 or px > x1 or py < y0 or py > y1:
        return False
    cx = min(max(px, x0 + r), x1 - r)
    cy = min(max(py, y0 + r), y1 - r)
    return math.hypot(px - cx, py - cy) <= r


def sample(w, h, fn):
    """fn(x, y) -> float or tuple at a sample point; averaged per pixel."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            acc = None
            for sy in range(SS):
                for sx in range(SS):
                    v = fn(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                    if isinstance(v, tuple):
                        acc = list(v) if acc is None else [a + b for a, b in zip(acc, v)]
                    else:
                        acc = v if acc is None else acc + v
            n = SS * SS
            row.append(tuple(a / n for a in acc) if isinstance(acc, list) else acc / n)
        rows.append(row)
    return rows


# --- output ---------------------------------------------------------------

def write_pgm(folder, name, rows, maxval):
    h, w = len(rows), len(rows[0])
    with open(os.path.join(folder, name + ".pgm"), "w") as f:
        f.write("P2\n%d %d\n%d\n" % (w, h, maxval))
        for row in rows:
            f.write(" ".join(str(max(0, min(maxval, int(round(v * maxval))))) for v in row) + "\n")


def write_ppm(folder, name, rows):
    h, w = len(rows), len(rows[0])
    with open(os.path.join(folder, name + ".ppm"), "w") as f:
        f.write("P3\n%d %d\n255\n" % (w, h))
        for row in rows:
            f.write(" ".join("%d %d %d" % tuple(max(0, min(255, int(round(c)))) for c in px) for px in row) + "\n")


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
