"""Weapons, gripped at the origin and pointing up. `metal` is the fittings' colour, `silk` the tassel's."""

from paper.geometry import brush, circle, ellipse, polar, rect, rosette, spiral, star
from paper.ornament import blossom, dots, jewel, tassel
from paper.palette import *
from paper.svg import Across

_EDGE = Across(BLADE)


def _pole(s, top, metal, colour=MAROON, butt=56):
    s.cord(f"M0 {butt}L0 {top}", colour, 4.5)
    s.cut(f"M-4 {butt - 4}L4 {butt - 4}L0 {butt + 12}Z", lit(metal), 1.4)


def _horsehair(s, y, metal, silk):
    with s.at(0, y):
        s.cut("M-4 0Q-14 8 -13 24L-7 18L-4 27L1 19L6 26L8 17L13 21Q13 8 4 0Z", lit(silk), 1.4)
        s.cut(ellipse(0, 0, 6, 4), lit(metal), 1.4)


def _hilt(s, metal, silk):
    tassel(s, 0, 15, 20, silk)
    s.cord("M0 -8L0 12", MAROON, 5)
    s.cut(circle(0, 14, 4.5), lit(metal), 1.4)


def sword(s, metal, silk):
    s.cut("M-6 -12L-5.5 -78L0 -92L5.5 -78L6 -12Z", _EDGE, 1.7)
    s.line("M0 -16L0 -80", IRON, 0.9)
    _hilt(s, metal, silk)
    s.cut("M-14 -19Q-6 -14 0 -20Q6 -14 14 -19Q12 -7 0 -7Q-12 -7 -14 -19Z", lit(metal), 1.5)
    jewel(s, 0, -13, 3, silk)


def sabre(s, metal, silk):
    s.cut("M-5 -12Q-4 -44 -12 -66L-7 -68L-14 -88Q12 -76 13 -52Q12 -30 6 -12Z", _EDGE, 1.7)
    s.line("M-1 -18Q3 -46 -3 -68", IRON, 1)
    _hilt(s, metal, silk)
    s.cut(ellipse(0, -11, 11, 4), lit(metal), 1.5)


def spear(s, metal, silk):
    _pole(s, -92, metal)
    s.cut("M-3 -94L-9 -106Q-4 -122 0 -140Q4 -122 9 -106L3 -94Z", _EDGE, 1.6)
    s.line("M0 -98L0 -128", IRON, 0.9)
    _horsehair(s, -92, metal, silk)


def serpent(s, metal, silk):
    _pole(s, -88, metal, HAIR)
    s.cut("M-4 -90Q-13 -99 -5 -107Q1 -113 -6 -121Q-10 -130 -7 -146L0 -135L8 -146Q3 -130 7 -123Q13 -113 6 -105"
          "Q0 -99 5 -90Z", _EDGE, 1.6)
    _horsehair(s, -88, metal, VERMILION)


def glaive(s, metal, silk):
    _pole(s, -76, metal)
    s.cut("M-4 -76L-5 -104L-12 -110L-6 -114L-10 -140Q18 -120 14 -94Q12 -82 5 -76Z", _EDGE, 1.7)
    s.line("M1 -82Q6 -104 -2 -124", IRON, 1)
    _horsehair(s, -74, metal, silk)


def crescent(s, metal, silk):
    _pole(s, -72, metal, dark(JADE))
    s.cut("M-5 -74L-6 -98L-19 -104L-8 -112Q-8 -132 -20 -150C18 -140 32 -100 8 -74Z", _EDGE, 1.8)
    s.fill(brush(8, (1, -78), (18, -98), (-4, -108), (2, -130), belly=0.3), JADE)
    s.line(spiral(9, -112, 5), BRONZE, 1.1)
    _horsehair(s, -66, metal, silk)
    s.cut("M-8 -66L-10 -84L-2 -78L2 -86L6 -78L13 -82L9 -66Z", GILT, 1.4)


