"""Small pictures that emblems share. Each is drawn about the origin and reaches about 34 from it."""

from paper.geometry import arc, brush, circle, ellipse, polar, polyline, rect, rosette, spiral, star
from paper.ornament import blossom, cloud, dots, flame, jewel, ring_of, sparkle
from paper.palette import *
from paper.svg import fit
from units import horses, weapons

_SHIELD = "M0 -32Q14 -24 28 -25Q30 16 0 34Q-30 16 -28 -25Q-14 -24 0 -32Z"
_HEART = "M0 30C-46 2 -28 -40 0 -16C28 -40 46 2 0 30Z"


def weapon(s, kind, turn=45, reach=33):
    fit(s, lambda on: weapons.KINDS[kind](on, GOLD, VERMILION), -reach, -reach, 2 * reach, 2 * reach, turn)


def sword(s):
    with s.at(turn=45):
        s.cut("M-7 14L-7 -30L0 -43L7 -30L7 14Z", BLADE)
        s.line("M0 10L0 -30", IRON, 1.2)
        s.cord("M0 18L0 33", MAROON, 6)
        s.cut(rect(-16, 12, 32, 8, 4) + circle(0, 36, 5), GILT)


def crossed_swords(s):
    for _ in s.mirrored():
        sword(s)


def shield(s, colour=AZURE):
    s.cut(_SHIELD, GILT)
    with s.at(scale=0.76):
        s.cut(_SHIELD, lit(colour), 1.6)
    s.cut(rosette(0, -2, 13, 8, 6), GILT, 1.4)


def heart(s, colour="#e8382c"):
    s.cut(_HEART, lit(colour))
    s.fill(brush(6, (-22, -4), (-22, -17), (-10, -16)), WHITE, 0.7)


def boot(s):
    s.line("M-34 -10L-22 -10M-36 2L-22 2M-32 14L-22 14", CREAM, 3)
    s.cut("M-14 -28L12 -28L10 6Q22 12 31 6Q35 22 24 26L-14 26Q-10 0 -14 -28Z", lit(TIMBER))
    s.cut(rect(-17, -31, 32, 11, 3), GILT)
    s.cord("M-12 25L23 25", CREAM, 3)


def target(s):
    for radius, colour in ((30, VERMILION), (21, CREAM), (12, VERMILION), (4, GOLD)):
        s.cut(circle(0, 0, radius), colour, 1.8)


def burst(s):
    s.cut(star(0, 0, 36, 17, 9), (AMBER, VERMILION))
    s.fill(star(0, 0, 21, 10, 9), PALE_GOLD)


def bolt(s):
    s.cut("M8 -36L-22 6L-3 6L-10 37L23 -10L4 -10L16 -36Z", (WHITE, YELLOW, AMBER))


def arrow(s):
    with s.at(turn=-45):
        s.cord("M-36 0L22 0", TAN, 3.5)
        s.cut("M16 -11L42 0L16 11L21 0Z", BLADE)
        s.cut("M-40 -10L-24 -10L-14 0L-24 10L-40 10L-32 0Z", lit(VERMILION))


def volley(s):
    for x, y in ((-15, -11), (11, 15), (2, -2)):
        with s.at(x, y, 0.74):
            arrow(s)


def bow(s):
    with s.at(turn=-45):
        s.line("M-10 -34L-10 34", CREAM, 2)
        s.cord("M-14 -38Q-8 -32 0 -28C22 -16 12 -4 12 0C12 4 22 16 0 28Q-8 32 -14 38", GOLD, 5)
    with s.at(3, -3, 0.8):
        arrow(s)


def horse(s, coat=CREAM):
    fit(s, lambda on: horses.head(on, coat, VERMILION), -33, -35, 66, 70)


def wheel(s, paint=GILT):
    s.cut(rosette(0, 0, 39, 24, 8), paint)
    s.cut(circle(0, 0, 16), BRONZE, 1.5)
    s.cut(rect(-6, -6, 12, 12), INK)


def scroll(s, colour=LACQUER):
    s.cut(rect(-26, -22, 52, 44), (CREAM, TAN))
    s.line("M-13 -12L-13 12M-4 -12L-4 4M5 -12L5 10M13 -12L13 0", INK, 2.2)
    for _ in s.mirrored():
        s.cord("M27 -31L27 31", GOLD, 4)
        s.cut(rect(20, -26, 14, 52, 4), lit(colour))


def fire(s):
    flame(s, 0, 4)


def frost(s):
    s.cord("".join(polyline((0, 0), polar(0, 0, 32, a))
                   + polyline(polar(0, 0, 27, a - 22), polar(0, 0, 17, a), polar(0, 0, 27, a + 22))
                   for a in range(30, 390, 60)), "#dcf4ff", 3.6)


def poison(s):
    s.cut("M0 -35C10 -16 26 -6 26 11C26 40 -26 40 -26 11C-26 -6 -10 -16 0 -35Z", lit("#88d040"))
    s.fill(ellipse(-9, 8, 6, 7) + ellipse(9, 8, 6, 7) + "M0 15L3 22L-3 22Z", INK)


def lotus(s):
    for turn in (-72, 72, -38, 38, 0):
        with s.at(0, 22, turn=turn):
            s.cut(f"M0 0C-20 -14 -12 -34 0 {-52 + abs(turn) // 5}C12 -34 20 -14 0 0Z", (WHITE, ROSE), 1.8)
    s.cut(ellipse(0, 24, 20, 6), lit(JADE), 1.8)


