#!/usr/bin/env python3
"""An account server that answers, but badly: for tests of what the game then tells the player.

    hostile_account_server.py FOLDER KIND

Serves as account_server.py does, with its certificate FOLDER/peer.pem, except that every route of the game
answers as KIND says, or only those that begin with PREFIX when KIND@PREFIX says so:

    slow                  the head, then two bytes a second for ever
    http500, http503      that status, with a page of text
    empty, html, array    a reply that is empty, a page of text, a JSON array
    nocode, code9999      an object without a code, a code that the game has no text for
    cut, huge             fewer bytes than the head promised, a head that promises 600 MB
    longheader            a head with a header line of 1 MB
    loop, tohttp          a redirect to itself, to the same address in the clear
    elsewhere             a 307 to a second account server on another host, whose address is printed second
    version=TEXT          only /version is bad: the version it gives is TEXT
    id=TEXT               only /auth/verify is bad: the user id it gives is TEXT
    idnumber=NUMBER       the same, with the user id as a JSON number
    /ROUTE=BODY           only /ROUTE is bad: it answers BODY, whole, with status 200
    mute                  reads the request and never answers
    gone                  answers well until it has answered /epoch, then closes its port
    late=SECONDS          answers well, but each answer SECONDS late

With gone, late or a PREFIX, every account has a save in the cloud, which is never there to download.
"""

import json
import pathlib
import sys
import threading
import time

from account_server import AccountService, Handler, reply, serve_https, success

TRICKLE_BYTES, TRICKLE_SECONDS = 2, 1
HUGE_BYTES = 600 << 20
LONG_HEADER_BYTES = 1 << 20
PAGE = b"<!DOCTYPE html><html><body><h1>Something went wrong</h1></body></html>"
CLOUD_SAVE = "cloud"
# Kinds that shape a good answer rather than give a bad one.
SHAPING = ("version", "id", "idnumber", "gone", "late")


class HostileService(AccountService):
    def __init__(self, folder, kind):
        self.kind, _, self.value = kind.partition("=")
        self.prefix = ""
        if not self.kind.startswith("/"):
            self.kind, _, self.prefix = self.kind.partition("@")
        super().__init__(folder)
        if self.kind == "version":
            self.routes["/version"] = lambda form: success({"version": self.value})

    def spoils(self, route):
        if self.kind.startswith("/"):
            return route == self.kind
        return self.kind not in SHAPING and route.startswith(self.prefix)

    def verify(self, form):
        answer = json.loads(super().verify(form)[1])
        if self.kind == "id":
            answer["data"]["userID"] = self.value
        if self.kind == "idnumber":
            answer["data"]["userID"] = json.loads(self.value)
        if self.prefix or self.kind in ("gone", "late"):
            answer["data"]["lastFileName"] = CLOUD_SAVE
        return reply(answer)


class HostileHandler(Handler):
    def do_POST(self):
        service = self.server.service
        if service.kind == "late" and not self.path.startswith("/peer/"):
            time.sleep(float(service.value))
        if self.path.startswith("/peer/") or not service.spoils(self.path):
            super().do_POST()
            if service.kind == "gone" and self.path == "/epoch":
                threading.Thread(target=self.close_port).start()
            return
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        service.requests.append({"route": self.path, "fields": {}})
        if service.kind.startswith("/"):
            return self.whole(200, service.value.encode())
        getattr(self, "answer_" + service.kind)()

    def close_port(self):
        self.server.shutdown()
        self.server.server_close()

    do_GET = do_POST

    def head(self, status, length, **headers):
        self.send_response(status)
        self.send_header("Content-Length", str(length))
        self.send_header("Connection", "close")
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()

    def whole(self, status, body):
        self.head(status, len(body))
        self.wfile.write(body)

    def redirect(self, status, location):
        self.head(status, 0, Location=location)

    def answer_slow(self):
        self.head(200, 100_000)
        try:
            while True:
                self.wfile.write(b" " * TRICKLE_BYTES)
                self.wfile.flush()
                time.sleep(TRICKLE_SECONDS)
        except OSError:
            pass  # The game gave up.

    def answer_mute(self):
        self.rfile.read(1)  # Until the game gives up.

    def answer_http500(self):
        self.whole(500, PAGE)

    def answer_http503(self):
        self.whole(503, PAGE)

    def answer_empty(self):
        self.whole(200, b"")

    def answer_html(self):
        self.whole(200, PAGE)

    def answer_array(self):
        self.whole(200, b"[200]")

    def answer_nocode(self):
        self.whole(200, b'{"data": {"version": "0.0"}}')

    def answer_code9999(self):
        self.whole(200, b'{"code": 9999}')

    def answer_cut(self):
        self.head(200, 1000)
        self.wfile.write(b'{"code": 200')

    def answer_huge(self):
        self.head(200, HUGE_BYTES)
        self.wfile.write(b"{")

    def answer_longheader(self):
        self.head(200, 2, Padding="x" * LONG_HEADER_BYTES)
        self.wfile.write(b"{}")

    def answer_loop(self):
        self.redirect(302, self.path)

    def answer_tohttp(self):
        self.redirect(302, f"http://127.0.0.1:{self.server.server_port}{self.path}")

    def answer_elsewhere(self):
        self.redirect(307, self.server.elsewhere + self.path)


def main():
    folder, kind = pathlib.Path(sys.argv[1]), sys.argv[2]
    # The certificate covers localhost too, so that a redirect there could be followed but for the rule.
    server = serve_https(folder, lambda folder: HostileService(folder, kind), HostileHandler,
                         names=("IP:127.0.0.1", "DNS:localhost"))
    other = serve_https(folder / "elsewhere", AccountService,
                        certificate=(folder / "peer.pem", folder / "peer.key"))
    server.elsewhere = f"https://localhost:{other.server_port}"
    print(f"https://127.0.0.1:{server.server_port}", flush=True)
    print(server.elsewhere, flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
