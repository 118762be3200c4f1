"""A second build runs none of the content steps, and a touched source runs again those that read it.
Usage: build_test.py CMAKE BUILD_FOLDER"""

import os
import subprocess
import sys
import unittest
from pathlib import Path

CMAKE, BUILD = sys.argv[1], sys.argv[2]
CONTENT = Path(__file__).parents[2] / "content"
TARGETS = ["derived_tables", "packed_tables", "checked_content"]
DERIVE, PACK, CHECK = "Deriving the campaign's tables", "Packing the tables", "Checking the content"


def steps_of_a_build():
    result = subprocess.run([CMAKE, "--build", BUILD, "--target", *TARGETS], capture_output=True, text=True)
    if result.returncode != 0:
        raise AssertionError(result.stdout + result.stderr)
    return [step for step in (DERIVE, PACK, CHECK) if step in result.stdout]


class BuildTest(unittest.TestCase):
    def test_a_second_build_runs_no_content_step(self):
        steps_of_a_build()
        self.assertEqual(steps_of_a_build(), [])

    def test_a_touched_source_runs_the_steps_that_read_it(self):
        cases = {
            "tables/AI.tsv": [PACK, CHECK],
            "tables/Localization/common.tsv": [PACK, CHECK],
            "campaign/cards.tsv": [DERIVE, PACK, CHECK],
            "appconfig.ini": [PACK, CHECK],
            "templates/UI/Panels/HomePanel.json": [CHECK],
        }
        steps_of_a_build()
        for name, steps in cases.items():
            with self.subTest(name):
                os.utime(CONTENT / name)
                self.assertEqual(steps_of_a_build(), steps)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
