"""Maps of the realm, on paper."""

import random

from paper import landscape as land
from paper.geometry import bezier, blob, brush, circle, curve, rect, scallops, star
from paper.lettering import hanzi
from paper.ornament import cloud, fret_corners
from paper.palette import *

_COAST = ((1190, -20), (1120, 70), (1010, 96), (1020, 160), (1150, 160), (1140, 210), (1050, 250),
          (1110, 350),
          (1160, 430), (1120, 540), (1020, 640), (860, 690), (760, 740))
_RIVERS = (((-10, 250), (150, 280), (270, 220), (300, 90), (480, 70), (500, 270), (680, 290), (850, 230),
            (1020, 140)),
           ((-10, 470), (150, 600), (330, 590), (480, 470), (640, 450), (760, 500), (900, 400), (1130, 390)))
_REALMS = {"jin": ((170, 110), (380, 60), (560, 100), (570, 270), (470, 350), (200, 330)),
           "wei": ((590, 80), (820, 50), (1030, 90), (1010, 200), (1090, 340), (860, 390), (600, 370),
                   (570, 250)),
           "shu": ((150, 350), (440, 350), (610, 380), (620, 520), (540, 670), (260, 680), (130, 540)),
           "wu": ((630, 400), (860, 400), (1090, 360), (1140, 460), (1010, 630), (760, 690), (590, 640),
                  (640, 520))}
_RANGES = ((70, 190, 5), (90, 440, 5), (60, 660, 4), (330, 370, 4), (560, 400, 3), (620, 130, 3),
           (560, 660, 3),
           (900, 620, 3), (860, 110, 2), (250, 90, 2), (960, 330, 1))


def _ragged(points, reach):
    """More points along the same course, each a little astray."""
    rng = random.Random(len(points))
    between = (bezier(pair, i / 4) for pair in zip(points, points[1:]) for i in range(4))
    return [(round(x + rng.uniform(-reach, reach)), round(y + rng.uniform(-reach, reach)))
            for x, y in between] + [points[-1]]


def _sea(s, water):
    shore = curve(*_ragged(_COAST, 11))
    s.line(shore, water, 26, 0.3)
    s.fill(shore + "L1300 740L1300 -20Z", (light(water, 0.3), water))
    s.line(shore, dark(water, 0.5), 2.4)
    for x, y in ((1190, 110), (1160, 280), (1200, 370), (1190, 520), (1110, 630), (1180, 680), (980, 700)):
        s.line(scallops(x, y, 60, 3, -12) + scallops(x + 10, y + 9, 40, 2, -12), light(water, 0.75), 1.8)
    for course in _RIVERS:
        s.line(curve(*_ragged(course, 9)), dark(water, 0.4), 12)
        s.line(curve(*_ragged(course, 9)), light(water, 0.25), 9)


def chart(s, paper, hills, water, realms=False):
    rng = random.Random(4)
    s.fill(rect(0, 0, 1280, 720), paper)
    for _ in range(16):
        s.glow(rng.randint(0, 1200), rng.randint(0, 720), rng.randint(90, 200),
               rng.choice((hills, UMBER, CREAM)), 0.2, 0.6)
    for camp, border in _REALMS.items() if realms else ():
        outline = blob(*_ragged(border + border[:1], 12))
        s.fill(outline, CAMP_COLOURS[camp], 0.36)
        s.line(outline, CAMP_COLOURS[camp], 12, 0.2)
        s.line(outline, dark(CAMP_COLOURS[camp]), 2, 0.8)
    _sea(s, water)
    for x, y, count in _RANGES:
        for i in range(count):
            land.peak(s, rng, x + (i - count / 2) * 34, y + i * 7 % 3 * 12, rng.randint(90, 130),
                      rng.randint(60, 104), hills)
    for x, y in ((rng.randint(140, 1000), rng.randint(120, 660)) for _ in range(18)):
        s.fill("".join(brush(9, (x + dx, y + dy), (x + dx, y + dy - 20), belly=0.15)
                       for dx, dy in ((0, 0), (9, 4), (-8, 5))), dark(hills, 0.2), 0.6)
    for x, y, flip in ((120, 60, False), (1130, 580, True), (700, 700, False)):
        cloud(s, x, y, 1.1, light(paper, 0.6), dark(paper, 0.3), flip)
    s.cut(star(1200, 232, 34, 8, 4) + circle(1200, 232, 5), CREAM, 1.4, dark(water, 0.5))
    s.fill(hanzi("北", 1200, 184, 22), dark(water, 0.6))
    for width in (90, 56, 28):
        s.line(rect(0, 0, 1280, 720), dark(paper, 0.6), width, 0.09)
    fret_corners(s, 1280, 720, 16, 44, dark(paper, 0.5))
