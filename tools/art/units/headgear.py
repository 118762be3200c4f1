"""Helmets, crowns and coiffures, drawn over a head in the head's own coordinates."""

from paper.geometry import bezier, brush, circle, ellipse, polar, rect, rosette, scallops, spiral, star
from paper.ornament import blossom, dots, jewel, tassel
from paper.palette import *

BLACK_BROCADE = "#34303e"

_DOME = "M-33 -44C-38 -86 28 -90 30 -52Q0 -58 -33 -44Z"
_BAND = "M-33 -48Q0 -63 29 -57L30 -49Q0 -55 -33 -39Z"


def _pompom(s, x, y, radius, colour):
    s.cut(rosette(x, y, radius * 1.2, radius * 0.85, 9), lit(colour), 1.3)


def _tails(s, colour, x=-31, y=-46):
    with s.at(x, y):
        s.cut(brush(10, (0, 0), (-14, -8), (-18, 10), (-34, 4)), dark(colour, 0.15), 1.5)
        s.cut(brush(10, (0, 0), (-12, 6), (-6, 22), (-22, 32)), colour, 1.5)
        s.cut(circle(0, 1, 5), colour, 1.5)


def _neck_guard(s, who):
    s.cut("M-33 -46L-6 -50Q-4 -24 -12 -6Q-28 -2 -44 -10Q-34 -26 -33 -46Z", lit(who.cloth))
    s.line(scallops(-33, -32, 26, 4, 7) + scallops(-36, -22, 28, 4, 7), who.metal, 1.4)
    s.cord("M-13 -8Q-28 -4 -42 -11", who.metal, 3, 1.2)


def _bowl(s, who):
    s.cut(_DOME, lit(who.metal))
    s.line("M-3 -77Q-18 -70 -20 -54M0 -77Q12 -70 13 -59", dark(who.metal, 0.45), 1.2)
    s.fill(brush(4, (3, -74), (18, -72), (23, -60)), WHITE, 0.6)
    s.cut("M-34 -48Q0 -63 29 -58L38 -49Q4 -56 -34 -40Z", lit(dark(who.metal, 0.12)), 1.6)


def helm(s, who):
    s.cut("M-2 -90C-14 -110 -42 -100 -54 -70Q-44 -78 -38 -76L-40 -66Q-26 -88 -2 -82Z", lit(who.accent), 1.6)
    s.line("M-8 -91Q-28 -100 -42 -81", dark(who.accent), 1)
    s.cut("M-6 -76L-4 -90L0 -104L4 -90L5 -76Z", lit(who.metal), 1.5)
    _neck_guard(s, who)
    _bowl(s, who)
    s.cut("M-6 -38C-22 -38 -34 -52 -38 -70Q-28 -64 -24 -64L-26 -74Q-16 -64 -13 -64L-12 -70Q4 -52 -6 -38Z",
          lit(light(who.metal)), 1.5)
    s.line("M-12 -46Q-24 -50 -30 -61M-10 -50L-19 -63", dark(who.metal, 0.45), 1)
    jewel(s, -8, -44, 4.5, who.accent)
    _pompom(s, 27, -65, 6, who.accent)


def cap(s, who):
    s.cut("M-2 -82Q-12 -100 -28 -84Q-14 -88 -6 -76Z", who.cloth, 1.5)
    _neck_guard(s, who)
    _bowl(s, who)
    s.cut(circle(-2, -80, 4), who.metal, 1.4)
    s.fill(dots(((-24, -48), (-10, -52), (4, -55), (18, -55)), 1.3), CREAM)


def horns(s, who):
    s.cut(brush(15, (16, -64), (44, -70), (40, -102), belly=0), lit(TAN), 1.8)
    _neck_guard(s, who)
    _bowl(s, who)
    s.cut(brush(17, (-8, -58), (-44, -64), (-28, -106), belly=0), (CREAM, TAN), 1.8)
    s.cut(rosette(-8, -54, 13, 9, 7), lit(who.metal), 1.5)
    jewel(s, -8, -54, 5, who.accent)


