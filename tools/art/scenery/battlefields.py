"""The battlefields. They are drawn in screen pixels, with a margin for wider and taller windows."""

import math
import random
from dataclasses import dataclass
from typing import Callable

from paper import landscape as land
from paper.architecture import gate, lantern, roof, stakes, standard, storey, tent, wall
from paper.geometry import brush, curve, ellipse, rect
from paper.ornament import dots, flame
from paper.palette import *

WIDTH, HEIGHT = 1600, 960
LEFT, TOP = -160, -120
RIGHT, BOTTOM = LEFT + WIDTH, TOP + HEIGHT
HORIZON = 132
LANE_TOPS, LANE_HEIGHT = (129, 279, 429), 150
ROAD_INSET, ROAD_HEIGHT = 34, 94  # a road is the part of its lane that is walked on
ROAD_TOPS = [top + ROAD_INSET for top in LANE_TOPS]
VERGES = [top + 14 for top in LANE_TOPS] + [LANE_TOPS[-1] + LANE_HEIGHT + 14]


@dataclass(frozen=True)
class Field:
    sky: tuple
    hills: str
    ground: str
    road: str
    skyline: Callable
    lanes: Callable
    foreground: Callable
    sun: str = "#e8603c"


def _spread(rng, count, left=LEFT, right=RIGHT):
    return [round(left + (right - left) * (i + rng.uniform(0.1, 0.9)) / count) for i in range(count)]


def _band(rng, top, height, wobble):
    xs = range(LEFT - 40, RIGHT + 100, 44)
    phase = rng.uniform(0, 6)

    def edge(y):
        return [(x, round(y + wobble * (math.sin(x / 170 + phase) * 0.7 + rng.uniform(-1, 1)))) for x in xs]
    upper, lower = edge(top), edge(top + height)[::-1]
    return curve(*upper) + "L" + curve(*lower)[1:] + "Z"


