"""Pictures of the tactic cards, drawn about the origin to fill a square of 160."""

from icons import symbols
from paper.geometry import arc, ellipse
from paper.landscape import rock
from paper.ornament import flame, sparkle
from paper.palette import *


def jianyu(s):
    for x, y, scale in ((-46, -44, 0.6), (6, -56, 0.6), (52, -34, 0.6), (-52, 16, 0.7), (48, 30, 0.8),
                        (-20, 44, 0.8),
                        (0, -4, 1.15)):
        with s.at(x, y, scale, 105):
            symbols.arrow(s)


def jijiu(s):
    s.cut(ellipse(0, 50, 62, 13), lit(JADE))
    with s.at(0, 2, 1.75):
        symbols.lotus(s)
    for x, y, radius in ((-50, -42, 12), (48, -52, 9), (60, -14, 6)):
        sparkle(s, x, y, radius)


def luoshi(s):
    s.cut("M-84 -10L-50 14L-30 44L20 58L84 66L84 120L-84 120Z", lit(UMBER))
    rock(s, 56, 70, 0.7, STONE)
    for x, y, scale in ((-40, -44, 0.7), (14, 8, 1.6), (46, -48, 0.5)):
        with s.at(x, y, scale):
            symbols.stone(s)


def leigu(s):
    s.cord("M-40 72L30 30M40 72L-30 30", TIMBER, 8)
    with s.at(0, 0, 1.6):
        symbols.drum(s)
    for _ in s.mirrored():
        s.cord(arc(0, 0, 64, -40, 10) + arc(0, 0, 74, -35, 5), PALE_GOLD, 3, 1.2)


def huogong(s):
    for x, y, scale in ((-44, 16, 1.1), (46, 12, 1.2), (0, -8, 1.75)):
        flame(s, x, y, scale)
    s.cut("M-72 28Q-40 48 0 46Q44 48 74 24Q62 70 0 70Q-58 70 -72 28Z", lit(WOOD))
    s.line("M-60 44Q0 66 62 42", GOLD, 2.2)


TACTICS = {jianyu: "#46688c", jijiu: "#3a9a80", luoshi: "#8c6c44", leigu: "#b8742c", huogong: "#7c1c18"}
