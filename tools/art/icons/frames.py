"""Frames and grounds in the colours of the five qualities."""

import random

from paper import landscape
from paper.geometry import chamfered, circle, diamond, ellipse, notched, polygon, rect, rosette
from paper.ornament import cloud, dots, fret_corners, jewel, ring_of
from paper.palette import *
from paper.svg import Across

# Heroes, machines and tactics differ in the shape of their cards.
CARD_SHAPES = {"角色": rect, "器械": chamfered, "战术": notched}


def draw(folder):
    for family in (_cards, _masks, _grounds, _item_frames):
        family(folder)


def _pierced(outline, x, y, size):
    """`outline` with a square window, which winds the other way to leave a hole."""
    return outline + polygon((x, y), (x, y + size), (x + size, y + size), (x + size, y))


def _card(s, kind, colour, plate=True, height=156):
    """Without a plate, the frame ends in a plain band under the window, for a row of stars."""
    s.cut(_pierced(CARD_SHAPES[kind](1, 1, 118, height - 2, 8), 8.5, 8.5, 103),
          (light(colour, 0.45), colour, dark(colour, 0.4)), 1.5)
    s.line(CARD_SHAPES[kind](4, 4, 112, height - 8, 6), light(colour, 0.7), 0.9, 0.8)
    if plate:
        # As wide as the frame's inner line, so that the longest names fit at the size of the others, and as
        # tall as the room under the window, so that a name on two lines stays inside it.
        s.cut(notched(4, 116, 112, 34, 5), ("#24140f", WOOD), 1, light(colour, 0.3))
    for _ in s.mirrored(60):
        if kind == "角色":
            s.cut("M-54 6L-36 6Q-36 12 -43 12Q-43 17 -48 17Q-48 24 -54 24Z", GILT, 1)
            if plate:
                cloud(s, 17, 114, 0.27, GILT, dark(BRONZE, 0.5))
        elif kind == "器械":
            s.cut("M-55 9L-51 5L-36 5L-55 24Z" + (rect(8, 110, 47, 7) if plate else ""), lit(STEEL), 1)
            s.fill(dots(((-49, 11),) + (((20, 113.5), (34, 113.5), (48, 113.5)) if plate else ()), 1.4), INK)
        else:
            if plate:
                s.cut(rect(0, 110, 54, 7, 2), lit(TAN), 1)
            s.cut((rect(50, 108, 8, 11, 2) if plate else "") + diamond(-50, 10, 6), GILT, 1)
    if plate:
        s.cut(diamond(60, 113, 8), GILT, 1)
        jewel(s, 60, 113, 3.4, colour)


def _cards(folder):
    for label, scale, note in (("", 1, "Card: a 104 portrait fills the window, 18 above the centre; name plate 55 below it."),
                               ("(大)", 1.75,
                                "Large card: a 182 portrait 31 above the centre; name plate 96 below it.")):
        folder.describe(note)
        for kind in CARD_SHAPES:
            for quality, colour in QUALITY_COLOURS.items():
                s = folder.sprite(f"{kind}品质框{label}-{quality}", round(120 * scale), round(156 * scale))
                with s.at(scale=scale):
                    _card(s, kind, colour)
    folder.describe("Card that shows no name, in the battle's hand or a draft: the window, and below it a band of 22 for the stars.")
    for kind in CARD_SHAPES:
        for quality, colour in QUALITY_COLOURS.items():
            _card(folder.sprite(f"{kind}品质框-{quality}-手牌", 120, 134), kind, colour, plate=False, height=134)
    folder.describe("Square frame round a 76 portrait.")
    for kind, shape in CARD_SHAPES.items():
        for quality, colour in QUALITY_COLOURS.items():
            s = folder.sprite(f"{kind}品质框-{quality}-小", 88, 88)
            s.cut(_pierced(shape(1, 1, 86, 86, 6), 6.5, 6.5, 75), lit(colour), 1.4)
            s.line(shape(3.6, 3.6, 80.8, 80.8, 4), light(colour, 0.7), 0.9)


