"""Starts the real program, with no display and on a virtual one. Usage: window_test.py TAVRIN TAVRIN_DRIVE"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib
from pathlib import Path

GAME, DRIVE = sys.argv[1:3]
SPECIMEN = ["--content", str(Path(__file__).parents[1] / "content"), "--set", "startScene=Specimen"]
NO_DISPLAY = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
WIDTH, HEIGHT = 1280, 720
PATIENCE_SECONDS = 60
BOX_TITLE = "Tavrin cannot start"
BOX_FAILED = "The message box could not be shown either: "


def paeth(left, up, corner):
    return min((left, up, corner), key=lambda value: abs(left + up - corner - value))


PNG_PREDICTORS = {1: lambda left, up, corner: left, 2: lambda left, up, corner: up,
                  3: lambda left, up, corner: (left + up) // 2, 4: paeth}


def png_channels(path):
    """The red, green and blue planes of a screenshot."""
    data, packed, offset = path.read_bytes(), b"", 8
    while offset < len(data):
        size, kind = struct.unpack_from(">I4s", data, offset)
        if kind == b"IDAT":
            packed += data[offset + 8:offset + 8 + size]
        offset += size + 12
    filtered, pitch = zlib.decompress(packed), 4 * WIDTH
    pixels, above = bytearray(), bytearray(4 + pitch)
    for start in range(0, len(filtered), pitch + 1):
        row = bytearray(4) + filtered[start + 1:start + 1 + pitch]
        if predict := PNG_PREDICTORS.get(filtered[start]):
            for i in range(4, len(row)):
                row[i] = (row[i] + predict(row[i - 4], above[i], above[i - 4])) & 255
        pixels += row[4:]
        above = row
    return [bytes(pixels[channel::4]) for channel in (0, 1, 2)]


def screen_channels(path):
    """The same planes of the X server's frame buffer file, whose last bytes are its BGRX pixels."""
    pixels = path.read_bytes()[-4 * WIDTH * HEIGHT:]
    return [pixels[channel::4] for channel in (2, 1, 0)]


def message_box(display):
    """The window id of the box that the game shows when it cannot start, or None."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=display, capture_output=True, text=True).stdout
    return next((line.split()[0] for line in tree.splitlines() if f'"{BOX_TITLE}"' in line), None)


def look_alike(first, second):
    return first == second or all(abs(a - b) <= 2 for pair in zip(first, second) for a, b in zip(*pair))


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.command = [GAME, "--data-dir", str(self.folder / "data"), *SPECIMEN]

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        # A bare X server starts afresh whenever its last client leaves, and refuses whoever connects meanwhile.
        # A desktop always has clients: here the game closing its window, or a look for the box, would leave
        # the box's own connection refused.
        server = self.start(["Xvfb", "-displayfd", "1", "-nocursor", "-noreset", "-screen", "0",
                             f"{WIDTH}x{HEIGHT}x24", "-fbdir", str(self.folder)],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        return {**NO_DISPLAY, "DISPLAY": ":" + server.stdout.readline().strip(), "SDL_AUDIODRIVER": "dummy"}

    def assert_refuses(self, environment, reason, options=(), in_a_box=False, box_fails=False):
        """The game ends at once with the reason in one line, also in a box that it waits on to be closed.
        Where a box is tried and fails, the line gives SDL's reason for that too."""
        game = self.start([*self.command, *options], env=environment, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE)
        if in_a_box:
            deadline = time.monotonic() + PATIENCE_SECONDS
            while not (box := message_box(environment)):
                if game.poll() is not None:
                    self.fail(f"the game has ended without a message box: {game.communicate()[1]}")
                self.assertLess(time.monotonic(), deadline, "no message box shows")
                time.sleep(0.1)
            subprocess.run(["xdotool", "key", "--window", box, "Return"], env=environment,
                           stderr=subprocess.DEVNULL, check=True)
        errors = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertEqual(game.returncode, 1)
        self.assertEqual(len(errors.splitlines()), 1, errors)
        self.assertIn(reason, errors)
        if box_fails:
            self.assertRegex(errors, f"{BOX_FAILED}\\w", "the line does not say why the box failed")
        else:
            self.assertNotIn(BOX_FAILED, errors)

    def test_with_no_display_it_says_so_in_one_line(self):
        self.assert_refuses(NO_DISPLAY, "no display")
        self.assert_refuses({**NO_DISPLAY, "DISPLAY": ":64999"}, "no display", box_fails=True)

    def test_on_a_display_a_game_that_cannot_start_says_why_in_a_box_too(self):
        self.assert_refuses(self.start_display(), "the setting accountFileKey is missing",
                            ["--set", "accountFileKey="], in_a_box=True)

    def test_the_window_shows_the_drivers_picture_and_keeps_its_data_folder_to_itself(self):
        shot = self.folder / "shot.png"
        subprocess.run([DRIVE, *SPECIMEN, "-"], input=f"shot {shot}", text=True, env=NO_DISPLAY, check=True)
        expected = png_channels(shot)
        self.assertGreater(len(set(expected[0])), 100, "the driver's picture is blank")

        display = self.start_display()
        game = self.start(self.command, env=display)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not look_alike(expected, screen_channels(self.folder / "Xvfb_screen0")):
            self.assertIsNone(game.poll(), "the game has ended")
            self.assertLess(time.monotonic(), deadline, "the window shows another picture")
            time.sleep(0.1)

        self.assert_refuses(display, "already running", in_a_box=True)
        game.terminate()
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
