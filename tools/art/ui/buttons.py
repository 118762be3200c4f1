"""Buttons, tabs and switches."""

from paper.geometry import circle, notched, rect, rosette, star
from paper.lettering import letters
from paper.ornament import inscribe, medallion
from paper.palette import *

FACES = {"primary": "#c23522", "secondary": "#2f7a68", "gold": "#e59a26", "disabled": "#8b857c"}

_TICK = "M-14 0L-4 11L15 -12"
_NOTE = "M-6 10L-6 -12L12 -16L12 6M-6 -6L12 -10" + circle(-10, 10, 3) + circle(8, 6, 3)
_SPEAKER = "M-15 -4L-9 -4L-1 -12L-1 12L-9 4L-15 4ZM6 -6Q10 0 6 6M12 -12Q20 0 12 12"
_LOG_PAGE = "M-11 -14L4 -14L11 -7L11 14L-11 14ZM4 -14L4 -7L11 -7M-5 -1L5 -1M-5 7L5 7"
# Symbols on round buttons, as lines about the button's centre.
SYMBOLS = {
    "close": "M-10 -10L10 10M10 -10L-10 10",
    "back": "M-4 -14L-14 -5L-4 4M-13 -5L4 -5C18 -5 18 13 4 13L-4 13",
    "plus": "M-12 0L12 0M0 -12L0 12",
    "minus": "M-12 0L12 0",
    "ok": _TICK,
    "pause": "M-6 -11L-6 11M6 -11L6 11",
    "play": "M-6 -11L11 0L-6 11Z",
    "info": "M0 -2L0 13M0 -12L0 -11",
    "help": "M-8 -7C-8 -18 10 -17 8 -6Q7 -2 0 1L0 4M0 13L0 14",
    "refresh": "M11 -8C2 -20 -16 -11 -13 3C-10 16 8 17 13 6M13 -16L13 -6L3 -6",
    "edit": "M-12 12L-10 4L6 -12L12 -6L-4 10Z",
    "delete": "M-12 -8L12 -8M-3 -13L3 -13M-8 -7L-6 13L6 13L8 -7",
    "download": "M0 -14L0 4M-8 -3L0 5L8 -3M-12 13L12 13",
    "upload": "M0 5L0 -13M-8 -6L0 -14L8 -6M-12 13L12 13",
}


def draw(folder):
    for family in (_plates, _round_buttons, _battle_buttons, _arrows, _tabs, _switches):
        family(folder)


def _plates(folder):
    folder.describe("Text buttons, 44 high or more; cream text with an ink outline.")
    for name, colour in FACES.items():
        s = folder.sprite(f"btn_{name}", 176, 64, (26, 20, 26, 22))
        s.fill(notched(2, 7, 172, 57, 9), BLACK, 0.3)
        s.cut(notched(2, 2, 172, 57, 9), GILT if name != "disabled" else lit(STONE))
        s.cut(notched(6.5, 6.5, 163, 48, 8), lit(colour), 1.2, dark(colour, 0.6))
        s.fill(rect(17, 9, 142, 18, 3), (fade(WHITE, 0.26), fade(WHITE, 0.02)))


def _disc(folder, name, colour):
    s = folder.sprite(name, 64, 64)
    s.fill(circle(32, 34, 30), BLACK, 0.3)
    medallion(s, 32, 31, 29, colour)
    s.fill("M12 24C17 5 47 5 52 24Q32 16 12 24Z", WHITE, 0.18)
    return s


def _symbol(s, path, width=5):
    with s.at(32, 31):
        s.cord(path, CREAM, width, 1.3)