def halberd(s, metal, silk):
    _pole(s, -104, metal)
    s.cut("M-3 -108L-7 -118L0 -146L7 -118L3 -108Z", _EDGE, 1.6)
    for _ in s.mirrored():
        s.cord("M0 -104L14 -104M0 -92L14 -92", metal, 2.4, 1.2)
        s.cut("M25 -124C6 -112 6 -84 25 -72C17 -88 17 -108 25 -124Z", _EDGE, 1.6)
    jewel(s, 0, -98, 4, silk)
    _horsehair(s, -80, metal, silk)


def axe(s, metal, silk):
    _pole(s, -84, metal, TIMBER, 24)
    s.cut("M2 -76Q16 -76 22 -94C44 -78 44 -52 22 -38Q16 -56 2 -56Z", _EDGE, 1.8)
    s.line(spiral(20, -66, 7), IRON, 1.2)
    s.cut("M-4 -73L-20 -66L-4 -59Z" + rect(-6, -79, 12, 26, 3), lit(metal), 1.5)


def hammer(s, metal, silk):
    _pole(s, -50, metal, butt=18)
    s.cut("M-5 -86L0 -100L5 -86Z", STEEL, 1.5)
    s.cut(ellipse(0, -66, 25, 22), lit(metal))
    s.line(ellipse(0, -66, 16, 22) + ellipse(0, -66, 6, 22), dark(metal, 0.5), 1.3)
    s.fill(brush(5, (-19, -66), (-18, -80), (-6, -83)), WHITE, 0.6)
    s.cut(ellipse(0, -44, 9, 4), silk, 1.4)


def mace(s, metal, silk):
    _hilt(s, metal, silk)
    for i in range(7):
        s.cut(rect(-8 + i * 0.5, -23 - i * 10, 16 - i, 11, 4), Across(lit(STEEL if i % 2 else IRON)), 1.4)
    s.cut(ellipse(0, -11, 12, 4), lit(metal), 1.5)


def bow(s, metal, silk):
    """Held upright, it shoots to the right."""
    s.line("M-19 -52L-19 52", CREAM, 1.3)
    for stretch in (1, -1):
        with s.at(stretch=stretch):
            s.cord("M0 0C10 -22 -2 -38 -16 -46Q-22 -52 -15 -61", dark(silk, 0.3), 4.5)
            s.line("M3.5 -18L2 -24M-9 -41L-14 -45", metal, 4.5)
    s.cord("M1 -7L1 7", metal, 6)


def arrow(s, silk):
    """Nocked at the origin, pointing right."""
    s.cord("M0 0L62 0", TAN, 1.6, 0.9)
    s.cut("M60 -4.5L74 0L60 4.5Z", STEEL, 1.2)
    s.cut("M-2 -5L10 -5L16 0L10 5L-2 5L3 0Z", silk, 1.1)


def _feather_fan(s, metal, silk, vane):
    s.cord("M0 10L0 -16", TIMBER, 4)
    for turn, length in ((-36, 44), (36, 44), (-24, 53), (24, 53), (-12, 60), (12, 60), (0, 64)):
        s.cut(brush(15, (0, -10), polar(0, -10, length, turn - 90), belly=0.65), vane, 1.2)
    s.cut(rosette(0, -16, 11, 8, 7), lit(metal), 1.3)
    jewel(s, 0, -16, 4, silk)


def feathers(s, metal, silk):
    _feather_fan(s, metal, silk, (IRON, WHITE, WHITE, PARCHMENT))


def raven(s, metal, silk):
    _feather_fan(s, metal, silk, (silk, "#3a3048", HAIR))


def fan(s, metal, silk):
    tassel(s, 0, 10, 18, VERMILION)
    s.cord("M0 10L0 -20", MAROON, 3)
    s.cut(rosette(0, -40, 28, 22, 6), lit(metal), 1.6)
    s.cut(rosette(0, -40, 24, 19, 6), (CREAM, light(silk, 0.6)), 0.8)
    s.line("M-12 -26Q0 -34 10 -52", UMBER, 1.4)
    for x, y, radius in ((-6, -36, 6), (8, -46, 5), (-5, -51, 3.4)):
        blossom(s, x, y, radius, "#e8486c")