def slash(s):
    for shift in (-13, 0, 13):
        s.cut(brush(12, (24 + shift, -28 + shift * 0.6), (8 + shift, 6), (-26 + shift, 24 + shift * 0.6)),
              (WHITE, PALE_GOLD), 1.5)


def sweep(s):
    s.cut("M-30 -18C0 -50 48 -18 30 16Q14 40 -22 28C22 26 30 -28 -30 -18Z", (WHITE, PALE_GOLD))
    s.line(arc(-4, 2, 16, -110, 80), CREAM, 2.6)


def thrust(s):
    with s.at(turn=45):
        s.line("M-17 -8L-17 22M17 -8L17 22", CREAM, 2.6)
        s.cord("M0 0L0 38", MAROON, 5)
        s.cut("M-4 2L-11 -12L0 -44L11 -12L4 2Z", BLADE)
        s.cut("M-4 2Q-12 10 -10 22L0 16L10 22Q12 10 4 2Z", VERMILION, 1.6)


def roar(s):
    s.cut("M-32 20Q-12 10 -4 -20Q16 -14 12 12Q-8 30 -32 20Z", (CREAM, TAN))
    s.cut("M-4 -20Q20 -22 12 12Q-4 2 -4 -20Z", MAROON)
    s.cord(arc(6, -6, 19, -70, 20) + arc(6, -6, 28, -65, 15), PALE_GOLD, 2.6, 1.2)


def stun(s):
    s.cord(spiral(0, 2, 26, 2), CREAM, 3.4, 1.3)
    for x, y in ring_of(0, 0, 25, 3, -60):
        s.cut(star(x, y, 11, 5.5), YELLOW, 1.6)


def sleep(s):
    s.cut("M4 -30C-40 -28 -40 32 4 30Q20 28 27 14C-8 24 -20 -14 4 -30Z", GILT)
    sparkle(s, 16, -10, 12)


def charm(s):
    heart(s, "#f478b0")
    blossom(s, 12, 2, 11, CREAM)


def banner(s, colour=VERMILION):
    s.cut("M-18 -28Q6 -34 33 -18L20 -12L27 -2L10 0L12 12L-18 10Z", lit(colour))
    s.fill(circle(-2, -11, 7), PALE_GOLD)
    s.cord("M-20 -33L-20 33", GOLD, 4)


def aura(s):
    s.cut(star(0, 0, 36, 22, 12), GILT, 1.6)
    s.cut(circle(0, 0, 18), (WHITE, PALE_GOLD), 1.6)
    s.cord("M-8 4L0 -6L8 4", VERMILION, 4, 1)


def rage(s):
    flame(s, 0, 4, 1.05, (MAROON, VERMILION, VERMILION))
    for _ in s.mirrored():
        s.cut("M3 14L18 3Q18 18 3 14Z", PALE_GOLD, 1.4)


def stone(s):
    s.line("M-32 -16L-20 -6M-20 -30L-8 -18", CREAM, 3)
    s.cut("M-20 6L-10 -16L14 -20L30 -2L24 22L0 30L-16 22Z", lit(STONE))
    s.line("M-10 -16L2 2L30 -2M2 2L0 30", dark(STONE, 0.5), 1.4)


def curse(s):
    s.cut("M-35 0Q0 -38 35 0Q0 38 -35 0Z", CREAM)
    jewel(s, 0, 0, 16, VIOLET)
    s.fill(ellipse(0, 0, 3.5, 12), INK)


def wind(s):
    cloud(s, -6, 4, 0.72, WHITE, INK)
    s.line("M-26 22L14 22M-4 -22L26 -22", CREAM, 3)


def drum(s):
    s.cord("M-26 -34L-4 -16M26 -34L4 -16", TAN, 3.5)
    s.cut("M-28 -10Q-38 8 -27 26Q0 38 27 26Q38 8 28 -10Z", lit(LACQUER))
    s.cut(ellipse(0, -10, 28, 10), (CREAM, TAN))
    s.fill(dots(((x, y + 5 - x * x / 110) for x in range(-24, 25, 8) for y in (0, 22)), 1.7), PALE_GOLD)
    s.cord(circle(0, 16, 5), GOLD, 2, 1)


def mask(s):
    """A demon's face, the sign of a boss."""
    for _ in s.mirrored():
        s.cut(brush(14, (12, -12), (34, -16), (27, -38), belly=0), (CREAM, TAN))
    s.cut("M-25 -12Q0 -34 25 -12Q30 20 0 34Q-30 20 -25 -12Z", lit(VERMILION))
    s.fill("M-14 14Q0 9 14 14Q0 32 -14 14Z", INK)
    for _ in s.mirrored():
        s.cut("M3 2L20 -9Q20 6 3 2Z", PALE_GOLD, 1.6)
        s.fill("M5 12L12 13L9 22Z", WHITE)


def helmet(s, metal=STEEL, silk=VERMILION):
    s.cut("M0 -24Q8 -42 26 -32Q14 -30 6 -20Z", silk, 1.6)
    s.cut("M-24 0L-33 28Q-20 34 -12 26L-12 4L12 4L12 26Q20 34 33 28L24 0Z", lit(dark(silk, 0.15)))
    s.cut("M-25 2C-28 -32 28 -32 25 2Z", lit(metal))
    s.cut("M-28 -3Q0 -8 28 -3L28 6Q8 2 0 10Q-8 2 -28 6Z", GILT, 1.6)
    jewel(s, 0, -5, 5, silk)
