"""Marks of the level screens and of the battle."""

from paper.architecture import gate, roof, storey, wall
from paper.geometry import circle, ellipse, notched, rect, rosette, star
from paper.lettering import hanzi
from paper.ornament import cloud, flame, inscribe, jewel, medallion, seal
from paper.palette import *
from paper.svg import Across, fit

from . import symbols as sym
from .emblems import badge

# Easiest first: the chapter's town, the title plaque, and their colour.
DIFFICULTIES = (("wz03", "pt_top", "#2f8a70"), ("wz02", "kn_top", "#c8761c"), ("wz01", "em_top", "#8c1c2c"))
FIGHT_MODES = {"进攻模式": (sym.sword, LACQUER), "防守模式": (sym.shield, JADE),
               "对攻模式": (sym.crossed_swords, VIOLET), "突袭模式": (sym.horse, "#b87420")}


def town(s, colour):
    """A gate tower 200 wide, standing on the origin."""
    storey(s, 0, -62, 96, 46, 3)
    roof(s, 0, -102, 168, 44, colour, pen=2.6)
    wall(s, 0, 0, 190, 58, light(STONE, 0.2), 2.6)
    gate(s, 0, 0, 40, 42)


def draw(folder):
    for family in (_difficulties, _sections, _battle, _results):
        family(folder)


def _difficulties(folder):
    folder.describe("A chapter's town on normal, hard and nightmare.")
    for name, _, colour in DIFFICULTIES:
        s = folder.sprite(name, 120, 104)
        s.fill(ellipse(60, 95, 58, 8), INK, 0.25)
        fit(s, lambda on: town(on, colour), 6, 2, 108, 96)
    folder.describe("Difficulty plaques, with one to three flames; cream text fits on the right.")
    for rank, (_, name, colour) in enumerate(DIFFICULTIES):
        s = folder.sprite(name, 220, 56)
        s.cut(notched(2, 5, 216, 46, 9), GILT)
        s.cut(notched(6, 9, 208, 38, 8), lit(colour), 1.2)
        for i in range(rank + 1):
            flame(s, 42 + (i - rank / 2) * 18, 29, 0.42)
    folder.describe("Seal of a perfect chapter.")
    s = folder.sprite("wm", 64, 64)
    s.cut(rosette(32, 32, 34, 26, 12), GILT, 1.5)
    s.cut(circle(32, 32, 22), lit(LACQUER), 1.2)
    s.cut(star(32, 33, 17, 8), GILT, 1.2)


def _sections(folder):
    folder.describe("Fight modes: attack, defend, duel, raid; the mark of a boss.")
    for name, look in FIGHT_MODES.items():
        badge(folder, name, 72, *look)
    with folder.sprite("boss_mark", 56, 56).at(28, 30, 0.74) as s:
        sym.mask(s)
    folder.describe("Outline of the chosen section, in story and in free mode.")
    for name, colour in (("gsgk_bg_press", "#ffc83c"), ("zygk_bg_press", "#6ce0c0")):
        s = folder.sprite(name, 96, 96, 28)
        for width, opacity in ((12, 0.2), (8, 0.35), (4, 1)):
            s.line(notched(6, 6, 84, 84, 9), colour, width, opacity)


def _battle(folder):
    folder.describe("Countdown to a boss, and to soldiers.")
    badge(folder, "boss倒计时", 64, sym.mask, NIGHT)
    badge(folder, "小兵倒计时", 64, sym.helmet, MAROON)
    folder.describe("Energy: the gem behind a card's cost (cream number); the battle's clock.")
    s = folder.sprite("energy", 44, 44)
    medallion(s, 22, 22, 20.5, "#2c84d0")
    s.fill(ellipse(22, 12, 10, 4), WHITE, 0.35)
    s = folder.sprite("hourglass", 36, 44)
    s.cut("M8 6L28 6Q28 17 20 22Q28 27 28 38L8 38Q8 27 16 22Q8 17 8 6Z", (WHITE, STEEL), 1.6)
    s.fill("M12 13L24 13L18 21ZM10 37Q18 24 26 37Z", AMBER)
    s.cut(rect(4, 2, 28, 5, 2) + rect(4, 37, 28, 5, 2), GILT, 1.4)
    folder.describe("Laid over a whole lane (1175 by 150): where a card may drop, and where a tactic will strike.")
    for name, colour in (("lane_guide", "#d8ffc0"), ("lane_warning", "#ff3820")):
        s = folder.sprite(name, 1175, 150)
        s.fill(rect(2, 5, 1171, 140, 18), Across((fade(colour, 0.42), fade(colour, 0.2))))
        s.line(rect(2, 5, 1171, 140, 18), colour, 2.5, 0.9)
        s.fill("".join(f"M{x} 50L{x + 18} 50L{x + 42} 75L{x + 18} 100L{x} 100L{x + 24} 75Z"
                       for x in range(180, 1050, 130)),
               light(colour, 0.5), 0.55)
    folder.describe("Shadow under a unit.")
    folder.sprite("unit_shadow", 160, 48).glow(80, 24, 80, INK, 0.7, 0.3)


def _results(folder):
    folder.describe("Crests of victory, of defeat and of the call to battle; a stamp for what is taken or sold.")
    for name, glyph, colour in (("crest_victory", "胜", LACQUER), ("crest_defeat", "败", IRON),
                                ("crest_battle", "战", MAROON)):
        s = folder.sprite(name, 400, 220)
        for _ in s.mirrored(200):
            with s.at(40, 150, 1.25, 38):
                s.cord("M0 0L0 -126", TIMBER, 3)
                s.cut("M2 -122Q40 -120 74 -100L56 -94L62 -80L40 -78L42 -62L2 -64Z", lit(colour))
            cloud(s, 104, 170, 1.3, GILT, dark(BRONZE, 0.5))
        s.cut(rosette(200, 112, 104, 86, 16), GILT, 2.5)
        medallion(s, 200, 112, 80, colour)
        inscribe(s, hanzi(glyph, 200, 112, 106), (WHITE, PALE_GOLD, GOLD), INK, 7)
        jewel(s, 200, 196, 9, JADE)
        if name == "crest_defeat":
            s.drain_colour()
    with folder.sprite("stamp", 72, 72).at(36, 36, turn=-12) as s:
        seal(s, 0, 0, 56, "讫")
