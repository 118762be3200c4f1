"""Reads the campaign's sources, and collects and writes the tables derived from them."""

import tomllib
from collections import defaultdict
from typing import NamedTuple


class SourceError(Exception):
    """A mistake in a source file. The message starts with the file and the row."""


class Text(NamedTuple):
    """One text in every language of the game, in the order of the sources. A language not yet written is empty,
    which the content check reports."""

    en: str
    chs: str = ""
    cht: str = ""
    jp: str = ""
    sp: str = ""
    kr: str = ""

    def format(self, *values, **named):
        """Fills each language; a value that is itself a Text gives each language its own."""

        def fill(language):
            own = [value[language] if isinstance(value, Text) else value for value in values]
            # A language that lacks a part lacks the whole, so that the check finds it.
            if not self[language] or any(isinstance(value, Text) and not value[language] for value in values):
                return ""
            return self[language].format(*own, **named)

        return Text(*(fill(language) for language in range(len(LANGUAGES))))

    def counting(self, count):
        """The text for `count` things. A language whose words change with the number gives the text for one
        before a bar: "Raise a hero to one star.|Raise {0} heroes to one star."."""

        def choose(text):
            one, bar, more = text.partition("|")
            return more if bar and count != 1 else one

        return Text(*(choose(text) for text in self))

    def columns(self, prefix=""):
        """The cells of a source row that hold this text: en, chs... or `prefix`_en, `prefix`_chs..."""
        return {column_of(language, prefix): text for language, text in self._asdict().items()}


LANGUAGES = Text._fields


def column_of(language, prefix=""):
    return f"{prefix}_{language}" if prefix else language


class Row:
    """One row of a source. Its cells are attributes, and one that is left out reads as empty."""

    def __init__(self, cells, place):
        self.cells = cells
        self.place = place

    def __getattr__(self, column):
        return self.cells.get(column, "")

    def but(self, **changes):
        return Row(self.cells | changes, self.place)

    def error(self, problem):
        return SourceError(f"{self.place}: {problem}")

    def number(self, column):
        try:
            return float(self.cells.get(column) or 0)
        except ValueError:
            raise self.error(f"{column} must be a number") from None

    def text(self, prefix=""):
        """The columns en, chs, cht... or `prefix`_en, `prefix`_chs... The English one must be filled."""
        text = Text(*(self.cells.get(column_of(language, prefix), "") for language in LANGUAGES))
        if not text.en:
            raise self.error(f"{column_of('en', prefix)} must be filled")
        return text

    def choose(self, options, key):
        if key not in options:
            raise self.error(f'"{key}" is not one of {", ".join(options)}')
        return options[key]


def cell_text(value):
    if isinstance(value, bool):
        return "1" if value else ""
    if isinstance(value, float):
        return f"{round(value, 4):.10g}"
    if isinstance(value, list):
        return "#".join(cell_text(entry) for entry in value)
    return "" if value is None else str(value).replace("\n", "\\n")


def read_tsv(path):
    lines = [
        (number, line.split("\t"))
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
        if line.strip() and not line.startswith("#")
    ]
    (_, columns), *body = lines
    for number, cells in body:
        if len(cells) > len(columns):
            raise SourceError(f"{path}:{number}: {len(cells)} cells under {len(columns)} columns")
    return [Row(dict(zip(columns, cells)), f"{path}:{number}") for number, cells in body]


def read_toml(path):
    try:
        sections = tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise SourceError(f"{path}: {error}") from None
    return [Row(cells | {"key": key}, f"{path}:[{key}]") for key, cells in sections.items()]


class Campaign:
    """The sources by file stem, and the tables made of them so far."""

    def __init__(self, folder):
        self.sources = {path.stem: read_tsv(path) for path in folder.glob("*.tsv")}
        self.sources["skills"] = read_toml(folder / "skills.toml")
        self.tables = defaultdict(list)
        self.text_keys = set()

    def __getitem__(self, source):
        return self.sources[source]

    def by_name(self, source):
        return {row.key or row.name: row for row in self[source]}

    def phrase(self, name):
        return self.by_name("texts")[name].text()

    def add(self, table, origin, /, **cells):
        """Adds a row. The checker reports its mistakes at `origin`, the source row that it came from."""
        self.tables[table].append(cells | {"@place": origin.place})

    def has(self, table, name):
        return any(row["name"] == name for row in self.tables[table])

    def say(self, key, text, origin):
        """Adds a text, unless its key has one, and gives the key."""
        if key not in self.text_keys:
            self.text_keys.add(key)
            self.add("Localization", origin, name=key, **text.columns())
        return key

    def write(self, folder):
        folder.mkdir(parents=True, exist_ok=True)
        for stale in folder.glob("*.tsv"):
            stale.unlink()
        for table, rows in self.tables.items():
            columns = list(dict.fromkeys(column for row in rows for column in row))
            lines = [columns] + [[cell_text(row.get(column)) for column in columns] for row in rows]
            text = "".join("\t".join(line) + "\n" for line in lines)
            (folder / f"{table}.tsv").write_text(text, encoding="utf-8")
