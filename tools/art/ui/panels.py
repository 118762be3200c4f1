"""Windows, panels, plaques and bars."""

import random

from paper import landscape
from paper.geometry import circle, diamond, notched, rect, spiral
from paper.ornament import cloud, fret_corners
from paper.palette import *
from paper.svg import Across, Outward

BAR_COLOURS = {"gold": GOLD, "green": "#58b848", "red": VERMILION, "blue": "#3f9be0", "white": "#f4f4f4"}


def draw(folder):
    for family in (_windows, _panels, _cells, _plaques, _strips, _bars, _backdrops):
        family(folder)


def _windows(folder):
    folder.describe("Dialog window: parchment in a lacquer frame. Keep content 30 in from the edge; ink text.")
    s = folder.sprite("window", 192, 192, 64)
    s.fill(rect(1, 4, 190, 188, 14), BLACK, 0.35)
    s.cut(rect(4, 4, 184, 182, 10), (LACQUER, MAROON))
    s.line(rect(7.5, 7.5, 177, 175, 7), GOLD, 1.5)
    s.cut(rect(17, 17, 158, 156, 3), ("#f8edd0", "#ecd9ac"), 2.5, BRONZE)
    s.line(rect(21, 21, 150, 148, 2), TAN, 5, 0.35)
    for _ in s.mirrored(96):
        for y, stretch in ((2, 1), (188, -1)):
            with s.at(-94, y, stretch=stretch):
                s.cut("M0 10Q0 0 10 0L54 0Q58 10 48 12Q48 22 36 19Q38 28 28 28Q28 38 19 36Q22 48 12 48Q10 58 0 54Z",
                      GILT, 1.8)
                s.line(spiral(38, 9, 6, 1.2, 200) + spiral(9, 38, 6, 1.2, 250, False), dark(BRONZE), 1.3)
                s.cut(circle(15, 15, 6), lit(JADE), 1.5)


def _panels(folder):
    folder.describe("Parchment sheet, for pages and list cells; `panel_selected` is its chosen state.")
    for name, paper, edge in (("panel", ("#fbf2d9", "#eedcb0"), UMBER),
                              ("panel_selected", (CREAM, "#f8d886"), LACQUER)):
        s = folder.sprite(name, 96, 96, 28)
        s.fill(rect(1, 4, 94, 92, 8), BLACK, 0.2)
        s.cut(rect(2, 2, 92, 90, 6), paper, 2, edge)
        s.line(notched(7, 7, 82, 80, 6), edge, 1, 0.5)
    folder.describe("Dark lacquer panel with gilt corners, over scenery; cream text.")
    s = folder.sprite("panel_dark", 128, 128, 40)
    s.fill(rect(2, 2, 124, 124, 6), (WOOD, "#22130e"), 0.94)
    s.line(rect(2, 2, 124, 124, 6), BRONZE, 2.5)
    fret_corners(s, 128, 128, 8, 18, GOLD, 1.4)
    folder.describe("Sunken area inside parchment (lists, descriptions), and its see-through dark twin.")
    s = folder.sprite("panel_inset", 64, 64, 16)
    s.fill(rect(1, 1, 62, 62, 8), UMBER, 0.2)
    s.line(rect(1, 1, 62, 62, 8), (fade(UMBER, 0.7), fade(UMBER, 0.25)), 1.5)
    folder.sprite("panel_shade", 64, 64, 16).fill(rect(0, 0, 64, 64, 12), "#1a0e0a", 0.62)
    folder.describe("Empty item or card slot, and the bright outline of a chosen one.")
    s = folder.sprite("slot", 96, 96, 24)
    s.cut(rect(2, 2, 92, 92, 9), ("#2c1a13", "#553725"), 2.5, BRONZE)
    s.line(notched(9, 9, 78, 78, 7), GOLD, 1, 0.3)
    s = folder.sprite("slot_selected", 96, 96, 28)
    for width, opacity in ((14, 0.16), (9, 0.3), (5, 1)):
        s.line(rect(7, 7, 82, 82, 11), "#ffc83c", width, opacity)
    s.line(rect(7, 7, 82, 82, 11), CREAM, 1.8)
    folder.describe("Text entry (ink text); tool tip (cream text); speech bubble (ink text) and its tail.")
    s = folder.sprite("input_box", 96, 52, 16)
    s.cut(rect(2, 2, 92, 48, 8), ("#e9dab4", CREAM, CREAM), 2, UMBER)
    s = folder.sprite("tooltip", 64, 64, 18)
    s.cut(notched(2, 2, 60, 60, 8), "#2b1a14", 2, GOLD)
    folder.sprite("bubble", 96, 96, 28).cut(rect(2, 2, 92, 92, 22), (CREAM, PARCHMENT), 3)
    s = folder.sprite("bubble_tail", 36, 28)
    s.fill("M3 0L3 4Q10 14 6 25Q24 18 33 4L33 0Z", PARCHMENT)
    s.line("M3 4Q10 14 6 25Q24 18 33 4", INK, 3)


