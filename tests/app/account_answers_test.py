"""What the player is told when the account server answers, but badly: too slowly, with an error, with what is no
reply, with a user id that cannot name a save folder, or by sending the game to another host. A new player is
told why and offered what still works; a returning guest goes on with the save.
Usage: account_answers_test.py TAVRIN_DRIVE"""

import fnmatch
import json
import shutil
import ssl
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

DRIVE = sys.argv[1]
PLAY = Path(__file__).parents[1] / "play"
HOSTILE_SERVER = Path(__file__).parents[1] / "peers/hostile_account_server.py"
PATIENCE_SECONDS = 120
# More than the time that a request to the account server is given.
TOLD_WITHIN_SECONDS = 40

# Errors that the game logs about such a server.
EXPECTED = "allow cannot be used\nallow Cannot compare the versions\n"
COME_BACK = """click MsgBoxOK/btnOK
until ContinueBtn 10 Continue
click ContinueBtn
until HomePanel 5
"""
# What a new player is left with when the server cannot help: Google sign-in, which tries again.
NO_WAY_IN = """click MsgBoxOK/btnOK
absent GuestBtn 2
expect GoogleLoginBtn
"""


def unusable(reason):
    return f"The account server * gave an answer that the game cannot use ({reason}). Please try again later."


def unreachable(reason):
    return f"The account server * could not be reached ({reason}). Check the connection, then try again."


def drive(data, script, settings):
    command = [DRIVE, "--data-dir", str(data), *(word for pair in settings for word in ("--set", pair)), "-"]
    return subprocess.run(command, input=EXPECTED + script, text=True, capture_output=True, cwd=data.parent,
                          timeout=PATIENCE_SECONDS)


class AccountAnswersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.made = Path(tempfile.mkdtemp())
        result = drive(cls.made / "guest", f"include {PLAY / 'steps/new-game.play'}\n", [])
        assert result.returncode == 0, result.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.made)

    def serve(self, kind):
        """Starts a hostile server; gives the settings that lead the game to it, and the address it sends to."""
        self.peer_folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        peer = subprocess.Popen([sys.executable, HOSTILE_SERVER, self.peer_folder, kind], text=True,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.addCleanup(peer.wait)
        self.addCleanup(peer.stdin.close)
        address, self.elsewhere = peer.stdout.readline().strip(), peer.stdout.readline().strip()
        return [f"accountServer={address}", f"caFile={self.peer_folder / 'peer.pem'}"]

    def new_player(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"

    def returning_guest(self):
        data = self.new_player()
        shutil.copytree(self.made / "guest", data)
        return data

    def assert_plays(self, data, script, settings):
        result = drive(data, script, settings)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result

    def test_a_new_player_is_told_what_is_wrong_with_the_answer(self):
        logged_reasons = {
            "http500": "HTTP error 500",
            "http503": "HTTP error 503",
            "empty": "the reply is empty",
            "html": "the reply is not JSON: *",
            "array": "the reply has no code",
            "nocode": "the reply has no code",
            "cut": "the reply was cut short",
            "huge": "the reply is over 512 MB",
            "loop": "it redirected more than 5 times",
            "tohttp": "it redirected to http://127.0.0.1:*/version, which is not https",
        }
        cases = {
            "slow": (unreachable("Operation timed out after *"), None),
            **{kind: (unusable(reason), reason) for kind, reason in logged_reasons.items()},
            "version=soon": (unusable('its version "soon" cannot be read'), None),
            "code9999": ("The account server reported a problem (code 9999). Please try again later.", None),
        }
        for kind, (notice, logged) in cases.items():
            with self.subTest(kind):
                result = self.assert_plays(self.new_player(),
                                           f"until MsgBoxOK/label {TOLD_WITHIN_SECONDS} {notice}\n" + NO_WAY_IN,
                                           self.serve(kind))
                if logged:
                    self.assertTrue(fnmatch.fnmatch(result.stderr, f"*/version cannot be used: {logged}*"),
                                    result.stderr)

    def test_a_returning_guest_goes_on_with_the_save(self):
        for kind, notice in {"slow": unreachable("Operation timed out after *"),
                             "http503": unusable("HTTP error 503")}.items():
            with self.subTest(kind):
                self.assert_plays(self.returning_guest(),
                                  f"until MsgBoxOK/label {TOLD_WITHIN_SECONDS} {notice}\n" + COME_BACK,
                                  self.serve(kind))

    def test_a_user_id_that_cannot_name_a_save_folder_is_refused(self):
        for user_id, shown in {"account.json": "account.json", "a" * 300: "a" * 39 + "…", "": "",
                               "HotUpdate": "HotUpdate"}.items():
            with self.subTest(shown):
                data = self.new_player()
                notice = unusable(f'the user id "{shown}" cannot name a save folder')
                self.assert_plays(data, "until MsgBoxOK 10\nclick MsgBoxOK/btnOK\nclick GuestBtn\n"
                                  f"until MsgBoxOK/label 5 {notice}\n" + NO_WAY_IN.replace("GuestBtn", "ContinueBtn"),
                                  self.serve("id=" + user_id))
                self.assertFalse((data / "account.json").exists())

    def test_the_sign_in_is_not_sent_to_another_host(self):
        settings = self.serve("elsewhere")
        notice = unusable("it redirected to https://localhost:*/*, which is another server")
        self.assert_plays(self.new_player(), f"until MsgBoxOK/label 10 {notice}\n" + NO_WAY_IN, settings)
        self.assert_plays(self.returning_guest(), f"until MsgBoxOK/label 10 {notice}\n" + COME_BACK, settings)

        context = ssl.create_default_context(cafile=self.peer_folder / "peer.pem")
        asked = urllib.request.urlopen(urllib.request.Request(self.elsewhere + "/peer/requests", data=b""),
                                       context=context)
        self.assertEqual(json.load(asked)["data"], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
