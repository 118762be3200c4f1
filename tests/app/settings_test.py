"""Every setting that the code reads is listed in appconfig.ini, and the README names only listed ones.
Usage: settings_test.py SOURCE_FOLDER"""

import re
import sys
import unittest
from pathlib import Path

ROOT = Path(sys.argv[1])
# A read of a setting, with the text of its first argument.
READ = re.compile(r"\b(?:Settings::Get|Settings::Has|AppConfig::getParam)\(\s*([^,)]*)")
LITERAL = re.compile(r'^"([^"\\]+)"$')
# The settings store itself, and the reads that pass on a name which their callers give or a table names.
STORE = "src/engine/platform/Settings.cpp"
FORWARDED = {"src/core/AppConfig.cpp": {"std::string_view name", "name", "setting.name"}}


def listed_keys():
    lines = (ROOT / "content/appconfig.ini").read_text().splitlines()
    return {line.split("=", 1)[0].strip() for line in lines if "=" in line and not line.startswith((";", "["))}


def reads_in(text):
    return [match.group(1).strip() for match in READ.finditer(text)]


def code_files():
    for folder in ("src", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".cpp", ".h") and str(path.relative_to(ROOT)) != STORE:
                yield path


class SettingsTest(unittest.TestCase):
    def test_the_search_sees_each_form_of_a_read(self):
        text = 'Settings::Get("locale"); engine::Settings::Has( "caFile" ); AppConfig::getParam("mode");' \
               'Settings::Get("platform", Platform::PC); Settings::Get(setting); Settings::Set("x", "1");'
        self.assertEqual(reads_in(text), ['"locale"', '"caFile"', '"mode"', '"platform"', "setting"])

    def test_every_setting_the_code_reads_is_listed(self):
        listed = listed_keys()
        reads = [(path, argument) for path in code_files() for argument in reads_in(path.read_text())
                 if argument not in FORWARDED.get(str(path.relative_to(ROOT)), ())]
        self.assertGreater(len(reads), 20)
        for path, argument in reads:
            place = path.relative_to(ROOT)
            with self.subTest(f"{place}: {argument}"):
                literal = LITERAL.match(argument)
                self.assertTrue(literal, "name the setting in the call, so that this test can find it")
                self.assertIn(literal.group(1), listed)

    def test_the_readme_names_only_listed_settings(self):
        readme = (ROOT / "README.md").read_text()
        section = readme.split("## Settings", 1)[1].split("\n## ", 1)[0]
        named = re.findall(r"^\| `([^`]+)` \|", section, re.MULTILINE)
        self.assertTrue(named)
        self.assertLessEqual(set(named), listed_keys())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
