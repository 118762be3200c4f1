#!/usr/bin/env python3
"""Redraws the game's art into content/ and brings the catalogue in docs/art.md up to date."""

import json
from collections import Counter
from pathlib import Path

import effects
import icons
import scenery
import ui
from paper.lettering import FORMS, written_for
from units import export, portraits

ROOT = Path(__file__).resolve().parents[2]
CATALOGUE_HEADING = "## Catalogue\n"


def write_catalogue(folders):
    guide = ROOT / "docs/art.md"
    prose = guide.read_text(encoding="utf-8").partition(CATALOGUE_HEADING)[0]
    guide.write_text(prose + CATALOGUE_HEADING + "".join(folder.catalogue() for folder in folders),
                     encoding="utf-8")


def json_text(value, indent=""):
    """JSON with short values, and each pose of a clip, on one line."""
    flat, inner = json.dumps(value, ensure_ascii=False), indent + "  "
    if len(flat) < 100 or "time" in value:
        return flat
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + json_text(item, inner) for item in value) + f"\n{indent}]"
    members = (f'{inner}"{key}": {json_text(item, inner)}' for key, item in value.items())
    return "{\n" + ",\n".join(members) + f"\n{indent}}}"


def check_names(folders):
    uses = Counter(name for folder in folders for name in folder.names())
    if clashes := [name for name, count in uses.items() if count > 1]:
        raise SystemExit(f"sprite names must be unique: {', '.join(clashes)}")


def draw(files):
    folders = ui.draw() + icons.draw() + portraits.draw() + scenery.draw(files) + export.draw(files)
    return folders + effects.draw(files)


def main():
    files = {}
    folders = draw(files)
    check_names(folders)
    for language in list(FORMS)[1:]:
        with written_for(language):
            for folder, drawn in zip(folders, draw({})):
                folder.add_forms(drawn, language)
    for folder in folders:
        folder.save(ROOT / "content/art")
    for path, value in files.items():
        file = ROOT / f"content/{path}.json"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(json_text(value) + "\n", encoding="utf-8")
    write_catalogue(folders)


if __name__ == "__main__":
    main()
