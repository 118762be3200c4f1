"""Square portraits for cards."""

from paper.folder import Folder
from paper.geometry import circle, rect
from paper.ornament import cloud
from paper.palette import *
from paper.svg import fit

from . import bodies, buildings, cast, faces, headgear, machines, tactics, weapons

SIZE = 160


def ground(s, colour, width=SIZE, height=SIZE):
    """A pale moon among clouds, on the colour of a camp."""
    s.fill(rect(0, 0, width, height), (dark(colour, 0.3), colour, light(colour, 0.25)))
    s.glow(width * 0.54, height * 0.45, width * 0.66, CREAM, 0.7)
    s.fill(circle(width * 0.54, height * 0.45, width * 0.39), (CREAM, light(colour, 0.62)))
    for x, y, flip in ((0.1, 0.6, False), (0.92, 0.16, True)):
        cloud(s, width * x, height * y, width / 340, light(colour, 0.45), dark(colour, 0.1), flip)


def _raised_weapon(s, who):
    x, y = (140, 118) if who.weapon == "bow" else (128, 178 if who.weapon in weapons.LONG else 142)
    with s.at(x, y, 0.95, 8):
        weapons.held_by(s, who)
        with s.at(-14, 26, 1.1, 208):
            bodies.forearm(s, who)


def bust(s, who):
    ground(s, CAMP_COLOURS[who.camp])
    _raised_weapon(s, who)
    with s.at(68, 120, 1.17):
        if who.back:
            with s.at(-9, 9):
                bodies.BACKS[who.back](s, who)
        if who.plumes:
            with s.at(-6, -80, 0.6, -20):
                headgear.plumes(s)
        with s.at(22, 17, turn=-24):
            bodies.upper_arm(s, who)
        with s.at(-1, 67, 1.12):
            bodies.torso(s, who)
        with s.at(-25, 18, 1.1, 16):
            bodies.upper_arm(s, who)
        faces.head(s, who)


def whole(s, puppet, colour):
    """A machine or a building, shown entire."""
    ground(s, colour)
    fit(s, puppet.paint, 2, 6, SIZE - 4, SIZE - 8)


def _tactic(s, picture, colour, width, height):
    ground(s, colour, width, height)
    with s.at(width / 2, height / 2, width / SIZE):
        picture(s)


def draw():
    folder = Folder("portraits")
    for note, figures in (("Heroes.", cast.HEROES), ("Bosses.", cast.BOSSES), ("Soldiers.", cast.SOLDIERS)):
        folder.describe(note)
        for name, who in figures.items():
            bust(folder.sprite(name, SIZE, SIZE), who)
    folder.describe("Machines and buildings.")
    for name, puppet in machines.MACHINES.items():
        whole(folder.sprite(name, SIZE, SIZE), puppet, "#56707c")
    for name in buildings.KINDS:
        whole(folder.sprite(name, SIZE, SIZE), buildings.puppet(name, buildings.SIDES["_evil"]), "#7c8060")
    for suffix, size in (("", (SIZE, SIZE)), ("_big", (240, 240))):
        folder.describe("Tactics.")
        for picture, colour in tactics.TACTICS.items():
            _tactic(folder.sprite(picture.__name__ + suffix, *size), picture, colour, *size)
    folder.describe("Cards as the award of an achievement.")
    for name in [*cast.HEROES, *machines.MACHINES, *(picture.__name__ for picture in tactics.TACTICS)]:
        folder.alias(name + "_a", name)
    return [folder]
