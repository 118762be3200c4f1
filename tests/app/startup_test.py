"""From the start scene to the login screen: the shipped tables are copied into the data folder, checked and
loaded, also after an interrupted copy or a damaged table.
Usage: startup_test.py TAVRIN_DRIVE SHIPPED_TABLE_FOLDER APPCONFIG_INI"""

import json
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

DRIVE, SHIPPED, APPCONFIG = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
TO_LOGIN = "until LoginPanel 10\n"
# The logo shows for 3 s and its cover for 0.2 s; then one table is copied a frame.
DURING_THE_COPY = "wait 3.3\n"
SIGN_IN = Path(__file__).parents[1] / "play/steps/sign-in.play"


def setting(name):
    for line in APPCONFIG.read_text().splitlines():
        if line.startswith(name + "="):
            return line.split("=", 1)[1].strip()
    raise KeyError(name)


def listed_tables():
    """The lines of files.txt as (file name, digest)."""
    lines = (SHIPPED / "files.txt").read_text().splitlines()
    return [(name + ".tavrin", digest) for name, digest in (line.split("|") for line in lines if line)]


def hmac_md5(path):
    """What openssl makes of a file with the digest key, as lower-case hexadecimal."""
    command = ["openssl", "dgst", "-md5", "-mac", "HMAC", "-macopt", "hexkey:" + setting("tableDigestKey"),
               "-r", str(path)]
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout.split()[0]


class StartupTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.tables = self.data / "HotUpdate"

    def start(self, script=TO_LOGIN):
        result = subprocess.run([DRIVE, "--data-dir", str(self.data), "-"], input=script, text=True,
                                capture_output=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)

    def stamps(self):
        return {path.name: path.stat().st_mtime_ns for path in self.tables.iterdir()}

    def test_a_first_start_copies_every_table_with_its_digest_and_a_second_copies_none(self):
        self.start()
        for file, digest in listed_tables():
            with self.subTest(file):
                self.assertEqual((self.tables / file).read_bytes(), (SHIPPED / file).read_bytes())
                self.assertEqual(hmac_md5(self.tables / file), digest.lower())
        self.assertEqual((self.tables / "files.txt").read_bytes(), (SHIPPED / "files.txt").read_bytes())

        before = self.stamps()
        self.start()
        self.assertEqual(self.stamps(), before)

    def test_a_start_cut_short_during_the_copy_is_completed_by_the_next(self):
        self.start(DURING_THE_COPY)
        copied = {path.name for path in self.tables.iterdir()}
        self.assertFalse("files.txt" in copied)
        self.assertTrue(0 < len(copied) < len(listed_tables()), copied)
        # A table that was being written when the power went.
        (self.tables / listed_tables()[-1][0]).write_bytes(b"\x01\x02")

        self.start()
        for file, _ in listed_tables():
            self.assertEqual((self.tables / file).read_bytes(), (SHIPPED / file).read_bytes(), file)

    def kill_during_the_copy(self):
        """Starts the game and kills it once some tables are copied and the list is not. False if it was too
        quick to be caught."""
        game = subprocess.Popen([DRIVE, "--data-dir", str(self.data), "-"], stdin=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        game.stdin.write(TO_LOGIN)
        game.stdin.close()
        deadline = time.monotonic() + 60
        while game.poll() is None and time.monotonic() < deadline:
            copied = {path.name for path in self.tables.glob("*")} if self.tables.is_dir() else set()
            if copied and "files.txt" not in copied:
                game.send_signal(signal.SIGKILL)
                return game.wait() == -signal.SIGKILL
        game.kill()
        game.wait()
        return False

    def test_a_start_killed_during_the_copy_is_completed_by_the_next(self):
        for _ in range(5):
            if self.kill_during_the_copy():
                break
            shutil.rmtree(self.data)
            self.data.mkdir()
        else:
            self.skipTest("the copy was always over before it could be interrupted")

        self.start()
        for file, _ in listed_tables():
            self.assertEqual((self.tables / file).read_bytes(), (SHIPPED / file).read_bytes(), file)

    def test_a_damaged_table_is_copied_again(self):
        self.start()
        file = self.tables / listed_tables()[0][0]
        damaged = bytearray(file.read_bytes())
        damaged[len(damaged) // 2] ^= 0x20
        file.write_bytes(damaged)

        self.start()
        self.assertEqual(file.read_bytes(), (SHIPPED / file.name).read_bytes())

    def test_the_account_file_opens_with_the_standard_cipher(self):
        self.start(f"include {SIGN_IN}\n")
        key = setting("accountFileKey").encode().hex()
        command = ["openssl", "enc", "-d", "-aes-192-ecb", "-K", key, "-in", str(self.data / "account.json")]
        account = json.loads(subprocess.run(command, capture_output=True, check=True).stdout)
        self.assertEqual(account["screen_name"], "Guest")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
