#!/usr/bin/env python3
"""An account server for tests: HTTPS on loopback, with everything held in memory.

    account_server.py FOLDER

Makes its certificate as FOLDER/peer.pem, prints its address, and serves until standard input closes.
Point the game at it with --set accountServer=ADDRESS --set caFile=FOLDER/peer.pem.

Besides the game's routes it answers these, so that a test can look inside and stir things up:

    /peer/requests                the routes asked so far, with their fields in order
    /peer/sql     userID, sql     runs a statement on the last uploaded save and gives its rows
    /peer/fault   kind            spoils the next download: empty, cooldown, half or http500
"""

import email.parser
import email.policy
import http.server
import json
import pathlib
import sqlite3
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
from contextlib import closing

OK, BAD_PARAMETER, BAD_REQUEST, NO_FILE, COOLDOWN = 200, 202, 204, 215, 218
UTC_OFFSET_MINUTES = 480


def make_certificate(folder, name, names=("IP:127.0.0.1",)):
    """A self-signed certificate for NAMES (127.0.0.1 alone unless told), which is thereby its own authority."""
    certificate, key = folder / f"{name}.pem", folder / f"{name}.key"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-days", "2", "-subj", f"/CN={name}", "-addext", "subjectAltName=" + ",".join(names),
         "-keyout", key, "-out", certificate],
        check=True, capture_output=True)
    return certificate, key


def read_form(content_type, body):
    """The fields in the order sent. A file is a (file name, bytes) pair."""
    if not content_type.startswith("multipart/"):
        return dict(urllib.parse.parse_qsl(body.decode(), keep_blank_values=True))
    parser = email.parser.BytesParser(policy=email.policy.HTTP)
    form = {}
    for part in parser.parsebytes(f"Content-Type: {content_type}\r\n\r\n".encode() + body).iter_parts():
        value, file_name = part.get_payload(decode=True), part.get_filename()
        form[part.get_param("name", header="content-disposition")] = (
            (file_name, value) if file_name else value.decode())
    return form


def reply(document):
    return 200, json.dumps(document).encode()


def success(data):
    return reply({"code": OK, "data": data})


def failure(code):
    return reply({"code": code})


class AccountService:
    """The routes. Each takes the form and gives an HTTP status and a body."""

    def __init__(self, folder):
        self.folder = folder
        self.saves = {}  # user id -> name -> bytes, the latest last
        self.requests = []
        self.fault = None
        self.routes = {
            "/version": lambda form: success({"version": "0.0"}),
            "/epoch": lambda form: success({"utcOffset": UTC_OFFSET_MINUTES}),
            "/auth/verify": self.verify,
            "/auth/bind": self.verify,
            "/auth/delete": self.delete,
            "/save/guideId": lambda form: success({}),
            "/save/status": lambda form: reply({"files": list(self.saves_of(form))}),
            "/save/upload": self.upload,
            "/save/download": self.download,
            "/save/support/upload": self.upload,
            "/save/support/download": self.download,
            "/ActivationCode/RequestActivationCodeItems": lambda form: success([]),
            "/ActivationCode/GetActivationCodeItems": lambda form: success([]),
            "/peer/requests": lambda form: success(self.requests),
            "/peer/sql": self.run_sql,
            "/peer/fault": self.set_fault,
        }

    def answer(self, route, form):
        if not route.startswith("/peer/"):
            shown = {name: value[0] if isinstance(value, tuple) else value for name, value in form.items()}
            self.requests.append({"route": route, "fields": shown})
        try:
            return self.routes[route](form) if route in self.routes else failure(BAD_REQUEST)
        except KeyError:
            return failure(BAD_PARAMETER)

    def saves_of(self, form):
        return self.saves.setdefault(form.get("userID") or form["openid"], {})

    def latest_name(self, form):
        return next(reversed(self.saves_of(form)), "")

    def verify(self, form):
        openid = form["openid"]
        is_new = openid not in self.saves
        return success({"openid": openid, "userID": openid, "serverToken": f"token-{openid}",
                        "isNewUser": is_new, "lastFileName": self.latest_name(form)})

    def delete(self, form):
        self.saves.pop(form["openid"], None)
        return success({})

    def upload(self, form):
        name = form.get("filename", time.strftime("%Y%m%d"))
        saves = self.saves_of(form)
        saves.pop(name, None)
        saves[name] = form["file"][1]
        return success({"lastSaveTime": int(time.time() * 1000), "lastFileName": name})

    def download(self, form):
        save = self.saves_of(form).get(form.get("filename", self.latest_name(form)))
        if save is None:
            return failure(NO_FILE)
        fault, self.fault = self.fault, None
        spoiled = {"empty": (200, b""), "cooldown": failure(COOLDOWN), "half": (200, save[:len(save) // 2]),
                   "http500": (500, save)}
        return spoiled.get(fault, (200, save))

    def run_sql(self, form):
        saves, name = self.saves_of(form), self.latest_name(form)
        path = self.folder / "inspected.sqlite3"
        path.write_bytes(saves[name])
        with closing(sqlite3.connect(path)) as database, database:
            rows = database.execute(form["sql"]).fetchall()
        saves[name] = path.read_bytes()
        return success(rows)

    def set_fault(self, form):
        self.fault = form["kind"]
        return success({})


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        form = read_form(self.headers.get("Content-Type", ""), body)
        status, answer = self.server.service.answer(self.path, form)
        self.send_response(status)
        self.send_header("Content-Length", str(len(answer)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(answer)

    do_GET = do_POST

    def log_message(self, *arguments):
        pass


def serve_https(folder, make_service, handler=Handler, certificate=None, names=("IP:127.0.0.1",)):
    """Makes FOLDER and its certificates for NAMES, unless given the (certificate, key) pair of another server,
    and serves make_service(folder) on a free port in the background."""
    folder.mkdir(parents=True, exist_ok=True)
    if not certificate:
        # For a client that should trust some other authority than ours.
        make_certificate(folder, "stranger")
        certificate = make_certificate(folder, "peer", names)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(*certificate)

    # A slow answer keeps its own thread.
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.service = make_service(folder)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    server = serve_https(pathlib.Path(sys.argv[1]), AccountService)
    print(f"https://127.0.0.1:{server.server_port}", flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
