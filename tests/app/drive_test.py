"""The script driver must fail when it should, and say where. Usage: drive_test.py TAVRIN_DRIVE"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = sys.argv[1]
CONTENT = Path(__file__).parents[1] / "content"
NEW_GAME = Path(__file__).parents[1] / "play/steps/new-game.play"


def drive(script):
    command = [DRIVE, "--content", str(CONTENT), "--set", "startScene=Specimen", "-"]
    return subprocess.run(command, input=script, text=True, capture_output=True, timeout=60)


class DriveTest(unittest.TestCase):
    def test_a_command_that_does_not_hold_fails_with_its_line(self):
        cases = {
            "expect Nothing": "Nothing does not show",
            "until Nothing 1": "Nothing does not show",
            "expect Title Tavrin": 'Title reads "Tavrin 三国 AVATAR"',
            "expect Title#2": "does not show",
            "absent Title": "Root/Title shows",
            "click Title": "takes no input",
            "picture Title star": "is no sprite",
            "area Title * * 1..2 *": "Title is at ",
            "area Title * * * wide": "wide is not a measure",
            "apart Root Title": "Root at 295,40 690x540 overlaps Root/Title at 305,317 671x86",
            "apart Title Nothing": "Nothing does not show",
            "panels Home": "the stack is",
            "timescale 2": "it is 1",
            "monkey 1": "a dead end",
            "wait soon": "not a number",
            "wait 1 2": "too many arguments",
            "jump": "no such command",
            "load No/Such/Thing": "no template",
        }
        for line, reason in cases.items():
            with self.subTest(line):
                result = drive(f"expect Title Tav*三国*\n{line}\n")
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"-:2: {line}: ", result.stderr)
                self.assertIn(reason, result.stderr)

    def test_an_area_is_measured_as_the_tree_prints_it(self):
        script = "area Title 305 317 671 86\narea Title 300..310 * * 80..90\napart Disc Title\napart Disc\n"
        result = drive(script)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_failure_in_an_included_piece_says_which_includes_led_there(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "outer.play").write_text("include piece.play 2\n")
            Path(folder, "piece.play").write_text("# A piece.\nexpect Title Tav*\nexpect Nothing\n")
            result = drive(f"expect Title Tav*\ninclude {folder}/outer.play\n")
            self.assertEqual(result.returncode, 1)
            place = f"{folder}/piece.play:3, from {folder}/outer.play:1 (time 1), from -:2"
            self.assertIn(f"{place}: expect Nothing: ", result.stderr)

    def test_a_logged_error_fails_unless_it_is_allowed_also_after_a_restart(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "art").mkdir()
            Path(folder, "art/test_disc.svg").write_text("<svg")
            script = f"wait 1\nrestart\ncontent {folder}\nshot {folder}/shot.png\n"
            result = drive(script)
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, "-:4: the game logged: .*test_disc.svg: line 1")
            self.assertEqual(drive(script + "allow test_disc.svg").returncode, 0)

    def test_fits_fails_on_a_label_that_breaks_a_word_for_want_of_room(self):
        # 账号 and 服务器 are words: a line two characters wide holds the first and breaks the second inside.
        words = {"children": [
            {"name": "Whole", "position": [0, -200], "Label": {"text": "账号服务器", "size": [130, 30]}},
            {"name": "Split", "position": [0, -260], "Label": {"text": "账号服务器", "width": 60, "shrink": False}},
        ]}
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "templates/parts").mkdir(parents=True)
            Path(folder, "templates/parts/Words.json").write_text(json.dumps(words, ensure_ascii=False))
            script = (f"set locale zh_CN\ncontent {folder}\nuntil MsgBoxOK\nwait 1\n"
                      f"load parts/Words \"UI Root\"\nfits\n")
            result = subprocess.run([DRIVE, "-"], input=script, text=True, capture_output=True, timeout=60)
            self.assertEqual(result.returncode, 1)
            self.assertIn('-:6: fits: these do not fit: UI Root/Words/Split "账号服务器"\n', result.stderr)

    def test_the_monkey_starts_the_game_again_when_a_move_quits_it_and_makes_every_move(self):
        # Another language is chosen, and the monkey's first press that reaches OK quits the game.
        script = f"include {NEW_GAME}\n" + "\n".join(
            ["click goBtnGuide", "click SettingBtn", "click languageBtn", "click laguage_chs", "monkey 30\n"])
        result = subprocess.run([DRIVE, "--seed", "1", "-"], input=script, text=True, capture_output=True,
                                timeout=300)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn("the game has quit", result.stdout)
        self.assertRegex(result.stdout, r"monkey: 30 moves in [2-9] starts")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
