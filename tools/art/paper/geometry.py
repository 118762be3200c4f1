"""Outlines as SVG path text. Only absolute commands are used, so that a path's extent is easy to find."""

import math
import re


def num(value):
    return f"{round(value, 1) + 0:g}"


def _pairs(*points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


def polar(x, y, radius, degrees):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def polyline(*points):
    return "M" + _pairs(points[0]) + "L" + _pairs(*points[1:])


def polygon(*points):
    return polyline(*points) + "Z"


def rect(x, y, width, height, radius=0):
    right, bottom, r = x + width, y + height, radius
    if not r:
        return polygon((x, y), (right, y), (right, bottom), (x, bottom))
    corners = (((right - r, y), (right, y), (right, y + r)),
               ((right, bottom - r), (right, bottom), (right - r, bottom)),
               ((x + r, bottom), (x, bottom), (x, bottom - r)),
               ((x, y + r), (x, y), (x + r, y)))
    return "M" + "L".join(f"{_pairs(a)}Q{_pairs(b, c)}" for a, b, c in corners) + "Z"


def notched(x, y, width, height, notch):
    """A rectangle whose corners curve inwards, as on a lacquer tray."""
    right, bottom, n = x + width, y + height, notch
    corners = (((right - n, y), (right - n, y + n), (right, y + n)),
               ((right, bottom - n), (right - n, bottom - n), (right - n, bottom)),
               ((x + n, bottom), (x + n, bottom - n), (x, bottom - n)),
               ((x, y + n), (x + n, y + n), (x + n, y)))
    return "M" + "L".join(f"{_pairs(a)}Q{_pairs(b, c)}" for a, b, c in corners) + "Z"


def chamfered(x, y, width, height, cut):
    right, bottom = x + width, y + height
    return polygon((x + cut, y), (right - cut, y), (right, y + cut), (right, bottom - cut),
                   (right - cut, bottom), (x + cut, bottom), (x, bottom - cut), (x, y + cut))


def ellipse(x, y, rx, ry):
    half = f"A{num(rx)} {num(ry)} 0 0 1 "
    return f"M{_pairs((x - rx, y))}{half}{_pairs((x + rx, y))}{half}{_pairs((x - rx, y))}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def diamond(x, y, rx, ry=None):
    ry = ry or rx
    return polygon((x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y))


def star(x, y, outer, inner, tips=5, turn=-90):
    return polygon(*(polar(x, y, inner if i % 2 else outer, turn + i * 180 / tips) for i in range(tips * 2)))


def rosette(x, y, outer, inner, petals, turn=0):
    """A disc with a scalloped edge."""
    step = 360 / petals
    text = "M" + _pairs(polar(x, y, inner, turn))
    for i in range(petals):
        start = turn + i * step
        text += "C" + _pairs(polar(x, y, outer, start + step * 0.1), polar(x, y, outer, start + step * 0.9),
                             polar(x, y, inner, start + step))
    return text + "Z"


def _middle(a, b):
    return (a[0] + b[0]) / 2, (a[1] + b[1]) / 2


def curve(*points):
    """An open curve from the first point to the last that bends towards those between."""
    if len(points) < 3:
        return polyline(*points)
    spans = [_pairs(a, _middle(a, b)) for a, b in zip(points[1:-2], points[2:-1])]
    return "M" + _pairs(points[0]) + "Q" + " ".join(spans + [_pairs(*points[-2:])])


def blob(*points):
    """A closed curve that bends towards every point."""
    spans = (_pairs(a, _middle(a, b)) for a, b in zip(points, points[1:] + points[:1]))
    return "M" + _pairs(_middle(points[-1], points[0])) + "Q" + " ".join(spans) + "Z"


def arc(x, y, radius, start, end):
    steps = max(3, round(abs(end - start) / 20))
    return curve(*(polar(x, y, radius, start + (end - start) * i / steps) for i in range(steps + 1)))


def spiral(x, y, radius, turns=1.5, start=0, clockwise=True):
    steps, sweep = round(turns * 7), 360 * turns * (1 if clockwise else -1)
    return curve(*(polar(x, y, radius * (1 - 0.85 * i / steps), start + sweep * i / steps)
                   for i in range(steps + 1)))


def bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(points, points[1:])]
    return points[0]


def brush(width, *points, belly=0.4):
    """A brush stroke along a Bezier curve, pointed at both ends and widest at `belly` (0 starts blunt)."""
    steps = 2 * len(points)
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        (x, y), before, after = bezier(points, t), bezier(points, t - 0.01), bezier(points, t + 0.01)
        swell = t / belly if t < belly else (1 - t) / (1 - belly)
        half = width / 2 * math.sin(swell * math.pi / 2)
        normal = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0])) + 90
        left.append(polar(x, y, half, normal))
        right.append(polar(x, y, -half, normal))
    return curve(*left) + "L" + curve(*reversed(right))[1:] + "Z"


def scallops(x, y, width, count, depth):
    """One row of armour scales, tiles or ripples."""
    step = width / count
    return "M" + _pairs((x, y)) + "Q" + " ".join(
        _pairs((x + (i + 0.5) * step, y + depth), (x + (i + 1) * step, y)) for i in range(count))


def extent(path):
    """Points that enclose `path` closely."""
    points = []
    for command, text in re.findall(r"([MLQCA])([^MLQCAZ]*)", path):
        values = [float(value) for value in text.split()]
        given = list(zip(values[::2], values[1::2]))
        if command == "A":
            x, y = _middle(points[-1], values[5:])
            points += [polar(x, y, max(values[:2]) * 1.08, turn) for turn in range(0, 360, 45)]
            points.append(tuple(values[5:]))
        elif command in "QC":
            order = 2 if command == "Q" else 3
            for i in range(0, len(given), order):
                span = [points[-1]] + given[i:i + order]
                points += [bezier(span, step / 6) for step in range(1, 7)]
        else:
            points += given
    return points
