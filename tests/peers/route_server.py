#!/usr/bin/env python3
"""A server of the route protocol for tests: gate, connector and PvP room in one. See socket_peer.py.

Until told otherwise it accepts every handshake, names itself as the connector, and answers every other request
with {"code": 200}.
"""

import json

from socket_peer import SocketPeer, compact

HANDSHAKE, HANDSHAKE_ACK, HEARTBEAT, DATA, KICK = range(1, 6)
REQUEST, NOTIFY, RESPONSE, PUSH = range(4)
NOON_ON_2026_01_03 = 1767441600000


def package(kind, body=b""):
    return bytes([kind]) + len(body).to_bytes(3, "big") + body


def varint(number):
    groups = []
    while number > 0x7F:
        groups.append(number & 0x7F | 0x80)
        number >>= 7
    return bytes(groups + [number])


def read_varint(data, position):
    number = shift = 0
    while True:
        byte = data[position]
        number |= (byte & 0x7F) << shift
        position, shift = position + 1, shift + 7
        if byte < 0x80:
            return number, position


class RouteServer(SocketPeer):
    def __init__(self):
        super().__init__()
        self.handshake_reply = {"code": 200, "sys": {}}
        self.replies = {}  # route -> body; None withholds the reply
        self.withheld = []
        self.early_pushes = []
        self.commands = []

    @property
    def codes(self):
        return self.handshake_reply.get("sys", {}).get("dict", {})

    def read_frame(self, connection):
        header = connection.read(4)
        return header[0], connection.read(int.from_bytes(header[1:], "big"))

    def on_frame(self, connection, frame):
        kind, body = frame
        if kind == HANDSHAKE:
            self.note(connection, kind="handshake", body=json.loads(body))
            connection.send(package(HANDSHAKE, compact(self.handshake_reply).encode()) +
                            b"".join(self.push_package(*push) for push in self.early_pushes))
        elif kind == DATA:
            self.on_message(connection, body)
        else:
            self.note(connection, kind={HANDSHAKE_ACK: "ack", HEARTBEAT: "heartbeat"}[kind])

    def on_message(self, connection, data):
        kind, coded = data[0] >> 1, bool(data[0] & 1)
        number, position = read_varint(data, 1) if kind == REQUEST else (0, 1)
        if coded:
            code, end = int.from_bytes(data[position:position + 2], "big"), position + 2
            route = next(name for name, known in self.codes.items() if known == code)
        else:
            end = position + 1 + data[position]
            route = data[position + 1:end].decode()
        body = json.loads(data[end:])
        self.note(connection, kind=["request", "notify"][kind], id=number, route=route, coded=coded, body=body)

        if route == "pvp.pvpHandler.onCommand":
            self.commands.append(body)
        if kind == REQUEST:
            self.respond(connection, number, self.replies.get(route, self.usual_reply(connection, route)))

    def usual_reply(self, connection, route):
        if route != "gate.gateHandler.queryEntry":
            return {"code": 200}
        host, port = connection.stream.getsockname()
        return {"code": 200, "host": host, "port": port, "time": NOON_ON_2026_01_03, "offsetHour": 0}

    def respond(self, connection, number, body):
        if body is None:
            self.withheld.append((connection, number))
        else:
            connection.send(package(DATA, bytes([RESPONSE << 1]) + varint(number) + compact(body).encode()))

    def push_package(self, route, body):
        if route in self.codes:
            head = bytes([PUSH << 1 | 1]) + self.codes[route].to_bytes(2, "big")
        else:
            head = bytes([PUSH << 1, len(route.encode())]) + route.encode()
        return package(DATA, head + compact(body).encode())

    # Commands

    def set_handshake(self, reply):
        self.handshake_reply = reply

    def set_reply(self, route, body):
        self.replies[route] = body

    def release(self, body):
        """Answers the oldest request whose reply was withheld."""
        with self.lock:
            self.respond(*self.withheld.pop(0), body)

    def push(self, route, body):
        self.broadcast(self.push_package(route, body))

    def push_with_handshake(self, route, body):
        self.early_pushes.append((route, body))

    def push_step(self, step):
        """As a room does: hands everyone the commands that came since the last step."""
        with self.lock:
            self.push("onPvPCmd", {"step": step, "msg": self.commands})
            self.commands = []

    def kick(self):
        self.broadcast(package(KICK))


if __name__ == "__main__":
    RouteServer().run()
