"""Ink-wash scenery: peaks, mist, trees and water. Whatever varies takes a seeded `random.Random`."""

import math

from .geometry import blob, brush, circle, curve, ellipse, polar, rect, rosette
from .ornament import dots
from .palette import CREAM, dark, fade, light


def peak(s, rng, x, base, width, height, colour, detail=True):
    """One crag that dissolves into mist at its foot."""
    lean, steps = rng.uniform(-0.12, 0.12) * width, 16
    ridge = []
    for i in range(steps + 1):
        t = 2 * i / steps - 1
        rise = math.exp(-3.4 * abs(t) ** 1.7) * (1 - t ** 4) * rng.uniform(0.84, 1.08)
        ridge.append((round(x + t * width / 2 + lean * rise + rng.uniform(-0.02, 0.02) * width),
                      round(base - rise * height)))
    s.fill(curve(*ridge) + "Z", (dark(colour, 0.12), colour, fade(colour, 0.7), fade(colour, 0)))
    if not detail:
        return
    ink = dark(colour, 0.55)
    s.line(curve(*ridge), (fade(ink, 0.8), fade(ink, 0.4), fade(ink, 0)), 1.6)
    folds = ""
    for px, py in ridge[4:13]:
        drop, side = (base - py) * rng.uniform(0.35, 0.65), (px - x - lean) * 0.25
        folds += brush(rng.uniform(2, 3 + width / 60), (px, py + 8),
                       (px - side - width * 0.04, py + drop * 0.4),
                       (px + side, py + drop * 0.5), (px + side * 0.4, py + drop))
    s.fill(folds, ink, 0.26)
    s.fill("".join(ellipse(px + rng.uniform(-6, 6), py + rng.uniform(4, 14), rng.uniform(2, 5), 1.6)
                   for px, py in ridge[5:12]), ink, 0.55)


def mountains(s, rng, left, right, base, height, colour, count, detail=True):
    step = (right - left) / count
    for i in rng.sample(range(count), count):
        peak(s, rng, left + (i + rng.uniform(0.2, 0.8)) * step, base, step * rng.uniform(1.7, 2.4),
             height * rng.uniform(0.55, 1), colour, detail)


def mist(s, width, y, height, colour=CREAM, opacity=0.8):
    s.fill(rect(0, y - height / 2, width, height), (fade(colour, 0), fade(colour, opacity), fade(colour, 0)))


def sun(s, x, y, radius, colour, halo=CREAM):
    s.glow(x, y, radius * 3.2, halo, 0.7)
    s.fill(circle(x, y, radius), (colour, light(colour, 0.3)))


def birds(s, rng, x, y, count, colour):
    for i in range(count):
        with s.at(x + i * 24 + rng.uniform(-8, 8), y - i * 7 + rng.uniform(-12, 12), rng.uniform(0.6, 1),
                  -10):
            s.fill("M0 0Q-5 -8 -13 -5Q-5 -4 0 3Q5 -5 13 -8Q4 -9 0 0Z", colour)


def pine(s, rng, x, y, scale, leaf, bark, flip=False):
    """A wind-bent pine about 130 high."""
    with s.at(x, y, scale, flip=flip):
        s.fill(brush(15, (0, 0), (-16, -45), (34, -62), (8, -122), belly=0)
               + brush(6, (2, -50), (-18, -72), (-44, -66), belly=0)
               + brush(6, (10, -72), (34, -92), (54, -80), belly=0), bark)
        for px, py, reach in ((-40, -72, 30), (50, -86, 32), (-10, -100, 28), (12, -124, 32)):
            for layer, colour in enumerate((dark(leaf, 0.3), leaf, light(leaf, 0.14))):
                r, top = reach * (1 - layer * 0.22), py - layer * 4
                crown = [(px + r * math.cos(a * math.pi / 7), top - (rng.uniform(9, 17) if a % 2 else 7)
                          * math.sin(a * math.pi / 7)) for a in range(8)]
                s.fill(blob(*crown, (px - r * 1.2, top + 5), (px, top + 3), (px + r * 1.2, top + 5)), colour)


def blossom_tree(s, rng, x, y, scale, petal, bark, flip=False):
    """A peach or maple tree about 120 high. Only a near one shows the petals of its flowers."""
    with s.at(x, y, scale, flip=flip):
        tips = ((-46, -74), (-22, -106), (16, -114), (48, -84), (4, -82))
        for px, py in tips:
            s.glow(px, py, 38, petal, 0.75, 0.75)
        s.fill(brush(14, (0, 0), (10, -30), (-14, -50), (4, -86), belly=0)
               + "".join(brush(6, (0, -42), (px * 0.7, -52), (px * 0.5, py + 14), (px, py), belly=0)
                         for px, py in tips[:4]), bark)
        for colour in (dark(petal, 0.12), petal, light(petal, 0.5)):
            spots = [polar(px, py, rng.uniform(3, 26), rng.uniform(0, 360)) for px, py in tips
                     for _ in range(6)]
            if scale < 1.5:
                s.fill(dots(spots, 3.2), colour)
            else:
                s.fill("".join(rosette(px, py, 5.6, 1.6, 5, px * 9) for px, py in spots), colour)
                s.fill(dots(spots, 0.9), dark(petal, 0.4))


def shrub(s, rng, x, y, colour):
    """A few rounded clumps of leaves, standing on their point."""
    s.fill(ellipse(x + 3, y, 32, 4), dark(colour, 0.6), 0.25)
    for shift, radius in ((0, rng.randint(13, 17)), (-16, rng.randint(8, 11)), (15, rng.randint(9, 12))):
        middle = y - radius * 0.7
        s.cut(rosette(x + shift, middle, radius * 1.2, radius * 0.9, 8, shift),
              (light(colour, 0.2), dark(colour, 0.2)),
              0.8, dark(colour, 0.35))


def bamboo(s, rng, x, y, height, lean, colour):
    joints = [(x + lean * (i / 7) ** 2, y - height * i / 7) for i in range(8)]
    s.line("".join(curve((a[0], a[1] - 3), (b[0], b[1] + 3)) for a, b in zip(joints, joints[1:])), colour,
           height / 70)
    leaves = ""
    for px, py in joints[3:]:
        side = rng.choice((20, 160))
        for _ in range(4):
            turn, length = side + rng.uniform(-45, 45), height * rng.uniform(0.11, 0.18)
            leaves += brush(length / 5.5, (px, py), polar(px, py, length, turn))
    s.fill(leaves, colour)


def grass(rng, x, y, height):
    """The outline of one tuft."""
    blades = ((dx, height * rng.uniform(0.6, 1)) for dx in (-3, 0, 3))
    return "".join(f"M{x + dx - 1:.0f} {y:.0f}Q{x + dx:.0f} {y - h * 0.6:.0f} {x + dx * 2.6 + 2:.0f} {y - h:.0f}"
                   f"Q{x + dx + 1:.0f} {y - h * 0.5:.0f} {x + dx + 2:.0f} {y:.0f}Z" for dx, h in blades)


def rock(s, x, y, scale, colour, flip=False):
    """A boulder about 60 wide."""
    with s.at(x, y, scale, flip=flip):
        s.cut("M-30 0L-25 -18L-12 -24L-5 -35L12 -32L21 -17L28 -13L32 0Q0 5 -30 0Z",
              (light(colour, 0.25), colour), 1.5, dark(colour, 0.55))
        s.fill("M12 -32L21 -17L28 -13L32 0L6 2L11 -14Z" + brush(3, (-12, -24), (-8, -14), (-15, -2)),
               dark(colour, 0.5), 0.4)