def lion(s, who):
    s.cut("M10 -80Q-8 -104 -24 -90Q-42 -98 -44 -76Q-62 -74 -54 -56Q-68 -44 -54 -32Q-64 -16 -48 -12Q-48 4 -30 -4"
          "Q-14 2 -10 -14L-6 -50Z", (CREAM, light(who.accent, 0.6)))
    s.line("".join(spiral(x, y, 7, 1.2) for x, y in ((-34, -78), (-46, -58), (-44, -34), (-27, -20))),
           dark(who.accent, 0.2), 1.3)
    s.cut("M-30 -42C-38 -84 10 -90 24 -74Q40 -74 40 -62L38 -54Q10 -58 -4 -48Q-12 -32 -30 -42Z",
          lit(who.metal))
    s.cut("M35 -55L32 -46L28 -55ZM22 -55L19 -48L15 -54Z", WHITE, 1.1)
    s.cut(circle(-14, -76, 7), lit(who.metal), 1.5)
    s.fill(ellipse(37, -68, 4, 3) + brush(4, (23, -70), (14, -78), (2, -74)), INK)
    s.line(spiral(-16, -52, 9, 1.5) + "M36 -61Q24 -58 20 -63", dark(who.metal, 0.55), 1.4)
    jewel(s, 12, -67, 4, VERMILION)


def crown(s, who):
    _tails(s, who.accent, -29, -52)
    s.cut(circle(-5, -76, 12), who.hair)
    s.cut("M-21 -65L-24 -88L-13 -82L-5 -100L4 -84L16 -92L15 -66Q-2 -72 -21 -65Z", lit(who.metal), 1.7)
    s.cord("M-36 -73L27 -78", who.metal, 2, 1.2)
    s.line(spiral(-15, -76, 4.5, 1) + spiral(8, -78, 4.5, 1), dark(who.metal, 0.5), 1)
    jewel(s, -4, -79, 5, LACQUER)
    s.cut("M-31 -51Q0 -64 26 -58L27 -53Q0 -59 -31 -45Z", lit(who.metal), 1.3)
    _pompom(s, 24, -64, 5.5, VERMILION)


def beads(s, who):
    s.cut("M-28 -52L-22 -86L16 -88L26 -56Z", lit(BLACK_BROCADE))
    s.cut(_BAND, GILT, 1.5)
    s.line(spiral(-11, -70, 7) + spiral(7, -72, 7, start=180), GOLD, 1.4)
    for x in (-43, -37, -31, 30, 36, 42):
        top = -86 + x * 0.06
        s.line(f"M{x} {top:.0f}L{x} {top + 26:.0f}", INK, 1)
        for i, colour in enumerate((JADE, PALE_GOLD, VERMILION, PALE_GOLD)):
            s.cut(circle(x, top + 8 + i * 6, 2.4), colour, 0.7)
    s.cut("M-47 -95L46 -89L46 -82L-47 -88Z", BLACK_BROCADE, 1.6)
    s.line("M-46 -89L45 -83", GOLD, 2)
    jewel(s, 22, -54, 4)


def hood(s, who):
    s.cut("M-30 -54Q-36 -24 -52 8Q-30 14 -12 0Q-4 -24 -6 -52Z", lit(who.cloth))
    s.line("M-47 4Q-30 8 -15 -2M-26 -36Q-28 -18 -36 -4", GOLD, 1.6)
    s.cut("M-33 -44Q-40 -70 -24 -78Q-26 -98 -4 -94Q10 -92 10 -80Q28 -76 29 -52Z", lit(who.cloth))
    s.line("M-24 -78Q-8 -72 10 -80" + spiral(-14, -66, 6) + spiral(4, -68, 6), GOLD, 1.5)
    s.cut(_BAND, GILT, 1.5)
    s.cut(rosette(22, -60, 11, 7, 6), GILT, 1.4)
    jewel(s, 22, -60, 4, JADE)
    _pompom(s, 20, -79, 7, VERMILION)
    tassel(s, -9, -48, 26)


