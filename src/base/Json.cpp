/*
 * Holds, changes, clones and writes JSON nodes behind shared handles, where a null pointer stands
 * for an absent node. Scalars are kept as text, and their Kind decides how they are written; the
 * numeric readers parse that text at each call. An object keeps its keys and values in parallel
 * vectors, with a hash index once it is large, and Set and RemoveAt keep the three in step. Since
 * handles share nodes, a node can come to hold itself, so cloning and writing count their depth
 * and throw past the limit.
 */
#include "base/Json.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "base/Encoding.h"
#include "base/Numbers.h"
#include "base/Utf8.h"

namespace base {

enum class Json::Kind : std::uint8_t { Object, Array, String, Number, Bool };

struct Json::Node {
    // Searching a few keys in order beats hashing, so only larger objects keep an index.
    static constexpr std::size_t kMostUnindexedKeys = 16;

    // Lets the index be searched with a string_view, without building a std::string for each
    // lookup.
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    Kind kind;
    // The written form of a string, number or boolean; empty for objects and arrays.
    std::string text;
    // An array's items, or an object's values in step with its keys.
    std::vector<Json> values;
    std::vector<std::string> keys;
    // From key to position in `keys`. Empty up to 16 keys; beyond that it must hold all of them,
    // because Find does not fall back to a search.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index;

    // Nodes other than objects have no keys, so they give nullopt and callers need not check the
    // kind first.
    std::optional<std::size_t> Find(std::string_view key) const {
        if (!index.empty()) {
            const auto entry = index.find(key);
            return entry == index.end() ? std::nullopt : std::optional(entry->second);
        }
        const auto entry = std::find(keys.begin(), keys.end(), key);
        return entry == keys.end() ? std::nullopt : std::optional<std::size_t>(entry - keys.begin());
    }

