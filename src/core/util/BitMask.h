/*
 * Splits a flag number into a word index and a bit position, and lets whole words be exchanged as
 * signed integers.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Tavrin {

// 64 flags in two 32-bit words. A flag or word outside them throws std::out_of_range.
class BitMask {
public:
    static constexpr int IntCount = 2;

    void set(unsigned flag) { words_.at(flag / kWordBits) |= BitOf(flag); }
    void clear(unsigned flag) { words_.at(flag / kWordBits) &= ~BitOf(flag); }
    bool check(unsigned flag) const { return words_.at(flag / kWordBits) & BitOf(flag); }

    // The bits are kept as they are, so -1 sets all 32 flags of the word.
    void setInt(int word, std::int32_t value) { words_.at(word) = static_cast<std::uint32_t>(value); }
    std::int32_t getInt(int word) const { return static_cast<std::int32_t>(words_.at(word)); }

private:
    static constexpr unsigned kWordBits = 32;
    // Flag 37 is bit 5 of word 1.
    static std::uint32_t BitOf(unsigned flag) { return 1u << flag % kWordBits; }

    std::array<std::uint32_t, IntCount> words_{};
};

}  // namespace Tavrin
