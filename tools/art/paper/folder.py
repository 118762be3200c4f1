"""One folder of content/art: its sprites, their borders and aliases, and its part of the catalogue."""

import json
from itertools import groupby

from .svg import Svg

FORMS_NOTE = ("The sprites above that carry characters, in another language's forms (where a later language's are the "
              "same as an earlier one's, an alias).")


class Folder:
    def __init__(self, name):
        self.name = name
        self._sprites = {}
        self._settings = {}
        self._entries = []
        self._note = ""

    def describe(self, note):
        """Says in the catalogue what the sprites that follow are for."""
        self._note = note

    def sprite(self, name, width=None, height=None, border=None):
        """A new blank drawing. `border` is the nine-slice border: one number, or left, top, right, bottom."""
        size = f"{width}x{height}" if width else ""
        if border:
            self._settings[name] = {"border": [border] * 4 if isinstance(border, int) else list(border)}
            size += ", sliced"
        return self.add(name, Svg(width, height), size)

    def add(self, name, drawing, size=""):
        self._sprites[name] = drawing
        self._entries.append((self._note, size, name))
        return drawing

    def names(self):
        return [name for _, _, name in self._entries]

    def alias(self, name, target):
        self._settings[name] = {"alias": target}
        self._entries.append((self._note, "alias", name))

    def add_forms(self, drawn, language):
        """Keeps, as `name.language`, each sprite of `drawn`, this folder drawn again in another language's
        characters, that differs from this folder's; where an earlier language's form is the same, an alias."""
        for name, drawing in drawn._sprites.items():
            text = drawing.text()
            if text == self._sprites[name].text():
                continue
            form = f"{name}.{language}"
            forms = (other for other in self._sprites if other.startswith(name + "."))
            if same := next((other for other in forms if self._sprites[other].text() == text), None):
                self._settings[form] = {"alias": same}
                continue
            self._sprites[form] = drawing
            if border := self._settings.get(name, {}).get("border"):
                self._settings[form] = {"border": border}
            self._entries.append((FORMS_NOTE, "form", form))

    def save(self, art_root):
        folder = art_root / self.name
        folder.mkdir(parents=True, exist_ok=True)
        for stale in folder.glob("*.svg"):
            stale.unlink()
        for name, drawing in self._sprites.items():
            (folder / f"{name}.svg").write_text(drawing.text(), encoding="utf-8")
        if self._settings:
            lines = (f'  "{name}": {json.dumps(value, ensure_ascii=False)}'
                     for name, value in self._settings.items())
            (folder / "sprites.json").write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")

    def catalogue(self):
        """A Markdown table of the described sprites."""
        rows = []
        for note, entries in groupby(self._entries, key=lambda entry: entry[0]):
            runs = (" ".join(f"`{name}`" for _, _, name in run) + f" ({size})"
                    for size, run in groupby(entries, key=lambda entry: entry[1]))
            rows += [f"| {'; '.join(runs)} | {note} |\n"] if note else []
        return f"\n### {self.name}\n\n| Sprites | Use |\n|---|---|\n" + "".join(rows) if rows else ""
