/*
 * Turns JSON bodies into tagged binary messages and back, guided by descriptions that are JSON
 * themselves. ParseField reads each description line into a Field. Writer walks the body's members
 * and appends to a string, while Reader consumes a view of the bytes from the front, each helper
 * moving the view past what it read. Scopes goes down with the recursion, to find nested types by
 * name and to count the depth. Both directions take the wire form from WireOf and the packing from
 * IsPacked, so a change there alters both at once.
 */
#include "net/route/ProtosCodec.h"

#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include "net/Replies.h"

namespace Tavrin {
namespace {

using base::Json;

// A field's key is its tag and the form of its value, in one varint: tag << 3 | wire type.
enum class Wire : unsigned { varint = 0, fixed64 = 1, counted = 2, fixed32 = 5 };
constexpr int kWireBits = 3;
constexpr unsigned kWireMask = 7;
constexpr int kVarintGroupBits = 7;
constexpr unsigned kMoreGroups = 0x80;
// Four groups of seven bits hold only 28 bits, so a full 32-bit value needs a fifth.
constexpr int kMostVarintBytes = 5;  // Every varint here holds 32 bits.
constexpr int kDeepestMessage = 32;
// Marks a nested type's entry among the fields. ParseField skips such keys and Scopes::TypeNamed
// builds them, so both need the same text, with its space.
constexpr std::string_view kTypePrefix = "message ";

enum class Rule { required, optional, repeated };
enum class Kind { uInt32, int32, sInt32, float32, float64, text, message };

// One line of a description: "repeated uInt32 ids": 3.
struct Field {
    Rule rule{};
    Kind kind{};
    std::string typeName;  // Of a message.
    std::string name;
    std::uint32_t tag = 0;
};

std::optional<Rule> RuleNamed(std::string_view word) {
    if (word == "required") return Rule::required;
    if (word == "optional") return Rule::optional;
    if (word == "repeated") return Rule::repeated;
    return std::nullopt;
}

Kind KindNamed(std::string_view word) {
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"uInt32", Kind::uInt32}, {"int32", Kind::int32},    {"sInt32", Kind::sInt32},
        {"float", Kind::float32}, {"double", Kind::float64}, {"string", Kind::text},
    };
    for (const auto& [name, kind] : kKinds) {
        if (word == name) return kind;
    }
    // Any other word is taken for a message type's name. A misspelt number type is therefore
    // noticed only when a value of that field is written or read and TypeNamed finds no such type.
    return Kind::message;
}

// Nothing for a nested type's description.
std::optional<Field> ParseField(const std::string& key, const Json& tag) {
    if (key.starts_with(kTypePrefix)) return std::nullopt;
    // In "repeated uInt32 ids" the spaces are at 8 and 15, which gives the rule "repeated", the
    // type "uInt32" and the name "ids". A third space makes the key malformed.
    const size_t first = key.find(' ');
    const size_t second = key.find(' ', first + 1);
    const auto rule = first == std::string::npos ? std::nullopt : RuleNamed(key.substr(0, first));
    const std::int64_t number = tag.AsInt64();
    // A tag must lie between 1 and 2^29 - 1, because the key shifts it left by three bits and has
    // to fit in 32.
    if (!rule || second == std::string::npos || key.find(' ', second + 1) != std::string::npos ||
        !tag.IsNumber() || number <= 0 || number >= (std::int64_t{1} << (32 - kWireBits)))
        throw ProtocolError("A message description holds a malformed field: " + key);
    Field field{*rule,
                KindNamed(key.substr(first + 1, second - first - 1)),
                {},
                key.substr(second + 1),
                static_cast<std::uint32_t>(number)};
    if (field.kind == Kind::message) field.typeName = key.substr(first + 1, second - first - 1);
    return field;
}

std::vector<Field> FieldsOf(const Json& description) {
    std::vector<Field> fields;
    for (const auto& [key, tag] : description.Members()) {
        if (auto field = ParseField(key, tag)) fields.push_back(std::move(*field));
    }
    return fields;
}

