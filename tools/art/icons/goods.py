"""Icons of money, materials and equipment. Pictures are drawn about the origin, then fitted to the icon."""

from functools import partial

from paper.geometry import brush, circle, ellipse, rect, rosette, scallops, spiral
from paper.lettering import hanzi
from paper.ornament import blossom, cloud, dots, jewel, ring_of, seal, sparkle
from paper.palette import *
from paper.svg import Across, fit
from ui.marks import chest
from units import cast, headgear, weapons

from . import symbols as sym

SIZE = 96
# The metal and the silk of each quality, poorest first.
GRADES = (("#9a968c", "#b8a888"), ("#b98a4c", "#4fa85a"), ("#b8ccdc", "#3f86d8"), ("#d0b8ec", "#9a50cc"),
          (GOLD, VERMILION))


def icon(folder, name, picture, turn=0, glints=0):
    s = folder.sprite(name, SIZE, SIZE)
    fit(s, picture, 4, 4, SIZE - 8, SIZE - 8, turn)
    for x, y, radius in ((20, 20, 11), (80, 72, 8))[:glints]:
        sparkle(s, x, y, radius)


def coin(s):
    s.cut(circle(0, 0, 34), GILT, 2.4)
    s.line(circle(0, 0, 27), BRONZE, 2)
    s.cut(rect(-9, -9, 18, 18), MAROON, 2.4, dark(BRONZE))
    s.fill(dots(ring_of(0, 0, 18.5, 4), 3), BRONZE)
    s.fill(brush(5, (-28, -8), (-24, -26), (-4, -30)), WHITE, 0.8)


def ingot(s):
    s.cut(ellipse(0, -8, 30, 9), BRONZE)
    s.cut(ellipse(0, -10, 17, 16), GILT)
    s.cut("M-40 -16Q0 10 40 -16Q34 22 0 22Q-34 22 -40 -16Z", GILT)


def bun(s):
    s.cut("M-5 -27Q0 -33 5 -27C30 -20 42 4 33 18Q24 29 0 29Q-24 29 -33 18C-42 4 -30 -20 -5 -27Z",
          (WHITE, CREAM, TAN), 2.4)
    s.line("M-5 -22Q-20 -14 -23 -2M-2 -20Q-9 -10 -9 1M3 -20Q9 -10 9 1M6 -22Q20 -14 23 -2", UMBER, 1.8)
    blossom(s, 0, 14, 5.5, VERMILION, CREAM)


def _heap(s, thing):
    for x, y in ((0, -34), (-26, -10), (26, -10), (-44, 16), (44, 16), (0, 18)):
        with s.at(x, y, 0.8):
            thing(s)


def _coin_chest(s):
    chest(s, LACQUER, GOLD, True)
    for x, y in ((48, 28), (31, 41), (65, 41)):
        with s.at(x, y, 0.46):
            ingot(s)


def _steamer(s):
    for x, y in ((0, -26), (-24, -8), (24, -8)):
        with s.at(x, y, 0.72):
            bun(s)
    s.cut("M-52 2Q0 16 52 2L50 32Q0 48 -50 32Z", lit(TAN))
    s.line("M-51 12Q0 26 51 12M-50 23Q0 38 50 23", UMBER, 2)


def _gift(s):
    s.cut(rect(-30, -8, 60, 42, 3), lit(LACQUER))
    s.cut(rect(-35, -20, 70, 15, 3), lit(VERMILION))
    s.cut(rect(-6, -20, 12, 54), GILT, 1.5)
    for _ in s.mirrored():
        s.cut("M0 -20C8 -48 40 -32 18 -21Z", GILT)


def _crystal(s):
    s.cut("M-18 30L-34 -2L-26 -16L-10 -6ZM14 30L35 2L30 -12L14 -6Z", lit("#48b8d8"))
    s.cut("M-12 32L-18 -16L0 -40L18 -16L12 32Z", (WHITE, "#78d8f0", AZURE))
    s.line("M0 -38L3 -12L0 30M-17 -16L3 -12L17 -16", WHITE, 1.3, 0.8)


def chart(s, colour, glyph=""):
    s.cut("M-38 -26L-13 -32L13 -25L38 -31L38 27L13 33L-13 26L-38 32Z", (CREAM, TAN))
    s.fill("M-13 -31L13 -24L13 32L-13 25Z", UMBER, 0.18)
    s.line("M-36 16Q-18 4 -6 16Q10 28 36 10", AZURE, 3)
    s.fill("M-33 -4L-25 -21L-19 -10L-14 -17L-7 -4Z", JADE)
    if glyph:
        seal(s, 13, -5, 38, glyph, colour)
    else:
        with s.at(16, -14, 0.6):
            sym.banner(s, colour)