def _masks(folder):
    folder.describe("Shades laid over a card, an item or a treasure; the back of a card; the glow of a playable one.")
    for name, shape in zip(("头像框遮罩", "器械框遮罩", "战术遮罩"), CARD_SHAPES.values()):
        folder.sprite(name, 120, 156).fill(shape(0, 0, 120, 156, 8), BLACK, 0.6)
    folder.sprite("黑底", 96, 96, 12).fill(rect(0, 0, 96, 96, 8), BLACK, 0.6)
    folder.sprite("mask_treasure", 96, 96).fill(chamfered(0, 0, 96, 96, 20), BLACK, 0.6)
    s = folder.sprite("card_back", 120, 156)
    s.cut(rect(1, 1, 118, 154, 8), lit(MAROON), 1.5)
    fret_corners(s, 120, 156, 8, 22, GOLD, 1.4)
    s.cut(rosette(60, 78, 44, 34, 8), LACQUER, 1.6, GOLD)
    cloud(s, 54, 80, 0.56, GILT, MAROON)
    s = folder.sprite("card_glow", 144, 180, 32)
    for width, opacity in ((22, 0.12), (16, 0.2), (10, 0.4), (5, 1)):
        s.line(rect(12, 12, 120, 156, 9), "#ffdc6a", width, opacity)


def _stage(s, width, height, colour):
    """A misty stage for a figure, whose feet belong at 85% of its height."""
    rng = random.Random(3)
    s.fill(rect(3, 3, width - 6, height - 6),
           (dark(colour, 0.45), light(colour, 0.15), light(colour, 0.6), dark(colour, 0.3)))
    landscape.sun(s, width / 2, height * 0.42, width * 0.33, light(colour, 0.75))
    for x, rise in ((0.2, 0.36), (0.8, 0.44), (0.5, 0.18)):
        landscape.peak(s, rng, width * x, height * 0.86, width * 0.62, height * rise, dark(colour, 0.25))
    s.cut(ellipse(width / 2, height * 0.86, width * 0.38, height * 0.05), lit(dark(colour, 0.45)), 1.5, GOLD)
    s.line(rect(3, 3, width - 6, height - 6), INK, 7)
    s.line(rect(3, 3, width - 6, height - 6), colour, 3.5)
    fret_corners(s, width, height, 12, 26, PALE_GOLD, 1.5)


def _grounds(folder):
    for suffix, size in (("", (340, 440)), ("-r", (240, 340))):
        folder.describe("Stage behind a figure, whose feet go 15% above the bottom.")
        for quality, colour in QUALITY_COLOURS.items():
            _stage(folder.sprite(f"品质背景-{quality}{suffix}", *size), *size, colour)
    folder.describe("Name plate; cream text.")
    for quality, colour in list(QUALITY_COLOURS.items())[1:]:
        s = folder.sprite(f"名字底图-{quality}", 208, 44, (24, 0, 24, 0))
        s.cut(notched(2, 2, 204, 40, 9), GILT, 1.6)
        s.cut(notched(5, 5, 198, 34, 8), lit(dark(colour, 0.25)), 1)


def _tile(s, shape, corner, colour):
    s.cut(shape(1.5, 1.5, 93, 93, corner), (light(colour, 0.5), colour, dark(colour, 0.3)))
    s.cut(shape(6.5, 6.5, 83, 83, corner - 3), (dark(colour, 0.7), dark(colour, 0.35)), 1.2)
    s.glow(48, 50, 42, light(colour, 0.4), 0.85)


def _item_frames(folder):
    folder.describe("Tile behind an item's icon (draw the icon at 80, on top).")
    for quality, colour in QUALITY_COLOURS.items():
        _tile(folder.sprite(f"{quality}框-小", 96, 96), rect, 10, colour)
    for quality, colour in QUALITY_COLOURS.items():
        s = folder.sprite(f"升级材料框-{quality}", 96, 96)
        _tile(s, notched, 11, colour)
    s = folder.sprite("宝物框", 96, 96)
    _tile(s, chamfered, 19, VERMILION)
    s.line(chamfered(4, 4, 88, 88, 17.5), Across(GILT), 4)
    for x, y in ring_of(48, 48, 49, 4, 45):
        jewel(s, x, y, 4, JADE)
    folder.describe("Ring for a skill or a round icon.")
    s = folder.sprite("round_frame", 96, 96)
    s.cord(circle(48, 48, 43), GOLD, 4.5)