// The descriptions that a message type name may come from, innermost first.
class Scopes {
public:
    // The chain starts with two entries, the route's own description and then the root, whose
    // types are open to every route.
    Scopes(const Json& root, const Json& message) : chain_{message, root} {}
    Scopes Inside(const Json& message) const {
        Scopes inner = *this;
        // The new scope goes to the front of a copy, so a type inside the message hides one of the
        // same name further out, and the caller's chain stays fit for the next sibling.
        inner.chain_.insert(inner.chain_.begin(), message);
        return inner;
    }
    Json TypeNamed(const std::string& name) const {
        for (const Json& scope : chain_) {
            if (const Json found = scope[std::string(kTypePrefix) + name]; found.IsObject()) return found;
        }
        throw ProtocolError("A message description names an unknown type: " + name);
    }
    // The root does not count: a route's message has depth 1, and a message inside it depth 2.
    int Depth() const { return static_cast<int>(chain_.size()) - 1; }

private:
    std::vector<Json> chain_;
};

bool IsPacked(Kind kind) {
    // Numbers need no length of their own, so a repeated field can put them end to end under one
    // key. Texts and messages each carry a length and get a key apiece.
    return kind != Kind::text && kind != Kind::message;
}

Wire WireOf(Kind kind) {
    switch (kind) {
        case Kind::float32: return Wire::fixed32;
        case Kind::float64: return Wire::fixed64;
        case Kind::text:
        case Kind::message: return Wire::counted;
        default: return Wire::varint;
    }
}

// Folds the sign into the lowest bit, so that small negative numbers stay short: 0, -1, 1, -2
// become 0, 1, 2, 3. For -3 the shifted bits are 0xFFFFFFFA, and inverting them gives 5.
std::uint32_t ZigZag(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return bits << 1 ^ (value < 0 ? ~0u : 0u);
}

std::int32_t UnZigZag(std::uint32_t bits) {
    // An odd number was negative, so its halved bits are inverted: 5 gives 2, which inverts to -3.
    return static_cast<std::int32_t>(bits >> 1 ^ (0u - (bits & 1)));
}

template <typename T>
void AppendLittleEndian(std::string& out, T value) {
    // Shifting the bits out of an integer, lowest byte first, gives the same bytes whatever the
    // machine's own byte order.
    auto bits = std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(value);
    for (size_t i = 0; i < sizeof(T); ++i, bits >>= 8) out += static_cast<char>(bits & 0xFF);
}

void AppendVarint(std::string& out, std::uint32_t value) {
    // The lowest seven bits go first, and the high bit says that more follow. For 300 the cast
    // keeps 0xAC of 0x1AC, then 300 >> 7 leaves 2, so the bytes are AC 02.
    for (; value >= kMoreGroups; value >>= kVarintGroupBits) out += static_cast<char>(value | kMoreGroups);
    out += static_cast<char>(value);
}

class Writer {
public:
    std::string Message(const Json& body, const Scopes& scopes, const Json& description) const {
        if (!body.IsObject()) throw ProtocolError("A described body must be an object.");
        const std::vector<Field> fields = FieldsOf(description);
        // The required members are checked before a byte is written. Nested messages get the same
        // check when Value calls this method for them.
        for (const Field& field : fields) {
            if (field.rule == Rule::required && !body.Has(field.name))
                throw ProtocolError("The body lacks its required member " + field.name + ".");
        }
        std::string out;
        for (const auto& [name, value] : body.Members()) {
            // The fields follow the order of the body, not of the description, and a member that
            // the description does not list is dropped.
            const auto field = std::ranges::find(fields, name, &Field::name);
            if (field != fields.end()) Member(out, *field, value, scopes);
        }
        return out;
    }

private:
    void Member(std::string& out, const Field& field, const Json& value, const Scopes& scopes) const {
        if (field.rule != Rule::repeated) {
            Key(out, field.tag, WireOf(field.kind));
            return Value(out, field, value, scopes);
        }
        if (!value.IsArray()) throw ProtocolError("The repeated member " + field.name + " is no array.");
        // Each text or message gets its own key, so an empty array of them writes nothing.
        if (!IsPacked(field.kind)) {
            for (const Json& item : value.Items()) {
                Key(out, field.tag, Wire::counted);
                Value(out, field, item, scopes);
            }
            return;
        }
        // The length comes before the numbers, so they are collected apart first. For ids with tag
        // 3 and the values 1 and 300, the key is 3 << 3 | 2 = 0x1A and the bytes are 1A 03 01 AC
        // 02. An empty array still writes its key and a length of 0.
        std::string packed;
        for (const Json& item : value.Items()) Value(packed, field, item, scopes);
        Key(out, field.tag, Wire::counted);
        Counted(out, packed);
    }