def folding(s, metal, silk):
    """An open folding fan, spread above the hand: a broad wedge, unlike the round fan."""
    tassel(s, 0, 8, 18, silk)
    s.cut("M0 6L-40 -44Q0 -78 40 -44Z", lit(silk), 1.6)
    s.cut("M-27 -30Q0 -54 27 -30L40 -44Q0 -78 -40 -44Z", (CREAM, light(silk, 0.7)), 1.2)
    s.line("".join(f"M0 4L{x} {-44 - 12 * (1 - abs(x) / 40) ** 0.5}" for x in range(-32, 33, 8)), dark(silk, 0.4),
           1.1)
    for x, y, radius in ((-14, -50, 4), (10, -54, 4.6)):
        blossom(s, x, y, radius, "#e8486c")
    s.cut(circle(0, 4, 3.5), lit(metal), 1.2)


def scroll(s, metal, silk):
    for i in range(6):
        s.cut(rect(-5 + i * 7, -46 + i % 2, 7, 50, 2), lit(TAN), 1.2)
        s.line(f"M{-1.5 + i * 7} -30L{-1.5 + i * 7} -26M{-1.5 + i * 7} -21L{-1.5 + i * 7} {-16 + i % 3 * 2}",
               INK, 1.4)
    s.line("M-4 -37L36 -37M-4 -5L36 -5", silk, 2)
    s.cut(rect(-9, -50, 12, 58, 5), Across(lit(TIMBER)), 1.5)


def flute(s, metal, silk):
    s.cord("M0 18L0 -66", "#6cc8a0", 5)
    s.fill(dots(((0, y) for y in range(-48, -10, 8)), 1.4), INK)
    s.line("M0 -60L0 -58M0 12L0 14", metal, 5.5)
    tassel(s, 7, -60, 22, VERMILION)


def staff(s, metal, silk):
    _pole(s, -76, metal, TIMBER, 44)
    s.cut(star(0, -94, 25, 16, 8), GILT, 1.4)
    s.cut(circle(0, -94, 13), CREAM, 1.4)
    s.fill("M0 -107C17 -106 17 -82 0 -81C-9 -82 -9 -93 0 -94C9 -95 9 -106 0 -107Z" + circle(0, -100, 2), INK)
    s.cut("M6 -72L17 -70L21 -40L9 -42Z", YELLOW, 1.2)
    s.line("M11 -65L15 -62L11 -57L17 -54L13 -47", LACQUER, 1.3)


def gourd(s, metal, silk):
    s.cord("M0 48Q-4 0 1 -40Q-6 -88 12 -90Q24 -88 20 -76", TIMBER, 4.5)
    s.cut("M17 -74L23 -74L23 -69C33 -66 31 -57 27 -54C44 -44 34 -26 20 -26C6 -26 -4 -44 13 -54C9 -57 7 -66 17 -69Z",
          lit(AMBER), 1.7)
    s.cord("M13 -54L27 -54", VERMILION, 2.4, 1)
    s.cut(brush(9, (4, -84), (-10, -98), (-20, -92)), JADE, 1.2)


KINDS = {kind.__name__: kind
         for kind in (sword, sabre, spear, serpent, glaive, crescent, halberd, axe, hammer, mace,
                                          bow, feathers, raven, fan, folding, scroll, flute, staff, gourd)}
THRUSTING = ("spear", "serpent")
LONG = THRUSTING + ("glaive", "crescent", "halberd")


def held_by(s, who):
    # Oversized, so that a weapon still reads at battle size.
    with s.at(scale=1 if who.weapon in ("bow", "scroll", "feathers", "raven", "fan", "folding") else 1.2):
        KINDS[who.weapon](s, GOLD if who.dress != "tunic" else who.metal, who.accent)
