#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

// Why a text is not JSON, and where. Lines and columns count from 1.
struct JsonError {
    enum class Kind { syntax, tooDeep, numberTooLarge };

    std::string message;  // Never quotes the text.
    int line = 0;
    int column = 0;
    Kind kind = Kind::syntax;

    // "line 3, column 7: message"
    std::string ToString() const;
};

// A handle to a JSON node. Copies share the node, so a change made through one shows through all.
//
// Reading is lenient: a missing member (or `null`) is an absent node that reads as 0, false or empty,
// and every value reads through its text, so "12" reads as 12 and 12 as "12". Members keep their order
// and numbers their written text.
//
//     Json body = Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}});
//     for (const auto& [key, value] : body.Members()) ...
class Json {
public:
    using Member = std::pair<std::string, Json>;
    static constexpr int kMaxDepth = 128;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(float value);
    Json(double value);
    template <std::integral T>
    Json(T value) : Json(FromIntegral(value)) {}

    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});
    template <class Range>
    static Json ArrayOf(const Range& values) {
        Json array = Array();
        for (const auto& value : values) array.Add(value);
        return array;
    }
    // A number that keeps `text` as its written form; a string when the text is no JSON number.
    static Json Number(std::string text);

    // An absent node when the text is malformed. A byte-order mark and comments are skipped.
    static Json Parse(std::string_view text);
    static std::optional<Json> Parse(std::string_view text, JsonError& error);

    bool IsAbsent() const { return node_ == nullptr; }
    bool IsPresent() const { return node_ != nullptr; }
    explicit operator bool() const { return IsPresent(); }
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    // The text of a string, number or boolean; empty for any other node.
    std::string AsString() const { return Text(); }
    // The same without a copy; valid while the node lives.
    const std::string& Text() const;
    // 0 unless the text is a whole number in range: "1.5" reads as 0.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    // "true" and "false" in any case; any other text is true when it is not empty.
    bool AsBool() const;
    // This node when it is of that kind, otherwise an absent one.
    Json AsArray() const { return IsArray() ? *this : Json(); }
    Json AsObject() const { return IsObject() ? *this : Json(); }

    // The results are const so that `node["key"] = value`, which would store nothing, does not compile.
    const Json operator[](std::string_view key) const;
    // An array's item, or the value of an object's member at that position.
    template <std::integral T>
    const Json operator[](T index) const {
        return At(static_cast<std::int64_t>(index));
    }
    bool Has(std::string_view key) const;
    // The number of items or members.
    int Size() const;

    // Snapshots, so a loop may change the node or walk a temporary. Empty for a node of another kind.
    std::vector<Json> Items() const;
    std::vector<Member> Members() const;
    std::vector<std::string> Keys() const;

    // Replaces a member in place or appends it. An absent handle becomes a new object; other kinds ignore it.
    Json& Set(std::string_view key, Json value);
    // Appends an item. An absent handle becomes a new array; other kinds ignore it.
    Json& Add(Json item);
    // Replaces an array's item; appends when the index is past the end.
    Json& SetAt(int index, Json item);
    // The member of that key, first replaced by an empty object (or array) unless it is one.
    Json EnsureObject(std::string_view key);
    Json EnsureArray(std::string_view key);
    bool Remove(std::string_view key);
    bool RemoveAt(int index);
    void Clear();

    Json Clone() const;
    bool IsSameNode(const Json& other) const { return node_ == other.node_; }
    // Compares kinds, texts and order all the way down.
    friend bool operator==(const Json& a, const Json& b);

    // Compact JSON text; an absent node is `null`.
    std::string ToString() const;

private:
    struct Node;
    enum class Kind : std::uint8_t;

    Json(Kind kind, std::string text);
    static Json FromBool(bool value);
    template <class T>
    static Json FromIntegral(T value) {
        if constexpr (std::same_as<T, bool>) {
            return FromBool(value);
        } else {
            return Number(std::to_string(value));
        }
    }
    bool Is(Kind kind) const;
    Json At(std::int64_t index) const;
    Json CloneAtDepth(int depth) const;
    void Write(std::string& out, int depth) const;

    std::shared_ptr<Node> node_;
};

}  // namespace base