    void IndexNewKeys() {
        if (keys.size() <= kMostUnindexedKeys) return;
        // The index's size is the number of keys already in it, as keys are unique. The 17th key
        // finds it empty and brings in all 17; the 18th adds just itself.
        for (std::size_t i = index.size(); i < keys.size(); ++i) index.emplace(keys[i], i);
    }
};

namespace {

bool SkipOneOf(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

bool SkipDigits(std::string_view& text) {
    // The search gives npos when all the rest are digits, which min turns into the whole length.
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    text.remove_prefix(count);
    return count > 0;
}

// Follows JSON's grammar: "-0.5e+3" passes, while "+1", ".5" and "1." do not. In "01" the zero is
// taken alone, and the "1" left over fails the final check.
bool IsJsonNumber(std::string_view text) {
    SkipOneOf(text, "-");
    if (!SkipOneOf(text, "0") && !SkipDigits(text)) return false;
    if (SkipOneOf(text, ".") && !SkipDigits(text)) return false;
    if (SkipOneOf(text, "eE")) {
        SkipOneOf(text, "+-");
        if (!SkipDigits(text)) return false;
    }
    return text.empty();
}

// Bytes that are not UTF-8 become U+FFFD, so whatever is written can be parsed again.
void WriteString(std::string& out, std::string_view text) {
    // The two texts run in step: a newline is at position 4 of the first, and position 4 of the
    // second is its letter "n".
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    for (std::size_t offset = 0; offset < text.size();) {
        // Read before decoding, which moves `offset` on to the next character.
        const char byte = text[offset];
        const char32_t character = DecodeUtf8(text, offset);
        if (const std::size_t escape = kEscaped.find(byte); escape != std::string_view::npos) {
            out += {'\\', kEscapes[escape]};
        } else if (character < U' ') {
            out += "\\u00" + ToHex({&byte, 1});
        } else {
            AppendUtf8(out, character);
        }
    }
    out += '"';
}

// Parsed nodes are never this deep; a node that holds itself is.
void CheckDepth(int depth) {
    // The outermost node has depth 0, so depth 128 still passes and 129 throws.
    if (depth > Json::kMaxDepth) throw std::length_error("A JSON node is nested too deeply");
}

}  // namespace

Json::Json(Kind kind, std::string text) : node_(std::make_shared<Node>(Node{kind, std::move(text)})) {}
Json::Json(std::string text) : Json(Kind::String, std::move(text)) {}
Json::Json(float value) : Json(Number(FloatToString(value))) {}
Json::Json(double value) : Json(Number(DoubleToString(value))) {}

Json Json::FromBool(bool value) {
    return Json(Kind::Bool, value ? "true" : "false");
}

Json Json::Number(std::string text) {
    // Settled before the text is moved away. "1.50" stays a number written as 1.50; "007" becomes
    // a string and is written in quotes.
    const Kind kind = IsJsonNumber(text) ? Kind::Number : Kind::String;
    return Json(kind, std::move(text));
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object(Kind::Object, {});
    // Through Set, a repeated key keeps its first position and takes its last value.
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array(Kind::Array, {});
    array.node_->values = items;
    return array;
}

bool Json::Is(Kind kind) const {
    return node_ && node_->kind == kind;
}
bool Json::IsObject() const {
    return Is(Kind::Object);
}
bool Json::IsArray() const {
    return Is(Kind::Array);
}
bool Json::IsString() const {
    return Is(Kind::String);
}
bool Json::IsNumber() const {
    return Is(Kind::Number);
}
bool Json::IsBool() const {
    return Is(Kind::Bool);
}

const std::string& Json::Text() const {
    // Static, so that the reference returned for an absent node stays valid.
    static const std::string kEmpty;
    return node_ ? node_->text : kEmpty;
}

int Json::AsInt() const {
    return ParseInt(Text()).value_or(0);
}
std::int64_t Json::AsInt64() const {
    return ParseInt64(Text()).value_or(0);
}
float Json::AsFloat() const {
    return ParseFloat(Text()).value_or(0);
}
double Json::AsDouble() const {
    return ParseDouble(Text()).value_or(0);
}
bool Json::AsBool() const {
    return ParseBool(Text()).value_or(!Text().empty());
}

const Json Json::operator[](std::string_view key) const {
    const auto position = node_ ? node_->Find(key) : std::nullopt;
    return position ? node_->values[*position] : Json();
}

Json Json::At(std::int64_t index) const {
    // The index is 64 bits wide so that a large one is not cut down to a valid position. An
    // unsigned value too big for it arrives negative and gives an absent node.
    return index >= 0 && index < Size() ? node_->values[index] : Json();
}
bool Json::Has(std::string_view key) const {
    return node_ && node_->Find(key);
}
int Json::Size() const {
    return node_ ? static_cast<int>(node_->values.size()) : 0;
}

std::vector<Json> Json::Items() const {
    // Copies the handles, not the nodes: adding to the result leaves the array alone, but changing
    // an item in it shows in the array.
    return IsArray() ? node_->values : std::vector<Json>();
}
std::vector<std::string> Json::Keys() const {
    return node_ ? node_->keys : std::vector<std::string>();
}

std::vector<Json::Member> Json::Members() const {
    std::vector<Member> members;
    if (!IsObject()) return members;
    members.reserve(node_->keys.size());
    for (std::size_t i = 0; i < node_->keys.size(); ++i)
        members.emplace_back(node_->keys[i], node_->values[i]);
    return members;
}

Json& Json::Set(std::string_view key, Json value) {
    // Gives a new node to this handle alone; copies made while it was absent stay absent.
    if (IsAbsent()) *this = Object();
    if (!IsObject()) return *this;
    if (const auto position = node_->Find(key)) {
        // Keys and positions do not change here, so the index stays right.
        node_->values[*position] = std::move(value);
    } else {
        node_->keys.emplace_back(key);
        node_->values.push_back(std::move(value));
        node_->IndexNewKeys();
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (IsAbsent()) *this = Array();
    if (IsArray()) node_->values.push_back(std::move(item));
    return *this;
}

Json& Json::SetAt(int index, Json item) {
    // A negative index appends too. Add also deals with the other kinds: an absent handle becomes
    // an array, and a string is left as it is.
    if (!IsArray() || index < 0 || index >= Size()) return Add(std::move(item));
    node_->values[index] = std::move(item);
    return *this;
}

// The result shares its node with the member, so filling it fills this object. On an array or a
// scalar Set does nothing, and the result is absent.
Json Json::EnsureObject(std::string_view key) {
    if (!(*this)[key].IsObject()) Set(key, Object());
    return (*this)[key];
}

Json Json::EnsureArray(std::string_view key) {
    if (!(*this)[key].IsArray()) Set(key, Array());
    return (*this)[key];
}

bool Json::Remove(std::string_view key) {
    const auto position = node_ ? node_->Find(key) : std::nullopt;
    return position && RemoveAt(static_cast<int>(*position));
}

bool Json::RemoveAt(int index) {
    if (index < 0 || index >= Size()) return false;
    node_->values.erase(node_->values.begin() + index);
    if (IsObject()) {
        node_->keys.erase(node_->keys.begin() + index);
        // The positions after the removed key have all moved down by one, so the index is built
        // again from nothing. Going from 17 keys to 16 leaves it empty, and Find searches the keys
        // in order.
        node_->index.clear();
        node_->IndexNewKeys();
    }
    return true;
}

void Json::Clear() {
    // Empties the shared node in place, so the other handles to it see the change, and its kind
    // stays.
    if (IsObject() || IsArray()) *node_ = Node{node_->kind};
}

Json Json::Clone() const {
    return CloneAtDepth(0);
}

Json Json::CloneAtDepth(int depth) const {
    CheckDepth(depth);
    Json copy;
    if (!node_) return copy;
    // Copies the node with its keys and index, but its values still lead to the original children
    // until the loop replaces each with its own clone.
    copy.node_ = std::make_shared<Node>(*node_);
    for (Json& value : copy.node_->values) value = value.CloneAtDepth(depth + 1);
    return copy;
}

bool operator==(const Json& a, const Json& b) {
    // Also covers two absent handles, so the next line is left with the case of just one.
    if (a.IsSameNode(b)) return true;
    if (!a || !b) return false;
    // Numbers compare by their written text, so 1 and 1.0 differ, as do objects with the same
    // members in another order. The index follows from the keys and needs no comparison.
    return a.node_->kind == b.node_->kind && a.node_->text == b.node_->text &&
           a.node_->keys == b.node_->keys && a.node_->values == b.node_->values;
}

std::string Json::ToString() const {
    std::string out;
    Write(out, 0);
    return out;
}

void Json::Write(std::string& out, int depth) const {
    CheckDepth(depth);
    if (IsAbsent()) {
        out += "null";
    } else if (IsString()) {
        WriteString(out, node_->text);
    } else if (IsNumber() || IsBool()) {
        // Goes out without quotes or escapes, which relies on Number giving Kind::Number just to
        // texts that pass IsJsonNumber.
        out += node_->text;
    } else {
        out += IsObject() ? '{' : '[';
        for (std::size_t i = 0; i < node_->values.size(); ++i) {
            if (i > 0) out += ',';
            if (IsObject()) {
                WriteString(out, node_->keys[i]);
                out += ':';
            }
            node_->values[i].Write(out, depth + 1);
        }
        out += IsObject() ? '}' : ']';
    }
}

}  // namespace base