def _dew(s, colour):
    s.cut(rect(-7, -42, 14, 12, 3), lit(VERMILION))
    s.cut("M-11 -33L11 -33Q5 -22 9 -15C40 -4 32 34 14 36L-14 36C-32 34 -40 -4 -9 -15Q-5 -22 -11 -33Z",
          lit(colour))
    s.cord("M-9 -19L9 -19", GOLD, 3, 1.2)
    s.cut("M0 -5Q11 10 10 16C8 28 -8 28 -10 16Q-11 10 0 -5Z", (WHITE, light(colour, 0.6)), 1.4)
    s.fill(brush(5, (-13, -7), (-27, 4), (-21, 22)), WHITE, 0.6)


def _ticket(s):
    s.cut("M-20 -26L0 -42L20 -26L20 38L-20 38Z", lit(LACQUER))
    s.line("M-15 -23L0 -35L15 -23L15 33L-15 33Z", GOLD, 1.6)
    s.fill(hanzi("令", 0, 2, 29), PALE_GOLD)


def _iron(s, metal, silk):
    for x, y in ((-20, 14), (22, 14), (0, -10)):
        with s.at(x, y):
            s.cut("M-22 14L-16 -6L-8 -14L20 -14L24 4L18 14Z", lit(metal))
            s.line("M-16 -6L13 -6L20 -14M13 -6L18 14", dark(metal, 0.5), 1.3)


def _silk(s, metal, silk):
    s.cut("M-28 -8L30 -8Q26 14 38 30Q4 22 -20 32Q-32 14 -28 -8Z", lit(light(silk, 0.15)))
    cloud(s, -2, 15, 0.36, CREAM, dark(silk))
    s.cut(rect(-36, -28, 68, 26, 10), lit(silk))
    s.cut(ellipse(30, -15, 8, 13), light(silk, 0.5))
    s.line(spiral(30, -15, 6), dark(silk), 1.2)


def _hide(s, metal, silk):
    fur = mix(silk, TIMBER, 0.4)
    s.cut("M0 -38Q10 -36 12 -26L32 -30L34 -18Q18 -6 24 12L36 26L26 35Q10 24 0 40Q-10 24 -26 35L-36 26L-24 12"
          "Q-18 -6 -34 -18L-32 -30L-12 -26Q-10 -36 0 -38Z", lit(fur))
    for _ in s.mirrored():
        s.fill("".join(brush(5, (1, y), (10, y - 2), (19, y + 5)) for y in (-18, -6, 6, 17)), dark(fur, 0.6))


def _wood(s, metal, silk):
    for x, y in ((-8, 16), (10, 12), (0, -8)):
        with s.at(x, y, turn=-22):
            s.cut(rect(-28, -12, 62, 24, 8), lit(mix(TIMBER, silk, 0.25)))
            s.cut(rect(4, -13, 9, 26, 2), silk, 1.4)
            s.cut(ellipse(-26, 0, 9, 12), TAN)
            s.line(spiral(-26, 0, 6), UMBER, 1.1)


def jade_disc(s, metal, silk):
    s.cut(circle(0, 0, 32), lit(light(silk, 0.2)))
    s.line("".join(spiral(x, y, 5, 1) for x, y in ring_of(0, 0, 21, 8)), dark(silk, 0.35), 1.3)
    s.cut(circle(0, 0, 10), dark(silk, 0.7), 2, metal)


def _tally(s, metal, silk):
    s.cord("M-30 0C-48 -6 -44 -30 -32 -24", metal, 4.5)
    s.cut("M-34 22L-35 -2Q-28 -16 -4 -11L12 -14L14 -26L23 -19Q38 -20 42 -6L33 -1L40 4Q32 12 24 10L30 22L12 22L8 12"
          "L-14 12L-14 22Z", lit(metal))
    s.fill("".join(brush(5, (x, -11), (x + 4, -2), (x, 8)) for x in (-24, -13, -2, 9)), dark(silk, 0.15))
    jewel(s, 28, -10, 3, silk)


def _gear(s, metal, silk):
    sym.wheel(s, lit(metal))
    s.cord(circle(0, 0, 16), silk, 4, 1.2)


def armour(s, metal, silk):
    s.cut("M-22 14L22 14L30 38Q0 44 -30 38Z", lit(silk))
    s.cut("M-26 -28L-11 -34Q0 -22 11 -34L26 -28L21 16L-21 16Z", lit(metal))
    s.line("".join(scallops(-20, y, 40, 6, 8) for y in (-16, -8, 0)) + scallops(-24, 28, 48, 6, 8),
           dark(metal, 0.5), 1.2)
    for _ in s.mirrored():
        s.cut("M18 -32Q42 -32 42 -6Q28 -4 20 -14Z", lit(metal))
        s.line("M24 -14Q30 -9 39 -10", silk, 3)
    s.cut(rect(-24, 10, 48, 9, 3), lit(dark(silk, 0.25)), 1.5)
    s.cut(circle(0, -9, 9), GILT, 1.5)
    jewel(s, 0, -9, 4.5, silk)


