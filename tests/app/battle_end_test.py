"""A won battle is in the save with all that it gives from the moment it ends, before its closing lines.

Plays the fourth battle of Shu's first chapter, whose first win brings Guan Yu, and leaves the game during its
closing lines: by quitting, and by a kill. The save that the next start finds must be the one that the player
who watched the result screen has. A win that a full disk keeps out of the save gives nothing, and says so.
Usage: battle_end_test.py TAVRIN_DRIVE
"""

import hashlib
import os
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
# The battle's closing lines and its result, once the disk has filled during the battle.
UNSAVED_RESULT = """allow disk is full
click btnSkip
until ResultWin/unsavedWin 5 {told}
wait 1
absent NewCardPanel
absent MsgBoxOK
absent ResultWin/Gold
absent ResultWin/Experience
absent ResultWin/star1
absent ResultWin/DetailBtn
fits
shot unsaved-win.png
click WinReturnBtn
until StoryLevelPanel 5
absent MsgBoxOK
"""
ANY_LANGUAGE_NEW_GAME = f"include {PLAY / 'steps/new-game-any-language.play'}"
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


def command(folder, locale="en"):
    return [DRIVE, "--data-dir", str(folder / "data"), "--seed", SEED, "--set", f"saveKeyPhrase={PHRASE}",
            "--set", f"locale={locale}", "-"]


def drive(folder, script, locale="en"):
    result = subprocess.run(command(folder, locale), input=script, text=True, cwd=folder, capture_output=True,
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


class FullDiskTest(unittest.TestCase):
    """The data folder lies on a disk of its own, which another program fills once the battle has begun."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def mount_small_disk(self, folder):
        (folder / "data").mkdir()
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=3m", "tmpfs", str(folder / "data")],
                                 capture_output=True, text=True)
        if mounted.returncode != 0:
            self.skipTest("cannot mount a small disk: " + mounted.stderr)
        self.addCleanup(subprocess.run, ["umount", str(folder / "data")], check=True)

    def fill_during_the_battle(self, folder, told, locale="en"):
        """Reads no text on the way, so that it plays in any language."""
        steps = (TO_THE_CLOSING_LINES.replace(f"include {PLAY / 'steps/new-game.play'}", ANY_LANGUAGE_NEW_GAME)
                 .replace("expect SectionName General of the Earth", "expect SectionName")
                 .replace(" Forgive my lateness*", ""))
        battle, closing = steps.split("until DialogPanel")
        drive(folder, battle + "fill data/filler\nuntil DialogPanel" + closing + UNSAVED_RESULT.format(told=told),
              locale)

    def test_a_win_that_the_disk_cannot_hold_gives_nothing_and_lets_the_player_leave(self):
        before = Path(self.enterContext(tempfile.TemporaryDirectory()))
        drive(before, TO_THE_CLOSING_LINES.split("click goBtnStoryLevel")[0])
        self.mount_small_disk(self.folder)

        self.fill_during_the_battle(
            self.folder, "This win could not be saved (the disk is full), so none of it counts: no stars, gold, EXP or "
            "spoils.")
        os.remove(self.folder / "data/filler")
        drive(self.folder, COME_BACK)
        self.assertEqual(progress(self.folder), progress(before))

    def test_the_unsaved_win_is_told_whole_in_every_language(self):
        for locale, told in [("chs", "这场胜利未能保存*"), ("cht", "這場勝利未能儲存*"), ("jp", "この勝利は保存*"),
                             ("sp", "Esta victoria no se pudo guardar*"),
                             ("kr", "이번 승리를 저장하지*따라서 이 승리는 기록되지 않으며*")]:
            with self.subTest(locale):
                folder = self.folder / locale
                folder.mkdir()
                self.mount_small_disk(folder)
                self.fill_during_the_battle(folder, told, locale)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
