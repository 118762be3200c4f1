"""The doors of the home screen."""

from functools import partial

from paper.architecture import lantern, roof
from paper.geometry import circle, rect, rosette, star
from paper.ornament import cloud, dots, jewel, medallion, sparkle
from paper.palette import *
from paper.svg import fit

from . import goods, treasures
from . import symbols as sym
from .levels import town


def _cards(s):
    for turn, colour in ((-22, AZURE), (0, JADE), (22, LACQUER)):
        with s.at(0, 44, turn=turn):
            s.cut(rect(-21, -76, 42, 60, 5), GILT)
            s.cut(rect(-17, -72, 34, 52, 3), lit(colour), 1)
    with s.at(17, 2, 0.42, 22):
        sym.helmet(s, STEEL, GOLD)


def _formation(s):
    for x, y, scale, colour in ((-18, -8, 0.8, AZURE), (22, -8, 0.8, JADE), (4, 6, 1, VERMILION)):
        with s.at(x, y, scale):
            sym.banner(s, colour)


def _shop(s):
    s.cut(rect(-30, -14, 60, 46), (INK, UMBER))
    with s.at(0, 4, 0.45):
        goods.ingot(s)
    s.cut(rect(-35, 14, 70, 20, 2), lit(LACQUER))
    s.line("M-28 24L28 24", GOLD, 2)
    roof(s, 0, -12, 88, 22, JADE, pen=1.6)
    lantern(s, 36, -14, 0.55)


def _recruit(s):
    sym.helmet(s, GOLD)
    sparkle(s, -28, -24, 11)


def _cup(s):
    for _ in s.mirrored():
        s.cord("M20 -22C44 -26 38 6 14 6", GOLD, 4)
    s.cut("M-24 -32L24 -32Q26 8 5 14L6 24L18 28L18 35L-18 35L-18 28L-6 24L-5 14Q-26 8 -24 -32Z", GILT)
    s.cut(star(0, -12, 13, 6), VERMILION, 1.4)


def _calendar(s):
    s.cut(rect(-29, -28, 58, 62, 5), (CREAM, TAN))
    s.cut(rect(-29, -30, 58, 18, 5), lit(LACQUER))
    s.cord("M-14 -36L-14 -25M14 -36L14 -25", GOLD, 3.5)
    s.fill(dots(((x, y) for x in (-17, 0, 17) for y in (-1, 11, 23)), 2.6), UMBER)
    s.cord("M-10 10L0 21L20 -3", JADE, 5.5)


def _mail(s):
    s.cut(rect(-34, -23, 68, 46, 4), (CREAM, TAN))
    s.line("M-32 -21L0 5L32 -21", INK, 2)
    jewel(s, 0, 5, 8)


def _endless(s):
    s.cut(circle(0, 0, 34), (VIOLET, NIGHT))
    s.cord("M0 0C-34 -36 -34 36 0 0C34 -36 34 36 0 0Z", GOLD, 6)


def _cloud_save(s):
    cloud(s, -8, 0, 0.8, WHITE, INK)
    s.cut("M-6 4L6 4L6 18L14 18L0 34L-14 18L-6 18Z", lit(JADE))


MODES = {"story": (partial(town, colour=JADE), LACQUER), "challenge": (sym.crossed_swords, "#b8641c"),
         "unify": (treasures.yuxi, MAROON), "free": (partial(goods.chart, colour=VERMILION), "#2f7a68"),
         "endless": (_endless, AZURE)}
ROOMS = {"cards": _cards, "formation": _formation, "bag": partial(treasures.pouch, colour=TIMBER),
         "shop": _shop,
         "recruit": _recruit, "handbook": partial(treasures.book, colour=AZURE), "achievement": _cup,
         "signin": _calendar, "mail": _mail, "cloud": _cloud_save}


def draw(folder):
    folder.describe("Home screen: the level modes. A caption fits on a `ribbon` across the foot.")
    for name, (picture, colour) in MODES.items():
        s = folder.sprite(f"home_{name}", 168, 168)
        s.fill(circle(84, 88, 78), BLACK, 0.3)
        s.cut(rosette(84, 82, 86, 72, 16), GILT)
        medallion(s, 84, 82, 70, colour)
        s.glow(84, 82, 58, PALE_GOLD, 0.75)
        fit(s, picture, 36, 32, 96, 94)
        for _ in s.mirrored(84):
            cloud(s, 36, 146, 0.62, CREAM, BRONZE)
    folder.describe("Home screen: the other doors.")
    for name, picture in ROOMS.items():
        s = folder.sprite(f"home_{name}", 96, 96)
        medallion(s, 48, 50, 43, "#5a3020")
        s.glow(48, 50, 36, AMBER, 0.6)
        fit(s, picture, 13, 10, 70, 72)