def scarf(s, who):
    _tails(s, who.accent, -20, -76)
    s.cut(circle(-8, -83, 13), lit(who.accent))
    s.cut("M-33 -42C-38 -82 24 -86 28 -54Q0 -58 -33 -42Z", lit(who.accent))
    s.line("M-8 -73Q-22 -64 -25 -52M-4 -73Q-6 -64 -5 -58M2 -73Q12 -68 15 -59", dark(who.accent), 1.2)
    s.cord("M-19 -73Q-6 -70 4 -77", GOLD, 3, 1.2)
    jewel(s, 22, -59, 4.5, GOLD)


def turban(s, who):
    _tails(s, YELLOW)
    s.cut(circle(-6, -78, 10), who.hair)
    s.cut("M-34 -40C-42 -80 26 -86 30 -51Q0 -56 -34 -40Z", lit(YELLOW))
    s.line("M-33 -50Q-6 -68 24 -66M-26 -64Q0 -58 28 -57", dark(YELLOW, 0.4), 1.3)
    jewel(s, 22, -59, 3.5)


def band(s, who):
    _tails(s, who.accent)
    s.cut(ellipse(-6, -79, 11, 12), who.hair)
    s.cut(rect(-16, -73, 20, 6, 2), GILT, 1.3)
    s.cut(_BAND, lit(who.accent), 1.6)
    s.fill(dots(((-20, -48), (-6, -53), (8, -55), (21, -54)), 1.7), CREAM)


def bells(s, who):
    s.cut("M27 -55L36 -72L21 -69L22 -90L8 -76L-2 -97L-9 -77L-28 -90L-25 -70L-47 -70L-32 -50Z", lit(who.hair))
    s.cut(brush(12, (-16, -54), (-30, -90), (-58, -98)), (CREAM, JADE), 1.4)
    _tails(s, who.cloth)
    s.cut(_BAND, lit(who.cloth), 1.6)
    for x, y in ((-22, -42), (-10, -47)):
        s.cut(circle(x, y, 5.5), GILT, 1.3)
        s.line(f"M{x} {y + 1}L{x} {y + 5}", INK, 1.4)


def quills(s, who):
    for turn, colour in zip(range(-165, -50, 19), (VERMILION, YELLOW, JADE) * 3):
        s.cut(brush(15, (-2, -52), polar(-2, -52, 58, turn), belly=0.65), lit(colour), 1.4)
    s.cut("M-33 -52Q0 -69 29 -62L30 -49Q0 -55 -33 -39Z", GILT, 1.6)
    for x, y in ((-20, -50), (0, -57), (20, -56)):
        jewel(s, x, y, 3.6, JADE)
    s.cord(circle(-9, -12, 6), GOLD, 2, 1)


def straw(s, who):
    s.line("M-4 -50Q-2 -10 12 2", dark(who.cloth), 1.4)
    s.cut("M-50 -44Q-22 -62 -4 -88Q16 -66 48 -56Q0 -46 -50 -44Z", lit(TAN))
    s.line("M-4 -86L-28 -47M-4 -86L-4 -50M-4 -86L22 -53", UMBER, 1)
    s.cut("M-22 -67L-4 -91L15 -71Q-2 -64 -22 -67Z", lit(who.cloth), 1.5)


def scholar(s, who):
    for x in (0, 8):
        s.cut(brush(8, (-28 + x, -60), (-52 + x, -40), (-30 + x, -10), (-54 + x, 18)), who.accent, 1.4)
    s.cut("M-31 -48Q-42 -76 -30 -90Q-10 -104 14 -98Q30 -92 26 -76L27 -54Z", lit(who.accent))
    s.line("M-22 -54Q-32 -80 -22 -92M-10 -57Q-18 -82 -10 -97M2 -58Q-4 -84 3 -98M14 -58Q10 -84 15 -96",
           light(who.accent, 0.55), 1.4)
    s.cut(_BAND, lit(CREAM), 1.5)
    jewel(s, 21, -55, 4.5, JADE)


