"""An independent model of the battle's seeded generator, for the digests in PvPRandomTest.cpp.

Run: python3 pvp_random_reference.py   (prints seed and digest of 10,000 mixed draws)
"""
import struct

MODULUS = 2147483647
INT_MIN = -2147483648


def i32(value):
    value &= 0xFFFFFFFF
    return value - (1 << 32) if value >= 1 << 31 else value


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


class Generator:
    def __init__(self, seed):
        subtraction = MODULUS if seed == INT_MIN else abs(seed)
        state = [0] * 56
        mj = i32(161803398 - subtraction)
        state[55] = mj
        mk = 1
        for i in range(1, 55):
            ii = (21 * i) % 55
            state[ii] = mk
            mk = i32(mj - mk)
            if mk < 0:
                mk = i32(mk + MODULUS)
            mj = state[ii]
        for _ in range(4):
            for i in range(1, 56):
                state[i] = i32(state[i] - state[1 + (i + 30) % 55])
                if state[i] < 0:
                    state[i] = i32(state[i] + MODULUS)
        self.state, self.read, self.lag = state, 0, 21

    def raw(self):
        self.read = 1 if self.read + 1 >= 56 else self.read + 1
        self.lag = 1 if self.lag + 1 >= 56 else self.lag + 1
        r = i32(self.state[self.read] - self.state[self.lag])
        if r == MODULUS:
            r -= 1
        if r < 0:
            r = i32(r + MODULUS)
        self.state[self.read] = r
        return r

    def sample(self):
        return self.raw() * (1.0 / MODULUS)

    def range_int(self, low, high):
        width = high - low
        if width <= MODULUS:
            return int(self.sample() * width) + low
        r1, r2 = self.raw(), self.raw()
        if r2 % 2 == 0:
            r1 = -r1
        d = (r1 + 2147483646.0) / 4294967293.0
        return i32(int(d * width) + low)

    def range_float(self, low, high):
        u = f32(self.sample())
        return f32(f32(f32(high - low) * u) + low)


def mixed_draw(generator, n):
    kind = n % 4
    if kind == 0:
        value = generator.range_int(-n, n + 7)
    elif kind == 1:
        value = generator.range_int(5, 5)
    elif kind == 2:
        value = generator.range_int(-2000000000, 2000000000)
    else:
        return struct.unpack("<I", struct.pack("<f", generator.range_float(-1.5, float(n))))[0]
    return value & 0xFFFFFFFF


for seed in (100, 0, INT_MIN):
    generator = Generator(seed)
    digest = 0
    for n in range(10000):
        digest = (digest * 31 + mixed_draw(generator, n)) & 0xFFFFFFFF
    print(seed, digest)

first = Generator(100)
print([first.range_int(0, 100) for _ in range(5)])
