"""Icons of treasures."""

from functools import partial

from paper.geometry import brush, circle, polar, rect, rosette, scallops, spiral
from paper.lettering import hanzi
from paper.ornament import blossom, dots, jewel, ring_of, tassel
from paper.palette import *

from . import symbols as sym
from .goods import icon, jade_disc

VERDIGRIS = "#5aa890"


def yuxi(s):
    jade = "#bfe8cc"
    s.cord("M-22 -4C-34 -34 -6 -30 -4 -14C0 0 18 -6 14 -24", GOLD, 9)
    s.cut("M6 -28L4 -42L14 -35Q28 -38 34 -26L24 -24L30 -18Q12 -14 6 -28Z", GILT)
    s.fill(circle(19, -30, 2), INK)
    s.cut("M-32 2L-24 -6L24 -6L32 2L32 32L-32 32Z", lit(jade))
    s.line("M-32 2L32 2" + spiral(-15, 17, 9) + spiral(15, 17, 9, 1.5, 180, False), JADE, 1.8)
    s.cut(rect(-33, 30, 66, 7, 2), VERMILION)


def book(s, colour, title="策"):
    s.cut(rect(-24, -32, 56, 70, 3), CREAM)
    s.cut(rect(-30, -37, 56, 70, 3), lit(colour))
    s.line("M-21 -36L-21 32M-29 -24L-21 -24M-29 -2L-21 -2M-29 20L-21 20", CREAM, 1.5)
    s.cut(rect(-11, -29, 30, 42), CREAM, 1.3)
    s.fill(hanzi(title, 4, -8, 26), INK)


def pouch(s, colour):
    s.cut("M-12 -18L-22 -36Q-10 -30 0 -37Q10 -30 22 -36L12 -18Z", light(colour, 0.2))
    s.cut("M-12 -19C-46 2 -40 36 0 36C40 36 46 2 12 -19Z", lit(colour))
    blossom(s, -2, 13, 11, PALE_GOLD, VERMILION)
    s.cord("M-14 -18L14 -18Q26 -16 28 -6", VERMILION, 3.5)
    tassel(s, 28, -8, 22)


def _dagger(s):
    with s.at(turn=45):
        s.cut("M-9 14L-10 -26L-6 -50Q14 -30 10 14Z", BLADE)
        for i, colour in enumerate((VERMILION, AZURE, JADE, AMBER, VIOLET, ROSE, YELLOW)):
            s.cut(circle(-2 + i % 2 * 4, 7 - i * 6.4, 2.4), colour, 0.8)
        s.cord("M0 18L0 36", MAROON, 7)
        s.cut(rect(-17, 12, 34, 8, 4) + circle(0, 40, 6), GILT)


def _bronze_bird(s):
    s.cord("M4 14L4 32M-10 33L18 33", BRONZE, 4)
    for turn in (-170, -145, -120):
        s.cut(brush(15, (-4, 8), polar(-4, 8, 46, turn), belly=0.7), lit(VERDIGRIS), 1.6)
        s.fill(circle(*polar(-4, 8, 33, turn), 3), GOLD)
    s.cut("M-16 4Q2 -6 12 -6Q6 -30 22 -30Q29 -29 30 -24L40 -20L29 -17C36 20 0 28 -16 4Z", GILT)
    s.line(spiral(8, 6, 9), BRONZE, 1.6)
    s.fill(circle(23, -23, 1.8), INK)


def _mirror(s):
    s.cut(rosette(0, 0, 42, 32, 8), GILT)
    s.fill(dots(ring_of(0, 0, 31, 8, 22), 2.2), LACQUER)
    s.cut(circle(0, 0, 25), BLADE)
    s.line("M-14 4L4 -14M-8 12L12 -8", WHITE, 3)


def _pendant(s):
    s.cord("M0 -20C-16 -56 16 -56 0 -20", VERMILION, 2.5)
    tassel(s, 0, 24, 28)
    with s.at(scale=0.85):
        jade_disc(s, GOLD, "#58c090")


def _zither(s):
    with s.at(turn=-38):
        s.cut("M-48 -11L-20 -13L-14 -10L-8 -14L36 -17L48 -13L48 13L36 17L-8 14L-14 10L-20 13L-48 11Z",
              lit(MAROON))
        s.line("".join(f"M-46 {y * 0.6:.0f}L38 {y}" for y in range(-10, 11, 5)), PALE_GOLD, 1)
        s.cut(rect(36, -15, 5, 30, 2), GILT, 1.2)
    tassel(s, 36, -14, 28)


def _wine_cup(s):
    s.cut("M-12 10L-24 40L-3 16ZM12 10L24 40L3 16ZM-4 14L0 38L4 14Z", VERDIGRIS)
    s.cord("M16 -12C36 -12 34 10 16 8M-6 -24L-6 -36M8 -24L8 -36", BRONZE, 3.5)
    s.cut("M-42 -30Q0 -16 36 -30Q18 -16 18 6Q16 20 0 20Q-16 20 -18 6Q-18 -16 -42 -30Z", lit(VERDIGRIS))
    s.line(scallops(-16, -6, 32, 4, 8) + scallops(-16, 4, 32, 4, 8), PALE_GOLD, 1.6)
    jewel(s, 0, -15, 3)


TREASURES = {"chitu": partial(sym.horse, coat="#c8382a"), "dilu": sym.horse,
             "jueying": partial(sym.horse, coat="#484454"),
             "yuxi": yuxi, "bingfa": partial(book, colour=MAROON, title="兵"),
             "taiping": partial(book, colour=YELLOW, title="道"),
             "qingnang": partial(pouch, colour="#3a9a90"), "qixingdao": _dagger, "tongque": _bronze_bird,
             "zhangu": sym.drum, "huxinjing": _mirror, "yupei": _pendant, "guqin": _zither,
             "jiuzun": _wine_cup}


def draw(folder):
    folder.describe("Treasures.")
    for name, picture in TREASURES.items():
        icon(folder, name, picture, glints=1)
