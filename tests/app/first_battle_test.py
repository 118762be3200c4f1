"""The first battle's star and gold reach the save file. Usage: first_battle_test.py TAVRIN_DRIVE"""

import hashlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = sys.argv[1]
SCRIPT = Path(__file__).parents[1] / "play/first-battle.play"
PHRASE = "a phrase for this test"


def query(save, sql):
    """Asks the sqlcipher command. A save lies in the folder that is named by its account key."""
    key = hashlib.sha1((save.parent.name + PHRASE).encode()).hexdigest()
    result = subprocess.run(["sqlcipher", str(save)], input=f"PRAGMA key = '{key}';\n{sql}", text=True,
                            capture_output=True, check=True)
    return [line for line in result.stdout.splitlines() if line != "ok"]


class FirstBattleTest(unittest.TestCase):
    def test_the_save_holds_the_stars_and_the_gold(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.run([DRIVE, "--data-dir", "data", "--set", f"saveKeyPhrase={PHRASE}", str(SCRIPT)], cwd=folder,
                       check=True)
        (save,) = folder.glob("data/*/tavrin")
        self.assertEqual(query(save, "SELECT name, star FROM LevelInst;"), ["shu1_1|3"])
        # 1000 to start with and 220 won; the tutorial then spends 200 on a card's first star.
        self.assertEqual(query(save, "SELECT count FROM ItemInst WHERE name = 'jinbi';"), ["1020"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
