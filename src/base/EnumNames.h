#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` that knows its names:
//
//     BASE_ENUM(Relation, none, enemy = 3, friend_);      // at namespace scope
//     BASE_NESTED_ENUM(eState, idle, moving);             // inside a class
//
// A value may be given as a decimal or hexadecimal number, as `1 << n`, as an earlier name, or as several
// of these joined by `|`. One trailing underscore is not part of the name, which lets a name be a keyword.
#define BASE_ENUM(Name, ...)                                       \
    enum class Name : int;                                         \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    enum class Name : int { __VA_ARGS__ }

#define BASE_NESTED_ENUM(Name, ...)                                       \
    enum class Name : int;                                                \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }                                                                     \
    enum class Name : int { __VA_ARGS__ }

namespace base {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value = 0;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(int value) const;
    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view text, bool ignoreCase) const;

private:
    int Evaluate(std::string_view expression) const;

    std::vector<Entry> entries_;
};

// The first name of that value, or its decimal digits when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

// Reads a name or a whole number (named or not); blanks around it are ignored.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> value = EnumTable::Of<E>().Parse(text, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsEnumDefined(E value) {
    return EnumTable::Of<E>().Find(static_cast<int>(value)) != nullptr;
}

// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace base
