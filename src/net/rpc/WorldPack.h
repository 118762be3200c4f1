#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrin::Net::Packet {

// Bytes of a fixed capacity, written and read as little-endian values. A write beyond the capacity, which
// then writes nothing, and a read beyond what was written throw ProtocolError.
class ByteBuffer {
public:
    static constexpr std::uint16_t DEFAULT_SIZE = 4096;

    explicit ByteBuffer(std::uint16_t capacity = DEFAULT_SIZE) : storage_(capacity, '\0') {}
    // Exactly holds the data from that index on.
    ByteBuffer(std::string_view data, size_t startIndex);

    void clear() { size_ = wpos_ = rpos_ = 0; }
    std::uint16_t size() const { return static_cast<std::uint16_t>(size_); }
    // The whole storage, and the part of it that was written.
    std::string_view contents() const { return storage_; }
    std::string_view written() const { return contents().substr(0, size_); }
    // What is then written still adds to the size.
    void wpos(std::uint16_t position) { wpos_ = position; }

    void append(std::string_view bytes);

    template <class T>
    requires std::is_arithmetic_v<T>
    void W(T value) {
        auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
        if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(bytes);
        append({bytes.data(), bytes.size()});
    }
    // A character is a UTF-16 code unit.
    void W(char character) { W(static_cast<char16_t>(static_cast<unsigned char>(character))); }
    // A 16-bit count, then the UTF-8 bytes.
    void W(std::string_view text);
    void W(const ByteBuffer& other) { append(other.written()); }

    template <class T>
    T R() {
        if constexpr (std::is_same_v<T, std::string>) {
            return ReadText();
        } else if constexpr (std::is_same_v<T, bool>) {
            return R<std::uint8_t>() != 0;
        } else {
            std::array<char, sizeof(T)> bytes;
            Take(bytes.size()).copy(bytes.data(), bytes.size());
            if constexpr (std::endian::native == std::endian::big) std::ranges::reverse(bytes);
            return std::bit_cast<T>(bytes);
        }
    }

private:
    void RequireRoom(size_t count) const;
    std::string_view Take(size_t count);
    std::string ReadText();

    std::string storage_;
    size_t size_ = 0;
    size_t wpos_ = 0;
    size_t rpos_ = 0;
};

enum class Opcodes : std::uint32_t {
    MSG_NONE = 0,
    CMSG_RPC = 34,
    SMSG_RPC = 35,
    SMSG_RPC_ENTITY = 36,
    CMSG_PING = 476,
    SMSG_PONG = 477,
    SMSG_CONNECT_FAILED = 1272,  // Made on this side, when an attempt fails.
    OPCODE_COUNT = 2457,
};

// A packet of the binary protocol.
class WorldPack : public ByteBuffer {
public:
    explicit WorldPack(Opcodes opcode, std::uint16_t capacity = DEFAULT_SIZE)
        : ByteBuffer(capacity), opcode_(opcode) {}

    Opcodes opcode() const { return opcode_; }

private:
    Opcodes opcode_;
};

}  // namespace Tavrin::Net::Packet
