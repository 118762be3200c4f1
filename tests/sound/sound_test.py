"""Measures the synthesised sound. Usage: sound_test.py TAVRIN_SOUND AUDIO_FOLDER"""

import math
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

TOOL, AUDIO = sys.argv[1], Path(sys.argv[2])
RATE, FULL_SCALE = 44100, 32767


def read_ears(file):
    with wave.open(str(file)) as sound:
        samples = array("h", sound.readframes(sound.getnframes()))
    return samples[0::2], samples[1::2]


def loudness(samples):
    """Root mean square, as a share of full scale."""
    some = samples[::37]
    return math.hypot(*some) / math.sqrt(len(some)) / FULL_SCALE


def sharpest_bend(samples):
    return max(abs(a - 2 * b + c) for a, b, c in zip(samples, samples[1:], samples[2:]))


def clicks_when_looped(samples):
    """Whether the wave bends much more sharply across the seam than just before it."""
    return sharpest_bend(samples[-2:] + samples[:2]) > 2 * sharpest_bend(samples[-400:]) + 8


class BuiltSound(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ears = [(str(file.relative_to(AUDIO)), ear) for file in AUDIO.rglob("*.wav") for ear in read_ears(file)]
        cls.music = [(name, ear) for name, ear in cls.ears if name.startswith(("Music/", "Audio/m_"))]
        assert cls.music, f"no music in {AUDIO}"

    def test_nothing_is_silent_or_near_clipping(self):
        for name, ear in self.ears:
            with self.subTest(name):
                self.assertGreater(loudness(ear), 0.004)
                self.assertLess(max(max(ear), -min(ear)), 0.6 * FULL_SCALE)

    def test_music_loops_without_a_click_or_a_gap(self):
        for name, ear in self.music:
            with self.subTest(name):
                self.assertFalse(clicks_when_looped(ear))
                self.assertGreater(loudness(ear[-RATE // 10:]), 0.003)

    def test_a_loop_cut_short_would_be_noticed(self):
        self.assertTrue(any(clicks_when_looped(ear[:-RATE // 3]) for _, ear in self.music))

    def test_tunes_are_about_equally_loud(self):
        levels = [loudness(ear) for _, ear in self.music]
        self.assertLess(max(levels) / min(levels), 2.5)

    def test_effects_start_and_end_at_rest(self):
        for name, ear in self.ears:
            if name not in dict(self.music):
                with self.subTest(name):
                    self.assertLess(max(abs(ear[0]), abs(ear[-1])), 8)


class Notation(unittest.TestCase):
    def perform(self, text):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "a.score").write_text("sound a\n" + text)
        run = subprocess.run([TOOL, folder, folder / "a.score"], capture_output=True, text=True)
        return run, folder / "a.wav"

    def test_notes_have_their_pitch_and_time(self):
        _, file = self.perform("tempo 60\nkey C4\nflute 1 | 6 . 6' 6,")
        ear = read_ears(file)[0]
        for second, hertz in enumerate((440, 0, 880, 220)):
            half = ear[int((second + 0.4) * RATE):int((second + 0.9) * RATE)]
            self.assertAlmostEqual(2 * sum(a < 0 <= b for a, b in zip(half, half[1:])), hertz,
                                   delta=hertz / 50)

    def test_mistakes_are_refused_with_their_place(self):
        for text, complaint in (("flute 1 | 1 2 3 |", "a.score:2: a bar does not have four beats"),
                                ("kazoo 1 | 1", 'a.score:2: there is no instrument or setting "kazoo"'),
                                ("flute 1 | 1 9", 'a.score:2: "9" is not a beat'),
                                ("tone 100 fast 1", 'a.score:2: "fast" is not a positive number'),
                                ("loop 2\ndrum 1 | x x x", "not a whole number of turns of drum")):
            with self.subTest(text):
                run, _ = self.perform(text)
                self.assertEqual(run.returncode, 1)
                self.assertIn(complaint, run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
