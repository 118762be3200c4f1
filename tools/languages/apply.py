#!/usr/bin/env python3
"""Writes translations into the content sources, beside the English and Chinese that they translate.

The translations are a folder of files: source.tsv (columns n, en, chs: each text once, as the sources write it)
and one file a language, CODE.tsv (columns n, text). own.tsv beside this script adds the texts written here, in
columns en, chs and the languages, and mends to the translators' texts: a cell that it fills wins. A source cell takes the translation of the text whose English
and Chinese it has, or, when its Chinese has changed since, of the one text with its English. The columns of the
new languages are added where a source lacks them, so this runs again on a source as it is after any merge. Cells
that no translation matches are kept as they are and listed.
"""

import argparse
import re
import sys
import tomllib
from pathlib import Path

# The languages after en and chs, in the order of the sources' columns.
LANGUAGES = ["cht", "jp", "sp", "kr"]


def read_tsv(path):
    lines = [line.split("\t") for line in path.read_text(encoding="utf-8").splitlines() if line.strip()]
    return [dict(zip(lines[0], cells)) for cells in lines[1:]]


class Translations:
    def __init__(self, folder):
        texts = {row["n"]: (row["en"], row["chs"]) for row in read_tsv(folder / "source.tsv")}
        self.by_pair = {pair: {} for pair in texts.values()}
        for language in LANGUAGES:
            path = folder / f"{language}.tsv"
            if not path.exists():
                continue
            for row in read_tsv(path):
                if row.get("text") and row["n"] in texts:
                    self.by_pair[texts[row["n"]]][language] = row["text"]
        for row in read_tsv(Path(__file__).with_name("own.tsv")):
            written = {language: row[language] for language in LANGUAGES if row.get(language)}
            self.by_pair.setdefault((row["en"], row["chs"]), {}).update(written)
        self.by_english = {}
        for (en, _), translated in self.by_pair.items():
            self.by_english.setdefault(en, []).append(translated)
        self.unmatched = []

    def of(self, en, chs, place, written):
        """The translations of one source cell, by language. `written` are the cell's own, which a text that no
        translation matches keeps; it is listed unless it has all of them."""
        if (en, chs) in self.by_pair:
            return written | self.by_pair[(en, chs)]
        readings = self.by_english.get(en, [])
        if len(readings) == 1:
            return written | readings[0]
        if not all(written.get(language) for language in LANGUAGES):
            self.unmatched.append(f"{place}: {en}")
        return written


def column_of(language, prefix):
    return f"{prefix}_{language}" if prefix else language


def apply_to_tsv(path, translations, key_columns):
    lines = path.read_text(encoding="utf-8").splitlines()
    body = [number for number, line in enumerate(lines) if line.strip() and not line.startswith("#")]
    if not body:
        return
    header, rows = body[0], body[1:]
    columns = lines[header].split("\t")
    table = [lines[number].split("\t") for number in rows]
    prefixes = [column[: -len("en")].rstrip("_") for column in columns if column == "en" or column.endswith("_en")]
    for prefix in prefixes:
        after = columns.index(column_of("chs", prefix))
        for language in LANGUAGES:
            column = column_of(language, prefix)
            if column not in columns:
                columns.insert(after + 1, column)
                for cells in table:
                    if len(cells) > after + 1:
                        cells.insert(after + 1, "")
            after = columns.index(column)
    for number, cells in zip(rows, table):
        cells += [""] * (len(columns) - len(cells))
        row = dict(zip(columns, cells))
        key = next((row[column] for column in key_columns if row.get(column)), "?")
        for prefix in prefixes:
            en, chs = row[column_of("en", prefix)], row[column_of("chs", prefix)]
            if not en:
                continue
            written = {language: row[column_of(language, prefix)] for language in LANGUAGES}
            place = f"{path.name}:{key}:{column_of('en', prefix)}"
            for language, text in translations.of(en, chs, place, written).items():
                cells[columns.index(column_of(language, prefix))] = text
        lines[number] = "\t".join(cells).rstrip("\t")
    lines[header] = "\t".join(columns)
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def toml_string(cell):
    """A TOML basic string of a cell as the sources write it, with \\n for a line break."""
    return '"' + cell.replace('"', '\\"') + '"'


def as_cell(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def toml_array(field, cells):
    if field == "name":
        return f"{field} = [{', '.join(toml_string(cell) for cell in cells)}]"
    return f"{field} = [\n" + "".join(f"    {toml_string(cell)},\n" for cell in cells) + "]"


def array_end(text, start):
    """Where the array that opens at `start` closes, past its bracket."""
    depth, position = 0, start
    while True:
        character = text[position]
        if character == '"':
            position += 1
            while text[position] != '"':
                position += 2 if text[position] == "\\" else 1
        elif character == "[":
            depth += 1
        elif character == "]":
            depth -= 1
            if depth == 0:
                return position + 1
        position += 1


def apply_to_skills(path, translations):
    text = path.read_text(encoding="utf-8")
    skills = tomllib.loads(text)
    sections = list(re.finditer(r"^\[([\w.]+)\]\s*$", text, re.MULTILINE))
    pieces, done = [], 0
    for index, section in enumerate(sections):
        key = section.group(1)
        end = sections[index + 1].start() if index + 1 < len(sections) else len(text)
        for field in re.finditer(r"^(name|text) = \[", text[section.end() : end], re.MULTILINE):
            name = field.group(1)
            start = section.end() + field.start()
            stop = array_end(text, section.end() + field.end() - 1)
            cells = [as_cell(value) for value in skills[key][name]]
            cells += [""] * (2 + len(LANGUAGES) - len(cells))
            written = dict(zip(LANGUAGES, cells[2:]))
            found = translations.of(cells[0], cells[1], f"{path.name}:{key}:{name}", written)
            cells[2:] = [found[language] for language in LANGUAGES]
            pieces += [text[done:start], toml_array(name, cells)]
            done = stop
    path.write_text("".join(pieces) + text[done:], encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("translations", type=Path, help="folder of source.tsv and the languages' files")
    parser.add_argument("content", type=Path, nargs="?", default=Path(__file__).parents[2] / "content")
    arguments = parser.parse_args()
    translations = Translations(arguments.translations)
    for path in sorted((arguments.content / "tables/Localization").glob("*.tsv")):
        apply_to_tsv(path, translations, ["name"])
    for path in sorted((arguments.content / "campaign").glob("*.tsv")):
        apply_to_tsv(path, translations, ["name", "key", "map", "level"])
    apply_to_skills(arguments.content / "campaign/skills.toml", translations)
    for place in translations.unmatched:
        print(f"no translation: {place}", file=sys.stderr)
    print(f"{len(translations.unmatched)} cells without a translation", file=sys.stderr)


if __name__ == "__main__":
    main()