def robe(s, cloth, trim):
    s.cut("M-12 -34L12 -34L30 -26L44 8L24 14L19 -4L27 40L-27 40L-19 -4L-24 14L-44 8L-30 -26Z", lit(cloth))
    s.cord("M-10 -33L5 -12M10 -33L-8 -4M-41 6L-26 11M41 6L26 11M-24 37L24 37", trim, 4, 1.1)
    s.cut(rect(-19, -4, 38, 9, 2), lit(trim), 1.5)
    cloud(s, -3, 23, 0.3, light(trim), dark(cloth))


def _hat(s, metal, silk):
    s.cord("M-40 6L40 2", metal, 3.5)
    s.cut("M-24 22L-28 -18Q0 -46 28 -18L24 22Z", lit(silk))
    s.line("M-13 18L-15 -25M0 18L0 -30M13 18L15 -25", light(silk, 0.6), 1.6)
    s.cut(rect(-29, 14, 58, 14, 4), lit(metal))
    jewel(s, 0, 20, 7, JADE)


def _boots(s, metal, silk):
    for x, y in ((16, -6), (-10, 4)):
        with s.at(x, y):
            s.cut("M-16 -28L10 -28L8 6Q20 12 30 6Q34 22 23 26L-16 26Q-12 0 -16 -28Z", lit(dark(silk, 0.3)))
            s.cut("M-19 -32L13 -32L11 -12L-3 -5L-17 -12Z", lit(metal))
            s.cord("M-14 25L22 25", CREAM, 3)
            jewel(s, -3, -20, 4, silk)


def _shoes(s, metal, silk):
    for x, y in ((8, -16), (-4, 12)):
        with s.at(x, y):
            s.cut("M-32 -12Q-12 2 2 -8Q16 0 24 -4Q20 -18 31 -17Q42 -6 28 12L-30 12Z", lit(silk))
            s.cord("M-29 12L27 12", CREAM, 4)
            s.cut(rosette(10, 2, 7, 4, 5), metal, 1)


def _arms(kind):
    def stout(s, metal, silk):
        with s.at(scale=1.6 if kind in weapons.LONG else 1.15, stretch=0.62
                  if kind in weapons.LONG else 0.87):
            weapons.KINDS[kind](s, metal, silk)
    return stout


SIMPLE = {"jinbi": coin, "baozi": bun, "xilianshi": _crystal, "jinbi_pile": partial(_heap, thing=coin),
          "jinbi_chest": _coin_chest, "baozi_basket": _steamer, "gift_box": _gift, "saodangquan": _ticket,
          **{f"{camp}map": partial(chart, colour=CAMP_COLOURS[camp], glyph=CAMP_GLYPHS[camp])
             for camp in ("wei", "wu", "jin")},
          **{f"{age}nianzhenlu": partial(_dew, colour=colour)
             for age, colour in zip(("shi", "bai", "qian", "wan"), list(QUALITY_COLOURS.values())[1:])}}
MATERIALS = {"iron": _iron, "silk": _silk, "hide": _hide, "wood": _wood, "jade": jade_disc, "token": _tally,
             "gear": _gear, "scroll": lambda s, metal, silk: sym.scroll(s, silk)}
ARMS = {"sword": _arms("sword"), "spear": _arms("spear"), "bow": _arms("bow"), "fan": _arms("fan")}
CLOTHES = {"helmet": sym.helmet, "hat": _hat, "armor": armour, "robe": lambda s, metal,
           silk: robe(s, silk, metal),
           "boots": _boots, "shoes": _shoes}


def draw(folder):
    folder.describe("Money, consumables and shop packs.")
    for name, picture in SIMPLE.items():
        icon(folder, name, picture)
    for note, kinds, turn in (("Materials", MATERIALS, 0), ("Weapons", ARMS, 45), ("Clothing", CLOTHES, 0)):
        folder.describe(f"{note}, by quality.")
        for kind, picture in kinds.items():
            for grade, (metal, silk) in enumerate(GRADES):
                icon(folder, f"{kind}_{grade + 1}", partial(picture, metal=metal, silk=silk), turn,
                     max(0, grade - 2))
    folder.describe("")
    for name, who in cast.HEROES.items():
        _exclusives(folder, name, who)


def _on_stand(s, who):
    s.cut("M-10 -30L6 -30L6 -8L22 0L-26 0L-10 -8Z", lit(TIMBER))
    s.cut(ellipse(-2, -44, 29, 24), Across(lit(who.hair)))
    headgear.KINDS[who.headgear](s, who)


def _exclusives(folder, name, who):
    icon(folder, f"ex_{name}", partial(_arms(who.weapon), metal=GOLD, silk=who.accent), 45, 2)
    icon(folder, f"ex_{name}_head", partial(_on_stand, who=who), glints=2)
    clothes = (partial(armour, metal=who.metal, silk=who.cloth) if who.dress in ("armour", "tunic")
               else partial(robe, cloth=who.cloth, trim=who.accent))
    icon(folder, f"ex_{name}_body", clothes, glints=2)