def _round_buttons(folder):
    folder.describe("Round buttons: blank, then with a symbol.")
    _disc(folder, "btn_round", LACQUER)
    _disc(folder, "btn_round_dark", WOOD)
    for name, path in SYMBOLS.items():
        colour = LACQUER if name in ("close", "back", "delete", "pause") else FACES["secondary"]
        _symbol(_disc(folder, f"btn_{name}", colour), path)
    s = _disc(folder, "btn_settings", FACES["secondary"])
    inscribe(s, rosette(32, 31, 21, 11, 8))
    s.cut(circle(32, 31, 6), FACES["secondary"], 1.5)
    folder.describe("Music, sound and the error log, on and off.")
    for name, path in (("zn_yinyue", _NOTE), ("zn_yinxiao", _SPEAKER), ("zn_rizhi", _LOG_PAGE)):
        _symbol(_disc(folder, name, FACES["secondary"]), path, 3.4)
        s = _disc(folder, name + "_c", FACES["disabled"])
        _symbol(s, path, 3.4)
        s.cord("M15 48L49 14", VERMILION, 4, 1.2)
    # The error log switch goes by these two names.
    folder.alias("音效", "zn_rizhi")
    folder.alias("音效-关闭", "zn_rizhi_c")


def _battle_buttons(folder):
    folder.describe("Battle speed, and automatic play on and off.")
    for speed, colour in ((1, WOOD), (2, FACES["secondary"]), (4, LACQUER)):
        s = _disc(folder, f"jsx{speed}", colour)
        s.cord("M14 25L24 37M24 25L14 37", CREAM, 3, 1.2)
        s.cord({1: "M34 22L41 17L41 44", 2: "M32 23C34 13 50 16 45 28L32 43L47 43",
                4: "M43 45L43 17L30 37L49 37"}[speed], CREAM, 4.5, 1.3)
    for name, colour, ring in (("autocombat", FACES["secondary"], PALE_GOLD), ("manualcombat", WOOD, STONE)):
        s = _disc(folder, name, colour)
        for turn in (0, 180):
            with s.at(32, 31, turn=turn):
                s.line("M-19 -4C-15 -21 8 -24 16 -12", ring, 2.6)
                s.fill(star(17, -10, 6, 3, 3, 60), ring)
        inscribe(s, letters("A", 32, 40, 28), light(ring, 0.5))


def _arrows(folder):
    folder.describe("Paging and pointing arrows.")
    for name, turn in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
        s = folder.sprite(f"arrow_{name}", 56, 56)
        with s.at(28, 28, turn=turn):
            s.cut("M-16 -24Q2 -8 21 0Q2 8 -16 24Q-12 8 -4 0Q-12 -8 -16 -24Z", GILT, 2.2)
            s.fill("M-6 -11Q3 -4 12 0Q3 4 -6 11Q-3 4 2 0Q-3 -4 -6 -11Z", LACQUER)


def _tabs(folder):
    folder.describe("Tabs, open and closed; white outlined text.")
    for name, face, rim in (("dl1", ("#f6c65a", "#d9822a"), PALE_GOLD),
                            ("dl2", ("#96281e", "#561310"), BRONZE)):
        s = folder.sprite(name, 160, 56, (24, 18, 24, 18))
        s.cut(rect(2, 2, 156, 52, 12), face)
        s.line(notched(7, 7, 146, 42, 7), rim, 1.4)
    folder.alias("tab_on", "dl1")
    folder.alias("tab_off", "dl2")


def _switches(folder):
    folder.describe("Check box and its tick; a switch in both states; page dots.")
    folder.sprite("toggle_box", 40, 40).cut(rect(4, 4, 32, 32, 6), (TAN, CREAM), 2.4, UMBER)
    s = folder.sprite("toggle_check", 40, 40)
    with s.at(20, 20):
        s.cord(_TICK, "#4fb860", 5)
    for name, colour, knob in (("on", JADE, 60), ("off", "#6a5a4c", 20)):
        s = folder.sprite(f"toggle_{name}", 80, 40)
        s.cut(rect(3, 6, 74, 28, 16), (dark(colour), colour))
        s.cut(circle(knob, 20, 17), GILT)
        s.line(circle(knob, 20, 10), BRONZE, 1.4)
    for name, paint in (("on", GILT), ("off", UMBER)):
        folder.sprite(f"dot_{name}", 20, 20).cut(circle(10, 10, 7), paint, 1.5)