def _cells(folder):
    folder.describe("A section on normal, hard and nightmare, in story and in free mode; ink text right of the band.")
    for mode, paper in (("gsgk", ("#fbf2d9", "#eedcb0")), ("zygk", ("#f1f5e2", "#d5e3c2"))):
        for difficulty, colour in (("yb", "#2f8a70"), ("kn", "#c8761c"), ("em", "#8c1c2c")):
            s = folder.sprite(f"{mode}_{difficulty}_bg", 160, 80, (84, 20, 20, 20))
            s.fill(rect(1, 4, 158, 76, 8), BLACK, 0.25)
            s.cut(rect(2, 2, 156, 74, 6), paper, 2, dark(colour))
            s.fill(rect(5, 5, 70, 68, 4), lit(colour))
            s.line(notched(9, 9, 62, 60, 5), PALE_GOLD, 1, 0.6)
    folder.describe("An offer of the shop, and a bargain; its name goes on the band, in cream.")
    for name, colour in (("srk1", "#35507f"), ("srk2", LACQUER)):
        s = folder.sprite(name, 128, 128, (28, 56, 28, 28))
        s.fill(rect(1, 4, 126, 124, 8), BLACK, 0.25)
        s.cut(rect(2, 2, 124, 122, 7), ("#fbf2d9", "#eedcb0"), 2.5, dark(colour))
        s.cut(notched(7, 7, 114, 44, 6), lit(colour), 1.5, GOLD)


def _plaques(folder):
    folder.describe("Title of a window or screen, astride its top edge; stretch in width only; cream text.")
    s = folder.sprite("title_plaque", 360, 72, (96, 0, 96, 0))
    for _ in s.mirrored(180):
        cloud(s, 130, 39, 0.74, GILT, dark(BRONZE, 0.5))
    s.fill(notched(50, 11, 260, 58, 11), BLACK, 0.3)
    s.cut(notched(50, 6, 260, 58, 11), GILT)
    s.cut(notched(55, 11, 250, 48, 10), ("#c43a26", LACQUER, MAROON), 1.2, MAROON)
    folder.describe("Swallow-tailed ribbon for headings and results; stretch in width only; cream text.")
    for name, colour in (("ribbon", LACQUER), ("ribbon_grey", IRON)):
        s = folder.sprite(name, 320, 64, (72, 0, 72, 0))
        for _ in s.mirrored(160):
            s.cut("M104 18L157 18L143 39L157 60L104 60Z", dark(colour, 0.25))
            s.cut("M104 60L124 48L104 48Z", dark(colour, 0.65))
        s.cut(rect(36, 4, 248, 45), lit(colour))
        s.line("M38 9L282 9M38 44L282 44", GOLD, 1.4)
    folder.describe("Small tag (new, sold out, a price cut); capsule behind a counter or a name.")
    folder.sprite("tag", 72, 28, (12, 0, 18, 0)).cut("M2 2L70 2L61 14L70 26L2 26Z", lit(VERMILION), 1.5,
                                                     MAROON)
    s = folder.sprite("capsule", 96, 36, (20, 0, 20, 0))
    s.fill(rect(1, 1, 94, 34, 19), "#1f110c", 0.85)
    s.line(rect(1, 1, 94, 34, 19), BRONZE, 1.6)