    void Value(std::string& out, const Field& field, const Json& value, const Scopes& scopes) const {
        switch (field.kind) {
            case Kind::uInt32:
            // A negative int32 keeps its 32-bit pattern: -1 goes out as 0xFFFFFFFF in five bytes,
            // and the reader's cast to int32 turns it back.
            case Kind::int32: return AppendVarint(out, static_cast<std::uint32_t>(value.AsInt64()));
            case Kind::sInt32: return AppendVarint(out, ZigZag(static_cast<std::int32_t>(value.AsInt64())));
            case Kind::float32: return AppendLittleEndian(out, value.AsFloat());
            case Kind::float64: return AppendLittleEndian(out, value.AsDouble());
            case Kind::text: return Counted(out, value.Text());
            case Kind::message: {
                const Json type = scopes.TypeNamed(field.typeName);
                // The nested message is built whole as a string of its own, since its length has
                // to precede it.
                return Counted(out, Message(value, scopes.Inside(type), type));
            }
        }
    }

    static void Key(std::string& out, std::uint32_t tag, Wire wire) {
        AppendVarint(out, tag << kWireBits | static_cast<unsigned>(wire));
    }

    static void Counted(std::string& out, std::string_view bytes) {
        if (!std::in_range<std::uint32_t>(bytes.size())) throw ProtocolError("A member is too long.");
        AppendVarint(out, static_cast<std::uint32_t>(bytes.size()));
        out += bytes;
    }
};

class Reader {
public:
    Json Message(std::string_view bytes, const Scopes& scopes, const Json& description) {
        // The types may refer to themselves, so the bytes decide how deep the recursion goes. This
        // bounds it: depth 32 is still read, 33 throws.
        if (scopes.Depth() > kDeepestMessage) throw ProtocolError("The body is nested too deeply.");
        const std::vector<Field> fields = FieldsOf(description);
        Json body = Json::Object();
        while (!bytes.empty()) {
            // The key 0x1A splits into wire type 2 and tag 3.
            const std::uint32_t key = Varint(bytes);
            const auto wire = static_cast<Wire>(key & kWireMask);
            const auto field = std::ranges::find(fields, key >> kWireBits, &Field::tag);
            if (field == fields.end()) {
                // A tag that the description lacks is passed over by its wire type alone, so a
                // sender may add fields without breaking this reader.
                Skip(bytes, wire);
            } else if (field->rule == Rule::repeated) {
                Repeated(bytes, *field, wire, scopes, body.EnsureArray(field->name));
            } else {
                body.Set(field->name, Value(bytes, *field, wire, scopes));
            }
        }
        // A member that never occurs in the bytes is simply absent here, whatever its rule.
        return body;
    }

private:
    void Repeated(std::string_view& bytes, const Field& field, Wire wire, const Scopes& scopes, Json items) {
        // Texts and messages come one to a key, and a number may too, in its own wire form. Each
        // such value adds one item, and only numbers in counted form are unpacked below.
        if (!IsPacked(field.kind) || wire != Wire::counted)
            return void(items.Add(Value(bytes, field, wire, scopes)));
        std::string_view packed = Counted(bytes);
        while (!packed.empty()) items.Add(Value(packed, field, WireOf(field.kind), scopes));
    }