def official(s, who):
    s.cut(brush(15, (-24, -62), (-44, -60), (-62, -72), belly=0.75), lit(BLACK_BROCADE), 1.5)
    s.cut("M-31 -46L-31 -86Q-28 -98 -12 -96L18 -102L8 -74Q26 -72 28 -53Z", lit(BLACK_BROCADE))
    s.line("M-24 -58L-24 -86Q-22 -91 -12 -90L10 -95L2 -72M-14 -60L-13 -83L1 -86", who.accent, 1.6)
    s.cut(_BAND, lit(who.cloth), 1.5)
    s.cut(rect(15, -64, 11, 13, 3), GILT, 1.3)


def _hairpin(s, who, x, y):
    s.cord(f"M{x + 26} {y + 8}L{x} {y}", who.metal, 1.8, 1)
    s.line(f"M{x} {y}L{x} {y + 22}", who.metal, 1)
    for drop in (0, 10, 17, 24):
        s.cut(circle(x, y + drop, 2.6), who.accent, 0.8)


def _flower(s, x, y, radius, colour):
    s.cut(rosette(x, y, radius * 1.45, radius * 0.5, 5, -54), colour, 1.2)
    blossom(s, x, y, radius * 0.6, light(colour, 0.6))


def loops(s, who):
    for x, y, turn in ((-18, -82, -28), (4, -86, 10)):
        with s.at(x, y, turn=turn):
            s.cord(ellipse(0, 0, 8, 13), who.hair, 7, 1.2)
    _hairpin(s, who, -46, -68)
    s.cord("M-22 -66Q-4 -76 14 -70", who.metal, 3.5, 1.2)
    _flower(s, -12, -56, 9, who.accent)
    _flower(s, 16, -66, 5.5, ROSE)


def buns(s, who):
    _tails(s, who.accent, -32, -58)
    for x, y in ((10, -74), (-22, -68)):
        s.cut(circle(x, y, 14), (mix(who.hair, IRON, 0.4), who.hair))
        s.line(spiral(x, y, 10, 1.2), IRON, 1)
    _flower(s, -12, -55, 9, ROSE)
    _flower(s, 20, -62, 6, CREAM)


def ponytail(s, who):
    s.cut("M-14 -70C-24 -106 -62 -92 -58 -56Q-56 -30 -68 -14Q-36 -24 -40 -56Q-38 -74 -24 -62Z", lit(who.hair))
    s.line("M-24 -80Q-52 -88 -50 -46", light(who.hair), 1)
    s.cut(circle(-19, -69, 7), GILT, 1.4)
    s.cut("M-30 -52Q0 -66 26 -60L27 -54Q0 -60 -31 -46Z", lit(who.cloth), 1.3)
    s.cut(star(21, -62, 10, 5, 4), GILT, 1.2)
    _flower(s, -12, -54, 7, CREAM)


def phoenix(s, who):
    s.cut("M-26 -60C-44 -92 -10 -104 4 -90Q18 -80 8 -66Z", (mix(who.hair, IRON, 0.4), who.hair))
    _hairpin(s, who, -48, -72)
    for turn in (-160, -130, -100, -70):
        s.cut(brush(8, (8, -64), polar(8, -64, 32, turn), belly=0.7), lit(who.metal), 1.1)
        s.fill(circle(*polar(8, -64, 23, turn), 2), who.cloth)
    s.cut("M0 -62Q14 -74 20 -72Q18 -84 27 -82L35 -77L28 -76Q30 -56 0 -62Z", lit(who.metal), 1.2)
    _flower(s, -14, -54, 7, who.accent)


def plumes(s):
    """Two pheasant tail feathers, rooted at the origin."""
    for spine in (((0, 0), (8, -70), (-70, -84), (-96, -14)), ((4, 0), (30, -74), (-34, -104), (-72, -58))):
        s.cut(brush(8, *spine, belly=0.3), ("#f8d890", AMBER, VERMILION), 1.3)
        s.fill(dots((bezier(spine, t / 12) for t in range(2, 11)), 1.9), MAROON)


KINDS = {kind.__name__: kind
         for kind in (helm, cap, horns, lion, crown, beads, hood, scarf, turban, band, bells,
                                          quills, straw, scholar, official, loops, buns, ponytail, phoenix)}
