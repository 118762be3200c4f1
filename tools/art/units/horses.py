"""The pieces of a horse, facing right, each with its origin at its joint."""

from paper.geometry import brush, circle, ellipse, scallops, spiral
from paper.ornament import dots, jewel, tassel
from paper.palette import *

UPPER_LEG, LOWER_LEG = 32, 30


def _mane(coat):
    return "#b8b4b8" if int(coat[3:5], 16) > 200 else dark(coat, 0.65)


def body(s, coat, cloth, trim):
    s.cut("M-64 -4C-66 -30 -42 -35 -22 -28Q0 -23 22 -30C50 -36 66 -16 61 6Q55 27 32 27Q0 33 -28 25"
          "C-50 30 -63 16 -64 -4Z", lit(coat))
    s.line(spiral(-46, 4, 12, 1.3, 200), dark(coat, 0.3), 1.4)
    s.cord("M-28 -16Q-46 -10 -63 -14", trim, 3, 1.1)
    tassel(s, -48, -13, 17, trim)
    s.cut("M-29 -29Q0 -22 24 -31L26 14Q0 25 -31 14Z", lit(cloth))
    s.line("M-25 -22L-26 10Q0 19 21 10L20 -24" + scallops(-24, 4, 44, 5, 8), GOLD, 1.7)
    s.cut("M-28 -40Q-18 -28 0 -29Q14 -29 20 -40L24 -26Q0 -14 -29 -25Z", lit(MAROON), 1.6)


def head(s, coat, trim):
    s.cut("M34 -72Q22 -88 12 -76Q-2 -84 -6 -66Q-22 -68 -20 -50Q-34 -46 -28 -32Q-38 -22 -24 -12L10 -40Z",
          lit(_mane(coat)))
    s.cut("M-22 -12C-14 -46 6 -72 32 -70Q43 -68 49 -56L68 -29Q73 -18 63 -14Q54 -11 48 -20Q32 -23 28 -36"
          "Q21 -20 23 10Q0 26 -22 -12Z", lit(coat))
    s.cut("M24 -66Q20 -80 27 -88Q36 -78 34 -68Z", coat, 1.7)
    s.cut(brush(9, (33, -72), (46, -72), (49, -57)), _mane(coat), 1.2)
    s.cut("M35 -54Q41 -57 45 -49Q38 -47 35 -54Z", WHITE, 1.2)
    s.fill(circle(41, -51.5, 2.3) + ellipse(64, -25, 1.8, 2.6), INK)
    s.cord("M25 -62Q28 -42 50 -26M59 -39L48 -22", trim, 2.2, 1)
    s.line("M50 -24Q16 -14 -18 -34", INK, 1.5)
    jewel(s, 50, -26, 3, GOLD)
    s.cord("M-19 -14Q0 6 22 0", trim, 4, 1.2)
    s.fill(dots(((-10, -6), (0, -1), (10, 1)), 1.5), PALE_GOLD)
    tassel(s, 20, 1, 22, VERMILION)


def tail(s, coat):
    s.cut("M2 -3C-20 -22 -40 -6 -36 20Q-34 36 -46 46Q-30 48 -24 38L-22 48C-6 32 -22 8 2 5Z", lit(_mane(coat)))
    s.line("M-10 -4Q-30 -2 -27 28", light(_mane(coat)), 1.1)


def upper_leg(s, coat):
    s.cut("M-13 -4C-12 -18 12 -18 13 -4Q10 14 6 33C4 39 -4 39 -6 33Q-12 14 -13 -4Z", (coat, dark(coat, 0.2)))
    s.cut(circle(0, -3, 2.6), PALE_GOLD, 1.1)


def lower_leg(s, coat):
    s.cut("M-5.5 0C-5 -7 5 -7 5.5 0L4 16L8 24L-6 24L-4 16Z", dark(coat, 0.2))
    s.cut("M-6 22L8 22L11 30L-7 30Z", "#3a3036", 1.6)
