"""A notice told as the home screen first shows, while the opening tutorial is not over, is read whole and answered
before the tutorial goes on from where it was. Usage: tutorial_notices_test.py TAVRIN_DRIVE
"""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = sys.argv[1]
SIGN_IN = Path(__file__).parents[1] / "play/steps/sign-in.play"

# The notice is on top and takes the click; the guide comes once it is closed, with the step that was open.
ANSWERED_THEN_GUIDED = """until MsgBoxOK 10 {told}
wait 1
absent GuideCover
fits
click MsgBoxOK/btnOK
absent MsgBoxOK 1
until lblLeft 5 {step}
"""
# A new player who answers the welcome, so that the next step is the one left open.
WELCOMED = """include {sign_in}
until lblLeft 5 Welcome*
click 640,600
until lblLeft 5 *Open the Story.
restart
until ContinueBtn 10
click ContinueBtn
until lblLeft 5 *Open the Story.
"""


def drive(folder, script):
    result = subprocess.run([DRIVE, "--data-dir", "data", "-"], input=script, text=True, cwd=folder,
                            capture_output=True, timeout=300)
    if result.returncode != 0:
        raise AssertionError(f"the game failed:\n{result.stdout}{result.stderr}")


class TutorialNoticesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "data").mkdir()

    def test_unreadable_settings_at_a_first_start_are_answered_before_the_welcome(self):
        (self.folder / "data/preferences.json").write_text("garbage{")
        drive(self.folder, "allow preferences.json\nuntil MsgBoxOK\nclick MsgBoxOK/btnOK\nclick GuestBtn\n"
                           "until ContinueBtn 5\nclick ContinueBtn\n" +
              ANSWERED_THEN_GUIDED.format(told="Your settings could not be read*", step="Welcome*") +
              "click 640,600\nuntil lblLeft 5 *Open the Story.\n")

    def test_a_restore_during_the_tutorial_is_answered_before_its_open_step(self):
        drive(self.folder, WELCOMED.format(sign_in=SIGN_IN))
        (save,) = (self.folder / "data").glob("*/tavrin")
        os.truncate(save, 12000)
        drive(self.folder, "until ContinueBtn 10\nclick ContinueBtn\n" +
              ANSWERED_THEN_GUIDED.format(told="Your save was damaged*", step="*Open the Story.") +
              "click goButton\nuntil lblRight 5 *banner of Shu.\n")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
