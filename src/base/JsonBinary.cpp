/*
 * Packs a Json tree into a byte string and unpacks it again. Writer walks the tree depth first and
 * appends to one string; Reader eats a view from the front, and its reads all pass through Take,
 * so input that ends early surfaces as one exception. Both sides count depth from 0 against the
 * same limit. What one side writes for a tag the other must read with the same width, so the two
 * change together.
 */
#include "base/JsonBinary.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/Numbers.h"

namespace base {
namespace {

// Write and Read copy numbers just as they lie in memory, which gives the little-endian body only
// on such a host.
static_assert(std::endian::native == std::endian::little);

// These numbers are stored in the data, so reordering them would make existing bytes read back as
// other kinds.
enum class Tag : std::uint8_t { Array = 1, Object, Text, Int, Double, Bool, Float };

// A length is written seven bits to a byte, low bits first; the high bit says that more follow.
constexpr unsigned kLengthBits = 7;
constexpr unsigned kMoreFollow = 0x80;

class Writer {
public:
    void WriteNode(const Json& node, int depth) {
        if (depth > Json::kMaxDepth) throw std::length_error("A JSON node is nested too deeply");
        if (node.IsArray()) {
            // ReadArray takes four bytes for this count, so the width of what Size returns is part
            // of the format.
            WriteTagged(Tag::Array, node.Size());
            for (const Json& item : node.Items()) WriteNode(item, depth + 1);
        } else if (node.IsObject()) {
            WriteTagged(Tag::Object, node.Size());
            for (const auto& [key, value] : node.Members()) {
                WriteText(key);
                WriteNode(value, depth + 1);
            }
        } else {
            WriteValue(node.Text());
        }
    }

    std::string bytes;

private:
    void WriteValue(const std::string& text) {
        // The first hit ends the chain, so just one value is written. Float stands before Double
        // to spend four bytes instead of eight where those suffice.
        if (WriteIfExact(Tag::Int, ParseInt(text), text) ||
            WriteIfExact(Tag::Float, ParseFloat(text), text) ||
            WriteIfExact(Tag::Double, ParseDouble(text), text) ||
            WriteIfExact(Tag::Bool, ParseBool(text), text)) {
            return;
        }
        Write(Tag::Text);
        WriteText(text);
    }

    template <class T>
    bool WriteIfExact(Tag tag, std::optional<T> value, const std::string& text) {
        // The parsers accept blanks and a leading plus, so "+5" parses as 5 but would come back as
        // "5". Comparing the texts sends such a value on to Text.
        if (!value || Json(*value).Text() != text) return false;
        WriteTagged(tag, *value);
        return true;
    }

    void WriteText(const std::string& text) {
        std::size_t length = text.size();
        // 300 becomes AC 02: the cast keeps the low eight bits of 300 | 80 hex, then 300 >> 7
        // leaves 2, which ends the length.
        for (; length >= kMoreFollow; length >>= kLengthBits)
            bytes += static_cast<char>(length | kMoreFollow);
        bytes += static_cast<char>(length);
        bytes += text;
    }

    template <class T>
    void WriteTagged(Tag tag, T value) {
        Write(tag);
        Write(value);
    }

    template <class T>
    void Write(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
};

class Reader {
public:
    struct Malformed {};

    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    Json ReadNode(int depth) {
        if (depth > Json::kMaxDepth) throw Malformed();
        const Tag tag = Read<Tag>();
        switch (tag) {
            case Tag::Array: return ReadArray(depth);
            case Tag::Object: return ReadObject(depth);
            case Tag::Text: return ReadText();
            case Tag::Int: return Read<std::int32_t>();
            case Tag::Double: return Read<double>();
            case Tag::Bool: return Read<std::uint8_t>() != 0;
            case Tag::Float: return Read<float>();
        }
        // A byte read into a Tag can hold a value outside the enum. This exception is not
        // Malformed, so it passes through JsonFromBinary to the caller.
        throw std::runtime_error("Error deserializing JSON. Unknown tag: " +
                                 std::to_string(static_cast<int>(tag)));
    }

private:
    Json ReadArray(int depth) {
        Json array = Json::Array();
        for (auto left = Read<std::uint32_t>(); left > 0; --left) array.Add(ReadNode(depth + 1));
        return array;
    }

    Json ReadObject(int depth) {
        Json object = Json::Object();
        for (auto left = Read<std::uint32_t>(); left > 0; --left) {
            // Read in a statement of its own, since the order in which arguments are evaluated is
            // not fixed. The view points into the input, so it stays good while ReadNode moves on.
            const std::string_view key = ReadText();
            object.Set(key, ReadNode(depth + 1));
        }
        return object;
    }

    std::string_view ReadText() {
        std::size_t length = 0;
        // The shifts are 0, 7, 14, 21 and 28, so a fifth byte that still announces more is
        // malformed.
        for (unsigned shift = 0; shift < 32; shift += kLengthBits) {
            const std::size_t byte = Read<std::uint8_t>();
            length |= (byte & ~kMoreFollow) << shift;
            if (byte < kMoreFollow) return Take(length);
        }
        throw Malformed();
    }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view Take(std::size_t count) {
        // Checked first because substr would silently give fewer bytes and remove_prefix past the
        // end is undefined.
        if (count > rest_.size()) throw Malformed();
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

}  // namespace

std::string JsonToBinary(const Json& node) {
    Writer writer;
    writer.WriteNode(node, 0);
    // A member is not moved implicitly on return, so without the move the whole string would be
    // copied.
    return std::move(writer.bytes);
}

Json JsonFromBinary(std::string_view bytes) {
    try {
        return Reader(bytes).ReadNode(0);
    } catch (const Reader::Malformed&) {
        // A tree nested too deeply ends here too, and whatever was read before the fault is
        // dropped.
        return {};
    }
}

}  // namespace base
