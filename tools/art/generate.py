#!/usr/bin/env python3
"""Redraws the game's art into content/ and brings the catalogue in docs/art.md up to date."""

from collections import Counter
from pathlib import Path

import icons
import ui
from units import portraits

ROOT = Path(__file__).resolve().parents[2]
CATALOGUE_HEADING = "## Catalogue\n"


def write_catalogue(folders):
    guide = ROOT / "docs/art.md"
    prose = guide.read_text(encoding="utf-8").partition(CATALOGUE_HEADING)[0]
    guide.write_text(prose + CATALOGUE_HEADING + "".join(folder.catalogue() for folder in folders), encoding="utf-8")


def check_names(folders):
    uses = Counter(name for folder in folders for name in folder.names())
    if clashes := [name for name, count in uses.items() if count > 1]:
        raise SystemExit(f"sprite names must be unique: {', '.join(clashes)}")


def main():
    folders = ui.draw() + icons.draw() + portraits.draw()
    check_names(folders)
    for folder in folders:
        folder.save(ROOT / "content/art")
    write_catalogue(folders)


if __name__ == "__main__":
    main()
