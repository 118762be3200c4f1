"""What the player is told when the account server answers, but badly: too slowly, with an error, with what is no
reply, with a user id that cannot name a save folder or that is not the one of before, with a version that lets
no guest in, by sending the game to another host, or not at all to a transfer of the save. A new player is told
why, in words of the game's own that quote nothing the server may hide, and offered what still works; a returning
guest goes on with the save.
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
# The time that a request, or a whole sign-in, is given where a test sets it: loopback answers far sooner.
LIMIT_SECONDS = 3
SHORT_LIMIT = f"accountAnswerSeconds={LIMIT_SECONDS}"
# In the game's words: the transport's go to the log.
TIMED_OUT = "no answer came in time"
REFUSED = "the address was not found, or the connection was refused"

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
# A new player past the notice that Google sign-in is not there, signing in as a guest.
AS_GUEST = """until MsgBoxOK 10
click MsgBoxOK/btnOK
click GuestBtn
"""
SIGN_IN_REFUSED = NO_WAY_IN.replace("GuestBtn", "ContinueBtn")
LOCALES = ("en_US", "zh_CN", "zh_TW", "ja_JP", "es_ES", "ko_KR")
# The quotation marks of each language, around what a notice quotes.
QUOTES = {"en_US": '""', "zh_CN": "“”", "zh_TW": "「」", "ja_JP": "「」", "es_ES": '""', "ko_KR": '""'}
TO_SETTINGS = """until ContinueBtn 10 Continue
click ContinueBtn
until HomePanel 5
click goBtnGuide
click SettingBtn
"""
# Told after the reason, and before a new game can be begun.
CLOUD_SAVE_MISSED = """click MsgBoxOK/btnOK
until MsgBoxOK/label 2 Your save in the cloud could not be fetched, so this device has no save yet.*
absent ContinueBtn
click MsgBoxOK/btnOK
until ContinueBtn 2 New Game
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
        self.address, self.elsewhere = peer.stdout.readline().strip(), peer.stdout.readline().strip()
        return [f"accountServer={self.address}", f"caFile={self.peer_folder / 'peer.pem'}"]

    def routes_asked(self, address):
        context = ssl.create_default_context(cafile=self.peer_folder / "peer.pem")
        asked = urllib.request.urlopen(urllib.request.Request(address + "/peer/requests", data=b""),
                                       context=context)
        return [request["route"] for request in json.load(asked)["data"]]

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
            "html": "the reply is not JSON at line 1, column 1",
            "array": "the reply has no code",
            "nocode": "the reply has no code",
            "cut": "the reply was cut short",
            "huge": "the reply is over 512 MB",
            "longheader": "its headers are over 64 KB",
            "loop": "it redirected more than 5 times",
            "tohttp": "it redirected to http://127.0.0.1:*/version, which is not https",
            '/version={"code": 4294967496}': 'its code "4294967496" is not a whole number in range',
            '/version={"code": 200.7}': 'its code "200.7" is not a whole number in range',
            '/version={"code": 2e10}': 'its code "2e10" is not a whole number in range',
            '/version={"code": 1e400}': "a number in the reply is too large, at line 1, column 14",
            '/version={"code": 200}': "the reply has no data",
            '/version={"code": 200, "data": {}}': "it gives no version",
            '/version={"code": 200, "data": {"version": ["0", "0"]}}': "its version is not text",
        }
        cases = {
            "slow": (unreachable(TIMED_OUT), None),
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
        for kind, notice in {"slow": unreachable(TIMED_OUT),
                             "http503": unusable("HTTP error 503")}.items():
            with self.subTest(kind):
                self.assert_plays(self.returning_guest(),
                                  f"until MsgBoxOK/label {TOLD_WITHIN_SECONDS} {notice}\n" + COME_BACK,
                                  self.serve(kind))

    def test_a_server_whose_certificate_is_not_trusted_is_told_with_what_can_cause_it(self):
        settings = [setting for setting in self.serve("http500") if not setting.startswith("caFile=")]
        notices = {"en_US": "The identity of the account server * could not be verified, so the game sent it "
                            "nothing. A wrong date or time on this device, or a network that stands between the "
                            "two, can cause this. Please try again later.",
                   "zh_CN": "无法验证账号服务器 * 的身份*", "zh_TW": "無法驗證帳號伺服器 * 的身分*",
                   "ja_JP": "アカウントサーバー * が本物であることを確認できなかった*",
                   "es_ES": "No se pudo verificar la identidad del servidor de cuentas *",
                   "ko_KR": "계정 서버 *의 신원을 확인하지 못해*"}
        for locale, notice in notices.items():
            with self.subTest(locale):
                told = f"set locale {locale}\nuntil MsgBoxOK/label {TOLD_WITHIN_SECONDS} {notice}\nwait 1\nfits\n"
                self.assert_plays(self.new_player(), told + NO_WAY_IN, settings)
        self.assertEqual(self.routes_asked(self.address), [])

    def test_a_code_is_read_by_its_value_however_it_is_written(self):
        for code in ('"200"', "200.0", "2e2", "200.00"):
            with self.subTest(code):
                self.assert_plays(self.new_player(), AS_GUEST + "until ContinueBtn 5 New Game\nabsent MsgBoxOK\n",
                                  self.serve('/version={"code": ' + code + ', "data": {"version": "0.0"}}'))

    def test_a_sign_in_without_a_user_id_for_a_save_folder_is_refused(self):
        unnamed = {"account.json": "account.json", "a" * 300: "a" * 39 + "…", "": "", "HotUpdate": "HotUpdate",
                   "hotupdate": "hotupdate", "..": "..", "a/b": "a/b"}
        no_user = ('{"code": 200, "data": [1, 2, 3]}', '{"code": 200, "data": {"userID": ["u1"]}}',
                   '{"code": 200, "data": "hello"}')
        cases = {**{f"id={user_id}": f'the user id "{shown}" cannot name a save folder'
                    for user_id, shown in unnamed.items()},
                 **{"/auth/verify=" + reply: "it gives no user id" for reply in no_user},
                 '/auth/verify={"code": 200}': "the reply has no data"}
        for kind, reason in cases.items():
            with self.subTest(kind):
                data = self.new_player()
                self.assert_plays(data, f"{AS_GUEST}until MsgBoxOK/label 5 {unusable(reason)}\n{SIGN_IN_REFUSED}",
                                  self.serve(kind))
                self.assertFalse((data / "account.json").exists())

    def test_a_user_id_that_names_a_folder_keeps_its_save(self):
        for user_id in (".u1", "b" * 200, "john..smith"):
            with self.subTest(user_id[:8]):
                data = self.new_player()
                self.assert_plays(data, AS_GUEST + "until ContinueBtn 5 New Game\nclick ContinueBtn\n"
                                  "until HomePanel 5\n", self.serve("id=" + user_id))
                self.assertTrue((data / user_id / "tavrin").exists())
                notice = unusable("HTTP error 503")
                self.assert_plays(data, f"until MsgBoxOK/label {TOLD_WITHIN_SECONDS} {notice}\n{COME_BACK}",
                                  self.serve("http503"))

    def test_a_sign_in_reply_cut_short_is_never_quoted(self):
        token = "tok-4f9c2e7a-never-shown"
        settings = self.serve('/auth/verify={"code": 200, "data": {"userID": "u1", "serverToken": "' + token)
        data = self.new_player()
        notice = unusable("the reply is not JSON at line 1, column 80")
        result = self.assert_plays(data, f"{AS_GUEST}until MsgBoxOK/label 5 {notice}\n{SIGN_IN_REFUSED}", settings)
        self.assertIn("/auth/verify cannot be used", result.stderr)
        for told in (result.stdout, result.stderr, (data / "outLog.txt").read_text()):
            self.assertNotIn(token[:12], told)

    def test_a_notice_of_a_long_reply_cut_short_fits_in_every_language(self):
        settings = self.serve('/auth/verify={"code": 200, "data": {"accountName": "' + "n" * 10_000)
        for locale in LOCALES:
            with self.subTest(locale):
                self.assert_plays(self.new_player(), f"set locale {locale}\n{AS_GUEST}until MsgBoxOK/label 5 *JSON*\n"
                                  f"wait 1\nfits\n{SIGN_IN_REFUSED}", settings)

    def test_a_clock_that_cannot_be_used_is_told_at_an_upload(self):
        notice = unusable("its time zone, -2147483648 minutes from UTC, is more than a day away")
        self.assert_plays(self.returning_guest(), COME_BACK.removeprefix("click MsgBoxOK/btnOK\n")
                          + "click goBtnGuide\nclick SettingBtn\nclick accountBtn\nclick transferSaveBtn\n"
                          f"until MsgBoxOK/label 5 {notice}\n",
                          self.serve('/epoch={"code": 200, "data": {"utcOffset": -2147483648}}'))

    def test_the_sign_in_is_not_sent_to_another_host(self):
        settings = self.serve("elsewhere")
        notice = unusable("it redirected to https://localhost:*/*, which is another server")
        self.assert_plays(self.new_player(), f"until MsgBoxOK/label 10 {notice}\n" + NO_WAY_IN, settings)
        self.assert_plays(self.returning_guest(), f"until MsgBoxOK/label 10 {notice}\n" + COME_BACK, settings)
        self.assertEqual(self.routes_asked(self.elsewhere), [])

    def test_a_transfer_that_fails_is_told_with_its_reason(self):
        cases = {"gone": (unreachable(REFUSED), ""),
                 "mute@/save/": (unreachable(TIMED_OUT), "until panelChrysanthemumCover/Spinner 2\n")}
        for kind, (notice, busy) in cases.items():
            with self.subTest(kind):
                script = TO_SETTINGS + "".join(
                    f"click {button}\nclick MsgBoxOkCancel/btnOK\n{busy}until MsgBoxOK/label 10 {notice}\n"
                    "click MsgBoxOK/btnOK\nabsent panelChrysanthemumCover\n"
                    for button in ("transferSaveBtn", "transferLoadBtn"))
                result = self.assert_plays(self.returning_guest(), script, self.serve(kind) + [SHORT_LIMIT])
                for route in ("/save/upload", "/save/download"):
                    self.assertIn(f"{route} did not go through", result.stderr)

    def test_a_new_device_is_told_when_its_cloud_save_cannot_be_fetched(self):
        for kind, reason in {"http500@/save/download": unusable("HTTP error 500"),
                             "mute@/save/download": unreachable(TIMED_OUT)}.items():
            with self.subTest(kind):
                told = f"until MsgBoxOK/label 10 {reason}\n" + CLOUD_SAVE_MISSED
                # The next start, with no save on the device still, tries again.
                self.assert_plays(self.new_player(), AS_GUEST + told + "restart\n" + told,
                                  self.serve(kind) + [SHORT_LIMIT])
                self.assertEqual(self.routes_asked(self.address).count("/save/download"), 2)

    def test_a_whole_sign_in_takes_no_longer_than_one_request(self):
        # Each answer comes well within the limit, but the sign-in and its download together would not.
        script = ("until MsgBoxOK 10\nclick MsgBoxOK/btnOK\nuntil GuestBtn 5\nclick GuestBtn\nexpect loading/Spinner\n"
                  f"until MsgBoxOK/label {LIMIT_SECONDS + 1} {unreachable(TIMED_OUT)}\n" + CLOUD_SAVE_MISSED)
        self.assert_plays(self.new_player(), script, self.serve(f"late={LIMIT_SECONDS * 2 / 3}") + [SHORT_LIMIT])

    def test_another_user_id_for_this_device_is_told_once_and_the_save_kept(self):
        for kind, shown in {"id=someone-else": "someone-else", "idnumber=12345": "12345", "id=-1": "-1",
                            "id=\u202eevil": "\u202eevil"}.items():
            with self.subTest(kind):
                data = self.returning_guest()
                (save,) = [folder for folder in data.iterdir() if (folder / "tavrin").exists()]
                # Named by its place in the data folder, whose own path would crowd the notice.
                notice = (f'The account server now names another account for this device (user id "{shown}"). '
                          f'The save of the earlier account "{save.name}" is kept, and nothing has been deleted: '
                          "it is in the folder of that name in the game's data folder.")
                self.assert_plays(data, f"until MsgBoxOK/label 10 {notice}\nwait 1\nfits\nclick MsgBoxOK/btnOK\n"
                                  "until ContinueBtn 5 New Game\nrestart\nuntil ContinueBtn 10 New Game\n"
                                  "absent MsgBoxOK\n", self.serve(kind))
                self.assertTrue((save / "tavrin").exists())

    def test_long_user_ids_are_told_whole_in_the_languages_quotation_marks_where_they_name_a_folder(self):
        earlier, now = "guest-7f3a9c21-e5b8-4d06-a1c2-f9e8d7b6a5c4-0042", "player-" + "0042" * 10
        for locale in LOCALES:
            with self.subTest(locale):
                data = self.new_player()
                self.assert_plays(data, f"set locale {locale}\n{AS_GUEST}until ContinueBtn 5\nclick ContinueBtn\n"
                                  "until HomePanel\n", self.serve("id=" + earlier))
                self.assertTrue((data / earlier / "tavrin").exists())
                opening, closing = QUOTES[locale]
                told = f"*{opening}{now}{closing}*{opening}{earlier}{closing}*"
                self.assert_plays(data, f"until MsgBoxOK/label 10 {told}\nwait 1\nfits\n", self.serve("id=" + now))

    def test_a_server_that_lets_no_guest_in_says_so(self):
        for version in ("99.0", "1.0.0"):
            with self.subTest(version):
                notice = (f"There is no way to sign in on this device: * lets guests in only from a game newer "
                          f"than its version {version}. This game is version 1.0.0: please update it.")
                self.assert_plays(self.new_player(), f"until MsgBoxOK/label 10 {notice}\nabsent GuestBtn\n"
                                  f"click MsgBoxOK/btnOK\nclick GoogleLoginBtn\nexpect MsgBoxOK/label {notice}\n",
                                  self.serve("version=" + version))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
