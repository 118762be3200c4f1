"""The home town by day and by night, the scene behind the login, and the logo."""

import random
from dataclasses import dataclass

from paper import landscape as land
from paper.architecture import gate, lantern, roof, standard, storey, wall
from paper.geometry import brush, circle, ellipse, polygon, rect
from paper.lettering import letters
from paper.ornament import cloud, dots, seal
from paper.palette import *
from paper.svg import Across
from units import cast, figures


@dataclass(frozen=True)
class Light:
    sky: tuple
    sun: str
    water: tuple
    shade: str  # every colour of the town is drawn this way...
    depth: float  # ...by this much
    night: bool

    def on(self, colour):
        return mix(colour, self.shade, self.depth)


DAY = Light(("#8cc4cc", "#dce8d0", "#fcecc0"), "#e8583a", ("#c8e0cc", "#6cb0b0", "#3a8090"), CREAM, 0.06,
            False)
NIGHT_LIGHT = Light(("#0e1430", "#27356a", "#5c5488"), "#fcf0c0", ("#48487c", "#222c58", "#101834"),
                    "#1c2454", 0.58, True)
_SHORE = 520


def _pagoda(s, sky, x, y, scale, window):
    with s.at(x, y, scale):
        for level in range(5):
            storey(s, 0, -level * 54, 104 - level * 14, 46, 3, window, sky.on(LACQUER))
        for level in range(5):
            roof(s, 0, -42 - level * 54, 176 - level * 19, 20 + level // 4 * 20, sky.on("#3c7c78"),
                 0.5 - level // 4 * 0.35, sky.on(GOLD))


def _palace(s, sky, window):
    tiles, post, trim = sky.on("#2f8078"), sky.on(LACQUER), sky.on(GOLD)
    for x in (-290, 290):
        storey(s, x, -84, 110, 56, 3, window, post)
        roof(s, x, -134, 190, 46, tiles, 0.45, trim)
    storey(s, 0, -200, 190, 56, 5, window, post)
    roof(s, 0, -250, 320, 62, tiles, 0.52, trim)
    storey(s, 0, -106, 280, 76, 7, window, post)
    roof(s, 0, -174, 400, 36, tiles, 0.54, trim)
    for x in (-204, 172):
        standard(s, x, -80, 0.5, sky.on(VERMILION), height=190)
    wall(s, 0, 0, 780, 76, sky.on("#c0b49c"))
    wall(s, 0, 0, 340, 102, sky.on("#ccc0a8"))
    gate(s, 0, 0, 76, 80, post)
    for x, y in ((-168, -176), (168, -176), (-72, -84), (72, -84), (-362, -138), (362, -138)):
        lantern(s, x, y, 0.85, sky.night)


def _lake(s, rng, sky):
    s.fill(rect(0, _SHORE, 1280, 200), sky.water)
    s.glow(640, _SHORE + 30, 400, AMBER if sky.night else "#2c6468", 0.35, 0.22)
    s.fill("".join(brush(3, (x, y), (x + rng.randint(40, 130), y))
                   for x, y in ((rng.randint(-40, 1240), rng.randint(_SHORE + 14, 716)) for _ in range(54))),
           PALE_GOLD if sky.night else WHITE, 0.4)
    s.fill(f"M120 {_SHORE + 6}Q260 {_SHORE - 22} 640 {_SHORE - 18}Q1020 {_SHORE - 22} 1160 {_SHORE + 6}"
           f"Q640 {_SHORE + 26} 120 {_SHORE + 6}Z", lit(sky.on("#7ca464")))
    stone = sky.on("#dcd0b8")
    s.cut(polygon((602, _SHORE), (678, _SHORE), (790, 724), (490, 724)), (stone, dark(stone, 0.15)), 1.5,
          dark(stone, 0.6))
    for step in range(1, 8):
        depth = (step / 7) ** 1.6
        reach, y = 38 + 112 * depth, _SHORE + 204 * depth
        s.line(f"M{640 - reach:.0f} {y:.0f}L{640 + reach:.0f} {y:.0f}", dark(stone, 0.4), 1, 0.6)
    for _ in s.mirrored(640):
        s.cord(f"M38 {_SHORE - 12}L150 686", sky.on(LACQUER), 4, 1)
        for depth in (0, 0.14, 0.33, 0.6, 0.95):
            with s.at(38 + 112 * depth, _SHORE + 204 * depth, 0.45 + depth * 0.85):
                s.cut(rect(-4, -36, 8, 38, 2), lit(sky.on(LACQUER)), 1.3)
                s.cut(circle(0, -39, 5), sky.on(GOLD), 1.2)


def _banks(s, rng, sky):
    for x, y in ((330, 640), (392, 676), (290, 690), (900, 660), (968, 628), (960, 700)):
        s.cut(ellipse(x, y, 26, 8), lit(sky.on("#58a068")), 1, sky.on("#2c5c44"))
        if sky.night:
            s.glow(x, y - 10, 30, AMBER, 0.9)
        s.fill("".join(brush(8, (x, y - 2), (x + lean, y - 20 + abs(lean) / 2))
                       for lean in (-13, -6, 0, 6, 13)),
               PALE_GOLD if sky.night else "#f8b8c4")
    for flip in s.mirrored(640):
        s.fill("M380 724Q440 650 540 640Q600 610 644 616L644 724Z", lit(sky.on("#4c7c50")))
        land.blossom_tree(s, rng, 590, 660, 2.3 if flip else 1.9, sky.on("#f8a0b4"), sky.on("#4a2c28"), True)
        for x, y, scale in ((470, 722, 1.5), (620, 706, 1.9)):
            land.rock(s, x, y, scale, sky.on("#8c9488"))


def home(s, sky):
    rng, haze = random.Random(11), sky.sky[-1]
    s.fill(rect(0, 0, 1280, _SHORE + 2), sky.sky)
    if sky.night:
        for radius in (0.9, 1.6):
            s.fill(dots(((rng.randint(0, 1280), rng.randint(0, 300)) for _ in range(45)), radius), CREAM, 0.8)
    land.sun(s, 900, 165, 60, sky.sun, "#8890c8" if sky.night else CREAM)
    land.mountains(s, rng, -40, 1320, 500, 330, sky.on("#9cbcb8"), 7, False)
    for x, width, height in ((330, 400, 330), (1000, 420, 300), (70, 440, 470), (1240, 440, 430)):
        land.peak(s, rng, x, 560, width, height, sky.on("#4c8c88"))
    for x, y, scale, flip in ((800, 208, 1.2, True), (1010, 130, 0.8, False), (330, 150, 1, False)):
        cloud(s, x, y, scale, sky.on(CREAM), sky.on("#d8b070"), flip)
    window = "#ffd870" if sky.night else PARCHMENT
    _pagoda(s, sky, 1070, 490, 0.62, window)
    land.mist(s, 1280, 490, 130, haze, 0.85)
    _lake(s, rng, sky)
    for x in (215, 290, 990, 1075):
        land.pine(s, rng, x, _SHORE + 2, 0.85, sky.on("#3c7858"), sky.on("#4a3830"), x > 640)
    with s.at(640, _SHORE, 0.86):
        _palace(s, sky, window)
    _banks(s, rng, sky)
    if sky.night:
        for x, y in ((440, 210), (500, 120), (230, 250), (720, 90), (1130, 210)):
            s.glow(x, y, 26, AMBER, 0.8)
            s.fill(f"M{x - 4} {y + 8}L{x - 7} {y - 6}Q{x} {y - 13} {x + 7} {y - 6}L{x + 4} {y + 8}Z",
                   (AMBER, PALE_GOLD))
    else:
        land.birds(s, rng, 470, 160, 5, "#3c5458")


def _champion(s, name, x, y, scale, flip=False, pose=("idle", 0)):
    s.glow(x, y, 90 * scale, BLACK, 0.5, 0.16)
    with s.at(x, y, scale, flip=flip):
        figures.puppet(cast.FIGURES[name]).paint(s, *pose)


def login(s):
    """Two hosts face each other across a valley; the middle is left clear for the logo and the form."""
    rng = random.Random(8)
    s.fill(rect(0, 0, 1280, 720), ("#5c1c24", "#c8502c", "#f4b860", "#f8dca0", "#b86838"))
    land.sun(s, 640, 330, 170, "#ffe8a8")
    for x, y, scale, flip in ((190, 120, 1.5, False), (1100, 96, 1.3, True), (980, 220, 0.8, False)):
        cloud(s, x, y, scale, ("#f8c070", "#e07840"), "#9c3424", flip)
    land.mountains(s, rng, -40, 1320, 560, 260, "#d08858", 8, False)
    land.mountains(s, rng, -40, 1320, 660, 250, "#8c4438", 6)
    land.mist(s, 1280, 630, 170, "#f8d090", 0.7)
    land.mountains(s, rng, 200, 1080, 800, 220, "#54282c", 5)
    for x, y, camp in ((40, 620, "shu"), (1100, 620, "wei")):
        standard(s, x, y, 1.45, CAMP_COLOURS[camp], CAMP_GLYPHS[camp], 290)
    for _ in s.mirrored(640):
        s.cut("M644 596Q500 590 400 612L250 628L236 652L270 680L258 724L644 724Z", ("#4c2428", "#1c1016"), 2)
        s.fill("".join(land.grass(rng, x, 636 - (x - 250) * 0.09, 20) for x in range(270, 640, 46)),
               "#1c1016")
    _champion(s, "guanyu", 250, 630, 1.2, pose=("run", 3))
    _champion(s, "zhugeliang", 84, 690, 1.15)
    _champion(s, "lvbu", 1030, 630, 1.2, True, ("run", 3))
    _champion(s, "caocao", 1196, 690, 1.15, True)


def logo(s):
    """640 by 260."""
    s.fill(circle(320, 122, 112), (VERMILION, LACQUER))
    s.line(circle(320, 122, 105), GOLD, 2)
    s.fill("M30 92Q280 62 596 74L548 86L628 94L574 108L632 122L566 134L616 152L540 160L580 176Q300 196 44 184Q-4 140 30 92Z",
           Across(("#1c100c", INK, "#1c100c")))
    for _ in s.mirrored(320):
        cloud(s, 92, 206, 1.25, GILT, dark(BRONZE, 0.55))
    word = letters("TAVRIN", 312, 170, 124, spacing=1)
    with s.at(0, 5):
        s.cut(word, MAROON, 9)
    s.line(word, INK, 9)
    s.cut(word, (WHITE, PALE_GOLD, GOLD, "#d08424"), 1.2, CREAM)
    with s.at(320, 218, turn=-5):
        s.cut(rect(-28, -28, 56, 56, 9), GOLD)
        seal(s, 0, 0, 50, "战")
