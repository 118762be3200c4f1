#!/usr/bin/env python3
"""A server of the route protocol for tests: gate, connector and PvP room in one. See socket_peer.py.

Until told otherwise it accepts every handshake, names itself as the connector, and answers every other request
with {"code": 200}.
"""

import json
import struct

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


PACKED_TYPES = {"uInt32": 0, "int32": 0, "sInt32": 0, "float": 5, "double": 1}


class Described:
    """Bodies in the binary form of docs/network.md, from the message descriptions of a handshake."""

    def __init__(self, descriptions):
        self.top = descriptions

    @staticmethod
    def fields(description):
        for key, tag in description.items():
            if not key.startswith("message "):
                rule, kind, name = key.split(" ")
                yield rule, kind, name, tag

    def type_named(self, scopes, name):
        return next(scope["message " + name] for scope in scopes + [self.top] if "message " + name in scope)

    def encode(self, route, body):
        return self.encode_message(body, [self.top[route]])

    def encode_message(self, body, scopes):
        out = b""
        by_name = {name: (rule, kind, tag) for rule, kind, name, tag in self.fields(scopes[0])}
        for name, value in body.items():
            if name not in by_name:
                continue
            rule, kind, tag = by_name[name]
            if rule == "repeated" and kind in PACKED_TYPES:
                packed = b"".join(self.encode_value(kind, item, scopes) for item in value)
                out += varint(tag << 3 | 2) + varint(len(packed)) + packed
            else:
                form = PACKED_TYPES.get(kind, 2)
                for item in value if rule == "repeated" else [value]:
                    out += varint(tag << 3 | form) + self.encode_value(kind, item, scopes)
        return out

    def encode_value(self, kind, value, scopes):
        if kind in ("uInt32", "int32"):
            return varint(value & 0xFFFFFFFF)
        if kind == "sInt32":
            return varint(value * 2 if value >= 0 else -value * 2 - 1)
        if kind in ("float", "double"):
            return struct.pack("<f" if kind == "float" else "<d", value)
        if kind == "string":
            data = value.encode()
        else:
            inner = self.type_named(scopes, kind)
            data = self.encode_message(value, [inner] + scopes)
        return varint(len(data)) + data

    def decode(self, route, data):
        return self.decode_message(data, [self.top[route]])

    def decode_message(self, data, scopes):
        by_tag = {tag: (rule, kind, name) for rule, kind, name, tag in self.fields(scopes[0])}
        body, position = {}, 0
        while position < len(data):
            key, position = read_varint(data, position)
            rule, kind, name = by_tag[key >> 3]
            if rule == "repeated" and kind in PACKED_TYPES:
                count, position = read_varint(data, position)
                end, items = position + count, body.setdefault(name, [])
                while position < end:
                    item, position = self.decode_value(kind, data, position, scopes)
                    items.append(item)
            else:
                value, position = self.decode_value(kind, data, position, scopes)
                if rule == "repeated":
                    body.setdefault(name, []).append(value)
                else:
                    body[name] = value
        return body

    def decode_value(self, kind, data, position, scopes):
        if kind in ("uInt32", "int32", "sInt32"):
            number, position = read_varint(data, position)
            if kind == "int32" and number >= 1 << 31:
                number -= 1 << 32
            if kind == "sInt32":
                number = number >> 1 if number % 2 == 0 else -(number >> 1) - 1
            return number, position
        if kind in ("float", "double"):
            width = 4 if kind == "float" else 8
            return struct.unpack("<f" if kind == "float" else "<d", data[position:position + width])[0], \
                position + width
        count, position = read_varint(data, position)
        data, position = data[position:position + count], position + count
        if kind == "string":
            return data.decode(), position
        inner = self.type_named(scopes, kind)
        return self.decode_message(data, [inner] + scopes), position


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

    def described(self, side):
        return Described(self.handshake_reply.get("sys", {}).get("protos", {}).get(side, {}))

    def encode_body(self, route, body):
        """What the client receives on a route."""
        server = self.described("server")
        return server.encode(route, body) if route in server.top else compact(body).encode()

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
        client = self.described("client")
        binary = route in client.top
        body = client.decode(route, data[end:]) if binary else json.loads(data[end:])
        self.note(connection, kind=["request", "notify"][kind], id=number, route=route, coded=coded, body=body,
                  binary=binary)

        if route == "pvp.pvpHandler.onCommand":
            self.commands.append(body)
        if kind == REQUEST:
            self.respond(connection, number, self.replies.get(route, self.usual_reply(connection, route)), route)

    def usual_reply(self, connection, route):
        if route != "gate.gateHandler.queryEntry":
            return {"code": 200}
        host, port = connection.stream.getsockname()
        return {"code": 200, "host": host, "port": port, "time": NOON_ON_2026_01_03, "offsetHour": 0}

    def respond(self, connection, number, body, route):
        if body is None:
            self.withheld.append((connection, number, route))
        else:
            connection.send(package(DATA, bytes([RESPONSE << 1]) + varint(number) + self.encode_body(route, body)))

    def push_package(self, route, body):
        if route in self.codes:
            head = bytes([PUSH << 1 | 1]) + self.codes[route].to_bytes(2, "big")
        else:
            head = bytes([PUSH << 1, len(route.encode())]) + route.encode()
        return package(DATA, head + self.encode_body(route, body))

    # Commands

    def set_handshake(self, reply):
        self.handshake_reply = reply

    def set_reply(self, route, body):
        self.replies[route] = body

    def release(self, body):
        """Answers the oldest request whose reply was withheld."""
        with self.lock:
            connection, number, route = self.withheld.pop(0)
            self.respond(connection, number, body, route)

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
