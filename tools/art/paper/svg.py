"""A drawing that saves as the subset of SVG which the game's rasteriser draws."""

import math
import re
from contextlib import contextmanager

from .geometry import circle, extent, num
from .palette import INK, fade, grey


class Across(tuple):
    """Gradient stops that run from left to right. A plain tuple runs from top to bottom."""


class Outward(tuple):
    """Gradient stops that run from the centre to the rim."""


class Svg:
    """Shapes in painting order. Without a size the drawing is cropped to them, and `pivot` finds its origin."""

    def __init__(self, width=None, height=None):
        self._size = (width, height) if width else None
        self._elements = []
        self._gradients = {}
        self._frames = []
        self._reach = []

    def fill(self, path, paint, opacity=1):
        self._add(path, f'fill="{self._paint(paint)}"', opacity, 0)

    def line(self, path, paint=INK, width=2, opacity=1):
        self._add(path, f'fill="none" {self._stroke(paint, width)}', opacity, width)

    def cut(self, path, paint, width=2, edge=INK):
        """A piece of cut paper: filled, with an inked edge."""
        self._add(path, f'fill="{self._paint(paint)}" {self._stroke(edge, width)}', 1, width)

    def cord(self, path, paint, width, edge=1.6):
        """A thick line with an inked edge: poles, ropes, handles."""
        self.line(path, INK, width + 2 * edge)
        self.line(path, paint, width)

    def glow(self, x, y, radius, colour, opacity=1, squash=1):
        stops = Outward((fade(colour, opacity), fade(colour, round(opacity * 0.4, 2)), fade(colour, 0)))
        with self.at(x, y, stretch=squash):
            self.fill(circle(0, 0, radius), stops)

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, flip=False, stretch=1):
        """Draws about a new origin, mirrored or stretched upright, then scaled, then turned clockwise."""
        sx, sy = -scale if flip else scale, scale * stretch
        steps = [f"translate({num(x)} {num(y)})" if x or y else "", f"rotate({num(turn)})" if turn else "",
                 f"scale({sx:.3g} {sy:.3g})" if (sx, sy) != (1, 1) else ""]
        transform = " ".join(filter(None, steps))
        self._elements.append(f'<g transform="{transform}">' if transform else "<g>")
        self._frames.append((x, y, sx, sy, math.radians(turn)))
        yield self
        self._frames.pop()
        self._elements.append("</g>")

    def mirrored(self, axis=0):
        """Iterate over this to draw the same thing on both sides of the upright line x = `axis`."""
        for flip in (False, True):
            with self.at(axis, flip=flip):
                yield flip

    def drain_colour(self):
        """Turns everything drawn so far to grey."""
        self._elements = [re.sub(r"#[0-9a-f]{6}", lambda found: grey(found[0]), element)
                          for element in self._elements]
        self._gradients = {(kind, name): (name, kind(grey(stop[:7]) + stop[7:] for stop in stops))
                           for (kind, _), (name, stops) in self._gradients.items()}

    def box(self):
        if self._size:
            return (0, 0, *self._size)
        xs, ys = zip(*self._reach)
        left, top = math.floor(min(xs)) - 1, math.floor(min(ys)) - 1
        return left, top, math.ceil(max(xs)) + 1 - left, math.ceil(max(ys)) + 1 - top

    def centre(self):
        """The middle of the saved picture, measured from the drawing's origin."""
        left, top, width, height = self.box()
        return left + width / 2, top + height / 2

    def text(self):
        left, top, width, height = self.box()
        shift = f' transform="translate({-left} {-top})"' if left or top else ""
        gradients = [self._gradient(name, stops) for name, stops in self._gradients.values()]
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">',
            *(["<defs>", *gradients, "</defs>"] if gradients else []),
            f'<g stroke-linejoin="round" stroke-linecap="round"{shift}>' + "".join(self._elements),
            "</g></svg>\n"])

    def _add(self, path, style, opacity, width):
        if not path:
            return
        faded = f' opacity="{opacity:.2g}"' if opacity < 1 else ""
        self._elements.append(f'\n<path d="{path}" {style}{faded}/>')
        if not self._size:
            for x, y in extent(path):
                self._reach += [self._place(x + dx, y + dy) for dx in (-width / 2, width / 2)
                                for dy in (-width / 2, width / 2)]

    def _place(self, x, y):
        for ox, oy, sx, sy, turn in reversed(self._frames):
            x, y = x * sx, y * sy
            x, y = ox + x * math.cos(turn) - y * math.sin(turn), oy + x * math.sin(turn) + y * math.cos(turn)
        return x, y

    def _stroke(self, paint, width):
        return f'stroke="{self._paint(paint)}" stroke-width="{num(width)}"'

    def _paint(self, paint):
        if isinstance(paint, str):
            return paint
        name, _ = self._gradients.setdefault((type(paint), paint), (f"g{len(self._gradients)}", paint))
        return f"url(#{name})"

    @staticmethod
    def _gradient(name, stops):
        body = ""
        for i, stop in enumerate(stops):
            colour, _, opacity = stop.partition("/")
            faded = f' stop-opacity="{opacity}"' if opacity else ""
            body += f'<stop offset="{i / (len(stops) - 1):.2g}" stop-color="{colour}"{faded}/>'
        if isinstance(stops, Outward):
            return f'<radialGradient id="{name}" cx="50%" cy="50%" r="50%">{body}</radialGradient>'
        end = 'x2="100%" y2="0%"' if isinstance(stops, Across) else 'x2="0%" y2="100%"'
        return f'<linearGradient id="{name}" x1="0%" y1="0%" {end}>{body}</linearGradient>'


def fit(s, paint, x, y, width, height, turn=0):
    """Calls `paint(s)` turned by `turn`, then scaled and moved so that it just fills a box."""
    trial = Svg()
    with trial.at(turn=turn):
        paint(trial)
    scale = min(width / trial.box()[2], height / trial.box()[3])
    cx, cy = trial.centre()
    with s.at(x + width / 2 - cx * scale, y + height / 2 - cy * scale, scale, turn):
        paint(s)