    Json Value(std::string_view& bytes, const Field& field, Wire wire, const Scopes& scopes) {
        // Checked before anything is read, because a value read in the wrong form would leave the
        // view in the middle of a member.
        if (wire != WireOf(field.kind))
            throw ProtocolError("The member " + field.name + " has the wrong form.");
        switch (field.kind) {
            case Kind::uInt32: return Json(Varint(bytes));
            case Kind::int32: return Json(static_cast<std::int32_t>(Varint(bytes)));
            case Kind::sInt32: return Json(UnZigZag(Varint(bytes)));
            case Kind::float32: return Json(std::bit_cast<float>(Fixed<std::uint32_t>(bytes)));
            case Kind::float64: return Json(std::bit_cast<double>(Fixed<std::uint64_t>(bytes)));
            // The text is copied, since the view only points into the caller's bytes.
            case Kind::text: return Json(std::string(Counted(bytes)));
            case Kind::message: {
                const Json type = scopes.TypeNamed(field.typeName);
                return Message(Counted(bytes), scopes.Inside(type), type);
            }
        }
        return {};
    }

    static void Skip(std::string_view& bytes, Wire wire) {
        // The wire type is cast from three raw bits, so it can also be 3, 4, 6 or 7. These match
        // no case and reach the throw, as their length is unknown.
        switch (wire) {
            case Wire::varint: Varint(bytes); return;
            case Wire::fixed64: Take(bytes, sizeof(std::uint64_t)); return;
            case Wire::counted: Counted(bytes); return;
            case Wire::fixed32: Take(bytes, sizeof(std::uint32_t)); return;
        }
        throw ProtocolError("A member has no known wire type.");
    }

    static std::string_view Take(std::string_view& bytes, size_t count) {
        if (count > bytes.size()) throw ProtocolError("The body ends too early.");
        // The exchange moves the caller's view past the bytes and yields the old view, of which
        // the first count bytes are returned. Taking 2 of 5 leaves 3.
        return std::exchange(bytes, bytes.substr(count)).substr(0, count);
    }

    // The view is passed by reference, so Varint has already moved it past the length when Take
    // measures what is left.
    static std::string_view Counted(std::string_view& bytes) { return Take(bytes, Varint(bytes)); }

    template <typename T>
    static T Fixed(std::string_view& bytes) {
        T value = 0;
        const std::string_view taken = Take(bytes, sizeof(T));
        // Starts from the last byte, which is the highest: 00 00 80 3F gives 0x3F800000, the float
        // 1.0.
        for (size_t i = sizeof(T); i-- > 0;) value = value << 8 | static_cast<unsigned char>(taken[i]);
        return value;
    }

    static std::uint32_t Varint(std::string_view& bytes) {
        std::uint64_t value = 0;
        for (int group = 0; group < kMostVarintBytes; ++group) {
            const auto byte = static_cast<unsigned char>(Take(bytes, 1)[0]);
            // Each group lands seven bits above the one before: AC 02 gives 44 + (2 << 7) = 300.
            // The 64-bit value has room for all 35 bits of five groups, so an excess shows in the
            // next check instead of being shifted out.
            value |= std::uint64_t{byte & ~kMoreGroups & 0xFFu} << (group * kVarintGroupBits);
            if (!std::in_range<std::uint32_t>(value)) break;
            if (!(byte & kMoreGroups)) return static_cast<std::uint32_t>(value);
        }
        // Reached by a value above 32 bits, and by a fifth byte that still announces another.
        throw ProtocolError("A varint exceeds 32 bits.");
    }
};

}  // namespace

ProtosCodec::ProtosCodec(const Json& protos) {
    // Otherwise protos_ keeps its empty object, and Describes is false for every route.
    if (protos.IsObject()) protos_ = protos;
}

bool ProtosCodec::Describes(const std::string& route) const {
    return protos_[route].IsObject();
}

// The route is looked up without a check, so ask Describes first. The whole set goes along as the
// outermost scope, for types shared between routes.
std::string ProtosCodec::Encode(const std::string& route, const Json& body) const {
    const Json description = protos_[route];
    return Writer().Message(body, Scopes(protos_, description), description);
}

Json ProtosCodec::Decode(const std::string& route, std::string_view bytes) const {
    const Json description = protos_[route];
    return Reader().Message(bytes, Scopes(protos_, description), description);
}

}  // namespace Tavrin
