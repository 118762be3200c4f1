"""Emblems of camps, jobs, attributes, skills and lane effects."""

from functools import partial

from paper.architecture import standard, wall
from paper.geometry import circle, diamond, notched, polygon, rect, rosette
from paper.lettering import hanzi
from paper.ornament import cloud, inscribe, medallion, tassel
from paper.palette import *

from . import symbols as sym
from .goods import armour, robe

CAMPS = {**{camp: (CAMP_GLYPHS[camp], colour) for camp, colour in CAMP_COLOURS.items()},
         "all": ("全", "#4a4048")}


def _keep(s):
    with s.at(0, 28, 0.62):
        wall(s, 0, 0, 104, 76, light(STONE), 3)
        s.fill("M-16 0L-16 -26Q0 -52 16 -26L16 0Z", INK)


def _warded(s):
    sym.shield(s, VIOLET)
    with s.at(12, 12, 0.55):
        sym.burst(s)


def _garment(paint, *colours):
    def scaled(s):
        with s.at(scale=0.84):
            paint(s, *colours)
    return scaled


JOBS = {"步": (sym.sword, LACQUER), "骑": (sym.horse, "#b87420"), "弓": (sym.bow, JADE),
        "文": (partial(sym.weapon, kind="feathers", turn=25), AZURE)}
ATTRIBUTES = {
    "生命": (sym.heart, TAN), "移速": (sym.boot, JADE), "范围": (sym.target, AZURE), "攻速": (sym.bolt, VIOLET),
    "防御": (sym.shield, IRON), "暴击": (sym.burst, MAROON), "免爆": (_warded, IRON),
    "伤害类型-普通": (sym.sword, MAROON), "伤害类型-穿刺": (sym.arrow, MAROON), "伤害类型-法术": (sym.fire, MAROON),
    "伤害类型-攻城": (sym.stone, MAROON), "护甲类型-布衣": (_garment(robe, CREAM, JADE), NIGHT),
    "护甲类型-轻甲": (_garment(armour, TIMBER, TAN), NIGHT), "护甲类型-重甲": (_garment(armour, STEEL, AZURE), NIGHT),
    "护甲类型-建筑": (_keep, NIGHT)}
SKILLS = {
    "slash": (sym.slash, LACQUER), "thrust": (sym.thrust, AZURE), "sweep": (sym.sweep, JADE),
    "charge": (sym.horse, AMBER),
    "arrow": (sym.arrow, JADE), "volley": (sym.volley, AZURE), "fire": (sym.fire, MAROON),
    "thunder": (sym.bolt, VIOLET),
    "frost": (sym.frost, AZURE), "poison": (sym.poison, VIOLET), "heal": (sym.lotus, JADE),
    "shield": (sym.shield, IRON),
    "roar": (sym.roar, LACQUER), "stun": (sym.stun, BRONZE), "sleep": (sym.sleep, NIGHT),
    "charm": (sym.charm, VIOLET),
    "summon": (sym.banner, JADE), "aura": (sym.aura, LACQUER), "rage": (sym.rage, AMBER),
    "blast": (sym.burst, WOOD),
    "haste": (sym.boot, JADE), "stone": (sym.stone, UMBER), "curse": (sym.curse, NIGHT),
    "wind": (sym.wind, AZURE)}
LANE_EFFECTS = {"怒气加速": sym.fire, "速度": sym.boot, "攻击": sym.sword, "防守": sym.shield}


def badge(folder, name, size, symbol, colour):
    """A symbol on a medallion."""
    s = folder.sprite(name, size, size)
    with s.at(size / 2, size / 2, size / 96):
        medallion(s, 0, 0, 46, colour)
        symbol(s)
    return s


def draw(folder):
    folder.describe("Jobs: foot, horse, bow, scholar.")
    for job, look in JOBS.items():
        badge(folder, f"职业图标-{job}", 44, *look)
    folder.describe("Attributes, and kinds of damage and armour (attack is among the lane effects).")
    for name, look in ATTRIBUTES.items():
        badge(folder, name, 48, *look)
    folder.describe("Skills.")
    for name, look in SKILLS.items():
        badge(folder, f"skill_{name}", 96, *look)
    for family in (_lane_effects, _camp_marks, _camp_banners):
        family(folder)


def _lane_effects(folder):
    folder.describe("Lane effects: helpful, harmful (-), and each one spent (2).")
    for name, symbol in LANE_EFFECTS.items():
        for sign, colour in (("", LACQUER), ("-", NIGHT)):
            for spent in ("", "2"):
                s = badge(folder, name + sign + spent, 56, symbol, colour)
                if sign:
                    s.cut("M40 34L48 34L48 43L54 43L44 54L34 43L40 43Z", lit(VIOLET), 1.4, CREAM)
                if spent:
                    s.drain_colour()


def _glyph(text):
    return lambda s: inscribe(s, hanzi(text, 0, 0, 58), CREAM, INK, 5)


def _camp_marks(folder):
    folder.describe("Card-type tabs.")
    for camp, colour in CAMP_COLOURS.items():
        badge(folder, f"bz_{camp}", 64, _glyph(CAMP_GLYPHS[camp]), colour)
    badge(folder, "bz_qixie", 64, sym.wheel, IRON)
    badge(folder, "bz_zhanshu", 64, sym.scroll, "#2f7a78")
    folder.describe("Camp crests.")
    for camp, (glyph, colour) in CAMPS.items():
        s = folder.sprite(f"gs_{camp}", 128, 128)
        s.cut(rosette(64, 64, 68, 54, 12), GILT)
        medallion(s, 64, 64, 50, colour)
        inscribe(s, hanzi(glyph, 64, 64, 64), CREAM, INK, 5)
    folder.describe("Flags on poles, for spots on a map; the pole's foot is at the bottom left.")
    for camp, colour in CAMP_COLOURS.items():
        standard(folder.sprite(camp, 88, 104), 8, 101, 0.8, colour, CAMP_GLYPHS[camp], 102)
    folder.describe("Plate of a deck; its name goes right of the crest, in cream.")
    for glyph, colour in CAMPS.values():
        s = folder.sprite(f"卡组-{glyph}", 240, 80, (84, 0, 24, 0))
        s.cut(notched(2, 4, 236, 72, 10), GILT)
        s.cut(notched(6, 8, 228, 64, 9), lit(dark(colour, 0.15)), 1.2)
        s.cut(diamond(44, 40, 36), GILT, 1.6)
        s.cut(diamond(44, 40, 31), dark(colour, 0.45), 1)
        inscribe(s, hanzi(glyph, 44, 40, 34))


def _camp_banners(folder):
    folder.describe("Hanging camp banners.")
    for glyph, colour in CAMPS.values():
        s = folder.sprite(f"{glyph}势力", 152, 264)
        s.line("M24 22L76 4L128 22", INK, 2)
        s.cut(polygon((20, 22), (132, 22), (132, 208), (76, 238), (20, 208)), lit(colour))
        s.line(polygon((28, 34), (124, 34), (124, 203), (76, 229), (28, 203)), GOLD, 2.2)
        s.cut(circle(76, 104, 42), (CREAM, PARCHMENT), 3, GOLD)
        s.fill(hanzi(glyph, 76, 104, 62), dark(colour, 0.5))
        cloud(s, 70, 184, 0.66, GILT, dark(colour, 0.5))
        s.cut(rect(6, 17, 140, 10, 5), GILT)
        for x, y in ((10, 26), (142, 26), (76, 234)):
            tassel(s, x, y, 28)
    for camp, (glyph, _) in CAMPS.items():
        folder.alias(f"gs_{camp}_qi", f"{glyph}势力")
