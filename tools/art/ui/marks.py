"""Stars, locks, lights, the tutorial's hand and reward chests."""

from paper.geometry import arc, circle, ellipse, polar, polygon, rect, rosette, star
from paper.ornament import dots, jewel, ring_of, sparkle
from paper.palette import *
from paper.svg import Outward

CHESTS = {"宝箱01": (TIMBER, STEEL), "宝箱02": (JADE, GOLD), "宝箱03": (LACQUER, GOLD),
          "blueBox": (AZURE, STEEL), "purpleBox": (VIOLET, GOLD), "goldBox": (AMBER, PALE_GOLD)}


def draw(folder):
    for family in (_stars, _badges, _lights, _hand, _chests):
        family(folder)


def _stars(folder):
    folder.describe("Stars, earned and not.")
    for suffix, size in (("", 40), ("_big", 120)):
        for name, paint, facet in (("star", ("#fff3b0", "#ffc838", AMBER), "#b85c10"),
                                   ("star_empty", ("#6d5c50", "#463830"), INK)):
            s = folder.sprite(name + suffix, size, size)
            with s.at(size / 2, size * 0.54, size / 40):
                s.cut(star(0, 0, 19, 10), paint, 1.8 if size < 100 else 1.2)
                s.fill("".join(polygon((0, 0), polar(0, 0, 18, a), polar(0, 0, 9.5, a + 36))
                               for a in range(-90, 270, 72)), facet, 0.3)


def _badges(folder):
    folder.describe("Locked; something waits here; done; can be raised; a source that is open or locked.")
    s = folder.sprite("lock", 48, 56)
    s.cord("M14 28L14 17C14 2 34 2 34 17L34 28", STEEL, 4.5)
    s.cut(rect(5, 24, 38, 29, 7), GILT)
    s.fill(circle(24, 35, 4.5) + "M22 37L26 37L28 47L20 47Z", INK)
    s = folder.sprite("red_dot", 24, 24)
    s.cut(circle(12, 12, 10), ("#ff6a48", "#d01c14"), 2, CREAM)
    s.fill(ellipse(10, 8, 4, 2.4), WHITE, 0.6)
    s = folder.sprite("check_mark", 56, 56)
    s.cut("M4 30L13 23L23 34Q34 14 49 5L53 11Q36 27 25 51Q16 39 4 30Z", lit("#54bc58"))
    folder.sprite("up_mark", 28, 32).cut("M14 2L26 16L19 16L19 30L9 30L9 16L2 16Z", lit("#54bc58"))
    s = folder.sprite("p1", 40, 40)
    s.cut(circle(20, 20, 17), lit(JADE))
    s.line("M17 11L26 20L17 29", CREAM, 4)
    s = folder.sprite("p2", 40, 40)
    s.cut(circle(20, 20, 17), lit("#7a7168"))
    s.line("M15 19L15 15C15 8 25 8 25 15L25 19", CREAM, 2.6)
    s.fill(rect(12, 18, 16, 12, 2), CREAM)


def _lights(folder):
    folder.describe("White lights to tint: a soft glow, a sunburst to turn behind rewards, a ring, a glint, a disc.")
    folder.sprite("glow", 128, 128).glow(64, 64, 64, WHITE)
    folder.sprite("rays", 320, 320).fill(
        "".join(polygon((160, 160), polar(160, 160, 160, a - 7), polar(160, 160, 160, a + 7))
                for a in range(0, 360, 30)), Outward((WHITE, fade(WHITE, 0.5), fade(WHITE, 0))))
    s = folder.sprite("ring", 128, 128)
    for width, opacity in ((16, 0.15), (10, 0.3), (4, 1)):
        s.line(circle(64, 64, 55), WHITE, width, opacity)
    sparkle(folder.sprite("sparkle", 32, 32), 16, 16, 16)
    folder.sprite("disc", 64, 64).fill(circle(32, 32, 31), WHITE)
    folder.describe("Busy mark on a dark disc of its own, so that it reads over pale scenery: turn it clockwise.")
    s = folder.sprite("spinner", 72, 72)
    s.fill(circle(36, 36, 35), INK, 0.55)
    s.line(arc(36, 36, 27, 0, 360), INK, 15, 0.35)
    for i, (x, y) in enumerate(ring_of(36, 36, 27, 10)):
        s.fill(circle(x, y, 2.5 + i * 0.4), PALE_GOLD, 0.25 + i / 12)


def _hand(folder):
    folder.describe("The tutorial's hand; its fingertip is at (20, 6) from the top left.")
    s = folder.sprite("hand", 96, 104)
    with s.at(20, 6, turn=-24):
        s.cut("M-7 7C-7 -2 7 -2 7 7L7 28C10 22 18 24 19 31C23 26 30 29 30 36C35 32 41 36 40 44Q41 62 32 73"
              "L2 73Q-10 62 -21 46C-25 38 -16 34 -7 47Z", (CREAM, "#f3c99a"), 2.5)
        s.line("M7 28L7 41M19 31L19 42M30 36L30 44", INK, 1.6)
        s.cut("M-3 70L37 70L41 90L-7 90Z", lit(LACQUER), 2.5)
        s.cut(rect(-4, 68, 42, 8, 3), GILT)


def chest(s, body, metal, is_open):
    """A banded chest in a 96 square."""
    if is_open:
        s.cut("M14 50L20 16Q48 8 76 16L82 50Z", lit(body))
        s.cut("M22 48L26 23Q48 17 70 23L74 48Z", dark(body, 0.6), 1.5, metal)
        s.cut("M10 55L17 45L79 45L86 55Z", INK)
    s.cut("M10 54L86 54L82 86L14 86Z", lit(dark(body, 0.12)))
    if not is_open:
        s.cut("M8 55Q6 24 28 22L68 22Q90 24 88 55Z", lit(body))
        s.fill("M18 34Q21 27 30 27L66 27Q75 27 78 34Z", WHITE, 0.25)
    for _ in s.mirrored(48):
        s.cut("M20 54L29 54L28 86L19 86Z" + ("" if is_open else "M20 54Q21 32 15 22L24 22Q31 32 29 54Z"),
              lit(metal), 1.5)
        s.cut(rect(24, 82, 13, 8, 2), lit(metal), 1.5)
        s.fill(dots(((24.5, 66), (24, 76)), 1.4), INK)
    s.cut(rect(7, 51, 82, 7, 3), lit(metal), 1.6)
    s.cut(rosette(48, 60, 14, 9, 6), lit(metal), 1.6)
    jewel(s, 48, 60, 4.5, INK if is_open else VERMILION)


def _chests(folder):
    folder.describe("Reward chests, shut and emptied.")
    for name, (body, metal) in CHESTS.items():
        for suffix in ("", "Open" if name.isascii() else "-打开"):
            s = folder.sprite(name + suffix, 96, 96)
            s.fill(ellipse(48, 88, 44, 6), BLACK, 0.25)
            chest(s, body, metal, bool(suffix))
    folder.alias("chest_closed", "宝箱03")
    folder.alias("chest_open", "宝箱03-打开")
