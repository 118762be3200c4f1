"""A won battle is in the save with all that it gives from the moment it ends, before its closing lines.

Plays the fourth battle of Shu's first chapter, whose first win brings Guan Yu, and leaves the game during its
closing lines: by quitting, and by a kill. The save that the next start finds must be the one that the player
who watched the result screen has. Usage: battle_end_test.py TAVRIN_DRIVE
"""

import hashlib
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

DRIVE = sys.argv[1]
PLAY = Path(__file__).parents[1] / "play"
PHRASE = "a phrase for this test"
SEED = "7"
SHOWN = "closing-lines.png"

# From a new game to the closing lines of shu1_4, played by the game itself.
TO_THE_CLOSING_LINES = f"""include {PLAY / 'steps/new-game.play'}
win shu1_1
win shu1_2
win shu1_3
click goBtnStoryLevel
click StoryLevelPanel/map/ShuBtn
click BG/menu/Chapter1Btn
wait 1
click sectionGrid/Item0003/sprSectionBG
expect SectionName General of the Earth
click StartLevelBtn
click btnSkip
until CombatReady
absent CombatReady 6
click AutoBtn
until DialogPanel/Stage/lblText 600 Forgive my lateness*
"""
# Past the lines and the new card to the result, and home.
TO_THE_RESULT = """click btnSkip
until NewCardPanel/labelNewDesc 5 Guan Yu*
click NewCardPanel/bgCollider
until ResultWin 5
until WinReturnBtn 5
click WinReturnBtn
"""
COME_BACK = """until ContinueBtn 10
click ContinueBtn
until HomePanel 5
absent MsgBoxOK
"""
# What a battle changes in the save, each in an order of its own.
PROGRESS = {
    "levels": "SELECT name, star FROM LevelInst ORDER BY name;",
    "items": "SELECT name, count FROM ItemInst ORDER BY name;",
    "cards": "SELECT name, level, exp FROM HeroInst ORDER BY name;",
    "treasures": "SELECT name FROM TreasureInst ORDER BY name;",
}


def command(folder):
    return [DRIVE, "--data-dir", str(folder / "data"), "--seed", SEED, "--set", f"saveKeyPhrase={PHRASE}", "-"]


def drive(folder, script):
    result = subprocess.run(command(folder), input=script, text=True, cwd=folder, capture_output=True,
                            timeout=600)
    if result.returncode != 0:
        raise AssertionError(f"the game failed:\n{result.stdout}{result.stderr}")


def progress(folder):
    (save,) = (folder / "data").glob("*/tavrin")
    key = hashlib.sha1((save.parent.name + PHRASE).encode()).hexdigest()
    found = {}
    for name, sql in PROGRESS.items():
        result = subprocess.run(["sqlcipher", str(save)], input=f"PRAGMA key = '{key}';\n{sql}", text=True,
                                capture_output=True, check=True)
        found[name] = [line for line in result.stdout.splitlines() if line != "ok"]
    return found


class BattleEndTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.watched = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        drive(cls.watched, TO_THE_CLOSING_LINES + TO_THE_RESULT)
        cls.expected = progress(cls.watched)

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def expect_the_whole_win(self):
        found = progress(self.folder)
        self.assertIn("shu1_4|3", found["levels"])
        self.assertIn("guanyu|1|0", found["cards"])
        self.assertEqual(found, self.expected)

    def test_the_watched_win_gives_the_level_its_gold_and_its_card(self):
        self.assertIn("shu1_4|3", self.expected["levels"])
        self.assertIn("guanyu|1|0", self.expected["cards"])
        (gold,) = [line for line in self.expected["items"] if line.startswith("jinbi|")]
        self.assertGreater(int(gold.split("|")[1]), 1000)

    def test_quitting_during_the_closing_lines_keeps_the_rewards(self):
        drive(self.folder, TO_THE_CLOSING_LINES + "restart\n" + COME_BACK)
        self.expect_the_whole_win()

    def test_a_kill_during_the_closing_lines_keeps_the_rewards(self):
        # The picture marks the closing lines; the long wait holds the game there until the kill.
        game = subprocess.Popen(command(self.folder), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, text=True, cwd=self.folder)
        game.stdin.write(TO_THE_CLOSING_LINES + f"shot {self.folder / SHOWN}\nwait 3600\n")
        game.stdin.close()
        deadline = time.monotonic() + 600
        while not (self.folder / SHOWN).exists() and game.poll() is None and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertIsNone(game.poll(), "the game ended before the closing lines")
        game.send_signal(signal.SIGKILL)
        game.wait()
        self.assertTrue((self.folder / SHOWN).exists())

        drive(self.folder, COME_BACK)
        self.expect_the_whole_win()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