def _streaks(rng, count, top, bottom, length, width, left=LEFT, right=RIGHT):
    return "".join(_streak(x, rng.randint(top, bottom), rng.randint(length // 2, length), width)
                   for x in _spread(rng, count, left, right))


def _streak(x, y, length, width):
    return f"M{x} {y}Q{x + length // 2} {y - width} {x + length} {y}Q{x + length // 2} {y + 1} {x} {y}Z"


def _earth_roads(s, rng, field):
    for x in _spread(rng, 18):
        s.glow(x, rng.choice(VERGES[1:]), rng.randint(100, 190), rng.choice((dark(field.hills), CREAM)), 0.35,
               0.3)
    for top in ROAD_TOPS:
        path = _band(rng, top, ROAD_HEIGHT, 7)
        s.line(path, dark(field.ground, 0.25), 6, 0.35)
        s.fill(path, (dark(field.road, 0.07), light(field.road, 0.2), field.road))
        s.fill(_streaks(rng, 30, top + 14, top + 84, 130, 4), dark(field.road, 0.4), 0.2)
        s.fill("".join(ellipse(x, top + rng.randint(12, 84), rng.randint(2, 5), 2) for x in _spread(rng, 22)),
               dark(field.road, 0.4), 0.4)
    for y in VERGES:
        for colour in (dark(field.ground, 0.35), light(field.ground, 0.25)):
            s.fill("".join(land.grass(rng, x, y + rng.randint(-10, 16), rng.randint(9, 18))
                           for x in _spread(rng, 24)), colour)
        for x in _spread(rng, 5):
            land.shrub(s, rng, x, y + rng.randint(-4, 8), dark(mix(field.ground, field.hills, 0.25), 0.08))
        for x in _spread(rng, 4):
            land.rock(s, x, y + rng.randint(-2, 8), rng.uniform(0.25, 0.5), mix(STONE, field.ground, 0.3),
                      x % 2)


def _meadow_roads(s, rng, field):
    _earth_roads(s, rng, field)
    for colour in (CREAM, YELLOW):
        s.fill(dots(((x + rng.randint(-16, 16), y + rng.randint(-14, 4)) for y in VERGES[1:]
                     for x in _spread(rng, 7)
                     for _ in range(3)), 2), colour)


def _petalled_roads(s, rng, field):
    _earth_roads(s, rng, field)
    for colour in (ROSE, "#fff0f0"):
        s.fill("".join(ellipse(x, rng.choice(VERGES) + round(rng.gauss(0, 22)), 3, 2)
                       for x in _spread(rng, 110)), colour)


def _planks(s, rng, left, right, top, colour):
    s.fill(rect(left, top + ROAD_HEIGHT, right - left, 18), (fade(INK, 0.5), fade(INK, 0)))
    s.cut(rect(left, top, right - left, ROAD_HEIGHT), (dark(colour, 0.1), light(colour, 0.12)), 1.5,
          dark(colour, 0.5))
    boards = range(left, right - 10, 26)
    s.fill("".join(rect(x, top, 26, ROAD_HEIGHT) for x in boards if rng.random() < 0.3), dark(colour), 0.18)
    s.line("".join(f"M{x} {top}L{x} {top + ROAD_HEIGHT}" for x in boards), dark(colour, 0.5), 1, 0.45)
    for y in (top + 2, top + ROAD_HEIGHT):
        s.cut(rect(left - 4, y - 13, right - left + 8, 5), LACQUER, 1, MAROON)
        s.cut("".join(rect(x - 3, y - 20, 7, 22, 2) for x in range(left, right + 1, 65)), lit(LACQUER), 1,
              MAROON)


def _bridged_roads(s, rng, field):
    _earth_roads(s, rng, field)
    ys = range(HORIZON, BOTTOM + 80, 59)
    banks = [[(640 + side * (104 + i * 4) + rng.randint(-16, 16), y) for i, y in enumerate(ys)]
             for side in (-1, 1)]
    river = curve(*banks[0]) + "L" + curve(*reversed(banks[1]))[1:] + "Z"
    s.line(curve(*banks[0]) + curve(*banks[1]), dark(field.road, 0.15), 14)
    s.fill(river, ("#b8dcd8", "#6cb0b8", "#4a94a8"))
    s.fill(_streaks(rng, 90, HORIZON + 6, BOTTOM, 56, 4, 546, 686), WHITE, 0.6)
    for top in ROAD_TOPS:
        _planks(s, rng, 477, 802, top, "#cca46c")


def _decks(s, rng, field):
    s.fill(_streaks(rng, 150, HORIZON, BOTTOM, 90, 5), AMBER, 0.4)
    for top in ROAD_TOPS:
        _planks(s, rng, LEFT, RIGHT, top, field.road)


def _paved_roads(s, rng, field):
    joint, course = dark(field.road, 0.4), ROAD_HEIGHT / 3
    for top in ROAD_TOPS:
        s.cut(rect(LEFT, top, WIDTH, ROAD_HEIGHT), (field.road, light(field.road, 0.25)), 1.5, joint)
        flags = [rect(x + row % 2 * 40, top + row * course, 80, course) for row in range(3)
                 for x in range(LEFT - 40, RIGHT, 80)]
        s.fill("".join(rng.sample(flags, 18)), joint, 0.12)
        s.line("".join(flags), joint, 1, 0.35)
        s.cut(rect(LEFT, top + ROAD_HEIGHT, WIDTH, 7), dark(field.road, 0.2), 1, joint)
    for y in VERGES:
        s.fill("".join(land.grass(rng, x, y + rng.randint(2, 12), 14) for x in _spread(rng, 40)),
               dark(field.ground, 0.3))
    for y in VERGES[1:]:
        for x in range(LEFT + 80, RIGHT, 160):
            land.shrub(s, rng, x, y + 4, "#5c8458")


def _pines(s, rng, field, leaf="#4f7c5c"):
    for x in _spread(rng, 9):
        land.pine(s, rng, x, HORIZON + rng.randint(2, 12), rng.uniform(0.35, 0.62), leaf, "#4a3a30", x % 2)


def _encampment(s, rng, field):
    _pines(s, rng, field)
    for x in (300, 372, 905, 980):
        tent(s, x, HORIZON + 8, 0.26, LACQUER if x > 640 else JADE)


def _orchard(s, rng, field):
    for x in _spread(rng, 12):
        land.blossom_tree(s, rng, x, HORIZON + rng.randint(6, 18), rng.uniform(0.6, 0.95), "#f4a0b0",
                          "#5a3a34", x % 2)


def _junk(s, x, y, scale, hull, sail):
    with s.at(x, y, scale):
        for mast, height in ((-22, 110), (34, 82)):
            s.line(f"M{mast} -10L{mast} {-height - 8}", hull, 3)
            s.fill(f"M{mast - 20} {8 - height}L{mast + 16} {-height}Q{mast + 32} -56 {mast + 26} -26L{mast - 24} -24Z", sail)
            s.line("".join(f"M{mast - 21} {y}L{mast + 25} {y - 4}" for y in range(-36, 16 - height, -14)),
                   hull, 1.4)
        s.fill("M-78 -34L-52 -32L-48 -16L48 -16L80 -28Q66 4 40 4L-46 4Q-72 0 -78 -34Z", hull)


def _lake(s, rng, field):
    s.fill(rect(LEFT, HORIZON - 26, WIDTH, 28), (fade("#c8e4dc", 0), "#c8e4dc", "#b8dcd8"))
    for x, scale in ((330, 0.5), (720, 0.36), (900, 0.56)):
        _junk(s, x, HORIZON - 8, scale, "#5a4438", "#e8b880")
    for x in (60, 170, 1110, 1220):
        land.pine(s, rng, x, HORIZON + 10, 0.6, "#4f7c5c", "#4a3a30", x > 640)


def _burning_fleet(s, rng, field):
    for x in _spread(rng, 8):
        scale = rng.uniform(0.6, 0.9)
        s.glow(x, HORIZON - 30, 130, "#ff7828", 0.7)
        _junk(s, x, HORIZON + 4, scale, "#20121a", "#4a1c20")
        for shift in (-40, 38, 0):
            size = scale * rng.uniform(0.6, 1.1)
            flame(s, x + shift * scale, HORIZON - 8 - 30 * size, size)


def _gorge(s, rng, field):
    for x, width, height in ((-40, 620, 420), (290, 440, 270), (1320, 620, 440), (990, 440, 260)):
        land.peak(s, rng, x, HORIZON + 50, width, height, "#7c6450")
    with s.at(640, HORIZON + 6, 0.56):
        storey(s, 0, -92, 130, 50, 5)
        roof(s, 0, -136, 220, 44, IRON)
        wall(s, 0, 0, 620, 88, "#b09c80")
        gate(s, 0, 0, 64, 66)
    for x in (110, 400, 880, 1190):
        land.blossom_tree(s, rng, x, HORIZON + 14, 0.6, "#dc5c2c", "#4a3028", x > 640)


def _ramparts(s, rng, field):
    with s.at(640, HORIZON + 12, 0.62):
        for x in (-760, 0, 760):
            storey(s, x, -104, 190, 52, 5)
            roof(s, x, -150, 300, 46, "#56687c", 0.56)
        for x in (-520, -280, 240, 480):
            standard(s, x, -100, 0.7, LACQUER, height=130)
        wall(s, 0, 0, 2640, 100, "#a8a498")
        gate(s, 0, 0, 90, 84)
        for x in (-90, 90):
            lantern(s, x, -88, 1.3)


def _grove(s, rng, field):
    for colour, count in (("#a8c49c", 26), ("#5c9468", 20)):
        for x in _spread(rng, count):
            land.bamboo(s, rng, x, HORIZON + rng.randint(4, 16), rng.randint(190, 290), rng.randint(-30, 30),
                        colour)


def _snowy_pines(s, rng, field):
    _pines(s, rng, field, "#dce8ec")
    s.fill(dots(((x, rng.randint(TOP, HORIZON)) for x in _spread(rng, 90)), 2), WHITE)


def _rocks(s, rng, field):
    for x in _spread(rng, 9):
        y = rng.randint(660, 740)
        land.rock(s, x, y, rng.uniform(0.6, 1.2), dark(mix(STONE, field.ground, 0.7), 0.15), x % 2)
        s.fill(land.grass(rng, x - 40, y + 6, 34) + land.grass(rng, x + 44, y + 6, 26),
               dark(field.ground, 0.5))


def _near_trees(petal):
    def paint(s, rng, field):
        _rocks(s, rng, field)
        for x in (20, 1260):
            land.blossom_tree(s, rng, x, 790, 1.5, petal, "#3c2824", x > 640)
    return paint


def _reeds(s, rng, field):
    s.fill("".join(brush(6, (x, BOTTOM), (x, 700), (x + rng.randint(-40, 40), rng.randint(610, 690)), belly=0)
                   for x in _spread(rng, 16, LEFT, 200) + _spread(rng, 16, 1080, RIGHT)),
           dark(field.ground, 0.55))


FIELDS = {
    "plain": Field(("#bcd8d0", "#f6ecc8"), "#6f9a8c", "#a4b468", "#e2cc98", _encampment, _meadow_roads,
                   _rocks),
    "peach": Field(("#f0d4cc", "#fcf0d8"), "#9cac9c", "#a0bc78", "#ecd8b0", _orchard, _petalled_roads,
                   _near_trees("#f4a0b0")),
    "river": Field(("#a8d0dc", "#f0f0d8"), "#5c90a0", "#8cb47c", "#e0d0a4", _lake, _bridged_roads, _reeds),
    "pass": Field(("#e8b880", "#f8e8c0"), "#b08c70", "#b09458", "#e0c494", _gorge, _earth_roads,
                  _near_trees("#dc5c2c")),
    "city": Field(("#d8b8a0", "#f8e4bc"), "#9c98a0", "#8c9c68", "#d0c6b0", _ramparts, _paved_roads, _rocks),
    "bamboo": Field(("#c8dcb8", "#f0f4d4"), "#a0bca0", "#6ea068", "#d4cc9c", _grove, _earth_roads, _reeds,
                    "#f8f0c0"),
    "snow": Field(("#8ca4c0", "#e4ecf0"), "#6c84a4", "#eef4f8", "#aebacb", _snowy_pines, _earth_roads,
                  _near_trees("#e04858"), "#f8f4e8"),
    "redcliff": Field(("#1c1430", "#a03c2c"), "#401c2c", "#2c3458", "#b08860", _burning_fleet, _decks, _reeds,
                      "#f8e0a8"),
}


def _distance(s, rng, field):
    haze = field.sky[-1]
    s.fill(rect(LEFT, TOP, WIDTH, HORIZON - TOP + 2), (field.sky[0], *field.sky))
    land.sun(s, 830, 40, 26, field.sun, haze)
    land.mountains(s, rng, LEFT, RIGHT, HORIZON + 10, 150, mix(field.hills, haze, 0.5), 10, False)
    land.mountains(s, rng, LEFT, RIGHT, HORIZON + 26, 124, field.hills, 11)
    s.fill(rect(LEFT, HORIZON, WIDTH, BOTTOM - HORIZON),
           (mix(field.ground, haze, 0.3), field.ground, field.ground, dark(field.ground, 0.25),
            dark(field.ground, 0.5)))
    s.fill(rect(LEFT, HORIZON - 10, WIDTH, 24), (fade(haze, 0), fade(haze, 0.75), fade(haze, 0)))
    field.skyline(s, rng, field)


def paint(s, name):
    field, rng = FIELDS[name], random.Random(name)
    _distance(s, rng, field)
    # Haze pushes the skyline back, for the top lane's units stand in front of it.
    s.fill(rect(LEFT, -20, WIDTH, HORIZON + 50),
           tuple(fade(field.sky[-1], share) for share in (0, 0.2, 0.34, 0.4, 0)))
    field.lanes(s, rng, field)
    field.foreground(s, rng, field)


def thumbnail(s, name):
    """A close view of the skyline, 320 by 180."""
    with s.at(-370, 28, 0.74):
        _distance(s, random.Random(name), FIELDS[name])


def camp_edge(s, colour):
    """The palisade behind a side's buildings. The origin is on the left edge of the screen, at its top."""
    for top in LANE_TOPS:
        standard(s, 12, top + 96, 0.42, colour, height=230)
        for step in range(3):
            with s.at(-52 - step * 3, top + 78 + step * 30, 0.6):
                stakes(s, 0, 0, 9, 76)