def _strips(folder):
    folder.describe("Toast and banner band that fades at both ends; cream text.")
    s = folder.sprite("toast", 400, 56, (120, 8, 120, 8))
    s.fill(rect(0, 2, 400, 52), Across((fade(INK, 0), *[fade(INK, 0.9)] * 4, fade(INK, 0))))
    s.fill(rect(0, 1, 400, 2) + rect(0, 53, 400, 2), Across((fade(GOLD, 0), GOLD, GOLD, GOLD, fade(GOLD, 0))))
    folder.describe("Beams along the top and the bottom of a full screen; stretch to its width.")
    for name, y, stretch in (("top_bar", 0, 1), ("bottom_bar", 72, -1)):
        s = folder.sprite(name, 64, 72, (8, 16, 8, 16))
        with s.at(0, y, stretch=stretch):
            s.fill(rect(0, 64, 64, 8), (fade(BLACK, 0.4), fade(BLACK, 0)))
            s.fill(rect(0, 0, 64, 65), ("#24140f", "#47291b"))
            s.fill(rect(0, 57, 64, 5), LACQUER)
            s.fill(rect(0, 56, 64, 1.2) + rect(0, 62, 64, 2.4), GOLD)
    folder.describe("Rule between sections; a dry brush stroke behind a heading (white: tint it).")
    s = folder.sprite("divider", 400, 16)
    s.fill(rect(0, 7, 400, 2), Across((fade(BRONZE, 0), BRONZE, BRONZE, fade(BRONZE, 0))))
    s.cut(diamond(200, 8, 9, 6.5) + diamond(183, 8, 4) + diamond(217, 8, 4), GOLD, 1, BRONZE)
    s = folder.sprite("brush_stroke", 320, 56)
    s.fill("M14 9Q120 1 296 7L262 12L314 15L280 21L318 27L274 31L308 38L258 41L286 47Q120 56 18 49Q-6 30 14 9Z", WHITE)


def _bars(folder):
    folder.describe("Progress bar: the fill sits 4 inside the track.")
    s = folder.sprite("bar_track", 96, 24, (12, 8, 12, 8))
    s.cut(rect(1, 1, 94, 22, 10), ("#170c09", WOOD), 1.8, BRONZE)
    for name, colour in BAR_COLOURS.items():
        s = folder.sprite(f"bar_{name}", 88, 16, (7, 0, 7, 0))
        s.fill(rect(0, 0, 88, 16, 7), lit(colour))
        s.fill(rect(4, 2, 80, 4, 2), WHITE, 0.35)
    folder.describe("Scroll bar.")
    folder.sprite("scroll_track", 8, 48, (0, 6, 0, 6)).fill(rect(2, 0, 4, 48, 2), UMBER, 0.35)
    folder.sprite("scroll_thumb", 8, 48, (0, 6, 0, 6)).cut(rect(1, 1, 6, 46, 3), GOLD, 1, BRONZE)


def _backdrops(folder):
    folder.describe("Behind full screens: an ink-wash landscape by daylight, and at dusk for cream text.")
    for name, sky, hills, sun, haze in (
            ("menu_backdrop", ("#e6cf9f", "#f4e8c8", "#dfcb9e"), ("#b9b79f", "#87988a", "#4f6b66"), "#d9583a",
             "#f1e4c2"),
            ("menu_backdrop_dark", ("#1b1526", "#4a2a30", "#1d1218"), ("#4a3140", "#30243a", "#1c1726"),
             "#e8c078", "#56323a")):
        rng = random.Random(5)
        s = folder.sprite(name, 1280, 720)
        s.fill(rect(0, 0, 1280, 720), sky)
        landscape.sun(s, 980, 200, 58, sun, haze)
        landscape.mountains(s, rng, -60, 1340, 500, 300, hills[0], 7, False)
        landscape.mountains(s, rng, -60, 1340, 620, 290, hills[1], 6)
        landscape.mist(s, 1280, 590, 220, haze, 0.7)
        for x, width, height in ((40, 460, 520), (250, 380, 270), (1260, 480, 450), (1040, 380, 220)):
            landscape.peak(s, rng, x, 790, width, height, hills[2])
        landscape.birds(s, rng, 720, 190, 5, hills[2])
        for x, flip in ((50, False), (1235, True)):
            landscape.pine(s, rng, x, 730, 1.7, dark(hills[2], 0.25), dark(hills[2], 0.65), flip)
    folder.describe("Darkens the rim of the screen; one white square for fills and masks (tint it).")
    folder.sprite("vignette", 128, 128).fill(
        rect(0, 0, 128, 128), Outward((fade(BLACK, 0), fade(BLACK, 0), fade(BLACK, 0.08), fade(BLACK, 0.4))))
    folder.sprite("white", 8, 8, 2).fill(rect(-1, -1, 10, 10), WHITE)
